#include "temp_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <string_view>

#ifdef _WIN32
#include <chrono>
#include <thread>
#include <vector>

#include <windows.h>

#include "path_text.h"
#include "stop_request.h"
#else
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#endif

namespace tags {

namespace {

// One slot per copy being written at once: more than tavorin-bpm's most jobs.
constexpr int kSlots = 1100;
constexpr std::size_t kPathBytes = 4096;
// How long the handler waits for another thread to finish making its copy.
constexpr std::int64_t kCreatingWaitNs = 2'000'000'000;
#ifdef _WIN32
// And on Windows, at most, for the copies another handle holds to be let go.
constexpr std::int64_t kHeldWaitNs = 3'000'000'000;
#endif
// A copy is ".NAME" with this mark and as many of these letters after it.
// The older copies' six letters are not taken for ours: their writers held
// no lock, so nothing tells whether one is still writing.
constexpr std::string_view kCopyMark = ".tavorin-";
constexpr std::string_view kCopyLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kCopyLetterCount = 8;

// A slot goes free -> claimed (its path being filled in) -> creating (the
// path complete, the file being made) -> live, and back to free; or, at an
// interrupt, to removed, never to be used again. Only the thread that
// claimed a slot writes its path, and only in "claimed", so a handler that
// reads it in "creating" or "live" reads a whole path.
enum ESlotState : int { kFree, kClaimed, kCreating, kLive, kRemoved };

struct SSlot {
    std::atomic<int> state{kFree};
    std::atomic<long> thread{0};
    char path[kPathBytes];
};

SSlot g_slots[kSlots];
std::atomic<bool> g_interrupted{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
              std::atomic<long>::is_always_lock_free);

#ifdef _WIN32
long ThreadId() { return static_cast<long>(GetCurrentThreadId()); }

// Windows' long has 32 bits, too few for nanoseconds.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void LetOthersRun() { std::this_thread::yield(); }

// Whether the copy is gone. Our own handle shares its deletion, so its
// name goes at once and the file itself when the ending process closes
// it; but TagLib and the decoder open it by name without sharing that,
// and while one of them holds it nothing removes it.
bool RemovePath(const char* path) {
    if (DeleteFileW(tavorin::PathOfUtf8(path).c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}
#else
long ThreadId() { return static_cast<long>(syscall(SYS_gettid)); }

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000L + now.tv_nsec;
}

void LetOthersRun() { sched_yield(); }

void RemovePath(const char* path) { unlink(path); }
#endif

// Only async-signal-safe calls on Linux, where it runs in a signal's
// handler or before an early exit; on Windows it runs on a thread of its
// own that the console or the window's request starts, or before an early
// exit. A slot another thread is still making its copy in is waited for,
// since the file may appear after the handler has passed; one of this
// thread's own is removed at once, as nothing more runs on it.
void RemoveCopies() {
    g_interrupted.store(true);
    const long self = ThreadId();
#ifdef _WIN32
    std::vector<const SSlot*> held;
#endif
    for (SSlot& slot : g_slots) {
        const std::int64_t until = NowNs() + kCreatingWaitNs;
        int state = slot.state.load();
        while ((state == kClaimed || state == kCreating) && slot.thread.load() != self && NowNs() < until) {
            LetOthersRun();
            state = slot.state.load();
        }
        if ((state == kCreating || state == kLive) && slot.state.compare_exchange_strong(state, kRemoved)) {
#ifdef _WIN32
            if (!RemovePath(slot.path)) held.push_back(&slot);
#else
            RemovePath(slot.path);
#endif
        }
    }
#ifdef _WIN32
    // A copy TagLib or the decoder holds is removed once they have let it
    // go, as they soon do: the threads that write go on meanwhile, and at
    // worst one replaces its file whole first.
    const std::int64_t until = NowNs() + kHeldWaitNs;
    for (const SSlot* slot : held) {
        while (!RemovePath(slot->path) && NowNs() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
#endif
}

#ifdef _WIN32
// Then the default handler ends the process.
BOOL WINAPI RemoveCopiesOnControl(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT: RemoveCopies(); break;
        default: break;
    }
    return FALSE;
}

// The window's request to stop (stop_request.h), on a thread of its own;
// the program then ends as Ctrl+C ends it.
DWORD WINAPI RemoveCopiesOnStopRequest(void* request) {
    if (WaitForSingleObject(static_cast<HANDLE>(request), INFINITE) != WAIT_OBJECT_0) return 0;
    RemoveCopies();
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return 0;
}
#else
// Each ends the program by default, and each is a request to end it: the
// terminal gone, Ctrl+C, Ctrl+\, a kill.
constexpr int kInterruptSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// The signal's own default then ends the program, as it would have.
void RemoveCopiesOnSignal(int signal) {
    RemoveCopies();
    std::signal(signal, SIG_DFL);
    raise(signal);
}
#endif

int ClaimSlot(const std::string& path) {
    if (path.size() >= kPathBytes) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kClaimed)) continue;
        g_slots[i].thread.store(ThreadId());
        // Seen after the claim: a handler that has passed this slot has set it.
        if (g_interrupted.load()) {
            g_slots[i].state.store(kFree);
            return -1;
        }
        std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
        g_slots[i].state.store(kCreating);
        return i;
    }
    return -1;
}

// A slot the handler has taken stays its own.
void ReleaseSlot(int slot) {
    if (slot < 0) return;
    for (int state : {kCreating, kLive}) {
        if (g_slots[slot].state.compare_exchange_strong(state, kFree)) return;
    }
}

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

// With its separator, so that "C:\\" and "/" stay whole.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

#ifdef _WIN32
// Shared for delete, so that the copy can replace the original while open
// and an interrupt can remove it.
FileHandle OpenCopy(const std::string& path, DWORD disposition, int& error) {
    HANDLE file = CreateFileW(tavorin::PathOfUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    error = file == INVALID_HANDLE_VALUE ? static_cast<int>(GetLastError()) : 0;
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

FileHandle CreateCopy(const std::string& path, int& error) { return OpenCopy(path, CREATE_NEW, error); }

constexpr int kExists = ERROR_FILE_EXISTS;
constexpr int kInterrupted = ERROR_OPERATION_ABORTED;
constexpr int kTooLong = ERROR_FILENAME_EXCED_RANGE;
void RemoveCopy(const std::string& path) { DeleteFileW(tavorin::PathOfUtf8(path).c_str()); }
void CloseCopy(FileHandle file) { CloseHandle(file); }

bool Replace(const std::string& copy, const std::string& original, int& error) {
    if (MoveFileExW(tavorin::PathOfUtf8(copy).c_str(), tavorin::PathOfUtf8(original).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    error = static_cast<int>(GetLastError());
    return false;
}
#else
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A copy is locked for as long as it is open, and the kernel lets the lock
// go however its writer ends, SIGKILL and a crash included: a copy nobody
// holds is one whose writer has gone, whatever its process number or
// container, and whatever machine on a network file system that shares
// its locks. A process number and start time in the name would tell
// neither a writer in another container nor one on another machine.
// flock() rather than fcntl()'s locks, which the first close() of any of
// the process's descriptors of the file lets go, while TagLib opens and
// closes the copy by name.
//
// A cleanup that came upon the copy before its lock was taken may have
// removed it meanwhile; its name then leads to another file or to none,
// and EEXIST has another name tried. On a file system that keeps no locks
// the copy goes without one, which no cleanup can take either; were one
// taken all the same, the write would find its copy gone and fail, the
// file left as it was.
FileHandle CreateCopy(const std::string& path, int& error) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return fd;
    }
    int locked = 0;
    while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat made {}, named {};
    if (locked == 0 &&
        (fstat(fd, &made) != 0 || lstat(path.c_str(), &named) != 0 || !SameFile(made, named))) {
        close(fd);
        error = EEXIST;
        return -1;
    }
    error = 0;
    return fd;
}

bool IsCopyName(std::string_view name) {
    if (name.size() < 2 + kCopyMark.size() + kCopyLetterCount || name.front() != '.') return false;
    const std::size_t letters = name.size() - kCopyLetterCount;
    return name.substr(letters - kCopyMark.size(), kCopyMark.size()) == kCopyMark &&
           name.substr(letters).find_first_not_of(kCopyLetters) == std::string_view::npos;
}

// `name` in `folder` goes when it is this user's copy of one link whose
// writer has gone. Its lock is held from before the last look at the name
// until the name is removed: meanwhile its writer, were it alive, could
// neither rename nor remove it, nor could another cleanup, so the name
// removed is the file looked at.
void RemoveIfAbandoned(int folder, const char* name) {
    struct stat seen {};
    if (fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_uid != geteuid() || seen.st_nlink != 1) {
        return;
    }
    // For writing, which a network file system's exclusive lock needs, and
    // not waiting on a lease another program holds.
    const int fd = openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {}, still {};
    if (fstat(fd, &opened) == 0 && SameFile(opened, seen) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folder, name, &still, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(still, opened)) {
        unlinkat(folder, name, 0);
    }
    close(fd);
}

std::mutex g_cleanedMutex;
std::set<std::string> g_cleanedFolders;

// Once a run for each folder written into, before any copy there: the
// copies left by writers that were killed or crashed. Another thread's
// first copy in the folder waits for this one to be done.
void RemoveAbandonedCopies(const std::string& folder) {
    const std::lock_guard<std::mutex> lock(g_cleanedMutex);
    if (!g_cleanedFolders.insert(folder).second) return;
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* entries = fdopendir(fd);
    if (entries == nullptr) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        if (IsCopyName(entry->d_name)) RemoveIfAbandoned(dirfd(entries), entry->d_name);
    }
    closedir(entries);
}

constexpr int kExists = EEXIST;
constexpr int kInterrupted = EINTR;
constexpr int kTooLong = ENAMETOOLONG;
void RemoveCopy(const std::string& path) { unlink(path.c_str()); }
void CloseCopy(FileHandle file) { close(file); }

bool Replace(const std::string& copy, const std::string& original, int& error) {
    if (rename(copy.c_str(), original.c_str()) == 0) return true;
    error = errno;
    return false;
}
#endif

}  // namespace

CTemporaryFile::CTemporaryFile(const std::string& original) : m_strOriginal(original) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    // Within NAME_MAX whatever the original's length: its name is shortened,
    // never inside a UTF-8 sequence, which Windows could not take.
    std::string name = NameOf(original);
    std::size_t keep = std::min<std::size_t>(name.size(), 200);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
    const std::string folder = FolderOf(original);
#ifndef _WIN32
    RemoveAbandonedCopies(folder);
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string letters(kCopyLetterCount, 'x');
        for (char& c : letters) c = kCopyLetters[random() % kCopyLetters.size()];
        m_strPath = folder + "." + name + std::string(kCopyMark) + letters;
        m_nSlot = ClaimSlot(m_strPath);
        if (m_nSlot < 0) {
            m_nError = g_interrupted.load() ? kInterrupted : kTooLong;
            return;
        }
        m_hFile = CreateCopy(m_strPath, m_nError);
        if (m_nError == 0) {
            m_bMade = m_bOpen = true;
            int creating = kCreating;
            g_slots[m_nSlot].state.compare_exchange_strong(creating, kLive);
            return;
        }
        ReleaseSlot(m_nSlot);
        m_nSlot = -1;
        if (m_nError != kExists) return;
    }
}

