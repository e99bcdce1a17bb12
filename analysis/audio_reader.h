#pragma once

// Audio decoding through libsndfile, streamed and mixed to mono as it is
// read. Every byte reaches libsndfile through a CByteSource (its virtual
// I/O), so a file on disk and bytes in memory take the same path; nothing
// here can write to a source.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
std::unique_ptr<CByteSource> MakeFileSource(const std::string& path, std::string& error);

class CAudioReader {
public:
    // Empty with `error` set when libsndfile cannot make audio of the bytes.
    static std::unique_ptr<CAudioReader> Open(std::unique_ptr<CByteSource> source, std::string& error);
    ~CAudioReader();
    CAudioReader(const CAudioReader&) = delete;
    CAudioReader& operator=(const CAudioReader&) = delete;

    int GetSampleRate() const { return m_nSampleRate; }
    int GetChannels() const { return m_nChannels; }
    // What the header declares, which a damaged file may not hold; 0 when unknown.
    std::int64_t GetDeclaredFrames() const { return m_nDeclaredFrames; }

    // Up to `maxFrames` frames, each the mean of its channels; non-finite
    // samples read as silence and the rest are bounded, so what follows never
    // meets an infinity. Returns 0 at the end; sets `error` when decoding fails.
    std::size_t ReadMono(float* out, std::size_t maxFrames, std::string& error);

private:
    CAudioReader() = default;

    std::unique_ptr<CByteSource> m_pSource;
    void* m_pSndFile = nullptr;  // SNDFILE*, kept out of this header
    int m_nSampleRate = 0;
    int m_nChannels = 0;
    std::int64_t m_nDeclaredFrames = 0;
    std::vector<float> m_vecInterleaved;
};
