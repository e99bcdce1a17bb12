// A tempo written into a file named outside any code page, on Linux and on
// Windows alike: the name stays whole through the copy, the check and the
// replacement, and the file keeps its audio and its modification time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "audio_reader.h"
#include "bpm_tag.h"
#include "fixtures.h"
#include "reasons.h"

namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// Every sample, decoded as the analyser decodes it.
std::vector<float> Decoded(const std::string& path) {
    tavorin::SReason error;
    auto reader = CAudioReader::Open(MakeFileSource(path, error), error);
    EXPECT_TRUE(reader) << error.strText;
    std::vector<float> samples;
    if (!reader) return samples;
    for (;;) {
        const std::span<const float> block = reader->Read(8192, error);
        if (block.empty()) break;
        samples.insert(samples.end(), block.begin(), block.end());
    }
    return samples;
}

class CFolder {
public:
    CFolder() : m_path(fs::temp_directory_path() / ("tavorin-name-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path);
    }
    ~CFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    CFolder(const CFolder&) = delete;
    CFolder& operator=(const CFolder&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

TEST(TagName, AFileNamedOutsideAnyCodePageIsTaggedWholeAndKeepsItsAudioAndTime) {
    const char* const names[] = {
        "Tempo \xe2\x99\xab \xce\xa9mega.wav",                 // a note and a Greek capital
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xf0\x9f\xa5\x81.wav",  // Japanese and a drum past the BMP
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const CFolder folder;
        // libsndfile takes a narrow name: the fixture is written under a plain
        // one and given its own after.
        SSignal drums;
        AppendDrums(drums, 120.0, 3.0);
        const fs::path plain = folder.Path() / "plain.wav";
        ASSERT_TRUE(WriteAudio(Utf8(plain), drums, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        const std::string path = Utf8(folder.Path()) + "/" + name;
        fs::rename(plain, PathOf(path));
        // A time of the past, as the file system holds it (on Windows the
        // standard library sets whole seconds).
        fs::last_write_time(PathOf(path), fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
        const fs::file_time_type modified = fs::last_write_time(PathOf(path));
        const std::vector<float> before = Decoded(path);
        ASSERT_FALSE(before.empty());

        tags::SWriteRequest request;
        request.dBpm = 128.0;
        const tags::SWriteOutcome outcome = tags::WriteBpmTag(path, request);
        ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;

        const tags::STagRead read = tags::ReadBpmTag(path);
        ASSERT_TRUE(read.content) << read.error.strText;
        EXPECT_EQ(read.content->strBpmText, "128");
        EXPECT_EQ(Decoded(path), before);
        EXPECT_EQ(fs::last_write_time(PathOf(path)), modified);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(Utf8(entry.path().filename()));
        EXPECT_EQ(left, std::vector<std::string>{name}) << "the copy is gone and the name is whole";
    }
}

}  // namespace
