#pragma once

// The tempo of sound as it arrives, for a person who reads it while the
// music plays. Mono samples go in; every half second of audio a reading
// comes out. No threads and no clock: time is the audio pushed, so the same
// samples give the same readings however fast they are pushed.
//
// Each update estimates the tempo twice with the file analyser's onset
// detection and level choice: over the last few seconds, which notices a
// change soon, and over all heard since the tempo settled (up to a limit),
// which times it finely. What is shown moves only on lasting evidence:
//   hold     an estimate at another metrical level of the shown tempo (half,
//            double, a third, three halves...) counts as the shown tempo at
//            its level; the level itself changes only after many updates
//            that all read the other level;
//   refine   estimates that agree with the shown tempo move it by their
//            median, and only when that moves it by more than a dead band;
//   change   several short estimates in a row that agree with one another
//            and not with the shown tempo replace it;
//   no beat  silence, or no agreeing estimate for a while: the tempo stays,
//            marked with its age.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class CTempoAnalyser;
struct STempoEstimate;

enum class ELiveState {
    kListening,  // sound arrives; no tempo has settled, or not again since a pause in the beat
    kTempo,      // the tempo shown is being heard
    kNoBeat,     // silence or sound without a beat; the last tempo, if any, is kept with its age
};

struct SLiveReading {
    double dTime = 0.0;  // seconds of audio heard when the reading was made
    ELiveState state = ELiveState::kListening;
    double dBpm = 0.0;             // the tempo shown; 0 until one settles, then kept
    // 0 to 1, how sure the tempo shown is: the mean, over the estimates of
    // the last kSupportSeconds since the evidence for it began, of each
    // one's own chance of being right where it bears the tempo out, and 0
    // where it does not; 0 unless the tempo is being heard.
    double dConfidence = 0.0;
    double dSteadySeconds = 0.0;   // since the tempo shown settled at this value, within a dead band
    double dAgeSeconds = 0.0;      // since the tempo shown was last heard
    double dLevelDb = -120.0;      // RMS of the last half second, dB below full scale
    bool bChanged = false;         // the tempo shown settled or moved with this reading
};

class CLiveTempo {
public:
    using Sink = std::function<void(const SLiveReading&)>;

    // Seconds of audio between readings.
    static constexpr double kUpdateSeconds = 0.5;
    // How far back the confidence looks.
    static constexpr double kSupportSeconds = 4.0;
    // Quieter than this, RMS in dB below full scale, is silence.
    static constexpr double kSilenceDb = -65.0;

    CLiveTempo(int sampleRate, Sink sink);
    ~CLiveTempo();
    CLiveTempo(const CLiveTempo&) = delete;
    CLiveTempo& operator=(const CLiveTempo&) = delete;

    void Push(const float* mono, std::size_t count);

    // After a gap in the input (a device lost, a pause): what was heard
    // before is no longer continuous with what comes, so the estimates start
    // afresh; the tempo shown stays, ageing.
    void Restart();

    int GetSampleRate() const { return m_nSampleRate; }

private:
    void Update();
    void Settle();
    double HeldLevel(double bpm, double* ratio) const;
    double Confidence() const;

    int m_nSampleRate;
    Sink m_sink;
    std::size_t m_nUpdateSamples;
    std::unique_ptr<CTempoAnalyser> m_pAnalyser;

    std::size_t m_nPending = 0;  // samples pushed since the last update
    double m_dSquares = 0.0;     // their sum of squares
    double m_dTime = 0.0;        // seconds pushed, at the last update
    std::size_t m_nHeldFrames = 0;  // frames since the estimates last started afresh

    std::optional<double> m_shown;
    double m_dSettledAt = 0.0;      // time the tempo shown settled
    double m_dHeardAt = 0.0;        // time the tempo shown was last heard
    // Updates since the last one with sound, and since the last one with a beat.
    int m_nSilentUpdates = 0;
    int m_nBeatlessUpdates = 0;
    // Short estimates in a row that disagree with the tempo shown, each
    // with its confidence.
    struct SRival {
        double dBpm;
        double dConfidence;
    };
    std::deque<SRival> m_dequeRival;
    // Recent estimates at the held level that agree with the tempo shown.
    std::deque<double> m_dequeAgreeing;
    // Per recent update since the evidence for the tempo shown began: the
    // confidence of an estimate that bears it out, else 0.
    std::deque<double> m_dequeSupport;
    // Updates in a row whose estimates read another level of the tempo shown, and that level.
    int m_nOtherLevelUpdates = 0;
    double m_dOtherLevel = 1.0;
};
