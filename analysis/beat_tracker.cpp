#include "beat_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "onset_autocorrelation.h"

namespace {

// The onsets are judged against their mean over this many seconds either
// side, so that a quiet passage holds beats as clearly as a loud one.
constexpr double kLocalSeconds = 3.0;
// An onset as strong as this many local means is as likely a beat as not.
constexpr double kOnsetScale = 2.0;
// The local mean is taken as no less than this share of the file's, so that
// the noise of a near-silent passage is not taken for onsets.
constexpr double kLocalFloor = 0.1;
// Probabilities are kept this far from 0 and 1.
constexpr double kFloor = 1e-3;
// How sharply the beat's length resists change: the log-probability of a
// change falls by this much per unit of relative change (Krebs et al. use
// 100; 60 follows the changes of tempo better, chosen on music held out by
// kind), taken as the log of the ratio of the lengths.
// Each beat also costs kLevelPrior times the square of its tempo's distance,
// in octaves, from the likeliest: the level is kept, a change followed.
constexpr double kTempoChange = 60.0;
constexpr double kLevelPrior = 3.0;

// Smoothing: each beat's time from a quadratic through this many beats on
// either side of it (or twice as many on one side, where a tempo changes),
// kept only where the fit holds within kFitSeconds (root mean square). The
// path holds a beat's length in whole frames for as long as it can, its
// phase then drifting by up to a frame before it changes; as many beats as
// that take the drift out.
constexpr int kSmoothBeats = 8;
constexpr double kFitSeconds = 0.02;

// A steady file's beats go on one grid when this share of them lies within
// kGridSeconds of the straight line through them.
constexpr double kGridShare = 0.9;
constexpr double kGridSeconds = 0.035;

// A beat this little before the audio starts is the attack of its first
// note, which starts a few milliseconds into it: it is taken as at 0.
constexpr double kStartSlack = 0.025;

// Bars of four beats or three are told, in music of sixteen beats or more.
constexpr std::array<std::size_t, 2> kMeters = {4, 3};
constexpr std::size_t kMinBarBeats = 16;
// The bass's rise weighs this much beside the change of harmony, and the
// bars are told only where they stand out; chosen on music held out by kind.
constexpr double kBassWeight = 2.0;
constexpr double kMinBarContrast = 0.4;
constexpr double kMinBarMargin = 0.5;

// The tempo states, each a beat length in frames. At a beat's end the
// length may change from s to t with a log-probability of
// -kTempoChange |log(length t / length s)| + vecFrom[s] + vecInto[t]:
// vecFrom normalises what leaves each state, vecInto is the level prior.
// A cost linear in the log of the lengths lets the best change into every
// state be found in two passes over them rather than by trying each pair.
struct STempoStates {
    std::vector<int> vecLength;  // rising
    std::vector<double> vecLogLength;
    std::vector<double> vecFrom;
    std::vector<double> vecInto;
};

STempoStates MakeTempoStates(double frameRate, double bpm, double lowestBpm, double highestBpm) {
    STempoStates states;
    const int shortest = std::max(2, static_cast<int>(std::floor(BeatFrames(highestBpm, frameRate))));
    const int longest = std::max(shortest, static_cast<int>(std::ceil(BeatFrames(lowestBpm, frameRate))));
    for (int length = shortest; length <= longest; ++length) {
        states.vecLength.push_back(length);
        states.vecLogLength.push_back(std::log(static_cast<double>(length)));
    }
    const std::size_t n = states.vecLength.size();
    for (std::size_t s = 0; s < n; ++s) {
        double total = 0.0;
        for (std::size_t t = 0; t < n; ++t) {
            total += std::exp(-kTempoChange * std::fabs(states.vecLogLength[t] - states.vecLogLength[s]));
        }
        states.vecFrom.push_back(-std::log(total));
    }
    // Each beat away from the likeliest tempo is less likely the further,
    // by octaves, so that the beats keep its metrical level.
    const double likeliest = BeatFrames(bpm, frameRate);
    for (std::size_t t = 0; t < n; ++t) {
        const double octaves = std::log2(states.vecLength[t] / likeliest);
        states.vecInto.push_back(-kLevelPrior * octaves * octaves);
    }
    return states;
}

constexpr std::size_t kSegmentFrames = 32768;
constexpr std::size_t kOverlapFrames = 2600;

// The onsets spread over a frame either side (weights 1, 2, 1): a note
// whose attack falls between two frames, or takes a few milliseconds,
// counts at both.
std::vector<float> Blurred(const std::vector<float>& onsets) {
    std::vector<float> out(onsets.size());
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const float before = i > 0 ? onsets[i - 1] : 0.0F, after = i + 1 < onsets.size() ? onsets[i + 1] : 0.0F;
        const float weight = (i > 0 ? 1.0F : 0.0F) + 2.0F + (i + 1 < onsets.size() ? 1.0F : 0.0F);
        out[i] = (before + 2.0F * onsets[i] + after) / weight;
    }
    return out;
}

