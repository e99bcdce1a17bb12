#include "bpm_tag.h"

#include <aifffile.h>
#include <apefile.h>
#include <asffile.h>
#include <flacfile.h>
#include <mp4file.h>
#include <id3v2frame.h>
#include <id3v2framefactory.h>
#include <id3v2header.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <oggfile.h>
#include <opusfile.h>
#include <rifffile.h>
#include <tbytevector.h>
#include <tbytevectorstream.h>
#include <tdebuglistener.h>
#include <textidentificationframe.h>
#include <tfilestream.h>
#include <tstring.h>
#include <vorbisfile.h>
#include <wavfile.h>
#include <wavpackfile.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "number_text.h"
#ifdef _WIN32
#include "path_text.h"
#endif
#include "reasons.h"
#include "tag_access.h"
#include "tag_bytes.h"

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

// What a write refuses (ERefusal), and the reason it gives.
struct SRefusal {
    ERefusal refusal;
    tavorin::EReason reason;
};

constexpr SRefusal kRefusals[] = {
    // Version 2.2's frames have other names and headers; written as 2.3,
    // the tag would change whole.
    {ERefusal::kId3Version, tavorin::EReason::kId3Version},
    {ERefusal::kId3HeaderFlags, tavorin::EReason::kId3HeaderFlags},
    // A frame stopping short, or running past, where the next begins: what
    // follows it cannot be told from a frame.
    {ERefusal::kId3Damaged, tavorin::EReason::kId3Damaged},
    // A CRC-32 over the frames, or limits on their number and size.
    {ERefusal::kId3ExtendedHeader, tavorin::EReason::kId3ExtendedHeader},
    // The flag tells a writer that changes the tag to drop the frame.
    {ERefusal::kId3DiscardedFrame, tavorin::EReason::kId3DiscardedFrame},
    {ERefusal::kId3TempoUnreadable, tavorin::EReason::kId3TempoUnreadable},
    // TagLib finds such a tag and most players do not; a new tag would go
    // before it, and the file hold two.
    {ERefusal::kId3NotAtStart, tavorin::EReason::kId3NotAtStart},
    {ERefusal::kTwoId3Chunks, tavorin::EReason::kTwoId3Chunks},
    {ERefusal::kCommentDamaged, tavorin::EReason::kCommentDamaged},
    {ERefusal::kTwoComments, tavorin::EReason::kTwoComments},
    {ERefusal::kFlacDamaged, tavorin::EReason::kFlacDamaged},
    {ERefusal::kMp4Damaged, tavorin::EReason::kMp4Damaged},
    {ERefusal::kMp4TwoLists, tavorin::EReason::kMp4TwoLists},
    // QuickTime's own metadata numbers its items by keys, where iTunes'
    // names them: a tmpo there is no tempo.
    {ERefusal::kMp4OtherMeta, tavorin::EReason::kMp4OtherMeta},
    {ERefusal::kMp4TempoUnreadable, tavorin::EReason::kMp4TempoUnreadable},
    // Fragments and their index point at each other by offsets in the file.
    {ERefusal::kMp4Fragmented, tavorin::EReason::kMp4Fragmented},
    {ERefusal::kMp4OffsetsTooLarge, tavorin::EReason::kMp4OffsetsTooLarge},
    {ERefusal::kApeDamaged, tavorin::EReason::kApeDamaged},
    {ERefusal::kApeVersion, tavorin::EReason::kApeVersion},
    // A flag of the tag whole or of its tempo item.
    {ERefusal::kApeReadOnly, tavorin::EReason::kApeReadOnly},
    {ERefusal::kApeTempoNotText, tavorin::EReason::kApeTempoNotText},
    {ERefusal::kAsfDamaged, tavorin::EReason::kAsfDamaged},
    {ERefusal::kAsfTwoDescriptions, tavorin::EReason::kAsfTwoDescriptions},
    // Windows Media Player writes the tempo, a short string, into the
    // description; one in the header extension as well would be read
    // before it or after it as a player chooses.
    {ERefusal::kAsfTempoElsewhere, tavorin::EReason::kAsfTempoElsewhere},
    {ERefusal::kAsfTempoUnreadable, tavorin::EReason::kAsfTempoUnreadable},
    {ERefusal::kTooLarge, tavorin::EReason::kTagTooLarge},
};

constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kRefusals); ++i) {
        if (static_cast<std::size_t>(kRefusals[i].refusal) != i) return false;
    }
    return true;
}
static_assert(InOrder(), "the refusals' reasons are in the order of their names");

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

STagContent ContentOf(EFormat format, std::string field, const TagLib::String& text) {
    return ContentOf(format, std::move(field), text.to8Bit(true));
}

// ID3v2's sizes in 7 bits a byte, so that no 0xFF shows in them; empty
// when a byte holds an eighth bit.
std::optional<std::uint32_t> SynchSafe(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if ((Byte(bytes, at + i) & 0x80U) != 0) return std::nullopt;
        value = (value << 7) | Byte(bytes, at + i);
    }
    return value;
}

std::string SynchSafeBytes(std::uint32_t value) {
    std::string bytes;
    for (int i = 3; i >= 0; --i) bytes += static_cast<char>((value >> (7 * i)) & 0x7FU);
    return bytes;
}

// ID3's unsynchronisation: a zero after each 0xFF that a zero or a byte of
// 0xE0 and above follows (or that ends the bytes), so that no MPEG sync
// shows inside a tag.
std::string Unsynchronised(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (Byte(bytes, i) == 0xFF &&
            (i + 1 == bytes.size() || Byte(bytes, i + 1) == 0 || Byte(bytes, i + 1) >= 0xE0)) {
            out += '\0';
        }
    }
    return out;
}

