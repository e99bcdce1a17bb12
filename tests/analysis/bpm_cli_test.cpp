// tavorin-bpm as a user and the window run it: real files written at test
// time, the program run as its own process, its lines and status checked.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "release_version.h"
#if TAVORIN_FFMPEG
#include "ffmpeg_fixtures.h"
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Long enough for a loaded machine under the sanitizers.
constexpr auto kPatience = std::chrono::seconds(20);

#if TAVORIN_FFMPEG
// FFmpeg's MP3 demuxer passes over bytes that are no MPEG audio, so noise
// reads as the end of the audio; libmpg123 says what it looked for.
constexpr const char* kMpegNoise = "the file ends early";
// What an MP3's frame count may hold beyond the audio: FFmpeg drops the
// encoder's padding a LAME tag declares, but does not say how much it is.
constexpr double kMpegPaddingSeconds = 2 * 1152 / 44100.0;
#else
constexpr const char* kMpegNoise = "failed to find valid MPEG data within limit on resync";
constexpr double kMpegPaddingSeconds = 0.0;
#endif

struct SRun {
    int nStatus = -1;  // exit status, or -1 when the program did not exit
    std::string strOut;
    std::string strErr;
};

// Where the program's standard output goes.
enum class Output { Captured, Full, Closed };

class BpmCli : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        m_dir = fs::temp_directory_path() / ("tavorin-bpm-test-" + std::to_string(seed()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // Starts the program in the fixture's folder, so that paths stay short,
    // its descriptors arranged by `actions`.
    pid_t Start(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) const {
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        std::vector<std::string> all{TAVORIN_BPM_EXE};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        return posix_spawn(&pid, TAVORIN_BPM_EXE, &actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
    }

    // The exit status, or -1 when the program did not exit.
    static int Wait(pid_t pid) {
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    SRun Run(const std::vector<std::string>& args, Output output = Output::Captured) const {
        const std::string out = PathOf(".out"), err = PathOf(".err");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output == Output::Closed) {
            posix_spawn_file_actions_addclose(&actions, 1);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, output == Output::Full ? "/dev/full" : out.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        SRun run;
        run.nStatus = Wait(Start(args, actions));
        posix_spawn_file_actions_destroy(&actions);
        run.strOut = output == Output::Captured ? ReadBytes(out) : std::string();
        run.strErr = ReadBytes(err);
        return run;
    }

    // Runs a program on the PATH in the fixture's folder, its output
    // dropped; whether it succeeded.
    bool RunTool(std::vector<std::string> args) const {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started && Wait(pid) == 0;
    }

    std::string Write(const std::string& name, const SSignal& signal, int format) const {
        EXPECT_TRUE(WriteAudio(PathOf(name), signal, format)) << name;
        return name;
    }

    fs::path m_dir;
};

SSignal Drums(double bpm, double seconds, int rate = 44100, int channels = 2) {
    SSignal s;
    s.nSampleRate = rate;
    s.nChannels = channels;
    AppendDrums(s, bpm, seconds);
    return s;
}

double Number(const std::string& text) {
    double v = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The tempo of a text line "124.0<TAB>PATH".
double TempoOf(const std::string& line) { return Number(line.substr(0, line.find('\t'))); }

// Reads `fd` until `text` holds a whole line; false when none comes in the
// patience given, which only a program that waits for what never comes
// exceeds.
bool ReadLine(int fd, std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Whether the whole of `text` matches; Qt's engine, as GCC 12's std::regex
// trips its own maybe-uninitialized warning under the sanitizers.
bool Matches(const std::string& text, const char* pattern, std::string* group = nullptr) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(text));
    if (m.hasMatch() && group != nullptr) *group = m.captured(1).toStdString();
    return m.hasMatch();
}

// A JSON line of the fixed shape, its numbers in the fixed forms.
constexpr const char* kJsonLine =
    R"(\{"path":"([^"\\]|\\.)*","bpm":\d+\.\d,"reason":null,"confidence":(0\.\d\d|1\.00),"seconds":\d+\.\d{3},)"
    R"("sample_rate":\d+,"channels":\d+,"alternatives":\[(\d+\.\d(,\d+\.\d)*)?\],)"
    R"("varies":(null|\{"min":\d+\.\d,"max":\d+\.\d\}),"alternative_chances":\[((0\.\d\d|1\.00)(,(0\.\d\d|1\.00))*)?\],)"
    R"("damaged":(null|\{"decoded_seconds":\d+\.\d{3},"declared_seconds":(null|\d+\.\d{3}),"reason":"[^"]+"\})\})";
// The same shape for a file without a beat: no tempo, its reason, and
// neither a confidence nor alternatives.
constexpr const char* kNoBeatJsonLine =
    R"re(\{"path":"([^"\\]|\\.)*","bpm":null,"reason":"(no beat|silent)","confidence":null,"seconds":\d+\.\d{3},)re"
    R"("sample_rate":\d+,"channels":\d+,"alternatives":\[\],"varies":null,"alternative_chances":\[\],"damaged":null\})";

std::string Field(const std::string& json, const std::string& key) {
    const QRegularExpression re(QString::fromStdString("\"" + key + "\":(null|\\{[^}]*\\}|\\[[^]]*\\]|[^,}]*)"));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(json));
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

struct STempoCase {
    const char* name;
    SSignal signal;
    int format;
    double bpm;
};

TEST_F(BpmCli, finds_the_tempo_of_drums_and_clicks_in_every_format) {
    SSignal clicks;
    AppendClicks(clicks, 120.0, 30.0);
    SSignal nan = Drums(110.0, 20.0, 48000, 1);
    for (std::size_t i = 1000; i < nan.vecMono.size(); i += 7919) {
        nan.vecMono[i] = std::numeric_limits<float>::quiet_NaN();
        nan.vecMono[i + 1] = std::numeric_limits<float>::infinity();
        nan.vecMono[i + 2] = -std::numeric_limits<float>::infinity();
    }
    const STempoCase cases[] = {
        {"clicks.wav", clicks, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 120.0},
        {"drums.flac", Drums(104.0, 40.0, 48000), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 104.0},
        {"drums.ogg", Drums(140.0, 20.0), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 140.0},
        {"drums.mp3", Drums(128.0, 20.0), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 128.0},
        {"drums.aiff", Drums(105.0, 25.0, 22050, 1), SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 105.0},
        {"eight-channels-192k.wav", Drums(100.0, 12.0, 192000, 8), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100.0},
        {"nan-and-infinity.wav", nan, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 110.0},
    };
    std::vector<std::string> args{"-j", "3", "--"};
    for (const STempoCase& c : cases) args.push_back(Write(c.name, c.signal, c.format));
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(cases)) << run.strOut;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i].substr(lines[i].find('\t') + 1), cases[i].name);
        EXPECT_NEAR(TempoOf(lines[i]), cases[i].bpm, cases[i].bpm * 0.01) << lines[i];
    }
}

// A click track of 127.93 BPM is 127.9 in every format and at either
// length, each made by the encoder most such files come from: its tempo
// lies near the middle of two tenths, where the onsets' repetition alone
// timed it 127.95 from a WAV and 127.89 from an Opus file, and 30 s of it
// end within 17 ms of 16 bars at 128.
TEST_F(BpmCli, a_click_track_has_one_tempo_in_every_format) {
    std::vector<std::string> args{"-j", "4", "--"};
    for (const char* seconds : {"60", "30"}) {
        SSignal clicks;
        AppendClicks(clicks, 127.93, std::stod(seconds));
        const std::string stem = std::string("clicks-") + seconds;
        const std::string wav = Write(stem + ".wav", clicks, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        args.push_back(wav);
        args.push_back(Write(stem + ".aiff", clicks, SF_FORMAT_AIFF | SF_FORMAT_PCM_16));
        const std::pair<std::string, std::vector<std::string>> encoded[] = {
            {stem + ".flac", {"flac", "--silent", "-o", stem + ".flac", wav}},
            {stem + ".mp3", {"lame", "--quiet", wav, stem + ".mp3"}},
            {stem + ".ogg", {"oggenc", "--quiet", "-o", stem + ".ogg", wav}},
            {stem + ".opus", {"opusenc", "--quiet", wav, stem + ".opus"}},
        };
        for (const auto& [name, encoder] : encoded) {
            ASSERT_TRUE(RunTool(encoder)) << name;
            args.push_back(name);
        }
    }
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), args.size() - 3) << run.strOut;
    for (const std::string& line : lines) EXPECT_EQ(line.substr(0, line.find('\t')), "127.9") << line;
}

