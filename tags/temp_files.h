#pragma once

// The copies being written, known to a signal handler that removes them.

#include <string>

namespace tags {

// A file made with O_EXCL beside `original`, of mode 0600, named
// ".NAME.tavorin-XXXXXX"; removed when this goes out of scope unless it was
// renamed over the original. Between its making and Commit() or the end of
// scope, an interrupt removes it.
class CTemporaryFile {
public:
    explicit CTemporaryFile(const std::string& original);
    ~CTemporaryFile();
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    // -1 with Error() set when it could not be made.
    int Descriptor() const { return m_nFd; }
    int Error() const { return m_nError; }
    const std::string& Path() const { return m_strPath; }

    // rename() over the original; errno is kept on failure.
    bool Commit();

private:
    std::string m_strOriginal;
    std::string m_strPath;
    int m_nFd = -1;
    int m_nError = 0;
    int m_nSlot = -1;
    bool m_bCommitted = false;
};

}  // namespace tags
