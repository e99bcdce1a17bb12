#pragma once

// The tempo of mono audio pushed in blocks. Only the onset detection
// function and the loudness are kept (a value of each per 11.6 ms), never
// the samples, so memory grows with the length by about 40 kB per minute.
//
// Pipeline: decimation of rates of 88.2 kHz and above -> qm-dsp's
// complex-spectral-difference detection function (computed without
// trigonometry, equal to qm-dsp's to rounding) -> then, in stages:
//   tracker tempo  qm-dsp's TempoTrackV2 beats; the tempo of their longest
//                  steady run, and the steady runs at other tempi;
//   pulse          the strongest pulse of the onsets' autocorrelation;
//   level choice   each tempo, its half, double, third and triple, scored
//                  by the level model (level_model.h): the most likely is
//                  the answer, the others its alternatives;
//   loop decision  a file that is a trimmed loop (whole beats long at the
//                  likeliest reading, whole bars at it or an octave of it,
//                  its beat grid starting with the file) is weighed again
//                  as it is heard, repeated, among the readings at which it
//                  is whole bars, and gets the tempo its length implies;
//   fold           into the range asked for, by octaves;
//   confidence     the level model's chance that the answer is right;
//   beat           none at all where the loudness holds steady (a tone, a
//                  sweep) or the onsets repeat at their strongest pulse
//                  hardly more than the same onsets shuffled in time do
//                  (noise, clicks at random).

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "beat_tracker.h"
#include "level_model.h"

class Decimator;
class CComplexSpectralDifference;

// The tempi an answer is folded into, by octaves, both edges included. A
// range short of an octave, as DJ software names one (78 to 155 BPM: twice
// 78 is 156), leaves tempi none of whose octaves lies inside; each of those
// takes the octave nearer the range.
struct STempoRange {
    double dMinBpm = 0.0;
    double dMaxBpm = 0.0;
};

// One tempo the level choice weighed, as found: before the loop decision and the fold.
struct STempoReading {
    double dBpm = 0.0;
    double dChance = 0.0;  // among the readings, before calibration
    LevelFeatures features{};
};

struct STempoEstimate {
    double dBpm = 0.0;
    double dConfidence = 0.0;  // 0 to 1: the chance that the answer is right
    // Half and double the answer, then every other reading at least a third
    // as likely as the answer, most likely first; each with its chance, no
    // more than the answer's confidence.
    std::vector<double> vecAlternatives;
    std::vector<double> vecAlternativeChances;
    std::optional<STempoRange> varies;  // the lowest and highest steady tempo when not constant
    bool bLoop = false;                 // the tempo is the one the loop's length implies
    // How far the onsets' repetition at the answer's beat stands above their
    // repetition at any lag: near 0 for noise, towards 1 for a clear pulse.
    double dPulseContrast = 0.0;
    // What the answer was chosen from, for tools that study the choice.
    std::vector<STempoReading> vecReadings;
    SConfidenceEvidence confidenceEvidence;
};

// What a file holds of a beat, whatever its tempo. Music that anyone taps
// along to changes its loudness with its beat and repeats its onsets at it;
// a steady tone or sweep does neither, noise and clicks at random only the
// first.
struct SBeatEvidence {
    // The change of loudness from one tenth of a second to the next that
    // one change in ten exceeds, in dB: under 0.3 for tones of any timbre,
    // sweeps and chords, above 1 in every piece and loop of the corpus, and
    // under 0.5 in 6 of 599 stretches cut from its pieces (a held chord, a
    // pad that hides the drums).
    double dLoudnessChange = 0.0;
    // The onsets' repetition at their strongest pulse over its mean with
    // the same onsets shuffled in time, in blocks shorter than any beat:
    // near 1 for noise and clicks at random, at most 1.7 in 600 such files
    // of 8 to 60 s, 2.8 or more in every piece and loop of the corpus from
    // 10 s on, and below 1.8 in 9 of 572 stretches of 8 to 30 s cut from
    // its pieces (an intro, a few bars of a score whose notes hardly mark
    // the beat). It decides nothing for a file shorter than
    // kJudgedSeconds, where a loop repeats too few times to stand out of
    // its own onsets shuffled (a bar or two of drums reads 0.7 to 2.4):
    // there it only lowers the confidence, as it does at any length
    // (level_model.h).
    double dPeriodicity = 0.0;
    double dSeconds = 0.0;  // of the audio judged

