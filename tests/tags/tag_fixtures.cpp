/*
 * Builds small audio files with known tags, and reads tags and sound back as strings a test can
 * compare. MakeFile writes drums to a temporary WAV, which for nearly every kind then goes through
 * an outside encoder, and often a short mutagen script, started by RunProgram. MutagenTags lists
 * tags by the same route, while DecodedAudio decodes in this process. RunAs does work as another
 * user in a forked child, and CScratch owns the folder a test writes in. Failures come back as
 * false, -1 or a telling string, so callers have to check the result.
 */
#include "tag_fixtures.h"

#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "audio_reader.h"
#include "fixtures.h"
#include "reasons.h"

// Handed to posix_spawnp, so that programs run with the environment of the test.
extern char** environ;

namespace {

// Python's own: mutagen is Debian's package, not some other interpreter's.
constexpr const char* kPython = "/usr/bin/python3";

// The first line printed is the tag version, or "-" where the tags have none. The rest is sorted,
// so the order of fields in the file does not matter. ID3 tags have getall and print whole frames;
// list-like tags, such as Vorbis comments, get lower-case keys, so TITLE and title compare equal;
// others print as key and value.
constexpr const char* kMutagenDump = R"(
import sys, mutagen
f = mutagen.File(sys.argv[1])
version = getattr(f.tags, "version", None) if f is not None and f.tags is not None else None
print("-" if version is None else "%d.%d" % (version[0], version[1]))
lines = []
if f is not None and f.tags is not None:
    if hasattr(f.tags, "getall"):
        lines = [frame.pprint() for frame in f.tags.values()]
    elif isinstance(f.tags, list):
        lines = ["%s=%s" % (k.lower(), v) for k, v in f.tags]
    else:
        lines = ["%s=%s" % (k, v) for k, v in f.tags.items()]
for line in sorted(lines):
    print(line)
)";

// The fields a tagger gives an M4A file: text, a cover and a freeform item.
constexpr const char* kMp4Tags = R"(
import sys
from mutagen.mp4 import MP4, MP4Cover, MP4FreeForm
f = MP4(sys.argv[1])
f["\xa9nam"] = "Song"
f["\xa9ART"] = "Band"
f["\xa9alb"] = "Album"
f["covr"] = [MP4Cover(b"not really a PNG", MP4Cover.FORMAT_PNG)]
f["----:com.apple.iTunes:MOOD"] = [MP4FreeForm(b"calm")]
f.save()
)";

// And those of an APE tag, the cover a binary item.
constexpr const char* kApeTags = R"py(
import sys, mutagen
from mutagen.apev2 import APEValue, BINARY
f = mutagen.File(sys.argv[1])
if f.tags is None:
    f.add_tags()
f.tags["Title"] = "Song"
f.tags["Artist"] = "Band"
f.tags["Album"] = "Album"
f.tags["Cover Art (Front)"] = APEValue(b"cover.png\0not really a PNG", BINARY)
f.save()
)py";

// And those of an ASF header, as Windows Media Player writes them: title
// and artist in the content description, the album and a cover picture
// among the attributes.
constexpr const char* kAsfTags = R"(
import sys, struct
from mutagen.asf import ASF, ASFByteArrayAttribute
f = ASF(sys.argv[1])
f["Title"] = ["Song"]
f["Author"] = ["Band"]
f["WM/AlbumTitle"] = ["Album"]
picture = b"\x03" + struct.pack("<I", 16) + "image/png\0\0".encode("utf-16-le") + b"not really a PNG"
f["WM/Picture"] = [ASFByteArrayAttribute(picture)]
f.save()
)";

// Runs Debian's ffmpeg on `in` with `options`, into `out`.
bool Ffmpeg(const std::string& in, std::vector<std::string> options, const std::string& out) {
    // The options stand between input and output, where ffmpeg applies them to the output. With -y
    // an existing output is replaced without a question.
    std::vector<std::string> args{"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", in};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(out);
    return RunProgram(args) == 0;
}

