#include "bpm_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "number_text.h"
#include "reasons.h"

namespace {

// Below this the detection function's frames would be a few samples long.
constexpr int kMinSampleRate = 1000;
// Above what any audio format holds; a header claiming more would size the
// analyser's frames by it (2^31 Hz: 680 MiB).
constexpr int kMaxSampleRate = 1'000'000;
// Peaks at or below -80 dBFS are no music anyone could tap along to.
constexpr float kSilencePeak = 1e-4F;
// The mean of channels that share nothing holds 1 / channels² of their
// summed energy; this much less means that they cancel.
constexpr double kCancellation = 4.0;
constexpr std::size_t kBlockFrames = 4096;

struct SLevel {
    float fPeak = 0.0F;
    double dEnergy = 0.0;
};

// Of every `stride`th of `count` samples. Four running sums keep the
// additions independent, which makes this a small share of the decoding.
SLevel LevelOf(const float* samples, std::size_t count, std::size_t stride) {
    float peak[4] = {};
    double energy[4] = {};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            const float v = samples[(i + k) * stride];
            peak[k] = std::max(peak[k], std::fabs(v));
            energy[k] += static_cast<double>(v) * v;
        }
    }
    for (; i < count; ++i) {
        const float v = samples[i * stride];
        peak[0] = std::max(peak[0], std::fabs(v));
        energy[0] += static_cast<double>(v) * v;
    }
    return {std::max(std::max(peak[0], peak[1]), std::max(peak[2], peak[3])),
            (energy[0] + energy[1]) + (energy[2] + energy[3])};
}

// The peak and energy of each channel, and the energy of their mean.
class CLevels {
public:
    explicit CLevels(std::size_t channels) : m_vecPeak(channels, 0.0F), m_vecEnergy(channels, 0.0) {}

    void Add(std::span<const float> interleaved, std::span<const float> mean) {
        const std::size_t channels = m_vecPeak.size();
        for (std::size_t c = 0; c < channels; ++c) {
            const SLevel level = LevelOf(interleaved.data() + c, mean.size(), channels);
            m_vecPeak[c] = std::max(m_vecPeak[c], level.fPeak);
            m_vecEnergy[c] += level.dEnergy;
        }
        m_dMeanEnergy += LevelOf(mean.data(), mean.size(), 1).dEnergy;
    }
    // One silent channel leaves the music of the others, however quiet their mean.
    bool IsSilent() const { return *std::max_element(m_vecPeak.begin(), m_vecPeak.end()) <= kSilencePeak; }
    // As channels of opposite polarity do (R = -L): their mean loses the
    // music that each of them holds.
    bool MeanCancels() const {
        const auto channels = static_cast<double>(m_vecEnergy.size());
        const double sum = std::accumulate(m_vecEnergy.begin(), m_vecEnergy.end(), 0.0);
        return m_dMeanEnergy * kCancellation * channels * channels < sum;
    }
    std::size_t Loudest() const {
        return static_cast<std::size_t>(std::max_element(m_vecEnergy.begin(), m_vecEnergy.end()) - m_vecEnergy.begin());
    }

private:
    std::vector<float> m_vecPeak;
    std::vector<double> m_vecEnergy;
    double m_dMeanEnergy = 0.0;
};

struct SPass {
    std::int64_t nFrames = 0;
    // Set when the decoder stops before the end: the audio before it is
    // analysed all the same.
    tavorin::SReason damage;
};

// All of the audio into `analyser`: the mean of the channels, measured into
// `levels`, or `channel` alone when it is set.
SPass Decode(CAudioReader& reader, CTempoAnalyser& analyser, std::optional<std::size_t> channel, CLevels* levels,
             const ProgressFn& progress) {
    const auto channels = static_cast<std::size_t>(reader.GetChannels());
    const float scale = 1.0F / static_cast<float>(channels);
    const std::int64_t declared = reader.GetDeclaredFrames();
    std::vector<float> mono;
    SPass pass;
    for (;;) {
        const std::span<const float> block = reader.Read(kBlockFrames, pass.damage);
        if (block.empty()) break;
        const std::size_t count = block.size() / channels;
        mono.resize(count);
        if (channel) {
            for (std::size_t i = 0; i < count; ++i) mono[i] = block[i * channels + *channel];
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                float sum = 0.0F;
                for (std::size_t c = 0; c < channels; ++c) sum += block[i * channels + c];
                mono[i] = sum * scale;
            }
        }
        if (levels != nullptr) levels->Add(block, mono);
        analyser.Push(mono.data(), count);
        pass.nFrames += static_cast<std::int64_t>(count);
        if (progress && declared > 0) {
            progress(std::min(1.0, static_cast<double>(pass.nFrames) / static_cast<double>(declared)));
        }
    }
    analyser.Flush();
    return pass;
}

}  // namespace

