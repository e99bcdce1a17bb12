#include "temp_files.h"

#include "bpm_tag.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace tags {

namespace {

// One slot per copy being written at once: more than tavorin-bpm's most jobs.
constexpr int kSlots = 1100;
constexpr std::size_t kPathBytes = 4096;
// How long the handler waits for another thread to finish making its copy.
constexpr long kCreatingWaitNs = 2'000'000'000;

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

long ThreadId() { return static_cast<long>(syscall(SYS_gettid)); }

long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000L + now.tv_nsec;
}

// Only async-signal-safe calls. A slot another thread is still making its
// copy in is waited for, since the file may appear after the handler has
// passed; one of this thread's own is removed at once, as nothing more
// runs on it.
void RemoveCopies(int signal) {
    g_interrupted.store(true);
    const long self = ThreadId();
    for (SSlot& slot : g_slots) {
        const long until = NowNs() + kCreatingWaitNs;
        int state = slot.state.load();
        while ((state == kClaimed || state == kCreating) && slot.thread.load() != self && NowNs() < until) {
            sched_yield();
            state = slot.state.load();
        }
        if ((state == kCreating || state == kLive) && slot.state.compare_exchange_strong(state, kRemoved)) {
            unlink(slot.path);
        }
    }
    std::signal(signal, SIG_DFL);
    raise(signal);
}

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

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CTemporaryFile::CTemporaryFile(const std::string& original) : m_strOriginal(original) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    // Within NAME_MAX whatever the original's length: its name is shortened.
    std::string name = NameOf(original).substr(0, 200);
    const std::string folder = FolderOf(original);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'x');
        for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
        m_strPath = folder + "/." + name + ".tavorin-" + suffix;
        m_nSlot = ClaimSlot(m_strPath);
        if (m_nSlot < 0) {
            m_nError = g_interrupted.load() ? EINTR : ENAMETOOLONG;
            return;
        }
        m_nFd = open(m_strPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_nFd >= 0) {
            int creating = kCreating;
            g_slots[m_nSlot].state.compare_exchange_strong(creating, kLive);
            m_nError = 0;
            return;
        }
        m_nError = errno;
        ReleaseSlot(m_nSlot);
        m_nSlot = -1;
        if (m_nError != EEXIST) return;
    }
}

CTemporaryFile::~CTemporaryFile() {
    if (m_nFd >= 0) {
        if (!m_bCommitted) unlink(m_strPath.c_str());
        close(m_nFd);
    }
    ReleaseSlot(m_nSlot);
}

bool CTemporaryFile::Commit() {
    if (rename(m_strPath.c_str(), m_strOriginal.c_str()) != 0) return false;
    m_bCommitted = true;
    return true;
}

void RemoveTemporaryFilesOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = RemoveCopies;
    sigemptyset(&action.sa_mask);
    // Neither handler runs inside the other.
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace tags
