// Arbitrary bytes as each tagged format, through the tags layer: reading
// the tempo, the checks before a write, and the write itself, into a file
// as a write goes (TagLib's stream in memory is not what a write uses).
// A reason or a reading of the promised form, never a crash.

#include <tbytevectorstream.h>
#include <tfilestream.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bpm_tag.h"
#include "reasons.h"
#include "tag_access.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

constexpr tags::EFormat kFormats[] = {tags::EFormat::kMp3,  tags::EFormat::kFlac,    tags::EFormat::kOggVorbis,
                                      tags::EFormat::kOpus, tags::EFormat::kWav,     tags::EFormat::kAiff,
                                      tags::EFormat::kM4a,  tags::EFormat::kWavPack, tags::EFormat::kMonkeysAudio,
                                      tags::EFormat::kWma};

// One file of this process's own, written again for every input: removed
// from its folder at once, so that nothing is left however the run ends,
// and opened by TagLib through the descriptor's name.
int ScratchFile() {
    static const int fd = [] {
        char name[] = "/tmp/tavorin-fuzz-tag-XXXXXX";
        const int made = mkstemp(name);
        if (made < 0) Fail("no scratch file");
        unlink(name);
        return made;
    }();
    return fd;
}

std::string ScratchPath() { return "/proc/self/fd/" + std::to_string(ScratchFile()); }

void PutBytes(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(ScratchFile(), 0) != 0 || pwrite(ScratchFile(), data, size, 0) != static_cast<ssize_t>(size)) {
        Fail("scratch file not written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TagLib::ByteVector bytes(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    {
        TagLib::ByteVectorStream stream(bytes);
        (void)tags::DetectFormat(stream);
    }
    for (const tags::EFormat format : kFormats) {
        const tags::STagRead read = tags::ReadBpmTagBytes(data, size, format);
        if (!read.content) {
            if (read.error.IsEmpty()) Fail("a failure without a reason");
            continue;
        }
        if (read.content->format != format) Fail("a reading of another format");
        if (read.content->bpm && read.content->strBpmText.empty()) Fail("a tempo without its text");
        if (read.content->strField.empty()) Fail("no field named");

        PutBytes(data, size);
        TagLib::FileStream stream(ScratchPath().c_str(), false);
        tavorin::SReason error;
        const std::unique_ptr<tags::CTaggedFile> file = tags::CTaggedFile::Open(stream, format, error);
        if (!file) Fail("read once, refused the next time");
        if (!file->Unwritable()) (void)file->SaveBpm("123.4");
    }
    return 0;
}