// The bytes of the ID3v2 tag that starts at `at`, as long as its header
// says (footer included); empty when none starts there.
std::string Id3TagAt(TagLib::IOStream& stream, long at) {
    stream.seek(at);
    const std::string header = StringOf(stream.readBlock(10));
    if (header.size() < 10 || header.compare(0, 3, "ID3") != 0) return {};
    std::uint32_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) size = (size << 7) | (Byte(header, i) & 0x7FU);
    const bool footer = Byte(header, 3) == 4 && (Byte(header, 5) & 0x10U) != 0;
    stream.seek(at);
    return StringOf(stream.readBlock(10UL + size + (footer ? 10UL : 0UL)));
}

// A TBPM frame as TagLib renders it in a tag of the version given, its
// text in an encoding the version has.
class CTempoFrame final : public TagLib::ID3v2::TextIdentificationFrame {
public:
    explicit CTempoFrame(TagLib::String::Type encoding) : TextIdentificationFrame("TBPM", encoding) {}
    TagLib::ByteVector Render(unsigned version) {
        header()->setVersion(version);
        return render();
    }
};

// An ID3v2 tag as its bytes, walked as the ID3 standard lays them out, so
// that the tempo frame is set with every other byte kept: TagLib, saving a
// tag, renders each frame again in its own way and drops those it cannot
// keep in the tag's version. TagLib reads the tempo frame's text and
// renders the new one.
class CId3Tag {
public:
    CId3Tag() = default;
    // `bytes` from the tag's header on; there is no tag unless they start
    // with one.
    explicit CId3Tag(std::string bytes);

    bool Present() const { return m_bPresent; }
    // 3 when there is no tag: a tag made anew gets version 2.3, which every
    // player reads.
    unsigned Version() const { return m_bPresent ? Byte(m_strHeader, 3) : 3U; }
    // The bytes the tag takes, its footer included; 0 when there is none.
    std::size_t Size() const { return m_bPresent ? 10 + m_strRaw.size() + (Footer() ? 10 : 0) : 0; }
    std::optional<ERefusal> Refusal() const { return m_refusal; }
    STagContent Content(EFormat format) const {
        return ContentOf(format, "ID3v2." + std::to_string(Version()) + " TBPM", m_tempo);
    }
    std::vector<STagPart> Kept() const;
    // The whole tag with the tempo `text` in its first tempo frame, or in a
    // new frame after the last; any further tempo frame goes.
    std::string WithTempo(const std::string& text) const;

private:
    struct SFrame {
        std::string strId;
        std::uint32_t nFlags;
        std::size_t nStart;  // of its header, in m_strData
        std::size_t nEnd;
    };

    unsigned Flags() const { return Byte(m_strHeader, 5); }
    bool Footer() const { return Version() == 4 && (Flags() & 0x10U) != 0; }
    // Version 2.2 and 2.3 unsynchronise the tag whole, 2.4 each frame.
    bool WholeUnsynchronised() const { return Version() < 4 && (Flags() & 0x80U) != 0; }
    bool IsTempo(const SFrame& frame) const { return frame.strId == (Version() == 2 ? "TBP" : "TBPM"); }
    void Refuse(ERefusal refusal) {
        if (!m_refusal) m_refusal = refusal;
    }
    void ReadExtendedHeader();
    // Frames from the extended header on; false when they do not run to
    // the padding or the end. Some writers of 2.4 put plain sizes where
    // synchsafe ones belong.
    bool Walk(bool plainSizes);
    void ReadTempo();
    // Where a byte of m_strData is in m_strRaw.
    std::size_t RawAt(std::size_t at) const {
        return at + static_cast<std::size_t>(std::lower_bound(m_vecRemoved.begin(), m_vecRemoved.end(), at) -
                                             m_vecRemoved.begin());
    }

    bool m_bPresent = false;
    std::string m_strHeader;
    // What the header's size counts: the extended header, the frames and
    // the padding, as the file holds them.
    std::string m_strRaw;
    // The same, unsynchronised back when the tag is so whole.
    std::string m_strData;
    // Where in m_strData each 0xFF stands that a zero followed in m_strRaw.
    std::vector<std::size_t> m_vecRemoved;
    std::size_t m_nFramesStart = 0;
    std::size_t m_nFramesEnd = 0;
    std::vector<SFrame> m_vecFrames;
    TagLib::String m_tempo;
    TagLib::String::Type m_tempoEncoding = TagLib::String::Latin1;
    std::optional<ERefusal> m_refusal;
};

CId3Tag::CId3Tag(std::string bytes) {
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0) return;
    m_bPresent = true;
    m_strHeader = bytes.substr(0, 10);
    const std::optional<std::uint32_t> size = SynchSafe(m_strHeader, 6);
    if (!size || 10 + std::size_t{*size} + (Footer() ? 10 : 0) > bytes.size()) Refuse(ERefusal::kId3Damaged);
    m_strRaw = bytes.substr(10, size ? std::size_t{*size} : 0);
    const unsigned version = Version();
    if (version < 2 || version > 4) {
        Refuse(ERefusal::kId3Version);
        return;
    }
    if (version == 2) Refuse(ERefusal::kId3Version);
    // 2.2: unsynchronised and compressed; 2.3: and an extended header and
    // experimental; 2.4: and a footer.
    constexpr unsigned kDefined[] = {0xC0, 0xE0, 0xF0};
    if ((Flags() & ~kDefined[version - 2]) != 0) Refuse(ERefusal::kId3HeaderFlags);
    if (WholeUnsynchronised()) {
        for (std::size_t i = 0; i < m_strRaw.size(); ++i) {
            m_strData += m_strRaw[i];
            if (Byte(m_strRaw, i) == 0xFF && i + 1 < m_strRaw.size() && m_strRaw[i + 1] == '\0') {
                m_vecRemoved.push_back(m_strData.size() - 1);
                ++i;
            }
        }
    } else {
        m_strData = m_strRaw;
    }
    if (version > 2 && (Flags() & 0x40U) != 0) ReadExtendedHeader();
    if (!Walk(false) && !(version == 4 && Walk(true))) {
        Walk(false);
        Refuse(ERefusal::kId3Damaged);
    }
    for (const SFrame& frame : m_vecFrames) {
        const std::uint32_t discarded = version == 3 ? 0x8000U : 0x4000U;
        if (version > 2 && !IsTempo(frame) && (frame.nFlags & discarded) != 0) Refuse(ERefusal::kId3DiscardedFrame);
    }
    ReadTempo();
    if (m_strRaw.size() + kTempoRoom > 0x0FFFFFFFU) Refuse(ERefusal::kTooLarge);
}

