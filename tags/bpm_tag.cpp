/*
 * Reads the tempo stored in an audio file's tags and writes a new one through TagLib. A read runs
 * from the stream through DetectFormat and CTaggedFile::Open to Content, which gives the field's
 * name, its raw text and its number. MP3, WAV and AIFF share CId3Tempo, and FLAC, Ogg Vorbis and
 * Opus share CVorbisTempo, for picking and setting the field. Unwritable compares the tag's raw
 * bytes with what TagLib can write back; SaveBpm does not ask it, so a caller has to do so before
 * saving. The caller owns the stream, which must outlive the CTaggedFile opened on it.
 */
#include "bpm_tag.h"

#include <aifffile.h>
#include <flacfile.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <opusfile.h>
#include <tbytevectorstream.h>
#include <tdebuglistener.h>
#include <textidentificationframe.h>
#include <tfilestream.h>
#include <vorbisfile.h>
#include <wavfile.h>
#include <xiphcomment.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

#include "number_text.h"
#ifdef _WIN32
#include "path_text.h"
#endif
#include "tag_access.h"

namespace tags {

namespace {

// TagLib writes notes about odd files to standard error; a reason is said
// once, by the caller.
class CQuietListener final : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

// TagLib keeps only the pointer, so the listener is static and outlives the call. The once_flag
// lets several threads arrive here first and still install it a single time.
void SilenceTagLib() {
    static CQuietListener listener;
    static std::once_flag once;
    std::call_once(once, [] { TagLib::setDebugListener(&listener); });
}

// The whole text has to be a number in the form std::from_chars reads, whatever the locale:
// "128.5" gives 128.5, while "128 BPM", " 128", "+128" and an empty text give nothing.
std::optional<double> NumberOf(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", and a NaN would pass the `<= 0.0` test, so isfinite
    // is needed beside it.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value) || value <= 0.0) return std::nullopt;
    return value;
}

// Least significant byte first: 08 00 00 00 reads as 8. The callers check beforehand that four
// bytes lie at `at`.
std::uint32_t LittleEndian32(const TagLib::ByteVector& bytes, unsigned at) {
    return bytes.toUInt(at, 4U, false);
}

// Whether a Vorbis comment's bytes (after any packet type) hold a field of
// the old COVERART form, which TagLib reads as a picture and writes back
// as METADATA_BLOCK_PICTURE.
bool HoldsCoverArtField(const TagLib::ByteVector& comment) {
    // The vendor text's length and the field count take four bytes each, so a shorter comment
    // holds no field.
    if (comment.size() < 8) return false;
    // `at` is the offset of the first field, just past the count: a vendor text of 10 bytes puts
    // the count at 14 and the first field at 18. It has 64 bits so that a huge length from a
    // damaged file cannot wrap round and pass the bounds check.
    std::uint64_t at = 8 + std::uint64_t{LittleEndian32(comment, 0)};
    const std::uint32_t count = at <= comment.size() ? LittleEndian32(comment, static_cast<unsigned>(at - 4)) : 0;
    for (std::uint32_t i = 0; i < count && at + 4 <= comment.size(); ++i) {
        const std::uint32_t length = LittleEndian32(comment, static_cast<unsigned>(at));
        at += 4;
        // The loop's condition keeps `at` within the comment even after the four bytes are added,
        // so this subtraction cannot go below zero.
        if (length > comment.size() - at) return false;
        const std::string_view field(comment.data() + at, length);
        constexpr std::string_view kCoverArt = "coverart=";
        // The '=' is part of the match, so "COVERARTMIME=" is not taken for it. Only the field's
        // letters are lowered, as field names ignore case and kCoverArt is in lower case already.
        if (field.size() >= kCoverArt.size() &&
            std::equal(kCoverArt.begin(), kCoverArt.end(), field.begin(), [](char a, char b) {
                return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
            })) {
            return true;
        }
        at += length;
    }
    return false;
}

// The number of fields a Vorbis comment declares, from its bytes (after
// any packet type); empty when they end first.
std::optional<std::uint32_t> DeclaredFields(const TagLib::ByteVector& comment) {
    if (comment.size() < 8) return std::nullopt;
    const std::uint32_t vendor = LittleEndian32(comment, 0);
    // Compared by subtraction, since adding 8 to a damaged length could overflow. With 30 bytes, a
    // vendor length of 22 puts the count in the last four bytes; 23 leaves no room for it.
    if (vendor > comment.size() - 8) return std::nullopt;
    return LittleEndian32(comment, 4 + vendor);
}

// TagLib skips what it cannot parse and would write the rest: a comment it
// reads fewer fields of than the comment declares would lose the others.
std::optional<std::string> CommentDamage(const TagLib::ByteVector& raw, const TagLib::Ogg::XiphComment* parsed) {
    // With no parsed comment there are no fields a save could lose.
    if (parsed == nullptr) return std::nullopt;
    const std::optional<std::uint32_t> declared = DeclaredFields(raw);
    // The count of fields TagLib kept, its pictures among them.
    if (!declared || *declared != parsed->fieldCount()) {
        return std::string("its Vorbis comment is damaged: saving it would drop the fields that cannot be read");
    }
    // The count alone does not show this case: TagLib keeps such a field as a picture, which
    // fieldCount includes, so the numbers agree.
    if (HoldsCoverArtField(raw)) {
        return std::string("its Vorbis comment holds a picture in the old COVERART field, which saving would rewrite");
    }
    return std::nullopt;
}

// The bytes of a FLAC stream's VORBIS_COMMENT block; empty when it has none.
TagLib::ByteVector FlacCommentBlock(TagLib::IOStream& stream) {
    // Skips the "fLaC" marker, which must be the very first thing in the stream.
    stream.seek(4);
    for (;;) {
        const TagLib::ByteVector header = stream.readBlock(4);
        // This also ends the walk when a block's length has led past the end of the file.
        if (header.size() < 4) return {};
        const unsigned length = header.toUInt(1U, 3U, true);
        // The low seven bits are the block's type and the top bit marks the last block. The type
        // is tested first because the comment may itself be last: 84 00 01 00 is a final comment
        // block of 256 bytes.
        if ((header[0] & 0x7F) == 4) return stream.readBlock(length);
        if ((header[0] & 0x80) != 0) return {};
        stream.seek(static_cast<long>(length), TagLib::IOStream::Current);
    }
}

// Whether an ID3v2.3 or 2.4 tag's frames run from its header to its end or
// its padding, as TagLib needs them to in order to write them all back.
// TagLib stops at a frame it cannot parse and would drop what follows.
bool Id3FramesIntact(const TagLib::ByteVector& tagBytes) {
    const std::string_view tag(tagBytes.data(), tagBytes.size());
    // Having no tag counts as intact, which includes the empty bytes Id3Chunk returns when it
    // finds no chunk.
    if (tag.size() < 10 || tag.substr(0, 3) != "ID3") return true;
    // Goes through unsigned char, so that a byte of 0x80 or more does not turn into a huge value
    // by sign extension.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(tag[at])); };
    const std::uint32_t version = byte(3);
    // Unsynchronised or with an extended header: beyond this simple walk.
    if ((version != 3 && version != 4) || (byte(5) & 0xC0U) != 0) return true;
    // Joins four bytes, highest first, taking the low `bits` of each: 00 00 02 01 is 257 with 7
    // bits (synchsafe) and 513 with 8.
    const auto number = [&](std::size_t at, std::uint32_t bits) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << bits) | (byte(at + i) & ((1U << bits) - 1U));
        return value;
    };
    // The size in the header leaves out the header's own 10 bytes. The end is held to the bytes at
    // hand, so a size that is too large cannot carry the walk beyond them.
    const std::size_t end = std::min<std::size_t>(tag.size(), 10 + std::size_t{number(6, 7)});
    // When nothing but zeros follows, the search gives npos, which is past `end` too; an empty
    // rest therefore counts as padding.
    const auto zeros = [&](std::size_t from) { return tag.find_first_not_of('\0', from) >= end; };
    std::size_t at = 10;
    while (at + 10 <= end) {
        // A frame's name cannot begin with a zero byte, so padding starts here, and anything other
        // than zeros after it is data TagLib would not keep.
        if (tag[at] == 0) return zeros(at);
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = tag[at + i];
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
        }
        // Some writers of 2.4 put plain sizes where synchsafe ones belong.
        const bool plain = version == 3 || ((byte(at + 4) | byte(at + 5) | byte(at + 6) | byte(at + 7)) & 0x80U) != 0;
        const std::size_t size = number(at + 4, plain ? 8 : 7);
        // The loop's condition leaves at least 10 bytes before `end`, so the subtraction cannot
        // wrap. A frame may end exactly at `end`.
        if (size > end - at - 10) return false;
        at += 10 + size;
    }
    // Fewer than 10 bytes are left, too few for another frame's header, so they have to be
    // padding.
    return zeros(at);
}

