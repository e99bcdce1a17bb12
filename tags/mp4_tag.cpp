// M4A: the tempo as iTunes keeps it, a tmpo item among the items of the
// moov/udta/meta/ilst atom, its data a 16-bit integer of type 21.
//
// TagLib, saving an MP4 tag, renders every item of the list again, in the
// order of their names rather than the file's, and when the list outgrows
// its padding adds padding of its own. Here the list is set as its bytes:
// every other item keeps its bytes and its place, and the tempo item goes
// where the old one stood or after the last. What the list gains comes out
// of a free atom right after it where there is one, else out of a free atom
// right after the moov; else the atoms around it grow, and when the moov
// comes before the media its chunk offsets move with the media.
//
// The atoms are walked here, and they alone say whether the file is MP4:
// TagLib's walk of a damaged file comes out one way from the file and
// another from its bytes in memory.

#include <tiostream.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bpm_tag.h"
#include "number_text.h"
#include "reasons.h"
#include "tag_access.h"
#include "tag_bytes.h"

namespace tags {

namespace {

// An atom of the file, or of the moov's bytes: where its header starts, how
// long the header is (16 bytes for a 64-bit size) and how long it all is.
struct SAtom {
    std::string strName;
    std::uint64_t nStart = 0;
    std::uint64_t nHeader = 8;
    std::uint64_t nSize = 0;
    std::uint64_t Body() const { return nStart + nHeader; }
    std::uint64_t End() const { return nStart + nSize; }
    bool Is(std::string_view name) const { return strName == name; }
    bool IsPadding() const { return strName == "free" || strName == "skip"; }
};

// The atoms of `bytes` that run one after the other from `begin` to `end`,
// where the last may be followed by a few zero bytes (QuickTime ends a
// udta so); empty when they do not. `stop` is where the last ends.
std::optional<std::vector<SAtom>> ChildrenOf(std::string_view bytes, std::uint64_t begin, std::uint64_t end,
                                             std::uint64_t& stop) {
    std::vector<SAtom> atoms;
    std::uint64_t at = begin;
    while (end - at >= 8) {
        SAtom atom;
        atom.strName = std::string(bytes.substr(at + 4, 4));
        atom.nStart = at;
        atom.nSize = BigEndian(bytes, at, 4);
        if (atom.nSize == 1) {
            if (end - at < 16) return std::nullopt;
            atom.nHeader = 16;
            atom.nSize = BigEndian64(bytes, at + 8);
        }
        // Only the file's last atom may run to its end unsized: a size of
        // zero here begins the zeros that may end the atoms.
        if (atom.nSize == 0) break;
        if (atom.nSize < atom.nHeader || atom.nSize > end - at) return std::nullopt;
        atoms.push_back(atom);
        at += atom.nSize;
    }
    stop = at;
    for (; at < end; ++at) {
        if (bytes[at] != '\0') return std::nullopt;
    }
    return atoms;
}

std::optional<std::vector<SAtom>> ChildrenOf(std::string_view bytes, const SAtom& parent, std::uint64_t skip = 0) {
    std::uint64_t stop = 0;
    if (parent.nSize < parent.nHeader + skip) return std::nullopt;
    return ChildrenOf(bytes, parent.Body() + skip, parent.End(), stop);
}

// An item's name as a reason says it: iTunes' names begin with ©.
std::string ItemName(std::string_view name) {
    std::string out;
    for (const char c : name) out += static_cast<unsigned char>(c) == 0xA9 ? std::string("\u00A9") : Printable({&c, 1});
    return out;
}

// A freeform item's name: its mean and name, "com.apple.iTunes:MOOD".
std::string FreeformName(std::string_view bytes, const SAtom& item) {
    const auto children = ChildrenOf(bytes, item);
    std::string name = "----";
    if (!children) return name;
    for (const SAtom& child : *children) {
        // Each a full atom: its version and flags, then the text.
        if ((child.Is("mean") || child.Is("name")) && child.nSize >= child.nHeader + 4) {
            name += ":" + Printable(bytes.substr(child.Body() + 4, child.End() - child.Body() - 4));
        }
    }
    return name;
}

// A meta atom's handler of iTunes' items, as TagLib and ffmpeg write it.
constexpr std::string_view kItemsHandler("\0\0\0\x21hdlr\0\0\0\0\0\0\0\0mdirappl\0\0\0\0\0\0\0\0\0", 33);

// A tmpo item: its data atom of type 21, a big-endian integer, in two bytes.
std::string TempoItem(std::uint16_t bpm) {
    return BigEndianBytes(26, 4) + "tmpo" + BigEndianBytes(18, 4) + "data" + BigEndianBytes(21, 4) +
           BigEndianBytes(0, 4) + BigEndianBytes(bpm, 2);
}
constexpr std::uint64_t kTempoItemSize = 26;

std::string Atom(std::string_view name, const std::string& body) {
    return BigEndianBytes(8 + body.size(), 4) + std::string(name) + body;
}

// A size a writer sets: in the atom's own 32 or 64 bits.
bool SetSize(std::string& bytes, const SAtom& atom, std::uint64_t size) {
    if (atom.nHeader == 16) {
        bytes.replace(atom.nStart + 8, 8, BigEndianBytes(size, 8));
        return true;
    }
    if (size > 0xFFFFFFFFU) return false;
    bytes.replace(atom.nStart, 4, BigEndianBytes(size, 4));
    return true;
}

// A chunk offset table of a track, stco in 32 bits or co64 in 64.
struct SOffsets {
    std::uint64_t nFirst;  // in the moov's bytes
    std::uint64_t nCount;
    unsigned nWidth;
};

class CMp4File final : public CTaggedFile {
public:
    explicit CMp4File(TagLib::IOStream& stream) : m_stream(stream) { Scan(); }
    // An MP4 file is atoms that run one after the other to its end, a moov
    // among them.
    bool IsValid() const { return m_bValid; }
    STagContent Content() const override { return ContentOf(EFormat::kM4a, "MP4 tmpo", m_strTempo); }
    std::optional<tavorin::SReason> Unwritable() const override { return ReasonOf(m_refusal); }
    std::vector<STagPart> Kept() const override;
    bool SaveBpm(const std::string& text) override;

private:
    void Refuse(ERefusal refusal) {
        if (!m_refusal) m_refusal = refusal;
    }
    void Scan();
    bool ScanMoov();
    void ReadTempo(const SAtom& item);
    void Plan();
    // The first of the atoms named `name`; empty when there is none, and
    // refused when there are two.
    std::optional<SAtom> Only(const std::vector<SAtom>& atoms, std::string_view name);
    // A track with every chunk offset said from the media that follows the
    // moov where it points there, so that the media moved and its offsets
    // with it read as they were.
    std::string Normalised(const SAtom& track) const;
    std::string Read(std::uint64_t at, std::uint64_t size) const;

