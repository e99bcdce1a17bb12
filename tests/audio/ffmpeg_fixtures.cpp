/*
 * Spawns the ffmpeg command and waits for it to end, and builds the input options and data paths
 * for audio tests.
 */
#include "ffmpeg_fixtures.h"

#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

bool RunFfmpeg(const std::string& folder, const std::vector<std::string>& args) {
    std::vector<std::string> all{"ffmpeg", "-nostdin", "-v", "error", "-y"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must stay unchanged until the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    // waitpid runs only after a successful spawn, since a failed one leaves no valid pid to wait
    // for.
    const bool ran =
        posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid;
    posix_spawn_file_actions_destroy(&actions);
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> WithPicture(double seconds) {
    // For 2.5 seconds this ends in duration=2.500000, as std::to_string writes six decimals.
    return {"-f", "lavfi", "-i", "color=size=64x48:rate=25:duration=" + std::to_string(seconds)};
}
#endif

std::string TestDataPath(const std::string& name) { return std::string(TAVORIN_AUDIO_TEST_DATA) + "/" + name; }
