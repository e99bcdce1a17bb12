// The least tavorin-bpm's design can cost on a file: its audio decoded and
// mixed to mono through the analyser's reader, and one FFT for each frame
// of the detection function, nothing else. bench/bpm_speed.sh times it
// beside tavorin-bpm.
//
//   bpm_floor FILE...      prints the seconds decoded and a sum of the spectra

#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "audio_reader.h"
#include "real_fft.h"
#include "reasons.h"
#include "tempo_analyser.h"

namespace {

bool Floor(const std::string& path) {
    tavorin::SReason error;
    std::unique_ptr<CByteSource> source = MakeFileSource(path, error);
    std::unique_ptr<CAudioReader> reader = source ? CAudioReader::Open(std::move(source), error) : nullptr;
    if (!reader) {
        std::fprintf(stderr, "bpm_floor: %s: %s\n", path.c_str(), error.strText.c_str());
        return false;
    }
    // Only for the frames tavorin-bpm would take.
    const CTempoAnalyser framing(reader->GetSampleRate());
    CRealFft fft(framing.GetWindow());
    const std::size_t window = framing.GetWindow(), step = framing.GetPushedPerFrame();
    const auto channels = static_cast<std::size_t>(reader->GetChannels());
    const float scale = 1.0F / static_cast<float>(channels);
    // The frame is filled round and round; what it holds does not change
    // what a transform costs.
    std::size_t at = 0, due = step, frames = 0, decoded = 0;
    double sum = 0.0;
    for (;;) {
        const std::span<const float> block = reader->Read(4096, error);
        const std::size_t got = block.size() / channels;
        if (got == 0) break;
        for (std::size_t i = 0; i < got; ++i) {
            float mono = 0.0F;
            for (std::size_t c = 0; c < channels; ++c) mono += block[i * channels + c];
            fft.Input()[at] = mono * scale;
            if (++at == window) at = 0;
            if (--due == 0) {
                fft.Forward();
                sum += std::fabs(fft.Output()[2]);
                ++frames;
                due = step;
            }
        }
        decoded += got;
    }
    std::printf("%.3f\t%zu frames\t%g\t%s\n", static_cast<double>(decoded) / reader->GetSampleRate(), frames, sum,
                path.c_str());
    return error.IsEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i) ok = Floor(argv[i]) && ok;
    return ok ? 0 : 1;
}
