// tavorin-bpm writing tags to many files, ended at random moments and in
// every way a run can end midway: each file is then its old bytes or the
// whole tagged version, and decodes, and no copy outlives a run that could
// remove it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "tag_fixtures.h"

extern char** environ;

namespace {

constexpr int kFiles = 200;
constexpr int kKills = 50;
// Of each way a run is ended in the table below.
constexpr int kRoundsPerEnding = 4;

enum class EOutput { kNull, kClosedPipe, kFull };

// Starts tavorin-bpm with `args` and standard output as `output`, its
// standard error into `errors`; -1 when it could not be started. A signal
// that would dump its core dumps none.
pid_t StartBpm(const std::vector<std::string>& args, EOutput output = EOutput::kNull,
               const fs::path& errors = "/dev/null") {
    std::vector<std::string> all{TAVORIN_BPM_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A pipe whose reader has gone: the program holds its writing end alone.
    int pipe[2] = {-1, -1};
    if (output == EOutput::kClosedPipe && pipe2(pipe, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == EOutput::kClosedPipe) {
        posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, output == EOutput::kFull ? "/dev/full" : "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, TAVORIN_BPM_EXE, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    for (const int end : pipe) {
        if (end >= 0) close(end);
    }
    const rlimit noCore{0, 0};
    if (pid > 0) prlimit(pid, RLIMIT_CORE, &noCore, nullptr);
    return pid;
}

pid_t StartWriting(const std::vector<std::string>& files, EOutput output = EOutput::kNull,
                   const fs::path& errors = "/dev/null") {
    std::vector<std::string> args{"--write-tags", "-j", "4", "--"};
    args.insert(args.end(), files.begin(), files.end());
    return StartBpm(args, output, errors);
}

int WaitFor(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid ? status : -1;
}

// A process of the test's that is never left behind.
class CChild {
public:
    explicit CChild(pid_t pid = -1) : m_pid(pid) {}
    ~CChild() { End(); }
    CChild(const CChild&) = delete;
    CChild& operator=(const CChild&) = delete;
    pid_t Pid() const { return m_pid; }
    int Wait() { return WaitFor(std::exchange(m_pid, -1)); }

private:
    void End() {
        if (m_pid > 0) kill(m_pid, SIGKILL);
        if (m_pid > 0) WaitFor(m_pid);
        m_pid = -1;
    }

    pid_t m_pid;
};

bool IsCopy(const fs::path& path) { return path.filename().string().find(".tavorin-") != std::string::npos; }

std::set<fs::path> CopiesLeft(const fs::path& dir) {
    std::set<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (IsCopy(entry.path())) copies.insert(entry.path());
    }
    return copies;
}

// Waits until `dir` holds a copy not among `known` and returns it; nothing
// once `pid` has ended, which it leaves to be waited for.
std::optional<fs::path> NewCopy(const fs::path& dir, const std::set<fs::path>& known, pid_t pid) {
    for (;;) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(dir, error)) {
            if (IsCopy(entry.path()) && !known.contains(entry.path())) return entry.path();
        }
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
            return std::nullopt;
        }
        std::this_thread::yield();
    }
}

std::string Ending(int status) {
    if (WIFSIGNALED(status)) return std::string("signal ") + sigabbrev_np(WTERMSIG(status));
    if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
    return "status word " + std::to_string(status);
}

// Files of the models below, each named with its model.
struct SFiles {
    std::vector<std::string> vecPaths;
    std::vector<std::string> vecModels;
};

