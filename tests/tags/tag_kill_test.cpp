// tavorin-bpm writing tags to many files, ended at random moments and in
// every way a run can end midway: each file is then its old bytes or the
// whole tagged version, and decodes; no copy outlives a run that could
// remove it, and the next write to the folder removes those that SIGKILL
// left, never one whose writer still runs nor a file not of its own.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The test first tags one small model file of each kind to learn the two byte strings a file may
// hold, then times a full run over a folder of 200 untagged files. After that, each round puts the
// old bytes back, starts the program as a child process, signals it after a random part of that
// time and compares each file with the two strings. The order matters: files are restored before
// each start, and the child is reaped before they are read.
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

// Gives the raw wait status: 0 stands for a normal exit with code 0, while death by a signal is
// nonzero.
int WaitFor(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid ? status : -1;
}

// A process of the test's that is never left behind, even stopped.
class CChild {
public:
    explicit CChild(pid_t pid = -1) : m_pid(pid) {}
    ~CChild() { End(); }
    CChild(const CChild&) = delete;
    CChild& operator=(const CChild&) = delete;
    // Ends the one before.
    void Start(pid_t pid) {
        End();
        m_pid = pid;
    }
    pid_t Pid() const { return m_pid; }
    int Wait() { return WaitFor(std::exchange(m_pid, -1)); }
    // True once it has stopped; false once it has ended.
    bool WaitStopped() {
        int status = 0;
        if (waitpid(m_pid, &status, WUNTRACED) == m_pid && WIFSTOPPED(status)) return true;
        m_pid = -1;
        return false;
    }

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
// line, while the files taken with the first are being written. A copy
// SIGKILL leaves must be gone once the next run has written into the
// folder, and none may be left after the last.
TEST_F(TagKill, EveryEndingLeavesFilesOldOrWholeAndTheNextWriteRemovesWhatSigkillLeft) {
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
        {"SIGKILL", {SIGKILL}, EOutput::kNull, 0},
        {"SIGTERM then SIGKILL", {SIGTERM, SIGKILL}, EOutput::kNull, 0},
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
            const std::set<fs::path> before = CopiesLeft(m_dir);
            CChild run(StartWriting(files.vecPaths, ending.output, errors));
            ASSERT_GT(run.Pid(), 0);
            if (!ending.signals.empty()) {
                std::set<fs::path> seen = before;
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
                // The last signal, or SIGTERM when its handler was done first.
                EXPECT_TRUE(WIFSIGNALED(status) && std::find(ending.signals.begin(), ending.signals.end(),
                                                             WTERMSIG(status)) != ending.signals.end())
                    << Ending(status);
            }
            int olds = 0, whole = 0;
            ExpectOldOrWhole(files, olds, whole);
            // A busy machine may finish the first file last.
            if (!ending.signals.empty()) {
                EXPECT_GT(olds, 0) << "the run was not ended midway";
            }
            const std::set<fs::path> left = CopiesLeft(m_dir);
            for (const fs::path& copy : before) EXPECT_FALSE(left.contains(copy)) << copy << " outlived a later write";
            if (std::find(ending.signals.begin(), ending.signals.end(), SIGKILL) == ending.signals.end()) {
                EXPECT_TRUE(left.empty()) << left.size() << " copies left";
                // Each ending is judged on its own.
                for (const fs::path& copy : left) fs::remove(copy);
            }
        }
    }
    Restore(m_library);
    ASSERT_EQ(WaitFor(StartWriting(m_library.vecPaths)), 0);
    int olds = 0, whole = 0;
    ExpectOldOrWhole(m_library, olds, whole);
    EXPECT_EQ(whole, kFiles);
    EXPECT_EQ(CopiesLeft(m_dir), std::set<fs::path>{});
}

