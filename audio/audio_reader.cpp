/*
 * Turns a file or a block of memory into a stream of interleaved float samples. A byte source is
 * made first and handed to CAudioReader::Open, which keeps it, picks a decoder by the leading
 * bytes and copies out what the stream declares. Read then pulls blocks through that decoder,
 * bounds the samples and counts the frames, so that at the end it can tell a whole stream from one
 * cut short. Rewind makes the choice of decoder again on the same source.
 */
#include "audio_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "decoder.h"

#ifdef _WIN32
#include "path_text.h"
#endif
#include "reasons.h"

namespace {

// The loudest sample kept: far above any real signal (float files may go
// past full scale), low enough that squares and sums stay finite.
constexpr float kSampleBound = 64.0F;

// Borrows the bytes and never frees them. Seek and Read both keep m_nPos between 0 and m_nSize, so
// the pointer sum in Read stays within the block.
class CMemorySource final : public CByteSource {
public:
    CMemorySource(const std::uint8_t* data, std::size_t size)
        : m_pData(data), m_nSize(static_cast<std::int64_t>(size)) {}
    std::int64_t GetLength() override { return m_nSize; }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        // With 100 bytes, an offset of -10 from SEEK_END has base 100 and lands on 90; an offset
        // of 1 from there is refused, and a refused seek leaves the position as it was.
        const std::int64_t base = whence == SEEK_CUR ? m_nPos : whence == SEEK_END ? m_nSize : 0;
        // Compared before adding: a damaged header may ask for any offset.
        if (offset > m_nSize - base || offset < -base) return -1;
        m_nPos = base + offset;
        return m_nPos;
    }
    std::int64_t Read(void* buffer, std::int64_t count) override {
        // Near the end this gives what is left: at 90 of 100, a request for 64 returns 10, and the
        // next one 0. The inner max keeps the upper bound from falling below 0, which std::clamp
        // does not allow.
        const std::int64_t n = std::clamp<std::int64_t>(m_nSize - m_nPos, 0, std::max<std::int64_t>(count, 0));
        if (n > 0) std::memcpy(buffer, m_pData + m_nPos, static_cast<std::size_t>(n));
        m_nPos += n;
        return n;
    }
    std::int64_t Tell() override { return m_nPos; }

private:
    const std::uint8_t* m_pData;
    std::int64_t m_nSize;
    std::int64_t m_nPos = 0;
};

// Takes a 64-bit offset on Windows too, where fseek's long has 32 bits and stops short of 2 GiB.
// Returns 0 on success, as fseek does, not the new position.
int SeekFile(std::FILE* file, std::int64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence);
#else
    return fseeko(file, static_cast<off_t>(offset), whence);
#endif
}

std::int64_t TellFile(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<std::int64_t>(ftello(file));
#endif
}

// Owns the FILE from construction and closes it once; a copy would close the same handle again,
// hence no copying.
class CFileSource final : public CByteSource {
public:
    explicit CFileSource(std::FILE* file) : m_pFile(file) {}
    ~CFileSource() override { std::fclose(m_pFile); }
    CFileSource(const CFileSource&) = delete;
    CFileSource& operator=(const CFileSource&) = delete;

    // Measured by going to the end and back, so that asking for the length does not lose the
    // caller's place.
    std::int64_t GetLength() override {
        const std::int64_t here = TellFile(m_pFile);
        if (here < 0 || SeekFile(m_pFile, 0, SEEK_END) != 0) return -1;
        const std::int64_t end = TellFile(m_pFile);
        SeekFile(m_pFile, here, SEEK_SET);
        return end;
    }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        return SeekFile(m_pFile, offset, whence) == 0 ? TellFile(m_pFile) : -1;
    }
    std::int64_t Read(void* buffer, std::int64_t count) override {
        if (count <= 0) return 0;
        return static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<std::size_t>(count), m_pFile));
    }
    std::int64_t Tell() override { return TellFile(m_pFile); }

private:
    std::FILE* m_pFile;
};

#if TAVORIN_FFMPEG
// Leaves the position past the bytes it looked at; OpenDecoder rewinds before a decoder starts.
bool IsOgg(CByteSource& source) {
    char magic[4] = {};
    return source.Seek(0, SEEK_SET) == 0 && source.Read(magic, sizeof magic) == 4 && std::memcmp(magic, "OggS", 4) == 0;
}
#endif

