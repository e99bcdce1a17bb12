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
    if (reader->GetSampleRate() < kMinSampleRate) {
        outcome.strError = "a sample rate of " + std::to_string(reader->GetSampleRate()) + " Hz is too low to analyse";
        return outcome;
    }
    CTempoAnalyser analyser(reader->GetSampleRate());
    std::vector<float> block(kBlockFrames);
    const auto declared = static_cast<double>(reader->GetDeclaredFrames());
    std::int64_t frames = 0;
    for (;;) {
        std::string error;
        const std::size_t got = reader->ReadMono(block.data(), block.size(), error);
        // A file cut short or damaged at the end still has the tempo of
        // what came before; one damaged from the start fails.
        if (!error.empty() && frames == 0) {
            outcome.strError = error;
            return outcome;
        }
        if (got == 0) break;
        analyser.Push(block.data(), got);
        frames += static_cast<std::int64_t>(got);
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

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            // One well-formed UTF-8 sequence (no overlong form, no surrogate,
            // nothing past U+10FFFF) passes as it is.
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
            bool valid = length > 0 && c <= 0xF4 && i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            }
            if (valid && length >= 3) {
                const auto c1 = static_cast<unsigned char>(text[i + 1]);
                if (c == 0xE0 && c1 < 0xA0) valid = false;
                if (c == 0xED && c1 >= 0xA0) valid = false;
                if (c == 0xF0 && c1 < 0x90) valid = false;
                if (c == 0xF4 && c1 >= 0x90) valid = false;
            }
            if (valid) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                out += "\\ufffd";
                ++i;
            }
        }
    }
    out += '"';
    return out;
}

std::string FormatJsonLine(const std::string& path, const SAnalysis& analysis) {
    const STempoEstimate& t = analysis.tempo;
    std::string line = "{\"path\":" + JsonString(path);
    line += ",\"bpm\":" + tavorin::FixedText(t.dBpm, 1);
    line += ",\"confidence\":" + tavorin::FixedText(std::clamp(t.dConfidence, 0.0, 1.0), 2);
    line += ",\"seconds\":" + tavorin::FixedText(analysis.dSeconds, 3);
    line += ",\"sample_rate\":" + std::to_string(analysis.nSampleRate);
    line += ",\"channels\":" + std::to_string(analysis.nChannels);
    line += ",\"alternatives\":[";
    for (std::size_t i = 0; i < t.vecAlternatives.size(); ++i) {
        if (i > 0) line += ',';
        line += tavorin::FixedText(t.vecAlternatives[i], 1);
    }
    line += "],\"varies\":";
    if (t.varies) {
        line += "{\"min\":" + tavorin::FixedText(t.varies->dMinBpm, 1) + ",\"max\":" + tavorin::FixedText(t.varies->dMaxBpm, 1) + "}";
    } else {
        line += "null";
    }
    line += ",\"alternative_chances\":[";
    for (std::size_t i = 0; i < t.vecAlternativeChances.size(); ++i) {
        if (i > 0) line += ',';
        line += tavorin::FixedText(std::clamp(t.vecAlternativeChances[i], 0.0, 1.0), 2);
    }
    line += "]}";
    return line;
}

std::string FormatTextLine(const std::string& path, const SAnalysis& analysis) {
    return tavorin::FixedText(analysis.tempo.dBpm, 1) + "\t" + path;
}