#if TAVORIN_FFMPEG
// What FFmpeg reads, made by its command line from drums at 124 BPM: what
// music stores sell and players keep, and the audio of video files, whose
// first audio stream is analysed (the second here is at 90 BPM).
TEST_F(BpmCli, finds_the_tempo_of_the_formats_ffmpeg_reads_and_of_a_video_files_first_audio_stream) {
    Write("drums.wav", Drums(124.0, 20.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    Write("slower.wav", Drums(90.0, 20.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<std::string> video = WithPicture(20.0);
    const auto withVideo = [&](std::vector<std::string> options) {
        std::vector<std::string> all = video;
        all.insert(all.end(), {"-map", "1:v", "-map", "0:a"});
        all.insert(all.end(), options.begin(), options.end());
        return all;
    };
    std::vector<std::string> twoTracks = {"-i", "slower.wav"};
    twoTracks.insert(twoTracks.end(), video.begin(), video.end());
    twoTracks.insert(twoTracks.end(), {"-map", "2:v", "-map", "0:a", "-map", "1:a", "-c:v", "mpeg4", "-c:a", "libvorbis"});
    const SFfmpegKind kinds[] = {
        {"aac.m4a", {"-c:a", "aac"}},
        {"alac.m4a", {"-c:a", "alac"}},
        {"drums.wv", {"-c:a", "wavpack"}},
        {"drums.wma", {"-c:a", "wmav2"}},
        {"opus.mka", {"-c:a", "libopus"}},
        {"video.mp4", withVideo({"-c:v", "libx264", "-c:a", "aac"})},
        {"video.webm", withVideo({"-c:v", "libvpx", "-c:a", "libopus"})},
        {"video.mpg", withVideo({"-c:v", "mpeg1video", "-c:a", "mp2"})},
        {"two-tracks.mkv", twoTracks},
    };
    std::vector<std::string> args{"--json", "-j", "4", "--"};
    for (const SFfmpegKind& kind : kinds) {
        std::vector<std::string> ffmpeg{"-i", "drums.wav"};
        ffmpeg.insert(ffmpeg.end(), kind.options.begin(), kind.options.end());
        ffmpeg.emplace_back(kind.name);
        ASSERT_TRUE(RunFfmpeg(m_dir.string(), ffmpeg)) << kind.name;
        args.emplace_back(kind.name);
    }
    // Debian's ffmpeg has no Monkey's Audio encoder: clicks at 120 BPM made
    // by jmac (Debian's libjmac-java).
    fs::copy_file(TestDataPath("clicks-120-bpm.ape"), m_dir / "clicks.ape");
    args.emplace_back("clicks.ape");
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(kinds) + 1) << run.strOut;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double bpm = i < std::size(kinds) ? 124.0 : 120.0;
        SCOPED_TRACE(i < std::size(kinds) ? kinds[i].name : "clicks.ape");
        EXPECT_NEAR(Number(Field(lines[i], "bpm")), bpm, bpm * 0.01) << lines[i];
        EXPECT_EQ(Field(lines[i], "damaged"), "null") << lines[i];
    }
}

// A list of files is not followed, nor a playlist: nothing but the bytes of
// the file named is ever read, though the names here lead to audio beside it.
TEST_F(BpmCli, a_file_that_names_other_files_is_not_audio) {
    Write("drums.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_TRUE(RunFfmpeg(m_dir.string(), {"-i", "drums.wav", "drums.ts"}));
    WriteBytes(PathOf("list.ffconcat"), "ffconcat version 1.0\nfile 'drums.wav'\n");
    WriteBytes(PathOf("list.m3u8"), "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10.0,\ndrums.ts\n#EXT-X-ENDLIST\n");
    const SRun run = Run({"list.ffconcat", "list.m3u8"});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strOut, "");
    EXPECT_EQ(Lines(run.strErr), (std::vector<std::string>{
                                     "tavorin-bpm: list.ffconcat: not an audio file this program can read",
                                     "tavorin-bpm: list.m3u8: not an audio file this program can read",
                                 }));
}
#endif

TEST_F(BpmCli, channels_that_cancel_or_a_silent_channel_leave_the_music_to_analyse) {
    struct SChannels {
        const char* name;
        std::vector<float> gains;
        int format;
    };
    // The drums peak at 0.8; the quiet one peaks at 1.6e-4 alone, its mean
    // with silence at 0.8e-4, below the peak of silence.
    const SChannels cases[] = {
        {"opposite.wav", {1.0F, -1.0F}, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"opposite-pair.flac", {1.0F, 0.0F, -1.0F, 0.0F}, SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
        {"left-only.wav", {1.0F, 0.0F}, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"quiet-right-only.wav", {0.0F, 2e-4F}, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
    };
    std::vector<std::string> args{"--json", "--"};
    for (const SChannels& c : cases) {
        SSignal s = Drums(120.0, 20.0, 44100, static_cast<int>(c.gains.size()));
        s.vecGains = c.gains;
        args.push_back(Write(c.name, s, c.format));
    }
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(cases)) << run.strOut;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(Number(Field(lines[i], "bpm")), 120.0, 1.2) << lines[i];
        EXPECT_EQ(Field(lines[i], "seconds"), "20.000") << lines[i];
        EXPECT_EQ(Number(Field(lines[i], "channels")), static_cast<double>(cases[i].gains.size())) << lines[i];
    }
}

TEST_F(BpmCli, a_json_line_describes_the_file_in_the_fixed_form) {
    const std::string name = Write("beat \"one\".flac", Drums(124.0, 20.0, 48000, 2), SF_FORMAT_FLAC | SF_FORMAT_PCM_24);
    const SRun run = Run({"--json", "--", name});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::string line = Lines(run.strOut).at(0);
    EXPECT_TRUE(Matches(line, kJsonLine)) << line;
    EXPECT_EQ(Field(line, "path"), R"("beat \"one\".flac")");
    EXPECT_NEAR(Number(Field(line, "bpm")), 124.0, 1.0);
    EXPECT_EQ(Field(line, "sample_rate"), "48000");
    EXPECT_EQ(Field(line, "channels"), "2");
    EXPECT_EQ(Field(line, "seconds"), "20.000");
    EXPECT_EQ(Field(line, "reason"), "null");
    EXPECT_EQ(Field(line, "varies"), "null");
    EXPECT_EQ(Field(line, "damaged"), "null");
    const std::string alternatives = Field(line, "alternatives");
    const double bpm = Number(Field(line, "bpm"));
    EXPECT_EQ(alternatives.find("[" + std::to_string(static_cast<int>(std::round(bpm / 2 * 10)) / 10)), 0U)
        << alternatives;
}

// The bytes a JSON path stands for, as Python's os.fsencode makes them:
// U+DC80 to U+DCFF each the byte it escapes, every other character UTF-8.
std::string PathBytes(const QString& path) {
    std::string bytes;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes += static_cast<char>(unit - 0xDC00);
        } else {
            const qsizetype length = QChar::isHighSurrogate(unit) && i + 1 < path.size() ? 2 : 1;
            bytes += path.mid(i, length).toStdString();
            i += length - 1;
        }
    }
    return bytes;
}

