#include "tempo_analyser.h"

#include "onset_autocorrelation.h"
#include "onset_detection.h"

#include <dsp/rateconversion/Decimator.h>
#include <dsp/tempotracking/TempoTrackV2.h>
#include <maths/MathUtilities.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <random>
#include <utility>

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
// Steady runs time a tempo finely, so the ratio must hold closely: a
// change from 100 to 130 BPM is a change, not 4:3.
constexpr double kLevelRatios[] = {1.5, 4.0 / 3.0, 2.0 / 3.0, 0.75};
constexpr double kLevelRatioTolerance = 0.015;

// The beat tracker's beats, against the middle of the window of the frame
// it puts them at: that time lags the notes' starts, by this much as chosen
// on music held out by kind (by 20 ms in the median, but attacks slower
// than a drum's lag more).
constexpr double kBeatLagSeconds = -0.04;

// Chroma is taken from the bins between these: below, a frame's bins are
// wider than a semitone; above, few notes' harmonics stand out from noise.
constexpr double kLowestChromaHz = 100.0;
constexpr double kHighestChromaHz = 5000.0;

// The width, in octaves, of the prior that finds the strongest pulse.
constexpr double kSearchPriorOctaves = 1.0;
constexpr double kSearchPriorCentreBpm = 120.0;

// The search range of the tempo itself, before folding, and its step.
constexpr double kLowestBpm = 30.0;
constexpr double kHighestBpm = 300.0;
constexpr double kSearchStep = 1.005;
// The metrical levels of each tempo found that are weighed.
constexpr double kLevels[] = {1.0, 0.5, 2.0, 1.0 / 3.0, 3.0};
// Readings listed as alternatives: at least this likely, relative to the answer.
constexpr double kAlternativeLikelihood = 1.0 / 3.0;

// The loudness is compared from one block of this many frames (93 ms) to
// the next: a block holds several periods of any tone and of the beating
// of its partials, and less than a beat.
constexpr std::size_t kLoudnessFrames = 8;
// The silence between hits counts as this much quieter than the file's
// mean energy (60 dB), not as endlessly so.
constexpr double kLoudnessFloor = 1e-6;
// The share of the changes from block to block at or below the one taken.
constexpr double kLoudnessQuantile = 0.9;
// The onsets are shuffled in blocks of this many frames (46 ms), longer
// than the few frames of one onset and shorter than any beat, this many
// times; the first shuffle alone decides a pulse that stands out of it by
// this much.
constexpr std::size_t kShuffleBlock = 4;
constexpr int kShuffles = 8;
constexpr double kClearPeriodicity = 3.0;
constexpr std::uint32_t kShuffleSeed = 20240229;

// A steady run of this many tracked beats, four times the furthest multiple
// the onsets' repetition is refined at, times the tempo more finely than the
// repetition does, where the two agree to this share: a few times what the
// repetition errs by on a steady click track.
constexpr std::size_t kFineRunBeats = 32;
constexpr double kFineAgreement = 5e-4;
// So many of such a run's standard errors may a loop's tempo lie from it.
constexpr double kLoopTimings = 4.0;

// A trimmed loop holds 1 to 16 bars of 3 or 4 beats.
constexpr int kShortestBar = 3;
constexpr int kMaxLoopBars = 16;
// The onsets on a loop's beat grid, in each half of the file, are at least
// this share of those on the strongest grid of the same period.
constexpr double kLoopGridShare = 0.7;
// A loop shorter than this is heard repeated to this length, as it is
// played: one or two bars hold too little of the repetition that tells
// their tempo and its level.
constexpr double kLoopedSeconds = 30.0;
// Up to this many beats, the autocorrelation of the file alone times too
// coarsely to confirm the length.
constexpr int kShortLoopBeats = 8;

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

