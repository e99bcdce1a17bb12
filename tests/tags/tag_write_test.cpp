// Writing a tempo into each format's tag through the tags layer: what is
// written, what stays, and what an independent reader finds.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "bpm_tag.h"
#include "tag_fixtures.h"

namespace {

// These three hold their tags as ID3, so the tests expect a TBPM frame and a whole number by
// default. StandardText, TempoLine and the version check of the write test all rest on this one
// list.
bool IsId3(tags::EFormat format) {
    return format == tags::EFormat::kMp3 || format == tags::EFormat::kWav || format == tags::EFormat::kAiff;
}

// What 127.46 is written as where a tag's standard decides.
std::string StandardText(tags::EFormat format) {
    // The conditional binds more loosely than ||, so a match anywhere in the list gives "128".
    // 127.46 is first rounded to 127.5 as shown, and a whole-number format then takes the half up
    // to 128, while the others keep the 127.5.
    return IsId3(format) || format == tags::EFormat::kM4a || format == tags::EFormat::kWma ? "128" : "127.5";
}

// The line mutagen gives for the tempo `text` written into `format`.
std::string TempoLine(tags::EFormat format, const std::string& text) {
    if (IsId3(format)) return "TBPM=" + text;
    // The brackets are there because mutagen gives tmpo as a list of integers: 128 reads as
    // tmpo=[128].
    if (format == tags::EFormat::kM4a) return "tmpo=[" + text + "]";
    if (format == tags::EFormat::kWavPack || format == tags::EFormat::kMonkeysAudio) return "BPM=" + text;
    if (format == tags::EFormat::kWma) return "wm/beatsperminute=" + text;
    // Left over are the formats with Vorbis comments, such as FLAC and Opus, whose key is expected
    // in lower case.
    return "bpm=" + text;
}

struct stat StatOf(const fs::path& path) {
    struct stat status {};
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // one. If stat fails, the test is marked as failed and the caller gets a zeroed struct.
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

// A modification time well in the past, so that a kept one shows.
void SetOldTimes(const fs::path& path) {
    // The access time comes first, then the modification time. The odd nanoseconds make a loss of
    // precision show: cut to microseconds, 456'789 would come back as 456'000.
    const timespec times[2] = {{1'000'000'000, 123}, {1'100'000'000, 456'789}};
    // A failed ASSERT leaves this helper alone; the calling test runs on, already marked as
    // failed.
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(TagText, TheTempoIsRoundedAsItIsShownThenAsEachStandardAllows) {
    using tags::EFormat;
    using tags::ERounding;
    struct SCase {
        EFormat format;
        double bpm;
        ERounding rounding;
        const char* text;
    };
    // The two steps of rounding matter: 127.46 taken straight to a whole number would be 127, but
    // by way of 127.5 it is 128. 127.44 goes to 127.4 and so stays 127, and 99.96 goes to 100.0
    // and then 100.
    const SCase cases[] = {
        {EFormat::kMp3, 127.46, ERounding::kStandard, "128"},  // shown as 127.5, then a half up
        {EFormat::kMp3, 126.5, ERounding::kStandard, "127"},   // not to the even 126
        {EFormat::kWav, 127.44, ERounding::kStandard, "127"},
        {EFormat::kAiff, 99.96, ERounding::kStandard, "100"},
        {EFormat::kFlac, 127.46, ERounding::kStandard, "127.5"},
        {EFormat::kOpus, 128.0, ERounding::kStandard, "128.0"},
        {EFormat::kMp3, 127.46, ERounding::kDecimal, "127.5"},
        {EFormat::kOggVorbis, 127.46, ERounding::kInteger, "128"},
        {EFormat::kM4a, 127.46, ERounding::kStandard, "128"},
        {EFormat::kM4a, 127.46, ERounding::kDecimal, "128"},  // tmpo holds a whole number alone
        {EFormat::kWavPack, 127.46, ERounding::kStandard, "127.5"},
        {EFormat::kMonkeysAudio, 127.46, ERounding::kInteger, "128"},
        {EFormat::kWma, 127.46, ERounding::kStandard, "128"},
        {EFormat::kWma, 127.46, ERounding::kDecimal, "127.5"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(tags::FormatName(c.format)) + " " + std::to_string(c.bpm));
        EXPECT_EQ(tags::BpmTagText(c.format, c.bpm, c.rounding), c.text);
    }
}

// Every kind: the tempo is there afterwards for TagLib and for mutagen,
// and nothing else changed: the other fields, the ID3 version (a file of
// ID3v1 alone gains a 2.3 tag beside it), the decoded audio, the mode and
// the modification time. The same write again changes no byte.
TEST(TagWrite, EachFormatGainsTheTempoAndKeepsEverythingElse) {
    CScratch dir;
    for (const SMadeFile& made : MadeFileKinds()) {
        SCOPED_TRACE(made.name);
        const fs::path file = dir / made.name;
        // ASSERT inside the loop ends the whole test, so a kind that can't be made also stops
        // those after it.
        ASSERT_TRUE(MakeFile(file, made.kind));
        // Neither the 0644 that a common umask gives a new file nor the 0600 of a private
        // temporary one, so a rewrite that lost the mode would show.
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        // This must follow MakeFile, whose writing sets the time anew, and come before StatOf,
        // which notes the time to be kept.
        SetOldTimes(file);
        const std::string bytesBefore = ReadFile(file);
        const std::string audioBefore = DecodedAudio(file);
        // Without this check, two failed decodes could give the same text and pass for unchanged
        // audio.
        ASSERT_EQ(audioBefore.find("undecodable"), std::string::npos) << audioBefore;
        const std::vector<std::string> tagsBefore = MutagenTags(file);
        const struct stat before = StatOf(file);

        tags::SWriteRequest request;
        request.dBpm = 127.46;
        // At least one kind already holds a tempo of 99, which would be kept rather than replaced
        // without this.
        request.bOverwrite = true;
        const tags::SWriteOutcome outcome = tags::WriteBpmTag(file, request);
        ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;
        const std::string text = StandardText(made.format);
        EXPECT_EQ(outcome.strText, text);

        const tags::STagRead read = tags::ReadBpmTag(file);
        ASSERT_TRUE(read.content) << read.error.strText;
        EXPECT_EQ(read.content->format, made.format);
        EXPECT_EQ(read.content->strBpmText, text);

        // What mutagen should read: the same fields and the tempo, in the
        // one TEMPO field where there was one.
        std::vector<std::string> expected = tagsBefore;
        // The first entry is the ID3 version, not a field. The reference must not be used after
        // the push_back below, which may move the strings elsewhere.
        std::string& version = expected.at(0);
        if (IsId3(made.format) && (version == "-" || version == "1.1")) version = "2.3";
        // An existing TEMPO field is to be updated where it stands, so its line is replaced. Were
        // a BPM field added beside it, mutagen would give one line more than expected.
        const auto tempo = std::find(expected.begin(), expected.end(), "tempo=99");
        if (tempo != expected.end()) {
            *tempo = "tempo=" + text;
        } else {
            expected.push_back(TempoLine(made.format, text));
        }
        // The version stays in front and the fields behind it are sorted, since the comparison of
        // the two lists depends on order.
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(MutagenTags(file), expected);

        EXPECT_EQ(DecodedAudio(file), audioBefore) << "the audio changed";
        const struct stat after = StatOf(file);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        const std::string bytesAfter = ReadFile(file);
        if (std::string(made.kind) == "mp3-id3v1") {
            // An ID3v1 tag is the last 128 bytes of the file, so it can be compared by place even
            // though the file grew at its front.
            EXPECT_EQ(bytesAfter.substr(bytesAfter.size() - 128), bytesBefore.substr(bytesBefore.size() - 128))
                << "the ID3v1 tag changed";
        }
        if (std::string(made.kind) == "wav-info") {
            // Takes everything from the last "LIST" to the end of the original file. The search
            // below accepts it at any offset, because other chunks may have moved it.
            const std::string info = bytesBefore.substr(bytesBefore.rfind("LIST"));
            EXPECT_NE(bytesAfter.find(info), std::string::npos) << "the LIST/INFO chunk changed";
        }

        // With overwriting off, a held tempo would normally give kKept; here kUnchanged is
        // expected both ways, so equal text has to be noticed before the question of overwriting
        // is decided.
        for (const bool overwrite : {false, true}) {
            request.bOverwrite = overwrite;
            const tags::SWriteOutcome again = tags::WriteBpmTag(file, request);
            EXPECT_EQ(again.result, tags::EWriteResult::kUnchanged) << again.error.strText;
            EXPECT_EQ(ReadFile(file), bytesAfter) << "an identical write changed bytes";
            // A copy renamed over the file could have the same bytes, but it would have another
            // inode number.
            EXPECT_EQ(StatOf(file).st_ino, after.st_ino) << "an identical write replaced the file";
        }
    }
}

TEST(TagWrite, ATempoAlreadyHeldIsKeptUnlessOverwritingIsAsked) {
    CScratch dir;
    const fs::path file = dir / "tempo.flac";
    ASSERT_TRUE(MakeFile(file, "flac-tempo"));
    const std::string bytes = ReadFile(file);
    tags::SWriteRequest request;
    // bOverwrite is left at its default, so this first write also pins that default to keeping
    // what is there.
    request.dBpm = 120.0;
    const tags::SWriteOutcome kept = tags::WriteBpmTag(file, request);
    EXPECT_EQ(kept.result, tags::EWriteResult::kKept);
    // The earlier tempo is optional in the outcome, so it is checked before it is read.
    ASSERT_TRUE(kept.before);
    EXPECT_EQ(kept.before->strBpmText, "99");
    EXPECT_EQ(kept.before->bpm, 99.0);
    EXPECT_EQ(ReadFile(file), bytes);

    request.bOverwrite = true;
    // FLAC would write 120.0 as "120.0" by its standard rounding; kInteger makes it "120", the
    // text looked for below.
    request.rounding = tags::ERounding::kInteger;
    EXPECT_EQ(tags::WriteBpmTag(file, request).result, tags::EWriteResult::kWritten);
    const std::vector<std::string> fields = MutagenTags(file);
    EXPECT_EQ(std::count(fields.begin(), fields.end(), "tempo=120"), 1) << "the TEMPO field is updated in place";
    // rfind with position 0 can match at the very start alone, so this tests for a prefix.
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const std::string& f) { return f.rfind("bpm=", 0) == 0; }), 0)
        << "no BPM field beside TEMPO";
}

TEST(TagWrite, ADryRunDecidesAndWritesNothing) {
    CScratch dir;
    const fs::path file = dir / "song.ogg";
    ASSERT_TRUE(MakeFile(file, "ogg"));
    const std::string bytes = ReadFile(file);
    tags::SWriteRequest request;
    // Rounds to one decimal as "140.0": the outcome has to carry the finished text even though
    // nothing is written.
    request.dBpm = 140.04;
    request.bDryRun = true;
    const tags::SWriteOutcome outcome = tags::WriteBpmTag(file, request);
    EXPECT_EQ(outcome.result, tags::EWriteResult::kWouldWrite) << outcome.error.strText;
    EXPECT_EQ(outcome.strText, "140.0");
    EXPECT_EQ(ReadFile(file), bytes);
    // The song is the one entry allowed, so a temporary file left in the folder would fail here.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(TagWrite, ALinkStaysALinkAndItsTargetIsWritten) {
    CScratch dir;
    fs::create_directory(dir / "library");
    const fs::path target = dir / "library" / "song.mp3";
    ASSERT_TRUE(MakeFile(target, "mp3-id3v2.3"));
    const fs::path link = dir / "link.mp3";
    // The target is relative to the folder of the link, not to the working directory, so the
    // writer has to resolve it from there.
    fs::create_symlink("library/song.mp3", link);
    tags::SWriteRequest request;
    request.dBpm = 100.0;
    const tags::SWriteOutcome outcome = tags::WriteBpmTag(link, request);
    ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;
    // Renaming a finished copy over the path as given would put a plain file in place of the link.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "library/song.mp3");
    EXPECT_EQ(tags::ReadBpmTag(target).content->strBpmText, "100");
    // The two entries are the library folder and the link; the iterator does not go down into
    // folders.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2) << "a copy was left";
}

TEST(TagWrite, TheFormatIsToldByTheBytesNotTheName) {
    CScratch dir;
    const fs::path file = dir / "really-flac.mp3";
    // The maker is told the kind apart from the name, so the FLAC data lands under an .mp3 name.
    ASSERT_TRUE(MakeFile(file, "flac-tempo"));
    const tags::STagRead read = tags::ReadBpmTag(file);
    ASSERT_TRUE(read.content) << read.error.strText;
    EXPECT_EQ(read.content->format, tags::EFormat::kFlac);
    // The field read is named as well, which shows that the tempo came from TEMPO and not from
    // BPM.
    EXPECT_EQ(read.content->strField, "Vorbis comment TEMPO");
    EXPECT_EQ(read.content->strBpmText, "99");
}

}  // namespace
