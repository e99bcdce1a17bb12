// WMA: the tempo as Windows Media Player keeps it, the WM/BeatsPerMinute
// attribute of the header's extended content description, a string.
//
// TagLib, saving an ASF tag, renders every attribute again, in the order
// of their names, the content description too, and grows the header past
// its padding. Here the description is set as its bytes: every other
// attribute keeps its bytes and its place, and the tempo goes where the old
// one stood or after the last. What it gains comes out of the header's
// padding object where there is one, else the header grows, and the file's
// size in its properties with it.

#include <asffile.h>
#include <tbytevector.h>
#include <tiostream.h>
#include <tstring.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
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

// A GUID's bytes from its text, the first three fields little-endian.
std::string Guid(std::string_view text) {
    const auto hex = [&text](std::size_t at) {
        const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
        return static_cast<char>(digit(text[at]) * 16 + digit(text[at + 1]));
    };
    constexpr std::size_t kDigits[] = {6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};
    std::string bytes;
    for (const std::size_t at : kDigits) bytes += hex(at);
    return bytes;
}

std::string GuidText(std::string_view bytes) {
    char text[37];
    const auto b = [&bytes](std::size_t at) { return Byte(bytes, at); };
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b(3), b(2),
                  b(1), b(0), b(5), b(4), b(7), b(6), b(8), b(9), b(10), b(11), b(12), b(13), b(14), b(15));
    return text;
}

const std::string kHeaderGuid = Guid("75B22630-668E-11CF-A6D9-00AA0062CE6C");
const std::string kDataGuid = Guid("75B22636-668E-11CF-A6D9-00AA0062CE6C");
const std::string kPropertiesGuid = Guid("8CABDCA1-A947-11CF-8EE4-00C00C205365");
const std::string kDescriptionGuid = Guid("D2D0A440-E307-11D2-97F0-00A0C95EA850");
const std::string kPaddingGuid = Guid("1806D474-CADF-4509-A4BA-9AABCB96AAE8");
const std::string kExtensionGuid = Guid("5FBF03B5-A92E-11CF-8EE3-00C00C205365");
const std::string kMetadataGuid = Guid("C5F8CBEA-5BAF-4877-8467-AA8C44FA4CCA");
const std::string kLibraryGuid = Guid("44231C94-9498-49D1-A141-1D134E457054");

// The objects a header holds, by the names ASF gives them.
std::string ObjectName(std::string_view guid) {
    constexpr struct {
        const char* guid;
        const char* name;
    } kNames[] = {
        {"8CABDCA1-A947-11CF-8EE4-00C00C205365", "File Properties"},
        {"B7DC0791-A9B7-11CF-8EE6-00C00C205365", "Stream Properties"},
        {"5FBF03B5-A92E-11CF-8EE3-00C00C205365", "Header Extension"},
        {"86D15240-311D-11D0-A3A4-00A0C90348F6", "Codec List"},
        {"1EFB1A30-0B62-11D0-A39B-00A0C90348F6", "Script Command"},
        {"F487CD01-A951-11CF-8EE6-00C00C205365", "Marker"},
        {"D6E229DC-35DA-11D1-9034-00A0C90349BE", "Bitrate Mutual Exclusion"},
        {"75B22635-668E-11CF-A6D9-00AA0062CE6C", "Error Correction"},
        {"75B22633-668E-11CF-A6D9-00AA0062CE6C", "Content Description"},
        {"7BF875CE-468D-11D1-8D82-006097C9A2B2", "Stream Bitrate Properties"},
        {"2211B3FA-BD23-11D2-B4B7-00A0C955FC6E", "Content Branding"},
        {"2211B3FB-BD23-11D2-B4B7-00A0C955FC6E", "Content Encryption"},
        {"298AE614-2622-4C17-B935-DAE07EE9289C", "Extended Content Encryption"},
        {"2211B3FC-BD23-11D2-B4B7-00A0C955FC6E", "Digital Signature"},
        {"33000890-E5B1-11CF-89F4-00A0C90349CB", "Simple Index"},
        {"D6E229D3-35DA-11D1-9034-00A0C90349BE", "Index"},
    };
    const std::string text = GuidText(guid);
    for (const auto& known : kNames) {
        if (text == known.guid) return std::string("ASF ") + known.name + " object";
    }
    return "ASF object " + text;
}

// An object: its GUID, a 64-bit size that counts the 24 bytes of both.
struct SObject {
    std::string strGuid;
    std::uint64_t nStart;
    std::uint64_t nSize;
    std::uint64_t End() const { return nStart + nSize; }
};