// For each frame, the log-likelihood ratio of a beat there against none:
// the onset against its local mean, as a probability of a beat.
std::vector<double> BeatEvidence(const std::vector<float>& onsets, double frameRate) {
    const std::size_t n = onsets.size();
    double fileMean = 0.0;
    for (const float o : onsets) fileMean += o;
    fileMean /= static_cast<double>(std::max<std::size_t>(1, n));
    const auto half = static_cast<std::size_t>(kLocalSeconds * frameRate);
    std::vector<double> evidence(n);
    double sum = 0.0;  // of onsets[lo, hi)
    std::size_t lo = 0, hi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (; hi < std::min(n, i + half + 1); ++hi) sum += onsets[hi];
        for (; lo + half < i; ++lo) sum -= onsets[lo];
        const double local = std::max(sum / static_cast<double>(hi - lo), kLocalFloor * fileMean);
        const double o = onsets[i];
        const double p = std::clamp(local > 0 ? o / (o + kOnsetScale * local) : 0.0, kFloor, 1.0 - kFloor);
        evidence[i] = std::log(p) - std::log(1.0 - p);
    }
    return evidence;
}

// The Viterbi path's beat frames, in order. Each tempo state's positions
// are kept in a ring indexed by the frame at which their beat fell, so that
// advancing every position by a frame costs nothing: at frame n, the slot
// n mod length holds the beat's last position before and its first after.
// Only a beat's first position has more than one predecessor, so the path
// is traced back from the tempo state each beat was entered from.
std::vector<std::size_t> ViterbiBeats(const std::vector<double>& evidence, const STempoStates& states) {
    const std::size_t n = evidence.size(), tempi = states.vecLength.size();
    std::vector<std::vector<double>> rings(tempi);
    for (std::size_t t = 0; t < tempi; ++t) rings[t].assign(static_cast<std::size_t>(states.vecLength[t]), 0.0);
    std::vector<std::uint16_t> from(n * tempi);
    std::vector<double> ends(tempi), entered(tempi);
    std::vector<std::uint16_t> arg(tempi);
    for (std::size_t f = 0; f < n; ++f) {
        for (std::size_t t = 0; t < tempi; ++t) ends[t] = rings[t][f % rings[t].size()] + states.vecFrom[t];
        // The best predecessor of each state among the shorter ones, then
        // among the longer, each pass carrying the best so far along.
        double carried = -std::numeric_limits<double>::infinity();
        std::uint16_t carriedArg = 0;
        for (std::size_t t = 0; t < tempi; ++t) {
            if (t > 0) carried -= kTempoChange * (states.vecLogLength[t] - states.vecLogLength[t - 1]);
            if (ends[t] >= carried) {
                carried = ends[t];
                carriedArg = static_cast<std::uint16_t>(t);
            }
            entered[t] = carried;
            arg[t] = carriedArg;
        }
        carried = -std::numeric_limits<double>::infinity();
        for (std::size_t t = tempi; t-- > 0;) {
            if (t + 1 < tempi) carried -= kTempoChange * (states.vecLogLength[t + 1] - states.vecLogLength[t]);
            if (ends[t] > carried) {
                carried = ends[t];
                carriedArg = static_cast<std::uint16_t>(t);
            }
            if (carried > entered[t]) {
                entered[t] = carried;
                arg[t] = carriedArg;
            }
        }
        for (std::size_t t = 0; t < tempi; ++t) {
            from[f * tempi + t] = arg[t];
            rings[t][f % rings[t].size()] = entered[t] + states.vecInto[t] + evidence[f];
        }
    }
    // The most likely state at the last frame: its beat fell `position` frames before.
    double best = -std::numeric_limits<double>::infinity();
    std::size_t tempo = 0, beatFrame = 0;
    bool found = false;
    for (std::size_t t = 0; t < tempi; ++t) {
        const std::size_t length = rings[t].size();
        for (std::size_t position = 0; position < length && position < n; ++position) {
            const double v = rings[t][(n - 1 - position) % length];
            if (v > best) {
                best = v;
                tempo = t;
                beatFrame = n - 1 - position;
                found = true;
            }
        }
    }
    std::vector<std::size_t> beats;
    if (!found) return beats;
    for (;;) {
        beats.push_back(beatFrame);
        const std::size_t previous = from[beatFrame * tempi + tempo];
        const auto length = static_cast<std::size_t>(states.vecLength[previous]);
        if (beatFrame < length) break;
        beatFrame -= length;
        tempo = previous;
    }
    std::reverse(beats.begin(), beats.end());
    return beats;
}

