#include "tempo_analyser.h"

#include "onset_detection.h"

#include <dsp/rateconversion/Decimator.h>
#include <dsp/tempotracking/TempoTrackV2.h>
#include <maths/MathUtilities.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// qm-dsp's beat tracker is tuned to detection-function frames of this length.
constexpr double kHopSeconds = 0.01161;
// Rates at or above twice this are decimated. Decimating 44.1 kHz audio
// loses octave decisions the full band gets right.
constexpr double kMinDecimatedRate = 44100.0;
// The detection function's first values describe the window filling up.
constexpr std::size_t kSkippedFrames = 2;
// Samples per block of the anti-aliasing decimator: a multiple of its factors.
constexpr std::size_t kDecimatorBlock = 4096;
// TempoTrackV2 needs a few of its 512-frame analysis windows.
constexpr std::size_t kMinTrackerFrames = 700;
// The tracker's share of a long file: about six minutes, so that songs are
// tracked whole.
constexpr std::size_t kTrackerSegmentFrames = 32768;

// A beat further than this from the line of its run ends the run.
constexpr double kMaxPhaseErrorSeconds = 0.025;
// Runs this long or longer, and holding this share of the tracked beats,
// count as a steady tempo of their own: the tracker drifts for shorter
// stretches in music of one tempo.
constexpr std::size_t kMinVaryingRunBeats = 16;
constexpr double kMinVaryingRunSeconds = 8.0;
constexpr double kMinVaryingRunShare = 0.15;
// A run at one of these ratios to the main tempo is the tracker following
// another metrical level (dotted or triplet), not a new tempo.
constexpr double kLevelRatios[] = {1.5, 4.0 / 3.0, 2.0 / 3.0, 0.75};
constexpr double kLevelRatioTolerance = 0.015;
// A steady run this far from the main tempo makes the tempo vary.
constexpr double kVariesRatio = 0.03;

// The level model below was fitted on a corpus of rendered songs and
// generated drum loops (48 to 210 BPM); fitted on either half alone, it
// scored within a few points on the other, and fewer weights held up
// better there than more.
// The log-normal prior over tempi: its centre and its width in octaves.
constexpr double kPriorCentreBpm = 142.3;
constexpr double kPriorOctaves = 0.736;
// How the onsets' autocorrelation at multiples of a candidate beat period
// speaks for it (log-likelihood per log of the peak): repetition after 4
// beats (the bar) above all, and after 1; repetition after 3 beats speaks
// against it, as a beat of three parts does.
struct SLagWeight {
    double dMultiple;
    double dWeight;
};
constexpr SLagWeight kLagWeights[] = {{1.0, 1.254}, {2.0, 0.192}, {3.0, -1.142}, {4.0, 2.491}};
// The autocorrelation counted where a multiple has no peak or falls
// beyond what the file holds.
constexpr double kAbsentPeak = 1e-4;
// The width, in octaves, of the prior that finds the strongest pulse.
constexpr double kSearchPriorOctaves = 1.0;
constexpr double kSearchPriorCentreBpm = 120.0;

// Files holding fewer beats than this are answered with less confidence.
constexpr double kConfidentBeats = 8.0;

// The search range of the tempo itself, before folding.
constexpr double kLowestBpm = 30.0;
constexpr double kHighestBpm = 300.0;

// A trimmed loop holds 1 to 16 bars of 3 or 4 beats; its length decides the
// tempo when the estimate is this close to what the length implies.
// The agreement is bounded in beats too, so that a long file whose length
// happens to be near some count of bars keeps its measured tempo.
constexpr int kMaxLoopBeats = 64;
constexpr double kLoopAgreement = 0.02;
constexpr double kLoopAgreementBeats = 0.3;

struct SRun {
    std::size_t nFirst = 0;  // beat indices, inclusive
    std::size_t nLast = 0;
    double dPeriod = 0.0;  // frames per beat, fitted over the run
    std::size_t Beats() const { return nLast - nFirst + 1; }
};

// Least-squares slope of beat time against beat index.
double FitPeriod(const std::vector<double>& beats, std::size_t first, std::size_t last) {
    const double n = static_cast<double>(last - first + 1);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const double x = static_cast<double>(i - first);
        sx += x;
        sy += beats[i];
        sxx += x * x;
        sxy += x * beats[i];
    }
    const double den = n * sxx - sx * sx;
    return den > 0 ? (n * sxy - sx * sy) / den : 0.0;
}