// The standard error of a run's fitted period, relative to it: from how far
// its beats lie from the line, and no less than their rounding to frames.
double RelativePeriodError(const std::vector<double>& beats, const SRun& run) {
    const std::size_t first = run.nFirst;
    const double n = static_cast<double>(run.Beats());
    if (n < 3 || run.dPeriod <= 0) return 1.0;
    double meanX = 0, meanY = 0;
    for (std::size_t i = first; i <= run.nLast; ++i) {
        meanX += static_cast<double>(i - first);
        meanY += beats[i];
    }
    meanX /= n;
    meanY /= n;
    double squares = 0;
    for (std::size_t i = first; i <= run.nLast; ++i) {
        const double off = beats[i] - (meanY + run.dPeriod * (static_cast<double>(i - first) - meanX));
        squares += off * off;
    }
    const double variance = std::max(squares / (n - 2), 1.0 / 12.0);
    return std::sqrt(variance * 12.0 / (n * (n * n - 1))) / run.dPeriod;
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

struct SSteadyTempo {
    double dBpm;
    double dSeconds;
};

// What the beat tracker makes of a file: the tempo of its longest steady
// run of beats (0 when there is none), how many beats the run holds and how
// finely they time it, the share of the tracked time that keeps that tempo,
// and the other steady tempi long enough to count.
struct STrackerTempo {
    double dBpm = 0.0;
    std::size_t nRunBeats = 0;
    double dRelativeError = 1.0;  // of dBpm
    double dSteadyShare = 0.0;
    std::vector<SSteadyTempo> vecOtherTempi;
};

// The tracker sees a few minutes at a time, so that its working memory
// stays the same however long the file is.
STrackerTempo TrackerTempo(const float* df, std::size_t frames, double frameRate, std::size_t hop) {
    STrackerTempo result;
    if (frames < kMinTrackerFrames) return result;
    std::vector<double> beats;
    std::vector<SRun> runs;
    const std::size_t segments = std::max<std::size_t>(1, frames / kTrackerSegmentFrames);
    for (std::size_t k = 0; k < segments; ++k) {
        const std::size_t from = frames * k / segments, to = frames * (k + 1) / segments;
        const std::vector<double> part(df + from, df + to);
        TempoTrackV2 tracker(static_cast<float>(frameRate * static_cast<double>(hop)), hop);
        // The tracker writes one period per frame without sizing the vector.
        std::vector<double> beatPeriod(part.size(), 0.0), tempi, partBeats;
        tracker.calculateBeatPeriod(part, beatPeriod, tempi);
        tracker.calculateBeats(part, beatPeriod, partBeats);
        for (double& b : partBeats) b += static_cast<double>(from);
        for (SRun run : SteadyRuns(partBeats, frameRate)) {
            run.nFirst += beats.size();
            run.nLast += beats.size();
            runs.push_back(run);
        }
        beats.insert(beats.end(), partBeats.begin(), partBeats.end());
    }
    const auto longest = std::max_element(runs.begin(), runs.end(),
                                          [](const SRun& a, const SRun& b) { return a.Beats() < b.Beats(); });
    if (longest == runs.end() || longest->Beats() < 4 || longest->dPeriod <= 0) return result;
    const double base = TempoOfBeat(longest->dPeriod, frameRate);
    double agreeing = 0.0;
    const double total = (beats.back() - beats.front()) / frameRate;
    for (const SRun& run : runs) {
        if (run.dPeriod <= 0) continue;
        double t = TempoOfBeat(run.dPeriod, frameRate);
        while (t > base * std::sqrt(2.0)) t /= 2;
        while (t < base / std::sqrt(2.0)) t *= 2;
        const double span = (beats[run.nLast] - beats[run.nFirst]) / frameRate;
        if (SameTempo(base, t)) {
            agreeing += span;
            continue;
        }
        if (run.Beats() < kMinVaryingRunBeats || span < kMinVaryingRunSeconds || span < kMinVaryingRunShare * total) {
            continue;
        }
        const bool otherLevel = std::any_of(std::begin(kLevelRatios), std::end(kLevelRatios),
                                            [&](double ratio) { return std::fabs(t / base - ratio) <= kLevelRatioTolerance * ratio; });
        if (!otherLevel) result.vecOtherTempi.push_back({t, span});
    }
    result.dBpm = base;
    result.nRunBeats = longest->Beats();
    result.dRelativeError = RelativePeriodError(beats, *longest);
    result.dSteadyShare = total > 0 ? std::min(1.0, agreeing / total) : 0.0;
    return result;
}

// How far a repetition of the onsets stands above their repetition at any
// lag: near 0 for noise, towards 1 for a clear pulse.
double Contrast(const CAutocorrelation& acf, double frameRate, double salience) {
    const double anyLag = acf.MedianFrom(BeatFrames(kHighestBpm, frameRate));
    return anyLag < 1.0 ? std::max(0.0, (salience - anyLag) / (1.0 - anyLag)) : 0.0;
}

// The contrast of the onsets' strongest pulse, at any tempo searched.
double StrongestPulse(const CAutocorrelation& acf, double frameRate) {
    double best = 0.0;
    for (double bpm = kLowestBpm; bpm <= kHighestBpm; bpm *= kSearchStep) {
        best = std::max(best, acf.Salience(BeatFrames(bpm, frameRate)));
    }
    return Contrast(acf, frameRate, best);
}

// The onsets' strongest pulse over the mean of the strongest pulses of the
// same onsets shuffled in time: what noise of the very same onsets gives.
// Shuffled by the engine's own output, whose sequence the standard fixes,
// so that every platform gives the same answer: the library's
// distributions are its own.
double Periodicity(const std::vector<float>& onsets, const CAutocorrelation& acf, double frameRate) {
    const double pulse = StrongestPulse(acf, frameRate);
    std::vector<std::size_t> order(onsets.size() / kShuffleBlock);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<float> shuffled(order.size() * kShuffleBlock);
    std::mt19937 engine(kShuffleSeed);
    double sum = 0.0;
    int drawn = 0;
    while (drawn < kShuffles) {
        for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[engine() % i]);
        for (std::size_t b = 0; b < order.size(); ++b) {
            std::copy_n(onsets.begin() + static_cast<std::ptrdiff_t>(order[b] * kShuffleBlock), kShuffleBlock,
                        shuffled.begin() + static_cast<std::ptrdiff_t>(b * kShuffleBlock));
        }
        const CAutocorrelation noise(shuffled, frameRate, kLowestBpm);
        sum += noise.IsFlat() ? 0.0 : StrongestPulse(noise, frameRate);
        ++drawn;
        if (drawn == 1 && pulse >= kClearPeriodicity * sum) break;
    }
    const double noise = sum / drawn;
    return noise > 0.0 ? pulse / noise : pulse > 0.0 ? kClearPeriodicity : 0.0;
}