std::optional<std::string> Id3Damage(const TagLib::ByteVector& tag) {
    if (Id3FramesIntact(tag)) return std::nullopt;
    return std::string("its ID3v2 tag is damaged: saving it would drop the frames that cannot be read");
}

// The ID3 chunk of a RIFF (WAV, little-endian sizes) or IFF (AIFF) file.
TagLib::ByteVector Id3Chunk(TagLib::IOStream& stream, bool bigEndian) {
    // Passes the outer header: the form's name, its size and its type, four bytes each.
    stream.seek(12);
    for (;;) {
        const TagLib::ByteVector header = stream.readBlock(8);
        if (header.size() < 8) return {};
        const unsigned size = header.toUInt(4U, bigEndian);
        const TagLib::ByteVector id = header.mid(0, 4);
        if (id == "ID3 " || id == "id3 ") return stream.readBlock(size);
        // Chunks begin at even offsets, and the filler byte is not counted in the size: a chunk of
        // 5 bytes takes up 6.
        stream.seek(static_cast<long>(size + (size & 1U)), TagLib::IOStream::Current);
    }
}

// Without a text the field is still named, with an empty strBpmText and no bpm. A text that is no
// number is kept as it stands, again with no bpm.
STagContent ContentOf(EFormat format, std::string field, const TagLib::String& text) {
    STagContent content;
    content.format = format;
    content.strField = std::move(field);
    content.strBpmText = text.to8Bit(true);
    content.bpm = NumberOf(content.strBpmText);
    return content;
}

