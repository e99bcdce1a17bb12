// WavPack and Monkey's Audio: the tempo as the BPM item of the APE tag
// after the audio, before an ID3v1 tag where there is one.
//
// TagLib, saving an APE tag, renders its items again in the order of their
// names. Here the tag is set as its bytes: every other item keeps its
// bytes and its place, the tempo item goes where the old one stood or after
// the last, and the header and footer keep their version and flags.

#include <apefile.h>
#include <tiostream.h>
#include <wavpackfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bpm_tag.h"
#include "reasons.h"
#include "tag_access.h"
#include "tag_bytes.h"

namespace tags {

namespace {

constexpr std::size_t kFrameSize = 32;  // of the header and of the footer
constexpr std::uint32_t kHasHeader = 1U << 31, kIsHeader = 1U << 29, kReadOnly = 1U;
// An item's type in its flags: 0 for UTF-8 text.
constexpr std::uint32_t kItemType = 6U;
// The version TagLib and mutagen write, and that of the tags before it.
constexpr std::uint32_t kVersion2 = 2000, kVersion1 = 1000;

// A header or footer as a tag made anew has it: version 2.0, a header.
std::string NewFrame(bool header) {
    return "APETAGEX" + LittleEndianBytes(kVersion2) + std::string(8, '\0') +
           LittleEndianBytes(header ? kHasHeader | kIsHeader : kHasHeader) + std::string(8, '\0');
}

class CApeFile final : public CTaggedFile {
public:
    CApeFile(TagLib::IOStream& stream, EFormat format) : m_stream(stream), m_format(format) {
        m_bValid = format == EFormat::kWavPack ? TagLib::WavPack::File(&stream, false).isValid()
                                               : TagLib::APE::File(&stream, false).isValid();
        if (m_bValid) Scan();
    }
    bool IsValid() const { return m_bValid; }
    STagContent Content() const override {
        const std::uint32_t version = m_bPresent ? LittleEndian32(m_strFooter, 8) : kVersion2;
        return ContentOf(m_format, version == kVersion1 ? "APEv1 BPM" : "APEv2 BPM", m_strTempo);
    }
    std::optional<tavorin::SReason> Unwritable() const override { return ReasonOf(m_refusal); }
    std::vector<STagPart> Kept() const override;
    bool SaveBpm(const std::string& text) override;

private:
    struct SItem {
        std::string strKey;
        std::uint32_t nFlags;
        // In m_strItems: where its length starts, its value, its end.
        std::size_t nStart;
        std::size_t nValue;
        std::size_t nEnd;
    };
    void Refuse(ERefusal refusal) {
        if (!m_refusal) m_refusal = refusal;
    }
    void Scan();
    bool ReadItems(std::uint32_t count);
    bool IsTempo(const SItem& item) const { return SameName(item.strKey, "BPM"); }