// A long file is decoded in overlapping segments, so that what the path is
// traced back from (two bytes a tempo state and frame) stays bounded: about
// six minutes each, overlapping by half a minute. Each segment's beats are
// kept up to the middle of its overlap with the next, the next's from there.
std::vector<std::size_t> SegmentedBeats(const std::vector<double>& evidence, const STempoStates& states) {
    const std::size_t n = evidence.size();
    if (n <= kSegmentFrames) return ViterbiBeats(evidence, states);
    std::vector<std::size_t> beats;
    for (std::size_t from = 0;; from += kSegmentFrames - kOverlapFrames) {
        const std::size_t to = std::min(n, from + kSegmentFrames);
        const std::vector<double> part(evidence.begin() + static_cast<std::ptrdiff_t>(from),
                                       evidence.begin() + static_cast<std::ptrdiff_t>(to));
        const std::size_t seam = to == n ? n : to - kOverlapFrames / 2;
        for (const std::size_t b : ViterbiBeats(part, states)) {
            const std::size_t at = b + from;
            if (at >= seam) break;
            // Across a seam the two paths agree on the music's beats, but
            // may differ on where one falls by a frame or two.
            if (!beats.empty() && at < beats.back() + static_cast<std::size_t>(states.vecLength.front())) continue;
            beats.push_back(at);
        }
        if (to == n) return beats;
    }
}

struct SFit {
    double dValue = 0.0;  // at the beat asked for
    double dRms = std::numeric_limits<double>::infinity();
};

// The least-squares quadratic in the beat index through beats [lo, hi], at `at`.
SFit FitQuadratic(const std::vector<double>& t, int lo, int hi, int at) {
    SFit fit;
    const int count = hi - lo + 1;
    if (count < 4) return fit;
    // Normal equations in x = index - at, well conditioned for a few beats.
    double s[5] = {}, r[3] = {};
    for (int i = lo; i <= hi; ++i) {
        const double x = i - at;
        double p = 1.0;
        for (int k = 0; k < 5; ++k, p *= x) {
            s[k] += p;
            if (k < 3) r[k] += p * t[static_cast<std::size_t>(i)];
        }
    }
    const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
    auto det3 = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det3(m);
    if (std::fabs(d) < 1e-12) return fit;
    double coef[3];
    for (int c = 0; c < 3; ++c) {
        double mc[3][3];
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) mc[i][j] = j == c ? r[i] : m[i][j];
        }
        coef[c] = det3(mc) / d;
    }
    double squares = 0.0;
    for (int i = lo; i <= hi; ++i) {
        const double x = i - at;
        const double e = t[static_cast<std::size_t>(i)] - (coef[0] + coef[1] * x + coef[2] * x * x);
        squares += e * e;
    }
    fit.dValue = coef[0];
    fit.dRms = std::sqrt(squares / count);
    return fit;
}

