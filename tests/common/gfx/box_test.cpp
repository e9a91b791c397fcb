#include <gtest/gtest.h>

#include "common/gfx/box.h"
#include "common/gfx/sheet_map.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

using namespace sheet;

constexpr std::uint8_t Background = 0xCC;

SheetRect piece(std::int32_t style, std::int32_t y) { return {boxPieceX(style), y, BoxPieceSize, BoxPieceSize}; }

bool shows(const IndexedImage& dest, std::int32_t x, std::int32_t y, SheetRect from)
{
    return test::showsSheetWindow(dest, x, y, from, false);
}

// Pixels outside the box's rectangle are all background.
bool untouchedOutside(const IndexedImage& dest, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    for (std::int32_t j = 0; j < dest.height(); ++j)
        for (std::int32_t i = 0; i < dest.width(); ++i)
            if ((i < x || j < y || i >= x + w || j >= y + h) && dest.at(i, j) != Background) return false;
    return true;
}

TEST(Box, ASmallBoxIsOnlyItsFourCorners)
{
    IndexedImage dest(64, 64, Background);
    DrawBox(blitParams(test::testSheet(), dest), 10, 20, 32, 32, 1, 0, true);
    EXPECT_TRUE(shows(dest, 10, 20, piece(1, BoxTopLeftCornerY)));
    EXPECT_TRUE(shows(dest, 26, 20, piece(1, BoxTopRightCornerY)));
    EXPECT_TRUE(shows(dest, 10, 36, piece(1, BoxBottomLeftCornerY)));
    EXPECT_TRUE(shows(dest, 26, 36, piece(1, BoxBottomRightCornerY)));
    EXPECT_TRUE(untouchedOutside(dest, 10, 20, 32, 32));
}

TEST(Box, EdgesAlternateStylesFromHalfAPieceInAndTheFillIsCutToTheInside)
{
    // The pause notice's box: 224 × 128, styles 1 then 0, filled.
    IndexedImage dest(260, 150, Background);
    const std::int32_t x = 5, y = 7;
    DrawBox(blitParams(test::testSheet(), dest), x, y, 224, 128, 1, 0, true);

    // Top edge pieces at x + 8, + 24, ...: style A while (i - x) mod 32 < 16.
    EXPECT_TRUE(shows(dest, x + 24, y, piece(0, BoxTopBottomEdgeY)));
    EXPECT_TRUE(shows(dest, x + 40, y, piece(1, BoxTopBottomEdgeY)));
    EXPECT_TRUE(shows(dest, x + 168, y + 112, piece(1, BoxTopBottomEdgeY)));
    EXPECT_TRUE(shows(dest, x + 184, y + 112, piece(0, BoxTopBottomEdgeY)));
    // The piece at x + 8 shows only right of the corner (its left half is under the corner).
    EXPECT_TRUE(test::showsSheetWindow(dest, x + 16, y, {boxPieceX(1) + 8, BoxTopBottomEdgeY, 8, 16}, false));
    // Side pieces at y + 8, + 24, ...
    EXPECT_TRUE(shows(dest, x, y + 24, piece(0, BoxLeftRightEdgeY)));
    EXPECT_TRUE(shows(dest, x + 208, y + 40, piece(1, BoxLeftRightEdgeY)));
    // Corners in style A.
    EXPECT_TRUE(shows(dest, x + 208, y + 112, piece(1, BoxBottomRightCornerY)));
    // Fill: 160 × 96 at (x + 16, y + 16), then the remaining 32 columns from the pattern's start.
    EXPECT_TRUE(shows(dest, x + 16, y + 16, BoxFillPattern));
    EXPECT_TRUE(shows(dest, x + 176, y + 16, {BoxFillPattern.x, BoxFillPattern.y, 32, 96}));
    EXPECT_TRUE(untouchedOutside(dest, x, y, 224, 128));
}

TEST(Box, WithoutFillTheInsideStaysAsItWas)
{
    IndexedImage dest(100, 100, Background);
    DrawBox(blitParams(test::testSheet(), dest), 0, 0, 96, 64, 0, 1, false);
    for (std::int32_t j = 16; j < 48; ++j)
        for (std::int32_t i = 16; i < 80; ++i) ASSERT_EQ(dest.at(i, j), Background);
    EXPECT_TRUE(shows(dest, 24, 0, piece(1, BoxTopBottomEdgeY)));
}

} // namespace
} // namespace zx
