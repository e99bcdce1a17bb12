#pragma once

// A file name as one line of text, which a name holding a newline or a tab
// would otherwise break.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

// `path` as GNU coreutils write a name (sha256sum, ls -b): a backslash,
// newline, carriage return and tab become \\, \n, \r and \t, every other
// byte below 0x20 and 0x7F a backslash and three octal digits (\033); all
// other bytes, UTF-8 or not, stay as they are. A name holding none of those
// bytes is its own text, and only such a name is. On Windows, where every
// path is parted by backslashes, a name is escaped only when it holds a
// control byte, and then wholly as above: a path reads as Windows users
// write it, and an escaped one still decodes to its bytes.
std::string EscapedPathText(std::string_view path);

#ifdef _WIN32
// A name held as UTF-8, as every layer passes it, in its UTF-16 form,
// which Windows' wide calls take whole where the narrow ones would lose
// what the code page lacks.
std::filesystem::path PathOfUtf8(std::string_view utf8);
// And back.
std::string Utf8OfPath(const std::filesystem::path& path);
// The program's arguments as given, in UTF-8: the narrow ones main() gets
// are in the code page, which loses every character it lacks.
std::vector<std::string> Utf8Arguments();
#endif

}  // namespace tavorin
