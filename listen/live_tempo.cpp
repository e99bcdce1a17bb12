#include "live_tempo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "tempo_analyser.h"

namespace {

// The short estimate looks back this far: long enough to hold a few bars,
// short enough that a change fills most of it within a few seconds.
constexpr double kShortSeconds = 4.0;
// A tempo settles once the short estimates have agreed for a while; the
// sound of about this long before is the new tempo's.
constexpr double kSettledSeconds = 3.0;
// The long estimate looks back at most this far since the tempo settled.
constexpr double kLongSeconds = 12.0;
// No estimate is made from less sound than this.
constexpr double kFirstSeconds = 2.0;

// An estimate this close to the tempo shown, relative to it, at some level
// of it, agrees with it; closer than the analyser's own 3 %, since a DJ's
// fader moves a tempo by less.
constexpr double kAgree = 0.02;
// Short estimates in a row that agree with one another, not with the tempo
// shown, before they replace it.
constexpr std::size_t kRivalUpdates = 3;
// The agreeing long estimates whose median the tempo shown follows.
constexpr std::size_t kAgreeingKept = 5;
// The tempo shown moves to their median only by more than this share of
// it, so that it does not flicker between neighbours.
constexpr double kDeadBand = 0.001;
// Long estimates in a row at another level of the tempo shown before that
// level is taken, each from at least this much sound.
constexpr int kLevelUpdates = 6;
constexpr double kLevelSeconds = 8.0;
// The levels of a tempo that read as the same beat counted otherwise, the
// tempo itself first.
constexpr double kLevels[] = {1.0, 2.0, 0.5, 3.0, 1.0 / 3.0, 1.5, 2.0 / 3.0};
// An estimate whose pulse stands out less than this from the onsets'
// repetition at any lag is no beat: noise reaches about 0.2 in a short window.
constexpr double kMinContrast = 0.3;
// Updates of silence, or of no beat, in a row before the reading says "no beat".
constexpr int kSilentUpdates = 2;
constexpr int kBeatlessUpdates = 6;
// The tempo shown is current while it was heard this recently.
constexpr double kCurrentSeconds = 1.5;
// Updates whose support makes the confidence.
constexpr auto kSupportKept = static_cast<std::size_t>(CLiveTempo::kSupportSeconds / CLiveTempo::kUpdateSeconds);

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance * b; }

// `bpm` moved by octaves to within half an octave of `reference`.
double FoldToward(double bpm, double reference) {
    while (bpm > reference * std::sqrt(2.0)) bpm /= 2.0;
    while (bpm < reference / std::sqrt(2.0)) bpm *= 2.0;
    return bpm;
}

std::size_t Frames(double seconds, double frameRate) { return static_cast<std::size_t>(std::lround(seconds * frameRate)); }

}  // namespace

CLiveTempo::CLiveTempo(int sampleRate, Sink sink)
    : m_nSampleRate(sampleRate),
      m_sink(std::move(sink)),
      m_nUpdateSamples(static_cast<std::size_t>(std::lround(kUpdateSeconds * sampleRate))),
      m_pAnalyser(std::make_unique<CTempoAnalyser>(sampleRate)) {}

CLiveTempo::~CLiveTempo() = default;

void CLiveTempo::Push(const float* mono, std::size_t count) {
    while (count > 0) {
        const std::size_t n = std::min(count, m_nUpdateSamples - m_nPending);
        m_pAnalyser->Push(mono, n);
        for (std::size_t i = 0; i < n; ++i) m_dSquares += static_cast<double>(mono[i]) * mono[i];
        m_nPending += n;
        mono += n;
        count -= n;
        if (m_nPending == m_nUpdateSamples) Update();
    }
}

void CLiveTempo::Restart() {
    m_pAnalyser->Forget(0);
    m_dequeRival.clear();
    m_nOtherLevelUpdates = 0;
}

double CLiveTempo::HeldLevel(double bpm, double* ratio) const {
    for (const double level : kLevels) {
        if (Near(bpm * level, *m_shown, kAgree)) {
            *ratio = level;
            return bpm * level;
        }
    }
    return 0.0;
}

// Averaged over the updates held, not over kSupportKept: a tempo that has
// just settled is borne out by every estimate since its evidence began.
double CLiveTempo::Confidence() const {
    if (m_dequeSupport.empty()) return 0.0;
    return std::accumulate(m_dequeSupport.begin(), m_dequeSupport.end(), 0.0) /
           static_cast<double>(m_dequeSupport.size());
}

// A new tempo, the latest of the rivals that agree on it: what was heard
// before it no longer times it, and the rivals before the latest are its
// support so far.
void CLiveTempo::Settle() {
    m_shown = m_dequeRival.back().dBpm;
    m_dSettledAt = m_dTime;
    m_dHeardAt = m_dTime;
    m_dequeSupport.clear();
    for (std::size_t i = 0; i + 1 < m_dequeRival.size(); ++i) m_dequeSupport.push_back(m_dequeRival[i].dConfidence);
    m_dequeRival.clear();
    m_dequeAgreeing.clear();
    m_nOtherLevelUpdates = 0;
    m_pAnalyser->Forget(Frames(kSettledSeconds, m_pAnalyser->GetFrameRate()));
}