void CId3Tag::ReadExtendedHeader() {
    const std::string& data = m_strData;
    if (Version() == 3) {
        // Its size counts neither itself nor the four bytes that hold it.
        const std::uint32_t size = data.size() >= 10 ? BigEndian(data, 0, 4) : 0;
        const std::uint32_t flags = data.size() >= 10 ? BigEndian(data, 4, 2) : 0;
        const bool crc = (flags & 0x8000U) != 0;
        if ((size != 6 && size != 10) || 4 + std::size_t{size} > data.size() || (flags & 0x7FFFU) != 0 ||
            crc != (size == 10)) {
            Refuse(ERefusal::kId3Damaged);
            m_nFramesStart = data.size();
            return;
        }
        if (crc) Refuse(ERefusal::kId3ExtendedHeader);
        m_nFramesStart = 4 + size;
        return;
    }
    // 2.4: a synchsafe size that counts itself, one byte of flags, and each
    // flag's data with its length before it.
    const std::optional<std::uint32_t> size = data.size() >= 6 ? SynchSafe(data, 0) : std::nullopt;
    if (!size || *size < 6 || *size > data.size() || Byte(data, 4) != 1 || (Byte(data, 5) & 0x8FU) != 0) {
        Refuse(ERefusal::kId3Damaged);
        m_nFramesStart = data.size();
        return;
    }
    const unsigned flags = Byte(data, 5);
    std::size_t at = 6;
    bool intact = true;
    // Update: no data; CRC: five bytes; restrictions: one.
    for (const auto& [flag, length] : {std::pair{0x40U, 0U}, std::pair{0x20U, 5U}, std::pair{0x10U, 1U}}) {
        if ((flags & flag) == 0) continue;
        intact = intact && at < *size && Byte(data, at) == length;
        at += 1 + length;
    }
    if (!intact || at != *size) Refuse(ERefusal::kId3Damaged);
    if ((flags & 0x30U) != 0) Refuse(ERefusal::kId3ExtendedHeader);
    m_nFramesStart = *size;
}

bool CId3Tag::Walk(bool plainSizes) {
    const std::string& data = m_strData;
    const unsigned version = Version();
    const std::size_t headerSize = version == 2 ? 6 : 10, idSize = version == 2 ? 3 : 4;
    m_vecFrames.clear();
    std::size_t at = m_nFramesStart;
    bool intact = true;
    while (at + headerSize <= data.size() && data[at] != '\0') {
        const std::string id = data.substr(at, idSize);
        if (!std::all_of(id.begin(), id.end(),
                         [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); })) {
            intact = false;
            break;
        }
        std::uint32_t size = version == 2 ? BigEndian(data, at + 3, 3) : BigEndian(data, at + 4, 4);
        if (version == 4 && !plainSizes) size = SynchSafe(data, at + 4).value_or(size);
        if (size > data.size() - at - headerSize) {
            intact = false;
            break;
        }
        m_vecFrames.push_back({id, version == 2 ? 0U : BigEndian(data, at + 8, 2), at, at + headerSize + size});
        at += headerSize + size;
    }
    m_nFramesEnd = std::min(at, data.size());
    return intact && data.find_first_not_of('\0', m_nFramesEnd) == std::string::npos;
}

void CId3Tag::ReadTempo() {
    const auto tempo =
        std::find_if(m_vecFrames.begin(), m_vecFrames.end(), [this](const SFrame& f) { return IsTempo(f); });
    if (tempo == m_vecFrames.end()) return;
    const TagLib::ID3v2::Header header(BytesOf(m_strHeader));
    const std::unique_ptr<TagLib::ID3v2::Frame> frame(TagLib::ID3v2::FrameFactory::instance()->createFrame(
        BytesOf(m_strData.substr(tempo->nStart, tempo->nEnd - tempo->nStart)), &header));
    const auto* text = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frame.get());
    if (text == nullptr) {
        Refuse(ERefusal::kId3TempoUnreadable);
        return;
    }
    m_tempo = text->toString();
    // TagLib keeps an encoding byte it does not know as it is.
    const auto encoding = static_cast<unsigned>(text->textEncoding());
    m_tempoEncoding =
        encoding <= TagLib::String::UTF8 ? static_cast<TagLib::String::Type>(encoding) : TagLib::String::Latin1;
}

