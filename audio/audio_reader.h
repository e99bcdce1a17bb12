#pragma once

// Audio decoding, streamed as it is read. Every byte reaches the decoder
// through a CByteSource, so a file on disk and bytes in memory take the same
// path; nothing here can write to a source.
//
// Built with FFmpeg (TAVORIN_FFMPEG), each format goes to the decoder that
// is the faster on it. Decoded to float on one core, in seconds per minute
// of 44.1 kHz stereo music (bench/decode_speed.sh, three pieces of 240 s,
// median of five runs), libsndfile against FFmpeg:
//
//     WAV (16-bit)   0.0022   0.0045     FLAC   0.0223   0.0285
//     Ogg Vorbis     0.0563   0.0227     Opus   0.1584   0.0621
//     MP3            0.0338   0.0311     (libsndfile through libmpg123,
//                                         as fast as libmpg123 alone)
//
// So libsndfile reads what it reads but Ogg and MPEG audio: PCM (WAV, AIFF
// and the rest), FLAC. FFmpeg reads Ogg, MPEG audio (gapless by the LAME
// tag), and every format libsndfile does not: M4A, MP4 and MOV (AAC, ALAC;
// gapless by the edit list), WavPack, Monkey's Audio, ASF (WMA), Matroska
// and WebM, and the first audio stream of a video file.
//
// Without FFmpeg, MPEG audio is decoded by libmpg123 directly and
// everything else by libsndfile. libsndfile would hand MPEG to libmpg123
// itself, but through a handle of its own that prints notes about damaged
// streams on standard error; this program's own handle is quiet, as FFmpeg
// is kept quiet, so that a failure is reported in one line by the caller
// and nowhere else.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "reasons.h"

class CByteSource {
public:
    virtual ~CByteSource() = default;
    virtual std::int64_t GetLength() = 0;
    // `whence` as for fseek; returns the new position or -1.
    virtual std::int64_t Seek(std::int64_t offset, int whence) = 0;
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Tell() = 0;
};

// Bytes the caller keeps alive for the source's lifetime.
std::unique_ptr<CByteSource> MakeMemorySource(const std::uint8_t* data, std::size_t size);
// A regular file opened for reading; empty with `error` set when it cannot be.
std::unique_ptr<CByteSource> MakeFileSource(const std::string& path, tavorin::SReason& error);

class CDecoder;

class CAudioReader {
public:
    // Empty with `error` set when no decoder can make audio of the bytes.
    static std::unique_ptr<CAudioReader> Open(std::unique_ptr<CByteSource> source, tavorin::SReason& error);
    ~CAudioReader();
    CAudioReader(const CAudioReader&) = delete;
    CAudioReader& operator=(const CAudioReader&) = delete;

    int GetSampleRate() const { return m_nSampleRate; }
    int GetChannels() const { return m_nChannels; }
    // What the header declares, which a damaged file may not hold; 0 when
    // unknown. An estimate for MPEG audio without a frame count; through
    // FFmpeg, an MP3's count holds its encoder's padding (under 2 frames).
    std::int64_t GetDeclaredFrames() const { return m_nDeclaredFrames; }

    // Up to `maxFrames` interleaved frames (fewer when the channels are
    // many), valid until the next call. Non-finite samples read as silence
    // and the rest are bounded, so what follows never meets an infinity.
    // Empty at the end. Sets `error` when decoding fails, and also when the
    // audio ends before the frames its header declares exactly.
    std::span<const float> Read(std::size_t maxFrames, tavorin::SReason& error);

    // Back to the first frame, as if opened anew.
    bool Rewind(tavorin::SReason& error);

private:
    CAudioReader() = default;

    std::unique_ptr<CByteSource> m_pSource;
    std::unique_ptr<CDecoder> m_pDecoder;
    int m_nSampleRate = 0;
    int m_nChannels = 0;
    std::int64_t m_nDeclaredFrames = 0;
    // Whether ending before the declared frames, less any padding they
    // count, means some were lost.
    bool m_bDeclaredExactly = false;
    std::int64_t m_nUndeclaredPadding = 0;
    std::int64_t m_nFramesRead = 0;
    std::vector<float> m_vecInterleaved;
};