// The objects of `bytes` that run one after the other from `begin` to
// `end`; empty when they do not.
std::optional<std::vector<SObject>> ObjectsOf(std::string_view bytes, std::uint64_t begin, std::uint64_t end) {
    std::vector<SObject> objects;
    for (std::uint64_t at = begin; at < end;) {
        if (end - at < 24) return std::nullopt;
        const std::uint64_t size = LittleEndian(bytes, at + 16, 8);
        if (size < 24 || size > end - at) return std::nullopt;
        objects.push_back({std::string(bytes.substr(at, 16)), at, size});
        at += size;
    }
    return objects;
}

// A name or a string value as the header holds it: UTF-16LE, a zero
// character after it.
std::string Utf8Of(std::string_view utf16) {
    std::string text = TagLib::String(TagLib::ByteVector(utf16.data(), static_cast<unsigned int>(utf16.size())),
                                      TagLib::String::UTF16LE)
                           .to8Bit(true);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

std::string Utf16Of(const std::string& utf8) {
    return StringOf(TagLib::String(utf8, TagLib::String::UTF8).data(TagLib::String::UTF16LE)) + std::string(2, '\0');
}

constexpr std::string_view kTempoName = "WM/BeatsPerMinute";
// The types of a value: a string, and the whole numbers of 4, 8 and 2 bytes.
constexpr unsigned kString = 0, kDword = 3, kQword = 4, kWord = 5;

class CAsfFile final : public CTaggedFile {
public:
    explicit CAsfFile(TagLib::IOStream& stream) : m_stream(stream) {
        m_bValid = TagLib::ASF::File(&stream, false).isValid();
        if (m_bValid) Scan();
    }
    bool IsValid() const { return m_bValid; }
    STagContent Content() const override {
        return ContentOf(EFormat::kWma, "ASF " + std::string(kTempoName), m_strTempo);
    }
    std::optional<tavorin::SReason> Unwritable() const override { return ReasonOf(m_refusal); }
    std::vector<STagPart> Kept() const override;
    bool SaveBpm(const std::string& text) override;

private:
    // An attribute of the description: its name, and its bytes whole.
    struct SAttribute {
        std::string strName;
        std::uint64_t nStart;  // in m_strHeader
        std::uint64_t nEnd;
    };
    void Refuse(ERefusal refusal) {
        if (!m_refusal) m_refusal = refusal;
    }
    void Scan();
    bool ReadDescription(const SObject& object);
    // Whether the header extension's metadata objects name the tempo.
    bool ExtensionHoldsTempo(const SObject& extension);
    bool IsTempo(const SAttribute& attribute) const { return attribute.strName == kTempoName; }
    std::string Bytes(const SAttribute& attribute) const {
        return m_strHeader.substr(attribute.nStart, attribute.nEnd - attribute.nStart);
    }

    TagLib::IOStream& m_stream;
    bool m_bValid = false;
    std::uint64_t m_nLength = 0;
    std::string m_strHeader;
    std::vector<SObject> m_vecObjects;
    std::optional<std::size_t> m_description, m_padding, m_properties;  // in m_vecObjects
    std::vector<SAttribute> m_vecAttributes;
    // The objects after the data, which the write moves as they are.
    std::vector<STagPart> m_vecAfter;
    std::string m_strTempo;
    std::optional<ERefusal> m_refusal;
};

void CAsfFile::Scan() {
    m_nLength = static_cast<std::uint64_t>(m_stream.length());
    m_stream.seek(0);
    const std::string start = StringOf(m_stream.readBlock(30));
    const std::uint64_t size = start.size() == 30 ? LittleEndian(start, 16, 8) : 0;
    if (start.compare(0, 16, kHeaderGuid) != 0 || size < 30 || size > m_nLength) {
        Refuse(ERefusal::kAsfDamaged);
        return;
    }
    m_stream.seek(0);
    m_strHeader = StringOf(m_stream.readBlock(static_cast<unsigned long>(size)));
    const auto objects = m_strHeader.size() == size ? ObjectsOf(m_strHeader, 30, size) : std::nullopt;
    if (!objects) {
        Refuse(ERefusal::kAsfDamaged);
        return;
    }
    m_vecObjects = *objects;
    for (std::size_t i = 0; i < m_vecObjects.size(); ++i) {
        const SObject& object = m_vecObjects[i];
        if (object.strGuid == kDescriptionGuid) {
            if (m_description) Refuse(ERefusal::kAsfTwoDescriptions);
            if (!m_description) m_description = i;
        } else if (object.strGuid == kPaddingGuid) {
            if (!m_padding) m_padding = i;
        } else if (object.strGuid == kPropertiesGuid) {
            // The file's size, 8 bytes after the file's own GUID.
            if (object.nSize < 48) Refuse(ERefusal::kAsfDamaged);
            if (!m_properties) m_properties = i;
        } else if (object.strGuid == kExtensionGuid && ExtensionHoldsTempo(object)) {
            Refuse(ERefusal::kAsfTempoElsewhere);
        }
    }
    if (m_description && !ReadDescription(m_vecObjects[*m_description])) Refuse(ERefusal::kAsfDamaged);
    // Its count of attributes is of 16 bits.
    const bool tempoHeld = std::any_of(m_vecAttributes.begin(), m_vecAttributes.end(),
                                       [this](const SAttribute& attribute) { return IsTempo(attribute); });
    if (!tempoHeld && m_vecAttributes.size() >= 0xFFFF) Refuse(ERefusal::kTooLarge);

    // After the data, where the write moves them: the indexes.
    for (std::uint64_t at = size; m_nLength - at >= 24;) {
        m_stream.seek(static_cast<long>(at));
        const std::string head = StringOf(m_stream.readBlock(24));
        const std::uint64_t objectSize = LittleEndian(head, 16, 8);
        if (objectSize < 24 || objectSize > m_nLength - at) break;
        if (head.compare(0, 16, kDataGuid) != 0) {
            m_stream.seek(static_cast<long>(at));
            m_vecAfter.push_back({ObjectName(head.substr(0, 16)) + " after the data",
                                  StringOf(m_stream.readBlock(static_cast<unsigned long>(objectSize)))});
        }
        at += objectSize;
    }
}

// Its count of attributes, then each: the name's length in bytes and the
// name, the value's type, its length and the value.
bool CAsfFile::ReadDescription(const SObject& object) {
    const std::string_view header = m_strHeader;
    if (object.nSize < 26) return false;
    const std::uint64_t count = LittleEndian(header, object.nStart + 24, 2);
    std::uint64_t at = object.nStart + 26;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (object.End() - at < 2) return false;
        const std::uint64_t nameLength = LittleEndian(header, at, 2);
        if (object.End() - at < 6 + nameLength) return false;
        const std::uint64_t valueLength = LittleEndian(header, at + 4 + nameLength, 2);
        if (object.End() - at < 6 + nameLength + valueLength) return false;
        const std::uint64_t end = at + 6 + nameLength + valueLength;
        m_vecAttributes.push_back({Utf8Of(header.substr(at + 2, nameLength)), at, end});
        if (m_strTempo.empty() && !m_refusal && IsTempo(m_vecAttributes.back())) {
            const unsigned type = static_cast<unsigned>(LittleEndian(header, at + 2 + nameLength, 2));
            const std::string_view value = header.substr(at + 6 + nameLength, valueLength);
            const std::size_t width = type == kDword ? 4 : type == kQword ? 8 : type == kWord ? 2 : 0;
            if (type == kString) {
                m_strTempo = Utf8Of(value);
            } else if (width != 0 && value.size() == width) {
                m_strTempo = std::to_string(LittleEndian(value, 0, width));
            } else {
                Refuse(ERefusal::kAsfTempoUnreadable);
            }
        }
        at = end;
    }
    return at == object.End();
}