TEST_F(BpmCli, a_json_path_that_is_not_utf8_gives_back_its_exact_bytes) {
    const struct {
        std::string name;
        const char* json;
    } files[] = {
        // Two names that differ only in their bytes that are not UTF-8.
        {"beat \xff\xfe.wav", R"("beat \udcff\udcfe.wav")"},
        {"beat \xfe\xff.wav", R"("beat \udcfe\udcff.wav")"},
        // UTF-8 stays as it is; a sequence cut short, an encoded surrogate
        // and an overlong slash are bytes.
        {"caf\xc3\xa9 \xe2\x82.wav", "\"caf\xc3\xa9 \\udce2\\udc82.wav\""},
        {"\xed\xa0\x80\xc0\xaf.wav", R"("\udced\udca0\udc80\udcc0\udcaf.wav")"},
        {"\xf0\x9f\xa5\x81 plain.wav", "\"\xf0\x9f\xa5\x81 plain.wav\""},
    };
    Write("beat.wav", Drums(120.0, 6.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<std::string> args{"--json", "--"};
    for (const auto& file : files) {
        fs::copy_file(m_dir / "beat.wav", m_dir / file.name);
        args.push_back(file.name);
    }
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(files));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(files[i].json);
        EXPECT_EQ(Field(lines[i], "path"), files[i].json);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
        EXPECT_EQ(PathBytes(document.object().value(QLatin1String("path")).toString()), files[i].name);
    }
}

