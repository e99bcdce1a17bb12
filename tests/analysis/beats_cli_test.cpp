// tavorin-bpm --beats and --tempo-map as a user runs them: the beat lines,
// the JSON arrays, and a MIDI tempo map read back by an independent reader
// (Python's mido), which must give every beat within a millisecond and
// start its bars at the downbeats.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"

// Passed to posix_spawn so that the programs run with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// posix_spawn does not search PATH, so the interpreter needs its full path.
constexpr const char* kPython = "/usr/bin/python3";

// Reads the MIDI file argv[1] with mido and compares it with the JSON line
// in argv[2]: the time of the tick of each beat, as mido plays the file,
// within a millisecond of the beat; each downbeat on a bar line of the
// time signatures; one beat a quarter note. Prints "ok" or what differs.
constexpr const char* kMidoCheck = R"(
import json, sys, mido
midi = mido.MidiFile(sys.argv[1])
line = json.load(open(sys.argv[2]))
beats, downbeats = line['beats'], set(line['downbeats'])
assert midi.type == 1 and len(midi.tracks) == 1, 'not format 1 with one track'
tpb = midi.ticks_per_beat
ticks, tick = [], 0
for msg in midi.tracks[0]:
    tick += msg.time
    ticks.append(tick)
# mido's own clock: the seconds at each event as it plays the file.
seconds, t = [], 0.0
for msg in midi:
    t += msg.time
    seconds.append(t)
events = [(k, s, m) for k, s, m in zip(ticks, seconds, midi.tracks[0]) if m.type in ('set_tempo', 'end_of_track')]
at = {k: s for k, s, m in events}
first = min(at, key=lambda k: abs(at[k] - beats[0]))
assert first % tpb == 0, 'the first beat is not on a quarter note'
bars, meter, start = set(), None, 0
signatures = [(k, m) for k, m in zip(ticks, midi.tracks[0]) if m.type == 'time_signature']
for i, (k, m) in enumerate(signatures):
    assert m.denominator == 4
    end = signatures[i + 1][0] if i + 1 < len(signatures) else tick + 1
    bars.update(range(k, end, m.numerator * tpb))
for i, b in enumerate(beats):
    k = first + i * tpb
    assert k in at, 'no tempo event at beat %d' % i
    assert abs(at[k] - b) <= 0.001, 'beat %d at %.6f, read back at %.6f' % (i, b, at[k])
    if downbeats:
        assert (b in downbeats) == (k in bars), 'beat %d: downbeat %s, bar line %s' % (i, b in downbeats, k in bars)
assert ticks[-1] == first + (len(beats) - 1) * tpb, 'the track does not end at the last beat'
print('ok')
)";

// The status stays -1 when the program could not be started or was ended by a signal, so such a
// run matches no expected exit status.
struct SRun {
    int nStatus = -1;
    std::string strOut;
    std::string strErr;
};