std::unique_ptr<CDecoder> OpenDecoder(CByteSource& source, SStreamInfo& stream) {
#if TAVORIN_FFMPEG
    // libsndfile where it decodes faster than FFmpeg (PCM, FLAC), FFmpeg
    // for MPEG audio and Ogg, where it is the faster, and for every format
    // libsndfile does not read.
    const bool ffmpegFirst = IsMpegAudio(source) || IsOgg(source);
    if (source.Seek(0, SEEK_SET) != 0) return nullptr;
    std::unique_ptr<CDecoder> decoder = ffmpegFirst ? nullptr : OpenSndFileDecoder(source, stream);
    if (!decoder && source.Seek(0, SEEK_SET) == 0) {
        // Clears whatever a failed libsndfile attempt left, so that FFmpeg fills in a fresh
        // description. There is no way back: a source FFmpeg refuses is not offered to libsndfile
        // again.
        stream = {};
        decoder = OpenFfmpegDecoder(source, stream);
    }
#else
    const bool mpeg = IsMpegAudio(source);
    if (source.Seek(0, SEEK_SET) != 0) return nullptr;
    std::unique_ptr<CDecoder> decoder = mpeg ? OpenMpegDecoder(source, stream) : OpenSndFileDecoder(source, stream);
#endif
    // CAudioReader::Read divides by the channel count, so a stream without channels must not get
    // past here.
    if (!decoder || stream.nChannels < 1 || stream.nSampleRate < 1) return nullptr;
    return decoder;
}

}  // namespace

// Makes a decoder's message fit to stand inside a line: "Error : Bad header. (code 5)" becomes
// "bad header". The code goes before the punctuation, as the full stop in front of it is only then
// at the end. A message with nothing left gets a general reason.
std::string ReasonOf(std::string_view message) {
    constexpr std::string_view kPrefix = "Error : ";
    if (message.substr(0, kPrefix.size()) == kPrefix) message.remove_prefix(kPrefix.size());
    if (const std::size_t code = message.rfind(" (code "); code != std::string_view::npos && message.back() == ')') {
        message = message.substr(0, code);
    }
    while (!message.empty() && std::string_view(".! \n").find(message.back()) != std::string_view::npos) {
        message.remove_suffix(1);
    }
    std::string reason(message);
    // Only a capital that starts a plain word: "MPEG" stays.
    if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
        std::islower(static_cast<unsigned char>(reason[1]))) {
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    }
    return reason.empty() ? "the decoder failed" : reason;
}

// libsndfile looks for a frame header only when no other format matched,
// and no other format it reads begins with a frame sync.
bool IsMpegAudio(CByteSource& source) {
    std::int64_t at = 0;
    for (;;) {
        std::uint8_t b[10] = {};
        if (source.Seek(at, SEEK_SET) != at) return false;
        const std::int64_t got = source.Read(b, sizeof b);
        // Steps over a leading tag and looks again, as several may follow one another. Size bytes
        // 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the next look is 267 bytes on. Each tag moves on
        // by at least 10, so the loop ends, at the latest when the bytes run out.
        if (got >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3' && b[3] >= 2 && b[3] <= 4) {
            // The tag's size, in 7-bit bytes, leaves out its 10-byte header.
            at += 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
            continue;
        }
        // FF FB 90 passes each test. FF F1, which begins AAC in ADTS frames, has the same sync but
        // zero layer bits and is turned down.
        return got >= 4 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0  // frame sync
               && (b[1] & 0x18) != 0x08                           // a known MPEG version
               && (b[1] & 0x06) != 0                              // a layer
               && (b[2] & 0xF0) != 0xF0                           // a bit rate
               && (b[2] & 0x0C) != 0x0C;                          // a sample rate
    }
}

std::unique_ptr<CByteSource> MakeMemorySource(const std::uint8_t* data, std::size_t size) {
    return std::make_unique<CMemorySource>(data, size);
}