// Its reserved GUID and number, the length of its objects, and those: of
// which the metadata and its library hold attributes of a stream or a
// language, each its language or stream, its stream, the name's length, the
// value's type and 32-bit length, the name and the value.
bool CAsfFile::ExtensionHoldsTempo(const SObject& extension) {
    const std::string_view header = m_strHeader;
    const std::uint64_t length = extension.nSize >= 46 ? LittleEndian(header, extension.nStart + 42, 4) : 0;
    const auto objects = extension.nSize >= 46 && length == extension.nSize - 46
                             ? ObjectsOf(header, extension.nStart + 46, extension.End())
                             : std::nullopt;
    if (!objects) {
        Refuse(ERefusal::kAsfDamaged);
        return false;
    }
    for (const SObject& object : *objects) {
        if ((object.strGuid != kMetadataGuid && object.strGuid != kLibraryGuid) || object.nSize < 26) continue;
        const std::uint64_t count = LittleEndian(header, object.nStart + 24, 2);
        std::uint64_t at = object.nStart + 26;
        for (std::uint64_t i = 0; i < count && object.End() - at >= 12; ++i) {
            const std::uint64_t nameLength = LittleEndian(header, at + 4, 2);
            const std::uint64_t valueLength = LittleEndian(header, at + 8, 4);
            if (object.End() - at - 12 < nameLength + valueLength) break;
            if (Utf8Of(header.substr(at + 12, nameLength)) == kTempoName) return true;
            at += 12 + nameLength + valueLength;
        }
    }
    return false;
}

