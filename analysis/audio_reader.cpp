/*
 * Feeds libsndfile through a table of callbacks whose user pointer is a byte source, and turns
 * what it decodes into mono floats. A caller makes a source from memory or a path, passes it to
 * CAudioReader::Open, then calls ReadMono until it returns 0. The reader owns both the source and
 * the libsndfile handle, and the handle reads through a raw pointer to the source, so the source
 * must outlive it. The position is shared state that moves with each read.
 */
#include "audio_reader.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

// The loudest sample kept: far above any real signal (float files may go
// past full scale), low enough that squares and sums stay finite.
constexpr float kSampleBound = 64.0F;

// Borrows the bytes without copying them. Seek and Read both keep m_nPos between 0 and m_nSize,
// which Read's pointer arithmetic relies on.
class CMemorySource final : public CByteSource {
public:
    CMemorySource(const std::uint8_t* data, std::size_t size)
        : m_pData(data), m_nSize(static_cast<std::int64_t>(size)) {}
    std::int64_t GetLength() override { return m_nSize; }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        // With 100 bytes and the position at 40, SEEK_CUR accepts offsets from -40 to 60; 61
        // returns -1 and leaves the position at 40.
        const std::int64_t base = whence == SEEK_CUR ? m_nPos : whence == SEEK_END ? m_nSize : 0;
        // Compared before adding: a damaged header may ask for any offset.
        if (offset > m_nSize - base || offset < -base) return -1;
        m_nPos = base + offset;
        return m_nPos;
    }
    std::int64_t Read(void* buffer, std::int64_t count) override {
        // At position 90 of 100, a request for 20 gives 10. A negative count becomes 0, since
        // clamp needs its upper bound no lower than its lower one.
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

// Returns 0 on success, as fseek does, not the new position. The 64-bit calls are needed because
// long has 32 bits on Windows.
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

// Owns the open file, which must not be null; copying is deleted because two copies would close it
// twice.
class CFileSource final : public CByteSource {
public:
    explicit CFileSource(std::FILE* file) : m_pFile(file) {}
    ~CFileSource() override { std::fclose(m_pFile); }
    CFileSource(const CFileSource&) = delete;
    CFileSource& operator=(const CFileSource&) = delete;

    std::int64_t GetLength() override {
        const std::int64_t here = TellFile(m_pFile);
        if (here < 0 || SeekFile(m_pFile, 0, SEEK_END) != 0) return -1;
        const std::int64_t end = TellFile(m_pFile);
        // Puts the position back, so that asking for the length does not disturb a read in
        // progress.
        SeekFile(m_pFile, here, SEEK_SET);
        return end;
    }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        return SeekFile(m_pFile, offset, whence) == 0 ? TellFile(m_pFile) : -1;
    }
    std::int64_t Read(void* buffer, std::int64_t count) override {
        // A negative count would turn into a huge size_t in the cast below.
        if (count <= 0) return 0;
        return static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<std::size_t>(count), m_pFile));
    }
    std::int64_t Tell() override { return TellFile(m_pFile); }

private:
    std::FILE* m_pFile;
};

// The void pointer must have been made from a CByteSource pointer, as it is in Open, for this cast
// to be valid.
CByteSource& SourceOf(void* user) { return *static_cast<CByteSource*>(user); }

sf_count_t VioLength(void* user) { return SourceOf(user).GetLength(); }
sf_count_t VioSeek(sf_count_t offset, int whence, void* user) { return SourceOf(user).Seek(offset, whence); }
sf_count_t VioRead(void* ptr, sf_count_t count, void* user) { return SourceOf(user).Read(ptr, count); }
sf_count_t VioTell(void* user) { return SourceOf(user).Tell(); }
// The file is opened for reading only; a write request is refused.
sf_count_t VioWrite(const void*, sf_count_t, void*) { return 0; }

// One table serves all readers, since what differs between them travels in the user pointer.
SF_VIRTUAL_IO g_vio = {VioLength, VioSeek, VioRead, VioWrite, VioTell};

}  // namespace