// ID3v2 as MP3, WAV and AIFF carry it. TagLib writes versions 3 and 4; a
// file without the tag gets version 3, which every player reads.
class CId3Tempo {
public:
    explicit CId3Tempo(const TagLib::ID3v2::Tag* tag) : m_pTag(tag) {}

    // A null or empty tag counts as no tag, whatever version its header states.
    unsigned Version() const {
        return m_pTag != nullptr && !m_pTag->isEmpty() ? m_pTag->header()->majorVersion() : 3U;
    }
    // Everything but 4 maps to version 3. An older tag would thus change its version in a save,
    // which is why Unwritable refuses it.
    TagLib::ID3v2::Version SaveVersion() const { return Version() == 4 ? TagLib::ID3v2::v4 : TagLib::ID3v2::v3; }

    STagContent Content(EFormat format) const {
        TagLib::String text;
        if (m_pTag != nullptr) {
            // Reads the first frame, the same one that Set keeps and rewrites.
            const TagLib::ID3v2::FrameList& frames = m_pTag->frameList("TBPM");
            if (!frames.isEmpty()) text = frames.front()->toString();
        }
        return ContentOf(format, "ID3v2." + std::to_string(Version()) + " TBPM", text);
    }

    std::optional<std::string> Unwritable() const {
        if (Version() != 3 && Version() != 4) {
            return "its ID3 tag is version 2." + std::to_string(Version()) + ", which cannot be written back as it is";
        }
        return std::nullopt;
    }

