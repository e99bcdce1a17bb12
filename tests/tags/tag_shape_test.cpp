// Tags of the shapes taggers leave, each written with every byte but the
// tempo field kept, or refused with the file left as it was. The ID3 tags
// are built here byte by byte, so that what a write must leave is known to
// the byte; the Vorbis comments are made by the encoders and read back, in
// their order and spelling, by mutagen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tbytevectorstream.h>

#include "bpm_tag.h"
#include "reasons.h"
#include "tag_access.h"
#include "tag_fixtures.h"

namespace {

// The vendor and the fields of a Vorbis comment as mutagen finds them, in
// their order and spelling; and of FLAC, each metadata block but the
// comment and the padding, by its type and a digest of its bytes.
constexpr const char* kCommentDump = R"(
import sys, hashlib, mutagen
f = mutagen.File(sys.argv[1])
print("vendor " + f.tags.vendor)
for key, value in f.tags:
    print(key + "=" + value)
for block in getattr(f, "metadata_blocks", []):
    if block.code not in (1, 4):
        print("block %d %s" % (block.code, hashlib.sha1(block.write()).hexdigest()))
)";

// The lines come in a fixed order: the vendor, then the fields as they stand in the comment, then
// for FLAC the "block" lines. CheckCommentWritten() relies on it when it puts the new field before
// the first "block" line, and since nothing is sorted here, a field out of its place fails the
// comparison.
std::vector<std::string> CommentDump(const fs::path& path) { return MutagenLines(kCommentDump, path); }

// Takes the low `bytes` bytes of the value, highest first, and drops what lies above them:
// BigEndian(6, 4) gives 00 00 00 06 and BigEndian(0x8000, 2) gives 80 00. ID3 and MP4 numbers are
// built with it.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return out;
}

// Lowest byte first and four bytes wide, so 200 becomes C8 00 00 00. RIFF and APE sizes use this
// form; the overload further down takes a width for ASF's fields of two and eight bytes.
std::string LittleEndian(std::uint32_t value) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return out;
}

// Seven bits go into each byte, so that the top bit stays clear: 200 is 1 * 128 + 72 and becomes
// 00 00 01 48. Four bytes hold 28 bits, and a value of 2^28 or more would lose its upper ones.
// Below 128 the result is the same as BigEndian(value, 4).
std::string SynchSafe(std::uint32_t value) {
    std::string out;
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (7 * i)) & 0x7FU);
    return out;
}

// ID3's unsynchronisation: a zero after each 0xFF that a zero or a byte
// of 0xE0 and above follows, so that no MPEG sync shows inside the tag.
std::string Unsynchronised(const std::string& data) {
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        out += data[i];
        // Past the end the next byte counts as zero, so a trailing 0xFF gets a zero after it too.
        // FF D8 stays as it is, while FF E0 becomes FF 00 E0 and FF 00 becomes FF 00 00.
        const auto next = i + 1 < data.size() ? static_cast<unsigned char>(data[i + 1]) : 0U;
        if (static_cast<unsigned char>(data[i]) == 0xFF && (next == 0 || next >= 0xE0)) out += '\0';
    }
    return out;
}

// The usual CRC-32, lowest bit first, worked out bit by bit without a table. Extended23() stores
// it for the frames alone, without header or padding.
std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        // 0 minus the lowest bit is all ones when that bit is set and zero when it is not, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// The size counts the payload as it is stored and leaves out the ten bytes of the frame's header.
// Version 2.4 writes it synch-safe and 2.3 as a plain number. A payload that is to be
// unsynchronised frame by frame, as in 2.4, must be so before it comes in here, or its size would
// be too small.
std::string Frame(int version, const std::string& id, const std::string& payload, std::uint32_t flags = 0) {
    const auto size = static_cast<std::uint32_t>(payload.size());
    return id + (version == 4 ? SynchSafe(size) : BigEndian(size, 4)) + BigEndian(flags, 2) + payload;
}

// A text frame's payload in Latin-1.
std::string Text(const std::string& text) { return std::string(1, '\0') + text; }

// And of ASCII text in UTF-16, little-endian after its byte order mark.
std::string Utf16(const std::string& text) {
    // No terminator is added. "99" gives the encoding byte, the two bytes of the order mark and
    // four bytes of text, seven in all.
    std::string payload = "\x01\xFF\xFE";
    for (const char c : text) payload += std::string{c, '\0'};
    return payload;
}

// A tag of `body` (extended header and frames, unsynchronised if it is)
// and `padding` zeros.
std::string Tag(int version, int flags, const std::string& body, std::size_t padding = 0) {
    // The size in the header leaves out the header's own ten bytes and covers the body and the
    // padding. Moving bytes from the padding to the body therefore leaves it alone, and the audio
    // after the tag stays where it was.
    return "ID3" + std::string{static_cast<char>(version), '\0', static_cast<char>(flags)} +
           SynchSafe(static_cast<std::uint32_t>(body.size() + padding)) + body + std::string(padding, '\0');
}

// An ID3v2.3 extended header, with the frames' checksum when given.
std::string Extended23(std::uint32_t padding, const std::string* crcOf = nullptr) {
    // In version 2.3 the size does not count its own four bytes: two of flags and four for the
    // padding's length make 6.
    if (crcOf == nullptr) return BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(padding, 4);
    // With the checksum four more bytes follow, which makes 10, and the flag 0x8000 announces
    // them.
    return BigEndian(10, 4) + BigEndian(0x8000, 2) + BigEndian(padding, 4) + BigEndian(Crc32(*crcOf), 4);
}

// The footer repeats the header's version, flags and size, the seven bytes from offset 3, behind
// the reversed mark. It has to be made from the finished tag, as its size must agree with the
// header's.
std::string Footer(const std::string& tag) { return "3DI" + tag.substr(3, 7); }

// A picture whose bytes begin as a JPEG's do, with MPEG syncs in them.
std::string Picture() {
    // Encoding, MIME type, picture type 3 and an empty description come first, then 16 bytes of
    // data; the length is given because the data holds zeros. The payload is 30 bytes.
    // Unsynchronised() adds three, after the FF before E0, the one before 00 and the one before
    // FB, and makes it 33.
    return Text("image/jpeg") + '\0' + '\x03' + '\0' +
           std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\x00\x01\xFF\xFB", 16);
}

// The frames most taggers write, in version 2.3 or 2.4.
std::string Common(int version) {
    // With their headers the frames take 15, 15, 16 and 40 bytes, 86 together. No payload reaches
    // 128 bytes, so the size fields come out the same for both versions.
    return Frame(version, "TIT2", Text("Song")) + Frame(version, "TPE1", Text("Band")) +
           Frame(version, "TALB", Text("Album")) + Frame(version, "APIC", Picture());
}

// What the write gives: 121 as ID3 text, in Latin-1.
std::string Tempo(int version, std::uint32_t flags = 0) { return Frame(version, "TBPM", Text("121"), flags); }

// The makings of the cases: drums encoded once, and what is made of them.
class CMaker {
public:
    // The MP3 stream is read into memory once, since many cases want it. The WAV stays on disk, as
    // the encoders run by Encoded() need a file to read. A failure here is an EXPECT because
    // ASSERT cannot be used in a constructor.
    CMaker() {
        EXPECT_TRUE(MakeFile(m_dir / "bare.mp3", "mp3-bare"));
        EXPECT_TRUE(MakeFile(m_dir / "drums.wav", "wav"));
        m_strMp3Audio = ReadFile(m_dir / "bare.mp3");
    }
    // An MPEG stream to put a tag before.
    const std::string& Mp3Audio() const { return m_strMp3Audio; }
    // The bytes the program args[0] makes of the drums, its arguments
    // naming its output "out" and the drums' WAV "in".
    std::string Encoded(std::vector<std::string> args) const {
        // The arguments are a copy, so the caller's list is not changed. Only an argument that is
        // exactly "in" or "out" is replaced; the words inside a longer argument are left alone.
        for (std::string& arg : args) {
            if (arg == "in") arg = (m_dir / "drums.wav").string();
            // The output has no extension for a program to judge by, which is why the ffmpeg calls
            // name their format with -f.
            if (arg == "out") arg = (m_dir / "encoded").string();
        }
        // The function returns a string, so it cannot use ASSERT. After a failure it goes on, and
        // the test is already marked as failed.
        EXPECT_EQ(RunProgram(args), 0) << args[0];
        const std::string bytes = ReadFile(m_dir / "encoded");
        // The same name serves the next call. Left in place, the file could pass for the output of
        // a later run that failed, and flac refuses to write over an existing file unless told to.
        fs::remove(m_dir / "encoded");
        return bytes;
    }
    // A file MakeFile() makes, named `name` for the encoder's sake.
    std::string Made(const std::string& kind, const std::string& name) const {
        // The kind decides what is made, the name only what the file is called while it exists. As
        // in Encoded(), the bytes are taken and the file removed, so that the same name can be
        // used again.
        EXPECT_TRUE(MakeFile(m_dir / name, kind)) << kind;
        const std::string bytes = ReadFile(m_dir / name);
        fs::remove(m_dir / name);
        return bytes;
    }

private:
    CScratch m_dir;
    std::string m_strMp3Audio;
};

