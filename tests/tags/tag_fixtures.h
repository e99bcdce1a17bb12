#pragma once

// Files for the tag tests, made at test time by the encoders users have:
// sox, lame, flac, oggenc, opusenc and ffmpeg, from drums the analysis
// fixtures write, and tagged by Python's mutagen where the encoder tags too
// little; and what mutagen, an independent reader, finds in them.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bpm_tag.h"

namespace fs = std::filesystem;

// The exit status of a program found on PATH, its standard output in
// `out` when given, its standard error discarded.
int RunProgram(const std::vector<std::string>& argv, std::string* out = nullptr);

// A case of a tagged file: its name, how it is made, and its format.
struct SMadeFile {
    const char* name;
    tags::EFormat format;
    // Tags it carries besides the tempo, in the maker's options.
    const char* kind;
};

// Every kind a round trip covers: MP3 with ID3v2.3, v2.4 and ID3v1 alone,
// FLAC with a TEMPO field alone, Ogg Vorbis, Opus with a cover picture,
// WAV with LIST/INFO and with an ID3 chunk, AIFF; and built with FFmpeg,
// which decodes them, M4A of AAC and of ALAC with a cover and a freeform
// item, the index after the audio and before it, and before it with no
// padding; WavPack and Monkey's Audio with APE tags and a cover; WMA with
// a cover and padding, and without padding.
const std::vector<SMadeFile>& MadeFileKinds();

// Makes `kind` at `path` from `seconds` of drums at `bpm`, of `rate` Hz and
// `channels`; false when a tool failed.
bool MakeFile(const fs::path& path, const std::string& kind, double seconds = 4.0, double bpm = 120.0,
              int rate = 22050, int channels = 2);

// The lines a Python script of mutagen's prints for `path` (its one
// argument), or "mutagen failed" alone when it fails.
std::vector<std::string> MutagenLines(const char* script, const fs::path& path);

// mutagen's reading: the ID3 version ("2.3", "1.1", or "-" for none, as
// mutagen reports it), then each tag field a line, sorted, a Vorbis field's
// name in lower case (its case means nothing).
std::vector<std::string> MutagenTags(const fs::path& path);

// The decoded audio, through the analyser's reader, as bytes.
std::string DecodedAudio(const fs::path& path);

// Who a case runs as, with the groups it is of besides `gid`.
struct SUser {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// What `run` says, run as `user` in a child process of its own when this
// one is root; else here, as whoever this is.
std::string RunAs(const SUser& user, const std::function<std::string()>& run);

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& bytes);

// A folder of the test's own, removed with it.
class CScratch {
public:
    CScratch();
    ~CScratch();
    CScratch(const CScratch&) = delete;
    CScratch& operator=(const CScratch&) = delete;
    const fs::path& Path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};