CTemporaryFile::~CTemporaryFile() {
    if (m_bMade && !m_bCommitted) RemoveCopy(m_strPath);
    if (m_bOpen) CloseCopy(m_hFile);
    ReleaseSlot(m_nSlot);
}

#ifdef _WIN32
void CTemporaryFile::Close() {
    if (m_bOpen) CloseCopy(m_hFile);
    m_bOpen = false;
}

bool CTemporaryFile::Reopen() {
    m_hFile = OpenCopy(m_strPath, OPEN_EXISTING, m_nError);
    m_bOpen = m_nError == 0;
    return m_bOpen;
}
#endif

bool CTemporaryFile::Commit() {
    if (!Replace(m_strPath, m_strOriginal, m_nError)) return false;
    m_bCommitted = true;
    return true;
}

#ifdef _WIN32
void RemoveTemporaryFilesOnInterrupt() {
    SetConsoleCtrlHandler(RemoveCopiesOnControl, TRUE);
    HANDLE request = OpenEventW(SYNCHRONIZE, FALSE, tavorin::StopRequestName(GetCurrentProcessId()).c_str());
    if (request == nullptr) return;
    HANDLE thread = CreateThread(nullptr, 0, RemoveCopiesOnStopRequest, request, 0, nullptr);
    if (thread == nullptr) {
        CloseHandle(request);
        return;
    }
    CloseHandle(thread);
}
#else
sigset_t InterruptSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kInterruptSignals) sigaddset(&signals, signal);
    return signals;
}

void RemoveTemporaryFilesOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = RemoveCopiesOnSignal;
    // No handler runs inside another.
    action.sa_mask = InterruptSignals();
    for (const int signal : kInterruptSignals) sigaction(signal, &action, nullptr);
}
#endif

void RemoveTemporaryFilesAndExit(int status) {
    RemoveCopies();
    std::_Exit(status);
}

}  // namespace tags