// A WAV file with `chunks` after its audio, its RIFF size made whole.
std::string WithChunks(std::string wav, const std::string& chunks) {
    wav += chunks;
    // The RIFF size, at offset 4, counts everything after the first eight bytes. The chunks handed
    // in must have an even length, which Id3Chunk() sees to with its pad byte.
    const std::string size = LittleEndian(static_cast<std::uint32_t>(wav.size() - 8));
    wav.replace(4, 4, size);
    return wav;
}

// The pad byte after a tag of odd length is not counted in the chunk's size: a tag of 33 bytes
// gives a size of 33 and 34 bytes after it. The chunk's name is four characters, the last a space.
std::string Id3Chunk(const std::string& tag) {
    return "ID3 " + LittleEndian(static_cast<std::uint32_t>(tag.size())) + tag + std::string(tag.size() % 2, '\0');
}

// A FLAC file with its VORBIS_COMMENT block twice, as a second block
// right before the first.
std::string WithSecondComment(std::string flac) {
    // Walks the metadata blocks from just behind the four-byte "fLaC" mark. Each has a header of
    // four bytes, a type and a 24-bit big-endian length, and the length leaves the header out.
    for (std::size_t at = 4; at + 4 <= flac.size();) {
        const auto type = static_cast<unsigned char>(flac[at]);
        const std::size_t length = (std::size_t{static_cast<unsigned char>(flac[at + 1])} << 16) |
                                   (std::size_t{static_cast<unsigned char>(flac[at + 2])} << 8) |
                                   static_cast<unsigned char>(flac[at + 3]);
        // The top bit of the type byte marks the last block, so it is masked off before the type
        // is compared.
        if ((type & 0x7FU) == 4) {
            std::string copy = flac.substr(at, 4 + length);
            // Writing the bare type clears the mark of the last block. The first comment still
            // follows the copy, and a copy so marked would end the metadata before it.
            copy[0] = '\x04';
            return flac.insert(at, copy);
        }
        // What follows the last block is audio, and its bytes must not be taken for block headers.
        if ((type & 0x80U) != 0) break;
        at += 4 + length;
    }
    ADD_FAILURE() << "no Vorbis comment";
    return flac;
}

// `bytes` with the first `from` in them replaced by `to`.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // replace() throws for a position of npos, so a text that was not found returns the bytes
    // unchanged, with the failure already noted. No size field is adjusted: a replacement of
    // another length is for the caller to account for.
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// An MP4 atom of `body`.
std::string Mp4Atom(const std::string& name, const std::string& body) {
    // An atom's size counts its own eight bytes of size and name, unlike an ID3 frame's or a RIFF
    // chunk's.
    return BigEndian(static_cast<std::uint32_t>(8 + body.size()), 4) + name + body;
}

// A tmpo item, its data of `type`: 21, or 0 as older writers gave it.
std::string Mp4Tempo(std::uint32_t type, std::uint32_t bpm) {
    // The data atom holds the type, four zero bytes and a number of two bytes. That makes 8 + 4 +
    // 4 + 2 = 18 bytes, and 26 with the tmpo atom around it, for either type and any tempo.
    return Mp4Atom("tmpo", Mp4Atom("data", BigEndian(type, 4) + BigEndian(0, 4) + BigEndian(bpm, 2)));
}

// A meta atom's handler of iTunes' items, as ffmpeg writes it.
const std::string kItemsHandler = Mp4Atom("hdlr", std::string(8, '\0') + "mdirappl" + std::string(9, '\0'));

// Where the first atom named `name` at or after `from` starts.
std::size_t AtomAt(const std::string& bytes, const std::string& name, std::size_t from = 0) {
    // The name stands four bytes into an atom, behind the size, so the search begins at from + 4
    // and the result steps back by four. This looks for bytes and does not walk the atoms: the
    // name must not occur earlier in other data. When it is not found the failure is noted and 0
    // is returned.
    const std::size_t at = bytes.find(name, from + 4);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? 0 : at - 4;
}

// Reads any big-endian number of 32 bits, so MovedOffsets() also uses it for the count of the
// offset table.
std::uint32_t AtomSize(const std::string& bytes, std::size_t at) {
    std::uint32_t size = 0;
    for (std::size_t i = at; i < at + 4; ++i) size = (size << 8) | static_cast<unsigned char>(bytes[i]);
    return size;
}

// `bytes` with the size of the atom at `at` changed by `by`.
std::string Grown(std::string bytes, std::size_t at, std::int64_t by) {
    // The sum is made with signed 64-bit numbers so that a negative `by` shrinks the atom: 100
    // with -26 gives 74. Only the four bytes of the number change. Putting in or taking out the
    // content itself is left to the caller.
    const auto size = static_cast<std::uint32_t>(static_cast<std::int64_t>(AtomSize(bytes, at)) + by);
    return bytes.replace(at, 4, BigEndian(size, 4));
}

// The same with each of the atoms named, the first of each name, grown.
std::string Grown(std::string bytes, std::initializer_list<const char*> names, std::int64_t by) {
    // The numbers are rewritten in place, so nothing moves and positions found before the call
    // still hold after it. An item added to the list needs all four atoms around it grown: moov,
    // udta, meta and ilst.
    for (const char* name : names) bytes = Grown(bytes, AtomAt(bytes, name), by);
    return bytes;
}

// `bytes` with every chunk offset of their one stco table moved by `by`.
std::string MovedOffsets(std::string bytes, std::int64_t by) {
    // Eight bytes of atom header and four of version and flags come before the count, and the
    // offsets follow it, four bytes each.
    const std::size_t table = AtomAt(bytes, "stco") + 12;
    const std::uint32_t count = AtomSize(bytes, table);
    // An offset is a 32-bit big-endian number like a size, so Grown() can add to it.
    for (std::size_t at = table + 4; at < table + 4 + 4 * count; at += 4) bytes = Grown(bytes, at, by);
    return bytes;
}