    TagLib::IOStream& m_stream;
    bool m_bValid = false;
    std::uint64_t m_nLength = 0;
    std::vector<SAtom> m_vecTop;
    std::size_t m_nMoov = 0;  // in m_vecTop
    // Where the media after the moov begins: the first atom after it that
    // is not padding, else the file's end.
    std::uint64_t m_nAnchor = 0;
    // The moov whole, its atoms at their places in it.
    std::string m_strMoov;
    SAtom m_moov;
    std::vector<SAtom> m_vecMoovChildren;
    std::optional<SAtom> m_udta, m_meta, m_ilst;
    std::vector<SAtom> m_vecUdtaChildren, m_vecMetaChildren, m_vecItems;
    std::uint64_t m_nUdtaStop = 0, m_nMetaStop = 0, m_nMoovStop = 0;
    std::vector<SOffsets> m_vecOffsets;
    bool m_bFragmented = false;
    std::string m_strTempo;
    // How the write makes room: the list's change in size, and whether a
    // free atom after the list, or after the moov, takes it.
    std::int64_t m_nDelta = 0;
    bool m_bPaddedList = false, m_bPaddedMoov = false;
    std::optional<ERefusal> m_refusal;
};

std::string CMp4File::Read(std::uint64_t at, std::uint64_t size) const {
    m_stream.seek(static_cast<long>(at));
    return StringOf(m_stream.readBlock(static_cast<unsigned long>(size)));
}

std::optional<SAtom> CMp4File::Only(const std::vector<SAtom>& atoms, std::string_view name) {
    std::optional<SAtom> found;
    for (const SAtom& atom : atoms) {
        if (!atom.Is(name)) continue;
        if (found) Refuse(ERefusal::kMp4TwoLists);
        if (!found) found = atom;
    }
    return found;
}

void CMp4File::Scan() {
    m_nLength = static_cast<std::uint64_t>(m_stream.length());
    bool moov = false;
    for (std::uint64_t at = 0; at < m_nLength;) {
        const std::string header = Read(at, 16);
        SAtom atom;
        atom.nStart = at;
        if (header.size() < 8) return;
        atom.strName = header.substr(4, 4);
        atom.nSize = BigEndian(header, 0, 4);
        if (atom.nSize == 1 && header.size() == 16) {
            atom.nHeader = 16;
            atom.nSize = BigEndian64(header, 8);
        } else if (atom.nSize == 0) {
            atom.nSize = m_nLength - at;
        }
        if (atom.nSize < atom.nHeader || atom.nSize > m_nLength - at) return;
        if (atom.Is("moov")) {
            if (moov) Refuse(ERefusal::kMp4TwoLists);
            if (!moov) m_nMoov = m_vecTop.size();
            moov = true;
        }
        m_vecTop.push_back(atom);
        at += atom.nSize;
    }
    if (!moov) return;
    m_moov = m_vecTop[m_nMoov];
    m_nAnchor = m_nLength;
    for (std::size_t i = m_nMoov + 1; i < m_vecTop.size(); ++i) {
        if (!m_vecTop[i].IsPadding()) {
            m_nAnchor = m_vecTop[i].nStart;
            break;
        }
    }
    m_strMoov = Read(m_moov.nStart, m_moov.nSize);
    if (m_strMoov.size() != m_moov.nSize) return;
    m_bValid = true;
    // Its atoms in its own bytes.
    m_moov.nStart = 0;
    if (!ScanMoov()) {
        Refuse(ERefusal::kMp4Damaged);
        return;
    }
    Plan();
}

bool CMp4File::ScanMoov() {
    const std::string_view moov = m_strMoov;
    auto children = ChildrenOf(moov, m_moov.Body(), m_moov.End(), m_nMoovStop);
    if (!children) return false;
    m_vecMoovChildren = *children;
    for (const SAtom& child : m_vecMoovChildren) {
        m_bFragmented = m_bFragmented || child.Is("mvex");
        if (!child.Is("trak")) continue;
        // trak/mdia/minf/stbl, each as many as there are.
        std::vector<SAtom> level{child};
        for (const char* name : {"mdia", "minf", "stbl"}) {
            std::vector<SAtom> next;
            for (const SAtom& parent : level) {
                const auto inner = ChildrenOf(moov, parent);
                if (!inner) return false;
                for (const SAtom& atom : *inner) {
                    if (atom.Is(name)) next.push_back(atom);
                }
            }
            level = next;
        }
        for (const SAtom& stbl : level) {
            const auto tables = ChildrenOf(moov, stbl);
            if (!tables) return false;
            for (const SAtom& table : *tables) {
                if (!table.Is("stco") && !table.Is("co64")) continue;
                const unsigned width = table.Is("stco") ? 4 : 8;
                // Its version and flags, the count, the offsets.
                if (table.nSize < table.nHeader + 8) return false;
                const std::uint64_t count = BigEndian(moov, table.Body() + 4, 4);
                if (count > (table.nSize - table.nHeader - 8) / width) return false;
                m_vecOffsets.push_back({table.Body() + 8, count, width});
            }
        }
    }

    m_udta = Only(m_vecMoovChildren, "udta");
    if (!m_udta) return true;
    children = ChildrenOf(moov, m_udta->Body(), m_udta->End(), m_nUdtaStop);
    if (!children) return false;
    m_vecUdtaChildren = *children;
    m_meta = Only(m_vecUdtaChildren, "meta");
    if (!m_meta) return true;
    // A full atom, its version and flags before its atoms; QuickTime's own
    // has none, and its items are numbered keys rather than names.
    children = m_meta->nSize >= m_meta->nHeader + 4 ? ChildrenOf(moov, m_meta->Body() + 4, m_meta->End(), m_nMetaStop)
                                                    : std::nullopt;
    const auto handler = children && !children->empty() && children->front().Is("hdlr") &&
                                 children->front().nSize >= children->front().nHeader + 12
                             ? moov.substr(children->front().Body() + 8, 4)
                             : std::string_view();
    if (handler != "mdir") {
        Refuse(ERefusal::kMp4OtherMeta);
        return true;
    }
    m_vecMetaChildren = *children;
    m_ilst = Only(m_vecMetaChildren, "ilst");
    if (!m_ilst) return true;
    children = ChildrenOf(moov, *m_ilst);
    if (!children) return false;
    m_vecItems = *children;
    for (const SAtom& item : m_vecItems) {
        if (item.Is("tmpo")) {
            ReadTempo(item);
            break;
        }
    }
    return true;
}

// The first data atom's value: a whole number, as iTunes writes it, of
// type 21 or of the type 0 older writers gave it. Zero is iTunes' none.
void CMp4File::ReadTempo(const SAtom& item) {
    const std::string_view moov = m_strMoov;
    const auto children = ChildrenOf(moov, item);
    if (children) {
        for (const SAtom& data : *children) {
            if (!data.Is("data")) continue;
            // The type in the version and flags, then a locale, then the value.
            const std::uint64_t length = data.nSize - data.nHeader;
            const std::uint32_t type = length >= 8 ? BigEndian(moov, data.Body(), 4) : 0xFFFFFFFFU;
            if ((type != 0 && type != 21 && type != 22) || length < 9 || length > 16) break;
            std::uint64_t value = 0;
            for (std::uint64_t i = data.Body() + 8; i < data.End(); ++i) value = (value << 8) | Byte(moov, i);
            if (value != 0) m_strTempo = std::to_string(value);
            return;
        }
    }
    Refuse(ERefusal::kMp4TempoUnreadable);
}

void CMp4File::Plan() {
    const std::string_view moov = m_strMoov;
    if (m_ilst) {
        m_nDelta = static_cast<std::int64_t>(kTempoItemSize);
        for (const SAtom& item : m_vecItems) {
            if (item.Is("tmpo")) m_nDelta -= static_cast<std::int64_t>(item.nSize);
        }
        for (std::size_t i = 0; i + 1 < m_vecMetaChildren.size(); ++i) {
            if (m_vecMetaChildren[i].nStart != m_ilst->nStart) continue;
            const SAtom& next = m_vecMetaChildren[i + 1];
            const auto left = static_cast<std::int64_t>(next.nSize) - m_nDelta;
            m_bPaddedList = next.IsPadding() && next.nHeader == 8 && (left >= 8 || left == 0) && left <= 0xFFFFFFFF;
        }
    } else {
        // What is made anew: the list, in a meta atom with its handler, in
        // a udta atom, as far as they are not there.
        m_nDelta = static_cast<std::int64_t>(8 + kTempoItemSize);
        if (!m_meta) m_nDelta += static_cast<std::int64_t>(12 + kItemsHandler.size());
        if (!m_udta) m_nDelta += 8;
    }
    if (m_bPaddedList || m_nDelta == 0) return;
    if (m_nMoov + 1 < m_vecTop.size()) {
        const SAtom& next = m_vecTop[m_nMoov + 1];
        const auto left = static_cast<std::int64_t>(next.nSize) - m_nDelta;
        m_bPaddedMoov = next.IsPadding() && next.nHeader == 8 && (left >= 8 || left == 0) && left <= 0xFFFFFFFF;
    }
    const bool moves = !m_bPaddedMoov && m_nMoov + 1 < m_vecTop.size();
    if (moves && m_bFragmented) Refuse(ERefusal::kMp4Fragmented);
    for (const SOffsets& table : m_vecOffsets) {
        for (std::uint64_t i = 0; moves && i < table.nCount; ++i) {
            const std::uint64_t offset =
                table.nWidth == 4 ? BigEndian(moov, table.nFirst + 4 * i, 4) : BigEndian64(moov, table.nFirst + 8 * i);
            if (offset >= m_vecTop[m_nMoov].End() && table.nWidth == 4 &&
                static_cast<std::int64_t>(offset) + m_nDelta > 0xFFFFFFFF) {
                Refuse(ERefusal::kMp4OffsetsTooLarge);
            }
        }
    }
    for (const std::optional<SAtom>& atom : {std::optional<SAtom>(m_moov), m_udta, m_meta}) {
        if (atom && atom->nHeader == 8 && static_cast<std::int64_t>(atom->nSize) + m_nDelta > 0xFFFFFFFF) {
            Refuse(ERefusal::kTooLarge);
        }
    }
}

std::string CMp4File::Normalised(const SAtom& track) const {
    const std::string_view moov = m_strMoov;
    std::string out;
    std::uint64_t from = track.nStart;
    for (const SOffsets& table : m_vecOffsets) {
        if (table.nFirst < track.nStart || table.nFirst >= track.End()) continue;
        out.append(moov.substr(from, table.nFirst - from));
        for (std::uint64_t i = 0; i < table.nCount; ++i) {
            const std::uint64_t offset =
                table.nWidth == 4 ? BigEndian(moov, table.nFirst + 4 * i, 4) : BigEndian64(moov, table.nFirst + 8 * i);
            out += offset >= m_nAnchor ? 'a' : 'b';
            out += BigEndianBytes(offset >= m_nAnchor ? offset - m_nAnchor : offset, 8);
        }
        from = table.nFirst + table.nWidth * table.nCount;
    }
    out.append(moov.substr(from, track.End() - from));
    return out;
}

std::vector<STagPart> CMp4File::Kept() const {
    std::vector<STagPart> parts;
    if (m_vecTop.empty()) return parts;
    const std::string_view moov = m_strMoov;
    const auto bytes = [&moov](const SAtom& atom) { return std::string(moov.substr(atom.nStart, atom.nSize)); };
    const auto same = [](const SAtom& atom, const std::optional<SAtom>& other) {
        return other && atom.nStart == other->nStart;
    };
    const auto metaParts = [&] {
        parts.push_back({"MP4 meta atom's version and flags",
                         m_meta ? std::string(moov.substr(m_meta->Body(), 4)) : std::string(4, '\0')});
        if (!m_meta) {
            // A meta atom made anew holds the handler and the list alone.
            parts.push_back({"MP4 atom moov/udta/meta/hdlr", std::string(kItemsHandler)});
            return;
        }
        for (const SAtom& child : m_vecMetaChildren) {
            if (!child.IsPadding() && !same(child, m_ilst)) {
                parts.push_back({"MP4 atom moov/udta/meta/" + ItemName(child.strName), bytes(child)});
            }
        }
        for (const SAtom& item : m_vecItems) {
            if (item.Is("tmpo")) continue;
            parts.push_back(
                {"MP4 item " + (item.Is("----") ? FreeformName(moov, item) : ItemName(item.strName)), bytes(item)});
        }
    };
    const auto udtaParts = [&] {
        for (const SAtom& child : m_vecUdtaChildren) {
            if (same(child, m_meta)) {
                metaParts();
            } else if (!child.IsPadding()) {
                parts.push_back({"MP4 atom moov/udta/" + ItemName(child.strName), bytes(child)});
            }
        }
        // Made anew, after the udta's other atoms.
        if (!m_meta) metaParts();
    };
    for (std::size_t i = 0; i < m_vecTop.size(); ++i) {
        const SAtom& top = m_vecTop[i];
        // The media is compared decoded.
        if (top.Is("mdat") || top.IsPadding()) continue;
        if (i != m_nMoov) {
            parts.push_back({"MP4 atom " + ItemName(top.strName), Read(top.nStart, top.nSize)});
            continue;
        }
        for (const SAtom& child : m_vecMoovChildren) {
            if (child.Is("trak")) {
                parts.push_back({"MP4 atom moov/trak", Normalised(child)});
            } else if (same(child, m_udta)) {
                udtaParts();
            } else if (!child.IsPadding()) {
                parts.push_back({"MP4 atom moov/" + ItemName(child.strName), bytes(child)});
            }
        }
        if (!m_udta) udtaParts();
    }
    return parts;
}

bool CMp4File::SaveBpm(const std::string& text) {
    if (m_refusal) return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > 0xFFFF) return false;
    const std::string tempo = TempoItem(static_cast<std::uint16_t>(value));
    std::string moov = m_strMoov;
    const SAtom& original = m_vecTop[m_nMoov];
    const bool grows = !m_bPaddedList && m_nDelta != 0;
    const bool moves = grows && !m_bPaddedMoov && m_nMoov + 1 < m_vecTop.size();