    // The first TBPM frame keeps its text encoding; any further one goes.
    static void Set(TagLib::ID3v2::Tag& tag, const std::string& text) {
        // A copy of the list, because removeFrame changes the tag's own list while the loop runs.
        const TagLib::ID3v2::FrameList frames = tag.frameList("TBPM");
        TagLib::ID3v2::Frame* kept = frames.isEmpty() ? nullptr : frames.front();
        for (TagLib::ID3v2::Frame* frame : frames) {
            if (frame != kept) tag.removeFrame(frame);
        }
        if (kept == nullptr) {
            auto* frame = new TagLib::ID3v2::TextIdentificationFrame("TBPM", TagLib::String::Latin1);
            // The tag takes ownership of the frame, so nothing here deletes it.
            tag.addFrame(frame);
            kept = frame;
        }
        kept->setText(TagLib::String(text, TagLib::String::UTF8));
    }

private:
    const TagLib::ID3v2::Tag* m_pTag;
};

// A Vorbis comment: BPM, else a TEMPO field that stands alone.
class CVorbisTempo {
public:
    explicit CVorbisTempo(const TagLib::Ogg::XiphComment* comment) : m_pComment(comment) {}

    // BPM wins when both fields are there, and is also the one created when neither is. The names
    // are in upper case because the map searched in Content has its keys so.
    const char* Field() const {
        if (m_pComment == nullptr) return "BPM";
        return m_pComment->contains("BPM") || !m_pComment->contains("TEMPO") ? "BPM" : "TEMPO";
    }

    STagContent Content(EFormat format) const {
        TagLib::String text;
        if (m_pComment != nullptr) {
            const TagLib::Ogg::FieldListMap& fields = m_pComment->fieldListMap();
            const auto found = fields.find(Field());
            if (found != fields.end() && !found->second.isEmpty()) text = found->second.front();
        }
        return ContentOf(format, std::string("Vorbis comment ") + Field(), text);
    }

    // Every value of the field is replaced by the one.
    void Set(TagLib::Ogg::XiphComment& comment, const std::string& text) const {
        // The final `true` makes addField drop the field's earlier values first. The other of BPM
        // and TEMPO is not touched.
        comment.addField(Field(), TagLib::String(text, TagLib::String::UTF8), true);
    }

private:
    const TagLib::Ogg::XiphComment* m_pComment;
};

class CMp3File final : public CTaggedFile {
public:
    // The `false` skips reading the audio properties, as only the tags are used here.
    explicit CMp3File(TagLib::IOStream& stream)
        : m_stream(stream), m_file(&stream, TagLib::ID3v2::FrameFactory::instance(), false) {}
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override { return Tempo().Content(EFormat::kMp3); }
    std::optional<std::string> Unwritable() const override {
        if (auto reason = Tempo().Unwritable()) return reason;
        m_stream.seek(0);
        const TagLib::ByteVector header = m_stream.readBlock(10);
        // Only a tag at the very start of the stream is walked; with anything else there, no
        // damage is reported.
        if (header.size() < 10 || !header.startsWith("ID3")) return std::nullopt;
        unsigned size = 0;
        // The size is synchsafe, seven bits to a byte: 00 00 02 01 gives 257, so 267 bytes are
        // read below with the header, which Id3FramesIntact expects in front.
        for (int i = 6; i < 10; ++i) size = (size << 7) | (static_cast<unsigned char>(header[i]) & 0x7FU);
        m_stream.seek(0);
        return Id3Damage(m_stream.readBlock(10 + size));
    }
    bool SaveBpm(const std::string& text) override {
        // Taken before ID3v2Tag(true) may create a tag, so that a file without one is saved as
        // version 3 and not as whatever a new tag's header says.
        const TagLib::ID3v2::Version version = Tempo().SaveVersion();
        CId3Tempo::Set(*m_file.ID3v2Tag(true), text);
        // The ID3v2 tag alone: an ID3v1 or APE tag stays as it is, and
        // nothing of one is copied into the other.
        return m_file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, version, TagLib::File::DoNotDuplicate);
    }