// A tempo that drifts (a band without a click, a ramp) smears the whole
// file's pulse; over windows of SBeatEvidence::kJudgedSeconds, each short
// enough to hold its tempo nearly still, the pulse stands out as steady
// music's does. The median window speaks for the file, so that no one
// window's chance does.
double LocalPeriodicity(const std::vector<float>& onsets, double frameRate) {
    const auto window = static_cast<std::size_t>(SBeatEvidence::kJudgedSeconds * frameRate);
    std::vector<double> values;
    for (std::size_t from = 0; from + window <= onsets.size(); from += window / 2) {
        const auto begin = onsets.begin() + static_cast<std::ptrdiff_t>(from);
        const std::vector<float> part(begin, begin + static_cast<std::ptrdiff_t>(window));
        const CAutocorrelation acf(part, frameRate, kLowestBpm);
        values.push_back(acf.IsFlat() ? 0.0 : Periodicity(part, acf, frameRate));
    }
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The change of loudness from block to block that kLoudnessQuantile of the
// changes stay within, in dB, over the frames' energies.
double LoudnessChange(const float* energy, std::size_t frames) {
    const std::size_t blocks = frames / kLoudnessFrames;
    if (blocks < 2) return 0.0;
    const double mean = std::accumulate(energy, energy + blocks * kLoudnessFrames, 0.0) /
                        static_cast<double>(blocks * kLoudnessFrames);
    const double floor = std::max(kLoudnessFloor * mean, std::numeric_limits<double>::min());
    std::vector<double> levels(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        const float* block = energy + b * kLoudnessFrames;
        const double sum = std::accumulate(block, block + kLoudnessFrames, 0.0);
        levels[b] = 10.0 * std::log10(sum / static_cast<double>(kLoudnessFrames) + floor);
    }
    std::vector<double> changes(blocks - 1);
    for (std::size_t b = 1; b < blocks; ++b) changes[b - 1] = std::fabs(levels[b] - levels[b - 1]);
    const auto quantile = static_cast<double>(changes.size() - 1) * kLoudnessQuantile;
    const auto at = changes.begin() + static_cast<std::ptrdiff_t>(quantile);
    std::nth_element(changes.begin(), at, changes.end());
    return *at;
}

double LogPrior(double bpm, double centre, double octaves) {
    const double x = std::log2(bpm / centre) / octaves;
    return -0.5 * x * x;
}

// The strongest pulse of the onsets under a broad prior, refined at its
// furthest multiple: a tempo at some metrical level; 0 when none fits.
double PulseTempo(const CAutocorrelation& acf, double frameRate) {
    double best = 0.0;
    double bestScore = 0.0;
    for (double bpm = kLowestBpm; bpm <= kHighestBpm; bpm *= kSearchStep) {
        const double s = acf.Salience(BeatFrames(bpm, frameRate)) *
                         std::exp(LogPrior(bpm, kSearchPriorCentreBpm, kSearchPriorOctaves));
        if (s > bestScore) {
            bestScore = s;
            best = bpm;
        }
    }
    return best > 0 ? TempoOfBeat(acf.Refine(BeatFrames(best, frameRate)), frameRate) : 0.0;
}

// The steadiness of a pulse the tracker did not follow: how strongly the
// onsets repeat at its period.
double PulseSteadiness(const CAutocorrelation& acf, double frameRate, double bpm) {
    return std::clamp(acf.Salience(BeatFrames(bpm, frameRate)) * 2.0, 0.0, 1.0);
}

// The metrical levels of the tracker's tempo and of the pulse, each scored
// once (a pulse level beside one of the tracker's is the tracker's: its
// steady beats time a tempo more finely), with its chance among them,
// most likely first.
std::vector<STempoReading> LevelChoice(const CAutocorrelation& acf, double frameRate, double onsetsPerSecond,
                                       double tracker, double pulse) {
    std::vector<STempoReading> readings;
    std::vector<double> scores;
    for (const double origin : {tracker, pulse}) {
        if (origin <= 0) continue;
        for (const double level : kLevels) {
            const double t = origin * level;
            if (t < kLowestBpm || t > kHighestBpm) continue;
            if (std::any_of(readings.begin(), readings.end(), [&](const STempoReading& r) { return SameTempo(r.dBpm, t); })) {
                continue;
            }
            STempoReading reading;
            reading.dBpm = t;
            reading.features = DescribeLevel(acf, frameRate, t, onsetsPerSecond);
            readings.push_back(reading);
            scores.push_back(LevelScore(reading.features));
        }
    }
    if (readings.empty()) return readings;
    const double top = *std::max_element(scores.begin(), scores.end());
    double total = 0.0;
    for (std::size_t i = 0; i < readings.size(); ++i) total += readings[i].dChance = std::exp(scores[i] - top);
    for (STempoReading& r : readings) r.dChance /= total;
    std::sort(readings.begin(), readings.end(),
              [](const STempoReading& a, const STempoReading& b) { return a.dChance > b.dChance; });
    return readings;
}

// The onset strength near a fractional frame, the largest of it and its
// neighbours; negative outside the onsets.
double OnsetNear(const std::vector<float>& onsets, double at) {
    if (at < 1.0 || at + 2.0 >= static_cast<double>(onsets.size())) return -1.0;
    const auto i = static_cast<std::size_t>(at);
    return std::max({onsets[i - 1], onsets[i], onsets[i + 1], onsets[i + 2]});
}

// The mean onset strength on `beats` beats of `period` frames, the first at
// `firstBeat`, with the grid shifted by `phase` frames.
double GridStrength(const std::vector<float>& onsets, double period, double phase, int firstBeat, int beats) {
    double sum = 0.0;
    int count = 0;
    for (int k = firstBeat; k < firstBeat + beats; ++k) {
        const double v = OnsetNear(onsets, phase + k * period);
        if (v < 0) continue;
        sum += v;
        ++count;
    }
    return count > 0 ? sum / count : 0.0;
}

// The whole number of beats at `bpm` that the file holds, when its end
// falls as near the last beat's end as a tracked beat falls to its line;
// 0 when it holds none.
int WholeBeats(double seconds, double bpm) {
    const double beat = 60.0 / bpm;
    const double n = std::round(seconds / beat);
    return n >= 1 && std::fabs(seconds - n * beat) <= kMaxPhaseErrorSeconds ? static_cast<int>(n) : 0;
}

// Whether one count of beats is the other times a power of two.
bool OctavesApart(int a, int b) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    return lo > 0 && hi % lo == 0 && std::has_single_bit(static_cast<unsigned>(hi / lo));
}