    // First what keeps its length: the offsets of the media moved, and the
    // sizes of the atoms around the list.
    for (const SOffsets& table : m_vecOffsets) {
        for (std::uint64_t i = 0; moves && i < table.nCount; ++i) {
            const std::uint64_t at = table.nFirst + table.nWidth * i;
            const std::uint64_t offset = table.nWidth == 4 ? BigEndian(moov, at, 4) : BigEndian64(moov, at);
            if (offset < original.End()) continue;
            const auto moved = static_cast<std::uint64_t>(static_cast<std::int64_t>(offset) + m_nDelta);
            moov.replace(at, table.nWidth, BigEndianBytes(moved, static_cast<int>(table.nWidth)));
        }
    }
    if (grows) {
        const std::uint64_t size = m_moov.nSize + static_cast<std::uint64_t>(m_nDelta);
        // A moov unsized runs to the file's end, as it still does.
        if (BigEndian(moov, 0, 4) != 0 && !SetSize(moov, m_moov, size)) return false;
        for (const std::optional<SAtom>& atom : {m_udta, m_meta}) {
            if (atom && !SetSize(moov, *atom, atom->nSize + static_cast<std::uint64_t>(m_nDelta))) return false;
        }
    }

    // Then the list, or the atoms made anew.
    if (m_ilst) {
        std::string items;
        bool set = false;
        for (const SAtom& item : m_vecItems) {
            if (!item.Is("tmpo")) {
                items.append(moov, item.nStart, item.nSize);
            } else if (!set) {
                items += tempo;
                set = true;
            }
        }
        if (!set) items += tempo;
        const std::uint64_t itemsEnd = m_vecItems.empty() ? m_ilst->Body() : m_vecItems.back().End();
        std::string list =
            moov.substr(m_ilst->nStart, m_ilst->nHeader) + items + moov.substr(itemsEnd, m_ilst->End() - itemsEnd);
        SAtom listAtom = *m_ilst;
        listAtom.nStart = 0;
        if (!SetSize(list, listAtom, list.size())) return false;
        std::uint64_t replaced = m_ilst->nSize;
        if (m_bPaddedList) {
            const SAtom* padding = nullptr;
            for (std::size_t i = 0; i + 1 < m_vecMetaChildren.size(); ++i) {
                if (m_vecMetaChildren[i].nStart == m_ilst->nStart) padding = &m_vecMetaChildren[i + 1];
            }
            const auto left = static_cast<std::uint64_t>(static_cast<std::int64_t>(padding->nSize) - m_nDelta);
            if (left > 0) list += BigEndianBytes(left, 4) + padding->strName + std::string(left - 8, '\0');
            replaced += padding->nSize;
        }
        moov.replace(m_ilst->nStart, replaced, list);
    } else {
        std::string made = Atom("ilst", tempo);
        std::uint64_t at = m_nMetaStop;
        if (!m_meta) {
            made = Atom("meta", std::string(4, '\0') + std::string(kItemsHandler) + made);
            at = m_nUdtaStop;
        }
        if (!m_udta) {
            made = Atom("udta", made);
            at = m_nMoovStop;
        }
        moov.insert(at, made);
    }

    std::uint64_t replaced = original.nSize;
    if (m_bPaddedMoov && grows) {
        const SAtom& padding = m_vecTop[m_nMoov + 1];
        const auto left = static_cast<std::uint64_t>(static_cast<std::int64_t>(padding.nSize) - m_nDelta);
        if (left > 0) moov += BigEndianBytes(left, 4) + padding.strName + std::string(left - 8, '\0');
        replaced += padding.nSize;
    }
    m_stream.insert(BytesOf(moov), static_cast<unsigned long>(original.nStart), static_cast<unsigned long>(replaced));
    return true;
}

}  // namespace

std::unique_ptr<CTaggedFile> OpenMp4(TagLib::IOStream& stream) {
    auto file = std::make_unique<CMp4File>(stream);
    if (!file->IsValid()) return nullptr;
    return file;
}

}  // namespace tags