std::vector<STagPart> CId3Tag::Kept() const {
    if (!m_bPresent) return {{"ID3v2 header", std::string("\x03\x00\x00", 3)}};
    std::vector<STagPart> parts{{"ID3v2 header", m_strHeader.substr(3, 3)}};
    if (m_nFramesStart > 0) {
        std::string extended = m_strData.substr(0, m_nFramesStart);
        // 2.3's size of the padding, which the write changes.
        if (Version() == 3 && extended.size() >= 10) extended.replace(6, 4, 4, '\0');
        parts.push_back({"ID3v2 extended header", extended});
    }
    for (const SFrame& frame : m_vecFrames) {
        if (!IsTempo(frame)) {
            parts.push_back({"ID3v2 frame " + frame.strId, m_strData.substr(frame.nStart, frame.nEnd - frame.nStart)});
        }
    }
    return parts;
}

std::string CId3Tag::WithTempo(const std::string& text) const {
    const unsigned version = Version();
    CTempoFrame frame(m_tempoEncoding);
    frame.setText(TagLib::String(text, TagLib::String::UTF8));
    std::string tempo = StringOf(frame.Render(version));
    if (version == 4 && (Flags() & 0x80U) != 0) {
        // A 2.4 tag so flagged has each of its frames unsynchronised.
        const std::string data = Unsynchronised(std::string_view(tempo).substr(10));
        tempo = tempo.substr(0, 4) + SynchSafeBytes(static_cast<std::uint32_t>(data.size())) +
                std::string("\x00\x02", 2) + data;
    }
    if (WholeUnsynchronised()) tempo = Unsynchronised(tempo);
    if (!m_bPresent) {
        return std::string("ID3\x03\x00\x00", 6) + SynchSafeBytes(static_cast<std::uint32_t>(tempo.size())) + tempo;
    }

    // The frames as the file holds them, the tempo frames aside.
    std::string frames;
    bool set = false;
    std::size_t from = RawAt(m_nFramesStart);
    for (const SFrame& f : m_vecFrames) {
        if (!IsTempo(f)) continue;
        frames.append(m_strRaw, from, RawAt(f.nStart) - from);
        if (!set) frames += tempo;
        set = true;
        from = RawAt(f.nEnd);
    }
    frames.append(m_strRaw, from, RawAt(m_nFramesEnd) - from);
    if (!set) frames += tempo;

    std::string extended = m_strRaw.substr(0, RawAt(m_nFramesStart));
    // What the frames gain comes out of the padding, as far as it goes; a
    // tag with a footer has none.
    const std::size_t used = extended.size() + frames.size();
    const std::size_t padding = Footer() || used >= m_strRaw.size() ? 0 : m_strRaw.size() - used;
    if (version == 3 && m_nFramesStart >= 10) {
        std::string data = m_strData.substr(0, m_nFramesStart);
        data.replace(6, 4, BigEndianBytes(static_cast<std::uint32_t>(padding), 4));
        extended = WholeUnsynchronised() ? Unsynchronised(data) : data;
    }
    const std::string body = extended + frames + std::string(padding, '\0');
    std::string tag = m_strHeader.substr(0, 6) + SynchSafeBytes(static_cast<std::uint32_t>(body.size())) + body;
    if (Footer()) tag += "3DI" + tag.substr(3, 7);
    return tag;
}

// A Vorbis comment as its bytes: the vendor, the fields in their order and
// spelling, and whatever follows them (Vorbis' framing bit), so that the
// tempo field is set with every other byte kept. TagLib, saving a comment,
// writes the names in capitals, in its own order, without the empty fields
// and with the pictures last.
class CVorbisComment {
public:
    CVorbisComment() = default;
    // `bytes` from the vendor's length on.
    explicit CVorbisComment(std::string bytes);

    bool Damaged() const { return m_bDamaged; }
    // BPM, else a TEMPO field that stands alone.
    std::string Field() const;
    STagContent Content(EFormat format) const;
    std::vector<STagPart> Kept() const;
    // The comment with the tempo `text` in the first field Field() names,
    // spelt as it is, or in a BPM field after the last; any further field
    // of the name goes.
    std::string WithTempo(const std::string& text) const;

private:
    std::string_view Text(std::size_t field) const {
        return std::string_view(m_strBytes).substr(m_vecFields[field].first, m_vecFields[field].second);
    }
    static std::string_view NameOf(std::string_view text) { return text.substr(0, text.find('=')); }
    static std::string_view ValueOf(std::string_view text) {
        const std::size_t equals = text.find('=');
        return equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
    }
    bool Holds(std::string_view name) const;

    // A comment made anew: no vendor, no fields.
    std::string m_strBytes = std::string(8, '\0');
    std::size_t m_nVendorEnd = 4;
    std::vector<std::pair<std::size_t, std::size_t>> m_vecFields;  // each field's text: where, how long
    std::size_t m_nFieldsEnd = 8;
    bool m_bDamaged = false;
};

CVorbisComment::CVorbisComment(std::string bytes) : m_strBytes(std::move(bytes)) {
    const std::string_view comment = m_strBytes;
    const std::uint32_t vendor = comment.size() >= 8 ? LittleEndian32(comment, 0) : 0;
    if (comment.size() < 8 || vendor > comment.size() - 8) {
        m_bDamaged = true;
        m_nVendorEnd = m_nFieldsEnd = comment.size();
        return;
    }
    m_nVendorEnd = 4 + std::size_t{vendor};
    const std::uint32_t count = LittleEndian32(comment, m_nVendorEnd);
    std::size_t at = m_nVendorEnd + 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t length = at + 4 <= comment.size() ? LittleEndian32(comment, at) : 0;
        if (at + 4 > comment.size() || length > comment.size() - at - 4) {
            m_bDamaged = true;
            break;
        }
        m_vecFields.emplace_back(at + 4, length);
        at += 4 + std::size_t{length};
    }
    m_nFieldsEnd = at;
}

bool CVorbisComment::Holds(std::string_view name) const {
    for (std::size_t i = 0; i < m_vecFields.size(); ++i) {
        if (SameName(NameOf(Text(i)), name) && !ValueOf(Text(i)).empty()) return true;
    }
    return false;
}

