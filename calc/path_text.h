#pragma once

// A file name as one line of text, which a name holding a newline or a tab
// would otherwise break.

#include <string>
#include <string_view>

namespace tavorin {

// `path` as GNU coreutils write a name (sha256sum, ls -b): a backslash,
// newline, carriage return and tab become \\, \n, \r and \t, every other
// byte below 0x20 and 0x7F a backslash and three octal digits (\033); all
// other bytes, UTF-8 or not, stay as they are. A name holding none of those
// bytes is its own text, and only such a name is.
std::string EscapedPathText(std::string_view path);

}  // namespace tavorin