// Starts `writer` writing `file` with a tempo given and sends it `signal`
// (SIGSTOP or SIGKILL) once its copy holds bytes: the copy, or nothing
// when each try's write was done first.
std::optional<fs::path> CatchWriting(CChild& writer, const fs::path& file, int signal) {
    const fs::path dir = file.parent_path();
    const std::string bytes = ReadFile(file);
    for (int attempt = 0; attempt < 5; ++attempt) {
        WriteFile(file, bytes);
        const std::set<fs::path> known = CopiesLeft(dir);
        writer.Start(StartBpm({"--write-tags", "--tempo", "100", "--", file.string()}));
        std::optional<fs::path> copy;
        for (siginfo_t info{}; !copy;) {
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(dir, error)) {
                if (IsCopy(entry.path()) && !known.contains(entry.path()) && entry.file_size(error) > 0) {
                    copy = entry.path();
                }
            }
            if (waitid(P_PID, static_cast<id_t>(writer.Pid()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == writer.Pid()) {
                break;
            }
        }
        if (!copy) continue;
        kill(writer.Pid(), signal);
        const bool caught = signal == SIGSTOP ? writer.WaitStopped() : writer.Wait() != -1;
        if (caught && fs::exists(*copy)) return copy;
    }
    return std::nullopt;
}

// A later write to a folder removes the copy a killed writer left there,
// and nothing else: not the copy of a writer that still runs (stopped, so
// that it holds its copy while the other writes), not a copy of the older
// six letters, which nothing tells whether its writer is gone, nor a name
// not quite of the pattern, a folder, a link or a FIFO of the name, a file
// of two links or another user's.
TEST(TagCleanup, ALaterWriteRemovesTheCopiesOfWritersThatHaveGoneAndNothingElse) {
    CScratch scratch;
    const fs::path dir = scratch / "shared";
    fs::create_directory(dir);
    // Long enough that its write is seen under way.
    const fs::path live = dir / "live.wav", dead = dir / "dead.wav", later = dir / "later.wav";
    ASSERT_TRUE(MakeFile(live, "wav", 60.0, 120.0, 44100, 2));
    fs::copy_file(live, dead);
    fs::copy_file(live, later);
    const std::string old = ReadFile(live);
    const std::string audio = DecodedAudio(live);

    CChild killed, stopped;
    const std::optional<fs::path> deadCopy = CatchWriting(killed, dead, SIGKILL);
    ASSERT_TRUE(deadCopy) << "no write was caught under way";
    const std::optional<fs::path> liveCopy = CatchWriting(stopped, live, SIGSTOP);
    ASSERT_TRUE(liveCopy) << "no write was caught under way";

    const std::string text = "not a copy of the program's";
    std::vector<fs::path> regular = {dir / ".song.wav.tavorin-abc123", dir / "song.wav.tavorin-abcd1234",
                                     dir / ".song.wav.tavorin-abcd123_", dir / ".song.wav.tavorin-abcd1234.part",
                                     dir / "..tavorin-abcd1234", dir / ".linked.wav.tavorin-abcd1234",
                                     dir / "target"};
    // Root can give a file away; anyone else makes only their own.
    const fs::path other = dir / ".other.wav.tavorin-abcd1234";
    if (geteuid() == 0) regular.push_back(other);
    for (const fs::path& path : regular) WriteFile(path, text);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(other.c_str(), 65534, 65534), 0);
    }
    fs::create_hard_link(dir / ".linked.wav.tavorin-abcd1234", dir / "linked");
    const fs::path folder = dir / ".folder.wav.tavorin-abcd1234", link = dir / ".link.wav.tavorin-abcd1234",
                   fifo = dir / ".fifo.wav.tavorin-abcd1234";
    fs::create_directory(folder);
    fs::create_symlink("target", link);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(Ending(WaitFor(StartBpm({"--write-tags", "--tempo", "100", "--", later.string()}))), "status 0");
    EXPECT_FALSE(fs::exists(*deadCopy)) << "the killed writer's copy was left";
    EXPECT_TRUE(fs::exists(*liveCopy)) << "the stopped writer's copy was removed";
    for (const fs::path& path : regular) EXPECT_EQ(ReadFile(path), text) << path;
    EXPECT_EQ(fs::hard_link_count(dir / "linked"), 2U);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));

    // The stopped writer goes on and writes its file whole.
    kill(stopped.Pid(), SIGCONT);
    EXPECT_EQ(Ending(stopped.Wait()), "status 0");
    EXPECT_FALSE(fs::exists(*liveCopy));
    for (const fs::path& file : {live, later}) EXPECT_NE(ReadFile(file), old) << file << " was not tagged";
    for (const fs::path& file : {live, dead, later}) EXPECT_EQ(DecodedAudio(file), audio) << file;
}

}  // namespace
