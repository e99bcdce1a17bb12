#pragma once

// The tempo of mono audio pushed in blocks. Only the onset detection
// function is kept (one value per 11.6 ms), never the samples, so memory
// grows with the length by about 20 kB per minute.
//
// Pipeline: decimation of rates of 88.2 kHz and above -> qm-dsp's
// complex-spectral-difference detection function (computed without
// trigonometry, equal to qm-dsp's to rounding) -> qm-dsp's TempoTrackV2
// beat period and beats -> the tempo of the longest run of steady beats,
// beside the strongest pulse of the onsets' autocorrelation. Then the
// metrical level (either tempo, its half, double, third or triple) is
// chosen by how the onsets repeat after 1 to 4 beats of each, under a
// log-normal prior over tempi; the answer is folded into the range asked
// for, and a loop whose length holds a whole number of bars at that tempo
// gets the tempo that length implies.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class Decimator;
class CComplexSpectralDifference;

struct STempoRange {
    double dMinBpm = 0.0;
    double dMaxBpm = 0.0;
};

struct STempoEstimate {
    double dBpm = 0.0;
    double dConfidence = 0.0;            // 0 to 1
    std::vector<double> vecAlternatives;  // half, double, then other strong candidates
    std::optional<STempoRange> varies;   // the lowest and highest steady tempo when not constant
};

class CTempoAnalyser {
public:
    // Default fold range: the tempi of the pieces and loops it was tuned on
    // (48 to 210 BPM), with a margin.
    static constexpr double kDefaultMinBpm = 45.0;
    static constexpr double kDefaultMaxBpm = 220.0;

    explicit CTempoAnalyser(int sampleRate);
    ~CTempoAnalyser();
    CTempoAnalyser(const CTempoAnalyser&) = delete;
    CTempoAnalyser& operator=(const CTempoAnalyser&) = delete;

    void Push(const float* mono, std::size_t count);
    // Passes on what the decimator holds; after the last Push.
    void Flush();

    // The loudest sample pushed so far, as an absolute value.
    float GetPeak() const { return m_fPeak; }

    // Empty when no periodic onsets were found. `range` must span at least
    // an octave. `seconds` is the length of what was pushed.
    std::optional<STempoEstimate> Estimate(const STempoRange& range, double seconds) const;


private:
    void PushDecimated(double sample);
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
    float m_fPeak = 0.0F;
    std::vector<float> m_vecDf;
};