std::string CVorbisComment::Field() const { return Holds("BPM") || !Holds("TEMPO") ? "BPM" : "TEMPO"; }

STagContent CVorbisComment::Content(EFormat format) const {
    const std::string field = Field();
    TagLib::String text;
    for (std::size_t i = 0; i < m_vecFields.size() && text.isEmpty(); ++i) {
        if (SameName(NameOf(Text(i)), field)) {
            text = TagLib::String(std::string(ValueOf(Text(i))), TagLib::String::UTF8);
        }
    }
    return ContentOf(format, "Vorbis comment " + field, text);
}

std::vector<STagPart> CVorbisComment::Kept() const {
    const std::string field = Field();
    std::vector<STagPart> parts{{"Vorbis comment vendor", m_strBytes.substr(0, m_nVendorEnd)}};
    for (std::size_t i = 0; i < m_vecFields.size(); ++i) {
        if (!SameName(NameOf(Text(i)), field)) {
            parts.push_back({"Vorbis comment field " + Printable(NameOf(Text(i))), std::string(Text(i))});
        }
    }
    parts.push_back({"bytes after the Vorbis comment's fields", m_strBytes.substr(m_nFieldsEnd)});
    return parts;
}

std::string CVorbisComment::WithTempo(const std::string& text) const {
    const std::string field = Field();
    std::string fields;
    std::uint32_t count = 0;
    bool set = false;
    const auto add = [&](std::string_view fieldText) {
        fields += LittleEndianBytes(static_cast<std::uint32_t>(fieldText.size()));
        fields += fieldText;
        ++count;
    };
    for (std::size_t i = 0; i < m_vecFields.size(); ++i) {
        const std::string_view name = NameOf(Text(i));
        if (!SameName(name, field)) {
            add(Text(i));
        } else if (!set) {
            add(std::string(name) + "=" + text);
            set = true;
        }
    }
    if (!set) add(field + "=" + text);
    return m_strBytes.substr(0, m_nVendorEnd) + LittleEndianBytes(count) + fields + m_strBytes.substr(m_nFieldsEnd);
}

class CMp3File final : public CTaggedFile {
public:
    explicit CMp3File(TagLib::IOStream& stream)
        : m_stream(stream),
          m_file(&stream, TagLib::ID3v2::FrameFactory::instance(), false),
          m_tag(Id3TagAt(stream, 0)) {}
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override {
        if (const TagLib::ID3v2::Tag* late = LateTag()) {
            const TagLib::ID3v2::FrameList& frames = late->frameList("TBPM");
            return ContentOf(EFormat::kMp3, "ID3v2." + std::to_string(late->header()->majorVersion()) + " TBPM",
                             frames.isEmpty() ? TagLib::String() : frames.front()->toString());
        }
        return m_tag.Content(EFormat::kMp3);
    }
    std::optional<tavorin::SReason> Unwritable() const override {
        if (LateTag() != nullptr) return Reason(ERefusal::kId3NotAtStart);
        return ReasonOf(m_tag.Refusal());
    }
    std::vector<STagPart> Kept() const override { return m_tag.Kept(); }
    // The ID3v2 tag alone: an ID3v1 or APE tag after the audio stays as it is.
    bool SaveBpm(const std::string& text) override {
        m_stream.insert(BytesOf(m_tag.WithTempo(text)), 0, static_cast<unsigned long>(m_tag.Size()));
        return true;
    }

private:
    // A tag TagLib finds after other bytes, where it began looking for one.
    const TagLib::ID3v2::Tag* LateTag() const {
        auto& file = const_cast<TagLib::MPEG::File&>(m_file);
        return !m_tag.Present() && file.hasID3v2Tag() ? file.ID3v2Tag(false) : nullptr;
    }
    TagLib::IOStream& m_stream;
    TagLib::MPEG::File m_file;
    CId3Tag m_tag;
};

const char* FlacBlockName(unsigned type) {
    constexpr const char* kNames[] = {"STREAMINFO",     "PADDING",  "APPLICATION", "SEEKTABLE",
                                      "VORBIS_COMMENT", "CUESHEET", "PICTURE"};
    return type < std::size(kNames) ? kNames[type] : "unnamed";
}

// FLAC's metadata blocks as their bytes: the Vorbis comment's is set as
// its own bytes, the others are kept, and a padding block gives or takes
// what the comment's size changes by, as far as it goes.
class CFlacFile final : public CTaggedFile {
public:
    explicit CFlacFile(TagLib::IOStream& stream)
        : m_stream(stream), m_file(&stream, TagLib::ID3v2::FrameFactory::instance(), false) {
        if (m_file.isValid()) Scan();
    }
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override { return m_comment.Content(EFormat::kFlac); }
    std::optional<tavorin::SReason> Unwritable() const override {
        if (m_refusal) return Reason(*m_refusal);
        if (m_comment.Damaged()) return Reason(ERefusal::kCommentDamaged);
        return std::nullopt;
    }
    std::vector<STagPart> Kept() const override;
    bool SaveBpm(const std::string& text) override;

private:
    struct SBlock {
        unsigned nType;
        std::string strData;
    };
    static constexpr unsigned kPadding = 1, kComment = 4;
    void Scan();

    TagLib::IOStream& m_stream;
    TagLib::FLAC::File m_file;
    // An ID3v2 tag before the stream, which the write leaves as it is.
    std::string m_strId3;
    std::size_t m_nBlocksStart = 0, m_nBlocksEnd = 0;
    std::vector<SBlock> m_vecBlocks;
    CVorbisComment m_comment;
    std::optional<ERefusal> m_refusal;
};