std::unique_ptr<CByteSource> MakeMemorySource(const std::uint8_t* data, std::size_t size) {
    return std::make_unique<CMemorySource>(data, size);
}

std::unique_ptr<CByteSource> MakeFileSource(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) {
        error = ec.message();
        return nullptr;
    }
    if (std::filesystem::is_directory(status)) {
        error = "is a folder";
        return nullptr;
    }
    // Seeking is needed, and a pipe or device might never end.
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::generic_category().message(errno);
        return nullptr;
    }
    return std::make_unique<CFileSource>(file);
}

std::unique_ptr<CAudioReader> CAudioReader::Open(std::unique_ptr<CByteSource> source, std::string& error) {
    std::unique_ptr<CAudioReader> reader(new CAudioReader);
    // Stored before opening, because libsndfile already calls back into the source while it parses
    // the header.
    reader->m_pSource = std::move(source);
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&g_vio, SFM_READ, &info, reader->m_pSource.get());
    if (file == nullptr) {
        error = "not an audio file this program can read";
        return nullptr;
    }
    // Handed to the reader before the checks below, so that its destructor closes the handle when
    // they fail.
    reader->m_pSndFile = file;
    if (info.channels < 1 || info.samplerate < 1) {
        error = "not an audio file this program can read";
        return nullptr;
    }
    reader->m_nSampleRate = info.samplerate;
    reader->m_nChannels = info.channels;
    reader->m_nDeclaredFrames = info.frames > 0 && info.frames < SF_COUNT_MAX ? info.frames : 0;
    return reader;
}

CAudioReader::~CAudioReader() {
    // Closed in the destructor's body, before the members go, so the source is still alive while
    // libsndfile finishes with it.
    if (m_pSndFile != nullptr) sf_close(static_cast<SNDFILE*>(m_pSndFile));
}

std::size_t CAudioReader::ReadMono(float* out, std::size_t maxFrames, std::string& error) {
    const auto channels = static_cast<std::size_t>(m_nChannels);
    // A bounded buffer whatever the channel count.
    maxFrames = std::min(maxFrames, std::max<std::size_t>(1, (std::size_t{1} << 16) / channels));
    m_vecInterleaved.resize(maxFrames * channels);
    auto* file = static_cast<SNDFILE*>(m_pSndFile);
    const sf_count_t got = sf_readf_float(file, m_vecInterleaved.data(), static_cast<sf_count_t>(maxFrames));
    if (got <= 0) {
        const int code = sf_error(file);
        // Both the end and a failure return 0; only `error` tells them apart, and it is not
        // cleared here, so it should be empty beforehand.
        if (code != SF_ERR_NO_ERROR) error = std::string("cannot decode the audio: ") + sf_error_number(code);
        return 0;
    }
    const auto frames = static_cast<std::size_t>(got);
    const float scale = 1.0F / static_cast<float>(channels);
    // Pass by pass over the whole block, each of which the compiler
    // vectorises; every frame's channels are still added in their order.
    float* in = m_vecInterleaved.data();
    for (std::size_t i = 0; i < frames * channels; ++i) {
        const float v = in[i];
        // Done before mixing, as one NaN would otherwise spoil its whole frame. An infinity
        // becomes 0, not the bound.
        in[i] = std::isfinite(v) ? std::clamp(v, -kSampleBound, kSampleBound) : 0.0F;
    }
    std::fill_n(out, frames, 0.0F);
    // Stereo samples 0.5, -0.1, 0.2, 0.4 are two frames, which sum to 0.4 and 0.6 and scale to 0.2
    // and 0.3.
    for (std::size_t c = 0; c < channels; ++c) {
        for (std::size_t i = 0; i < frames; ++i) out[i] += in[i * channels + c];
    }
    for (std::size_t i = 0; i < frames; ++i) out[i] *= scale;
    return frames;
}
