// tavorin-bpm --write-tags and --read-tags as a user runs them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "reasons.h"
#include "tag_fixtures.h"

extern char** environ;

namespace {

// The status stays -1 when the program cannot be started or is ended by a signal, so it matches
// none of the exit codes the tests expect.
struct SRun {
    int nStatus = -1;
    std::vector<std::string> vecOut;  // lines
    std::string strErr;
};

// Runs the program to its end inside `dir`, so the tests can pass bare file names and find the
// same names in the output. Both streams go to files that are read after the exit, which leaves no
// pipe to fill up and block the program.
SRun RunBpm(const fs::path& dir, const std::vector<std::string>& args) {
    const fs::path out = dir / ".out", err = dir / ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{TAVORIN_BPM_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must therefore neither grow nor go away
    // before the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    SRun run;
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, TAVORIN_BPM_EXE, &actions, nullptr, argv.data(), environ) == 0 &&
        waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.nStatus = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::istringstream lines(ReadFile(out));
    // getline drops the newline and yields no empty line after the last one, so the size of vecOut
    // is the number of lines printed.
    for (std::string line; std::getline(lines, line);) run.vecOut.push_back(line);
    run.strErr = ReadFile(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

// A JSON line's "stamp" of the file as it is now.
std::string StampField(const fs::path& path) {
    tavorin::SReason error;
    const auto stamp = tags::StampFile(path, error);
    // Begins with the comma that parts it from the field before, so a test can append it to the
    // JSON it expects. Without a stamp it returns a text that no output line should hold, and the
    // failed comparison then shows the reason.
    return stamp ? ",\"stamp\":\"" + tags::StampText(*stamp) + "\""
                 : "stamp of a file that is not there: " + error.strText;
}

// The tempo and what was done, of a line "TEMPO<TAB>WHAT<TAB>PATH".
std::string WhatWasDone(const std::string& line) {
    // Takes what lies between the first tab and the last. In "125<TAB>would write BPM
    // 125<TAB>bare.mp3" the tabs are at 3 and 23, so 23 - 3 - 1 = 19 characters are kept from
    // position 4.
    const std::size_t first = line.find('\t');
    return line.substr(first + 1, line.rfind('\t') - first - 1);
}

// Gives each test two fresh files: bare.mp3 without a tempo tag and tempo.flac holding BPM 99. The
// analysis is expected to find 125 in both, so one file lacks the tempo and the other contradicts
// it.
class TagCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeFile(m_dir / "bare.mp3", "mp3-bare", 8.0, 125.0));
        ASSERT_TRUE(MakeFile(m_dir / "tempo.flac", "flac-tempo", 8.0, 125.0));
    }
    CScratch m_dir;
};

