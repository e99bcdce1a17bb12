#pragma once

// The tempo a file's own tags hold, and writing one into them: ID3v2 TBPM
// in MP3, WAV and AIFF, the Vorbis comment BPM in FLAC, Ogg Vorbis and
// Opus, the iTunes tmpo item in M4A, the APE tag's BPM in WavPack and
// Monkey's Audio, the WM/BeatsPerMinute attribute in WMA. The format is
// told by the bytes, not the name.
//
// A write never leaves a file half written: the tag goes into a copy in
// the same folder, which is checked (the tag read back, every other part
// of it compared byte for byte with the original's, the audio decoded and
// compared sample for sample) and then renamed over the original. On any
// failure the original keeps every byte and the reason says why. A tag
// that could not keep every byte but the tempo's is refused.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reasons.h"

namespace tags {

enum class EFormat { kMp3, kFlac, kOggVorbis, kOpus, kWav, kAiff, kM4a, kWavPack, kMonkeysAudio, kWma };

// "MP3", "FLAC", "Ogg Vorbis", "Opus", "WAV", "AIFF", "M4A", "WavPack",
// "Monkey's Audio", "WMA".
std::string_view FormatName(EFormat format);

struct STagContent {
    EFormat format = EFormat::kMp3;
    // Where the tempo is or would go: "ID3v2.3 TBPM", "Vorbis comment BPM".
    std::string strField;
    // The tempo as the tag spells it; empty when the file holds none.
    std::string strBpmText;
    // The tempo as a number, when the text is one.
    std::optional<double> bpm;
};

struct STagRead {
    std::optional<STagContent> content;
    tavorin::SReason error;  // set when content is empty
};

STagRead ReadBpmTag(const std::string& path);
// The same reading of bytes in memory, taken as the format given.
STagRead ReadBpmTagBytes(const std::uint8_t* data, std::size_t size, EFormat format);

enum class ERounding {
    // What the tag's standard allows: ID3's TBPM and WMA's attribute are
    // whole numbers, the Vorbis comment's and APE's BPM, text, one decimal.
    // MP4's tmpo is a whole number whatever is asked.
    kStandard,
    kInteger,
    kDecimal,
};

// How many decimals a tempo written into the format's tag has: 0 or 1.
int BpmTagDecimals(EFormat format, ERounding rounding);
// The text written for `bpm`, with those decimals (tavorin::TaggedTempoText).
std::string BpmTagText(EFormat format, double bpm, ERounding rounding);

// A file as it stood when it was analysed; a write refuses a file that
// has changed since.
struct SFileStamp {
    std::uint64_t nDevice = 0;
    std::uint64_t nInode = 0;
    std::int64_t nSize = 0;
    std::int64_t nModifiedNs = 0;
    bool operator==(const SFileStamp&) const = default;
};

// Of what `path` leads to; empty with `error` set when it cannot be read.
std::optional<SFileStamp> StampFile(const std::string& path, tavorin::SReason& error);

// "DEVICE:INODE:SIZE:MODIFIED_NS" in decimal, a form that goes through a
// command line and back whole.
std::string StampText(const SFileStamp& stamp);
// Empty when `text` is not a stamp's text.
std::optional<SFileStamp> ParseStamp(std::string_view text);

struct SWriteRequest {
    double dBpm = 0.0;
    ERounding rounding = ERounding::kStandard;
    bool bOverwrite = false;  // replace a tempo the file already holds
    bool bTouch = false;      // let the modification time be the write's
    bool bDryRun = false;     // check and decide, write nothing
    // Write a file whose owner or group the copy cannot be given: it
    // becomes the writer's, as much of it as cannot be kept.
    bool bAllowOwnerChange = false;
    std::optional<SFileStamp> analysed;
};

enum class EWriteResult {
    kWritten,
    kWouldWrite,  // a dry run that would have written
    kUnchanged,   // the file already holds that text: not one byte is written
    kKept,        // the file holds another tempo and overwriting was not asked for
    kFailed,
};

struct SWriteOutcome {
    EWriteResult result = EWriteResult::kFailed;
    // What the file held before; empty when it could not be read.
    std::optional<STagContent> before;
    std::string strText;     // the tempo text written or meant
    tavorin::SReason error;  // why, for kFailed
    // kFailed because the copy could not be given the file's owner or
    // group, which bAllowOwnerChange allows.
    bool bOwnerChange = false;
    // The file as the call leaves it, the written one for kWritten; empty
    // for kFailed.
    std::optional<SFileStamp> stamp;
};

// A link is followed and its target written; a file of several hard links
// is refused, since replacing it would part it from its other names. The
// copy keeps the original's permissions, owner and group, and on Linux
// its access control list and every extended attribute this process can
// read; a file any of them cannot go with is refused, but for an owner
// or group that bAllowOwnerChange lets go. A file another program has
// open for writing, or opens so while it is being written, is refused.
SWriteOutcome WriteBpmTag(const std::string& path, const SWriteRequest& request);

}  // namespace tags