// Maximal runs of beats that each lie near the line through the run so far.
std::vector<SRun> SteadyRuns(const std::vector<double>& beats, double frameRate) {
    std::vector<SRun> runs;
    const double tolerance = kMaxPhaseErrorSeconds * frameRate;
    std::size_t s = 0;
    while (s + 1 < beats.size()) {
        std::size_t j = s + 1;
        while (j + 1 < beats.size()) {
            const double period = (beats[j] - beats[s]) / static_cast<double>(j - s);
            const double predicted = beats[s] + period * static_cast<double>(j + 1 - s);
            if (std::fabs(beats[j + 1] - predicted) > tolerance) break;
            ++j;
        }
        runs.push_back({s, j, FitPeriod(beats, s, j)});
        s = j;
    }
    return runs;
}

// The detection function with its local mean removed, half-wave rectified:
// what is left are the onsets.
std::vector<float> Onsets(const float* df, std::size_t n) {
    constexpr std::size_t kHalf = 16;
    std::vector<float> out(n);
    double sum = 0.0;  // of df[lo, hi)
    std::size_t lo = 0, hi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (; hi < std::min(n, i + kHalf + 1); ++hi) sum += df[hi];
        for (; lo + kHalf < i; ++lo) sum -= df[lo];
        const double mean = sum / static_cast<double>(hi - lo);
        out[i] = static_cast<float>(std::max(0.0, df[i] - mean));
    }
    return out;
}

// The autocorrelation of the onsets, unbiased, normalised to lag 0.
class CAutocorrelation {
public:
    CAutocorrelation(const std::vector<float>& onsets, double frameRate) {
        const std::size_t n = onsets.size();
        const auto slowest = static_cast<std::size_t>(std::ceil(60.0 * frameRate / kLowestBpm));
        // Lags whose overlap is at least a quarter of the signal.
        m_nMaxLag = std::min(4 * slowest + 4, n - n / 4);
        m_vecR.assign(m_nMaxLag + 1, 0.0);
        for (std::size_t lag = 0; lag <= m_nMaxLag && lag < n; ++lag) {
            double sum = 0.0;
            for (std::size_t i = 0; i + lag < n; ++i) sum += static_cast<double>(onsets[i] * onsets[i + lag]);
            m_vecR[lag] = sum / static_cast<double>(n - lag);
        }
        if (m_vecR[0] > 0) {
            const double zero = m_vecR[0];
            for (double& v : m_vecR) v /= zero;
        }
    }

    bool IsFlat() const { return m_vecR.empty() || m_vecR[0] <= 0.0; }
    std::size_t GetMaxLag() const { return m_nMaxLag; }
    const std::vector<double>& R() const { return m_vecR; }

    // The highest value within a small window around a fractional lag;
    // negative beyond the lags computed.
    double PeakNear(double lag) const {
        if (lag + 1.0 > static_cast<double>(m_nMaxLag)) return -1.0;
        const double w = 1.0 + 0.01 * lag;
        const auto lo = static_cast<std::size_t>(std::max(1.0, std::floor(lag - w)));
        const auto hi = static_cast<std::size_t>(std::min(static_cast<double>(m_nMaxLag), std::ceil(lag + w)));
        double best = 0.0;
        for (std::size_t i = lo; i <= hi; ++i) best = std::max(best, m_vecR[i]);
        return best;
    }

    // How well a pulse train of this period matches the onsets: the mean
    // autocorrelation at its first multiples; negative when none fit.
    double Salience(double period) const {
        double sum = 0.0;
        int count = 0;
        for (int k = 1; k <= 4; ++k) {
            const double v = PeakNear(period * k);
            if (v < 0) break;
            sum += std::max(v, kAbsentPeak);
            ++count;
        }
        return count > 0 ? sum / count : -1.0;
    }

    // The period refined at the furthest multiple that still peaks, with a
    // parabola through the peak and its neighbours.
    double Refine(double period) const {
        double refined = period;
        for (int k = 1; k <= 16; ++k) {
            const double lag = period * k;
            if (lag + 2.0 > static_cast<double>(m_nMaxLag)) break;
            const double w = 1.0 + 0.02 * lag;
            const auto lo = static_cast<std::size_t>(std::max(1.0, std::floor(lag - w)));
            // The parabola needs the neighbour after the peak too.
            const auto hi = static_cast<std::size_t>(std::min(static_cast<double>(m_nMaxLag - 1), std::ceil(lag + w)));
            std::size_t at = lo;
            for (std::size_t i = lo; i <= hi; ++i) {
                if (m_vecR[i] > m_vecR[at]) at = i;
            }
            if (at == lo || at == hi) break;
            const double a = m_vecR[at - 1], b = m_vecR[at], c = m_vecR[at + 1];
            const double den = a - 2 * b + c;
            const double offset = den < 0 ? 0.5 * (a - c) / den : 0.0;
            refined = (static_cast<double>(at) + offset) / k;
            period = refined;
        }
        return refined;
    }

private:
    std::vector<double> m_vecR;
    std::size_t m_nMaxLag = 0;
};

