#include "level_model.h"

#include <algorithm>
#include <cmath>

#include "onset_autocorrelation.h"

namespace {

// The tempo the prior is centred on: where listeners' tapped tempi cluster.
constexpr double kPriorCentreBpm = 120.0;
// The autocorrelation counted where a multiple has no peak.
constexpr double kAbsentPeak = 1e-4;
// Sparser music than this counts as this sparse: the density's logarithm stays bounded.
constexpr double kFewestOnsetsPerSecond = 0.1;

// Fitted by bench/fit_level_model.py; docs/accuracy.md gives how they scored on
// sources left out of the fit.
constexpr LevelFeatures kLevelWeights = {1.4, 1.7, 0.5, 2.5, 0.57};

struct SConfidenceWeights {
    double dBias;
    double dLevelShare;  // per log-odds of the level share
    double dSteadyShare;
    double dBeatsHeld;   // per share of the first eight beats held
    double dOctaves;     // per octave of the answer above 120 BPM (below: negative)
    double dOctavesSquared;
    double dBeat;        // per share of kFullPeriodicity's logarithm the periodicity holds
};
constexpr SConfidenceWeights kConfidenceWeights = {-1.59, 0.804, -0.26, -2.84, -0.696, -2.84, 6.73};
constexpr double kConfidentBeats = 8.0;
constexpr double kFullPeriodicity = 4.0;

double Logit(double p) {
    const double q = std::clamp(p, 1e-3, 1.0 - 1e-3);
    return std::log(q / (1.0 - q));
}

}  // namespace

const char* const kLevelFeatureNames[kLevelFeatureCount] = {"prior_square", "repeat_two", "repeat_three", "repeat_bar",
                                                            "density_tilt"};

LevelFeatures DescribeLevel(const CAutocorrelation& acf, double frameRate, double bpm, double onsetsPerSecond) {
    const double period = BeatFrames(bpm, frameRate);
    const double salience = std::max(acf.Salience(period), kAbsentPeak);
    // A multiple the file is too short to hold counts as the pulse's
    // average, neither for nor against the level.
    auto repeat = [&](double beats) {
        const double peak = acf.PeakNear(period * beats);
        return std::log(std::max(peak < 0 ? salience : peak, kAbsentPeak));
    };
    const double x = std::log2(bpm / kPriorCentreBpm);
    LevelFeatures f{};
    f[kPriorSquare] = -x * x;
    f[kRepeatTwo] = repeat(2.0);
    f[kRepeatThree] = repeat(3.0);
    f[kRepeatBar] = repeat(4.0);
    f[kDensityTilt] = std::log2(std::max(onsetsPerSecond, kFewestOnsetsPerSecond)) * x;
    return f;
}

double LevelScore(const LevelFeatures& features) {
    double score = 0.0;
    for (std::size_t i = 0; i < kLevelFeatureCount; ++i) score += kLevelWeights[i] * features[i];
    return score;
}

double Confidence(const SConfidenceEvidence& evidence) {
    const SConfidenceWeights& w = kConfidenceWeights;
    const double beatsHeld = std::clamp(evidence.dBeats / kConfidentBeats, 0.0, 1.0);
    // Signed: a wrong answer is far more often a level too fast than too slow.
    const double octaves = std::log2(evidence.dBpm / kPriorCentreBpm);
    const double beat =
        std::clamp(std::log(std::max(evidence.dPeriodicity, 1e-6)) / std::log(kFullPeriodicity), 0.0, 1.0);
    const double z = w.dBias + w.dLevelShare * Logit(evidence.dLevelShare) +
                     w.dSteadyShare * std::clamp(evidence.dSteadyShare, 0.0, 1.0) + w.dBeatsHeld * beatsHeld +
                     w.dOctaves * octaves + w.dOctavesSquared * octaves * octaves + w.dBeat * beat;
    return 1.0 / (1.0 + std::exp(-z));
}
