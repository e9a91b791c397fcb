/*
 * Checks the sheet map and the synthetic test sheet that other graphics tests rely on. The
 * sheet-map tests walk test::sheetMapPictures, the named rectangle of every picture, for bounds
 * and overlaps. The test-sheet tests blit pictures into an image and ask findSheetWindow and
 * describeSheetWindow to name what landed where. The sheet's pixel value counts are checked last.
 */
#include <gtest/gtest.h>

#include "common/gfx/blit.h"
#include "common/gfx/sheet_map.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

TEST(SheetMap, EveryPictureLiesInsideTheSmallestSheet)
{
    const auto& pictures = test::sheetMapPictures();
    for (const auto& p : pictures) {
        EXPECT_GE(p.rect.x, 0) << p.name;
        EXPECT_GE(p.rect.y, 0) << p.name;
        EXPECT_LE(p.rect.x + p.rect.w, sheet::MinWidth) << p.name;
        EXPECT_LE(p.rect.y + p.rect.h, sheet::MinHeight) << p.name;
    }
}

// Catches a wrong formula in the map: no two pictures share a pixel except those meant to.
TEST(SheetMap, PicturesDoNotOverlapExceptTheBarCellsAndTheStartPictures)
{
    const auto& p = test::sheetMapPictures();
    const auto intended = [](const std::string& a, const std::string& b) {
        const bool bars = a.starts_with("performanceBarCell") && b.starts_with("performanceBarCell");
        return bars || (a == "StartPicture" && b == "StartPictureShort");
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            const SheetRect& a = p[i].rect;
            const SheetRect& b = p[j].rect;
            // Rectangles are half-open. Two that only touch, such as x 0..4 and x 4..8, do not
            // overlap, because 4 < 4 is false.
            const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            if (overlap && !intended(p[i].name, p[j].name)) ADD_FAILURE() << p[i].name << " overlaps " << p[j].name;
        }
    }
}

TEST(TestSheet, TellsWhichPictureLandedWhereAndHowItWasClipped)
{
    constexpr std::uint8_t Background = 0xCC;
    IndexedImage dest(64, 64, Background);
    const BlitParams params = blitParams(test::testSheet(), dest);
    // Takes frame 3, colour 2 of the key pictures; the two blits place it once whole and once
    // clipped.
    const SheetRect key = sheet::key(3, 2);
    BlitTransparent(params, key.x, key.y, key.w, key.h, 10, 20);
    // At x = -4 the first 4 columns fall off the left edge, and at y = 50 only 14 rows fit in the
    // 64-row image. That leaves a 20 × 14 part starting 4 columns into the picture.
    BlitOpaque(params, key.x, key.y, key.w, key.h, -4, 50); // clipped left and below

    // true matches the window as drawn transparently; the false search below matches it as drawn
    // opaquely.
    const auto found = test::findSheetWindow(dest, 10, 20, key.w, key.h, true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(test::describeSheetWindow(found[0]), "key(frame 3, colour 2)");
    // A transparent picture is not an opaque one: its zero pixels let the background through.
    EXPECT_TRUE(test::findSheetWindow(dest, 10, 20, key.w, key.h, false).empty());

    const auto clipped = test::findSheetWindow(dest, 0, 50, 20, 14, false);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(test::describeSheetWindow(clipped[0]), "key(frame 3, colour 2) part +4,+0 20x14");
    // A window that matches no picture is described by its raw sheet position and size.
    EXPECT_EQ(test::describeSheetWindow({600, 870, 4, 4}), "sheet 600,870 4x4");
}

TEST(TestSheet, NamesThePicturesAPixelBelongsTo)
{
    std::vector<std::string> names;
    for (const auto* p : test::picturesAt(sheet::VoidTexture.x + 5, sheet::VoidTexture.y + 5)) names.push_back(p->name);
    EXPECT_EQ(names, std::vector<std::string>{"VoidTexture"});

    names.clear();
    for (const auto* p : test::picturesAt(946, 300)) names.push_back(p->name); // bar cells overlap
    EXPECT_EQ(names, (std::vector<std::string>{"performanceBarCell(lateness 0)", "performanceBarCell(lateness 1)",
                                               "performanceBarCell(lateness 2)"}));
}

TEST(TestSheet, HoldsEveryValueWithOnePixelInEightTransparent)
{
    const Sheet& s = test::testSheet();
    EXPECT_EQ(s.width(), sheet::MinWidth);
    EXPECT_EQ(s.height(), sheet::MinHeight);
    // Exactly one pixel in eight is transparent, and every other value occurs.
    std::array<int, 256> counts{};
    // The counts array is indexed by byte value, so its 256 slots cover every possible pixel.
    for (std::uint8_t p : s.pixels()) ++counts[p];
    // The number of zero pixels must equal the pixel count divided by 8, rounded down.
    EXPECT_EQ(counts[0], static_cast<int>(s.pixels().size() / 8));
    for (int v = 1; v < 256; ++v) EXPECT_GT(counts[static_cast<std::size_t>(v)], 0) << v;
}

} // namespace
} // namespace zx