double LogPrior(double bpm, double centre, double octaves) {
    const double x = std::log2(bpm / centre) / octaves;
    return -0.5 * x * x;
}

constexpr double kImpossible = -1e9;

// The log-likelihood of a metrical level: prior plus weighted evidence.
double LevelScore(const CAutocorrelation& acf, double frameRate, double bpm) {
    const double period = 60.0 * frameRate / bpm;
    const double salience = acf.Salience(period);
    if (salience <= 0) return kImpossible;
    double score = LogPrior(bpm, kPriorCentreBpm, kPriorOctaves);
    for (const SLagWeight& w : kLagWeights) {
        const double peak = acf.PeakNear(period * w.dMultiple);
        // A multiple the file is too short to hold counts as the pulse's
        // average, neither for nor against the level.
        score += w.dWeight * std::log(std::max(peak < 0 ? salience : peak, kAbsentPeak));
    }
    return score;
}

// The strongest pulse under a broad prior: a tempo at some metrical level.
double StrongestPulse(const CAutocorrelation& acf, double frameRate) {
    double best = 0.0;
    double bestScore = 0.0;
    for (double bpm = kLowestBpm; bpm <= kHighestBpm; bpm *= 1.005) {
        const double s = acf.Salience(60.0 * frameRate / bpm) *
                         std::exp(LogPrior(bpm, kSearchPriorCentreBpm, kSearchPriorOctaves));
        if (s > bestScore) {
            bestScore = s;
            best = bpm;
        }
    }
    return best;
}

double Fold(double bpm, const STempoRange& range) {
    while (bpm > range.dMaxBpm) bpm /= 2;
    while (bpm < range.dMinBpm) bpm *= 2;
    return bpm;
}

// The tempo that makes the length a whole number of bars, when the estimate
// agrees with it.
double SnapToLoop(double bpm, double seconds) {
    if (seconds <= 0) return bpm;
    const double beats = seconds * bpm / 60.0;
    double best = bpm;
    double bestError = kLoopAgreement;
    for (int meter : {4, 3}) {
        for (int n = meter; n <= kMaxLoopBeats; n += meter) {
            const double error = std::fabs(n - beats) / beats;
            if (error < bestError && std::fabs(n - beats) <= kLoopAgreementBeats) {
                bestError = error;
                best = 60.0 * n / seconds;
            }
        }
    }
    return best;
}

}  // namespace

CTempoAnalyser::CTempoAnalyser(int sampleRate) {
    // qm-dsp's decimator takes the powers of two up to its highest factor.
    m_nDecimation = 1;
    while (m_nDecimation * 2 <= Decimator::getHighestSupportedFactor() &&
           sampleRate / (m_nDecimation * 2) >= kMinDecimatedRate) {
        m_nDecimation *= 2;
    }
    if (m_nDecimation > 1) {
        m_pDecimator = std::make_unique<Decimator>(static_cast<unsigned int>(kDecimatorBlock),
                                                   static_cast<unsigned int>(m_nDecimation));
        m_vecPending.reserve(kDecimatorBlock);
        m_vecDecimatedFloat.resize(kDecimatorBlock / static_cast<std::size_t>(m_nDecimation));
    }
    const double rate = static_cast<double>(sampleRate) / m_nDecimation;
    m_nHop = std::max<std::size_t>(8, static_cast<std::size_t>(std::lround(rate * kHopSeconds)));
    m_nWindow = static_cast<std::size_t>(MathUtilities::nextPowerOfTwo(static_cast<int>(m_nHop * 2)));
    m_dFrameRate = rate / static_cast<double>(m_nHop);
    m_pCsd = std::make_unique<CComplexSpectralDifference>(m_nWindow);
    m_vecFrame.assign(m_nWindow, 0.0);
}

CTempoAnalyser::~CTempoAnalyser() = default;

void CTempoAnalyser::Push(const float* mono, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) m_fPeak = std::max(m_fPeak, std::fabs(mono[i]));
    if (!m_pDecimator) {
        for (std::size_t i = 0; i < count; ++i) PushDecimated(mono[i]);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        m_vecPending.push_back(mono[i]);
        if (m_vecPending.size() == kDecimatorBlock) DecimatePending(m_vecDecimatedFloat.size());
    }
}