// Gives each test a folder of its own and runs the programs inside it, so that arguments and
// expected output can use bare file names.
class BeatsCli : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        // The random number keeps tests that run at the same time out of each other's folders.
        m_dir = fs::temp_directory_path() / ("tavorin-beats-test-" + std::to_string(seed()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // `program` with `args` in the fixture's folder, its output captured.
    SRun Run(const std::string& program, const std::vector<std::string>& args) const {
        // Output goes to files, not pipes: a program that prints much cannot block on a full pipe
        // while the test waits for it to end. Each run empties both files first.
        const std::string out = PathOf(".out"), err = PathOf(".err");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Changes the folder of the child alone; the test process stays where it is.
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of `all`, which must stay unchanged until the spawn.
        // The list ends with the null pointer that argv requires.
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        SRun run;
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 &&
            waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            run.nStatus = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        // Read after waitpid, when the program has written all it will.
        run.strOut = ReadBytes(out);
        run.strErr = ReadBytes(err);
        return run;
    }
    SRun Bpm(const std::vector<std::string>& args) const { return Run(TAVORIN_BPM_EXE, args); }

    std::string Write(const std::string& name, const SSignal& signal) const {
        // The content is FLAC whatever the name's ending, which lets a test give audio a name such
        // as change.json. The bare name is returned because programs run in the fixture's folder.
        EXPECT_TRUE(WriteAudio(PathOf(name), signal, SF_FORMAT_FLAC | SF_FORMAT_PCM_16)) << name;
        return name;
    }

    fs::path m_dir;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    // An empty line in the middle is kept as an empty string, but the last newline adds none:
    // "a\n\n" gives "a" and "".
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Chords at 100 BPM for 40 beats, then at 125 for 40, in bars of four.
SSignal Change() {
    SSignal s;
    // 40 beats of 0.6 s make 24 s, and 40 of 0.48 s make 19.2 s: ten bars of four in each part, so
    // 80 beats and 20 downbeats in all.
    AppendChords(s, 100.0, 24.0, 4);
    AppendChords(s, 125.0, 19.2, 4);
    return s;
}

TEST_F(BeatsCli, beats_follow_the_files_line_one_a_line_with_the_bars_first_beats_marked) {
    const std::string name = Write("change.flac", Change());
    // The same file twice shows that the second block of beats starts afresh after the first one's
    // empty line.
    const SRun run = Bpm({"--beats", name, name});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = Lines(run.strOut);
    // Each file: its line, its beats, an empty line.
    std::size_t i = 0;
    for (int file = 0; file < 2; ++file) {
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(lines[i++], "100.0\tchange.flac");
        std::size_t beats = 0, downbeats = 0;
        for (; i < lines.size() && !lines[i].empty(); ++i, ++beats) {
            // Anchored so that the whole line must match: seconds with three decimals, then a tab
            // and 1 on a downbeat, as in "24.000\t1".
            const QRegularExpression re(QRegularExpression::anchoredPattern(R"(\d+\.\d{3}(\t1)?)"));
            ASSERT_TRUE(re.match(QString::fromStdString(lines[i])).hasMatch()) << lines[i];
            if (lines[i].find('\t') != std::string::npos) ++downbeats;
        }
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(lines[i++], "");
        EXPECT_NEAR(static_cast<double>(beats), 80.0, 2.0);
        EXPECT_NEAR(static_cast<double>(downbeats), 20.0, 1.0);
    }
    // Nothing may follow the second file's empty line.
    EXPECT_EQ(i, lines.size());
}

TEST_F(BeatsCli, a_midi_tempo_map_read_back_by_mido_gives_every_beat_within_a_millisecond_and_bars_at_the_downbeats) {
    struct SCase {
        const char* name;
        SSignal signal;
    };
    // A second of silence, then three beats before the first bar: the map
    // starts with a pickup bar of its own.
    SSignal late;
    late.vecMono.assign(static_cast<std::size_t>(late.nSampleRate), 0.0F);
    // A beat at 96 BPM lasts 60 / 96 = 0.625 s, so these three beats end at 1 + 1.875 = 2.875 s,
    // where the bars of four begin.
    AppendChords(late, 96.0, 3 * 0.625, 3);
    AppendChords(late, 96.0, 30.0, 4);
    SSignal drums;
    AppendDrums(drums, 131.0, 30.0, 0.3);
    const SCase cases[] = {{"change.flac", Change()}, {"late.flac", late}, {"drums.flac", drums}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Write(c.name, c.signal);
        const SRun run = Bpm({"--json", "--beats", "--tempo-map", "map.mid", name});
        ASSERT_EQ(run.nStatus, 0) << run.strErr;
        const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(run.strOut)).object();
        // Output that is not a JSON object parses to an empty one and stops the test here, before
        // the script is run on it.
        ASSERT_GT(line["beats"].toArray().size(), 40);
        WriteBytes(PathOf("line.json"), run.strOut);
        // A failed assertion in the script goes to its error output and leaves "ok" unprinted, so
        // the comparison fails and shows the reason.
        const SRun check = Run(kPython, {"-c", kMidoCheck, "map.mid", "line.json"});
        EXPECT_EQ(check.strOut, "ok\n") << check.strErr;
    }
}

TEST_F(BeatsCli, csv_and_json_maps_give_the_tempo_at_each_beat) {
    const std::string name = Write("change.flac", Change());
    // The ending in capitals checks that the format is chosen without regard to case. Without
    // --beats, the map leaves standard output at the one tempo line.
    const SRun csv = Bpm({"--tempo-map", "map.CSV", name});
    ASSERT_EQ(csv.nStatus, 0) << csv.strErr;
    EXPECT_EQ(csv.strOut, "100.0\tchange.flac\n");
    const std::vector<std::string> rows = Lines(ReadBytes(PathOf("map.CSV")));
    ASSERT_GT(rows.size(), 60U);
    EXPECT_EQ(rows[0], "time,bpm");
    // Row 0 is the header, so row 10 is the tenth beat, about 5.4 s in and well inside the part at
    // 100 BPM. The tenth row from the end lies in the part at 125.
    EXPECT_NEAR(std::stod(rows[10].substr(rows[10].find(',') + 1)), 100.0, 1.0) << rows[10];
    EXPECT_NEAR(std::stod(rows[rows.size() - 10].substr(rows[rows.size() - 10].find(',') + 1)), 125.0, 1.25);

    ASSERT_EQ(Bpm({"--tempo-map", "map.json", name}).nStatus, 0);
    const QJsonObject map = QJsonDocument::fromJson(QByteArray::fromStdString(ReadBytes(PathOf("map.json")))).object();
    EXPECT_EQ(map["beats_per_bar"].toInt(), 4);
    const QJsonArray tempo = map["tempo"].toArray();
    // One entry a beat and no header, so tempo[9] is the beat of rows[10].
    ASSERT_EQ(static_cast<std::size_t>(tempo.size()), rows.size() - 1);
    EXPECT_NEAR(tempo[9].toObject()["bpm"].toDouble(), 100.0, 1.0);
}

TEST_F(BeatsCli, a_tempo_map_of_no_use_or_that_cannot_be_written_is_an_error) {
    const std::string name = Write("change.flac", Change());
    // In turn: an ending that names no format, two files for one map, a missing value, and beats
    // asked for together with reading or writing tags.
    const std::vector<std::vector<std::string>> usage = {
        {"--tempo-map", "map.txt", name},
        {"--tempo-map", "map.mid", name, name},
        {"--tempo-map"},
        {"--beats", "--read-tags", name},
        {"--beats", "--write-tags", "--tempo", "120", name},
    };
    for (const auto& args : usage) {
        const SRun run = Bpm(args);
        // Status 2 marks a command line that is refused, with nothing on standard output; a map
        // that fails to be written gives 1, as below.
        EXPECT_EQ(run.nStatus, 2) << args[0] << " " << args[1];
        EXPECT_EQ(run.strOut, "");
        EXPECT_EQ(run.strErr.rfind("tavorin-bpm: ", 0), 0U) << run.strErr;
    }
    const std::string json = Write("change.json", Change());
    // The .json ending is a valid map format, so only the clash with the input can stop this. The
    // "./" makes the two spellings differ, which a plain comparison of the arguments would miss.
    const SRun itself = Bpm({"--tempo-map", "./change.json", json});
    EXPECT_EQ(itself.nStatus, 1);
    EXPECT_NE(itself.strErr.find("not written: it is the audio file analysed"), std::string::npos) << itself.strErr;
    // A FLAC file starts with these four bytes; they show that the map did not replace the audio.
    EXPECT_EQ(ReadBytes(PathOf(json)).substr(0, 4), "fLaC");

    const SRun unwritable = Bpm({"--tempo-map", "no/such/folder/map.mid", name});
    EXPECT_EQ(unwritable.nStatus, 1);
    // The tempo found is still printed when the map cannot be written; only the status and the
    // message tell of the failure.
    EXPECT_EQ(unwritable.strOut, "100.0\tchange.flac\n");
    EXPECT_NE(unwritable.strErr.find("no/such/folder/map.mid: cannot write the tempo map"), std::string::npos)
        << unwritable.strErr;
}

}  // namespace