// A library of kFiles small files of every kind, and each kind's bytes
// before and after a whole write: the same audio is tagged the same way
// every time. Beside them in the folder, what a run has under way when its
// first line is written: the first file shorter than the three taken with
// it, done while they are being written.
class TagKill : public ::testing::Test {
protected:
    void SetUp() override {
        const struct {
            const char* name;
            const char* kind;
            double dSeconds;
            int nRate;
            int nChannels;
        } models[] = {
            // Tiny, so that many runs are quick under the sanitizers too.
            {"song.mp3", "mp3-bare", 2.0, 8000, 1},
            {"song.flac", "flac", 2.0, 8000, 1},
            {"song.ogg", "ogg", 2.0, 8000, 1},
            {"song.opus", "opus", 2.0, 8000, 1},
            {"song.wav", "wav", 2.0, 8000, 1},
            {"first.flac", "flac", 20.0, 44100, 2},
            {"taken.flac", "flac", 30.0, 44100, 2},
        };
        const fs::path model = m_scratch / "model";
        fs::create_directory(model);
        std::vector<std::string> paths;
        for (const auto& m : models) {
            const fs::path path = model / m.name;
            ASSERT_TRUE(MakeFile(path, m.kind, m.dSeconds, 120.0, m.nRate, m.nChannels)) << m.name;
            m_old[m.name] = ReadFile(path);
            paths.push_back(path.string());
        }
        ASSERT_EQ(WaitFor(StartWriting(paths)), 0);
        for (const auto& m : models) {
            const fs::path path = model / m.name;
            m_tagged[m.name] = ReadFile(path);
            ASSERT_NE(m_tagged[m.name], m_old[m.name]) << m.name << " was not tagged";
            WriteFile(path, m_old[m.name]);
            const fs::path taggedCopy = model / ("tagged." + std::string(m.name));
            WriteFile(taggedCopy, m_tagged[m.name]);
            const std::string audio = DecodedAudio(path);
            EXPECT_EQ(audio.find("undecodable"), std::string::npos) << audio;
            EXPECT_EQ(DecodedAudio(taggedCopy), audio) << m.name;
        }

        fs::create_directory(m_dir);
        const auto add = [this](SFiles& files, const std::string& name, const std::string& modelName) {
            files.vecPaths.push_back((m_dir / (name + fs::path(modelName).extension().string())).string());
            files.vecModels.push_back(modelName);
        };
        for (std::size_t i = 0; i < kFiles; ++i) add(m_library, "file" + std::to_string(i), models[i % 5].name);
        add(m_underWay, "first", "first.flac");
        for (int i = 1; i <= 3; ++i) add(m_underWay, "taken" + std::to_string(i), "taken.flac");
        Restore(m_library);
        // How long a whole run takes here, so that the kills land within one.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(WaitFor(StartWriting(m_library.vecPaths)), 0);
        m_whole = std::chrono::steady_clock::now() - start;
    }

    void Restore(const SFiles& files) {
        for (std::size_t i = 0; i < files.vecPaths.size(); ++i) WriteFile(files.vecPaths[i], m_old[files.vecModels[i]]);
    }

    // Fails for each file that is neither; counts those of each.
    void ExpectOldOrWhole(const SFiles& files, int& olds, int& whole) {
        olds = whole = 0;
        for (std::size_t i = 0; i < files.vecPaths.size(); ++i) {
            const std::string bytes = ReadFile(files.vecPaths[i]);
            if (bytes == m_old[files.vecModels[i]]) {
                ++olds;
            } else if (bytes == m_tagged[files.vecModels[i]]) {
                ++whole;
            } else {
                ADD_FAILURE() << files.vecPaths[i] << " is neither its old bytes nor the tagged version";
            }
        }
    }

    CScratch m_scratch;
    const fs::path m_dir = m_scratch / "library";
    std::map<std::string, std::string> m_old, m_tagged;
    SFiles m_library;
    SFiles m_underWay;
    std::chrono::steady_clock::duration m_whole{};
};

