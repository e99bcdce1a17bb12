#pragma once

// The decoders behind CAudioReader, each reading a source from its first
// byte. Opened one by one by the reader, and each alone by the benchmark
// that compares them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "audio_reader.h"
#include "reasons.h"

struct SStreamInfo {
    int nSampleRate = 0;
    int nChannels = 0;
    std::int64_t nDeclaredFrames = 0;
    // Whether ending before the declared frames means some were lost:
    // more than nUndeclaredPadding before them, the most the count may
    // hold beyond the audio the decoder gives.
    bool bDeclaredExactly = false;
    std::int64_t nUndeclaredPadding = 0;
};

class CDecoder {
public:
    virtual ~CDecoder() = default;
    // Up to `maxFrames` interleaved frames into `out`; 0 at the end and on
    // failure, when `error` gets the decoder's reason.
    virtual std::size_t Read(float* out, std::size_t maxFrames, tavorin::SReason& error) = 0;
};

// Each empty when the bytes are not audio it decodes; else `stream` is set.
std::unique_ptr<CDecoder> OpenSndFileDecoder(CByteSource& source, SStreamInfo& stream);
#if TAVORIN_FFMPEG
std::unique_ptr<CDecoder> OpenFfmpegDecoder(CByteSource& source, SStreamInfo& stream);
#else
std::unique_ptr<CDecoder> OpenMpegDecoder(CByteSource& source, SStreamInfo& stream);
#endif

// What libsndfile takes for MPEG audio: a frame header at the start, after
// any ID3v2 tags.
bool IsMpegAudio(CByteSource& source);

// A decoder's message as a reason: libsndfile's "Error : flac decoder lost
// sync." reads "flac decoder lost sync", and libmpg123's "... on resync.
// (code 28)" loses its number.
std::string ReasonOf(std::string_view message);
