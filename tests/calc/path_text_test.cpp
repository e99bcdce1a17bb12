#include <gtest/gtest.h>

#include <string>

#include "path_text.h"

namespace {

TEST(PathText, ControlBytesAndBackslashesAreEscapedAndEveryOtherByteKept) {
    const struct {
        std::string path;
        std::string text;
    } rows[] = {
        {"", ""},
        {"loops/beat 1.wav", "loops/beat 1.wav"},
#ifdef _WIN32
        // Windows parts every path by backslashes: alone they stay.
        {"C:\\Music\\beat.wav", "C:\\Music\\beat.wav"},
        {"\\n", "\\n"},
        // Beside a control byte they are escaped too, so that the line decodes.
        {"C:\\a\tb", "C:\\\\a\\tb"},
#else
        {"a\\b", "a\\\\b"},
        {"\\n", "\\\\n"},  // a backslash and an n, not a newline
#endif
        {"1\n2\r3\t4", "1\\n2\\r3\\t4"},
        {std::string("nul\0end", 7), "nul\\000end"},
        {"\x01\x1b[31m\x1f", "\\001\\033[31m\\037"},
        {"\x7f", "\\177"},
        {" ~", " ~"},
        {"caf\xc3\xa9 \x80\xfe\xff", "caf\xc3\xa9 \x80\xfe\xff"},  // not UTF-8 either
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(tavorin::EscapedPathText(row.path), row.text);
    }
}

}  // namespace