void CTempoAnalyser::Flush() {
    if (!m_pDecimator || m_vecPending.empty()) return;
    const std::size_t keep = m_vecPending.size() / static_cast<std::size_t>(m_nDecimation);
    m_vecPending.resize(kDecimatorBlock, 0.0F);
    DecimatePending(keep);
}

void CTempoAnalyser::DecimatePending(std::size_t keep) {
    m_pDecimator->process(m_vecPending.data(), m_vecDecimatedFloat.data());
    for (std::size_t i = 0; i < keep; ++i) PushDecimated(m_vecDecimatedFloat[i]);
    m_vecPending.clear();
}

void CTempoAnalyser::PushDecimated(double sample) {
    m_vecFrame[m_nFill++] = sample;
    if (m_nFill < m_nWindow) return;
    const double value = m_pCsd->Process(m_vecFrame.data());
    m_vecDf.push_back(std::isfinite(value) ? static_cast<float>(value) : 0.0F);
    std::copy(m_vecFrame.begin() + static_cast<std::ptrdiff_t>(m_nHop), m_vecFrame.end(), m_vecFrame.begin());
    m_nFill = m_nWindow - m_nHop;
}

std::optional<STempoEstimate> CTempoAnalyser::Estimate(const STempoRange& range, double seconds) const {
    std::size_t end = m_vecDf.size();
    while (end > kSkippedFrames && m_vecDf[end - 1] <= 0.0F) --end;
    if (end < kSkippedFrames + 8) return std::nullopt;
    const float* df = m_vecDf.data() + kSkippedFrames;
    const std::size_t frames = end - kSkippedFrames;

    const CAutocorrelation acf(Onsets(df, frames), m_dFrameRate);
    if (acf.IsFlat()) return std::nullopt;

    // The beat tracker's tempo: the longest run of steady beats. The tracker
    // sees a few minutes at a time, so that its working memory stays the
    // same however long the file is.
    double base = 0.0;
    double steadyShare = 0.0;
    struct SSteadyTempo {
        double dBpm;
        double dSeconds;
    };
    std::vector<SSteadyTempo> runTempi;
    if (frames >= kMinTrackerFrames) {
        std::vector<double> beats;
        std::vector<SRun> runs;
        const std::size_t segments = std::max<std::size_t>(1, frames / kTrackerSegmentFrames);
        for (std::size_t k = 0; k < segments; ++k) {
            const std::size_t from = frames * k / segments, to = frames * (k + 1) / segments;
            const std::vector<double> part(df + from, df + to);
            TempoTrackV2 tracker(static_cast<float>(m_dFrameRate * static_cast<double>(m_nHop)), m_nHop);
            // The tracker writes one period per frame without sizing the vector.
            std::vector<double> beatPeriod(part.size(), 0.0), tempi, partBeats;
            tracker.calculateBeatPeriod(part, beatPeriod, tempi);
            tracker.calculateBeats(part, beatPeriod, partBeats);
            for (double& b : partBeats) b += static_cast<double>(from);
            for (SRun run : SteadyRuns(partBeats, m_dFrameRate)) {
                run.nFirst += beats.size();
                run.nLast += beats.size();
                runs.push_back(run);
            }
            beats.insert(beats.end(), partBeats.begin(), partBeats.end());
        }
        const auto longest = std::max_element(runs.begin(), runs.end(),
                                              [](const SRun& a, const SRun& b) { return a.Beats() < b.Beats(); });
        if (longest != runs.end() && longest->Beats() >= 4 && longest->dPeriod > 0) {
            base = 60.0 * m_dFrameRate / longest->dPeriod;
            double agreeing = 0.0;
            for (const SRun& run : runs) {
                if (run.dPeriod <= 0) continue;
                double t = 60.0 * m_dFrameRate / run.dPeriod;
                while (t > base * std::sqrt(2.0)) t /= 2;
                while (t < base / std::sqrt(2.0)) t *= 2;
                const double span = (beats[run.nLast] - beats[run.nFirst]) / m_dFrameRate;
                if (std::fabs(t - base) <= kVariesRatio * base) agreeing += span;
                if (run.Beats() >= kMinVaryingRunBeats && span >= kMinVaryingRunSeconds) runTempi.push_back({t, span});
            }
            const double total = (beats.back() - beats.front()) / m_dFrameRate;
            std::erase_if(runTempi, [&](const SSteadyTempo& r) {
                if (r.dSeconds < kMinVaryingRunShare * total) return true;
                for (double ratio : kLevelRatios) {
                    if (std::fabs(r.dBpm / base - ratio) <= kLevelRatioTolerance * ratio) return true;
                }
                return false;
            });
            steadyShare = total > 0 ? std::min(1.0, agreeing / total) : 0.0;
        }
    }

    // The strongest pulse of the onsets, refined at its furthest multiple:
    // the tempo of a file too short for the tracker, and a second opinion
    // on one whose steady beats ran at a wrong ratio.
    double pulse = StrongestPulse(acf, m_dFrameRate);
    if (pulse > 0) pulse = 60.0 * m_dFrameRate / acf.Refine(60.0 * m_dFrameRate / pulse);
    if (base <= 0) {
        if (pulse <= 0) return std::nullopt;
        steadyShare = std::clamp(acf.Salience(60.0 * m_dFrameRate / pulse) * 2.0, 0.0, 1.0);
    }

    // Each metrical level of either tempo, scored; the best is the answer.
    constexpr double kLevels[] = {1.0, 0.5, 2.0, 1.0 / 3.0, 3.0};
    struct SCandidate {
        double dBpm;
        double dScore;
    };
    std::vector<SCandidate> candidates;
    for (double origin : {base, pulse}) {
        if (origin <= 0) continue;
        for (double level : kLevels) {
            const double t = origin * level;
            if (t < kLowestBpm || t > kHighestBpm) continue;
            // The tracker's steady beats time a tempo more finely than the
            // autocorrelation: a pulse level beside one of theirs is theirs.
            bool known = false;
            for (const SCandidate& c : candidates) known = known || std::fabs(c.dBpm - t) <= 0.04 * t;
            if (!known) candidates.push_back({t, LevelScore(acf, m_dFrameRate, t)});
        }
    }
    if (candidates.empty()) return std::nullopt;
    const auto best = std::max_element(candidates.begin(), candidates.end(),
                                       [](const SCandidate& a, const SCandidate& b) { return a.dScore < b.dScore; });
    if (best->dScore <= kImpossible) return std::nullopt;
    const double chosen = best->dBpm;
    // The chance of the chosen tempo among the distinct candidates.
    double total = 0.0;
    double same = 0.0;
    for (const SCandidate& c : candidates) {
        const double w = std::exp(c.dScore - best->dScore);
        total += w;
        if (std::fabs(c.dBpm - chosen) <= 0.02 * chosen) same += w;
    }
    const double levelShare = same / total;
    auto whole = [](double r) { return std::fabs(r - std::round(r)) <= 0.05; };
    const bool levelOfBeats = base > 0 && (whole(chosen / base) || whole(base / chosen));
    if (!levelOfBeats) {
        // A level of the pulse alone: its steadiness is the pulse's.
        steadyShare = std::clamp(acf.Salience(60.0 * m_dFrameRate / chosen) * 2.0, 0.0, 1.0);
    }

    STempoEstimate estimate;
    const double bpm = SnapToLoop(Fold(chosen, range), seconds);
    estimate.dBpm = bpm;
    // A clip of a few beats supports any tempo less than a whole phrase does.
    const double beatsHeld = std::min(1.0, seconds * bpm / 60.0 / kConfidentBeats);
    estimate.dConfidence = std::clamp(levelShare * steadyShare * beatsHeld, 0.0, 1.0);
    estimate.vecAlternatives = {bpm / 2, bpm * 2};
    // Other tempi nearly as well supported, strongest first, each once.
    std::sort(candidates.begin(), candidates.end(),
              [](const SCandidate& a, const SCandidate& b) { return a.dScore > b.dScore; });
    for (const SCandidate& c : candidates) {
        if (c.dScore < best->dScore - 1.0) break;
        const double t = c.dBpm * bpm / chosen;
        bool known = false;
        for (double a : estimate.vecAlternatives) known = known || std::fabs(a - t) <= 0.02 * t;
        if (!known && std::fabs(t - bpm) > 0.02 * bpm) estimate.vecAlternatives.push_back(t);
    }

    if (levelOfBeats && !runTempi.empty()) {
        const double scale = bpm / base;
        double lo = base, hi = base;
        bool varies = false;
        for (const SSteadyTempo& r : runTempi) {
            if (std::fabs(r.dBpm - base) > kVariesRatio * base) varies = true;
            lo = std::min(lo, r.dBpm);
            hi = std::max(hi, r.dBpm);
        }
        if (varies) estimate.varies = STempoRange{lo * scale, hi * scale};
    }
    return estimate;
}
