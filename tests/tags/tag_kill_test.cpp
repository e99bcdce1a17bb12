// tavorin-bpm writing tags to many files, killed at random moments: each
// file is then its old bytes or the whole tagged version, and decodes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <random>
#include <thread>

#include "tag_fixtures.h"

extern char** environ;

namespace {

constexpr int kFiles = 200;
constexpr int kKills = 50;

pid_t StartWriting(const std::vector<std::string>& files) {
    std::vector<std::string> all{TAVORIN_BPM_EXE, "--write-tags", "-j", "4", "--"};
    all.insert(all.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, TAVORIN_BPM_EXE, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid ? status : -1;
}

std::vector<fs::path> CopiesLeft(const fs::path& dir) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".tavorin-") != std::string::npos) copies.push_back(entry.path());
    }
    return copies;
}

TEST(TagKill, FilesWrittenWhenKilledAreOldOrWholeAndDecode) {
    CScratch scratch;
    const char* kinds[][2] = {{"mp3-bare", "mp3"}, {"flac", "flac"}, {"ogg", "ogg"}, {"opus", "opus"}, {"wav", "wav"}};
    // Each kind, its old bytes and its tagged bytes: the same audio is
    // tagged the same way every time.
    std::map<std::string, std::string> old, tagged;
    const fs::path model = scratch / "model";
    fs::create_directory(model);
    std::vector<std::string> models;
    for (const auto& kind : kinds) {
        const fs::path path = model / (std::string("song.") + kind[1]);
        // Tiny, so that 50 runs are quick under the sanitizers too.
        ASSERT_TRUE(MakeFile(path, kind[0], 2.0, 120.0, 8000, 1)) << kind[0];
        old[kind[1]] = ReadFile(path);
        models.push_back(path.string());
    }
    ASSERT_EQ(WaitFor(StartWriting(models)), 0);
    for (const auto& kind : kinds) {
        const fs::path path = model / (std::string("song.") + kind[1]);
        tagged[kind[1]] = ReadFile(path);
        ASSERT_NE(tagged[kind[1]], old[kind[1]]) << kind[1] << " was not tagged";
        WriteFile(path, old[kind[1]]);
        const fs::path taggedCopy = model / (std::string("tagged.") + kind[1]);
        WriteFile(taggedCopy, tagged[kind[1]]);
        const std::string audio = DecodedAudio(path);
        EXPECT_EQ(audio.find("undecodable"), std::string::npos) << audio;
        EXPECT_EQ(DecodedAudio(taggedCopy), audio) << kind[1];
    }

    const fs::path dir = scratch / "library";
    fs::create_directory(dir);
    std::vector<std::string> files;
    std::vector<std::string> kindOf;
    for (std::size_t i = 0; i < kFiles; ++i) {
        const char* extension = kinds[i % std::size(kinds)][1];
        files.push_back((dir / ("file" + std::to_string(i) + "." + extension)).string());
        kindOf.emplace_back(extension);
        WriteFile(files.back(), old[extension]);
    }
    // How long a whole run takes here, so that the kills land within one.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(WaitFor(StartWriting(files)), 0);
    const auto whole = std::chrono::steady_clock::now() - start;

    std::mt19937 random(20261223);
    int midway = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        for (std::size_t i = 0; i < files.size(); ++i) WriteFile(files[i], old[kindOf[i]]);
        const int signal = kill % 2 == 0 ? SIGTERM : SIGKILL;
        const pid_t pid = StartWriting(files);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::uniform_real_distribution<double>(0.0, 1.0)(random) * whole);
        ::kill(pid, signal);
        WaitFor(pid);
        int olds = 0, whole_files = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string bytes = ReadFile(files[i]);
            if (bytes == old[kindOf[i]]) {
                ++olds;
            } else if (bytes == tagged[kindOf[i]]) {
                ++whole_files;
            } else {
                ADD_FAILURE() << files[i] << " is neither its old bytes nor the tagged version";
            }
        }
        if (olds > 0 && whole_files > 0) ++midway;
        const std::vector<fs::path> copies = CopiesLeft(dir);
        if (signal == SIGTERM) {
            EXPECT_TRUE(copies.empty()) << copies.size() << " copies left after SIGTERM";
        }
        for (const fs::path& copy : copies) fs::remove(copy);
    }
    EXPECT_GT(midway, 0) << "no kill landed while files were being written";
}

}  // namespace
