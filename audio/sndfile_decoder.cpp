// libsndfile behind CDecoder: PCM, FLAC, and without FFmpeg Ogg too.

#include <sndfile.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "decoder.h"
#include "reasons.h"

namespace {

CByteSource& SourceOf(void* user) { return *static_cast<CByteSource*>(user); }

sf_count_t VioLength(void* user) { return SourceOf(user).GetLength(); }
sf_count_t VioSeek(sf_count_t offset, int whence, void* user) { return SourceOf(user).Seek(offset, whence); }
sf_count_t VioRead(void* ptr, sf_count_t count, void* user) { return SourceOf(user).Read(ptr, count); }
sf_count_t VioTell(void* user) { return SourceOf(user).Tell(); }
// The file is opened for reading only; a write request is refused.
sf_count_t VioWrite(const void*, sf_count_t, void*) { return 0; }

SF_VIRTUAL_IO g_vio = {VioLength, VioSeek, VioRead, VioWrite, VioTell};

class CSndFileDecoder final : public CDecoder {
public:
    explicit CSndFileDecoder(SNDFILE* file) : m_pFile(file) {}
    ~CSndFileDecoder() override { sf_close(m_pFile); }
    CSndFileDecoder(const CSndFileDecoder&) = delete;
    CSndFileDecoder& operator=(const CSndFileDecoder&) = delete;

    std::size_t Read(float* out, std::size_t maxFrames, tavorin::SReason& error) override {
        const sf_count_t got = sf_readf_float(m_pFile, out, static_cast<sf_count_t>(maxFrames));
        if (got > 0) return static_cast<std::size_t>(got);
        const int code = sf_error(m_pFile);
        if (code != SF_ERR_NO_ERROR) error = ReasonOf(sf_error_number(code));
        return 0;
    }

private:
    SNDFILE* m_pFile;
};

std::uint32_t Number(const unsigned char* at, bool bigEndian) {
    return bigEndian ? std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3]
                     : std::uint32_t{at[3]} << 24 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[1]} << 8 | at[0];
}

// The frames a WAV's or an AIFF's header declares, which libsndfile counts
// down to the bytes present: a copy stopped part way would read as whole.
// A WAV's come from its data chunk's size over the frame's bytes, an
// AIFF's from COMM; 0 where the header says nothing sure (a size left for
// a writer still recording, RF64, a chunk walk that runs out first). The
// source is left where it was, where libsndfile reads on from.
std::int64_t HeaderFrames(CByteSource& source) {
    const std::int64_t position = source.Tell();
    // Enough for the chunks before the audio, as writers place them.
    std::vector<unsigned char> bytes(1 << 16);
    const std::int64_t got =
        source.Seek(0, SEEK_SET) == 0 ? source.Read(bytes.data(), static_cast<std::int64_t>(bytes.size())) : 0;
    source.Seek(position, SEEK_SET);
    if (got < 12) return 0;
    const unsigned char* head = bytes.data();
    const auto size = static_cast<std::size_t>(got);
    const bool wav = std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    const bool aiff = std::memcmp(head, "FORM", 4) == 0 &&
                      (std::memcmp(head + 8, "AIFF", 4) == 0 || std::memcmp(head + 8, "AIFC", 4) == 0);
    if (!wav && !aiff) return 0;
    std::uint32_t frameBytes = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const unsigned char* chunk = head + at;
        const std::uint32_t length = Number(chunk + 4, aiff);
        if (aiff && std::memcmp(chunk, "COMM", 4) == 0 && length >= 6 && at + 14 <= size) {
            return Number(chunk + 10, true);
        }
        if (wav && std::memcmp(chunk, "fmt ", 4) == 0 && length >= 14 && at + 22 <= size) {
            frameBytes = std::uint32_t{chunk[20]} | std::uint32_t{chunk[21]} << 8;  // the block align
        }
        if (wav && std::memcmp(chunk, "data", 4) == 0) {
            if (frameBytes == 0 || length == 0 || length == 0xFFFFFFFF) return 0;
            return length / frameBytes;
        }
        at += 8 + std::size_t{length} + (length & 1U);
    }
    return 0;
}

}  // namespace

std::unique_ptr<CDecoder> OpenSndFileDecoder(CByteSource& source, SStreamInfo& stream) {
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&g_vio, SFM_READ, &info, &source);
    if (file == nullptr) return nullptr;
    auto decoder = std::make_unique<CSndFileDecoder>(file);
    stream.nSampleRate = info.samplerate;
    stream.nChannels = info.channels;
    stream.nDeclaredFrames = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : 0;
    // libsndfile counts the frames its headers declare (for a WAV, the
    // frames present), except for MPEG audio inside a WAV, whose length
    // libmpg123 may only estimate.
    const int codec = info.format & SF_FORMAT_SUBMASK;
    stream.bDeclaredExactly =
        codec != SF_FORMAT_MPEG_LAYER_I && codec != SF_FORMAT_MPEG_LAYER_II && codec != SF_FORMAT_MPEG_LAYER_III;
    // Of plain samples alone, whose bytes per frame the header's count
    // divides exactly.
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const bool pcm = codec == SF_FORMAT_PCM_S8 || codec == SF_FORMAT_PCM_U8 || codec == SF_FORMAT_PCM_16 ||
                     codec == SF_FORMAT_PCM_24 || codec == SF_FORMAT_PCM_32 || codec == SF_FORMAT_FLOAT ||
                     codec == SF_FORMAT_DOUBLE || codec == SF_FORMAT_ULAW || codec == SF_FORMAT_ALAW;
    if (pcm && (container == SF_FORMAT_WAV || container == SF_FORMAT_AIFF)) {
        stream.nDeclaredFrames = std::max(stream.nDeclaredFrames, HeaderFrames(source));
    }
    return decoder;
}
