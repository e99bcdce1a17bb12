#pragma once

// Files of the formats FFmpeg reads, made at test time by Debian's ffmpeg
// from audio the analysis fixtures write (on Linux, where it runs as a
// POSIX process), or kept beside the tests.

#include <string>
#include <vector>

#ifndef _WIN32
// The options ffmpeg is given after the inputs to make each kind of file:
// the codec, and the container by the name's extension.
struct SFfmpegKind {
    const char* name;  // of the file made, its extension naming the container
    std::vector<std::string> options;
};

// Runs `ffmpeg -nostdin -v error -y ARGS...` in `folder`; whether it made
// what was asked.
bool RunFfmpeg(const std::string& folder, const std::vector<std::string>& args);

// Options that put a small picture of `seconds` beside the audio, as the
// first stream: the audio of a video file.
std::vector<std::string> WithPicture(double seconds);
#endif

// Where the files committed beside the tests are.
std::string TestDataPath(const std::string& name);
