#pragma once

// The copies being written, known to an interrupt's handler that removes
// them, and locked so that a later write can tell those whose writer has
// gone.

#include <string>

#ifndef _WIN32
#include <signal.h>
#endif

namespace tags {

#ifdef _WIN32
// A HANDLE, whose header is kept out of this one.
using FileHandle = void*;
#else
using FileHandle = int;
#endif

// A file made anew beside `original`, named ".NAME.tavorin-XXXXXXXX", of
// mode 0600 on Linux and of the permissions its folder gives on Windows;
// removed when this goes out of scope
// unless it replaced the original. Between its making and Commit() or the
// end of scope, an interrupt removes it. On Linux it is locked while it is
// open, and the first one made in a folder removes from it the copies of
// this user that nobody holds: those of a writer that was killed or
// crashed.
class CTemporaryFile {
public:
    explicit CTemporaryFile(const std::string& original);
    ~CTemporaryFile();
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;

    // False with Error() set when it could not be made.
    bool IsOpen() const { return m_bOpen; }
    FileHandle Handle() const { return m_hFile; }
    // errno on Linux, GetLastError() on Windows.
    int Error() const { return m_nError; }
    const std::string& Path() const { return m_strPath; }

#ifdef _WIN32
    // TagLib opens a file shared for reading alone, which fails while
    // another handle may write it: the copy is closed while TagLib works
    // on it by name, and opened again after. Reopen() sets Error().
    void Close();
    bool Reopen();
#endif

    // Replaces the original, on Windows with its data on disk before
    // returning; Error() is set on failure.
    bool Commit();

private:
    std::string m_strOriginal;
    std::string m_strPath;
    FileHandle m_hFile{};
    bool m_bMade = false;
    bool m_bOpen = false;
    int m_nError = 0;
    int m_nSlot = -1;
    bool m_bCommitted = false;
};

// From then on SIGHUP, SIGINT, SIGQUIT and SIGTERM (on Windows the
// console's Ctrl+C, Ctrl+Break and close, and the window's request to
// stop, stop_request.h) remove the copies being written before the program
// ends as it would have ended. A program that writes on several threads
// blocks these signals in those threads on Linux.
void RemoveTemporaryFilesOnInterrupt();

#ifndef _WIN32
// The signals RemoveTemporaryFilesOnInterrupt() handles.
sigset_t InterruptSignals();
#endif

// Removes the copies being written, lets no more be made, and ends the
// program with `status` at once: the threads still writing are not waited
// for.
[[noreturn]] void RemoveTemporaryFilesAndExit(int status);

}  // namespace tags