void CFlacFile::Scan() {
    m_strId3 = Id3TagAt(m_stream, 0);
    m_stream.seek(static_cast<long>(m_strId3.size()));
    std::size_t at = m_strId3.size() + 4;
    if (m_stream.readBlock(4) != "fLaC") {
        m_refusal = ERefusal::kFlacDamaged;
        return;
    }
    m_nBlocksStart = at;
    for (bool last = false; !last;) {
        m_stream.seek(static_cast<long>(at));
        const std::string header = StringOf(m_stream.readBlock(4));
        const std::size_t length = header.size() == 4 ? BigEndian(header, 1, 3) : 0;
        const std::string data =
            header.size() == 4 ? StringOf(m_stream.readBlock(static_cast<unsigned long>(length))) : "";
        if (header.size() < 4 || data.size() < length) {
            m_refusal = ERefusal::kFlacDamaged;
            return;
        }
        last = (Byte(header, 0) & 0x80U) != 0;
        m_vecBlocks.push_back({Byte(header, 0) & 0x7FU, data});
        at += 4 + length;
    }
    m_nBlocksEnd = at;
    const auto comments =
        std::count_if(m_vecBlocks.begin(), m_vecBlocks.end(), [](const SBlock& b) { return b.nType == kComment; });
    if (comments > 1) m_refusal = ERefusal::kTwoComments;
    for (const SBlock& block : m_vecBlocks) {
        if (block.nType == kComment) {
            m_comment = CVorbisComment(block.strData);
            if (block.strData.size() + kTempoRoom > 0xFFFFFFU && !m_refusal) m_refusal = ERefusal::kTooLarge;
            break;
        }
    }
}

std::vector<STagPart> CFlacFile::Kept() const {
    std::vector<STagPart> parts;
    if (!m_strId3.empty()) parts.push_back({"ID3v2 tag before the FLAC stream", m_strId3});
    for (const SBlock& block : m_vecBlocks) {
        if (block.nType != kPadding && block.nType != kComment) {
            parts.push_back({std::string("FLAC ") + FlacBlockName(block.nType) + " block",
                             static_cast<char>(block.nType) + block.strData});
        }
    }
    const std::vector<STagPart> comment = m_comment.Kept();
    parts.insert(parts.end(), comment.begin(), comment.end());
    return parts;
}

bool CFlacFile::SaveBpm(const std::string& text) {
    std::vector<SBlock> blocks = m_vecBlocks;
    auto comment = std::find_if(blocks.begin(), blocks.end(), [](const SBlock& b) { return b.nType == kComment; });
    // A comment made anew goes right after STREAMINFO, which comes first.
    if (comment == blocks.end()) comment = blocks.insert(blocks.begin() + 1, SBlock{kComment, {}});
    comment->strData = m_comment.WithTempo(text);
    const auto size = [&blocks] {
        std::size_t bytes = 0;
        for (const SBlock& block : blocks) bytes += 4 + block.strData.size();
        return bytes;
    };
    const auto padding =
        std::find_if(blocks.rbegin(), blocks.rend(), [](const SBlock& b) { return b.nType == kPadding; });
    const std::size_t before = m_nBlocksEnd - m_nBlocksStart, grown = size();
    if (padding != blocks.rend() && before + padding->strData.size() >= grown) {
        padding->strData.resize(before + padding->strData.size() - grown, '\0');
    }
    std::string region;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].strData.size() > 0xFFFFFFU) return false;
        const unsigned last = i + 1 == blocks.size() ? 0x80U : 0U;
        region += static_cast<char>(blocks[i].nType | last);
        region += BigEndianBytes(static_cast<std::uint32_t>(blocks[i].strData.size()), 3);
        region += blocks[i].strData;
    }
    m_stream.insert(BytesOf(region), static_cast<unsigned long>(m_nBlocksStart), static_cast<unsigned long>(before));
    return true;
}

// Ogg Vorbis and Opus: a Vorbis comment in the stream's second packet,
// after "\x03vorbis" in Vorbis, "OpusTags" in Opus. The packet is set as
// its own bytes, and TagLib's Ogg layer lays it into pages again.
template <typename File, EFormat kFormat, unsigned kPacketPrefix, unsigned kHeaderPackets>
class COggFile final : public CTaggedFile {
public:
    explicit COggFile(TagLib::IOStream& stream) : m_file(&stream, false) {
        if (!IsValid()) return;
        const std::string packet = StringOf(m_file.packet(1));
        m_strPrefix = packet.substr(0, kPacketPrefix);
        m_comment = CVorbisComment(packet.substr(kPacketPrefix));
    }
    bool IsValid() const { return m_file.isValid() && m_file.tag() != nullptr; }
    STagContent Content() const override { return m_comment.Content(kFormat); }
    std::optional<tavorin::SReason> Unwritable() const override {
        if (m_comment.Damaged()) return Reason(ERefusal::kCommentDamaged);
        return std::nullopt;
    }
    std::vector<STagPart> Kept() const override {
        auto& file = const_cast<File&>(m_file);
        std::vector<STagPart> parts;
        for (unsigned i = 0; i < kHeaderPackets; ++i) {
            if (i != 1) parts.push_back({"Ogg header packet " + std::to_string(i), StringOf(file.packet(i))});
        }
        const std::vector<STagPart> comment = m_comment.Kept();
        parts.insert(parts.end(), comment.begin(), comment.end());
        return parts;
    }
    // Ogg's save, not Vorbis' or Opus', which would render the comment again.
    bool SaveBpm(const std::string& text) override {
        m_file.setPacket(1, BytesOf(m_strPrefix + m_comment.WithTempo(text)));
        return m_file.TagLib::Ogg::File::save();
    }

private:
    File m_file;
    std::string m_strPrefix;
    CVorbisComment m_comment;
};