private:
    CId3Tempo Tempo() const {
        // TagLib's getter is not const, but with `false` it creates nothing. Asking hasID3v2Tag
        // first makes a tag that is not in the file arrive as null.
        auto& file = const_cast<TagLib::MPEG::File&>(m_file);
        return CId3Tempo(file.hasID3v2Tag() ? file.ID3v2Tag(false) : nullptr);
    }
    TagLib::IOStream& m_stream;
    TagLib::MPEG::File m_file;
};

class CFlacFile final : public CTaggedFile {
public:
    explicit CFlacFile(TagLib::IOStream& stream)
        : m_stream(stream), m_file(&stream, TagLib::ID3v2::FrameFactory::instance(), false) {}
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override { return Tempo().Content(EFormat::kFlac); }
    std::optional<std::string> Unwritable() const override {
        // TagLib would write it again as version 2.4.
        if (m_file.hasID3v2Tag()) return std::string("it carries an ID3v2 tag before its FLAC stream, which saving would rewrite");
        // Reached only without an ID3v2 tag in front, which FlacCommentBlock relies on when it
        // skips four bytes from the start.
        auto& file = const_cast<TagLib::FLAC::File&>(m_file);
        return CommentDamage(FlacCommentBlock(m_stream), file.hasXiphComment() ? file.xiphComment(false) : nullptr);
    }
    bool SaveBpm(const std::string& text) override {
        // Made before xiphComment(true) can create a comment. In a file without one it holds null,
        // and Field then answers "BPM" for the new comment.
        const CVorbisTempo tempo = Tempo();
        tempo.Set(*m_file.xiphComment(true), text);
        return m_file.save();
    }

private:
    CVorbisTempo Tempo() const {
        auto& file = const_cast<TagLib::FLAC::File&>(m_file);
        return CVorbisTempo(file.hasXiphComment() ? file.xiphComment(false) : nullptr);
    }
    TagLib::IOStream& m_stream;
    TagLib::FLAC::File m_file;
};

// Ogg Vorbis and Opus: a Vorbis comment in the stream's second packet.
// The comment packet starts with "\x03vorbis" in Vorbis, "OpusTags" in Opus.
template <typename File, EFormat kFormat, unsigned kPacketPrefix>
class COggFile final : public CTaggedFile {
public:
    explicit COggFile(TagLib::IOStream& stream) : m_file(&stream, false) {}
    // The other methods use tag() without checking it for null; OpenAs hands out no object that
    // fails this test.
    bool IsValid() const { return m_file.isValid() && m_file.tag() != nullptr; }
    STagContent Content() const override { return CVorbisTempo(m_file.tag()).Content(kFormat); }
    std::optional<std::string> Unwritable() const override {
        auto& file = const_cast<File&>(m_file);
        // Packets count from 0, so 1 is the second. The prefix is cut off because CommentDamage
        // expects the vendor length first: 7 bytes for "\x03vorbis", 8 for "OpusTags".
        return CommentDamage(file.packet(1).mid(kPacketPrefix), file.tag());
    }
    bool SaveBpm(const std::string& text) override {
        CVorbisTempo(m_file.tag()).Set(*m_file.tag(), text);
        return m_file.save();
    }

private:
    File m_file;
};

class CWavFile final : public CTaggedFile {
public:
    explicit CWavFile(TagLib::IOStream& stream) : m_stream(stream), m_file(&stream, false) {}
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override { return Tempo().Content(EFormat::kWav); }
    std::optional<std::string> Unwritable() const override {
        if (auto reason = Tempo().Unwritable()) return reason;
        return Id3Damage(Id3Chunk(m_stream, false));
    }
    bool SaveBpm(const std::string& text) override {
        const TagLib::ID3v2::Version version = Tempo().SaveVersion();
        CId3Tempo::Set(*m_file.ID3v2Tag(), text);
        // The ID3 chunk alone: LIST/INFO stays as it is.
        return m_file.save(TagLib::RIFF::WAV::File::ID3v2, TagLib::File::StripNone, version);
    }

private:
    // ID3v2Tag() gives a tag object even when the file has none, so hasID3v2Tag decides whether
    // there is one to read.
    CId3Tempo Tempo() const { return CId3Tempo(m_file.hasID3v2Tag() ? m_file.ID3v2Tag() : nullptr); }
    TagLib::IOStream& m_stream;
    TagLib::RIFF::WAV::File m_file;
};

