#pragma once

// The onsets of a detection function and how they repeat: the evidence the
// tempo candidates, their metrical level and a loop's beat grid are read
// from.

#include <cstddef>
#include <vector>

// Frames per beat at a tempo, and the tempo of a beat so many frames long:
// the one conversion between the two, its own inverse.
constexpr double BeatFrames(double bpm, double frameRate) { return 60.0 * frameRate / bpm; }
constexpr double TempoOfBeat(double frames, double frameRate) { return 60.0 * frameRate / frames; }

// Two tempi this close, relative to the first, are one reading of a file:
// the autocorrelation of a short clip resolves tempo no finer.
constexpr double kSameTempo = 0.03;
bool SameTempo(double a, double b);

// The detection function with its local mean removed, half-wave rectified:
// what is left are the onsets.
std::vector<float> Onsets(const float* df, std::size_t n);

// The autocorrelation of the onsets, unbiased, normalised to lag 0.
class CAutocorrelation {
public:
    // Lags up to four beats at `slowestBpm`, and no further than three
    // quarters of the onsets.
    CAutocorrelation(const std::vector<float>& onsets, double frameRate, double slowestBpm);

    bool IsFlat() const { return m_vecR.empty() || m_vecR[0] <= 0.0; }

    // The highest value within a small window around a fractional lag;
    // negative beyond the lags computed.
    double PeakNear(double lag) const;

    // How well a pulse train of this period matches the onsets: the mean
    // autocorrelation at its first four multiples, negative when none fit.
    double Salience(double period) const;

    // The median over the lags from `fromLag` to the last computed: what
    // the onsets repeat at anyway, a beat or none. Onsets are never
    // negative, so even noise repeats somewhat at every lag.
    double MedianFrom(double fromLag) const;

    // The period refined at the furthest multiple that still peaks, with a
    // parabola through the peak and its neighbours.
    double Refine(double period) const;

private:
    std::vector<double> m_vecR;
    std::size_t m_nMaxLag = 0;
};
