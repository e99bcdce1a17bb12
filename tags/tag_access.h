#pragma once

// The tags layer's own: one file opened through TagLib's class for its
// format, so that its reading, its change and its save are that format's.

#include <memory>
#include <optional>
#include <string>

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

class CTaggedFile {
public:
    // Empty with `error` set when TagLib cannot read the stream as `format`.
    // The stream stays the caller's and must outlive the file.
    static std::unique_ptr<CTaggedFile> Open(TagLib::IOStream& stream, EFormat format, std::string& error);
    virtual ~CTaggedFile() = default;

    virtual STagContent Content() const = 0;
    // Why the tempo cannot be written here without changing more than it.
    virtual std::optional<std::string> Unwritable() const = 0;
    // Sets the tempo field Content() names and saves it to the stream, the
    // tag kept in its version and every other field as it was.
    virtual bool SaveBpm(const std::string& text) = 0;
};

}  // namespace tags
