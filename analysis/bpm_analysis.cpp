#include "bpm_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "number_text.h"

namespace {

// Below this the detection function's frames would be a few samples long.
constexpr int kMinSampleRate = 1000;
// Peaks at or below -80 dBFS are no music anyone could tap along to.
constexpr float kSilencePeak = 1e-4F;
constexpr std::size_t kBlockFrames = 4096;

}  // namespace

SAnalysisOutcome AnalyseSource(std::unique_ptr<CByteSource> source, const STempoRange& range,
                               const ProgressFn& progress) {
    SAnalysisOutcome outcome;
    std::unique_ptr<CAudioReader> reader = CAudioReader::Open(std::move(source), outcome.strError);
    if (!reader) return outcome;
    const int rate = reader->GetSampleRate();
    if (rate < kMinSampleRate) {
        outcome.strError = "a sample rate of " + std::to_string(rate) + " Hz is too low to analyse";
        return outcome;
    }
    CTempoAnalyser analyser(rate);
    const auto channels = static_cast<std::size_t>(reader->GetChannels());
    const float scale = 1.0F / static_cast<float>(channels);
    std::vector<float> mono;
    const std::int64_t declared = reader->GetDeclaredFrames();
    std::int64_t frames = 0;
    // Set when the decoder stops before the end: the audio before it is
    // analysed all the same.
    std::string damage;
    for (;;) {
        const std::span<const float> block = reader->Read(kBlockFrames, damage);
        if (block.empty()) break;
        const std::size_t count = block.size() / channels;
        mono.assign(count, 0.0F);
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t c = 0; c < channels; ++c) mono[i] += block[i * channels + c];
            mono[i] *= scale;
        }
        analyser.Push(mono.data(), count);
        frames += static_cast<std::int64_t>(count);
        if (progress && declared > 0) {
            progress(std::min(1.0, static_cast<double>(frames) / static_cast<double>(declared)));
        }
    }
    analyser.Flush();
    if (progress) progress(1.0);

    if (frames == 0) {
        outcome.strError = damage.empty() ? "holds no audio" : "cannot decode the audio: " + damage;
        return outcome;
    }
    SAnalysis analysis;
    analysis.nSampleRate = rate;
    analysis.nChannels = reader->GetChannels();
    analysis.dSeconds = static_cast<double>(frames) / rate;
    if (!damage.empty()) {
        // A declared length is worth saying only when it is more than was read.
        const double seconds = declared > frames ? static_cast<double>(declared) / rate : 0.0;
        analysis.damaged = SDamage{seconds, damage};
    }
    // What was decoded of a damaged file may say too little for a tempo;
    // then the damage is the reason.
    auto fail = [&](const char* reason) {
        outcome.strError = analysis.damaged ? DamageReason(analysis.dSeconds, *analysis.damaged) : reason;
        return outcome;
    };
    if (analyser.GetPeak() <= kSilencePeak) return fail("silent");
    if (analysis.dSeconds < 2 * 60.0 / range.dMaxBpm) return fail("too short to hold two beats");
    std::optional<STempoEstimate> tempo = analyser.Estimate(range, analysis.dSeconds);
    if (!tempo) return fail("no steady beat found");
    analysis.tempo = std::move(*tempo);
    outcome.analysis = std::move(analysis);
    return outcome;
}

SAnalysisOutcome AnalyseFile(const std::string& path, const STempoRange& range, const ProgressFn& progress) {
    SAnalysisOutcome outcome;
    std::unique_ptr<CByteSource> source = MakeFileSource(path, outcome.strError);
    if (!source) return outcome;
    return AnalyseSource(std::move(source), range, progress);
}

std::string DamageReason(double decodedSeconds, const SDamage& damage) {
    std::string text = "only " + tavorin::FixedText(decodedSeconds, 1) + " s ";
    if (damage.dDeclaredSeconds > 0) text += "of " + tavorin::FixedText(damage.dDeclaredSeconds, 1) + " s ";
    return text + "could be decoded; the rest is damaged (" + damage.strReason + ")";
}