class CAiffFile final : public CTaggedFile {
public:
    explicit CAiffFile(TagLib::IOStream& stream) : m_stream(stream), m_file(&stream, false) {}
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override { return Tempo().Content(EFormat::kAiff); }
    std::optional<std::string> Unwritable() const override {
        if (auto reason = Tempo().Unwritable()) return reason;
        // AIFF stores its chunk sizes with the highest byte first, unlike WAV.
        return Id3Damage(Id3Chunk(m_stream, true));
    }
    bool SaveBpm(const std::string& text) override {
        const TagLib::ID3v2::Version version = Tempo().SaveVersion();
        CId3Tempo::Set(*m_file.tag(), text);
        return m_file.save(version);
    }

private:
    CId3Tempo Tempo() const { return CId3Tempo(m_file.hasID3v2Tag() ? m_file.tag() : nullptr); }
    TagLib::IOStream& m_stream;
    TagLib::RIFF::AIFF::File m_file;
};

template <typename T>
std::unique_ptr<CTaggedFile> OpenAs(TagLib::IOStream& stream, EFormat format, std::string& error) {
    // The constructor already parses the file, so validity is known right after it. `error` is
    // written only on failure.
    auto file = std::make_unique<T>(stream);
    if (file->IsValid()) return file;
    error = "its " + std::string(FormatName(format)) + " structure or tags are damaged, so its tags cannot be read";
    return nullptr;
}

bool HasExtension(const std::string& name, std::string_view extension) {
    // The name must be longer than the extension, which also keeps the index from wrapping: "mp3"
    // fails here, while in "a.mp3" the dot is found at index 1. `extension` has to be given in
    // lower case.
    if (name.size() <= extension.size() || name[name.size() - extension.size() - 1] != '.') return false;
    return std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
}

}  // namespace

std::string_view FormatName(EFormat format) {
    switch (format) {
        case EFormat::kMp3: return "MP3";
        case EFormat::kFlac: return "FLAC";
        case EFormat::kOggVorbis: return "Ogg Vorbis";
        case EFormat::kOpus: return "Opus";
        case EFormat::kWav: return "WAV";
        case EFormat::kAiff: return "AIFF";
    }
    return "";
}

std::optional<EFormat> DetectFormat(TagLib::IOStream& stream) {
    // Comes before the first isSupported call, since detection can already make TagLib write
    // notes.
    SilenceTagLib();
    // Those told by a magic number first: an MPEG frame sync can turn up
    // anywhere.
    if (TagLib::FLAC::File::isSupported(&stream)) return EFormat::kFlac;
    if (TagLib::Ogg::Vorbis::File::isSupported(&stream)) return EFormat::kOggVorbis;
    if (TagLib::Ogg::Opus::File::isSupported(&stream)) return EFormat::kOpus;
    if (TagLib::RIFF::WAV::File::isSupported(&stream)) return EFormat::kWav;
    if (TagLib::RIFF::AIFF::File::isSupported(&stream)) return EFormat::kAiff;
    if (TagLib::MPEG::File::isSupported(&stream)) return EFormat::kMp3;
    return std::nullopt;
}

std::optional<EFormat> FormatOfName(const std::string& path) {
    // Without a '/', rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (HasExtension(name, "mp3")) return EFormat::kMp3;
    if (HasExtension(name, "flac")) return EFormat::kFlac;
    if (HasExtension(name, "ogg") || HasExtension(name, "oga")) return EFormat::kOggVorbis;
    if (HasExtension(name, "opus")) return EFormat::kOpus;
    if (HasExtension(name, "wav")) return EFormat::kWav;
    if (HasExtension(name, "aif") || HasExtension(name, "aiff") || HasExtension(name, "aifc")) return EFormat::kAiff;
    return std::nullopt;
}