// Beat times between the frames: each from a window around it or, where
// that does not fit (a sudden change of tempo), the better fitting of one
// on either side, so that a change is not smeared over the beats around it.
std::vector<double> Smooth(const std::vector<double>& beats) {
    const int n = static_cast<int>(beats.size());
    std::vector<double> smooth(beats);
    for (int i = 0; i < n; ++i) {
        SFit best = FitQuadratic(beats, std::max(0, i - kSmoothBeats), std::min(n - 1, i + kSmoothBeats), i);
        if (best.dRms > kFitSeconds) {
            for (const auto& [lo, hi] : {std::pair{i - 2 * kSmoothBeats, i}, std::pair{i, i + 2 * kSmoothBeats}}) {
                const SFit fit = FitQuadratic(beats, std::max(0, lo), std::min(n - 1, hi), i);
                if (fit.dRms < best.dRms) best = fit;
            }
        }
        // Moved by less than half the way to either neighbour, the beats keep their order.
        const auto k = static_cast<std::size_t>(i);
        double room = std::numeric_limits<double>::infinity();
        if (i > 0) room = beats[k] - beats[k - 1];
        if (i + 1 < n) room = std::min(room, beats[k + 1] - beats[k]);
        if (best.dRms <= kFitSeconds && std::fabs(best.dValue - beats[k]) < 0.5 * room) smooth[k] = best.dValue;
    }
    return smooth;
}

// Puts the beats on the straight line through them, fitted again on those
// near the first fit; they are left as they were when too few of them lie
// near it.
void PutOnGrid(std::vector<double>& beats) {
    const std::size_t n = beats.size();
    if (n < 8) return;
    std::vector<bool> use(n, true);
    double slope = 0.0, intercept = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0, count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!use[i]) continue;
            const auto x = static_cast<double>(i);
            sx += x;
            sy += beats[i];
            sxx += x * x;
            sxy += x * beats[i];
            count += 1;
        }
        const double den = count * sxx - sx * sx;
        if (count < 2 || den <= 0) return;
        slope = (count * sxy - sx * sy) / den;
        intercept = (sy - slope * sx) / count;
        std::size_t near = 0;
        for (std::size_t i = 0; i < n; ++i) {
            use[i] = std::fabs(beats[i] - (intercept + slope * static_cast<double>(i))) <= kGridSeconds;
            if (use[i]) ++near;
        }
        if (static_cast<double>(near) < kGridShare * static_cast<double>(n)) return;
    }
    for (std::size_t i = 0; i < n; ++i) beats[i] = intercept + slope * static_cast<double>(i);
}

// Each beat's chroma, from its frame to the next beat's, as a unit vector
// of the pitch classes' magnitudes.
std::vector<std::array<double, kChromaBins>> BeatChroma(std::span<const float> chroma,
                                                        const std::vector<double>& frames) {
    const std::size_t count = chroma.size() / kBarFeatures;
    std::vector<std::array<double, kChromaBins>> beats(frames.size() - 1);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        std::array<double, kChromaBins>& c = beats[i];
        c.fill(0.0);
        const auto from = static_cast<std::size_t>(std::max(0L, std::lround(frames[i])));
        const auto to = std::min(count, static_cast<std::size_t>(std::max(0L, std::lround(frames[i + 1]))));
        for (std::size_t f = from; f < to; ++f) {
            for (std::size_t k = 0; k < kChromaBins; ++k) {
                c[k] += std::sqrt(static_cast<double>(chroma[f * kBarFeatures + k]));
            }
        }
        double norm = 0.0;
        for (const double v : c) norm += v * v;
        norm = std::sqrt(norm);
        if (norm > 0) {
            for (double& v : c) v /= norm;
        }
    }
    return beats;
}