bool WholeBars(int beats) {
    return (beats % 4 == 0 && beats <= 4 * kMaxLoopBars) || (beats % 3 == 0 && beats <= 3 * kMaxLoopBars);
}

// Whether the beat grid of `whole` beats that fills the file starts with
// it: its beats fall on the grid that starts at its first sample, in its
// first half and in its second alike (an excerpt's grid drifts off by the
// second half). `origin` is the onset frame at which a beat on the file's
// first sample shows.
bool GridStartsWithFile(const std::vector<float>& onsets, double frameRate, double origin, double seconds, int whole) {
    const double period = seconds * frameRate / whole;
    // An onset shows from a tracked beat's timing error before its beat to
    // twice that after: each frame of the detection function is compared
    // with the two before it, and a drum's attack takes a few milliseconds.
    const double slack = kMaxPhaseErrorSeconds * frameRate;
    // Too few beats to drift are judged as one grid.
    const int half = whole > kShortLoopBeats ? whole / 2 : whole;
    for (const auto& [first, count] : {std::pair{0, half}, std::pair{half, whole - half}}) {
        if (count == 0) continue;
        double strongest = 0.0, atStart = 0.0;
        for (double phase = -slack; phase < period - slack; phase += 0.5) {
            const double strength = GridStrength(onsets, period, origin + phase, first, count);
            strongest = std::max(strongest, strength);
            if (phase <= 2 * slack) atStart = std::max(atStart, strength);
        }
        if (atStart < kLoopGridShare * strongest) return false;
    }
    return true;
}

// How many distinct onsets a second the music holds: peaks of the onsets
// above 0.3 of the level that a tenth of the frames exceed, 50 ms apart or
// more. In sparse music that level is the noise between the hits, so soft
// onsets count too; the level model's weights are fitted on this count, and
// a floor set by the loudest hits instead scored worse on music held out.
double OnsetRate(const std::vector<float>& onsets, double frameRate) {
    if (onsets.empty()) return 0.0;
    std::vector<float> sorted(onsets);
    const auto tenth = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() * 9 / 10);
    std::nth_element(sorted.begin(), tenth, sorted.end());
    const double floor = 0.3 * *tenth;
    const auto gap = static_cast<std::size_t>(std::max(1.0, 0.05 * frameRate));
    std::size_t count = 0;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        if (onsets[i] <= floor) continue;
        const std::size_t lo = i >= gap ? i - gap : 0, hi = std::min(onsets.size(), i + gap + 1);
        bool peak = true;
        for (std::size_t j = lo; j < hi && peak; ++j) peak = onsets[j] < onsets[i] || (onsets[j] == onsets[i] && j >= i);
        count += peak ? 1 : 0;
    }
    return static_cast<double>(count) * frameRate / static_cast<double>(onsets.size());
}