    // The least of each that holds a beat: twice what a tone reaches, and
    // above what noise does.
    static constexpr double kMinLoudnessChange = 0.5;
    static constexpr double kMinPeriodicity = 1.8;
    // Four bars at 120 BPM.
    static constexpr double kJudgedSeconds = 8.0;
    bool HasBeat() const {
        return dLoudnessChange >= kMinLoudnessChange && (dSeconds < kJudgedSeconds || dPeriodicity >= kMinPeriodicity);
    }
};

// A file's answer: its tempo, or none when it holds no beat.
struct SFileEstimate {
    std::optional<STempoEstimate> tempo;
    SBeatEvidence beat;
};

class CTempoAnalyser {
public:
    // Default fold range. Few listeners count a beat faster than 190 BPM,
    // and a slow piece read at twice its tempo often lands above it: a
    // faster reading is folded to its half. The top is fitted by
    // bench/fit_level_model.py with the level model, one source left out
    // at a time; the bottom holds the slowest pieces it was tuned on (48 BPM).
    static constexpr double kDefaultMinBpm = 45.0;
    static constexpr double kDefaultMaxBpm = 190.0;

    // `keepHarmony`: each frame's chroma and bass are kept too, which
    // TrackBeats tells the bars by: 13 values a frame beside the detection
    // function's one, about 270 kB more per minute.
    explicit CTempoAnalyser(int sampleRate, bool keepHarmony = false);
    ~CTempoAnalyser();
    CTempoAnalyser(const CTempoAnalyser&) = delete;
    CTempoAnalyser& operator=(const CTempoAnalyser&) = delete;

    void Push(const float* mono, std::size_t count);
    // Passes on what the decimator holds; after the last Push.
    void Flush();

    // The detection function's frames: samples in each, after decimation,
    // and samples pushed from one to the next.
    std::size_t GetWindow() const { return m_nWindow; }
    std::size_t GetPushedPerFrame() const { return m_nHop * static_cast<std::size_t>(m_nDecimation); }

    // No tempo when the audio holds no beat, or no onsets at all. `seconds`
    // is the length of what was pushed.
    SFileEstimate Estimate(const STempoRange& range, double seconds) const;

    // Where every beat of what was pushed falls, counted at the level of
    // `estimate`, which Estimate gave for it; the tempo may move from the
    // estimate's (or the range it varies in) by a ratio of kBeatTempoSpan
    // either way: an octave, which an answer at a level beside the beat's
    // (a dotted beat, 3:2) still holds.
    static constexpr double kBeatTempoSpan = 2.0;
    SBeatTrack TrackBeats(const STempoEstimate& estimate) const;

    // A stream's tempo: that of the last `frames` frames held, heard as
    // music goes on rather than as a file that may be a trimmed loop.
    std::optional<STempoEstimate> EstimateRecent(const STempoRange& range, std::size_t frames) const;
    // Forgets all but the last `keep` frames, so that a stream heard for
    // hours holds no more than what its estimates look back on.
    void Forget(std::size_t keep);
    // Frames held, and the detection function's frames per second.
    std::size_t GetFrameCount() const { return m_vecDf.size(); }
    double GetFrameRate() const { return m_dFrameRate; }

private:
    void PushDecimated(const float* samples, std::size_t count);
    void DecimatePending(std::size_t keep);

    int m_nDecimation = 1;
    std::size_t m_nHop = 0;
    std::size_t m_nWindow = 0;
    double m_dFrameRate = 0.0;
    std::unique_ptr<Decimator> m_pDecimator;
    std::vector<float> m_vecPending;
    std::vector<float> m_vecDecimatedFloat;
    std::unique_ptr<CComplexSpectralDifference> m_pCsd;
    std::vector<double> m_vecFrame;
    std::size_t m_nFill = 0;
    std::vector<float> m_vecDf;
    // With keepHarmony: kChromaBins a frame, and each bin's pitch class (or
    // kChromaBins for a bin outside the range chroma is taken from).
    std::vector<float> m_vecChroma;
    std::vector<std::size_t> m_vecPitchClass;
    // The energy of each frame's newest hop of samples, beside m_vecDf.
    std::vector<float> m_vecEnergy;
    std::size_t m_nForgotten = 0;  // frames dropped from the front of m_vecDf
};