std::vector<STagPart> CAsfFile::Kept() const {
    std::vector<STagPart> parts;
    if (m_strHeader.size() < 30) return parts;
    parts.push_back({"ASF header's reserved bytes", m_strHeader.substr(28, 2)});
    for (std::size_t i = 0; i < m_vecObjects.size(); ++i) {
        if (i == m_description || i == m_padding) continue;
        std::string bytes = m_strHeader.substr(m_vecObjects[i].nStart, m_vecObjects[i].nSize);
        // The file's size, which the write changes with the header's.
        if (i == m_properties) bytes.replace(40, 8, 8, '\0');
        parts.push_back({ObjectName(m_vecObjects[i].strGuid), bytes});
    }
    for (const SAttribute& attribute : m_vecAttributes) {
        if (!IsTempo(attribute)) parts.push_back({"ASF attribute " + Printable(attribute.strName), Bytes(attribute)});
    }
    parts.insert(parts.end(), m_vecAfter.begin(), m_vecAfter.end());
    return parts;
}

bool CAsfFile::SaveBpm(const std::string& text) {
    if (m_refusal) return false;
    const std::string value = Utf16Of(text);
    const std::string name = Utf16Of(std::string(kTempoName));
    const auto tempo = [&value](const std::string& nameBytes) {
        return LittleEndianBytes(nameBytes.size(), 2) + nameBytes + LittleEndianBytes(kString, 2) +
               LittleEndianBytes(value.size(), 2) + value;
    };
    std::string attributes;
    std::uint64_t count = 0;
    bool set = false;
    for (const SAttribute& attribute : m_vecAttributes) {
        if (!IsTempo(attribute)) {
            attributes += Bytes(attribute);
            ++count;
        } else if (!set) {
            // The name as its bytes were.
            const std::uint64_t nameLength = LittleEndian(m_strHeader, attribute.nStart, 2);
            attributes += tempo(m_strHeader.substr(attribute.nStart + 2, nameLength));
            ++count;
            set = true;
        }
    }
    if (!set) {
        attributes += tempo(name);
        ++count;
    }
    if (count > 0xFFFF) return false;
    const std::string description =
        kDescriptionGuid + LittleEndianBytes(26 + attributes.size(), 8) + LittleEndianBytes(count, 2) + attributes;
    const auto delta = static_cast<std::int64_t>(description.size()) -
                       static_cast<std::int64_t>(m_description ? m_vecObjects[*m_description].nSize : 0);

    const auto paddingLeft =
        m_padding ? static_cast<std::int64_t>(m_vecObjects[*m_padding].nSize) - delta : std::int64_t{-1};
    const bool padded = paddingLeft >= 24 || paddingLeft == 0;
    std::string objects;
    std::int64_t objectCount = static_cast<std::int64_t>(LittleEndian(m_strHeader, 24, 4));
    for (std::size_t i = 0; i < m_vecObjects.size(); ++i) {
        const SObject& object = m_vecObjects[i];
        if (i == m_description) {
            objects += description;
        } else if (i == m_padding && padded) {
            if (paddingLeft == 0) --objectCount;
            const auto left = static_cast<std::uint64_t>(paddingLeft);
            if (left > 0) objects += kPaddingGuid + LittleEndianBytes(left, 8) + std::string(left - 24, '\0');
        } else {
            objects += m_strHeader.substr(object.nStart, object.nSize);
        }
    }
    if (!m_description) {
        objects += description;
        ++objectCount;
    }
    const std::uint64_t size = 30 + objects.size();
    std::string header = kHeaderGuid + LittleEndianBytes(size, 8) +
                         LittleEndianBytes(static_cast<std::uint64_t>(objectCount), 4) + m_strHeader.substr(28, 2) +
                         objects;
    // Where the file's size in its properties is the file's, it stays so.
    for (const SObject& object : ObjectsOf(header, 30, size).value_or(std::vector<SObject>{})) {
        if (object.strGuid != kPropertiesGuid || LittleEndian(header, object.nStart + 40, 8) != m_nLength) continue;
        const auto length =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(m_nLength) + static_cast<std::int64_t>(size) -
                                       static_cast<std::int64_t>(m_strHeader.size()));
        header.replace(object.nStart + 40, 8, LittleEndianBytes(length, 8));
    }
    m_stream.insert(BytesOf(header), 0, static_cast<unsigned long>(m_strHeader.size()));
    return true;
}

}  // namespace

std::unique_ptr<CTaggedFile> OpenAsf(TagLib::IOStream& stream) {
    auto file = std::make_unique<CAsfFile>(stream);
    if (!file->IsValid()) return nullptr;
    return file;
}

}  // namespace tags