// What a detection function says of its tempo: its onsets and their
// repetition, the tracker's tempo and the pulse, and the readings weighed
// from them, most likely first.
struct SEvidence {
    std::vector<float> vecOnsets;
    CAutocorrelation acf;
    STrackerTempo tracker;
    std::vector<STempoReading> vecReadings;
};

std::optional<SEvidence> Weigh(const float* df, std::size_t frames, double frameRate, std::size_t hop) {
    std::vector<float> onsets = Onsets(df, frames);
    CAutocorrelation acf(onsets, frameRate, kLowestBpm);
    if (acf.IsFlat()) return std::nullopt;
    STrackerTempo tracker = TrackerTempo(df, frames, frameRate, hop);
    const double pulse = PulseTempo(acf, frameRate);
    std::vector<STempoReading> readings = LevelChoice(acf, frameRate, OnsetRate(onsets, frameRate), tracker.dBpm, pulse);
    if (readings.empty()) return std::nullopt;
    return SEvidence{std::move(onsets), std::move(acf), std::move(tracker), std::move(readings)};
}

// The detection function of a file played as a loop, `period` frames a
// pass (not a whole number), for `frames` frames: a loop shorter than the
// tracker's window or a few of its bars shows how it repeats only when it
// does repeat. Between frames the values are interpolated; past the last
// frame of a pass, where the window no longer fits, is silence.
std::vector<float> Looped(const std::vector<float>& df, double period, std::size_t frames) {
    auto at = [&](std::size_t i) { return i < df.size() ? df[i] : 0.0F; };
    std::vector<float> looped(frames);
    for (std::size_t k = 0; k < frames; ++k) {
        const double position = std::fmod(static_cast<double>(k), period);
        const auto i = static_cast<std::size_t>(position);
        const double frac = position - static_cast<double>(i);
        looped[k] = static_cast<float>((1.0 - frac) * at(i) + frac * at(i + 1));
    }
    return looped;
}

// A file that is a trimmed loop: its evidence heard repeated, as a loop is
// played, and the readings its length counts in whole bars, their chances
// shared among them. Repeated, any file repeats at its own length, so past
// two bars a reading of the file itself, unrepeated, must count the same
// beats.
struct SLoop {
    SEvidence heard;
    std::vector<STempoReading> vecCounted;
};

std::optional<SLoop> LoopEvidence(const SEvidence& file, const std::vector<float>& df, double frameRate,
                                  std::size_t hop, double seconds) {
    std::optional<SEvidence> looped;
    if (seconds < kLoopedSeconds) {
        const double period = seconds * frameRate;
        const std::vector<float> repeated =
            Looped(df, period, static_cast<std::size_t>(std::ceil(kLoopedSeconds / seconds) * period));
        looped = Weigh(repeated.data(), repeated.size(), frameRate, hop);
        if (!looped) return std::nullopt;
    }
    const SEvidence& heard = looped ? *looped : file;
    auto beatsAt = [&](double bpm) { return WholeBeats(seconds, bpm); };
    // A beat on the file's first sample shows in the detection function's
    // first frame, before the onsets start.
    const double origin = -static_cast<double>(kSkippedFrames);
    const std::vector<STempoReading>& readings = heard.vecReadings;
    // The length counts the beats of the likeliest reading, or of its
    // double where that holds less than a bar; the file is a loop when they
    // make whole bars and, at that level or an octave of it, the bars' grid
    // starts with the file. The length never moves the level by more.
    int beats = beatsAt(readings.front().dBpm);
    while (beats > 0 && beats < kShortestBar) beats *= 2;
    if (!WholeBars(beats)) return std::nullopt;
    auto counted = [&](const STempoReading& r) {
        const int n = beatsAt(r.dBpm);
        return WholeBars(n) && OctavesApart(n, beats);
    };
    const bool loop = std::any_of(readings.begin(), readings.end(), [&](const STempoReading& r) {
        if (!counted(r)) return false;
        const int n = beatsAt(r.dBpm);
        if (n > kShortLoopBeats && std::none_of(file.vecReadings.begin(), file.vecReadings.end(),
                                                [&](const STempoReading& u) { return beatsAt(u.dBpm) == n; })) {
            return false;
        }
        return GridStartsWithFile(file.vecOnsets, frameRate, origin, seconds, n);
    });
    if (!loop) return std::nullopt;
    // A file whose tracked beats time their tempo finely is a loop only if
    // that tempo is the one its length implies, at some octave: a piece cut
    // anywhere may end within a tracked beat's timing error of whole bars
    // (127.93 BPM cut at 30 s is within 17 ms of 16 bars at 128).
    const STrackerTempo& run = file.tracker;
    if (run.dBpm > 0 && run.nRunBeats >= kFineRunBeats) {
        const double implied = 60.0 * beats / seconds;
        const double ratio = implied / run.dBpm;
        const double octaves = std::round(std::log2(ratio));
        if (std::fabs(ratio / std::exp2(octaves) - 1.0) > kLoopTimings * run.dRelativeError) return std::nullopt;
    }
    std::vector<STempoReading> kept;
    std::copy_if(readings.begin(), readings.end(), std::back_inserter(kept),
                 [&](const STempoReading& r) { return counted(r) && beatsAt(r.dBpm) >= beats; });
    double total = 0.0;
    for (const STempoReading& r : kept) total += r.dChance;
    for (STempoReading& r : kept) r.dChance /= total;
    return SLoop{looped ? std::move(*looped) : file, std::move(kept)};
}

