// libsndfile behind CDecoder: PCM, FLAC, and without FFmpeg Ogg too.

#include <sndfile.h>

#include <cstddef>
#include <memory>
#include <string>

#include "decoder.h"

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

    std::size_t Read(float* out, std::size_t maxFrames, std::string& error) override {
        const sf_count_t got = sf_readf_float(m_pFile, out, static_cast<sf_count_t>(maxFrames));
        if (got > 0) return static_cast<std::size_t>(got);
        const int code = sf_error(m_pFile);
        if (code != SF_ERR_NO_ERROR) error = ReasonOf(sf_error_number(code));
        return 0;
    }

private:
    SNDFILE* m_pFile;
};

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
    return decoder;
}