// The runs build on one another. The dry run must leave bare.mp3 untagged for the JSON run to
// write, and the overwriting run then finds 125 already there. The FLAC keeps its 99 until that
// third run, and the last two read back what was left.
TEST_F(TagCli, WritesWhatTheFilesLackAndSaysWhatItDidWithEach) {
    const std::string flac = ReadFile(m_dir / "tempo.flac");
    const SRun dry = RunBpm(m_dir.Path(), {"--write-tags", "--dry-run", "bare.mp3", "tempo.flac"});
    ASSERT_EQ(dry.nStatus, 0) << dry.strErr;
    ASSERT_EQ(dry.vecOut.size(), 2U);
    EXPECT_EQ(WhatWasDone(dry.vecOut[0]), "would write BPM 125");
    EXPECT_EQ(WhatWasDone(dry.vecOut[1]), "not written: it holds BPM 99 (--overwrite replaces it)");
    EXPECT_EQ(tags::ReadBpmTag(m_dir / "bare.mp3").content->strBpmText, "") << "a dry run wrote";

    const SRun json = RunBpm(m_dir.Path(), {"--write-tags", "--json", "bare.mp3", "tempo.flac"});
    ASSERT_EQ(json.nStatus, 0) << json.strErr;
    ASSERT_EQ(json.vecOut.size(), 2U);
    // The stamp is computed after the run, so the line has to carry the stamp of the file as
    // written, not as analysed. The closing brace pins it as the last field.
    EXPECT_NE(json.vecOut[0].find(R"(,"damaged":null,"tag_bpm":null,"written":true,)"
                                  R"("written_code":null,"written_values":null,"written_bpm":125,"written_decimals":0)" +
                                  StampField(m_dir / "bare.mp3") + "}"),
              std::string::npos)
        << json.vecOut[0];
    // A refusal puts its reason in "written" where a write has true, and still says what would
    // have been written. The x in the raw string's delimiter is needed because the text itself
    // holds a parenthesis followed by a quote, which would end a plain raw string.
    EXPECT_NE(json.vecOut[1].find(R"x(,"tag_bpm":99,"written":"it holds BPM 99 (--overwrite replaces it)",)x"
                                  R"x("written_code":"holds_other","written_values":["99"],"written_bpm":125.0,"written_decimals":1)x" +
                                  StampField(m_dir / "tempo.flac") + "}"),
              std::string::npos)
        << json.vecOut[1];
    EXPECT_EQ(ReadFile(m_dir / "tempo.flac"), flac);

    // --overwrite replaces a different tempo but does not rewrite an equal one: the MP3 already
    // holds 125 and is left, while the FLAC goes from 99 to 125.0.
    const SRun again = RunBpm(m_dir.Path(), {"--write-tags", "--overwrite", "bare.mp3", "tempo.flac"});
    ASSERT_EQ(again.nStatus, 0) << again.strErr;
    EXPECT_EQ(WhatWasDone(again.vecOut[0]), "not written: it already holds BPM 125");
    EXPECT_EQ(WhatWasDone(again.vecOut[1]), "wrote BPM 125.0");

    const SRun read = RunBpm(m_dir.Path(), {"--read-tags", "bare.mp3", "tempo.flac"});
    EXPECT_EQ(read.nStatus, 0) << read.strErr;
    EXPECT_EQ(read.vecOut, (std::vector<std::string>{"125\tbare.mp3", "125.0\ttempo.flac"}));
    const SRun readJson = RunBpm(m_dir.Path(), {"--read-tags", "--json", "tempo.flac"});
    // JSON gives the tag as a number, 125, where the plain listing above shows the text the file
    // holds, 125.0.
    EXPECT_EQ(readJson.vecOut, (std::vector<std::string>{
                                   R"({"path":"tempo.flac","format":"FLAC","field":"Vorbis comment TEMPO","tag_bpm":125})"}));
}

// A tempo given is written as it is, with no analysis, by the same rules.
TEST_F(TagCli, ATempoGivenIsWrittenWithoutAnalysis) {
    const std::string flac = ReadFile(m_dir / "tempo.flac");
    // 97.46 is first rounded to one decimal, 97.5, and the MP3's whole number is taken from that,
    // giving 98. Rounding 97.46 directly would give 97.
    const SRun run = RunBpm(m_dir.Path(), {"--write-tags", "--tempo", "97.46", "--json", "bare.mp3", "tempo.flac"});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.vecOut,
              (std::vector<std::string>{
                  R"({"path":"bare.mp3","bpm":97.5,"tag_bpm":null,"written":true,)"
                  R"("written_code":null,"written_values":null,"written_bpm":98,"written_decimals":0)" +
                      StampField(m_dir / "bare.mp3") + "}",
                  R"x({"path":"tempo.flac","bpm":97.5,"tag_bpm":99,)x"
                  R"x("written":"it holds BPM 99 (--overwrite replaces it)",)x"
                  R"x("written_code":"holds_other","written_values":["99"],"written_bpm":97.5,"written_decimals":1)x" +
                      StampField(m_dir / "tempo.flac") + "}"}));
    EXPECT_EQ(ReadFile(m_dir / "tempo.flac"), flac);
    const SRun text = RunBpm(m_dir.Path(), {"--write-tags", "--tempo=140", "--overwrite", "tempo.flac"});
    ASSERT_EQ(text.nStatus, 0) << text.strErr;
    EXPECT_EQ(text.vecOut, (std::vector<std::string>{"140.0\twrote BPM 140.0\ttempo.flac"}));
    EXPECT_EQ(tags::ReadBpmTag(m_dir / "tempo.flac").content->strBpmText, "140.0");

    // A tempo without --write-tags, one that is not a number, and one together with a confidence
    // limit are each refused with status 2.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--tempo", "120", "bare.mp3"},
                                                 {"--write-tags", "--tempo", "fast", "bare.mp3"},
                                                 {"--write-tags", "--tempo", "120", "--min-confidence", "0.5", "bare.mp3"}}) {
        EXPECT_EQ(RunBpm(m_dir.Path(), args).nStatus, 2) << args[1] << " " << args[2];
    }
}