// An M4A file with its index after the audio and ffmpeg's one item in it.
std::string Mp4(const CMaker& m) {
    // With the moov last, an atom added to it moves no audio, and the cases built on this file
    // need not touch the chunk offsets.
    return m.Encoded({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", "in", "-c:a", "aac", "-f", "ipod", "out"});
}

// An APE tag's item of text, or of what `flags` say.
std::string ApeItem(const std::string& key, const std::string& value, std::uint32_t flags = 0) {
    // The size counts the value alone, without the key and the zero that ends it. ApeItem("BPM",
    // "99") is 4 + 4 + 3 + 1 + 2 = 14 bytes with a size of 2. In the flags, 1 marks the item
    // read-only and 2 its value as binary.
    return LittleEndian(static_cast<std::uint32_t>(value.size())) + LittleEndian(flags) + key + '\0' + value;
}

// An APE tag of `items`, with a header as version 2.0 has one.
std::string ApeTag(const std::vector<std::string>& items, std::uint32_t flags = 0, std::uint32_t version = 2000,
                   bool header = true) {
    std::string body;
    for (const std::string& item : items) body += item;
    const auto frame = [&](bool isHeader) {
        // Bit 31 says that the tag has a header and is set in both header and footer; bit 29 is
        // set in the header alone. This is the one field in which the two differ.
        const std::uint32_t frameFlags = flags | (header ? 1U << 31 : 0U) | (isHeader ? 1U << 29 : 0U);
        // The size covers the items and the 32 bytes of the footer but not the header. The two
        // items of ApeItems() take 18 and 19 bytes, so the size is 69 while the whole tag has 101
        // bytes.
        return "APETAGEX" + LittleEndian(version) + LittleEndian(static_cast<std::uint32_t>(body.size() + 32)) +
               LittleEndian(static_cast<std::uint32_t>(items.size())) + LittleEndian(frameFlags) + std::string(8, '\0');
    };
    return (header ? frame(true) : "") + body + frame(false);
}

// The items most taggers write.
std::vector<std::string> ApeItems() { return {ApeItem("Title", "Song"), ApeItem("Artist", "Band")}; }

// An ID3v1 tag, as some taggers leave after an APE tag.
std::string Id3v1(const std::string& title) {
    // The tag is 128 bytes whatever it holds, and the rest is filled with zeros. The title's field
    // has 30 bytes, so a longer title would run into the artist's.
    std::string tag = "TAG" + title;
    tag.resize(128, '\0');
    return tag;
}

// WavPack audio with no tag.
std::string WavPack(const CMaker& m) {
    // The bitexact flag keeps ffmpeg from naming itself as the encoder in a tag, so that the tag a
    // case appends is the only one.
    return m.Encoded({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", "in", "-c:a", "wavpack", "-fflags", "+bitexact",
                      "-f", "wv", "out"});
}

// ASF objects' GUIDs, as their bytes.
const std::string kAsfDescription("\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50", 16);
// The length is given with the bytes because some of these GUIDs contain a zero, at which a string
// made from the bare literal would end.
const std::string kAsfPadding("\x74\xD4\x06\x18\xDF\xCA\x09\x45\xA4\xBA\x9A\xAB\xCB\x96\xAA\xE8", 16);
const std::string kAsfExtension("\xB5\x03\xBF\x5F\x2E\xA9\xCF\x11\x8E\xE3\x00\xC0\x0C\x20\x53\x65", 16);
const std::string kAsfMetadata("\xEA\xCB\xF8\xC5\xAF\x5B\x77\x48\x84\x67\xAA\x8C\x44\xFA\x4C\xCA", 16);
const std::string kAsfProperties("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);

// ASF's numbers are 2, 4 or 8 bytes wide, and `bytes` picks the width; what lies above it is
// dropped. The width must be given, since a call with one argument picks the four-byte overload.
std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return out;
}

// Starts at the highest byte, the last one, and shifts the lower ones in behind it. The range has
// to lie within `bytes`, as nothing checks it here.
std::uint64_t LittleEndianAt(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// `bytes` with the little-endian number of `count` bytes at `at` changed by `by`.
std::string Added(std::string bytes, std::size_t at, int count, std::int64_t by) {
    // The same signed sum as in Grown(), but for a field of any width up to eight bytes. It
    // changes a size or a count in place and moves nothing.
    const auto value = static_cast<std::uint64_t>(static_cast<std::int64_t>(LittleEndianAt(bytes, at, count)) + by);
    return bytes.replace(at, static_cast<std::size_t>(count), LittleEndian(value, count));
}

// ASCII as an ASF header holds text: UTF-16LE, a zero character after it.
std::string AsfString(const std::string& text) {
    // Each character takes two bytes and so does the closing zero: "121" becomes 8 bytes and "99"
    // becomes 6.
    std::string out;
    for (const char c : text) out += std::string{c, '\0'};
    return out + std::string(2, '\0');
}

// An attribute of the extended content description, a string unless
// `type` says otherwise.
std::string AsfAttribute(const std::string& name, const std::string& value, unsigned type = 0) {
    // Both lengths are in bytes and count the closing zero. The name WM/BeatsPerMinute has 17
    // characters and so 36 bytes, and with the value "121" the attribute is 2 + 36 + 2 + 2 + 8 =
    // 50 bytes. Type 1 stands for bytes and type 3 for a whole number of four.
    const std::string nameBytes = AsfString(name);
    return LittleEndian(nameBytes.size(), 2) + nameBytes + LittleEndian(type, 2) + LittleEndian(value.size(), 2) +
           value;
}

// `bytes` with `inserted` put in at `at` inside the header: the header,
// and the file's size in its properties, grown with it.
std::string InHeader(std::string bytes, std::size_t at, const std::string& inserted) {
    const auto by = static_cast<std::int64_t>(inserted.size());
    // The header's size stands behind its GUID, at 16. In the file properties the file's size
    // follows the GUID, the object's size and a file ID, 16 + 8 + 16 = 40 bytes in. Both are
    // changed before the insertion, so that `at` still means the same place. The count of header
    // objects at 24 is not touched: whoever adds a whole object raises it.
    bytes = Added(Added(bytes, 16, 8, by), bytes.find(kAsfProperties) + 40, 8, by);
    return bytes.insert(at, inserted);
}

// `bytes` with `attribute` first or last in the description.
std::string WithAttribute(std::string bytes, const std::string& attribute, bool first = false) {
    const std::size_t at = bytes.find(kAsfDescription);
    const auto by = static_cast<std::int64_t>(attribute.size());
    // The end must be taken from the size as it was, before the next line enlarges it; read
    // afterwards it would lie past the description by the attribute's length.
    const std::size_t end = at + LittleEndianAt(bytes, at + 16, 8);
    // Behind the 16 bytes of GUID come the object's size, at 16, and the count of attributes in
    // two bytes, at 24. The first attribute therefore starts at 26.
    bytes = Added(Added(bytes, at + 16, 8, by), at + 24, 2, 1);
    return InHeader(bytes, first ? at + 26 : end, attribute);
}

// What the write puts into an ASF header, of 121 BPM.
const std::string kAsfTempo = AsfAttribute("WM/BeatsPerMinute", AsfString("121"));

// Empty when `actual` is `expected`; else where they part, in hex.
std::string Difference(const std::string& actual, const std::string& expected) {
    // The tests compare this text with an empty one instead of comparing the files' bytes
    // directly, so that a failure prints one line and not two whole audio files.
    if (actual == expected) return "";
    // The form of mismatch() with both ends stops at the shorter string. When one is the beginning
    // of the other, they part at the shorter one's length and its hex is empty.
    const auto part = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin());
    const auto hex = [part](const std::string& bytes) {
        std::string out;
        for (std::size_t i = part; i < std::min(bytes.size(), part + 16); ++i) {
            constexpr const char* kDigits = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(bytes[i]);
            // Each byte brings its own space in front, which is why the words before the hex in
            // the message end without one.
            out += std::string{' ', kDigits[byte >> 4], kDigits[byte & 0xFU]};
        }
        return out;
    };
    return std::to_string(actual.size()) + " bytes where " + std::to_string(expected.size()) +
           " were meant, parting at byte " + std::to_string(part) + ":" + hex(actual) + " where" + hex(expected) +
           " were meant";
}

// One request serves the tests here. Overwriting is asked for because many of the files already
// hold a tempo, and replacing it in its place is part of what is checked.
tags::SWriteOutcome Write(const fs::path& path, bool dryRun = false) {
    tags::SWriteRequest request;
    request.dBpm = 121.0;
    request.bOverwrite = true;
    request.bDryRun = dryRun;
    return tags::WriteBpmTag(path, request);
}

// Puts the outcome into one string, so that a dry run and a write can be compared in both result
// and reason. CheckRefused() looks for the "failed: " at its start.
std::string Said(const tags::SWriteOutcome& outcome) {
    return outcome.result == tags::EWriteResult::kFailed
               ? "failed: " + outcome.error.strText
               : "did not fail (" + std::to_string(static_cast<int>(outcome.result)) + ")";
}

// A file the write must refuse. The extension in `file` belongs to the case, and `make` is a
// function so that the encoders run only when the case's turn comes, under its own trace.
struct SRefused {
    const char* name;
    const char* file;
    // The tempo the file is read to hold.
    const char* held;
    // What the reason says, within it.
    const char* reason;
    std::function<std::string(const CMaker&)> make;
};

// Reading comes first, then the dry run, then the write, all on the same file, so that the last
// comparison of bytes covers all three. The read must succeed even where the write is refused. An
// ASSERT here ends this function only, and the loop in the test goes on with the next case.
void CheckRefused(const CMaker& maker, const SRefused& c) {
    CScratch scratch;
    const fs::path path = scratch / c.file;
    const std::string bytes = c.make(maker);
    WriteFile(path, bytes);
    const tags::STagRead read = tags::ReadBpmTag(path);
    ASSERT_TRUE(read.content) << read.error.strText;
    EXPECT_EQ(read.content->strBpmText, c.held);

    const std::string dry = Said(Write(path, true));
    // rfind() with position 0 can match only at the very start, so this asks whether the text
    // begins with "failed: ".
    EXPECT_EQ(dry.rfind("failed: ", 0), 0U) << dry;
    EXPECT_NE(dry.find(c.reason), std::string::npos) << dry;
    // The whole text is compared, so the write must fail too and give the very reason the dry run
    // gave.
    EXPECT_EQ(Said(Write(path)), dry) << "the write said otherwise than the dry run";
    EXPECT_EQ(Difference(ReadFile(path), bytes), "") << "the file changed";
    // The scratch folder was given one file. A second entry would be something the refused write
    // left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1) << "a copy was left";
}

// A tag that could not be written with every other byte of it kept is not
// written: the dry run and the write say why, and the file keeps each byte.
TEST(TagShape, ATagThatCannotBeKeptWholeIsRefusedAndLeftAsItWas) {
    const CMaker maker;
    const SRefused cases[] = {
        {"ID3v2.3 with the frames' checksum in its extended header", "crc.mp3", "", "checksum",
         [](const CMaker& m) {
             // The checksum is of these very frames, so it is right as the file stands, and a
             // tempo frame added to them would make it wrong. The flag 0x40 announces the extended
             // header.
             const std::string frames = Common(3);
             return Tag(3, 0x40, Extended23(64, &frames) + frames, 64) + m.Mp3Audio();
         }},
        {"ID3v2.4 with restrictions in its extended header", "restricted.mp3", "", "restrictions",
         [](const CMaker& m) {
             // In version 2.4 the size does count itself: four bytes of size, one for the number
             // of flag bytes, the flags, then the length and the value of the restrictions make 8.
             // The flag 0x10 says that restrictions are given.
             const std::string extended = SynchSafe(8) + '\x01' + '\x10' + '\x01' + '\x23';
             return Tag(4, 0x40, extended + Common(4), 64) + m.Mp3Audio();
         }},
        {"ID3v2.3 unsynchronised, a frame damaged in the middle", "unsynchronised.mp3", "99",
         "its ID3v2 tag is damaged",
         [](const CMaker& m) {
             // A frame ID is made of capitals and digits, so "tit2" is no frame and the ones
             // behind it cannot be relied on. The tempo stands before the damage, which is why it
             // is still read as 99.
             const std::string frames = Frame(3, "TBPM", Text("99")) + Frame(3, "APIC", Picture()) +
                                        Frame(3, "tit2", Text("Song")) + Frame(3, "TPE1", Text("Band"));
             return Tag(3, 0x80, Unsynchronised(frames + std::string(64, '\0'))) + m.Mp3Audio();
         }},
        {"ID3v2.3 with a header flag the standard does not define", "flagged.mp3", "", "flags",
         [](const CMaker& m) { return Tag(3, 0x01, Common(3), 64) + m.Mp3Audio(); }},
        {"ID3v2.3 with a frame to be dropped when the tag changes", "signed.mp3", "", "discarded",
         [](const CMaker& m) {
             // In version 2.3 the flag 0x8000 asks that the frame be dropped by a program that
             // changes the tag without knowing the frame. The data has a zero in the middle, hence
             // the length of 6 + 1 + 9 = 16.
             return Tag(3, 0, Common(3) + Frame(3, "PRIV", std::string("signer\0signature", 16), 0x8000), 64) +
                    m.Mp3Audio();
         }},
        {"ID3v2.3 with its tempo frame encrypted", "encrypted.mp3", "", "tempo frame",
         [](const CMaker& m) {
             // The flag 0x0040 marks a frame of version 2.3 as encrypted, and its payload then
             // starts with a byte for the method. The tempo cannot be read as text, so the file is
             // expected to hold none.
             return Tag(3, 0, Common(3) + Frame(3, "TBPM", std::string("\x80\x01\x02\x03", 4), 0x0040), 64) +
                    m.Mp3Audio();
         }},
        {"ID3v2.2", "old.mp3", "99", "version",
         [](const CMaker& m) {
             // Version 2.2 has IDs of three letters, sizes of three bytes and no flags, so Frame()
             // cannot build these. The sizes 5 and 3 count the encoding byte with "Song" and "99".
             const std::string frames =
                 std::string("TT2\0\0\x05", 6) + Text("Song") + std::string("TBP\0\0\x03", 6) + Text("99");
             return Tag(2, 0, frames, 64) + m.Mp3Audio();
         }},
        {"an ID3v2 tag after other bytes", "late.mp3", "99", "does not start the file",
         [](const CMaker& m) {
             return std::string(64, 'x') + Tag(3, 0, Common(3) + Frame(3, "TBPM", Text("99")), 64) + m.Mp3Audio();
         }},
        {"WAV with two ID3 chunks", "two.wav", "99", "two ID3 chunks",
         [](const CMaker& m) {
             // The tempi differ so that the read shows which chunk it takes: the first, with 99.
             return WithChunks(m.Made("wav", "made.wav"), Id3Chunk(Tag(3, 0, Frame(3, "TBPM", Text("99")), 16)) +
                                                              Id3Chunk(Tag(3, 0, Frame(3, "TBPM", Text("98")), 16)));
         }},
        {"FLAC with two Vorbis comment blocks", "two.flac", "99", "two Vorbis comment blocks",
         [](const CMaker& m) {
             return WithSecondComment(m.Encoded({"flac", "--silent", "-T", "BPM=99", "-o", "out", "in"}));
         }},
        {"M4A in fragments after a moov with no room", "fragments.m4a", "", "in fragments after the moov",
         [](const CMaker& m) {
             // With empty_moov the moov comes before the audio, which follows in fragments. Making
             // the moov larger would move every fragment.
             return m.Encoded({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", "in", "-c:a", "aac", "-movflags",
                               "frag_keyframe+empty_moov", "-metadata", "title=Song", "-f", "ipod", "out"});
         }},
        {"M4A with QuickTime's keyed metadata", "keyed.m4a", "", "not of the iTunes kind",
         [](const CMaker& m) { return Replaced(Mp4(m), "mdirappl", "mdtaappl"); }},
        {"M4A with an item running past its list", "damaged.m4a", "", "its MP4 atoms are damaged",
         [](const CMaker& m) {
             std::string bytes = Mp4(m);
             // Only the number is changed: the item claims 1000 bytes, more than the list around
             // it holds.
             return bytes.replace(AtomAt(bytes, "\xA9too"), 4, BigEndian(1000, 4));
         }},
        {"M4A with a track running past its moov", "track.m4a", "", "its MP4 atoms are damaged",
         [](const CMaker& m) {
             std::string bytes = Mp4(m);
             return bytes.replace(AtomAt(bytes, "trak"), 4, BigEndian(0x7FFFFF, 4));
         }},
        {"M4A with two udta atoms", "two.m4a", "", "two moov, udta, meta or ilst atoms",
         [](const CMaker& m) {
             std::string bytes = Mp4(m);
             const std::size_t udta = AtomAt(bytes, "udta");
             const std::string copy = bytes.substr(udta, AtomSize(bytes, udta));
             // The copy goes in before the first udta. Its parent is the moov, so that is the one
             // size to grow, and as the moov comes after the audio no chunk offset changes.
             return Grown(bytes.insert(udta, copy), {"moov"}, static_cast<std::int64_t>(copy.size()));
         }},
        {"WavPack with its APE tag marked read-only", "locked.wv", "",
         "its APE tag or its tempo item is marked read-only",
         [](const CMaker& m) { return WavPack(m) + ApeTag(ApeItems(), 1); }},
        {"WavPack with its APE tempo item marked read-only", "locked-tempo.wv", "99", "is marked read-only",
         [](const CMaker& m) {
             return WavPack(m) + ApeTag({ApeItem("Title", "Song"), ApeItem("BPM", "99", 1)});
         }},
        {"WavPack with its APE tempo item binary", "binary.wv", "", "its APE tempo item holds no text",
         [](const CMaker& m) {
             return WavPack(m) + ApeTag({ApeItem("Title", "Song"), ApeItem("BPM", "\x01\x02", 2)});
         }},
        {"WavPack with an APE item running past the tag", "damaged.wv", "", "its APE tag is damaged",
         [](const CMaker& m) {
             // This item is put together by hand because ApeItem() would give it its true size. It
             // claims a value of 200 bytes, and the footer begins right after its key.
             return WavPack(m) + ApeTag({ApeItem("Title", "Song"), LittleEndian(200) + LittleEndian(0) + "Artist"});
         }},
        {"WavPack with an APE header that disagrees with the footer", "disagreeing.wv", "", "its APE tag is damaged",
         [](const CMaker& m) {
             std::string tag = ApeTag(ApeItems());
             // The count of items is at 16, behind the mark of eight bytes, the version and the
             // size. The tag starts with its header, so the header now says 3 where the footer
             // says 2.
             return WavPack(m) + tag.replace(16, 4, LittleEndian(3));
         }},
        {"WavPack with an APE tag of a later version", "later.wv", "", "version other than 1.0 and 2.0",
         [](const CMaker& m) { return WavPack(m) + ApeTag(ApeItems(), 0, 3000); }},
        {"WMA with the tempo in its header extension's metadata", "extension.wma", "", "header extension holds a WM/",
         [](const CMaker& m) {
             const std::string name = AsfString("WM/BeatsPerMinute"), value = AsfString("99");
             // A record of the metadata object has other fields than an attribute of the
             // description: two bytes each for a reserved field, the stream, the name's length and
             // the type, then four for the value's length. With the name's 36 bytes and the
             // value's 6 it is 54 bytes long.
             const std::string record = LittleEndian(0, 2) + LittleEndian(1, 2) + LittleEndian(name.size(), 2) +
                                        LittleEndian(0, 2) + LittleEndian(value.size(), 4) + name + value;
             // GUID, size and count take 26 bytes before the record, so the object is 80 bytes.
             const std::string metadata =
                 kAsfMetadata + LittleEndian(26 + record.size(), 8) + LittleEndian(1, 2) + record;
             std::string bytes = m.Made("wma-tight", "made.wma");
             const std::size_t extension = bytes.find(kAsfExtension);
             const auto by = static_cast<std::int64_t>(metadata.size());
             // The extension object gives its size at 16 and the length of what it holds at 42,
             // behind a reserved GUID and two more reserved bytes. Both grow by the inserted
             // object; InHeader() then does the same for the sizes around them.
             bytes = Added(Added(bytes, extension + 16, 8, by), extension + 42, 4, by);
             // The size read here has already grown, so the metadata's length is taken off again
             // to reach the place where the extension ended before.
             return InHeader(bytes, extension + LittleEndianAt(bytes, extension + 16, 8) - metadata.size(), metadata);
         }},
        {"WMA with two extended content descriptions", "two.wma", "", "two extended content descriptions",
         [](const CMaker& m) {
             const std::string bytes = m.Made("wma-tight", "made.wma");
             const std::size_t at = bytes.find(kAsfDescription);
             // The copied description is one more object in the header, so the count at 24 goes up
             // by one besides the sizes InHeader() adjusts.
             return Added(InHeader(bytes, at, bytes.substr(at, LittleEndianAt(bytes, at + 16, 8))), 24, 4, 1);
         }},
        {"WMA with its tempo in bytes", "bytes.wma", "", "holds neither text nor a whole number",
         [](const CMaker& m) {
             return WithAttribute(m.Made("wma-tight", "made.wma"), AsfAttribute("WM/BeatsPerMinute", "\x01\x02", 1));
         }},
        {"M4A with its tempo item in text", "text.m4a", "", "holds no whole number",
         [](const CMaker& m) {
             // Type 1 is UTF-8 text, so the three digits are characters and not a number of two
             // bytes, and Mp4Tempo() cannot build the item.
             const std::string text = Mp4Atom("tmpo", Mp4Atom("data", BigEndian(1, 4) + BigEndian(0, 4) + "120"));
             std::string bytes =
                 Grown(Mp4(m), {"moov", "udta", "meta", "ilst"}, static_cast<std::int64_t>(text.size()));
             // Eight bytes into the ilst is the start of its first item. The sizes were grown on
             // the line before, which moved nothing, so the place can still be looked up.
             return bytes.insert(AtomAt(bytes, "ilst") + 8, text);
         }},
    };
    for (const SRefused& c : cases) {
        SCOPED_TRACE(c.name);
        CheckRefused(maker, c);
    }
}

// A file and the bytes it must have afterwards. The two are made together, from the same audio, so
// that a difference can only come from the tag. The APE cases use the type as well.
struct SId3Written {
    const char* name;
    const char* file;
    // The file, and what it must be once written.
    std::function<std::pair<std::string, std::string>(const CMaker&)> make;
};

void CheckId3Written(const CMaker& maker, const SId3Written& c) {
    CScratch scratch;
    const fs::path path = scratch / c.file;
    const auto [before, after] = c.make(maker);
    WriteFile(path, before);
    // mutagen reads the file before the write, as the write replaces it at the same path. This
    // gives a second opinion beside the comparison of bytes, from a reader that shares no code
    // with the writer.
    std::vector<std::string> expected = MutagenTags(path);
    const tags::SWriteOutcome outcome = Write(path);
    ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;
    EXPECT_EQ(Difference(ReadFile(path), after), "") << "the file is not the original with the one tempo frame";
    std::erase_if(expected, [](const std::string& line) { return line.rfind("TBPM=", 0) == 0; });
    expected.push_back("TBPM=121");
    // The new line was put at the end and has to go where MutagenTags() would list it. The first
    // line is kept out of the sorting and stays first.
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(MutagenTags(path), expected);
}

// Each ID3 tag is written whole: its other frames keep every byte, flags
// and order, the extended header and footer stay, and the new frame takes
// the place of the old tempo frame or, after the last frame, of padding.
// mutagen reads every other frame as it did.
TEST(TagShape, EveryOtherByteOfAnId3TagIsKept) {
    const CMaker maker;
    const SId3Written cases[] = {
        {"ID3v2.3 with an extended header", "extended.mp3",
         [](const CMaker& m) {
             const std::string frames = Common(3);
             // The tempo frame is 10 + 4 = 14 bytes. The padding goes from 64 to 50, and the
             // extended header, which states the padding's length, must say 50 as well. The tag's
             // size and the place of the audio do not change.
             const auto tempo = static_cast<std::uint32_t>(Tempo(3).size());
             return std::pair{Tag(3, 0x40, Extended23(64) + frames, 64) + m.Mp3Audio(),
                              Tag(3, 0x40, Extended23(64 - tempo) + frames + Tempo(3), 64 - tempo) + m.Mp3Audio()};
         }},
        {"ID3v2.3 unsynchronised", "unsynchronised.mp3",
         [](const CMaker& m) {
             // The FF E2 in the comment is one more pair that unsynchronisation has to part,
             // besides the three in the picture.
             const std::string frames = Common(3) + Frame(3, "COMM", Text(std::string("eng\0\xFF\xE2", 6)) + "kept");
             // Measured before unsynchronisation, because in version 2.3 that is done once over
             // the whole body, padding included, while the frames' sizes count the bytes as they
             // were before it.
             const std::size_t tempo = Tempo(3).size();
             return std::pair{
                 Tag(3, 0x80, Unsynchronised(frames + std::string(64, '\0'))) + m.Mp3Audio(),
                 Tag(3, 0x80, Unsynchronised(frames + Tempo(3) + std::string(64 - tempo, '\0'))) + m.Mp3Audio()};
         }},
        {"ID3v2.3 frames a version 2.3 save drops or rewrites", "old-frames.mp3",
         [](const CMaker& m) {
             // None of these needs to be understood to be kept: what is asked is that each comes
             // through as the same bytes in the same order, in whatever encoding it has. RVA2 even
             // belongs to version 2.4.
             const std::string frames =
                 Frame(3, "TIT2", std::string("\x01\xFE\xFF\0S\0o\0n\0g\0\0", 13)) +  // big-endian, terminated
                 Frame(3, "RVAD", std::string("\x03\x10\x01\x00\x01\x00\x00\x00\x00\x00", 10)) +
                 Frame(3, "EQUA", std::string("\x10\x80\x40\x01\x00", 5)) + Frame(3, "TRDA", Text("1st June")) +
                 Frame(3, "TSIZ", Text("123456")) + Frame(3, "TYER", Text("2001")) + Frame(3, "TDAT", Text("0106")) +
                 Frame(3, "TIME", Text("1230")) + Frame(3, "IPLS", Text(std::string("producer\0Someone", 16))) +
                 Frame(3, "TCON", Text("(17)Rock")) + Frame(3, "RVA2", std::string("track\0\x01\x04\x00\x00", 10));
             const std::size_t tempo = Tempo(3).size();
             return std::pair{Tag(3, 0, frames, 64) + m.Mp3Audio(),
                              Tag(3, 0, frames + Tempo(3), 64 - tempo) + m.Mp3Audio()};
         }},
        {"ID3v2.4 frames with flags", "flags.mp3",
         [](const CMaker& m) {
             // In version 2.4 the group's byte and the length come before the frame's data and
             // count in its size. The size is also that of the unsynchronised bytes: 00 FF E0 FF
             // 00 is stored as 00 FF 00 E0 FF 00 00, so the TALB frame says 7.
             const std::string frames =
                 Frame(4, "TIT2", '\x07' + Text("Song"), 0x0040) +                                   // grouped
                 Frame(4, "TPE1", SynchSafe(5) + Text("Band"), 0x0001) +                             // its length given
                 Frame(4, "TALB", Unsynchronised(std::string("\x00\xFF\xE0\xFF\x00", 5)), 0x0002) +  // unsynchronised
                 Frame(4, "TCOP", Text("Label"), 0x1000 | 0x2000);                                   // read-only
             const std::size_t tempo = Tempo(4).size();
             return std::pair{Tag(4, 0, frames, 64) + m.Mp3Audio(),
                              Tag(4, 0, frames + Tempo(4), 64 - tempo) + m.Mp3Audio()};
         }},
        {"ID3v2.4 unsynchronised", "unsynchronised24.mp3",
         [](const CMaker& m) {
             const std::string frames =
                 Frame(4, "TIT2", Text("Song"), 0x0002) + Frame(4, "APIC", Unsynchronised(Picture()), 0x0002);
             // Version 2.4 unsynchronises frame by frame and marks each with 0x0002. In a tag
             // whose header carries the flag 0x80 the new frame is expected with the mark too,
             // although "121" has nothing to part.
             const std::string tempo = Tempo(4, 0x0002);
             return std::pair{Tag(4, 0x80, frames, 64) + m.Mp3Audio(),
                              Tag(4, 0x80, frames + tempo, 64 - tempo.size()) + m.Mp3Audio()};
         }},
        {"WAV with an ID3v2.4 chunk with a footer", "footer.wav",
         [](const CMaker& m) {
             // A tag with a footer, flag 0x10, may have no padding, so it has to grow by the
             // frame's 14 bytes. The size then changes in four places: header, footer, chunk and
             // RIFF.
             const std::string before = Tag(4, 0x10, Common(4)), after = Tag(4, 0x10, Common(4) + Tempo(4));
             const std::string wav = m.Made("wav", "made.wav");
             return std::pair{WithChunks(wav, Id3Chunk(before + Footer(before))),
                              WithChunks(wav, Id3Chunk(after + Footer(after)))};
         }},
        {"ID3v2.3 without padding", "tight.mp3",
         [](const CMaker& m) {
             // There is no room to take, so the tag grows by 14 bytes and the MPEG stream moves
             // back by as many. No new padding is expected.
             return std::pair{Tag(3, 0, Common(3)) + m.Mp3Audio(), Tag(3, 0, Common(3) + Tempo(3)) + m.Mp3Audio()};
         }},
        {"a tempo frame in UTF-16 and a second one", "two-tempi.mp3",
         [](const CMaker& m) {
             const std::string first = Frame(3, "TBPM", Utf16("99"));
             const std::string second = Frame(3, "TBPM", Text("100"));
             // The new value keeps the encoding of the frame it replaces, and the second tempo
             // frame goes. The frames take 17 and 14 bytes, the new one 19, so the padding becomes
             // 64 + 17 + 14 - 19 = 76 and the tag keeps its length.
             const std::string written = Frame(3, "TBPM", Utf16("121"));
             const std::string title = Frame(3, "TIT2", Text("Song")), artist = Frame(3, "TPE1", Text("Band"));
             return std::pair{Tag(3, 0, title + first + artist + second, 64) + m.Mp3Audio(),
                              Tag(3, 0, title + written + artist, 64 + first.size() + second.size() - written.size()) +
                                  m.Mp3Audio()};
         }},
        {"WAV whose ID3 chunk grows", "grown.wav",
         [](const CMaker& m) {
             // Eight bytes of padding are too few for a frame of 14. All of them are used up and
             // the chunk grows by the other six, from 104 to 110 bytes.
             const std::string wav = m.Made("wav", "made.wav");
             return std::pair{WithChunks(wav, Id3Chunk(Tag(3, 0, Common(3), 8))),
                              WithChunks(wav, Id3Chunk(Tag(3, 0, Common(3) + Tempo(3))))};
         }},
    };
    for (const SId3Written& c : cases) {
        SCOPED_TRACE(c.name);
        CheckId3Written(maker, c);
    }
}

// Unlike SId3Written this gives only the file before the write. What must follow is worked out
// from mutagen's list of the fields, not from bytes.
struct SCommentWritten {
    const char* name;
    const char* file;
    std::function<std::string(const CMaker&)> make;
    // The field the write replaces; empty when it adds BPM at the end.
    const char* replaced;
};

void CheckCommentWritten(const CMaker& maker, const SCommentWritten& c) {
    CScratch scratch;
    const fs::path path = scratch / c.file;
    WriteFile(path, c.make(maker));
    std::vector<std::string> expected = CommentDump(path);
    // Kept from before the write, to know whether a tag stood in front of the stream.
    const std::string id3 = ReadFile(path).substr(0, 3);
    const tags::SWriteOutcome outcome = Write(path);
    ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;
    // An empty `replaced` matches nothing, since each line of the dump starts with "vendor ", a
    // field's name or "block ". The search then ends at end() and the new field is expected as an
    // addition.
    const auto replaced = std::find(expected.begin(), expected.end(), std::string(c.replaced));
    if (replaced != expected.end()) {
        *replaced = replaced->substr(0, replaced->find('=')) + "=121.0";
    } else {
        // The new field comes after the others but before the lines of the blocks. Ogg files have
        // no such lines; find_if() then gives end() and the field goes last.
        const auto blocks = std::find_if(expected.begin(), expected.end(),
                                         [](const std::string& line) { return line.rfind("block ", 0) == 0; });
        expected.insert(blocks, "BPM=121.0");
    }
    EXPECT_EQ(CommentDump(path), expected);
    if (id3 == "ID3") {
        // This must be the same tag the "id3.flac" case puts in front, padding included, because
        // it is built anew here rather than taken from the file.
        const std::string tag = Tag(3, 0, Frame(3, "TIT2", Text("Front")), 16);
        EXPECT_EQ(Difference(ReadFile(path).substr(0, tag.size()), tag), "")
            << "the ID3v2 tag before the stream changed";
    }
}

// A Vorbis comment keeps each field but the tempo's in its order and its
// spelling, empty ones too, and FLAC keeps every other block.
TEST(TagShape, EveryOtherFieldOfAVorbisCommentIsKeptInItsOrder) {
    const CMaker maker;
    const SCommentWritten cases[] = {
        {"FLAC: an empty field and names in small letters out of order", "empty.flac",
         [](const CMaker& m) {
             return m.Encoded({"flac", "--silent", "-T", "title=Song", "-T", "COMMENT=", "-T", "Artist=Band", "-T",
                               "ALBUM=", "-o", "out", "in"});
         },
         ""},
        {"FLAC: the comment grows where there is no padding", "tight.flac",
         [](const CMaker& m) {
             // Replacing tempo=99 by tempo=121.0 takes three bytes more, and with --no-padding
             // there is no room for them, so what follows the comment has to move.
             return m.Encoded(
                 {"flac", "--silent", "--no-padding", "-T", "title=Song", "-T", "tempo=99", "-o", "out", "in"});
         },
         "tempo=99"},
        {"FLAC with an ID3v2 tag before its stream", "id3.flac",
         [](const CMaker& m) {
             return Tag(3, 0, Frame(3, "TIT2", Text("Front")), 16) +
                    m.Encoded({"flac", "--silent", "-T", "title=Song", "-o", "out", "in"});
         },
         ""},
        {"Ogg Vorbis: an empty field", "empty.ogg",
         [](const CMaker& m) {
             return m.Encoded(
                 {"oggenc", "--quiet", "-c", "comment=", "-t", "Song", "-c", "Zed=last", "-o", "out", "in"});
         },
         ""},
        {"Ogg Vorbis: a picture in the old COVERART field", "cover.ogg",
         [](const CMaker& m) { return m.Made("ogg-coverart", "made.ogg"); }, ""},
        {"Opus: the tempo among the fields, in small letters", "tempo.opus",
         [](const CMaker& m) {
             // opusenc takes its input and output by position, at the end, where the other
             // encoders name the output with -o.
             return m.Encoded({"opusenc", "--quiet", "--comment", "bpm=99", "--title", "Song", "--comment",
                               "DESCRIPTION=", "in", "out"});
         },
         "bpm=99"},
    };
    for (const SCommentWritten& c : cases) {
        SCOPED_TRACE(c.name);
        CheckCommentWritten(maker, c);
    }
}

#if TAVORIN_FFMPEG
// Writes BPM 121 into `before`, made at `path`, which holds `held`: the
// file must then be `after` byte for byte, mutagen must read every field as
// before but the tempo, `tempoField` as it names it, now `tempoLine`, and
// the audio must decode as before.
void ExpectOnlyTheTempoWritten(const fs::path& path, const std::string& before, const std::string& after,
                               const std::string& held, const std::string& tempoField, const std::string& tempoLine) {
    WriteFile(path, before);
    const tags::STagRead read = tags::ReadBpmTag(path);
    ASSERT_TRUE(read.content) << read.error.strText;
    EXPECT_EQ(read.content->strBpmText, held);
    std::vector<std::string> expected = MutagenTags(path);
    // Decoded before the write, since afterwards the path holds the new file. It shows what a
    // comparison of tags cannot: that the chunk offsets or sizes still lead a decoder to the same
    // audio.
    const std::string audio = DecodedAudio(path);
    const tags::SWriteOutcome outcome = Write(path);
    ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;
    EXPECT_EQ(Difference(ReadFile(path), after), "") << "the file is not the original with the one tempo field";
    std::erase_if(expected, [&](const std::string& line) { return line.rfind(tempoField + "=", 0) == 0; });
    expected.push_back(tempoLine);
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(MutagenTags(path), expected);
    // Compared inside EXPECT_TRUE, so that a failure does not print all of the decoded audio
    // twice.
    EXPECT_TRUE(DecodedAudio(path) == audio) << "the audio changed";
}

// Has no file name, as each case is written to song.m4a in a scratch folder of its own.
struct SMp4Written {
    const char* name;
    // The tempo the file is read to hold.
    const char* held;
    // The file, and what it must be once written.
    std::function<std::pair<std::string, std::string>(const CMaker&)> make;
};

// An M4A list keeps every other item's bytes and place, and makes room as
// the file allows: out of a free atom after the list or after the moov,
// else by growing, the media moving and its chunk offsets with it when the
// moov comes first. mutagen reads every other item as it did, and the
// audio decodes as it did.
TEST(TagShape, EveryOtherItemOfAnMp4ListIsKept) {
    const CMaker maker;
    const std::string tempo = Mp4Tempo(21, 121);
    // 26 bytes. Mp4Tempo() gives the same length for type 0 and type 21, so this one number does
    // for old and new items alike.
    const auto size = static_cast<std::int64_t>(tempo.size());
    const SMp4Written cases[] = {
        {"the moov before the audio with no room: the audio moves", "",
         [&](const CMaker& m) {
             const std::string before = m.Made("m4a-tight", "made.m4a");
             // The audio comes after the moov and moves back by 26 bytes, so each chunk offset
             // must rise by 26 along with the four sizes. All of this is done before the
             // insertion, while the positions found in `before` still hold.
             std::string after = Grown(MovedOffsets(before, size), {"moov", "udta", "meta", "ilst"}, size);
             const std::size_t ilst = AtomAt(before, "ilst");
             return std::pair{before, after.insert(ilst + AtomSize(before, ilst), tempo)};
         }},
        {"a free atom after the list takes the tempo", "",
         [&](const CMaker& m) {
             const std::string before = m.Made("m4a-faststart", "made.m4a");
             const std::size_t ilst = AtomAt(before, "ilst"), free = ilst + AtomSize(before, ilst);
             EXPECT_EQ(before.substr(free + 4, 4), "free");
             // Only two sizes change: the list gains 26 bytes and the free atom after it gives
             // them up. Their parent, meta, stays as long as it was, and so no audio moves and no
             // offset changes.
             std::string after = Grown(Grown(before, ilst, size), free, -size);
             // The room is cut from the free atom's end, so its header stays whole. Then the tempo
             // goes in where the free atom began, which is also where the list ended.
             after.erase(free + AtomSize(before, free) - tempo.size(), tempo.size());
             return std::pair{before, after.insert(free, tempo)};
         }},
        {"a free atom after the moov takes what the list gains", "",
         [&](const CMaker& m) {
             // As iTunes leaves room: a kilobyte between the moov and the audio.
             std::string tight = m.Made("m4a-tight", "made.m4a");
             const std::size_t free = AtomAt(tight, "free");
             // The free atom grows by 1016 bytes in front of the audio, so the chunk offsets rise
             // by 1016 too and the file is sound before the write.
             const std::string before =
                 MovedOffsets(Grown(tight, free, 1016), 1016).insert(free + 8, std::string(1016, '\0'));
             std::string after = Grown(Grown(before, {"moov", "udta", "meta", "ilst"}, size), free, -size);
             // The later place is dealt with first: taking bytes out of the free atom leaves the
             // position of the list, which comes earlier, as it was. The 26 bytes taken and the 26
             // put in cancel out, and the audio stays where it is.
             after.erase(free + 8, tempo.size());
             const std::size_t ilst = AtomAt(before, "ilst");
             return std::pair{before, after.insert(ilst + AtomSize(before, ilst), tempo)};
         }},
        {"no udta: one is made after the moov's other atoms", "",
         [&](const CMaker& m) {
             std::string before = Mp4(m);
             const std::size_t udta = AtomAt(before, "udta");
             const std::uint32_t udtaSize = AtomSize(before, udta);
             // The moov shrinks by what is taken out. It stands after the audio, so no offset is
             // affected.
             before = Grown(before.erase(udta, udtaSize), {"moov"}, -static_cast<std::int64_t>(udtaSize));
             const std::string made =
                 Mp4Atom("udta", Mp4Atom("meta", std::string(4, '\0') + kItemsHandler + Mp4Atom("ilst", tempo)));
             const std::size_t moov = AtomAt(before, "moov");
             std::string after = Grown(before, {"moov"}, static_cast<std::int64_t>(made.size()));
             return std::pair{before, after.insert(moov + AtomSize(before, moov), made)};
         }},
        {"a tempo of zero, which iTunes shows as none", "",
         [&](const CMaker& m) {
             const std::string plain = Mp4(m);
             const std::size_t ilst = AtomAt(plain, "ilst");
             // `after` is copied while the sizes are grown but no item is in yet. Both files get
             // 26 bytes in the same place, so they differ in the number alone.
             std::string before = Grown(plain, {"moov", "udta", "meta", "ilst"}, size), after = before;
             before.insert(ilst + 8, Mp4Tempo(21, 0));
             return std::pair{before, after.insert(ilst + 8, tempo)};
         }},
        {"two tempo items, the first of type 0: the first takes the tempo", "99",
         [&](const CMaker& m) {
             const std::string plain = Mp4(m);
             const std::string first = Mp4Tempo(0, 99), second = Mp4Tempo(21, 100);
             const std::size_t ilst = AtomAt(plain, "ilst");
             std::string before = Grown(plain, {"moov", "udta", "meta", "ilst"}, 2 * size);
             // The second item goes in at the list's end before the first is put at its start; the
             // other way round, the end would have moved by 26. Two items mean 52 bytes more
             // before the write, and 26 remain after it.
             before.insert(ilst + AtomSize(plain, ilst), second);
             std::string after = Grown(plain, {"moov", "udta", "meta", "ilst"}, size);
             return std::pair{before.insert(ilst + 8, first), after.insert(ilst + 8, tempo)};
         }},
    };
    for (const SMp4Written& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        const auto [before, after] = c.make(maker);
        ExpectOnlyTheTempoWritten(scratch / "song.m4a", before, after, c.held, "tmpo", "tmpo=[121]");
    }
}
#endif

#if TAVORIN_FFMPEG
// An APE tag keeps every other item's bytes and place, its version and its
// flags, and an ID3v1 tag after it; the tempo item keeps its key's spelling
// and further tempo items go.
TEST(TagShape, EveryOtherItemOfAnApeTagIsKept) {
    // The cases borrow SId3Written but not CheckId3Written(): they are checked by bytes and by the
    // decoded audio, without mutagen.
    const CMaker maker;
    const SId3Written cases[] = {
        {"two tempo items and an ID3v1 tag after the tag", "tempi.wv",
         [](const CMaker& m) {
             const std::string audio = WavPack(m);
             const std::string title = ApeItem("Title", "Song"), artist = ApeItem("Artist", "Band");
             return std::pair{
                 audio + ApeTag({title, ApeItem("bpm", "99"), artist, ApeItem("BPM", "100")}) + Id3v1("Song"),
                 audio + ApeTag({title, ApeItem("bpm", "121.0"), artist}) + Id3v1("Song")};
         }},
        {"a version 1.0 tag without a header", "old.wv",
         [](const CMaker& m) {
             const std::string audio = WavPack(m);
             // Without a header bit 31 must stay clear in the footer as well, and the version
             // stays 1000: an old tag is not brought up to 2.0 by the write.
             return std::pair{audio + ApeTag(ApeItems(), 0, 1000, false),
                              audio + ApeTag({ApeItems()[0], ApeItems()[1], ApeItem("BPM", "121.0")}, 0, 1000, false)};
         }},
        {"Monkey's Audio without a tag: one is made", "bare.ape",
         [](const CMaker& m) {
             const std::string audio = m.Made("ape-bare", "made.ape");
             return std::pair{audio, audio + ApeTag({ApeItem("BPM", "121.0")})};
         }},
    };
    for (const SId3Written& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        const fs::path path = scratch / c.file;
        const auto [before, after] = c.make(maker);
        WriteFile(path, before);
        const std::string audio = DecodedAudio(path);
        const tags::SWriteOutcome outcome = Write(path);
        ASSERT_EQ(outcome.result, tags::EWriteResult::kWritten) << outcome.error.strText;
        EXPECT_EQ(Difference(ReadFile(path), after), "") << "the file is not the original with the one tempo item";
        EXPECT_TRUE(DecodedAudio(path) == audio) << "the audio changed";
    }
}
#endif

#if TAVORIN_FFMPEG
// Like SMp4Written, but for files written to song.wma. `held` is the tempo read before the write,
// empty where there is none.
struct SAsfWritten {
    const char* name;
    const char* held;
    std::function<std::pair<std::string, std::string>(const CMaker&)> make;
};

// An ASF description keeps every other attribute's bytes and place, and
// the tempo takes the place of the first tempo attribute, else comes last;
// the header's padding gives the room where there is enough, else the
// header grows, and the file's size in its properties with it.
TEST(TagShape, EveryOtherAttributeOfAnAsfHeaderIsKept) {
    const CMaker maker;
    const SAsfWritten cases[] = {
        {"no padding: the header grows", "",
         [](const CMaker& m) {
             const std::string before = m.Made("wma-tight", "made.wma");
             // The tempo attribute is 50 bytes. WithAttribute() adds them to the description, the
             // header and the file's size, and raises the count of attributes by one.
             return std::pair{before, WithAttribute(before, kAsfTempo)};
         }},
        {"the padding takes the tempo", "",
         [](const CMaker& m) {
             const std::string before = m.Made("wma", "made.wma");
             std::string after = WithAttribute(before, kAsfTempo);
             const auto by = static_cast<std::int64_t>(kAsfTempo.size());
             // As it was but for the padding, which gives what the description took.
             after = Added(Added(after, 16, 8, -by), after.find(kAsfProperties) + 40, 8, -by);
             // Looked up in `after`, because the attribute may have been put in before the padding
             // and moved it.
             const std::size_t padding = after.find(kAsfPadding);
             after = Added(after, padding + 16, 8, -by);
             // The first 24 bytes, GUID and size, stay; the 50 are taken from the zeros behind
             // them.
             return std::pair{before, after.erase(padding + 24, kAsfTempo.size())};
         }},
        {"a tempo of a whole number first and a string after: the first place takes the tempo", "99",
         [](const CMaker& m) {
             const std::string plain = m.Made("wma-tight", "made.wma");
             const std::string before =
                 WithAttribute(WithAttribute(plain, AsfAttribute("WM/BeatsPerMinute", LittleEndian(99, 4), 3), true),
                               AsfAttribute("WM/BeatsPerMinute", AsfString("100")));
             return std::pair{before, WithAttribute(plain, kAsfTempo, true)};
         }},
        {"no extended content description: one is made after the header's objects", "",
         [](const CMaker& m) {
             const std::string before =
                 m.Encoded({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", "in", "-c:a", "wmav2", "-fflags",
                            "+bitexact", "-map_metadata", "-1", "-f", "asf", "out"});
             // The new object is 26 bytes of GUID, size and count, and then the one attribute: 76
             // bytes.
             const std::string description =
                 kAsfDescription + LittleEndian(26 + kAsfTempo.size(), 8) + LittleEndian(1, 2) + kAsfTempo;
             // The header object starts the file, so its size is also the position just behind its
             // last object. One more object makes the count at 24 rise by one.
             const std::uint64_t header = LittleEndianAt(before, 16, 8);
             return std::pair{before, Added(InHeader(before, header, description), 24, 4, 1)};
         }},
    };
    for (const SAsfWritten& c : cases) {
        SCOPED_TRACE(c.name);
        CScratch scratch;
        const auto [before, after] = c.make(maker);
        ExpectOnlyTheTempoWritten(scratch / "song.wma", before, after, c.held, "wm/beatsperminute",
                                  "wm/beatsperminute=121");
    }
}
#endif

// The parts of the tags the check after a write compares, of a file's bytes.
std::vector<tags::STagPart> PartsOf(const std::string& bytes, tags::EFormat format) {
    // The file reads through this stream, which must outlive it. Declared first, the stream is
    // destroyed last.
    TagLib::ByteVectorStream stream(TagLib::ByteVector(bytes.data(), static_cast<unsigned int>(bytes.size())));
    tavorin::SReason error;
    const std::unique_ptr<tags::CTaggedFile> file = tags::CTaggedFile::Open(stream, format, error);
    EXPECT_TRUE(file) << error.strText;
    // A file that did not open gives an empty list, with the failure noted, so that the comparison
    // can still run.
    return file ? file->Kept() : std::vector<tags::STagPart>{};
}

// Two files made by hand, with no write between them. This tests the check itself, with faults a
// right write would not produce.
struct SChange {
    const char* name;
    tags::EFormat format;
    // The original, and a copy of it changed.
    std::function<std::pair<std::string, std::string>(const CMaker&)> make;
    // What the check says; empty for a change it lets by.
    const char* said;
};

// The check after a write finds a copy that differs from the original in
// anything but the tempo, names the part, and lets the tempo and padding
// change.
TEST(TagShape, TheCheckAfterAWriteNamesAnyOtherPartThatChanged) {
    const CMaker maker;
    const SChange cases[] = {
        {"ID3v2: a frame's text", tags::EFormat::kMp3,
         [](const CMaker& m) {
             const std::string original = Tag(3, 0, Common(3), 64) + m.Mp3Audio();
             return std::pair{original, Replaced(original, "Band", "Bend")};
         },
         "the tagged copy's ID3v2 frame TPE1 differs from the original's"},
        {"ID3v2: a frame's flags", tags::EFormat::kMp3,
         [](const CMaker& m) {
             const std::string original = Tag(3, 0, Common(3), 64) + m.Mp3Audio();
             // The search takes in the size, 6 for the encoding byte and "Album", and the flags,
             // so that just the two flag bytes are replaced and no length changes.
             return std::pair{original, Replaced(original, "TALB" + BigEndian(6, 4) + BigEndian(0, 2),
                                                 "TALB" + BigEndian(6, 4) + BigEndian(0x2000, 2))};
         },
         "the tagged copy's ID3v2 frame TALB differs from the original's"},
        {"ID3v2: a frame gone", tags::EFormat::kMp3,
         [](const CMaker& m) {
             const std::string artist = Frame(3, "TPE1", Text("Band"));
             const std::string original = Tag(3, 0, Common(3), 64) + m.Mp3Audio();
             // The 15 bytes of the frame are added to the padding, so the tag keeps its length and
             // the lost frame is the one difference.
             return std::pair{original, Tag(3, 0, Replaced(Common(3), artist, ""), 64 + artist.size()) + m.Mp3Audio()};
         },
         "the tagged copy lacks the original's ID3v2 frame TPE1"},
        {"ID3v2: the version", tags::EFormat::kMp3,
         [](const CMaker& m) {
             const std::string original = Tag(3, 0, Common(3), 64) + m.Mp3Audio();
             // The frames are the same bytes in both. Their sizes lie below 128 and read alike in
             // versions 2.3 and 2.4, so the header is what is found to differ.
             return std::pair{original, Tag(4, 0, Common(3), 64) + m.Mp3Audio()};
         },
         "the tagged copy's ID3v2 header differs from the original's"},
        {"ID3v2: the tempo and the padding", tags::EFormat::kMp3,
         [](const CMaker& m) {
             const std::string tempo = Frame(3, "TBPM", Text("99"));
             // Two differences at once, a tempo frame more and 56 bytes of padding less, and the
             // check must let both by.
             return std::pair{Tag(3, 0, Common(3), 64) + m.Mp3Audio(), Tag(3, 0, Common(3) + tempo, 8) + m.Mp3Audio()};
         },
         ""},
        {"Vorbis comment: a field's value", tags::EFormat::kFlac,
         [](const CMaker& m) {
             const std::string original = m.Encoded({"flac", "--silent", "-T", "TITLE=Song", "-o", "out", "in"});
             return std::pair{original, Replaced(original, "TITLE=Song", "TITLE=Sung")};
         },
         "the tagged copy's Vorbis comment field TITLE differs from the original's"},
        {"Vorbis comment: the vendor", tags::EFormat::kOggVorbis,
         [](const CMaker& m) {
             const std::string original = m.Made("ogg", "made.ogg");
             return std::pair{original, Replaced(original, "Xiph.Org", "Xiph.Orc")};
         },
         "the tagged copy's Vorbis comment vendor differs from the original's"},
        {"WAV: another chunk", tags::EFormat::kWav,
         [](const CMaker& m) {
             const std::string original = m.Made("wav-info", "made.wav");
             return std::pair{original, Replaced(original, "Tavorin tests", "Tavorin tents")};
         },
         "the tagged copy's WAV chunk LIST differs from the original's"},
        {"MP4: an item's text", tags::EFormat::kM4a,
         [](const CMaker& m) {
             const std::string original = m.Made("m4a-aac", "made.m4a");
             return std::pair{original, Replaced(original, "Song", "Sung")};
         },
         "the tagged copy's MP4 item \u00A9nam differs from the original's"},
        {"MP4: a freeform item", tags::EFormat::kM4a,
         [](const CMaker& m) {
             const std::string original = m.Made("m4a-aac", "made.m4a");
             return std::pair{original, Replaced(original, "calm", "cold")};
         },
         "the tagged copy's MP4 item ----:com.apple.iTunes:MOOD differs from the original's"},
        {"MP4: an item gone", tags::EFormat::kM4a,
         [](const CMaker& m) {
             const std::string original = m.Made("m4a-aac", "made.m4a");
             std::string copy = original;
             // The literal is in two pieces because the A of ART is a hex digit and would be read
             // as part of the escape before it.
             const std::size_t artist = AtomAt(copy,
                                               "\xA9"
                                               "ART");
             const std::uint32_t artistSize = AtomSize(copy, artist);
             // The item is taken out and the four atoms around it shrink by its size, so the list
             // stays well formed and only the item is gone.
             copy = Grown(copy.erase(artist, artistSize), {"moov", "udta", "meta", "ilst"},
                          -static_cast<std::int64_t>(artistSize));
             return std::pair{original, copy};
         },
         "the tagged copy lacks the original's MP4 item \u00A9ART"},
        {"MP4: the tempo item and the list's size", tags::EFormat::kM4a,
         [](const CMaker& m) {
             const std::string plain = Mp4(m);
             const std::size_t ilst = AtomAt(plain, "ilst") + 8;
             const std::string tempo = Mp4Tempo(0, 99);
             std::string original =
                 Grown(plain, {"moov", "udta", "meta", "ilst"}, static_cast<std::int64_t>(tempo.size()));
             // The original has a tempo item and the copy has none. The sizes of the atoms around
             // the list differ too, and neither may be reported.
             return std::pair{original.insert(ilst, tempo), plain};
         },
         ""},
        {"MP4: the audio moved and its chunk offsets not", tags::EFormat::kM4a,
         [](const CMaker& m) {
             const std::string original = m.Made("m4a-tight", "made.m4a");
             const std::size_t free = AtomAt(original, "free");
             // Eight zeros go into the free atom and move the audio, while the offsets in the
             // track still point to where it was. The last case makes the same change with the
             // offsets moved along, and there nothing may be said.
             return std::pair{original, Grown(original, free, 8).insert(free + 8, 8, '\0')};
         },
         "the tagged copy's MP4 atom moov/trak differs from the original's"},
        {"APE: an item's text", tags::EFormat::kWavPack,
         [](const CMaker& m) {
             const std::string original = m.Made("wv", "made.wv");
             return std::pair{original, Replaced(original, "Song", "Sung")};
         },
         "the tagged copy's APE item Title differs from the original's"},
        {"APE: the tag's flags", tags::EFormat::kWavPack,
         [](const CMaker& m) {
             const std::string audio = WavPack(m);
             // The items are the same and the flags of the whole tag differ, in header and footer
             // alike.
             return std::pair{audio + ApeTag(ApeItems()), audio + ApeTag(ApeItems(), 4)};
         },
         "the tagged copy's APE tag header differs from the original's"},
        {"APE: the ID3v1 tag after it", tags::EFormat::kWavPack,
         [](const CMaker& m) {
             const std::string audio = WavPack(m);
             return std::pair{audio + ApeTag(ApeItems()) + Id3v1("Song"), audio + ApeTag(ApeItems()) + Id3v1("Sung")};
         },
         "the tagged copy's ID3v1 tag after the APE tag differs from the original's"},
        {"ASF: an attribute's value", tags::EFormat::kWma,
         [](const CMaker& m) {
             const std::string original = m.Made("wma", "made.wma");
             return std::pair{original, Replaced(original, AsfString("Album"), AsfString("Albun"))};
         },
         "the tagged copy's ASF attribute WM/AlbumTitle differs from the original's"},
        {"ASF: the content description", tags::EFormat::kWma,
         [](const CMaker& m) {
             const std::string original = m.Made("wma", "made.wma");
             return std::pair{original, Replaced(original, AsfString("Song"), AsfString("Sung"))};
         },
         "the tagged copy's ASF Content Description object differs from the original's"},
        {"ASF: the file's size in its properties", tags::EFormat::kWma,
         [](const CMaker& m) {
             const std::string original = m.Made("wma", "made.wma");
             // The file's size in the properties must change when the header grows, so a
             // difference there, here of 26, is not to be reported.
             return std::pair{original, Added(original, original.find(kAsfProperties) + 40, 8, 26)};
         },
         ""},
        {"MP4: the audio moved and its chunk offsets with it", tags::EFormat::kM4a,
         [](const CMaker& m) {
             const std::string original = m.Made("m4a-tight", "made.m4a");
             const std::size_t free = AtomAt(original, "free");
             // The counterpart of the case with offsets left behind: each offset rises by the same
             // 8 bytes as the audio, so the track still finds its chunks and counts as unchanged.
             return std::pair{original, MovedOffsets(Grown(original, free, 8), 8).insert(free + 8, 8, '\0')};
         },
         ""},
    };
    for (const SChange& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [original, copy] = c.make(maker);
        // The original goes first: the words "lacks the original's" depend on which list is which.
        // No value means that no part differs, and it is compared as an empty text.
        const std::optional<tavorin::SReason> said =
            tags::PartsDiffer(PartsOf(original, c.format), PartsOf(copy, c.format));
        EXPECT_EQ(said ? said->strText : "", c.said);
    }
}

}  // namespace