// TagLib's RIFF file with its chunks open to the write.
template <typename File>
class CChunkedFile final : public File {
public:
    explicit CChunkedFile(TagLib::IOStream* stream) : File(stream, false) {}
    using TagLib::RIFF::File::chunkCount;
    using TagLib::RIFF::File::chunkData;
    using TagLib::RIFF::File::chunkName;
    using TagLib::RIFF::File::setChunkData;
};

// WAV and AIFF: an ID3 chunk among the others. The chunk is set as the
// tag's own bytes; WAV's LIST/INFO and every other chunk stay as they are.
template <typename File, EFormat kFormat>
class CRiffFile final : public CTaggedFile {
public:
    explicit CRiffFile(TagLib::IOStream& stream) : m_file(&stream) {
        if (!m_file.isValid()) return;
        const char* audio = kFormat == EFormat::kWav ? "data" : "SSND";
        for (unsigned i = 0; i < m_file.chunkCount(); ++i) {
            const TagLib::ByteVector name = m_file.chunkName(i);
            if (name == "ID3 " || name == "id3 ") {
                m_bTwoTags = m_id3Chunk.has_value();
                if (!m_id3Chunk) m_id3Chunk = i;
            } else if (name != audio) {
                m_vecKept.push_back({std::string(FormatName(kFormat)) + " chunk " + Printable(StringOf(name)),
                                     StringOf(m_file.chunkData(i))});
            }
        }
        if (m_id3Chunk) {
            const std::string chunk = StringOf(m_file.chunkData(*m_id3Chunk));
            m_tag = CId3Tag(chunk);
            m_strAfterTag = chunk.substr(std::min(chunk.size(), m_tag.Size()));
        }
    }
    bool IsValid() const { return m_file.isValid(); }
    STagContent Content() const override { return m_tag.Content(kFormat); }
    std::optional<tavorin::SReason> Unwritable() const override {
        if (m_bTwoTags) return Reason(ERefusal::kTwoId3Chunks);
        if (m_id3Chunk && !m_tag.Present()) return Reason(ERefusal::kId3Damaged);
        return ReasonOf(m_tag.Refusal());
    }
    std::vector<STagPart> Kept() const override {
        std::vector<STagPart> parts = m_vecKept;
        const std::vector<STagPart> tag = m_tag.Kept();
        parts.insert(parts.end(), tag.begin(), tag.end());
        parts.push_back({"bytes after the ID3 chunk's tag", m_strAfterTag});
        return parts;
    }
    bool SaveBpm(const std::string& text) override {
        const TagLib::ByteVector chunk = BytesOf(m_tag.WithTempo(text) + m_strAfterTag);
        if (m_id3Chunk) {
            m_file.setChunkData(*m_id3Chunk, chunk);
        } else {
            m_file.setChunkData("ID3 ", chunk);
        }
        return true;
    }

private:
    CChunkedFile<File> m_file;
    std::optional<unsigned> m_id3Chunk;
    bool m_bTwoTags = false;
    CId3Tag m_tag;
    std::string m_strAfterTag;
    // Every chunk but the tag's and the audio, whose samples the write
    // compares decoded.
    std::vector<STagPart> m_vecKept;
};

template <typename T>
std::unique_ptr<CTaggedFile> OpenAs(TagLib::IOStream& stream) {
    auto file = std::make_unique<T>(stream);
    if (!file->IsValid()) return nullptr;
    return file;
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

tavorin::SReason Reason(ERefusal refusal) {
    return tavorin::MakeReason(kRefusals[static_cast<std::size_t>(refusal)].reason, {});
}

std::optional<tavorin::SReason> ReasonOf(const std::optional<ERefusal>& refusal) {
    if (!refusal) return std::nullopt;
    return Reason(*refusal);
}

STagContent ContentOf(EFormat format, std::string field, std::string text) {
    STagContent content;
    content.format = format;
    content.strField = std::move(field);
    content.strBpmText = std::move(text);
    content.bpm = NumberOf(content.strBpmText);
    return content;
}

std::optional<tavorin::SReason> PartsDiffer(const std::vector<STagPart>& before, const std::vector<STagPart>& after) {
    using tavorin::EReason;
    using tavorin::Reason;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i >= after.size()) return Reason<EReason::kCopyLacksPart>(before[i].strName);
        if (i >= before.size()) return Reason<EReason::kCopyHasNewPart>(after[i].strName);
        if (after[i].strName != before[i].strName) {
            if (i + 1 < after.size() && after[i + 1].strName == before[i].strName) {
                return Reason<EReason::kCopyHasNewPart>(after[i].strName);
            }
            if (i + 1 < before.size() && before[i + 1].strName == after[i].strName) {
                return Reason<EReason::kCopyLacksPart>(before[i].strName);
            }
            return Reason<EReason::kCopyPartMoved>(after[i].strName, before[i].strName);
        }
        if (after[i].strBytes != before[i].strBytes) {
            return Reason<EReason::kCopyPartDiffers>(before[i].strName);
        }
    }
    return std::nullopt;
}

std::string_view FormatName(EFormat format) {
    switch (format) {
        case EFormat::kMp3: return "MP3";
        case EFormat::kFlac: return "FLAC";
        case EFormat::kOggVorbis: return "Ogg Vorbis";
        case EFormat::kOpus: return "Opus";
        case EFormat::kWav: return "WAV";
        case EFormat::kAiff: return "AIFF";
        case EFormat::kM4a: return "M4A";
        case EFormat::kWavPack: return "WavPack";
        case EFormat::kMonkeysAudio: return "Monkey's Audio";
        case EFormat::kWma: return "WMA";
    }
    return "";
}

