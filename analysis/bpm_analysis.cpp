#include "bpm_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    if (reader->GetSampleRate() < kMinSampleRate) {
        outcome.strError = "a sample rate of " + std::to_string(reader->GetSampleRate()) + " Hz is too low to analyse";
        return outcome;
    }
    CTempoAnalyser analyser(reader->GetSampleRate());
    const auto channels = static_cast<std::size_t>(reader->GetChannels());
    const float scale = 1.0F / static_cast<float>(channels);
    std::vector<float> mono;
    const auto declared = static_cast<double>(reader->GetDeclaredFrames());
    std::int64_t frames = 0;
    for (;;) {
        std::string error;
        const std::span<const float> block = reader->Read(kBlockFrames, error);
        // A file cut short or damaged at the end still has the tempo of
        // what came before; one damaged from the start fails.
        if (!error.empty() && frames == 0) {
            outcome.strError = "cannot decode the audio: " + error;
            return outcome;
        }
        if (block.empty()) break;
        const std::size_t count = block.size() / channels;
        mono.assign(count, 0.0F);
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t c = 0; c < channels; ++c) mono[i] += block[i * channels + c];
            mono[i] *= scale;
        }
        analyser.Push(mono.data(), count);
        frames += static_cast<std::int64_t>(count);
        if (progress && declared > 0) progress(std::min(1.0, static_cast<double>(frames) / declared));
    }
    analyser.Flush();
    if (progress) progress(1.0);

    if (frames == 0) {
        outcome.strError = "holds no audio";
        return outcome;
    }
    if (analyser.GetPeak() <= kSilencePeak) {
        outcome.strError = "silent";
        return outcome;
    }
    SAnalysis analysis;
    analysis.nSampleRate = reader->GetSampleRate();
    analysis.nChannels = reader->GetChannels();
    analysis.dSeconds = static_cast<double>(frames) / analysis.nSampleRate;
    if (analysis.dSeconds < 2 * 60.0 / range.dMaxBpm) {
        outcome.strError = "too short to hold two beats";
        return outcome;
    }
    std::optional<STempoEstimate> tempo = analyser.Estimate(range, analysis.dSeconds);
    if (!tempo) {
        outcome.strError = "no steady beat found";
        return outcome;
    }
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
