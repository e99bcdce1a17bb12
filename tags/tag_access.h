#pragma once

// The tags layer's own: one file opened through TagLib's class for its
// format, which finds the format's chunks, blocks and pages, while the tag
// in them is read and changed as its own bytes, never rendered again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tiostream.h>

#include "bpm_tag.h"

namespace tags {

// `path` as TagLib's file streams take it: on Windows in UTF-16, which
// TagLib opens with the wide calls. It lives no longer than `path`.
TagLib::FileName StreamName(const std::string& path);

// Told by the bytes: empty when they are none of the formats written.
std::optional<EFormat> DetectFormat(TagLib::IOStream& stream);
// What the name's extension says; empty for a name that says none of them.
std::optional<EFormat> FormatOfName(const std::string& path);

// A piece of a file's tags that writing the tempo leaves as it is: a
// frame, a field, a metadata block, a chunk.
struct STagPart {
    std::string strName;  // as a reason names it: "ID3v2 frame TIT2"
    std::string strBytes;
};

// Where `after`, the parts of a written copy, differ from `before`, the
// original's, said as a reason; empty when not at all.
std::optional<std::string> PartsDiffer(const std::vector<STagPart>& before, const std::vector<STagPart>& after);

class CTaggedFile {
public:
    // Empty with `error` set when TagLib cannot read the stream as `format`.
    // The stream stays the caller's and must outlive the file.
    static std::unique_ptr<CTaggedFile> Open(TagLib::IOStream& stream, EFormat format, std::string& error);
    virtual ~CTaggedFile() = default;

    virtual STagContent Content() const = 0;
    // Why the tempo cannot be written here without changing more than it.
    virtual std::optional<std::string> Unwritable() const = 0;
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