std::optional<EFormat> DetectFormat(TagLib::IOStream& stream) {
    SilenceTagLib();
    // Those told by a magic number first: an MPEG frame sync can turn up
    // anywhere.
    if (TagLib::FLAC::File::isSupported(&stream)) return EFormat::kFlac;
    if (TagLib::Ogg::Vorbis::File::isSupported(&stream)) return EFormat::kOggVorbis;
    if (TagLib::Ogg::Opus::File::isSupported(&stream)) return EFormat::kOpus;
    if (TagLib::RIFF::WAV::File::isSupported(&stream)) return EFormat::kWav;
    if (TagLib::RIFF::AIFF::File::isSupported(&stream)) return EFormat::kAiff;
    if (TagLib::MP4::File::isSupported(&stream)) return EFormat::kM4a;
    if (TagLib::WavPack::File::isSupported(&stream)) return EFormat::kWavPack;
    if (TagLib::APE::File::isSupported(&stream)) return EFormat::kMonkeysAudio;
    if (TagLib::ASF::File::isSupported(&stream)) return EFormat::kWma;
    if (TagLib::MPEG::File::isSupported(&stream)) return EFormat::kMp3;
    return std::nullopt;
}

std::optional<EFormat> FormatOfName(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (HasExtension(name, "mp3")) return EFormat::kMp3;
    if (HasExtension(name, "flac")) return EFormat::kFlac;
    if (HasExtension(name, "ogg") || HasExtension(name, "oga")) return EFormat::kOggVorbis;
    if (HasExtension(name, "opus")) return EFormat::kOpus;
    if (HasExtension(name, "wav")) return EFormat::kWav;
    if (HasExtension(name, "aif") || HasExtension(name, "aiff") || HasExtension(name, "aifc")) return EFormat::kAiff;
    if (HasExtension(name, "m4a") || HasExtension(name, "m4b")) return EFormat::kM4a;
    if (HasExtension(name, "wv")) return EFormat::kWavPack;
    if (HasExtension(name, "ape")) return EFormat::kMonkeysAudio;
    if (HasExtension(name, "wma")) return EFormat::kWma;
    return std::nullopt;
}

std::unique_ptr<CTaggedFile> CTaggedFile::Open(TagLib::IOStream& stream, EFormat format, tavorin::SReason& error) {
    SilenceTagLib();
    std::unique_ptr<CTaggedFile> file;
    switch (format) {
        case EFormat::kMp3: file = OpenAs<CMp3File>(stream); break;
        case EFormat::kFlac: file = OpenAs<CFlacFile>(stream); break;
        case EFormat::kOggVorbis:
            file = OpenAs<COggFile<TagLib::Ogg::Vorbis::File, EFormat::kOggVorbis, 7, 3>>(stream);
            break;
        case EFormat::kOpus: file = OpenAs<COggFile<TagLib::Ogg::Opus::File, EFormat::kOpus, 8, 2>>(stream); break;
        case EFormat::kWav: file = OpenAs<CRiffFile<TagLib::RIFF::WAV::File, EFormat::kWav>>(stream); break;
        case EFormat::kAiff: file = OpenAs<CRiffFile<TagLib::RIFF::AIFF::File, EFormat::kAiff>>(stream); break;
        case EFormat::kM4a: file = OpenMp4(stream); break;
        case EFormat::kWavPack:
        case EFormat::kMonkeysAudio: file = OpenApe(stream, format); break;
        case EFormat::kWma: file = OpenAsf(stream); break;
    }
    if (!file) {
        error = tavorin::Reason<tavorin::EReason::kTagsDamaged>(std::string(FormatName(format)));
    }
    return file;
}

#ifdef _WIN32
TagLib::FileName StreamName(const std::string& path) { return tavorin::PathOfUtf8(path).c_str(); }
#else
TagLib::FileName StreamName(const std::string& path) { return path.c_str(); }
#endif

STagRead ReadBpmTag(const std::string& path) {
    STagRead read;
    if (!StampFile(path, read.error)) return read;
    TagLib::FileStream stream(StreamName(path), true);
    if (!stream.isOpen()) {
        read.error = tavorin::Reason<tavorin::EReason::kUnopenable>();
        return read;
    }
    const std::optional<EFormat> format = DetectFormat(stream);
    if (!format) {
        read.error = tavorin::Reason<tavorin::EReason::kNotTaggable>();
        return read;
    }
    if (const auto file = CTaggedFile::Open(stream, *format, read.error)) read.content = file->Content();
    return read;
}

STagRead ReadBpmTagBytes(const std::uint8_t* data, std::size_t size, EFormat format) {
    TagLib::ByteVectorStream stream(TagLib::ByteVector(reinterpret_cast<const char*>(data), static_cast<unsigned>(size)));
    STagRead read;
    if (const auto file = CTaggedFile::Open(stream, format, read.error)) read.content = file->Content();
    return read;
}

int BpmTagDecimals(EFormat format, ERounding rounding) {
    const bool id3 = format == EFormat::kMp3 || format == EFormat::kWav || format == EFormat::kAiff;
    // tmpo holds a whole number alone; WMA's attribute is one, as Windows
    // Media Player writes it, in a string.
    const bool whole = format == EFormat::kM4a || rounding == ERounding::kInteger ||
                       (rounding == ERounding::kStandard && (id3 || format == EFormat::kWma));
    return whole ? 0 : 1;
}

std::string BpmTagText(EFormat format, double bpm, ERounding rounding) {
    return tavorin::TaggedTempoText(bpm, BpmTagDecimals(format, rounding));
}

}  // namespace tags
