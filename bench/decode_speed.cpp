// Each file decoded from memory to interleaved float by libsndfile, which
// decodes MPEG audio through libmpg123 (as fast as libmpg123 alone, and as
// long: the reader's own libmpg123 decoder, used without FFmpeg, differs
// only in keeping quiet), and by FFmpeg, in turns, so that a load elsewhere on the machine slows
// both alike; per format (the files' extensions), the median over the runs
// of the seconds per minute of audio of each, and FFmpeg's ratio to the
// other. Run on one core: bench/decode_speed.sh pins it.
//
//   decode_speed [--runs N] FILE...
//
// Per file it also prints the frames each decoded and the largest
// difference between their samples where the lengths agree, so that a
// ratio is only read beside audio that is the same.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio_reader.h"
#include "decoder.h"
#include "reasons.h"

namespace {

constexpr std::size_t kBlockFrames = 4096;

struct SDecoded {
    bool bOpened = false;
    int nSampleRate = 0;
    std::size_t nFrames = 0;
    std::vector<float> vecSamples;  // kept only when asked for
    double dSeconds = 0.0;          // wall time of the decoding
};

using OpenFn = std::unique_ptr<CDecoder> (*)(CByteSource&, SStreamInfo&);

// Opening is timed with the decoding: a short file pays for it too.
SDecoded Decode(const std::string& bytes, OpenFn open, bool keep) {
    SDecoded decoded;
    const auto start = std::chrono::steady_clock::now();
    auto source = MakeMemorySource(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    SStreamInfo stream;
    std::unique_ptr<CDecoder> decoder = open(*source, stream);
    if (!decoder) return decoded;
    decoded.bOpened = true;
    decoded.nSampleRate = stream.nSampleRate;
    const auto channels = static_cast<std::size_t>(stream.nChannels);
    std::vector<float> block(kBlockFrames * channels);
    tavorin::SReason error;
    for (std::size_t got; (got = decoder->Read(block.data(), kBlockFrames, error)) > 0;) {
        if (keep) {
            decoded.vecSamples.insert(decoded.vecSamples.end(), block.begin(),
                                      block.begin() + static_cast<std::ptrdiff_t>(got * channels));
        }
        decoded.nFrames += got;
    }
    decoded.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return decoded;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string FormatOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? "(none)" : path.substr(dot + 1);
}

struct SFormat {
    double dAudioSeconds = 0.0;
    std::vector<double> vecBaseline, vecFfmpeg;  // per run, the format's files together
};

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.empty()) {
        std::fprintf(stderr, "usage: decode_speed [--runs N] FILE...\n");
        return 2;
    }
    std::vector<std::string> contents;
    std::map<std::string, SFormat> formats;
    std::printf("%-40s %12s %12s %14s\n", "file", "frames", "FFmpeg's", "largest diff");
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const SDecoded base = Decode(contents.back(), OpenSndFileDecoder, true);
        const SDecoded ffmpeg = Decode(contents.back(), OpenFfmpegDecoder, true);
        if (!base.bOpened || !ffmpeg.bOpened) {
            std::fprintf(stderr, "decode_speed: %s: %s cannot open it\n", path.c_str(),
                         base.bOpened ? "FFmpeg" : "libsndfile");
            return 1;
        }
        std::string difference = "lengths differ";
        if (base.vecSamples.size() == ffmpeg.vecSamples.size()) {
            float largest = 0.0F;
            for (std::size_t s = 0; s < base.vecSamples.size(); ++s) {
                largest = std::max(largest, std::fabs(base.vecSamples[s] - ffmpeg.vecSamples[s]));
            }
            char text[32];
            std::snprintf(text, sizeof text, "%.3g", static_cast<double>(largest));
            difference = text;
        }
        std::printf("%-40s %12zu %12zu %14s\n", path.c_str(), base.nFrames, ffmpeg.nFrames, difference.c_str());
        formats[FormatOf(path)].dAudioSeconds += static_cast<double>(base.nFrames) / base.nSampleRate;
    }
    for (int run = 0; run < runs; ++run) {
        std::map<std::string, double> base, ffmpeg;
        for (std::size_t f = 0; f < paths.size(); ++f) {
            // Each run the other first.
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn + run) % 2 == 0) {
                    base[FormatOf(paths[f])] += Decode(contents[f], OpenSndFileDecoder, false).dSeconds;
                } else {
                    ffmpeg[FormatOf(paths[f])] += Decode(contents[f], OpenFfmpegDecoder, false).dSeconds;
                }
            }
        }
        for (auto& [name, format] : formats) {
            format.vecBaseline.push_back(base[name]);
            format.vecFfmpeg.push_back(ffmpeg[name]);
        }
    }
    std::printf("\nseconds per minute of audio, median of %d runs\n", runs);
    std::printf("%-8s %12s %10s %20s\n", "format", "libsndfile", "FFmpeg", "FFmpeg / libsndfile");
    for (const auto& [name, format] : formats) {
        const double minutes = format.dAudioSeconds / 60.0;
        const double base = Median(format.vecBaseline), ffmpeg = Median(format.vecFfmpeg);
        std::printf("%-8s %12.4f %10.4f %20.3f\n", name.c_str(), base / minutes, ffmpeg / minutes, ffmpeg / base);
    }
    return 0;
}
