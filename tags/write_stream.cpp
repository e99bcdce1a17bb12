/*
 * Carries out TagLib's reads, writes, insertions and cuts on one open file, through Win32 handles
 * or POSIX descriptors. Each platform supplies the same four steps, ReadAt, WriteAt, SizeOf and
 * Resize, and the operations after them are written once in those terms. The place in the file is
 * kept in m_nPosition and handed to each transfer, so the system's own file pointer carries no
 * meaning between calls. Block reads, writes, insertions and truncation do nothing once m_nError
 * is set, and since most of them return nothing, a caller learns of a failure from Error() alone.
 */
#include "write_stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "path_text.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tags {

namespace {

// Bytes moved at a time when a tag grows or shrinks.
constexpr std::size_t kMoveBytes = 1 << 20;

}  // namespace

#ifdef _WIN32
namespace {

// Splits a file offset into the two 32-bit halves Win32 takes: 0x100000005 becomes Offset 5 and
// OffsetHigh 1. The handle is opened without FILE_FLAG_OVERLAPPED, so a call given this still
// completes before it returns.
OVERLAPPED At(std::int64_t at) {
    OVERLAPPED overlapped{};
    overlapped.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(at) & 0xFFFFFFFFU);
    overlapped.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(at) >> 32);
    return overlapped;
}

}  // namespace

// Shared as the write's own handles on the copy are, so that neither
// keeps the other out.
CWriteStream::CWriteStream(const std::string& path)
    : m_path(tavorin::PathOfUtf8(path)),
      m_hFile(CreateFileW(m_path.c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr)) {
    // A failed open counts as the first error, so later block operations return before they reach
    // the invalid handle.
    if (!isOpen()) m_nError = static_cast<int>(GetLastError());
}

CWriteStream::~CWriteStream() {
    if (isOpen()) CloseHandle(m_hFile);
}

TagLib::FileName CWriteStream::name() const { return m_path.c_str(); }

bool CWriteStream::isOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

bool CWriteStream::ReadAt(std::int64_t at, char* data, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        OVERLAPPED overlapped = At(at + static_cast<std::int64_t>(got));
        DWORD read = 0;
        // A DWORD holds 32 bits; capping the request at kMoveBytes keeps the cast from cutting off
        // a larger size.
        const auto ask = static_cast<DWORD>(std::min<std::size_t>(size - got, kMoveBytes));
        if (!ReadFile(m_hFile, data + got, ask, &read, &overlapped)) {
            // With an explicit offset, a read that starts at or past the end fails with this code.
            // It is an ordinary end of file here: true, with `got` short.
            if (GetLastError() == ERROR_HANDLE_EOF) return true;
            m_nError = static_cast<int>(GetLastError());
            return false;
        }
        if (read == 0) return true;
        got += read;
    }
    return true;
}

bool CWriteStream::WriteAt(std::int64_t at, const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        OVERLAPPED overlapped = At(at + static_cast<std::int64_t>(done));
        DWORD put = 0;
        const auto ask = static_cast<DWORD>(std::min<std::size_t>(size - done, kMoveBytes));
        if (!WriteFile(m_hFile, data + done, ask, &put, &overlapped)) {
            m_nError = static_cast<int>(GetLastError());
            return false;
        }
        // A write may take fewer bytes than asked; the next round goes on from there in both the
        // data and the file.
        done += put;
    }
    return true;
}

bool CWriteStream::SizeOf(std::int64_t& size) {
    LARGE_INTEGER value{};
    if (!GetFileSizeEx(m_hFile, &value)) {
        m_nError = static_cast<int>(GetLastError());
        return false;
    }
    size = value.QuadPart;
    return true;
}

// SetEndOfFile cuts or extends at the file pointer, which therefore has to be moved first. Moving
// it disturbs no transfer, as each brings its own offset.
bool CWriteStream::Resize(std::int64_t size) {
    LARGE_INTEGER value{};
    value.QuadPart = size;
    if (!SetFilePointerEx(m_hFile, value, nullptr, FILE_BEGIN) || !SetEndOfFile(m_hFile)) {
        m_nError = static_cast<int>(GetLastError());
        return false;
    }
    return true;
}
#else
CWriteStream::CWriteStream(const std::string& path) : m_strPath(path), m_nFd(open(path.c_str(), O_RDWR | O_CLOEXEC)) {
    if (!isOpen()) m_nError = errno;
}

CWriteStream::~CWriteStream() {
    if (isOpen()) close(m_nFd);
}

TagLib::FileName CWriteStream::name() const { return m_strPath.c_str(); }

// Descriptor 0 is a valid one, so only negative values mean closed.
bool CWriteStream::isOpen() const { return m_nFd >= 0; }

