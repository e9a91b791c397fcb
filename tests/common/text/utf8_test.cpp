#include <gtest/gtest.h>

#include "common/text/utf8.h"

namespace zx {
namespace {

TEST(Utf8, TellsWellFormedText)
{
    const struct {
        std::string_view text;
        bool valid;
    } cases[] = {
        {"", true},
        {"Level 1", true},
        {"\xC3\xA9", true},                 // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", true}, // 日本
        {"\xF0\x9F\x98\x80", true},         // an emoji, four bytes
        {"\xE9", false},                    // é in Windows-1252
        {"\xC3", false},                    // cut short
        {"\xC0\xAF", false},                // overlong "/"
        {"\xE0\x80\xAF", false},            // overlong, three bytes
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\x80", false},                    // a lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8, ByteLimitsNeverSplitACharacter)
{
    const std::string fortyEight(48, 'a');
    const struct {
        std::string text;
        std::size_t limit;
        std::string kept;
    } cases[] = {
        {"short", 49, "short"},
        {fortyEight + "\xC3\xA9", 49, fortyEight}, // é would end at byte 50
        {fortyEight + "b\xC3\xA9", 49, fortyEight + "b"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 4, "\xE6\x97\xA5"}, // 日 fits, 本 does not
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2, ""},
        {"\xE6\x97\xA5", 3, "\xE6\x97\xA5"},
        {"ab\xE9\xE9\xE9", 3, "ab\xE9"}, // not UTF-8: cut by bytes
    };
    for (const auto& c : cases) EXPECT_EQ(cutUtf8(c.text, c.limit), c.kept) << c.text;
}

TEST(Utf8, ForeignBytesShowAsWindows1252)
{
    const struct {
        std::string_view stored;
        std::string_view shown;
    } cases[] = {
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},   // UTF-8 stays
        {"Caf\xE9", "Caf\xC3\xA9"},       // é from Windows-1252
        {"\x80 5", "\xE2\x82\xAC 5"},     // the euro sign
        {"\x81\x9F", "\xC2\x81\xC5\xB8"}, // undefined 0x81 keeps its number; Ÿ
        {"M\xFCller", "M\xC3\xBC"
                      "ller"},
    };
    for (const auto& c : cases) EXPECT_EQ(displayUtf8(c.stored), c.shown) << c.stored;
}

} // namespace
} // namespace zx
