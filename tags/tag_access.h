#pragma once

// The tags layer's own: one file opened through TagLib's class for its
// format, which finds the format's chunks, blocks and pages (an M4A file's
// atoms are walked here), while the tag in them is read and changed as its
// own bytes, never rendered again.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tiostream.h>

#include "bpm_tag.h"
#include "reasons.h"

namespace tags {

// `path` as TagLib's file streams take it: on Windows in UTF-16, which
// TagLib opens with the wide calls. It lives no longer than `path`.
TagLib::FileName StreamName(const std::string& path);

// Told by the bytes: empty when they are none of the formats written.
std::optional<EFormat> DetectFormat(TagLib::IOStream& stream);
// What the name's extension says; empty for a name that says none of them.
std::optional<EFormat> FormatOfName(const std::string& path);

// What a write refuses: the shapes of tag whose tempo cannot be written
// while every other byte of the file stays as it is. Every other shape is
// written; a tag is set as its own bytes, never rendered again.
enum class ERefusal {
    kId3Version,
    kId3HeaderFlags,
    kId3Damaged,
    kId3ExtendedHeader,
    kId3DiscardedFrame,
    kId3TempoUnreadable,
    kId3NotAtStart,
    kTwoId3Chunks,
    kCommentDamaged,
    kTwoComments,
    kFlacDamaged,
    kMp4Damaged,
    kMp4TwoLists,
    kMp4OtherMeta,
    kMp4TempoUnreadable,
    kMp4Fragmented,
    kMp4OffsetsTooLarge,
    kApeDamaged,
    kApeVersion,
    kApeReadOnly,
    kApeTempoNotText,
    kAsfDamaged,
    kAsfTwoDescriptions,
    kAsfTempoElsewhere,
    kAsfTempoUnreadable,
    kTooLarge,
};

// Why, as a write's reason says it.
tavorin::SReason Reason(ERefusal refusal);
std::optional<tavorin::SReason> ReasonOf(const std::optional<ERefusal>& refusal);

// Room kept for the tempo field when a tag's size is checked against its
// format's largest: the field, its header and what it replaces.
constexpr std::size_t kTempoRoom = 256;

// What a tag holds whose tempo field, `field` ("ID3v2.3 TBPM"), holds
// `text` in UTF-8: empty when there is none.
STagContent ContentOf(EFormat format, std::string field, std::string text);

// A piece of a file's tags that writing the tempo leaves as it is: a
// frame, a field, a metadata block, a chunk.
struct STagPart {
    std::string strName;  // as a reason names it: "ID3v2 frame TIT2"
    std::string strBytes;
};

// Where `after`, the parts of a written copy, differ from `before`, the
// original's, said as a reason; empty when not at all.
std::optional<tavorin::SReason> PartsDiffer(const std::vector<STagPart>& before, const std::vector<STagPart>& after);

class CTaggedFile;

// Each format's file of its own: empty when the stream cannot be read as
// that format.
std::unique_ptr<CTaggedFile> OpenMp4(TagLib::IOStream& stream);
// WavPack or Monkey's Audio, as `format` says.
std::unique_ptr<CTaggedFile> OpenApe(TagLib::IOStream& stream, EFormat format);
std::unique_ptr<CTaggedFile> OpenAsf(TagLib::IOStream& stream);

class CTaggedFile {
public:
    // Empty with `error` set when the stream cannot be read as `format`.
    // The stream stays the caller's and must outlive the file.
    static std::unique_ptr<CTaggedFile> Open(TagLib::IOStream& stream, EFormat format, tavorin::SReason& error);
    virtual ~CTaggedFile() = default;

    virtual STagContent Content() const = 0;
    // Why the tempo cannot be written here without changing more than it.
    virtual std::optional<tavorin::SReason> Unwritable() const = 0;
    // Every part of the tags but the tempo field, in the file's order, each
    // byte for byte: what the file must still hold once the tempo is
    // written. Of a file without a tag, what a new one holds besides the
    // tempo.
    virtual std::vector<STagPart> Kept() const = 0;
    // Sets the tempo field Content() names and writes it to the stream, the
    // tag's other bytes left as they were: only the sizes, and a padding
    // that makes room, change with it.
    virtual bool SaveBpm(const std::string& text) = 0;
};

}  // namespace tags