std::unique_ptr<CByteSource> MakeFileSource(const std::string& path, tavorin::SReason& error) {
#ifdef _WIN32
    const std::filesystem::path name = tavorin::PathOfUtf8(path);
#else
    const std::filesystem::path name = path;
#endif
    std::error_code ec;
    // The overload with an error code reports a path that cannot be examined instead of throwing.
    // Links are followed, so one that leads to a regular file is accepted.
    const auto status = std::filesystem::status(name, ec);
    if (ec) {
        error = ec.message();
        return nullptr;
    }
    // Asked before the test for a regular file, which a folder fails too, so that it gets the more
    // exact reason.
    if (std::filesystem::is_directory(status)) {
        error = tavorin::Reason<tavorin::EReason::kIsFolder>();
        return nullptr;
    }
    // Seeking is needed, and a pipe or device might never end.
    if (!std::filesystem::is_regular_file(status)) {
        error = tavorin::Reason<tavorin::EReason::kNotRegularFile>();
        return nullptr;
    }
#ifdef _WIN32
    std::FILE* file = _wfopen(name.c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
    if (file == nullptr) {
        // errno is read at once, before another call can change it.
        error = std::generic_category().message(errno);
        return nullptr;
    }
    return std::make_unique<CFileSource>(file);
}

std::unique_ptr<CAudioReader> CAudioReader::Open(std::unique_ptr<CByteSource> source, tavorin::SReason& error) {
    std::unique_ptr<CAudioReader> reader(new CAudioReader);
    // The source moves in before the decoder is opened on it, since the decoder reads from it and
    // Rewind needs it again. The member order matters as well: m_pDecoder is declared after
    // m_pSource and so is destroyed first.
    reader->m_pSource = std::move(source);
    SStreamInfo stream;
    reader->m_pDecoder = OpenDecoder(*reader->m_pSource, stream);
    if (!reader->m_pDecoder) {
        error = tavorin::Reason<tavorin::EReason::kNotAudio>();
        return nullptr;
    }
    reader->m_nSampleRate = stream.nSampleRate;
    reader->m_nChannels = stream.nChannels;
    reader->m_nDeclaredFrames = stream.nDeclaredFrames;
    reader->m_bDeclaredExactly = stream.bDeclaredExactly;
    reader->m_nUndeclaredPadding = stream.nUndeclaredPadding;
    return reader;
}

// Defined here because the header only declares CDecoder, and unique_ptr needs the whole type to
// delete it.
CAudioReader::~CAudioReader() = default;

bool CAudioReader::Rewind(tavorin::SReason& error) {
    // The old decoder goes before the source is read from the start for a new one. The rate,
    // channels and declared length stay as Open found them. After a failure there is no decoder,
    // so Read must not be called.
    m_pDecoder.reset();
    m_nFramesRead = 0;
    SStreamInfo stream;
    m_pDecoder = OpenDecoder(*m_pSource, stream);
    if (!m_pDecoder) error = tavorin::Reason<tavorin::EReason::kNotAudio>();
    return m_pDecoder != nullptr;
}

std::span<const float> CAudioReader::Read(std::size_t maxFrames, tavorin::SReason& error) {
    // At least 1, as OpenDecoder saw to. The cap below is 65536 samples: 32768 frames in stereo,
    // and still one frame when there are more channels than that.
    const auto channels = static_cast<std::size_t>(m_nChannels);
    // A bounded buffer whatever the channel count.
    maxFrames = std::min(maxFrames, std::max<std::size_t>(1, (std::size_t{1} << 16) / channels));
    m_vecInterleaved.resize(maxFrames * channels);
    tavorin::SReason decoderError;
    const std::size_t frames = m_pDecoder->Read(m_vecInterleaved.data(), maxFrames, decoderError);
    // No frames means the end, and the decoder's own error goes before the check of the length.
    // With 1000 frames declared exactly and 900 read, the audio ended early, unless 100 of them
    // are padding: 900 + 100 is not below 1000. A proper end leaves `error` untouched.
    if (frames == 0) {
        if (!decoderError.IsEmpty()) {
            error = decoderError;
        } else if (m_bDeclaredExactly && m_nFramesRead + m_nUndeclaredPadding < m_nDeclaredFrames) {
            error = tavorin::Reason<tavorin::EReason::kEndsEarly>();
        }
        return {};
    }
    m_nFramesRead += static_cast<std::int64_t>(frames);
    const std::span<float> samples(m_vecInterleaved.data(), frames * channels);
    // Nearly every sample passes the first test alone.
    for (float& v : samples) {
        // Written as a negated <= so that NaN, which fails any comparison, is caught too. 1000
        // becomes 64 and -1000 becomes -64, while NaN and the infinities become 0.
        if (!(std::fabs(v) <= kSampleBound)) v = std::isfinite(v) ? std::copysign(kSampleBound, v) : 0.0F;
    }
    return samples;
}
