#include <gtest/gtest.h>

#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

TEST(Font, GlyphTablePlacesGlyphsRowByRow)
{
    const struct {
        int code;
        Glyph glyph;
    } cases[] = {
        {32, {1, 729, 6}},                                            // first glyph of a row starts at x = 1
        {33, {8, 729, 6}},                                            // next one a pixel after the previous one ends
        {34, {15, 729, 9}},  {63, {314, 729, 12}},                    // last of row 0
        {64, {1, 752, 19}},  {69, {77, 752, 12}},                     // 'E'
        {105, {96, 775, 5}},                                          // 'i'
        {160, {1, 798, 6}},  {255, {347, 844, 10}}, {0, {1, 729, 6}}, // control codes and 128..159 show as a space
        {10, {1, 729, 6}},   {31, {1, 729, 6}},     {128, {1, 729, 6}}, {159, {1, 729, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const Glyph& g = GlyphTable[static_cast<std::size_t>(c.code)];
        EXPECT_EQ(g.x, c.glyph.x);
        EXPECT_EQ(g.y, c.glyph.y);
        EXPECT_EQ(g.width, c.glyph.width);
    }
}

TEST(Font, TextWidthsAndCentring)
{
    const struct {
        const char* text;
        std::int32_t width;
        std::int32_t startFromCentre; // x - cx
    } cases[] = {
        {"", 0, 0},
        {"Exit", 34, -17},
        {"i", 5, -3},   // (5 + 1) / 2
        {"ii", 10, -5}, // (10 + 1) / 2 rounds towards zero
        {"A\nB", 13 + 6 + 13, -16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fontTextWidth(c.text), c.width);
        // The first glyph's left edge, found in the picture.
        IndexedImage dest(200, 30);
        DrawFontTextCentred(blitParams(test::testSheet(), dest), c.text, 4, 100);
        if (c.width == 0) {
            EXPECT_EQ(dest, IndexedImage(200, 30));
            continue;
        }
        const Glyph& first = glyphOf(c.text[0]);
        EXPECT_TRUE(test::showsSheetWindow(dest, 100 + c.startFromCentre, 4,
                                           {first.x, first.y, first.width, GlyphHeight}, true));
    }
}

TEST(Font, DrawsGlyphAfterGlyphTransparentlyUntilTheFirstNul)
{
    using namespace std::string_view_literals;
    constexpr std::uint8_t Background = 0xCC;
    IndexedImage dest(120, 30, Background);
    DrawFontText(blitParams(test::testSheet(), dest), "Ab\ncd\0XYZ"sv, 3, 5);

    std::int32_t x = 3;
    for (char c : "Ab\ncd"sv) {
        SCOPED_TRACE(c);
        const Glyph& g = glyphOf(c);
        EXPECT_TRUE(test::showsSheetWindow(dest, x, 5, {g.x, g.y, g.width, GlyphHeight}, true));
        x += g.width;
    }
    // The line feed is a 6-pixel space glyph, and nothing follows the NUL.
    EXPECT_EQ(x, 3 + 13 + 11 + 6 + 10 + 11);
    for (std::int32_t y = 0; y < 30; ++y)
        for (std::int32_t after = x; after < 120; ++after) ASSERT_EQ(dest.at(after, y), Background);
    // The sheet's zero pixels left the background showing.
    std::int32_t background = 0;
    for (std::int32_t y = 5; y < 27; ++y)
        for (std::int32_t i = 3; i < x; ++i) background += dest.at(i, y) == Background;
    EXPECT_GT(background, 0);
}

} // namespace
} // namespace zx