TEST_F(BpmCli, a_trimmed_loop_of_whole_bars_gets_the_tempo_its_length_implies) {
    struct SLoop {
        double bpm;
        int beats;
        const char* text;
    };
    const SLoop loops[] = {{124.0, 8, "124.0"}, {97.5, 16, "97.5"}, {172.0, 64, "172.0"},
                           {120.0, 4, "120.0"}, {140.0, 12, "140.0"}};
    std::vector<std::string> args{"--json", "--"};
    for (const SLoop& loop : loops) {
        SSignal s;
        AppendDrums(s, loop.bpm, 60.0 * loop.beats / loop.bpm);
        args.push_back(Write("loop-" + std::string(loop.text) + ".wav", s, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    }
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(loops));
    for (std::size_t i = 0; i < std::size(loops); ++i) {
        EXPECT_EQ(Field(lines[i], "bpm"), loops[i].text) << lines[i];
    }
    EXPECT_EQ(Field(lines[0], "seconds"), "3.871");
}

// The encoder's delay and padding that a LAME tag declares are dropped, so
// an MP3 loop keeps the length of the audio it was encoded from and with it
// the tempo that length implies. Without the tag what is decoded is kept.
TEST_F(BpmCli, an_mp3_loop_keeps_the_length_it_was_encoded_from) {
    struct SLoop {
        double bpm;
        int beats;
        int rate;
        int channels;
        const char* text;
    };
    const SLoop loops[] = {{124.0, 8, 44100, 2, "124.0"}, {97.5, 16, 48000, 2, "97.5"}, {140.0, 12, 32000, 1, "140.0"}};
    std::vector<std::string> args{"--json", "--"};
    std::vector<std::string> lengths;
    for (const SLoop& loop : loops) {
        SSignal s;
        s.nSampleRate = loop.rate;
        s.nChannels = loop.channels;
        AppendDrums(s, loop.bpm, 60.0 * loop.beats / loop.bpm);
        args.push_back(Write("loop-" + std::string(loop.text) + ".mp3", s, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
        char text[32];
        const double seconds = static_cast<double>(s.vecMono.size()) / loop.rate;
        lengths.emplace_back(text, std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 3).ptr);
    }
    // The first loop again, its Info frame's tag overwritten: a frame of
    // silence besides the encoder's delay and padding.
    std::string untagged = ReadBytes(PathOf(args[2]));
    const std::size_t tag = std::min(untagged.find("Xing"), untagged.find("Info"));
    ASSERT_LT(tag, 64U);
    untagged.replace(tag, 4, 4, '\0');
    WriteBytes(PathOf("untagged.mp3"), untagged);
    args.emplace_back("untagged.mp3");
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(loops) + 1);
    for (std::size_t i = 0; i < std::size(loops); ++i) {
        EXPECT_EQ(Field(lines[i], "seconds"), lengths[i]) << lines[i];
        EXPECT_EQ(Field(lines[i], "bpm"), loops[i].text) << lines[i];
    }
    EXPECT_GT(Number(Field(lines.back(), "seconds")), Number(lengths[0]) + (1152.0 + 529.0) / 44100) << lines.back();
    EXPECT_EQ(Field(lines.back(), "damaged"), "null") << lines.back();
}

TEST_F(BpmCli, a_loop_of_one_bar_is_exact_from_60_to_200_bpm_and_stays_in_the_range) {
    struct SLoop {
        double bpm;
        int beats;
        const char* range;  // --min,--max; empty for the default 45 to 190
        const char* text;
    };
    // A bar alone may be counted at either of two levels; the range says
    // which is meant, and past the default's 190 BPM the half is. Above 175
    // BPM a bar is too short for its own repetition to time it. 218 BPM for
    // 4.334 s holds 15.75 beats: not a loop, though 16 beats would imply
    // 221.5, beyond the range.
    const SLoop loops[] = {{200.0, 4, "110,220", "200.0"}, {175.0, 4, "100,200", "175.0"}, {152.5, 4, "", "152.5"},
                           {185.0, 4, "", "185.0"},        {199.0, 4, "100,200", "199.0"}, {199.0, 4, "", "99.5"},
                           {60.0, 4, "40,100", "60.0"},    {72.0, 8, "40,100", "72.0"},    {218.0, 16, "", "109.0"}};
    for (const SLoop& loop : loops) {
        SCOPED_TRACE(loop.text);
        SSignal s;
        AppendDrums(s, loop.bpm, loop.bpm == 218.0 ? 4.334 : 60.0 * loop.beats / loop.bpm);
        std::vector<std::string> args{"--json"};
        if (*loop.range != '\0') {
            const std::string range = loop.range;
            args.insert(args.end(), {"--min", range.substr(0, range.find(',')), "--max", range.substr(range.find(',') + 1)});
        }
        args.push_back(Write("loop.wav", s, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        const SRun run = Run(args);
        ASSERT_EQ(run.nStatus, 0) << run.strErr;
        EXPECT_EQ(Field(run.strOut, "bpm"), loop.text) << run.strOut;
    }
}

// The beat grid of a loop starts with the file even where nothing sounds
// on its first beat: the bar of a one drop is timed by its drop on 3.
TEST_F(BpmCli, a_loop_silent_on_its_first_beat_gets_the_tempo_its_length_implies) {
    const double tempi[] = {60.0, 72.0, 84.0};
    std::vector<std::string> args{"--json", "--"};
    for (const double bpm : tempi) {
        SSignal s;
        AppendOneDrop(s, bpm, 4 * 60.0 / bpm);
        args.push_back(Write("drop-" + std::to_string(static_cast<int>(bpm)) + ".wav", s, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    }
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(tempi));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Number(Field(lines[i], "bpm")), tempi[i]) << lines[i];
    }
}

// An excerpt cut anywhere out of music of one tempo is not a loop, whatever
// tempo its length happens to imply: 10 s at 121 BPM hold 20.2 beats, which
// 120 BPM would make exactly 20.
TEST_F(BpmCli, an_excerpt_keeps_its_measured_tempo) {
    struct SExcerpt {
        double bpm;
        double from;  // seconds into the music
        double seconds;
        double tolerance;  // BPM
    };
    // Thirty seconds hold enough beats to time the tempo to its tenth.
    const SExcerpt excerpts[] = {{121.0, 0.0, 10.0, 0.6},  {121.0, 3.21, 10.0, 0.6}, {97.0, 1.1, 10.0, 0.5},
                                 {104.5, 0.37, 10.0, 0.5}, {129.0, 2.0, 7.5, 0.6},   {121.0, 3.21, 30.0, 0.1}};
    for (const SExcerpt& e : excerpts) {
        SCOPED_TRACE(e.bpm);
        const SSignal music = Drums(e.bpm, e.from + e.seconds + 1.0);
        const auto from = music.vecMono.begin() + std::lround(e.from * music.nSampleRate);
        SSignal excerpt = music;
        excerpt.vecMono.assign(from, from + std::lround(e.seconds * music.nSampleRate));
        const SRun run = Run({"--json", Write("excerpt.flac", excerpt, SF_FORMAT_FLAC | SF_FORMAT_PCM_16)});
        ASSERT_EQ(run.nStatus, 0) << run.strErr;
        EXPECT_NEAR(Number(Field(run.strOut, "bpm")), e.bpm, e.tolerance + 1e-9) << run.strOut;
    }
}

// Beside half and double, an alternative is a reading nearly as likely as
// the answer: a steady drum beat has none, and every chance is below the
// answer's confidence.
TEST_F(BpmCli, alternatives_are_only_readings_nearly_as_likely_as_the_answer) {
    const SRun run = Run({"--json", Write("beat.wav", Drums(128.0, 30.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16)});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(Field(run.strOut, "alternatives"), "[64.0,256.0]") << run.strOut;
    const std::string chances = Field(run.strOut, "alternative_chances");
    std::string first;
    ASSERT_TRUE(Matches(chances, R"(\[(\d\.\d\d),\d\.\d\d\])", &first)) << run.strOut;
    EXPECT_LT(Number(first), Number(Field(run.strOut, "confidence"))) << run.strOut;
}

// An answer from a few beats is doubtful, and so is each of its
// alternatives: none is likelier than the answer, however little the
// answer's confidence is (excerpts of a second or two of drums, and of a
// one drop, that handed most of their doubt to their double or half).
TEST_F(BpmCli, no_alternative_is_likelier_than_the_answer) {
    std::vector<std::string> args{"--json", "--"};
    for (const double bpm : {70.0, 100.0, 180.0}) {
        SSignal excerpt;
        AppendDrums(excerpt, bpm, 2.0, 0.13);
        args.push_back(Write("drums-" + std::to_string(static_cast<int>(bpm)) + ".wav", excerpt,
                             SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    }
    SSignal oneDrop;
    AppendOneDrop(oneDrop, 100.0, 5.0);
    args.push_back(Write("one-drop.wav", oneDrop, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), args.size() - 2);
    for (const std::string& line : lines) {
        const double confidence = Number(Field(line, "confidence"));
        const QByteArray list = QByteArray::fromStdString(Field(line, "alternative_chances"));
        const QJsonArray chances = QJsonDocument::fromJson(list).array();
        EXPECT_FALSE(chances.isEmpty()) << line;
        for (const QJsonValue chance : chances) EXPECT_LE(chance.toDouble(), confidence) << line;
    }
}

TEST_F(BpmCli, confidence_is_lower_for_a_bar_than_for_a_steady_minute) {
    SSignal bar;
    AppendDrums(bar, 120.0, 2.0);
    const SRun run = Run({"--json", Write("minute.flac", Drums(120.0, 60.0), SF_FORMAT_FLAC | SF_FORMAT_PCM_16),
                          Write("bar.wav", bar, SF_FORMAT_WAV | SF_FORMAT_PCM_16)});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), 2U);
    const double minute = Number(Field(lines[0], "confidence"));
    const double clip = Number(Field(lines[1], "confidence"));
    EXPECT_GE(minute, 0.5) << lines[0];
    EXPECT_LT(clip, minute) << lines[1];
}

TEST_F(BpmCli, a_tempo_change_is_reported_as_a_range) {
    SSignal s;
    AppendDrums(s, 100.0, 36.0);
    AppendDrums(s, 130.0, 18.0);
    const SRun run = Run({"--json", Write("change.flac", s, SF_FORMAT_FLAC | SF_FORMAT_PCM_16)});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::string line = Lines(run.strOut).at(0);
    EXPECT_NEAR(Number(Field(line, "bpm")), 100.0, 1.0) << line;
    const std::string varies = Field(line, "varies");
    ASSERT_NE(varies, "null") << line;
    EXPECT_NEAR(Number(Field(varies, "min")), 100.0, 1.5) << line;
    EXPECT_NEAR(Number(Field(varies, "max")), 130.0, 2.0) << line;
}

// Sound that nobody could tap a beat to gets none: noise of each colour,
// tones, a chord, sweeps and clicks at random, of two lengths and, for
// noise, from two stretches of sox's repeatable generator; a rhythm as
// short, one bar in ten with little else, or under loud noise keeps its
// tempo.
TEST_F(BpmCli, noise_tones_sweeps_and_clicks_at_random_hold_no_beat_and_rhythms_keep_their_tempo) {
    std::vector<std::string> beatless;
    for (const char* seconds : {"10", "30"}) {
        const std::string length(seconds);
        const std::vector<std::vector<std::string>> sounds = {
            {"whitenoise"},
            {"pinknoise"},
            {"brownnoise"},
            {"sine", "440"},
            {"sine", "1000"},
            {"sine", "100-8000"},                          // a sweep, and one by octaves
            {"sine", "50:10000"},
            {"sine", "220", "sine", "277", "sine", "330"},  // a chord
            {"sawtooth", "220"},
        };
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            for (const char* skip : {"0", "7"}) {
                // A tone or a sweep is the same however much of it is skipped.
                if (sounds[i].front() == "sine" && std::string(skip) != "0") continue;
                const std::string name = "sox-" + std::to_string(i) + "-" + skip + "-" + length + ".wav";
                std::vector<std::string> args{"sox", "-R", "-n", "-r", "44100", "-c", "1", name, "synth",
                                              std::to_string(std::stoi(length) + std::stoi(skip))};
                args.insert(args.end(), sounds[i].begin(), sounds[i].end());
                for (const char* tail : {"vol", "0.3", "trim", skip, seconds}) args.emplace_back(tail);
                ASSERT_TRUE(RunTool(args)) << name;
                beatless.push_back(name);
            }
        }
        for (const auto& [perSecond, seed] : {std::pair{1.5, 1}, std::pair{4.0, 2}, std::pair{4.0, 3}}) {
            SSignal clicks;
            AppendRandomClicks(clicks, perSecond, std::stod(length), static_cast<std::uint64_t>(seed));
            beatless.push_back(Write("random-clicks-" + std::to_string(seed) + "-" + length + ".wav", clicks,
                                     SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        }
    }
    SSignal oneDrop;
    AppendOneDrop(oneDrop, 90.0, 10.0);
    SSignal noisy = Drums(100.0, 30.0);
    AddNoise(noisy, 0.3, 7);
    SSignal clicks;
    AppendClicks(clicks, 127.93, 30.0);
    const STempoCase rhythms[] = {
        {"drums.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 120.0},
        {"one-drop.wav", oneDrop, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 90.0},
        {"noisy-drums.wav", noisy, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100.0},
        {"clicks.flac", clicks, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 127.93},
    };
    std::vector<std::string> args{"--json", "-j", "4", "--"};
    args.insert(args.end(), beatless.begin(), beatless.end());
    for (const STempoCase& c : rhythms) args.push_back(Write(c.name, c.signal, c.format));
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), beatless.size() + std::size(rhythms)) << run.strOut;
    for (std::size_t i = 0; i < beatless.size(); ++i) {
        SCOPED_TRACE(beatless[i]);
        EXPECT_TRUE(Matches(lines[i], kNoBeatJsonLine)) << lines[i];
        EXPECT_EQ(Field(lines[i], "reason"), "\"no beat\"") << lines[i];
    }
    for (std::size_t i = 0; i < std::size(rhythms); ++i) {
        const std::string& line = lines[beatless.size() + i];
        SCOPED_TRACE(rhythms[i].name);
        EXPECT_TRUE(Matches(line, kJsonLine)) << line;
        const double bpm = Number(Field(line, "bpm"));
        EXPECT_TRUE(std::any_of(std::begin({1.0, 2.0, 0.5}), std::end({1.0, 2.0, 0.5}), [&](double level) {
            return std::fabs(bpm - rhythms[i].bpm * level) <= rhythms[i].bpm * level * 0.01;
        })) << line;
    }
}

// A file too short to tell noise from a bar or two of drums by its onsets
// alone holds no beat where its loudness holds steady, as white noise's
// does, and else keeps the tempo it is heard at, with a confidence that
// says how little that is worth: below what --min-confidence 0.8 writes,
// where a drum pattern as short is sure.
TEST_F(BpmCli, sound_too_short_to_judge_gets_a_doubtful_tempo) {
    std::vector<std::string> noise;
    for (const char* colour : {"whitenoise", "pinknoise"}) {
        const std::string name = std::string(colour) + ".wav";
        ASSERT_TRUE(RunTool({"sox", "-R", "-n", "-r", "44100", "-c", "1", name, "synth", "5", colour, "vol", "0.3"}));
        noise.push_back(name);
    }
    for (const auto& [perSecond, seed] : {std::pair{1.5, 1}, std::pair{4.0, 2}}) {
        SSignal clicks;
        AppendRandomClicks(clicks, perSecond, 5.0, static_cast<std::uint64_t>(seed));
        noise.push_back(
            Write("random-clicks-" + std::to_string(seed) + ".wav", clicks, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    }
    std::vector<std::string> args{"--json", "--"};
    args.insert(args.end(), noise.begin(), noise.end());
    args.push_back(Write("drums.wav", Drums(120.0, 5.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), noise.size() + 1);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        SCOPED_TRACE(noise[i]);
        if (Field(lines[i], "bpm") == "null") {
            EXPECT_TRUE(Matches(lines[i], kNoBeatJsonLine)) << lines[i];
        } else {
            EXPECT_TRUE(Matches(lines[i], kJsonLine)) << lines[i];
            EXPECT_LT(Number(Field(lines[i], "confidence")), 0.5) << lines[i];
        }
    }
    EXPECT_NEAR(Number(Field(lines.back(), "bpm")), 120.0, 1.2) << lines.back();
    EXPECT_GE(Number(Field(lines.back(), "confidence")), 0.8) << lines.back();
}

// The plain line says why there is no tempo in its place, and --write-tags
// leaves such a file as it is, saying why, with no failure.
TEST_F(BpmCli, a_file_without_a_beat_says_so_and_is_not_tagged) {
    SSignal silence;
    silence.vecMono.assign(441000, 0.0F);
    SSignal clicks;
    AppendRandomClicks(clicks, 3.0, 20.0, 5);
    const std::string silent = Write("silent.wav", silence, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string random = Write("random.wav", clicks, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string before = ReadBytes(PathOf(random));
    const SRun plain = Run({silent, random});
    EXPECT_EQ(plain.nStatus, 0) << plain.strErr;
    EXPECT_EQ(plain.strOut, "silent\tsilent.wav\nno beat\trandom.wav\n");
    const SRun tagged = Run({"--write-tags", silent, random});
    EXPECT_EQ(tagged.nStatus, 0) << tagged.strErr;
    EXPECT_EQ(tagged.strErr, "");
    EXPECT_EQ(tagged.strOut,
              "silent\tnot written: there is no tempo to write\tsilent.wav\n"
              "no beat\tnot written: there is no tempo to write\trandom.wav\n");
    EXPECT_EQ(ReadBytes(PathOf(random)), before);
    const SRun json = Run({"--json", "--write-tags", random});
    EXPECT_EQ(json.nStatus, 0) << json.strErr;
    const std::string line = Lines(json.strOut).at(0);
    EXPECT_EQ(Field(line, "bpm"), "null") << line;
    EXPECT_EQ(Field(line, "tag_bpm"), "null") << line;
    EXPECT_EQ(Field(line, "written"), "\"there is no tempo to write\"") << line;
    EXPECT_EQ(Field(line, "written_bpm"), "null") << line;
    EXPECT_NE(Field(line, "stamp"), "null") << line;
    EXPECT_EQ(ReadBytes(PathOf(random)), before);
}

TEST_F(BpmCli, the_answer_is_folded_into_the_range_asked_for) {
    const std::string name = Write("drums.wav", Drums(120.0, 20.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const SRun fast = Run({"--min", "150", "--max=300", name});
    EXPECT_NEAR(TempoOf(fast.strOut), 240.0, 2.0) << fast.strOut << fast.strErr;
    const SRun slow = Run({"--min=30", "--max", "80", name});
    EXPECT_NEAR(TempoOf(slow.strOut), 60.0, 1.0) << slow.strOut << slow.strErr;
    // Below about 95 BPM a beat with eighth-note hi-hats reads as twice as
    // fast by default (on the corpus the faster level was the truth more
    // often); a range that stops below says which is meant.
    const std::string slower = Write("slower.wav", Drums(87.0, 20.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const SRun hiphop = Run({"--min", "50", "--max", "120", slower});
    EXPECT_NEAR(TempoOf(hiphop.strOut), 87.0, 1.0) << hiphop.strOut << hiphop.strErr;
}

// The octaves DJ software offers, given as --range: a loop's tempo is the
// one of its octaves inside, whichever level the detector would choose on
// its own, and the same as --min and --max give it.
TEST_F(BpmCli, a_loop_takes_the_octave_inside_each_dj_range_and_the_detectors_own_level_without_one) {
    SSignal s;
    AppendDrums(s, 170.0, 8 * 60.0 / 170.0);
    const std::string name = Write("jungle.wav", s, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const struct {
        std::vector<std::string> range;
        const char* bpm;
    } rows[] = {
        {{}, "170.0"},
        {{"--range", "58-115"}, "85.0"},
        {{"--range=68-135"}, "85.0"},
        {{"--range", "78\u2013155"}, "85.0"},
        {{"--min", "78", "--max", "155"}, "85.0"},
        {{"--range", "88-175"}, "170.0"},
        {{"--range", "98-195"}, "170.0"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = row.range;
        args.push_back(name);
        const SRun run = Run(args);
        SCOPED_TRACE(args.size() > 1 ? args[0] + " " + args[1] : "no range");
        ASSERT_EQ(run.nStatus, 0) << run.strErr;
        EXPECT_EQ(run.strOut, std::string(row.bpm) + "\t" + name + "\n");
    }
}

TEST_F(BpmCli, range_takes_lo_dash_hi_alone_and_refuses_any_other_text) {
    const std::string name = Write("drums.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{"--range", "78"}, "--range wants LO-HI, two tempi from 20 to 400 BPM, not '78'"},
        {{"--range", "78-"}, "--range wants LO-HI, two tempi from 20 to 400 BPM, not '78-'"},
        {{"--range", "78 - 155"}, "--range wants LO-HI, two tempi from 20 to 400 BPM, not '78 - 155'"},
        {{"--range", "78-155-310"}, "--range wants LO-HI, two tempi from 20 to 400 BPM, not '78-155-310'"},
        {{"--range", "10-30"}, "--range wants LO-HI, two tempi from 20 to 400 BPM, not '10-30'"},
        {{"--range", "78\u2014155"}, "--range wants LO-HI, two tempi from 20 to 400 BPM, not '78\u2014155'"},
        {{"--range", "155-78"}, "--range wants the lower tempo first, not '155-78'"},
        {{"--range", "120-120"}, "--range wants the lower tempo first, not '120-120'"},
        {{"--range", "100-150"},
         "--range (100-150) must span an octave, or fall short of one by 1 BPM at most, so that every tempo folds "
         "into it"},
        {{"--range", "78-155", "--min", "80"}, "--range cannot be given with --min or --max"},
        {{"--max=155", "--range=78-155"}, "--range cannot be given with --min or --max"},
        {{"--min", "78", "--max", "154"},
         "--max (154.0) must be at least twice --min (78.0) less 1 BPM, so that every tempo folds into the range"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> args = row.args;
        args.push_back(name);
        const SRun run = Run(args);
        EXPECT_EQ(run.nStatus, 2) << row.message;
        EXPECT_EQ(run.strOut, "");
        EXPECT_EQ(run.strErr,
                  std::string("tavorin-bpm: ") + row.message + "\nTry 'tavorin-bpm --help' for more information.\n");
    }
}

TEST_F(BpmCli, each_file_that_fails_gets_its_reason_and_the_others_go_on) {
    SSignal silence;
    silence.vecMono.assign(441000, 0.0F);
    SSignal empty;
    SSignal blip;
    AppendClicks(blip, 120.0, 0.3);
    const std::string good = Write("good.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    Write("silent.wav", silence, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    Write("empty.wav", empty, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    Write("blip.wav", blip, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    WriteBytes(PathOf("text.wav"), "This is no audio file, whatever its name says.\n");
    fs::create_directory(m_dir / "folder.wav");
    // A FLAC file cut off inside its header.
    Write("whole.flac", Drums(120.0, 10.0), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    WriteBytes(PathOf("cut.flac"), ReadBytes(PathOf("whole.flac")).substr(0, 30));

    const SRun run = Run({"-j", "4", "--", "silent.wav", good, "empty.wav", "text.wav", "missing.mp3",
                          "blip.wav", "folder.wav", "cut.flac", good});
    EXPECT_EQ(run.nStatus, 1);
    const std::vector<std::string> out = Lines(run.strOut);
    ASSERT_EQ(out.size(), 3U) << run.strOut;
    // Silence is analysed: it holds no beat.
    EXPECT_EQ(out[0], "silent\tsilent.wav");
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_NEAR(TempoOf(out[i]), 120.0, 1.2) << out[i];
    EXPECT_EQ(Lines(run.strErr), (std::vector<std::string>{
                                     "tavorin-bpm: empty.wav: holds no audio",
                                     "tavorin-bpm: text.wav: not an audio file this program can read",
                                     "tavorin-bpm: missing.mp3: No such file or directory",
                                     "tavorin-bpm: blip.wav: too short to hold two beats",
                                     "tavorin-bpm: folder.wav: is a folder",
                                     "tavorin-bpm: cut.flac: not an audio file this program can read",
                                 }));
}

// In JSON a file that fails has its line too, in its place: its reason as
// standard error gives it, and by its stable code with the values it holds,
// so that a window can say it in its own language.
TEST_F(BpmCli, a_json_line_gives_the_reason_a_file_failed_by_its_code) {
    Write("empty.wav", SSignal{}, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    WriteBytes(PathOf("text.wav"), "This is no audio file, whatever its name says.\n");
    fs::create_directory(m_dir / "folder.wav");
    const std::string good = Write("good.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::string high = ReadBytes(PathOf(good));
    for (std::uint32_t i = 24, rate = 1000001U; i < 28; ++i, rate >>= 8) high[i] = static_cast<char>(rate & 0xFF);
    WriteBytes(PathOf("1000001-hz.wav"), high);
    const struct {
        const char* file;
        const char* reason;
        const char* code;  // nullptr: none, the system's words
        std::vector<std::string> values;
    } rows[] = {
        {"empty.wav", "holds no audio", "no_audio", {}},
        {"text.wav", "not an audio file this program can read", "not_audio", {}},
        {"missing.mp3", "No such file or directory", nullptr, {}},
        {"folder.wav", "is a folder", "is_folder", {}},
        {"1000001-hz.wav", "a sample rate of 1000001 Hz is too high to analyse", "sample_rate_too_high", {"1000001"}},
    };
    std::vector<std::string> args = {"--json", "-j", "3", good};
    for (const auto& row : rows) args.push_back(row.file);
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 1);
    const std::vector<std::string> lines = Lines(run.strOut);
    ASSERT_EQ(lines.size(), std::size(rows) + 1) << run.strOut;
    EXPECT_NEAR(QJsonDocument::fromJson(QByteArray::fromStdString(lines[0])).object().value(u"bpm").toDouble(), 120.0,
                1.2)
        << lines[0];
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        errors.push_back("tavorin-bpm: " + std::string(row.file) + ": " + row.reason);
        const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i + 1])).object();
        EXPECT_EQ(line.value(u"path").toString().toStdString(), row.file) << lines[i + 1];
        EXPECT_TRUE(line.value(u"bpm").isNull()) << lines[i + 1];
        EXPECT_EQ(line.value(u"error").toString().toStdString(), row.reason) << lines[i + 1];
        EXPECT_EQ(line.value(u"error_code"), row.code ? QJsonValue(row.code) : QJsonValue()) << lines[i + 1];
        QJsonArray values;
        for (const std::string& value : row.values) values.append(QString::fromStdString(value));
        EXPECT_EQ(line.value(u"error_values"), QJsonValue(values)) << lines[i + 1];
    }
    EXPECT_EQ(Lines(run.strErr), errors);
}

// A reason that holds another gives it by its own code, inside the first's
// values: an MP3 damaged before enough audio for a tempo, where the
// decoder, through FFmpeg, says the file ends early.
TEST_F(BpmCli, a_json_reason_holds_the_reasons_it_was_made_of) {
    Write("whole.mp3", Drums(120.0, 20.0), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    std::string bytes = ReadBytes(PathOf("whole.mp3"));
    for (std::size_t i = 3000; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    WriteBytes(PathOf("damaged.mp3"), bytes);
    const SRun run = Run({"--json", "damaged.mp3"});
    EXPECT_EQ(run.nStatus, 1);
    const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(run.strOut)).object();
    EXPECT_EQ(line.value(u"error_code"), QJsonValue("damaged")) << run.strOut;
    const QJsonArray values = line.value(u"error_values").toArray();
    ASSERT_EQ(values.size(), 3) << run.strOut;
    EXPECT_TRUE(Matches(values[0].toString().toStdString(), "0\\.\\d")) << run.strOut;
    EXPECT_EQ(values[1], QJsonValue("20.0"));
#if TAVORIN_FFMPEG
    EXPECT_EQ(values[2].toObject(),
              (QJsonObject{{"text", kMpegNoise}, {"code", "ends_early"}, {"values", QJsonArray()}}));
#else
    EXPECT_EQ(values[2], QJsonValue(kMpegNoise)) << "libmpg123's own words";
#endif
}

TEST_F(BpmCli, a_failed_write_to_standard_output_is_an_error_that_ends_the_run) {
    const std::string good = Write("good.wav", Drums(120.0, 6.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string full = "tavorin-bpm: write error: No space left on device\n";
    const std::string closed = "tavorin-bpm: write error: Bad file descriptor\n";
    const struct {
        std::vector<std::string> args;
        Output output;
        int status;
        std::string err;
    } rows[] = {
        // Nothing about the files after the line that failed.
        {{good, "missing.wav"}, Output::Full, 1, full},
        {{"--json", good, good}, Output::Full, 1, full},
        {{good}, Output::Closed, 1, closed},
        {{"--help"}, Output::Full, 1, full},
        {{"--version"}, Output::Closed, 1, closed},
        // A closed output that nothing was written to is no write error.
        {{"missing.wav"}, Output::Closed, 1, "tavorin-bpm: missing.wav: No such file or directory\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args.front() + (row.output == Output::Full ? " >/dev/full" : " >&-"));
        const SRun run = Run(row.args, row.output);
        EXPECT_EQ(run.nStatus, row.status);
        EXPECT_EQ(run.strErr, row.err);
    }
}

TEST_F(BpmCli, with_one_job_a_line_is_written_before_the_next_file_is_done) {
    const std::string good = Write("good.wav", Drums(120.0, 6.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
    // The second file's first progress line is more than the error pipe
    // holds, so that file's analysis cannot get past it until the test reads
    // that pipe, which it does only once the first line is out.
    const int capacity = fcntl(err[0], F_GETPIPE_SZ);
    ASSERT_GT(capacity, 0);
    const std::string held(static_cast<std::size_t>(capacity) + 1, 'x');
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    const pid_t pid = Start({"-j", "1", "--progress", "--", good, held}, actions);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    ASSERT_GT(pid, 0);

    std::string first;
    const bool written = ReadLine(out[0], first);
    EXPECT_TRUE(written) << "no line while the next file waits";
    if (!written) kill(pid, SIGKILL);
    const std::string errors = ReadToEnd(err[0]);
    const std::string rest = ReadToEnd(out[0]);
    close(out[0]);
    close(err[0]);
    const int status = Wait(pid);
    if (!written) return;
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(TempoOf(first), 120.0, 1.2) << first;
    EXPECT_EQ(rest, "");
    EXPECT_NE(errors.find("tavorin-bpm: " + held + ": File name too long\n"), std::string::npos);
}

TEST_F(BpmCli, with_two_jobs_the_smallest_of_three_files_is_taken_last_and_lines_keep_their_order) {
    const std::vector<std::string> names = {
        Write("short.wav", Drums(120.0, 4.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16),
        Write("longer.wav", Drums(120.0, 8.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16),
        Write("longest.wav", Drums(120.0, 12.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16),
    };
    std::vector<std::string> args{"-j", "2", "--progress", "--"};
    args.insert(args.end(), names.begin(), names.end());
    const SRun run = Run(args);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> out = Lines(run.strOut);
    ASSERT_EQ(out.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(out[i].substr(out[i].find('\t') + 1), names[i]);
    // A worker writes a file's last progress line before it takes the next
    // file, so the smallest file, taken third, starts only after one is done.
    const std::vector<std::string> progress = Lines(run.strErr);
    const auto started = std::find(progress.begin(), progress.end(), "progress\t0.000\tshort.wav");
    ASSERT_NE(started, progress.end()) << run.strErr;
    const auto done = std::find_if(progress.begin(), progress.end(), [](const std::string& line) {
        return line.rfind("progress\t1.000\t", 0) == 0;
    });
    EXPECT_LT(done, started) << run.strErr;
}

TEST_F(BpmCli, a_sample_rate_beyond_any_audio_format_is_refused_and_384_khz_is_analysed) {
    Write("drums.wav", Drums(120.0, 10.0, 44100, 1), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string bytes = ReadBytes(PathOf("drums.wav"));
    // The sample rate, little-endian at offset 24 of the header.
    auto claiming = [&](std::uint32_t rate) {
        std::string patched = bytes;
        for (std::size_t i = 24; i < 28; ++i, rate >>= 8) patched[i] = static_cast<char>(rate & 0xFF);
        return patched;
    };
    WriteBytes(PathOf("2147483647-hz.wav"), claiming(2147483647U));
    WriteBytes(PathOf("1000001-hz.wav"), claiming(1000001U));
    const std::string high = Write("384-khz.wav", Drums(120.0, 10.0, 384000, 1), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const SRun run = Run({"2147483647-hz.wav", "1000001-hz.wav", high});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_NEAR(TempoOf(run.strOut), 120.0, 1.2) << run.strOut;
    EXPECT_EQ(Lines(run.strErr), (std::vector<std::string>{
                                     "tavorin-bpm: 2147483647-hz.wav: a sample rate of 2147483647 Hz is too high to analyse",
                                     "tavorin-bpm: 1000001-hz.wav: a sample rate of 1000001 Hz is too high to analyse",
                                 }));
}

TEST_F(BpmCli, a_file_damaged_after_some_audio_gets_the_tempo_of_what_came_before_and_a_warning) {
    Write("whole.flac", Drums(120.0, 30.0), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    Write("whole.mp3", Drums(120.0, 30.0), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    const std::string flac = ReadBytes(PathOf("whole.flac"));
    const std::string mp3 = ReadBytes(PathOf("whole.mp3"));
    // A header that declares twice the frames there are: the decoder ends
    // at the last frame without an error. The 36-bit count of samples ends
    // STREAMINFO's eight bytes from offset 18.
    std::string longer = flac;
    std::uint64_t field = 0;
    for (std::size_t i = 18; i < 26; ++i) field = field << 8 | static_cast<std::uint8_t>(longer[i]);
    const std::uint64_t mask = (std::uint64_t{1} << 36) - 1;
    field = (field & ~mask) | ((field & mask) * 2);
    for (std::size_t i = 26; i-- > 18; field >>= 8) longer[i] = static_cast<char>(field & 0xFF);
    std::string noisy = mp3;
    for (std::size_t i = noisy.size() / 2; i < noisy.size(); ++i) noisy[i] = static_cast<char>(i * 131 + 7);
    // PCM whose header declares the data the cut took away, as a copy
    // stopped part way leaves it.
    Write("whole.wav", Drums(120.0, 30.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    Write("whole.aiff", Drums(120.0, 30.0), SF_FORMAT_AIFF | SF_FORMAT_PCM_16);
    const std::string wav = ReadBytes(PathOf("whole.wav"));
    const std::string aiff = ReadBytes(PathOf("whole.aiff"));
    struct SDamaged {
        const char* name;
        std::string bytes;
        const char* declared;
        const char* reason;
        double slack = 0.0;  // seconds the declared length may count beyond the audio
    };
    std::vector<SDamaged> files = {
        {"half.flac", flac.substr(0, flac.size() / 2), "30.0", "flac decoder lost sync"},
        {"longer.flac", longer, "60.0", "the file ends early"},
        {"half.mp3", mp3.substr(0, mp3.size() / 2), "30.0", "the file ends early", kMpegPaddingSeconds},
        {"noisy.mp3", noisy, "30.0", kMpegNoise, kMpegPaddingSeconds},
        {"half.wav", wav.substr(0, wav.size() / 2), "30.0", "the file ends early"},
        {"half.aiff", aiff.substr(0, aiff.size() / 2), "30.0", "the file ends early"},
    };
#if TAVORIN_FFMPEG
    // Cut where a demuxer or decoder of FFmpeg meets the end of the bytes,
    // in a container that counts the frames: an M4A with its index first,
    // as iTunes writes it, and WavPack.
    const struct {
        const char* cut;
        SFfmpegKind whole;
    } cuts[] = {{"half.m4a", {"whole.m4a", {"-c:a", "aac", "-movflags", "+faststart"}}},
                {"half.wv", {"whole.wv", {"-c:a", "wavpack"}}}};
    for (const auto& cut : cuts) {
        std::vector<std::string> args{"-i", "whole.wav"};
        args.insert(args.end(), cut.whole.options.begin(), cut.whole.options.end());
        args.emplace_back(cut.whole.name);
        ASSERT_TRUE(RunFfmpeg(m_dir.string(), args)) << cut.whole.name;
        const std::string whole = ReadBytes(PathOf(cut.whole.name));
        files.push_back({cut.cut, whole.substr(0, whole.size() / 2), "30.0", "the file ends early"});
    }
#endif
    std::vector<std::string> args{"--json", "-j", "4", "--"};
    for (const SDamaged& f : files) {
        WriteBytes(PathOf(f.name), f.bytes);
        args.emplace_back(f.name);
    }
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> out = Lines(run.strOut);
    const std::vector<std::string> err = Lines(run.strErr);
    ASSERT_EQ(out.size(), std::size(files)) << run.strOut;
    ASSERT_EQ(err.size(), std::size(files)) << run.strErr;
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const SDamaged& f = files[i];
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(Matches(out[i], kJsonLine)) << out[i];
        EXPECT_NEAR(Number(Field(out[i], "bpm")), 120.0, 1.2) << out[i];
        const std::string damaged = Field(out[i], "damaged");
        const double seconds = Number(Field(out[i], "seconds"));
        EXPECT_EQ(Number(Field(damaged, "decoded_seconds")), seconds) << damaged;
        EXPECT_NEAR(Number(Field(damaged, "declared_seconds")), Number(f.declared), f.slack + 1e-9) << damaged;
        EXPECT_EQ(Field(damaged, "reason"), "\"" + std::string(f.reason) + "\"") << damaged;
        EXPECT_LT(seconds, Number(f.declared) - 5.0) << out[i];
        std::string decoded;
        EXPECT_TRUE(Matches(err[i], ("tavorin-bpm: " + std::string(f.name) + ": only (\\d+\\.\\d) s of " + f.declared +
                                     " s could be decoded; the rest is damaged \\(" + f.reason + "\\)")
                                        .c_str(),
                            &decoded))
            << err[i];
        EXPECT_NEAR(Number(decoded), seconds, 0.05) << err[i];
    }
}

TEST_F(BpmCli, a_file_damaged_before_enough_audio_for_a_tempo_fails_with_the_damage_alone) {
    Write("whole.mp3", Drums(120.0, 20.0), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    std::string bytes = ReadBytes(PathOf("whole.mp3"));
    // Noise from the eighth frame on; libmpg123 would say so on its own.
    for (std::size_t i = 3000; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    WriteBytes(PathOf("damaged.mp3"), bytes);
    const SRun run = Run({"damaged.mp3"});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strOut, "");
    EXPECT_TRUE(Matches(run.strErr, ("tavorin-bpm: damaged\\.mp3: only 0\\.\\d s of 20\\.0 s could be decoded; the rest is "
                                     "damaged \\(" + std::string(kMpegNoise) + "\\)\n").c_str()))
        << run.strErr;
}

TEST_F(BpmCli, the_file_is_left_as_it_was) {
    const std::string name = Write("drums.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string before = ReadBytes(PathOf(name));
    const auto time = fs::last_write_time(m_dir / name);
    ASSERT_EQ(Run({name}).nStatus, 0);
    EXPECT_EQ(ReadBytes(PathOf(name)), before);
    EXPECT_EQ(fs::last_write_time(m_dir / name), time);
}

TEST_F(BpmCli, progress_lines_rise_to_one_for_each_file) {
    const std::string name = Write("-dash.flac", Drums(120.0, 60.0), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    const SRun run = Run({"--json", "--progress", "--", name});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strErr);
    ASSERT_GE(lines.size(), 2U);
    double last = -1.0;
    for (const std::string& line : lines) {
        std::string fraction_text;
        ASSERT_TRUE(Matches(line, R"(progress\t([01]\.\d{3})\t-dash\.flac)", &fraction_text)) << line;
        const double fraction = Number(fraction_text);
        EXPECT_GE(fraction, last) << line;
        last = fraction;
    }
    EXPECT_EQ(lines.front(), "progress\t0.000\t-dash.flac");
    EXPECT_EQ(lines.back(), "progress\t1.000\t-dash.flac");
    EXPECT_EQ(Field(Lines(run.strOut).at(0), "path"), "\"-dash.flac\"");
}

TEST_F(BpmCli, a_name_with_a_newline_tab_or_backslash_is_escaped_on_every_line) {
    const struct {
        std::string name;
        std::string escaped;
    } files[] = {
        {"two\nlines.wav", "two\\nlines.wav"},
        {"tab\there.wav", "tab\\there.wav"},
        {"back\\slash.wav", "back\\\\slash.wav"},
        {"bell\a, escape\x1b, delete\x7f and return\r.wav", "bell\\007, escape\\033, delete\\177 and return\\r.wav"},
        {"caf\xc3\xa9 \xff.wav", "caf\xc3\xa9 \xff.wav"},  // UTF-8 or not, as it is
    };
    const std::string missing = "no\nsuch.wav";
    Write("beat.wav", Drums(120.0, 6.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<std::string> args{"--progress", "--"};
    for (const auto& file : files) {
        fs::copy_file(m_dir / "beat.wav", m_dir / file.name);
        args.push_back(file.name);
    }
    args.push_back(missing);
    const SRun run = Run(args);
    EXPECT_EQ(run.nStatus, 1);

    const std::vector<std::string> out = Lines(run.strOut);
    ASSERT_EQ(out.size(), std::size(files)) << run.strOut;
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(files[i].escaped);
        const bool marked = files[i].escaped != files[i].name;
        EXPECT_EQ(out[i].rfind(marked ? "\\" : "", 0), 0U) << out[i];
        EXPECT_NEAR(TempoOf(out[i].substr(marked ? 1 : 0)), 120.0, 1.2) << out[i];
        EXPECT_EQ(out[i].substr(out[i].find('\t') + 1), files[i].escaped);
    }
    // Matched as bytes: not every name here is UTF-8.
    const std::string tag = "progress\t";
    std::set<std::string> named;  // by the progress lines
    std::size_t errors = 0;
    for (const std::string& line : Lines(run.strErr)) {
        if (line.rfind(tag, 0) == 0 && line.size() > tag.size() + 6 && line[tag.size() + 5] == '\t') {
            named.insert(line.substr(tag.size() + 6));
        } else {
            EXPECT_EQ(line, "tavorin-bpm: no\\nsuch.wav: No such file or directory");
            ++errors;
        }
    }
    EXPECT_EQ(errors, 1U);
    std::set<std::string> escaped{"no\\nsuch.wav"};
    for (const auto& file : files) escaped.insert(file.escaped);
    EXPECT_EQ(named, escaped);
}

TEST_F(BpmCli, usage_errors_exit_with_two_and_help_and_version_with_zero) {
    const std::string name = Write("drums.wav", Drums(120.0, 10.0), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::vector<std::vector<std::string>> wrong = {
        {},           {"--json"},          {"--bogus", name},    {"-j", "0", name}, {"-j"},
        {"--min", "x", name}, {"--min", "100", "--max", "150", name}, {"--max", "1e9", name},
        {"-jx", name},
    };
    for (const auto& args : wrong) {
        const SRun run = Run(args);
        EXPECT_EQ(run.nStatus, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(run.strOut, "");
        EXPECT_EQ(run.strErr.rfind("tavorin-bpm: ", 0), 0U) << run.strErr;
    }
    const SRun help = Run({"--help"});
    EXPECT_EQ(help.nStatus, 0);
    EXPECT_NE(help.strOut.find("Confidence"), std::string::npos);
    EXPECT_NE(help.strOut.find("default 45"), std::string::npos);
    EXPECT_NE(help.strOut.find("default 190"), std::string::npos);
    const SRun version = Run({"--version"});
    EXPECT_EQ(version.nStatus, 0);
    EXPECT_EQ(version.strOut, std::string("tavorin-bpm ") + TAVORIN_RELEASE_VERSION + "\n");
}

}  // namespace