// Drums with a LIST/INFO chunk after the audio, as taggers of WAV write it.
std::string WithInfoChunk(std::string wav) {
    // Thirteen letters and the NUL make 14 bytes. RIFF chunks start at even offsets, so an odd
    // size would need a pad byte after it.
    const std::string software("Tavorin tests", 14);  // with its NUL: an even size
    std::string info = "INFOISFT";
    const auto size = static_cast<std::uint32_t>(software.size());
    // RIFF sizes are little-endian, lowest byte first: 14 becomes 0E 00 00 00.
    for (int i = 0; i < 4; ++i) info += static_cast<char>((size >> (8 * i)) & 0xFF);
    info += software;
    std::string chunk = "LIST";
    // Counts what follows the size field: INFO, ISFT, the inner size and the text, 4 + 4 + 4 + 14
    // = 26 bytes.
    const auto chunkSize = static_cast<std::uint32_t>(info.size());
    for (int i = 0; i < 4; ++i) chunk += static_cast<char>((chunkSize >> (8 * i)) & 0xFF);
    wav += chunk + info;
    // The size at offset 4 covers all but the first 8 bytes of the file. Without this update the
    // new chunk would lie beyond the end the header declares.
    const auto riffSize = static_cast<std::uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + static_cast<std::size_t>(i)] = static_cast<char>((riffSize >> (8 * i)) & 0xFF);
    return wav;
}

}  // namespace

