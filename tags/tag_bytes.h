#pragma once

// The tags layer's own: the bytes of a tag read and written as numbers and
// names, alike for every format's file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <tbytevector.h>

namespace tags {

inline std::string StringOf(const TagLib::ByteVector& bytes) { return std::string(bytes.data(), bytes.size()); }
inline TagLib::ByteVector BytesOf(const std::string& bytes) {
    return TagLib::ByteVector(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

inline unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Of `count` bytes, at most 4.
inline std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

inline std::uint64_t BigEndian64(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

// Of `count` bytes, at most 8.
inline std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

inline std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(LittleEndian(bytes, at, 4));
}

inline std::string LittleEndianBytes(std::uint64_t value, int count = 4) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return bytes;
}

inline std::string BigEndianBytes(std::uint64_t value, int count) {
    std::string bytes;
    for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>((value >> (8 * i)) & 0xFFU);
    return bytes;
}

// Printable ASCII alone, for a name said in a reason.
inline std::string Printable(std::string_view name) {
    std::string out;
    for (const char c : name) out += c >= 0x20 && c < 0x7F ? c : '?';
    return out;
}

// ASCII names alike but for the case of their letters.
inline bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace tags