    TagLib::IOStream& m_stream;
    EFormat m_format;
    bool m_bValid = false;
    bool m_bPresent = false;
    // Where the tag starts, its header included, and where it ends: before
    // the ID3v1 tag, else at the end.
    std::uint64_t m_nStart = 0, m_nEnd = 0;
    std::string m_strHeader;  // empty for a tag without one
    std::string m_strFooter = NewFrame(false);
    std::string m_strItems;  // and what follows them before the footer
    std::vector<SItem> m_vecItems;
    std::size_t m_nItemsEnd = 0;
    std::string m_strId3v1;
    std::string m_strTempo;
    std::optional<ERefusal> m_refusal;
};

void CApeFile::Scan() {
    const auto length = static_cast<std::uint64_t>(m_stream.length());
    m_nEnd = length;
    if (length >= 128) {
        m_stream.seek(static_cast<long>(length - 128));
        const std::string last = StringOf(m_stream.readBlock(128));
        if (last.compare(0, 3, "TAG") == 0) {
            m_strId3v1 = last;
            m_nEnd -= 128;
        }
    }
    m_nStart = m_nEnd;
    if (m_nEnd < kFrameSize) return;
    m_stream.seek(static_cast<long>(m_nEnd - kFrameSize));
    const std::string footer = StringOf(m_stream.readBlock(kFrameSize));
    if (footer.compare(0, 8, "APETAGEX") != 0) return;
    m_bPresent = true;
    m_strFooter = footer;
    const std::uint32_t version = LittleEndian32(footer, 8), size = LittleEndian32(footer, 12);
    const std::uint32_t count = LittleEndian32(footer, 16), flags = LittleEndian32(footer, 20);
    // The size counts the items and the footer, not the header.
    const std::uint64_t header = (flags & kHasHeader) != 0 ? kFrameSize : 0;
    if (size < kFrameSize || size + header > m_nEnd) {
        Refuse(ERefusal::kApeDamaged);
        return;
    }
    m_nStart = m_nEnd - size - header;
    m_stream.seek(static_cast<long>(m_nStart));
    m_strHeader = StringOf(m_stream.readBlock(static_cast<unsigned long>(header)));
    m_strItems = StringOf(m_stream.readBlock(static_cast<unsigned long>(size - kFrameSize)));
    const bool headerAgrees =
        header == 0 || (m_strHeader.compare(0, 8, "APETAGEX") == 0 && m_strHeader.compare(8, 12, footer, 8, 12) == 0 &&
                        (LittleEndian32(m_strHeader, 20) & kIsHeader) != 0);
    if (m_strItems.size() != size - kFrameSize || !headerAgrees) {
        Refuse(ERefusal::kApeDamaged);
        return;
    }
    if (version != kVersion2 && version != kVersion1) Refuse(ERefusal::kApeVersion);
    if (!ReadItems(count)) Refuse(ERefusal::kApeDamaged);
    if ((flags & kReadOnly) != 0) Refuse(ERefusal::kApeReadOnly);
    if (std::uint64_t{size} + header + kTempoRoom > 0xFFFFFFFFU) Refuse(ERefusal::kTooLarge);
    for (const SItem& item : m_vecItems) {
        if (!IsTempo(item)) continue;
        if ((item.nFlags & kReadOnly) != 0) Refuse(ERefusal::kApeReadOnly);
        if ((item.nFlags & kItemType) != 0) {
            Refuse(ERefusal::kApeTempoNotText);
            break;
        }
        // Of several values, separated by zero bytes, the first.
        const std::string_view value = std::string_view(m_strItems).substr(item.nValue, item.nEnd - item.nValue);
        m_strTempo = std::string(value.substr(0, value.find('\0')));
        break;
    }
}

// Each item: the value's length and the flags, then the key ended by a
// zero byte, then the value.
bool CApeFile::ReadItems(std::uint32_t count) {
    const std::string_view items = m_strItems;
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (items.size() - at < 9) return false;
        const std::uint32_t length = LittleEndian32(items, at);
        const std::size_t keyEnd = items.find('\0', at + 8);
        if (keyEnd == std::string_view::npos || length > items.size() - keyEnd - 1) return false;
        m_vecItems.push_back({std::string(items.substr(at + 8, keyEnd - at - 8)), LittleEndian32(items, at + 4), at,
                              keyEnd + 1, keyEnd + 1 + length});
        at = keyEnd + 1 + length;
    }
    m_nItemsEnd = at;
    return true;
}

std::vector<STagPart> CApeFile::Kept() const {
    // The frames' version, flags and reserved bytes; their size and count
    // change with the tempo.
    const auto frame = [](const std::string& bytes) { return bytes.substr(8, 4) + bytes.substr(20, 12); };
    std::vector<STagPart> parts;
    const std::string header = m_bPresent ? m_strHeader : NewFrame(true);
    if (!header.empty()) parts.push_back({"APE tag header", frame(header)});
    for (const SItem& item : m_vecItems) {
        if (!IsTempo(item)) {
            parts.push_back(
                {"APE item " + Printable(item.strKey), m_strItems.substr(item.nStart, item.nEnd - item.nStart)});
        }
    }
    parts.push_back({"bytes after the APE tag's items", m_strItems.substr(m_nItemsEnd)});
    parts.push_back({"APE tag footer", frame(m_strFooter)});
    if (!m_strId3v1.empty()) parts.push_back({"ID3v1 tag after the APE tag", m_strId3v1});
    return parts;
}

bool CApeFile::SaveBpm(const std::string& text) {
    if (m_refusal) return false;
    std::string items;
    std::uint32_t count = 0;
    bool set = false;
    const auto add = [&](const std::string& key) {
        items += LittleEndianBytes(text.size()) + LittleEndianBytes(0) + key + '\0' + text;
        ++count;
    };
    for (const SItem& item : m_vecItems) {
        if (!IsTempo(item)) {
            items.append(m_strItems, item.nStart, item.nEnd - item.nStart);
            ++count;
        } else if (!set) {
            // The key spelt as it was.
            add(item.strKey);
            set = true;
        }
    }
    if (!set) add("BPM");
    items += m_strItems.substr(m_nItemsEnd);
    const std::string sized = LittleEndianBytes(items.size() + kFrameSize) + LittleEndianBytes(count);
    const std::string header = m_bPresent ? m_strHeader : NewFrame(true);
    std::string tag = items + std::string(m_strFooter).replace(12, 8, sized);
    if (!header.empty()) tag = std::string(header).replace(12, 8, sized) + tag;
    m_stream.insert(BytesOf(tag), static_cast<unsigned long>(m_nStart), static_cast<unsigned long>(m_nEnd - m_nStart));
    return true;
}

}  // namespace

std::unique_ptr<CTaggedFile> OpenApe(TagLib::IOStream& stream, EFormat format) {
    auto file = std::make_unique<CApeFile>(stream, format);
    if (!file->IsValid()) return nullptr;
    return file;
}

}  // namespace tags
