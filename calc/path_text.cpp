/*
 * Writes a path as one line of text by escaping control bytes and backslashes, and on Windows
 * turns names from UTF-8 to wide paths and back. The command line is taken in its wide form and
 * goes through the same conversion, so its arguments come out as UTF-8 too.
 */
#include "path_text.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace tavorin {

std::string EscapedPathText(std::string_view path) {
#ifdef _WIN32
    const auto control = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    };
    if (std::none_of(path.begin(), path.end(), control)) return std::string(path);
#endif
    std::string text;
    text.reserve(path.size());
    for (const char c : path) {
        // Unsigned, since a UTF-8 byte such as 0xC3 is negative in a signed char and would pass as
        // below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    text += '\\';
                    // The top two bits, then three, then three: 0x1B gives 0, 3 and 3.
                    text += static_cast<char>('0' + (byte >> 6));
                    text += static_cast<char>('0' + ((byte >> 3) & 7));
                    text += static_cast<char>('0' + (byte & 7));
                } else {
                    text += c;
                }
        }
    }
    return text;
}

#ifdef _WIN32
std::filesystem::path PathOfUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::vector<std::string> Utf8Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8OfPath(wide[i]));
    // CommandLineToArgvW leaves the array to its caller to free; its strings are copied by now.
    LocalFree(wide);
    return arguments;
}
#endif

}  // namespace tavorin