SAnalysisOutcome AnalyseSource(std::unique_ptr<CByteSource> source, const STempoRange& range,
                               const ProgressFn& progress, bool trackBeats) {
    SAnalysisOutcome outcome;
    std::unique_ptr<CAudioReader> reader = CAudioReader::Open(std::move(source), outcome.error);
    if (!reader) return outcome;
    const int rate = reader->GetSampleRate();
    if (rate < kMinSampleRate) {
        outcome.error = tavorin::Reason<tavorin::EReason::kSampleRateTooLow>(std::to_string(rate));
        return outcome;
    }
    if (rate > kMaxSampleRate) {
        outcome.error = tavorin::Reason<tavorin::EReason::kSampleRateTooHigh>(std::to_string(rate));
        return outcome;
    }
    const auto channels = static_cast<std::size_t>(reader->GetChannels());
    std::optional<CTempoAnalyser> analyser(std::in_place, rate, trackBeats);
    CLevels levels(channels);
    SPass pass = Decode(*reader, *analyser, std::nullopt, &levels, progress);
    // Where the mean cancels, each channel alone still holds the music: the
    // loudest is analysed from the start on its own. Only such files are
    // decoded twice; a mean that merely averages in silent or unrelated
    // channels is quieter, not emptier, and is kept.
    if (pass.nFrames > 0 && !levels.IsSilent() && levels.MeanCancels()) {
        if (!reader->Rewind(outcome.error)) return outcome;
        analyser.emplace(rate, trackBeats);
        pass = Decode(*reader, *analyser, levels.Loudest(), nullptr, {});
    }
    if (progress) progress(1.0);

    if (pass.nFrames == 0) {
        outcome.error = pass.damage.IsEmpty() ? tavorin::Reason<tavorin::EReason::kNoAudio>()
                                              : tavorin::Reason<tavorin::EReason::kUndecodable>(pass.damage);
        return outcome;
    }
    SAnalysis analysis;
    analysis.nSampleRate = rate;
    analysis.nChannels = reader->GetChannels();
    analysis.dSeconds = static_cast<double>(pass.nFrames) / rate;
    if (!pass.damage.IsEmpty()) {
        // A declared length is worth saying only when it is more than was read.
        const std::int64_t declared = reader->GetDeclaredFrames();
        const double seconds = declared > pass.nFrames ? static_cast<double>(declared) / rate : 0.0;
        analysis.damaged = SDamage{seconds, pass.damage};
    }
    // What was decoded of a damaged file may say too little for a tempo,
    // or hold no beat where the rest would: then the damage is the reason.
    auto fail = [&](tavorin::SReason reason) {
        outcome.error = analysis.damaged ? DamageReason(analysis.dSeconds, *analysis.damaged) : std::move(reason);
        return outcome;
    };
    auto noBeat = [&] {
        if (analysis.damaged) {
            outcome.error = DamageReason(analysis.dSeconds, *analysis.damaged);
        } else {
            outcome.analysis = std::move(analysis);
        }
        return outcome;
    };
    if (levels.IsSilent()) {
        analysis.bSilent = true;
        return noBeat();
    }
    if (analysis.dSeconds < 2 * 60.0 / range.dMaxBpm) return fail(tavorin::Reason<tavorin::EReason::kTooShort>());
    SFileEstimate estimate = analyser->Estimate(range, analysis.dSeconds);
    analysis.beat = estimate.beat;
    if (!estimate.tempo) return noBeat();
    analysis.tempo = std::move(estimate.tempo);
    if (trackBeats) analysis.beats = analyser->TrackBeats(*analysis.tempo);
    outcome.analysis = std::move(analysis);
    return outcome;
}

SAnalysisOutcome AnalyseFile(const std::string& path, const STempoRange& range, const ProgressFn& progress,
                             bool trackBeats) {
    SAnalysisOutcome outcome;
    std::unique_ptr<CByteSource> source = MakeFileSource(path, outcome.error);
    if (!source) return outcome;
    return AnalyseSource(std::move(source), range, progress, trackBeats);
}

tavorin::SReason DamageReason(double decodedSeconds, const SDamage& damage) {
    const std::string decoded = tavorin::FixedText(decodedSeconds, 1);
    if (damage.dDeclaredSeconds > 0) {
        return tavorin::Reason<tavorin::EReason::kDamaged>(decoded, tavorin::FixedText(damage.dDeclaredSeconds, 1),
                                                           damage.reason);
    }
    return tavorin::Reason<tavorin::EReason::kDamagedUnknownLength>(decoded, damage.reason);
}
