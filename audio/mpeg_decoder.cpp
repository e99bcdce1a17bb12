// libmpg123 behind CDecoder, where FFmpeg is not built in. libsndfile would
// hand MPEG to libmpg123 itself, but through a handle of its own that
// prints notes about damaged streams on standard error; this program's own
// handle is quiet, so that a failure is reported in one line by the caller
// and nowhere else.

#include <mpg123.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "decoder.h"
#include "reasons.h"

namespace {

CByteSource& SourceOf(void* user) { return *static_cast<CByteSource*>(user); }

mpg123_ssize_t MpegRead(void* user, void* buffer, std::size_t count) {
    return static_cast<mpg123_ssize_t>(SourceOf(user).Read(buffer, static_cast<std::int64_t>(count)));
}
off_t MpegSeek(void* user, off_t offset, int whence) { return static_cast<off_t>(SourceOf(user).Seek(offset, whence)); }

class CMpegDecoder final : public CDecoder {
public:
    explicit CMpegDecoder(mpg123_handle* handle) : m_pHandle(handle) {}
    ~CMpegDecoder() override { mpg123_delete(m_pHandle); }
    CMpegDecoder(const CMpegDecoder&) = delete;
    CMpegDecoder& operator=(const CMpegDecoder&) = delete;

    bool Start(CByteSource& source, SStreamInfo& stream) {
        // Quiet: libmpg123 would otherwise print its notes on damaged
        // streams. Gapless: the encoder's delay and padding that a LAME tag
        // declares are dropped, so a loop keeps the length it was made with.
        // One stream only: stitched streams are damage, and decoding stops
        // at the frame count an Info frame declares.
        mpg123_param(m_pHandle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_NO_FRANKENSTEIN, 0.0);
        mpg123_format_none(m_pHandle);
        const long* rates = nullptr;
        std::size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (std::size_t i = 0; i < rateCount; ++i) {
            mpg123_format(m_pHandle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        }
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_replace_reader_handle(m_pHandle, MpegRead, MpegSeek, nullptr) != MPG123_OK ||
            mpg123_open_handle(m_pHandle, &source) != MPG123_OK ||
            mpg123_getformat(m_pHandle, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32) {
            return false;
        }
        stream.nSampleRate = static_cast<int>(rate);
        stream.nChannels = channels;
        const off_t length = mpg123_length(m_pHandle);
        stream.nDeclaredFrames = length > 0 ? static_cast<std::int64_t>(length) : 0;
        // Without an Info frame the length is guessed from the bytes and the
        // bit rate. libmpg123 knows an encoder delay only from a LAME tag,
        // which comes with the Info frame's count of frames.
        long delay = -1;
        stream.bDeclaredExactly =
            mpg123_getstate(m_pHandle, MPG123_ENC_DELAY, &delay, nullptr) == MPG123_OK && delay >= 0;
        m_nFrameBytes = sizeof(float) * static_cast<std::size_t>(channels);
        return true;
    }

    std::size_t Read(float* out, std::size_t maxFrames, tavorin::SReason& error) override {
        if (!m_error.IsEmpty()) {
            error = m_error;
            return 0;
        }
        std::size_t done = 0;
        const int result = mpg123_read(m_pHandle, out, maxFrames * m_nFrameBytes, &done);
        if (result == MPG123_NEW_FORMAT) {
            m_error = tavorin::Reason<tavorin::EReason::kFormatChangesMidway>();
        } else if (result != MPG123_OK && result != MPG123_DONE) {
            m_error = ReasonOf(mpg123_plain_strerror(mpg123_errcode(m_pHandle)));
        }
        // Audio decoded before a failure is kept; the failure is told next.
        const std::size_t frames = done / m_nFrameBytes;
        if (frames == 0 && !m_error.IsEmpty()) error = m_error;
        return frames;
    }

private:
    mpg123_handle* m_pHandle;
    std::size_t m_nFrameBytes = 0;
    tavorin::SReason m_error;
};

}  // namespace

std::unique_ptr<CDecoder> OpenMpegDecoder(CByteSource& source, SStreamInfo& stream) {
    // Once per process; later calls would only repeat it.
    static const int init = mpg123_init();
    if (init != MPG123_OK) return nullptr;
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (handle == nullptr) return nullptr;
    auto decoder = std::make_unique<CMpegDecoder>(handle);
    if (!decoder->Start(source, stream)) return nullptr;
    return decoder;
}