// What a JSON line says a tag takes is what is written: a reader that moves
// the tempo can say beforehand what the file will hold.
TEST_F(TagCli, WrittenDecimalsAreThoseOfTheTempoWritten) {
    // Each file is tried in its own default format and then in the other one: 98 has no decimals
    // and 97.5 has one, whichever file it goes into.
    const struct {
        const char* file;
        const char* format;  // --tag-format; "" for none
        const char* fields;
    } rows[] = {
        {"bare.mp3", "", R"("written_bpm":98,"written_decimals":0)"},
        {"tempo.flac", "", R"("written_bpm":97.5,"written_decimals":1)"},
        {"bare.mp3", "decimal", R"("written_bpm":97.5,"written_decimals":1)"},
        {"tempo.flac", "integer", R"("written_bpm":98,"written_decimals":0)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.format);
        // The dry run leaves both files as they were, so the later rows meet the same tags as the
        // first two.
        std::vector<std::string> args = {"--write-tags", "--dry-run", "--overwrite", "--tempo", "97.46", "--json"};
        if (*row.format) args.insert(args.end(), {"--tag-format", row.format});
        args.emplace_back(row.file);
        const SRun run = RunBpm(m_dir.Path(), args);
        ASSERT_EQ(run.nStatus, 0) << run.strErr;
        EXPECT_NE(run.vecOut.at(0).find(row.fields), std::string::npos) << run.vecOut.at(0);
    }
    // A file that is not there still gets its JSON line, with nulls for what cannot be known, and
    // the run ends with 1.
    const SRun missing = RunBpm(m_dir.Path(), {"--write-tags", "--tempo", "97.46", "--json", "missing.mp3"});
    EXPECT_EQ(missing.nStatus, 1);
    EXPECT_NE(missing.vecOut.at(0).find(R"("written_bpm":null,"written_decimals":null)"), std::string::npos)
        << missing.vecOut.at(0);
}

// A write puts a new file under the old name, so a second hard link would go on naming the old
// contents; such a file is refused. The status is 1 although the FLAC is written, and the lines
// are expected in the order of the arguments even with two jobs.
TEST_F(TagCli, AFileThatCannotBeWrittenFailsAloneAndTheOthersGoOn) {
    fs::create_hard_link(m_dir / "bare.mp3", m_dir / "also-bare.mp3");
    const std::string bytes = ReadFile(m_dir / "bare.mp3");
    const SRun run = RunBpm(m_dir.Path(), {"--write-tags", "--overwrite", "-j", "2", "bare.mp3", "tempo.flac"});
    EXPECT_EQ(run.nStatus, 1);
    ASSERT_EQ(run.vecOut.size(), 2U);
    EXPECT_EQ(WhatWasDone(run.vecOut[0]), "not written: it has 2 hard links, which replacing it would part from it");
    EXPECT_EQ(WhatWasDone(run.vecOut[1]), "wrote BPM 125.0");
    EXPECT_EQ(run.strErr, "tavorin-bpm: bare.mp3: not written: it has 2 hard links, which replacing it would part from it\n");
    EXPECT_EQ(ReadFile(m_dir / "bare.mp3"), bytes);
}

// A stamp from a JSON line lets a later --tempo write go into the file as
// it was then and no other; the stamp of a write lets the next one go.
TEST_F(TagCli, AStampedTempoIsWrittenOnlyIntoTheFileAsItWasStamped) {
    // The dry run supplies the stamp of the untouched file, which the next write has to match.
    const SRun detected = RunBpm(m_dir.Path(), {"--write-tags", "--dry-run", "--json", "bare.mp3"});
    ASSERT_EQ(detected.nStatus, 0) << detected.strErr;
    const std::string line = detected.vecOut.at(0);
    ASSERT_NE(line.find(StampField(m_dir / "bare.mp3") + "}"), std::string::npos) << line;
    // The 9 skips the opening "stamp":" with its quotes and colon; the value then runs up to the
    // next quote.
    const std::size_t from = line.find(R"("stamp":")") + 9;
    const std::string analysed = line.substr(from, line.find('"', from) - from);

    const SRun written = RunBpm(m_dir.Path(), {"--write-tags", "--tempo", "121", "--stamp", analysed, "--json", "bare.mp3"});
    ASSERT_EQ(written.nStatus, 0) << written.strErr;
    ASSERT_NE(written.vecOut.at(0).find(R"("written":true,"written_code":null,"written_values":null,)"
                                        R"("written_bpm":121,"written_decimals":0)" + StampField(m_dir / "bare.mp3") + "}"),
              std::string::npos)
        << written.vecOut.at(0);
    // The write itself changes the stamp, so the next one is read from the line this write
    // printed. It lets 122 replace 121, after which it is out of date in its turn.
    const std::string after = written.vecOut.at(0).substr(written.vecOut.at(0).find(R"("stamp":")") + 9);
    const std::string next = after.substr(0, after.find('"'));
    const SRun again = RunBpm(m_dir.Path(), {"--write-tags", "--tempo", "122", "--overwrite", "--stamp=" + next, "bare.mp3"});
    EXPECT_EQ(again.nStatus, 0) << again.strErr;
    EXPECT_EQ(again.vecOut, (std::vector<std::string>{"122.0\twrote BPM 122\tbare.mp3"}));

    // Each gives the stamp, then changes the file.
    const auto current = [this] {
        tavorin::SReason error;
        return tags::StampText(tags::StampFile(m_dir / "bare.mp3", error).value());
    };
    // The rows run in order on one file. The first changes nothing itself: `next` is already
    // stale, because the write of 122 came after it. Since each write here must be refused, a row
    // starts from the file its predecessor left.
    const struct {
        const char* name;
        std::function<std::string()> stampThenChange;
        const char* why;
    } stale[] = {
        {"written since", [&] { return next; }, "it was replaced by another file"},
        {"grown in place",
         [&] {
             // Stamped before the append. Writing at the end keeps the same file and adds four
             // bytes, so the reason expected is the size and not a replacement.
             const std::string stamped = current();
             std::ofstream(m_dir / "bare.mp3", std::ios::binary | std::ios::app) << "more";
             return stamped;
         },
         "its size changed"},
        {"replaced by a copy",
         [&] {
             // The copy has the same bytes and the same length, yet the rename puts another file
             // under the name. Equal contents are not enough for a stamp to match.
             const std::string stamped = current();
             fs::copy_file(m_dir / "bare.mp3", m_dir / "other.mp3");
             fs::rename(m_dir / "other.mp3", m_dir / "bare.mp3");
             return stamped;
         },
         "it was replaced by another file"},
    };
    for (const auto& c : stale) {
        SCOPED_TRACE(c.name);
        // This call also makes the change, so the bytes to compare with are read after it. Read
        // earlier, they would show the row's own change as if the program had made it.
        const std::string stamp = c.stampThenChange();
        const std::string bytes = ReadFile(m_dir / "bare.mp3");
        const SRun run = RunBpm(m_dir.Path(), {"--write-tags", "--tempo", "123", "--overwrite", "--stamp", stamp, "bare.mp3"});
        EXPECT_EQ(run.nStatus, 1);
        EXPECT_EQ(run.vecOut, (std::vector<std::string>{"123.0\tnot written: the file changed since it was analysed (" +
                                                        std::string(c.why) + ")\tbare.mp3"}));
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(ReadFile(m_dir / "bare.mp3") == bytes) << "the file changed";
    }
}

// The same file twice, under one name, two, or a link's, and the two
// analysed at once: the first write tags it and the second finds the tempo
// there, rather than a file replaced behind its back.
TEST_F(TagCli, AFileGivenTwiceIsWrittenOnce) {
    // The link's target is relative and resolves in the link's own directory, next to bare.mp3.
    fs::create_symlink("bare.mp3", m_dir / "link.mp3");
    const std::string bytes = ReadFile(m_dir / "bare.mp3");
    for (const char* second : {"bare.mp3", "./bare.mp3", "link.mp3"}) {
        SCOPED_TRACE(second);
        // Puts the untagged file back for each spelling; otherwise the second round would find 125
        // there and neither argument would write.
        WriteFile(m_dir / "bare.mp3", bytes);
        const SRun run = RunBpm(m_dir.Path(), {"--write-tags", "-j", "2", "bare.mp3", second});
        EXPECT_EQ(run.nStatus, 0) << run.strErr;
        ASSERT_EQ(run.vecOut.size(), 2U);
        std::vector<std::string> done = {WhatWasDone(run.vecOut[0]), WhatWasDone(run.vecOut[1])};
        // With two jobs either argument may come first, so the answers are sorted: "not written"
        // goes before "wrote".
        std::sort(done.begin(), done.end());
        EXPECT_EQ(done, (std::vector<std::string>{"not written: it already holds BPM 125", "wrote BPM 125"}));
        EXPECT_EQ(tags::ReadBpmTag(m_dir / "bare.mp3").content->strBpmText, "125");
    }
}

TEST_F(TagCli, AnUnsureAnswerIsLeftOutAndTouchGivesTheWriteItsTime) {
    // A limit of 1 turns away an answer whose confidence starts with "0.". Being unsure is not a
    // failure, so the status stays 0. The rfind from position 0 tests for a prefix, as the digits
    // after the point are not fixed.
    const SRun unsure = RunBpm(m_dir.Path(), {"--write-tags", "--min-confidence", "1", "bare.mp3"});
    ASSERT_EQ(unsure.nStatus, 0) << unsure.strErr;
    EXPECT_EQ(WhatWasDone(unsure.vecOut.at(0)).rfind("not written: confidence 0.", 0), 0U) << unsure.vecOut.at(0);
    EXPECT_NE(unsure.vecOut.at(0).find(" is below 1.00\t"), std::string::npos) << unsure.vecOut.at(0);

    // Access and modification times are both set far in the past, so a file that takes the time of
    // its write is plainly newer. Each file is then written once, with --touch and without: the
    // first must move on from the old time and the second must keep it, though its tag was
    // replaced.
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    for (const char* name : {"bare.mp3", "tempo.flac"}) ASSERT_EQ(utimensat(AT_FDCWD, (m_dir / name).c_str(), old, 0), 0);
    const SRun run = RunBpm(m_dir.Path(), {"--write-tags", "--overwrite", "--touch", "bare.mp3"});
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const SRun kept = RunBpm(m_dir.Path(), {"--write-tags", "--overwrite", "tempo.flac"});
    ASSERT_EQ(kept.nStatus, 0) << kept.strErr;
    struct stat touched {}, untouched {};
    ASSERT_EQ(stat((m_dir / "bare.mp3").c_str(), &touched), 0);
    ASSERT_EQ(stat((m_dir / "tempo.flac").c_str(), &untouched), 0);
    EXPECT_GT(touched.st_mtim.tv_sec, old[1].tv_sec);
    EXPECT_EQ(untouched.st_mtim.tv_sec, old[1].tv_sec);
}

TEST_F(TagCli, TagOptionsAreUsageErrorsWhereTheyMeanNothingOrAreMalformed) {
    // Some rows give an option without the one it depends on, such as --dry-run without
    // --write-tags or --stamp without --tempo. Others give a value out of range or malformed, such
    // as a stamp of three parts or with a negative one. The last gives one stamp for two files.
    const std::vector<std::string> cases[] = {
        {"--dry-run", "bare.mp3"},
        {"--overwrite", "bare.mp3"},
        {"--write-tags", "--min-confidence", "1.5", "bare.mp3"},
        {"--write-tags", "--tag-format", "roman", "bare.mp3"},
        {"--write-tags", "--read-tags", "bare.mp3"},
        {"--allow-owner-change", "bare.mp3"},
        {"--write-tags", "--stamp", "1:2:3:4", "bare.mp3"},
        {"--write-tags", "--tempo", "120", "--stamp", "1:2:3", "bare.mp3"},
        {"--write-tags", "--tempo", "120", "--stamp", "1:2:-3:4", "bare.mp3"},
        {"--write-tags", "--tempo", "120", "--stamp", "1:2:3:4", "bare.mp3", "tempo.flac"},
    };
    const std::string bytes = ReadFile(m_dir / "bare.mp3");
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const SRun run = RunBpm(m_dir.Path(), args);
        // A usage error is found before any work: status 2, nothing on stdout, a pointer to the
        // help, and the file left as it was.
        EXPECT_EQ(run.nStatus, 2);
        EXPECT_TRUE(run.vecOut.empty());
        EXPECT_NE(run.strErr.find("Try 'tavorin-bpm --help'"), std::string::npos) << run.strErr;
    }
    EXPECT_EQ(ReadFile(m_dir / "bare.mp3"), bytes);
}

#if TAVORIN_FFMPEG
// The formats whose copy's audio FFmpeg decodes for the check: each file,
// tagged by mutagen with other fields first, gains the tempo where players
// read it and keeps every other field and its audio; a tempo it holds is
// kept unless --overwrite replaces it, and a dry run writes nothing.
TEST(TagCliFormats, EachFormatGainsTheTempoWhereItsPlayersReadIt) {
    struct SCase {
        const char* file;
        const char* kind;
        const char* format;  // as --read-tags names it
        const char* field;
        // mutagen's line for a tempo, TEMPO where the text goes.
        const char* line;
        // 127.46 and 140 as written.
        const char* written;
        const char* replaced;
    };
    // 127.46 becomes 127.5 first, so whole-number fields take 128 and not 127, while the APEv2
    // rows keep 127.5. In the same way 140 is written as 140 or as 140.0.
    const SCase cases[] = {
        {"aac.m4a", "m4a-aac", "M4A", "MP4 tmpo", "tmpo=[TEMPO]", "128", "140"},
        {"alac.m4a", "m4a-alac", "M4A", "MP4 tmpo", "tmpo=[TEMPO]", "128", "140"},
        {"faststart.m4a", "m4a-faststart", "M4A", "MP4 tmpo", "tmpo=[TEMPO]", "128", "140"},
        {"tight.m4a", "m4a-tight", "M4A", "MP4 tmpo", "tmpo=[TEMPO]", "128", "140"},
        {"song.wv", "wv", "WavPack", "APEv2 BPM", "BPM=TEMPO", "127.5", "140.0"},
        {"clicks.ape", "ape", "Monkey's Audio", "APEv2 BPM", "BPM=TEMPO", "127.5", "140.0"},
        {"song.wma", "wma", "WMA", "ASF WM/BeatsPerMinute", "wm/beatsperminute=TEMPO", "128", "140"},
        {"tight.wma", "wma-tight", "WMA", "ASF WM/BeatsPerMinute", "wm/beatsperminute=TEMPO", "128", "140"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        CScratch dir;
        const fs::path file = dir / c.file;
        ASSERT_TRUE(MakeFile(file, c.kind));
        // Fields, decoded audio and bytes are taken before the first run, as the baseline for the
        // comparisons below.
        const std::vector<std::string> fields = MutagenTags(file);
        const std::string audio = DecodedAudio(file);
        const std::string bytes = ReadFile(file);
        // Builds the expected listing from the original fields plus one tempo line. The first line
        // keeps its place and the rest are sorted. Because it starts from the original fields each
        // time, a second tempo field left behind by an overwrite would show as a difference.
        const auto withTempo = [&](const std::string& text) {
            std::string line = c.line;
            line.replace(line.find("TEMPO"), 5, text);
            std::vector<std::string> expected = fields;
            expected.push_back(line);
            std::sort(expected.begin() + 1, expected.end());
            return expected;
        };
        // The first column is the tempo asked for, to one decimal, whatever the field can hold:
        // for an M4A it reads 127.5 while the file gets 128.
        const auto said = [&](const char* tempo, const std::string& done) {
            return std::vector<std::string>{std::string(tempo) + "\t" + done + "\t" + c.file};
        };

        const SRun dry = RunBpm(dir.Path(), {"--write-tags", "--dry-run", "--tempo", "127.46", c.file});
        EXPECT_EQ(dry.nStatus, 0) << dry.strErr;
        EXPECT_EQ(dry.vecOut, said("127.5", "would write BPM " + std::string(c.written)));
        EXPECT_TRUE(ReadFile(file) == bytes) << "a dry run wrote";

        const SRun run = RunBpm(dir.Path(), {"--write-tags", "--tempo", "127.46", c.file});
        EXPECT_EQ(run.nStatus, 0) << run.strErr;
        EXPECT_EQ(run.vecOut, said("127.5", "wrote BPM " + std::string(c.written)));
        EXPECT_EQ(MutagenTags(file), withTempo(c.written));
        EXPECT_TRUE(DecodedAudio(file) == audio) << "the audio changed";
        const SRun read = RunBpm(dir.Path(), {"--read-tags", "--json", c.file});
        // The tag's text goes in without quotes, since tag_bpm is a number: 128 for an M4A, 127.5
        // for a WavPack file.
        EXPECT_EQ(read.vecOut,
                  (std::vector<std::string>{R"({"path":")" + std::string(c.file) + R"(","format":")" + c.format +
                                            R"(","field":")" + c.field + R"(","tag_bpm":)" + c.written + "}"}));

        // Taken after the first write, so that the refused 140 is checked against the tagged file
        // byte for byte.
        const std::string written = ReadFile(file);
        const SRun kept = RunBpm(dir.Path(), {"--write-tags", "--tempo", "140", c.file});
        EXPECT_EQ(kept.nStatus, 0) << kept.strErr;
        EXPECT_EQ(kept.vecOut,
                  said("140.0", "not written: it holds BPM " + std::string(c.written) + " (--overwrite replaces it)"));
        EXPECT_TRUE(ReadFile(file) == written) << "a tempo held was not kept";

        const SRun replaced = RunBpm(dir.Path(), {"--write-tags", "--tempo", "140", "--overwrite", c.file});
        EXPECT_EQ(replaced.nStatus, 0) << replaced.strErr;
        EXPECT_EQ(replaced.vecOut, said("140.0", "wrote BPM " + std::string(c.replaced)));
        EXPECT_EQ(MutagenTags(file), withTempo(c.replaced)) << "the tempo was not replaced in its one field";
        EXPECT_TRUE(DecodedAudio(file) == audio) << "the audio changed";
    }
}
#endif

}  // namespace