void CLiveTempo::Update() {
    const double frameRate = m_pAnalyser->GetFrameRate();
    const double meanSquare = m_dSquares / static_cast<double>(m_nPending);
    m_dTime += static_cast<double>(m_nPending) / m_nSampleRate;
    m_nPending = 0;
    m_dSquares = 0.0;

    SLiveReading reading;
    reading.dTime = m_dTime;
    reading.dLevelDb = std::max(-120.0, 10.0 * std::log10(std::max(meanSquare, 1e-12)));
    const std::optional<double> before = m_shown;

    double support = 0.0;
    if (reading.dLevelDb < kSilenceDb) {
        ++m_nSilentUpdates;
        ++m_nBeatlessUpdates;
        // Onsets heard across a silence belong to no one tempo; a quiet half
        // second between sparse beats is no silence.
        if (m_nSilentUpdates >= kSilentUpdates) Restart();
    } else {
        m_nSilentUpdates = 0;
        // Shown folded as the file analyser folds by default, so that the
        // window and a file of the same music agree on the level.
        const STempoRange range{CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm};
        const std::size_t held = m_pAnalyser->GetFrameCount();
        std::optional<STempoEstimate> recent;
        if (held >= Frames(kFirstSeconds, frameRate)) {
            recent = m_pAnalyser->EstimateRecent(range, Frames(kShortSeconds, frameRate));
        }
        const bool beat = recent && recent->dPulseContrast >= kMinContrast;
        double ratio = 1.0;
        const double agreeing = beat && m_shown ? HeldLevel(recent->dBpm, &ratio) : 0.0;
        if (agreeing > 0.0) {
            m_dequeRival.clear();
            m_dHeardAt = m_dTime;
            support = recent->dConfidence;
            // The long estimate times the tempo shown, and tells its level:
            // the short one holds too few beats of a slow tempo to.
            const std::optional<STempoEstimate> whole =
                m_pAnalyser->EstimateRecent(range, Frames(kLongSeconds, frameRate));
            double level = 1.0;
            const double refined = whole ? HeldLevel(whole->dBpm, &level) : 0.0;
            if (refined > 0.0) {
                m_dequeAgreeing.push_back(refined);
                if (m_dequeAgreeing.size() > kAgreeingKept) m_dequeAgreeing.pop_front();
                const double median = Median({m_dequeAgreeing.begin(), m_dequeAgreeing.end()});
                if (!Near(median, *m_shown, kDeadBand)) m_shown = median;
            }
            const bool heardLong = held >= Frames(kLevelSeconds, frameRate);
            if (refined <= 0.0 || level == 1.0 || !heardLong) {
                m_nOtherLevelUpdates = 0;
            } else {
                m_nOtherLevelUpdates = level == m_dOtherLevel ? m_nOtherLevelUpdates + 1 : 1;
                m_dOtherLevel = level;
            }
            if (m_nOtherLevelUpdates >= kLevelUpdates) {
                // Lasting evidence of another level: the beat is counted so
                // from now on. The sound heard times it still.
                const double bpm = *m_shown / m_dOtherLevel;
                m_shown = bpm;
                m_dSettledAt = m_dTime;
                std::transform(m_dequeAgreeing.begin(), m_dequeAgreeing.end(), m_dequeAgreeing.begin(),
                               [&](double t) { return t / m_dOtherLevel; });
                m_nOtherLevelUpdates = 0;
            }
        } else if (beat) {
            m_dequeRival.push_back({m_shown ? FoldToward(recent->dBpm, *m_shown) : recent->dBpm, recent->dConfidence});
            if (m_dequeRival.size() > kRivalUpdates) m_dequeRival.pop_front();
            if (m_dequeRival.size() == kRivalUpdates) {
                std::vector<double> tempi;
                for (const SRival& r : m_dequeRival) tempi.push_back(r.dBpm);
                const double median = Median(tempi);
                if (std::all_of(tempi.begin(), tempi.end(), [&](double bpm) { return Near(bpm, median, kAgree); })) {
                    // The latest holds the least of what came before.
                    Settle();
                    support = recent->dConfidence;
                }
            }
        } else {
            m_dequeRival.clear();
        }
        m_nBeatlessUpdates = beat ? 0 : m_nBeatlessUpdates + 1;
        m_pAnalyser->Forget(Frames(kLongSeconds, frameRate));
    }
    m_dequeSupport.push_back(support);
    if (m_dequeSupport.size() > kSupportKept) m_dequeSupport.pop_front();

    if (m_nSilentUpdates >= kSilentUpdates || m_nBeatlessUpdates >= kBeatlessUpdates) {
        reading.state = ELiveState::kNoBeat;
    } else if (m_shown && m_dTime - m_dHeardAt <= kCurrentSeconds) {
        reading.state = ELiveState::kTempo;
    } else {
        reading.state = ELiveState::kListening;
    }
    if (m_shown) {
        reading.dBpm = *m_shown;
        reading.dSteadySeconds = m_dTime - m_dSettledAt;
        reading.dAgeSeconds = m_dTime - m_dHeardAt;
        reading.dConfidence = reading.state == ELiveState::kTempo ? Confidence() : 0.0;
    }
    reading.bChanged = m_shown != before;
    m_sink(reading);
}
