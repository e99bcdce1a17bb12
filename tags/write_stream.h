#pragma once

// A file as TagLib writes it, each failed call remembered with its error.
// TagLib's own FileStream drops the error of a failed write, so that a disk
// that fills while a tag grows would show only as a copy that reads back
// wrong; this stream tells it.

#include <cstddef>
#include <cstdint>
#include <string>

#include <tbytevector.h>
#include <tiostream.h>

#ifdef _WIN32
#include <filesystem>
#endif

namespace tags {

class CWriteStream final : public TagLib::IOStream {
public:
    // Opens an existing file for reading and writing; isOpen() says whether
    // it could be, Error() why not.
    explicit CWriteStream(const std::string& path);
    ~CWriteStream() override;
    CWriteStream(const CWriteStream&) = delete;
    CWriteStream& operator=(const CWriteStream&) = delete;

    // errno on Linux, GetLastError() on Windows, of the first call that
    // failed; 0 while none did. After one has failed the stream reads and
    // writes nothing more: what was begun on the file is not to be
    // finished half.
    int Error() const { return m_nError; }

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector& data) override;
    void insert(const TagLib::ByteVector& data, unsigned long start = 0, unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override { return false; }
    bool isOpen() const override;
    void seek(long offset, Position p = Beginning) override;
    long tell() const override { return static_cast<long>(m_nPosition); }
    long length() override;
    void truncate(long length) override;

private:
    // Each false with Error() set on failure; a read may get fewer bytes
    // at the end of the file.
    bool ReadAt(std::int64_t at, char* data, std::size_t size, std::size_t& got);
    bool WriteAt(std::int64_t at, const char* data, std::size_t size);
    bool SizeOf(std::int64_t& size);
    bool Resize(std::int64_t size);
    // Moves the bytes from `from` to the end by `by`, the file growing or
    // shrinking with them.
    void MoveTail(std::int64_t from, std::int64_t by);

#ifdef _WIN32
    std::filesystem::path m_path;
    void* m_hFile;
#else
    std::string m_strPath;
    int m_nFd;
#endif
    std::int64_t m_nPosition = 0;
    int m_nError = 0;
};

}  // namespace tags