std::unique_ptr<CTaggedFile> CTaggedFile::Open(TagLib::IOStream& stream, EFormat format, std::string& error) {
    // Repeated here because ReadBpmTagBytes opens a file without going through DetectFormat.
    SilenceTagLib();
    switch (format) {
        case EFormat::kMp3: return OpenAs<CMp3File>(stream, format, error);
        case EFormat::kFlac: return OpenAs<CFlacFile>(stream, format, error);
        case EFormat::kOggVorbis: return OpenAs<COggFile<TagLib::Ogg::Vorbis::File, EFormat::kOggVorbis, 7>>(stream, format, error);
        case EFormat::kOpus: return OpenAs<COggFile<TagLib::Ogg::Opus::File, EFormat::kOpus, 8>>(stream, format, error);
        case EFormat::kWav: return OpenAs<CWavFile>(stream, format, error);
        case EFormat::kAiff: return OpenAs<CAiffFile>(stream, format, error);
    }
    return nullptr;
}

#ifdef _WIN32
TagLib::FileName StreamName(const std::string& path) { return tavorin::PathOfUtf8(path).c_str(); }
#else
// Here TagLib::FileName is a bare pointer into `path`, so it holds only as long as the caller's
// string lives unchanged.
TagLib::FileName StreamName(const std::string& path) { return path.c_str(); }
#endif

STagRead ReadBpmTag(const std::string& path) {
    STagRead read;
    std::string error;
    // Only failure matters here: the read ends with StampFile's own reason, before TagLib opens
    // anything.
    if (!StampFile(path, error)) {
        read.strError = error;
        return read;
    }
    TagLib::FileStream stream(StreamName(path), true);
    if (!stream.isOpen()) {
        read.strError = "it could not be opened for reading";
        return read;
    }
    // The content decides, not the name: a FLAC stream in a file called song.mp3 is read as FLAC.
    const std::optional<EFormat> format = DetectFormat(stream);
    if (!format) {
        read.strError = "it is not MP3, FLAC, Ogg Vorbis, Opus, WAV or AIFF audio";
        return read;
    }
    // Open puts its reason straight into strError. Content returns a value of its own, so the
    // result outlasts both the file object and the stream.
    if (const auto file = CTaggedFile::Open(stream, *format, read.strError)) read.content = file->Content();
    return read;
}

STagRead ReadBpmTagBytes(const std::uint8_t* data, std::size_t size, EFormat format) {
    // ByteVector copies the bytes, so `data` is needed only during the call. The format is the
    // caller's word; Open fails with a reason when the bytes do not parse as it.
    TagLib::ByteVectorStream stream(TagLib::ByteVector(reinterpret_cast<const char*>(data), static_cast<unsigned>(size)));
    STagRead read;
    if (const auto file = CTaggedFile::Open(stream, format, read.strError)) read.content = file->Content();
    return read;
}

std::string BpmTagText(EFormat format, double bpm, ERounding rounding) {
    const bool id3 = format == EFormat::kMp3 || format == EFormat::kWav || format == EFormat::kAiff;
    // kStandard follows the tag's kind: a whole number for ID3's TBPM, one decimal for a Vorbis
    // comment. kInteger gives a whole number everywhere.
    const bool whole = rounding == ERounding::kInteger || (rounding == ERounding::kStandard && id3);
    const std::string shown = tavorin::FixedText(bpm, 1);
    if (!whole) return shown;
    // Rounded from the one-decimal text and not from `bpm`, so the two agree: "127.5" becomes
    // "128" even where `bpm` lies slightly below 127.5.
    return tavorin::DecimalText(static_cast<std::int64_t>(std::llround(tavorin::atof(shown))));
}

}  // namespace tags
