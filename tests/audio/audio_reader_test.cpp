// Decoding through FFmpeg, read back through the reader every program
// uses: lossless formats give their source's samples, and gapless ones
// its length. Most of the files are made by FFmpeg's command line, which
// runs as a POSIX process: on Windows those cases are skipped, and the
// file kept beside the tests and the Ogg libsndfile writes are read alone.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "audio_reader.h"
#include "ffmpeg_fixtures.h"
#include "fixtures.h"
#include "reasons.h"

namespace {

namespace fs = std::filesystem;

struct SDecoded {
    int nSampleRate = 0;
    int nChannels = 0;
    std::int64_t nDeclaredFrames = 0;
    std::vector<float> vecSamples;
    tavorin::SReason error;  // of opening or of reading
};

SDecoded Decode(std::unique_ptr<CByteSource> source) {
    SDecoded decoded;
    std::unique_ptr<CAudioReader> reader = source ? CAudioReader::Open(std::move(source), decoded.error) : nullptr;
    if (!reader) return decoded;
    decoded.nSampleRate = reader->GetSampleRate();
    decoded.nChannels = reader->GetChannels();
    decoded.nDeclaredFrames = reader->GetDeclaredFrames();
    for (;;) {
        const std::span<const float> block = reader->Read(4096, decoded.error);
        if (block.empty()) break;
        decoded.vecSamples.insert(decoded.vecSamples.end(), block.begin(), block.end());
    }
    return decoded;
}

SDecoded DecodeFile(const fs::path& path) {
    tavorin::SReason error;
    std::unique_ptr<CByteSource> source = MakeFileSource(path.string(), error);
    if (!source) return SDecoded{0, 0, 0, {}, error};
    return Decode(std::move(source));
}

std::size_t FramesOf(const SDecoded& d) {
    return d.nChannels > 0 ? d.vecSamples.size() / static_cast<std::size_t>(d.nChannels) : 0;
}

#ifdef _WIN32
constexpr const char* kNoFfmpegCommand = "the files are made by Linux's ffmpeg command, which a Windows program cannot start";
#endif

class FfmpegDecoding : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tavorin-audio-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

TEST_F(FfmpegDecoding, lossless_formats_give_the_samples_of_their_source_from_a_file_and_from_memory) {
#ifdef _WIN32
    GTEST_SKIP() << kNoFfmpegCommand;
#else
    SSignal drums;
    drums.nSampleRate = 48000;
    AppendDrums(drums, 120.0, 5.0);
    ASSERT_TRUE(WriteAudio((m_dir / "drums.wav").string(), drums, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const SFfmpegKind kinds[] = {
        {"alac.m4a", {"-c:a", "alac"}},
        {"drums.wv", {"-c:a", "wavpack"}},
        {"flac.mka", {"-c:a", "flac"}},
        {"pcm.mov", {"-c:a", "pcm_s16be"}},
    };
    const SDecoded source = DecodeFile(m_dir / "drums.wav");
    ASSERT_EQ(FramesOf(source), drums.vecMono.size()) << source.error.strText;
    for (const SFfmpegKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::vector<std::string> args{"-i", "drums.wav"};
        args.insert(args.end(), kind.options.begin(), kind.options.end());
        args.emplace_back(kind.name);
        ASSERT_TRUE(RunFfmpeg(m_dir.string(), args));
        const SDecoded file = DecodeFile(m_dir / kind.name);
        EXPECT_EQ(file.error.strText, "");
        EXPECT_EQ(file.nSampleRate, 48000);
        EXPECT_EQ(file.nChannels, 2);
        EXPECT_TRUE(file.vecSamples == source.vecSamples) << FramesOf(file) << " frames";
        const std::string bytes = ReadBytes((m_dir / kind.name).string());
        const SDecoded memory =
            Decode(MakeMemorySource(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_TRUE(memory.vecSamples == source.vecSamples) << FramesOf(memory) << " frames";
    }
#endif
}

// Debian's ffmpeg has no Monkey's Audio encoder: the file beside the tests
// was made by jmac (Debian's libjmac-java) from these clicks, written as
// 16-bit WAV.
TEST_F(FfmpegDecoding, monkeys_audio_gives_the_samples_it_was_made_from) {
    SSignal clicks;
    clicks.nSampleRate = 8000;
    clicks.nChannels = 1;
    AppendClicks(clicks, 120.0, 6.0);
    ASSERT_TRUE(WriteAudio((m_dir / "clicks.wav").string(), clicks, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const SDecoded source = DecodeFile(m_dir / "clicks.wav");
    const SDecoded ape = DecodeFile(TestDataPath("clicks-120-bpm.ape"));
    EXPECT_EQ(ape.error.strText, "");
    EXPECT_EQ(ape.nSampleRate, 8000);
    EXPECT_EQ(ape.nChannels, 1);
    EXPECT_EQ(ape.nDeclaredFrames, 48000);
    EXPECT_TRUE(ape.vecSamples == source.vecSamples) << FramesOf(ape) << " frames";
}

// The encoders' delay and padding are dropped where the file says how much
// they are: an MP3's LAME tag, an M4A's edit list, a WebM's codec delay and
// discard padding. None of the lengths is a whole number of codec frames.
TEST_F(FfmpegDecoding, gapless_formats_keep_the_length_of_their_source) {
#ifdef _WIN32
    GTEST_SKIP() << kNoFfmpegCommand;
#else
    struct SGapless {
        int rate;
        double seconds;
        SFfmpegKind kind;
    };
    const SGapless cases[] = {
        {44100, 3.3, {"lame.mp3", {"-c:a", "libmp3lame"}}},
        {22050, 2.71, {"lame-22k.mp3", {"-c:a", "libmp3lame"}}},
        {44100, 3.3, {"aac.m4a", {"-c:a", "aac"}}},
        {48000, 2.71, {"aac-48k.m4a", {"-c:a", "aac", "-movflags", "+faststart"}}},
        {48000, 3.3, {"opus.webm", {"-c:a", "libopus"}}},
    };
    for (const SGapless& c : cases) {
        SCOPED_TRACE(c.kind.name);
        SSignal drums;
        drums.nSampleRate = c.rate;
        AppendDrums(drums, 120.0, c.seconds);
        const std::string wav = std::string(c.kind.name) + ".wav";
        ASSERT_TRUE(WriteAudio((m_dir / wav).string(), drums, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        std::vector<std::string> args{"-i", wav};
        args.insert(args.end(), c.kind.options.begin(), c.kind.options.end());
        args.emplace_back(c.kind.name);
        ASSERT_TRUE(RunFfmpeg(m_dir.string(), args));
        const SDecoded decoded = DecodeFile(m_dir / c.kind.name);
        EXPECT_EQ(decoded.error.strText, "");
        EXPECT_EQ(decoded.nSampleRate, c.rate);
        EXPECT_EQ(FramesOf(decoded), drums.vecMono.size());
    }
#endif
}

// Ogg goes to FFmpeg however it was made, as libsndfile writes it too.
TEST_F(FfmpegDecoding, ogg_that_libsndfile_writes_keeps_the_length_of_its_source) {
    struct SOgg {
        const char* name;
        int rate;
        int format;
    };
    const SOgg cases[] = {
        {"vorbis.ogg", 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"vorbis-22k.ogg", 22050, SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"opus.opus", 48000, SF_FORMAT_OGG | SF_FORMAT_OPUS},
    };
    for (const SOgg& c : cases) {
        SCOPED_TRACE(c.name);
        SSignal drums;
        drums.nSampleRate = c.rate;
        AppendDrums(drums, 120.0, 3.3);
        ASSERT_TRUE(WriteAudio((m_dir / c.name).string(), drums, c.format));
        const SDecoded decoded = DecodeFile(m_dir / c.name);
        EXPECT_EQ(decoded.error.strText, "");
        EXPECT_EQ(decoded.nSampleRate, c.rate);
        EXPECT_EQ(decoded.nChannels, 2);
        EXPECT_EQ(decoded.nDeclaredFrames, static_cast<std::int64_t>(drums.vecMono.size()));
        EXPECT_EQ(FramesOf(decoded), drums.vecMono.size());
    }
}

}  // namespace