// Finds the program on PATH, waits for it and returns its exit status, or -1 when it could not be
// started or ended by a signal. Its stderr is discarded; its stdout is too, unless `out` is given.
int RunProgram(const std::vector<std::string>& argv, std::string* out) {
    const fs::path outFile = fs::temp_directory_path() / ("tavorin-tags-out-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(std::random_device{}()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to a file and not a pipe, so the program can print any amount while this process
    // only waits for it to end.
    posix_spawn_file_actions_addopen(&actions, 1, out ? outFile.c_str() : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The spawn call wants mutable, null-terminated arguments. This copy owns their characters and
    // must neither change nor go away while `args` points into it.
    std::vector<std::string> all = argv;
    std::vector<char*> args;
    for (std::string& a : all) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0 && waitpid(pid, &status, 0) == pid) {
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        status = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // If the program never started there may be no file: ReadFile then gives an empty string, and
    // removing a missing file is no error.
    if (out) {
        *out = ReadFile(outFile);
        fs::remove(outFile);
    }
    return status;
}

const std::vector<SMadeFile>& MadeFileKinds() {
    // Built on the first call and kept, so the returned reference stays valid. Each last column
    // must be a kind MakeFile knows.
    static const std::vector<SMadeFile> kinds = {
        {"id3v23.mp3", tags::EFormat::kMp3, "mp3-id3v2.3"},
        {"id3v24.mp3", tags::EFormat::kMp3, "mp3-id3v2.4"},
        {"id3v1.mp3", tags::EFormat::kMp3, "mp3-id3v1"},
        {"tempo.flac", tags::EFormat::kFlac, "flac-tempo"},
        {"song.ogg", tags::EFormat::kOggVorbis, "ogg"},
        {"song.opus", tags::EFormat::kOpus, "opus"},
        {"info.wav", tags::EFormat::kWav, "wav-info"},
        {"id3.wav", tags::EFormat::kWav, "wav-id3"},
        {"song.aiff", tags::EFormat::kAiff, "aiff"},
#if TAVORIN_FFMPEG
        {"aac.m4a", tags::EFormat::kM4a, "m4a-aac"},
        {"alac.m4a", tags::EFormat::kM4a, "m4a-alac"},
        {"faststart.m4a", tags::EFormat::kM4a, "m4a-faststart"},
        {"tight.m4a", tags::EFormat::kM4a, "m4a-tight"},
        {"song.wv", tags::EFormat::kWavPack, "wv"},
        {"clicks.ape", tags::EFormat::kMonkeysAudio, "ape"},
        {"song.wma", tags::EFormat::kWma, "wma"},
        {"tight.wma", tags::EFormat::kWma, "wma-tight"},
#endif
    };
    return kinds;
}

// Returns false when a step fails or the kind is unknown. Several encoders choose the container
// from the extension of `path`, so it has to suit the kind.
bool MakeFile(const fs::path& path, const std::string& kind, double seconds, double bpm, int rate, int channels) {
    // Lies beside the result, as song.flac.source.wav for song.flac, and is removed below so that
    // only the result stays in the folder.
    const fs::path wav = path.string() + ".source.wav";
    SSignal signal;
    signal.nSampleRate = rate;
    signal.nChannels = channels;
    AppendDrums(signal, bpm, seconds);
    if (!WriteAudio(wav.string(), signal, SF_FORMAT_WAV | SF_FORMAT_PCM_16)) return false;
    const std::string in = wav.string(), out = path.string();
    bool made = false;
    if (kind == "mp3-id3v2.3") {
        made = RunProgram({"lame", "--quiet", "--id3v2-only", "--tt", "Song", "--ta", "Band", "--tc", "kept", in, out}) == 0;
    } else if (kind == "mp3-id3v2.4") {
        // mutagen writes version 2.4 unless told otherwise.
        made = RunProgram({"lame", "--quiet", "-t", in, out}) == 0 &&
               RunProgram({kPython, "-c",
                           "import sys\nfrom mutagen.id3 import ID3, TIT2, TPE1\nt = ID3()\n"
                           "t.add(TIT2(encoding=3, text='Song'))\nt.add(TPE1(encoding=3, text='Band'))\nt.save(sys.argv[1])",
                           out}) == 0;
    } else if (kind == "mp3-id3v1") {
        made = RunProgram({"lame", "--quiet", "--id3v1-only", "--tt", "Song", "--ta", "Band", in, out}) == 0;
    } else if (kind == "mp3-bare") {
        made = RunProgram({"lame", "--quiet", "-t", in, out}) == 0;
    } else if (kind == "flac-tempo") {
        // Without --force, flac refuses to replace an existing file, so `path` must be new.
        made = RunProgram({"flac", "--silent", "-T", "TITLE=Song", "-T", "TEMPO=99", "-o", out, in}) == 0;
    } else if (kind == "flac") {
        made = RunProgram({"flac", "--silent", "-T", "TITLE=Song", "-o", out, in}) == 0;
    } else if (kind == "ogg") {
        made = RunProgram({"oggenc", "--quiet", "-t", "Song", "-a", "Band", "-o", out, in}) == 0;
    } else if (kind == "opus") {
        // With a cover, which TagLib reads as a picture beside the fields.
        made = RunProgram({"opusenc", "--quiet", "--title", "Song", "--artist", "Band", in, out}) == 0 &&
               RunProgram({kPython, "-c",
                           "import sys, base64\nfrom mutagen.oggopus import OggOpus\nfrom mutagen.flac import Picture\n"
                           "p = Picture()\np.type = 3\np.mime = 'image/png'\np.data = b'not really a PNG'\n"
                           "f = OggOpus(sys.argv[1])\nf['METADATA_BLOCK_PICTURE'] = [base64.b64encode(p.write()).decode()]\nf.save()",
                           out}) == 0;
    } else if (kind == "ogg-coverart") {
        // Holds its cover in a COVERART field, where the opus kind uses METADATA_BLOCK_PICTURE.
        made = RunProgram({"oggenc", "--quiet", "-t", "Song", "-c", "COVERART=bm90IGEgUE5H", "-o", out, in}) == 0;
    } else if (kind == "wav-info") {
        WriteFile(path, WithInfoChunk(ReadFile(wav)));
        made = true;
    } else if (kind == "wav-id3") {
        made = RunProgram({"sox", in, out}) == 0 &&
               RunProgram({kPython, "-c",
                           "import sys\nfrom mutagen.wave import WAVE\nfrom mutagen.id3 import TIT2\nf = WAVE(sys.argv[1])\n"
                           "f.add_tags()\nf.tags.add(TIT2(encoding=3, text='Song'))\nf.save(v2_version=3)",
                           out}) == 0;
    } else if (kind == "wav") {
        made = RunProgram({"sox", in, out}) == 0;
    } else if (kind == "aiff") {
        made = RunProgram({"sox", in, out}) == 0;
    } else if (kind == "m4a-aac" || kind == "m4a-alac" || kind == "m4a-faststart") {
        // The index after the audio, as ffmpeg writes it, or before it.
        std::vector<std::string> options{"-c:a", kind == "m4a-alac" ? "alac" : "aac"};
        // With the index in front, a tag that grows can push the audio along, and the offsets in
        // the index then have to follow.
        if (kind == "m4a-faststart") options.insert(options.end(), {"-movflags", "+faststart"});
        made = Ffmpeg(in, options, out) && RunProgram({kPython, "-c", kMp4Tags, out}) == 0;
    } else if (kind == "m4a-tight") {
        // The index before the audio with no room to spare: ffmpeg's tags alone.
        made = Ffmpeg(
            in, {"-c:a", "aac", "-movflags", "+faststart", "-metadata", "title=Song", "-metadata", "artist=Band"}, out);
    } else if (kind == "wv") {
        made = Ffmpeg(in, {"-c:a", "wavpack"}, out) && RunProgram({kPython, "-c", kApeTags, out}) == 0;
    } else if (kind == "wma") {
        made = Ffmpeg(in, {"-c:a", "wmav2"}, out) && RunProgram({kPython, "-c", kAsfTags, out}) == 0;
    } else if (kind == "wma-tight") {
        // ffmpeg's tags alone, and no padding.
        made = Ffmpeg(in, {"-c:a", "wmav2", "-metadata", "title=Song", "-metadata", "album=Album"}, out);
    } else if (kind == "ape-bare" || kind == "ape") {
        // Debian's ffmpeg has no Monkey's Audio encoder: clicks that jmac made.
        std::error_code error;
        // The requested length, tempo, rate and channels have no effect on these kinds. With the
        // error code, a missing fixture gives false instead of an exception.
        made = fs::copy_file(TAVORIN_APE_FIXTURE, path, fs::copy_options::overwrite_existing, error) &&
               (kind == "ape-bare" || RunProgram({kPython, "-c", kApeTags, out}) == 0);
    }
    fs::remove(wav);
    return made;
}

// The script finds the path in sys.argv[1]. A failed run gives one telling line, so it cannot pass
// for a file without tags.
std::vector<std::string> MutagenLines(const char* script, const fs::path& path) {
    std::string out;
    if (RunProgram({kPython, "-c", script, path.string()}, &out) != 0) return {"mutagen failed"};
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// For the flac-tempo kind this gives "-", "tempo=99" and "title=Song".
std::vector<std::string> MutagenTags(const fs::path& path) { return MutagenLines(kMutagenDump, path); }

// Returns the raw bytes of the float samples, so equal strings mean sound equal to the bit. A
// failure gives its reason in place of any audio.
std::string DecodedAudio(const fs::path& path) {
    tavorin::SReason error;
    auto reader = CAudioReader::Open(MakeFileSource(path.string(), error), error);
    if (!reader) return "undecodable: " + error.strText;
    std::string audio;
    // An empty block means either the end or an error; only `error`, looked at after the loop,
    // tells which.
    for (;;) {
        const std::span<const float> block = reader->Read(4096, error);
        if (block.empty()) break;
        audio.append(reinterpret_cast<const char*>(block.data()), block.size_bytes());
    }
    return error.IsEmpty() ? audio : "damaged: " + error.strText;
}

// Only root can change user, so anyone else runs `run` directly. As root it runs in a child, which
// leaves this process root; what `run` changes in memory is lost, and only its string comes back.
std::string RunAs(const SUser& user, const std::function<std::string()>& run) {
    if (geteuid() != 0) return run();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        std::string said = "could not become user " + std::to_string(user.uid);
        // The user id goes last: once it is given up, the process may no longer set its groups. If
        // one step fails, `run` is not called and the message above is sent.
        if (setgroups(user.groups.size(), user.groups.data()) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0) {
            said = run();
        }
        (void)!write(pipeFds[1], said.data(), said.size());
        // Leaves without running exit handlers or flushing stdio buffers copied from the parent,
        // which could print the test's output twice.
        _exit(0);
    }
    // The read below meets the end only when every write end is closed, this one included.
    close(pipeFds[1]);
    std::string said;
    char buffer[512];
    // Reads to the end before waiting: a child with more to say than the pipe holds would block in
    // write and never exit.
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return said;
}

// Keeps NUL bytes and line ends as they are. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller goes on. An existing file is truncated in place and not replaced by a new one.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CScratch::CScratch()
    : m_path(fs::temp_directory_path() / ("tavorin-tags-test-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(m_path);
}

CScratch::~CScratch() {
    // A case may leave a folder read-only.
    std::error_code error;
    // Each folder gets its permissions back before the iterator steps into it; remove_all needs
    // them to list and delete what is inside.
    for (const auto& entry : fs::recursive_directory_iterator(m_path, error)) {
        if (entry.is_directory(error)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    // The walk visits only what is under m_path, so the folder itself is done here.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(m_path, error);
}