bool CWriteStream::ReadAt(std::int64_t at, char* data, std::size_t size, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t read = pread(m_nFd, data + got, size - got, static_cast<off_t>(at) + static_cast<off_t>(got));
        // A signal that arrives before any byte was moved is no failure: the same request is made
        // again.
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            m_nError = errno;
            return false;
        }
        if (read == 0) return true;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

bool CWriteStream::WriteAt(std::int64_t at, const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t put = pwrite(m_nFd, data + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            m_nError = errno;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool CWriteStream::SizeOf(std::int64_t& size) {
    struct stat status {};
    if (fstat(m_nFd, &status) != 0) {
        m_nError = errno;
        return false;
    }
    size = static_cast<std::int64_t>(status.st_size);
    return true;
}

bool CWriteStream::Resize(std::int64_t size) {
    if (ftruncate(m_nFd, static_cast<off_t>(size)) != 0) {
        m_nError = errno;
        return false;
    }
    return true;
}
#endif

// The position advances by what was read, not by what was asked: 10 bytes wanted at 95 of a
// 100-byte file give 5 and leave it at 100. A failed read gives an empty vector and leaves it
// where it was.
TagLib::ByteVector CWriteStream::readBlock(unsigned long length) {
    if (m_nError != 0 || length == 0) return {};
    TagLib::ByteVector data(static_cast<unsigned int>(length), '\0');
    std::size_t got = 0;
    if (!ReadAt(m_nPosition, data.data(), data.size(), got)) return {};
    data.resize(static_cast<unsigned int>(got));
    m_nPosition += static_cast<std::int64_t>(got);
    return data;
}

void CWriteStream::writeBlock(const TagLib::ByteVector& data) {
    if (m_nError != 0 || !WriteAt(m_nPosition, data.data(), data.size())) return;
    m_nPosition += static_cast<std::int64_t>(data.size());
}

void CWriteStream::MoveTail(std::int64_t from, std::int64_t by) {
    std::int64_t size = 0;
    if (!SizeOf(size) || from >= size) {
        // No tail to move, but a shrinking file must still be cut. Removing 50 bytes at 80 of a
        // 100-byte file comes here with from 130 and by -50, and leaves 80. When growing, the
        // write that follows extends the file itself.
        if (m_nError == 0 && by < 0) Resize(std::max<std::int64_t>(from + by, 0));
        return;
    }
    std::vector<char> buffer(kMoveBytes);
    // Growing, from the end, so that no byte is written over before it is
    // read; shrinking, from the start.
    for (std::int64_t done = 0; done < size - from;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(size - from - done, kMoveBytes));
        // For a 3 MiB file with its tail from 0.5 MiB, growing reads blocks at 2, 1 and 0.5 MiB,
        // the short one last.
        const std::int64_t at = by > 0 ? size - done - static_cast<std::int64_t>(count) : from + done;
        std::size_t got = 0;
        if (!ReadAt(at, buffer.data(), count, got) || !WriteAt(at + by, buffer.data(), got)) return;
        done += static_cast<std::int64_t>(count);
    }
    // Cut only once the whole tail has been copied down, since the bytes dropped here were its
    // source.
    if (by < 0) Resize(size + by);
}

// The tail moves before the data is written, or the data could cover bytes not yet moved. Putting
// 30 bytes in place of 20 at offset 10 moves the tail from 30 to 40, then fills 10 to 39. Equal
// sizes need no move.
void CWriteStream::insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace) {
    if (m_nError != 0) return;
    const auto at = static_cast<std::int64_t>(start);
    const std::int64_t by = static_cast<std::int64_t>(data.size()) - static_cast<std::int64_t>(replace);
    if (by != 0) MoveTail(at + static_cast<std::int64_t>(replace), by);
    if (m_nError == 0 && WriteAt(at, data.data(), data.size())) {
        m_nPosition = at + static_cast<std::int64_t>(data.size());
    }
}

void CWriteStream::removeBlock(unsigned long start, unsigned long length) { insert({}, start, length); }

void CWriteStream::seek(long offset, Position p) {
    std::int64_t base = 0;
    if (p == Current) base = m_nPosition;
    if (p == End && !SizeOf(base)) return;
    // The offset is added to the base, so seek(-10, End) in 100 bytes gives 90. A result before
    // the start becomes 0; one past the end is kept.
    m_nPosition = std::max<std::int64_t>(base + offset, 0);
}

long CWriteStream::length() {
    std::int64_t size = 0;
    // An empty file and a failed query both give 0; Error() tells them apart.
    return SizeOf(size) ? static_cast<long>(size) : 0;
}

void CWriteStream::truncate(long length) {
    if (m_nError == 0) Resize(length);
}

}  // namespace tags