TEST_F(TagKill, FilesWrittenWhenKilledAreOldOrWholeAndDecode) {
    std::mt19937 random(20261223);
    int midway = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Restore(m_library);
        const int signal = kill % 2 == 0 ? SIGTERM : SIGKILL;
        const pid_t pid = StartWriting(m_library.vecPaths);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::uniform_real_distribution<double>(0.0, 1.0)(random) * m_whole);
        ::kill(pid, signal);
        WaitFor(pid);
        int olds = 0, whole = 0;
        ExpectOldOrWhole(m_library, olds, whole);
        if (olds > 0 && whole > 0) ++midway;
        const std::set<fs::path> copies = CopiesLeft(m_dir);
        if (signal == SIGTERM) {
            EXPECT_TRUE(copies.empty()) << copies.size() << " copies left after SIGTERM";
        }
        for (const fs::path& copy : copies) fs::remove(copy);
    }
    EXPECT_GT(midway, 0) << "no kill landed while files were being written";
}

// Each way a run can end while it writes. The signals are sent to a run
// of the library as a copy is seen, the first to the twentieth the run
// makes; a run whose standard output cannot be written ends at its first
// line, while the files taken with the first are being written.
TEST_F(TagKill, EveryEndingLeavesFilesOldOrWholeAndNoCopy) {
    const struct {
        const char* what;
        std::vector<int> signals;  // sent one after the other
        EOutput output;
        int nError;  // the write error said, for an output that fails
    } endings[] = {
        {"SIGHUP", {SIGHUP}, EOutput::kNull, 0},
        {"SIGINT", {SIGINT}, EOutput::kNull, 0},
        {"SIGQUIT", {SIGQUIT}, EOutput::kNull, 0},
        {"SIGTERM", {SIGTERM}, EOutput::kNull, 0},
        {"a pipe whose reader has gone", {}, EOutput::kClosedPipe, EPIPE},
        {"a full standard output", {}, EOutput::kFull, ENOSPC},
    };
    std::mt19937 random(20260611);
    const fs::path errors = m_scratch / "errors";
    for (int round = 0; round < kRoundsPerEnding; ++round) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(ending.what) + ", round " + std::to_string(round));
            const SFiles& files = ending.signals.empty() ? m_underWay : m_library;
            Restore(files);
            CChild run(StartWriting(files.vecPaths, ending.output, errors));
            ASSERT_GT(run.Pid(), 0);
            if (!ending.signals.empty()) {
                std::set<fs::path> seen;
                for (int copies = std::uniform_int_distribution(1, 20)(random); copies > 0; --copies) {
                    const std::optional<fs::path> copy = NewCopy(m_dir, seen, run.Pid());
                    ASSERT_TRUE(copy) << "the run ended before it was stopped";
                    seen.insert(*copy);
                }
                for (const int signal : ending.signals) kill(run.Pid(), signal);
            }
            const int status = run.Wait();
            if (ending.signals.empty()) {
                EXPECT_EQ(Ending(status), "status 1");
                EXPECT_NE(ReadFile(errors).find(std::string("tavorin-bpm: write error: ") + std::strerror(ending.nError)),
                          std::string::npos)
                    << ReadFile(errors);
            } else {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending.signals.back()) << Ending(status);
            }
            int olds = 0, whole = 0;
            ExpectOldOrWhole(files, olds, whole);
            // A busy machine may finish the first file last.
            if (!ending.signals.empty()) {
                EXPECT_GT(olds, 0) << "the run was not ended midway";
            }
            const std::set<fs::path> left = CopiesLeft(m_dir);
            EXPECT_TRUE(left.empty()) << left.size() << " copies left";
            // Each ending is judged on its own.
            for (const fs::path& copy : left) fs::remove(copy);
        }
    }
    Restore(m_library);
    ASSERT_EQ(WaitFor(StartWriting(m_library.vecPaths)), 0);
    int olds = 0, whole = 0;
    ExpectOldOrWhole(m_library, olds, whole);
    EXPECT_EQ(whole, kFiles);
    EXPECT_EQ(CopiesLeft(m_dir), std::set<fs::path>{});
}

}  // namespace