// A tempo in the gap below twice the lowest tempo of a range short of an
// octave takes the octave nearer the range by ratio: the one that strays
// from it least.
double Fold(double bpm, const STempoRange& range) {
    while (bpm > range.dMaxBpm) bpm /= 2;
    while (bpm < range.dMinBpm) bpm *= 2;
    if (bpm > range.dMaxBpm && bpm / range.dMaxBpm > 2 * range.dMinBpm / bpm) bpm /= 2;
    return bpm;
}

// The answer from the evidence heard and the readings counted in it, most
// likely first; `loop`: the evidence is a trimmed loop's, `seconds` long.
STempoEstimate Answer(const SEvidence& evidence, const std::vector<STempoReading>& readings, double seconds, bool loop,
                      double periodicity, double frameRate, const STempoRange& range) {
    const double chosen = readings.front().dBpm;

    // A level of the tracker's beats is as steady as they are; a level of
    // the pulse alone, as the pulse.
    const STrackerTempo& tracker = evidence.tracker;
    auto whole = [](double r) { return std::fabs(r - std::round(r)) <= kSameTempo * r; };
    const bool levelOfBeats = tracker.dBpm > 0 && (whole(chosen / tracker.dBpm) || whole(tracker.dBpm / chosen));
    const double steadyShare = levelOfBeats ? tracker.dSteadyShare : PulseSteadiness(evidence.acf, frameRate, chosen);

    double bpm = 0.0;
    if (loop) {
        // The length times a loop exactly; the range may then ask for
        // another octave of it, which is as exact.
        bpm = Fold(60.0 * WholeBeats(seconds, chosen) / seconds, range);
    } else {
        // The onsets' repetition at the furthest multiple of the beat that
        // still peaks times the tempo more finely than a short run of
        // tracked beats; a run longer than that multiple, where the two
        // agree, more finely still. A tempo that lies near the middle of two
        // tenths is otherwise given the one or the other as a codec's noise
        // moves the repetition's peak.
        const double refined = TempoOfBeat(evidence.acf.Refine(BeatFrames(chosen, frameRate)), frameRate);
        double measured = SameTempo(chosen, refined) ? refined : chosen;
        if (levelOfBeats && tracker.nRunBeats >= kFineRunBeats) {
            const double ratio = chosen / tracker.dBpm;
            const double run = ratio >= 1.0 ? tracker.dBpm * std::round(ratio) : tracker.dBpm / std::round(1.0 / ratio);
            if (std::fabs(run - refined) <= kFineAgreement * refined) measured = run;
        }
        bpm = Fold(measured, range);
    }
    const double scale = bpm / chosen;

    STempoEstimate estimate;
    estimate.dBpm = bpm;
    estimate.bLoop = loop;
    estimate.dPulseContrast = Contrast(evidence.acf, frameRate, evidence.acf.Salience(BeatFrames(chosen, frameRate)));
    estimate.confidenceEvidence = {readings.front().dChance, steadyShare, seconds * bpm / 60.0, bpm, periodicity};
    estimate.dConfidence = Confidence(estimate.confidenceEvidence);

    // The chance of another reading: the answer's confidence, lowered as
    // far as the level model has the reading less likely than the answer,
    // and at most its share of what the answer leaves, shared as the
    // readings share it. So no alternative is likelier than the answer, and
    // the doubt of an answer from a few beats is not all handed to the
    // readings, none of which may be the tempo. Summed rather than taken
    // from 1: an answer all but certain leaves less than the others'
    // chances by rounding.
    double others = 0.0;
    for (std::size_t i = 1; i < readings.size(); ++i) others += readings[i].dChance;
    auto chanceOf = [&](double t) {
        for (const STempoReading& r : readings) {
            if (!SameTempo(r.dBpm * scale, t)) continue;
            const double share = others > 0 ? r.dChance / others * (1.0 - estimate.dConfidence) : 0.0;
            return std::min(share, estimate.dConfidence * r.dChance / readings.front().dChance);
        }
        return 0.0;
    };
    auto add = [&](double t) {
        if (SameTempo(bpm, t)) return;
        for (double a : estimate.vecAlternatives) {
            if (SameTempo(a, t)) return;
        }
        estimate.vecAlternatives.push_back(t);
        estimate.vecAlternativeChances.push_back(chanceOf(t));
    };
    add(bpm / 2);
    add(bpm * 2);
    for (const STempoReading& r : readings) {
        if (r.dChance >= kAlternativeLikelihood * readings.front().dChance) add(r.dBpm * scale);
    }

    if (levelOfBeats && !tracker.vecOtherTempi.empty()) {
        const double toAnswer = bpm / tracker.dBpm;
        double lo = tracker.dBpm, hi = tracker.dBpm;
        for (const SSteadyTempo& r : tracker.vecOtherTempi) {
            lo = std::min(lo, r.dBpm);
            hi = std::max(hi, r.dBpm);
        }
        estimate.varies = STempoRange{lo * toAnswer, hi * toAnswer};
    }
    estimate.vecReadings = evidence.vecReadings;
    return estimate;
}


}  // namespace