// The values less their mean, in standard deviations; empty when they do
// not vary.
std::vector<double> Standardised(std::vector<double> values) {
    double mean = 0.0, variance = 0.0;
    for (const double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    for (const double v : values) variance += (v - mean) * (v - mean);
    const double deviation = std::sqrt(variance / static_cast<double>(values.size()));
    if (!(deviation > 0)) return {};
    for (double& v : values) v = (v - mean) / deviation;
    return values;
}

// A bar starts where the harmony changes and the bass enters: for each beat
// from the second, how far its chroma is from the beat's before, and how
// much the bass rises at it. The meter and the first downbeat are those
// whose bar starts score highest against the other beats; they are told
// when that score stands out by kMinBarContrast, and by kMinBarMargin over
// the meter's next best phase.
void TellBars(SBeatTrack& track, std::span<const float> features, const std::vector<double>& frames) {
    const std::size_t n = frames.size();
    if (features.empty() || n < kMinBarBeats) return;
    const std::vector<std::array<double, kChromaBins>> chroma = BeatChroma(features, frames);
    const std::size_t count = features.size() / kBarFeatures;
    auto bassAt = [&](long f) {
        return f >= 0 && f < static_cast<long>(count)
                   ? std::sqrt(static_cast<double>(features[static_cast<std::size_t>(f) * kBarFeatures + kChromaBins]))
                   : 0.0;
    };
    std::vector<double> change, rise;
    for (std::size_t i = 1; i < chroma.size(); ++i) {
        double dot = 0.0;
        for (std::size_t k = 0; k < kChromaBins; ++k) dot += chroma[i - 1][k] * chroma[i][k];
        change.push_back(1.0 - dot);
        const long at = std::lround(frames[i]);
        double r = 0.0;
        for (long f = at - 2; f <= at + 2; ++f) r = std::max(r, bassAt(f) - bassAt(f - 2));
        rise.push_back(r);
    }
    change = Standardised(std::move(change));
    rise = Standardised(std::move(rise));
    if (change.empty()) return;
    double best = -std::numeric_limits<double>::infinity(), runnerUp = best;
    std::size_t bestMeter = 0, bestPhase = 0;
    for (const std::size_t meter : kMeters) {
        // score[phase]: the mean at beats i (from 1) with i % meter == phase, less that at the others.
        std::vector<double> on(meter, 0.0), onCount(meter, 0.0);
        double all = 0.0;
        for (std::size_t j = 0; j < change.size(); ++j) {
            const double v = change[j] + kBassWeight * (rise.empty() ? 0.0 : rise[j]);
            on[(j + 1) % meter] += v;
            onCount[(j + 1) % meter] += 1.0;
            all += v;
        }
        std::vector<double> score(meter, 0.0);
        const auto total = static_cast<double>(change.size());
        for (std::size_t phase = 0; phase < meter; ++phase) {
            if (onCount[phase] > 0 && onCount[phase] < total) {
                score[phase] = on[phase] / onCount[phase] - (all - on[phase]) / (total - onCount[phase]);
            }
        }
        const auto top = static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
        if (score[top] <= best) continue;
        best = score[top];
        bestMeter = meter;
        bestPhase = top;
        runnerUp = -std::numeric_limits<double>::infinity();
        for (std::size_t phase = 0; phase < meter; ++phase) {
            if (phase != top) runnerUp = std::max(runnerUp, score[phase]);
        }
    }
    if (best < kMinBarContrast || best - runnerUp < kMinBarMargin) return;
    track.nBeatsPerBar = static_cast<int>(bestMeter);
    for (std::size_t i = bestPhase; i < n; i += bestMeter) track.vecBeats[i].bDownbeat = true;
}

}  // namespace

SBeatTrack TrackBeats(const float* df, std::size_t frames, double frameRate, double firstFrameSeconds,
                      std::span<const float> chroma, const SBeatRequest& request) {
    SBeatTrack track;
    const std::vector<float> onsets = Blurred(Onsets(df, frames));
    if (std::none_of(onsets.begin(), onsets.end(), [](float o) { return o > 0.0F; })) return track;
    const STempoStates states = MakeTempoStates(frameRate, request.dBpm, request.dLowestBpm, request.dHighestBpm);
    if (static_cast<double>(frames) < 2.0 * states.vecLength.back()) return track;
    if (states.vecLength.size() > std::numeric_limits<std::uint16_t>::max()) return track;
    const std::vector<std::size_t> path = SegmentedBeats(BeatEvidence(onsets, frameRate), states);
    std::vector<double> beats;
    beats.reserve(path.size());
    for (const std::size_t f : path) beats.push_back(static_cast<double>(f) / frameRate);
    beats = Smooth(beats);
    if (request.bSteady) PutOnGrid(beats);
    std::vector<double> beatFrames;
    for (const double b : beats) {
        const double seconds = b + firstFrameSeconds;
        if (seconds < -kStartSlack) continue;
        beatFrames.push_back(b * frameRate);
        track.vecBeats.push_back({std::max(0.0, seconds), false});
    }
    TellBars(track, chroma, beatFrames);
    return track;
}
