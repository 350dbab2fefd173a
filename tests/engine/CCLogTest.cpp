/*
 * Checks that CCLog writes a quoted file name as a single line of text. Control bytes, DEL, bytes
 * that are not well-formed UTF-8, and the three Unicode line-break characters come out as a
 * backslash, an x and two lowercase hex digits. Well-formed UTF-8 letters pass through unchanged,
 * and a literal backslash is doubled, so a name that spells an escape cannot pass for one. LineFor
 * captures standard error around one call, so the fixed prefix and the trailing newline are
 * compared too.
 */
#include <gtest/gtest.h>

#include <string>

#include "CCLog.h"

namespace {

std::string LineFor(const std::string& name) {
    testing::internal::CaptureStderr();
    cocos2d::CCLog("cannot read \"%s\"", name.c_str());
    return testing::internal::GetCapturedStderr();
}

// A file name can hold any byte but a slash and a NUL; whatever it holds, the
// line stays one line of text that cannot steer the terminal.
TEST(CCLog, BytesThatCouldSteerTheTerminalAreEscapedOnce) {
    // Both fields are C++ literals, so a doubled backslash in `shown` is one printed backslash; a
    // lone backslash, for example, must print as two.
    const struct {
        const char* name;
        std::string in;
        std::string shown;
    } cases[] = {
        {"plain", "data.data", "data.data"},
        {"an escape sequence", "\x1b[31mred", "\\x1b[31mred"},
        {"a newline and a carriage return", "a\nb\rc", "a\\x0ab\\x0dc"},
        {"a tab and a vertical tab", "a\tb\vc", "a\\x09b\\x0bc"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"UTF-8 letters", "gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9a\x97",
         "gr\xc3\xbcn \xe2\x82\xac \xf0\x9f\x9a\x97"},
        {"the next-line character",
         "a\xc2\x85"
         "b",
         "a\\xc2\\x85b"},
        {"the line separator",
         "a\xe2\x80\xa8"
         "b",
         "a\\xe2\\x80\\xa8b"},
        {"the paragraph separator",
         "a\xe2\x80\xa9"
         "b",
         "a\\xe2\\x80\\xa9b"},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a\\x80b"},
        {"Latin-1", "gr\xfcn", "gr\\xfcn"},
        {"a sequence cut short", "a\xe2\x82", "a\\xe2\\x82"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a name that spells an escape", "a\\x1b", "a\\\\x1b"},
        {"a backslash before an escaped byte", "a\\\x1b", "a\\\\\\x1b"},
        {"a lone backslash", "\\", "\\\\"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the assertion message, since every case runs in the same test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineFor(c.in), "ztk: cannot read \"" + c.shown + "\"\n");
    }
}

}  // namespace