CTempoAnalyser::CTempoAnalyser(int sampleRate, bool keepHarmony) {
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
    if (keepHarmony) {
        // Each bin to the pitch class nearest its centre, A = 440 Hz being 9.
        m_vecPitchClass.assign(m_nWindow / 2 + 1, kBarFeatures);
        for (std::size_t k = 1; k < m_vecPitchClass.size(); ++k) {
            const double hz = static_cast<double>(k) * rate / static_cast<double>(m_nWindow);
            if (hz < kLowestChromaHz) m_vecPitchClass[k] = kChromaBins;
            if (hz < kLowestChromaHz || hz > kHighestChromaHz) continue;
            const long semitone = std::lround(12.0 * std::log2(hz / 440.0)) + 9;
            m_vecPitchClass[k] = static_cast<std::size_t>(((semitone % 12) + 12) % 12);
        }
    }
}

CTempoAnalyser::~CTempoAnalyser() = default;

void CTempoAnalyser::Push(const float* mono, std::size_t count) {
    if (!m_pDecimator) {
        PushDecimated(mono, count);
        return;
    }
    while (count > 0) {
        const std::size_t n = std::min(count, kDecimatorBlock - m_vecPending.size());
        m_vecPending.insert(m_vecPending.end(), mono, mono + n);
        mono += n;
        count -= n;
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
    PushDecimated(m_vecDecimatedFloat.data(), keep);
    m_vecPending.clear();
}

void CTempoAnalyser::PushDecimated(const float* samples, std::size_t count) {
    for (;;) {
        const std::size_t n = std::min(count, m_nWindow - m_nFill);
        std::copy_n(samples, n, m_vecFrame.begin() + static_cast<std::ptrdiff_t>(m_nFill));
        m_nFill += n;
        if (m_nFill < m_nWindow) return;
        samples += n;
        count -= n;
        const double value = m_pCsd->Process(m_vecFrame.data());
        m_vecDf.push_back(std::isfinite(value) ? static_cast<float>(value) : 0.0F);
        if (!m_vecPitchClass.empty()) {
            std::array<double, kBarFeatures + 1> features{};
            const std::vector<double>& magnitude = m_pCsd->Magnitudes();
            for (std::size_t k = 0; k < m_vecPitchClass.size(); ++k) {
                features[m_vecPitchClass[k]] += magnitude[k] * magnitude[k];
            }
            for (std::size_t c = 0; c < kBarFeatures; ++c) m_vecChroma.push_back(static_cast<float>(features[c]));
        }
        // Four running sums keep the additions independent.
        double energy[4] = {};
        std::size_t i = m_nWindow - m_nHop;
        for (; i + 4 <= m_nWindow; i += 4) {
            for (std::size_t k = 0; k < 4; ++k) energy[k] += m_vecFrame[i + k] * m_vecFrame[i + k];
        }
        for (; i < m_nWindow; ++i) energy[0] += m_vecFrame[i] * m_vecFrame[i];
        m_vecEnergy.push_back(static_cast<float>((energy[0] + energy[1]) + (energy[2] + energy[3])));
        std::copy(m_vecFrame.begin() + static_cast<std::ptrdiff_t>(m_nHop), m_vecFrame.end(), m_vecFrame.begin());
        m_nFill = m_nWindow - m_nHop;
    }
}

SFileEstimate CTempoAnalyser::Estimate(const STempoRange& range, double seconds) const {
    SFileEstimate result;
    std::size_t end = m_vecDf.size();
    while (end > kSkippedFrames && m_vecDf[end - 1] <= 0.0F) --end;
    if (end < kSkippedFrames + 8) return result;
    const std::size_t frames = end - kSkippedFrames;
    const std::optional<SEvidence> file = Weigh(m_vecDf.data() + kSkippedFrames, frames, m_dFrameRate, m_nHop);
    if (!file) return result;
    // Judged on the file as it is: any file repeated as a loop repeats.
    result.beat.dLoudnessChange = LoudnessChange(m_vecEnergy.data() + kSkippedFrames, frames);
    result.beat.dPeriodicity = Periodicity(file->vecOnsets, file->acf, m_dFrameRate);
    if (result.beat.dPeriodicity < SBeatEvidence::kMinPeriodicity && seconds >= 2 * SBeatEvidence::kJudgedSeconds) {
        result.beat.dPeriodicity = std::max(result.beat.dPeriodicity, LocalPeriodicity(file->vecOnsets, m_dFrameRate));
    }
    result.beat.dSeconds = seconds;
    if (!result.beat.HasBeat()) return result;
    const std::optional<SLoop> loop = LoopEvidence(*file, m_vecDf, m_dFrameRate, m_nHop, seconds);
    const double periodicity = result.beat.dPeriodicity;
    result.tempo = loop ? Answer(loop->heard, loop->vecCounted, seconds, true, periodicity, m_dFrameRate, range)
                        : Answer(*file, file->vecReadings, seconds, false, periodicity, m_dFrameRate, range);
    return result;
}

SBeatTrack CTempoAnalyser::TrackBeats(const STempoEstimate& estimate) const {
    std::size_t end = m_vecDf.size();
    while (end > kSkippedFrames && m_vecDf[end - 1] <= 0.0F) --end;
    if (end <= kSkippedFrames || m_nForgotten > 0) return {};
    SBeatRequest request;
    request.dLowestBpm = std::max(kLowestBpm, estimate.dBpm / kBeatTempoSpan);
    request.dHighestBpm = std::min(kHighestBpm, estimate.dBpm * kBeatTempoSpan);
    if (estimate.varies) {
        request.dLowestBpm =
            std::max(kLowestBpm, std::min(request.dLowestBpm, estimate.varies->dMinBpm / kBeatTempoSpan));
        request.dHighestBpm =
            std::min(kHighestBpm, std::max(request.dHighestBpm, estimate.varies->dMaxBpm * kBeatTempoSpan));
    }
    request.bSteady = !estimate.varies;
    request.dBpm = estimate.dBpm;
    // A frame's onsets show when they reach the middle of its window.
    const double rate = m_dFrameRate * static_cast<double>(m_nHop);
    const double firstFrame =
        (static_cast<double>(kSkippedFrames * m_nHop) + 0.5 * static_cast<double>(m_nWindow)) / rate + kBeatLagSeconds;
    const std::span<const float> chroma =
        m_vecChroma.empty() ? std::span<const float>()
                            : std::span<const float>(m_vecChroma)
                                  .subspan(kSkippedFrames * kBarFeatures, (end - kSkippedFrames) * kBarFeatures);
    return ::TrackBeats(m_vecDf.data() + kSkippedFrames, end - kSkippedFrames, m_dFrameRate, firstFrame, chroma,
                        request);
}

std::optional<STempoEstimate> CTempoAnalyser::EstimateRecent(const STempoRange& range, std::size_t frames) const {
    const std::size_t skipped = m_nForgotten == 0 ? kSkippedFrames : 0;
    const std::size_t held = m_vecDf.size() > skipped ? m_vecDf.size() - skipped : 0;
    const std::size_t n = std::min(frames, held);
    if (n < 8) return std::nullopt;
    const std::optional<SEvidence> heard = Weigh(m_vecDf.data() + (m_vecDf.size() - n), n, m_dFrameRate, m_nHop);
    if (!heard) return std::nullopt;
    return Answer(*heard, heard->vecReadings, static_cast<double>(n) / m_dFrameRate, false,
                  Periodicity(heard->vecOnsets, heard->acf, m_dFrameRate), m_dFrameRate, range);
}

void CTempoAnalyser::Forget(std::size_t keep) {
    if (m_vecDf.size() <= keep) return;
    const std::size_t dropped = m_vecDf.size() - keep;
    m_vecDf.erase(m_vecDf.begin(), m_vecDf.begin() + static_cast<std::ptrdiff_t>(dropped));
    if (!m_vecChroma.empty()) {
        m_vecChroma.erase(m_vecChroma.begin(),
                          m_vecChroma.begin() + static_cast<std::ptrdiff_t>(dropped * kBarFeatures));
    }
    m_vecEnergy.erase(m_vecEnergy.begin(), m_vecEnergy.begin() + static_cast<std::ptrdiff_t>(dropped));
    m_nForgotten += dropped;
}
