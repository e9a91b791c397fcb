/*
 * Tests ClientSurface drawing against small models: BitBlt clipped to both surface and source,
 * nearest-pixel StretchBlt with clipping and empty sizes, lines and outlines that include their
 * ends, inverted frames that undo themselves, clipped fills, and conversion through the palette to
 * packed RGB and 32-bit pixels. Each surface starts filled with a background value so any pixel
 * written outside the expected area is caught.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/gfx/client_surface.h"

namespace zx {
namespace {

constexpr std::uint8_t Background = 0xCC;

// Source pixel (x, y) holds 10y + x.
IndexedImage numberedSource(std::int32_t w, std::int32_t h)
{
    IndexedImage s(w, h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) s.at(x, y) = static_cast<std::uint8_t>(10 * y + x);
    return s;
}

ClientSurface surface(std::int32_t w, std::int32_t h)
{
    ClientSurface s(w, h, Palette{});
    // The palette stays empty because only indices are compared here.
    s.pixels.fill(Background);
    return s;
}

std::vector<std::uint8_t> row(const ClientSurface& s, std::int32_t y)
{
    // Copies one row of width bytes for whole-row comparisons.
    return {s.pixels.row(y), s.pixels.row(y) + s.width()};
}

TEST(ClientSurface, BitBltCopiesWhatLiesInsideBothPictures)
{
    const IndexedImage source = numberedSource(6, 4);
    const struct {
        const char* name;
        std::int32_t dx, dy, w, h, sx, sy;
    } cases[] = {
        {"inside", 1, 1, 3, 2, 2, 1},
        {"past the surface's left and top", -2, -1, 4, 3, 0, 0},
        {"past the surface's right and bottom", 5, 3, 4, 4, 0, 0},
        {"past the source's right and bottom", 0, 0, 8, 8, 3, 2},
        {"source origin negative", 0, 0, 4, 4, -2, -1},
        {"nothing left", 0, 0, 3, 3, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientSurface s = surface(7, 5);
        BitBlt(s, c.dx, c.dy, c.w, c.h, source, c.sx, c.sy);
        for (std::int32_t y = 0; y < 5; ++y) {
            for (std::int32_t x = 0; x < 7; ++x) {
                // A pixel takes the source pixel at the same offset from (sx, sy) as it has from
                // (dx, dy), only inside the destination rectangle and the source; in "inside", (1,
                // 1) reads source (2, 1), value 12.
                const std::int32_t fromX = c.sx + x - c.dx, fromY = c.sy + y - c.dy;
                const bool copied =
                    x >= c.dx && y >= c.dy && x < c.dx + c.w && y < c.dy + c.h && source.contains(fromX, fromY);
                EXPECT_EQ(s.pixels.at(x, y), copied ? source.at(fromX, fromY) : Background) << x << "," << y;
            }
        }
    }
}

TEST(ClientSurface, StretchBltTakesTheNearestPixelGrowingAndShrinking)
{
    const IndexedImage source = numberedSource(10, 1);
    const struct {
        std::int32_t sw, dw;
        std::vector<std::uint8_t> columns; // source column of each destination column
    } cases[] = {
        {3, 5, {0, 0, 1, 1, 2}}, {2, 6, {0, 0, 0, 1, 1, 1}}, {5, 3, {0, 1, 3}},
        {4, 2, {0, 2}},          {10, 4, {0, 2, 5, 7}},      {4, 4, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << " -> " << c.dw);
        ClientSurface s = surface(c.dw, 1);
        StretchBlt(s, 0, 0, c.dw, 1, source, 0, 0, c.sw, 1);
        EXPECT_EQ(row(s, 0), c.columns);
    }
}

TEST(ClientSurface, StretchBltScalesRowsAlikeAndClips)
{
    // The start picture's 320 rows stretched to 352: destination row j reads j * 320 / 352.
    IndexedImage tall(1, 320);
    for (std::int32_t y = 0; y < 320; ++y) tall.at(0, y) = static_cast<std::uint8_t>(y % 251);
    ClientSurface s = surface(1, 352);
    StretchBlt(s, 0, 0, 1, 352, tall, 0, 0, 1, 320);
    // Row 11 reads 3520 / 352 = 10 and row 12 reads 3840 / 352 = 10, so rows repeat where the
    // picture grows.
    for (std::int32_t j : {0, 10, 11, 12, 200, 351}) EXPECT_EQ(s.pixels.at(0, j), (j * 320 / 352) % 251) << j;

    const IndexedImage source = numberedSource(4, 4);
    ClientSurface clipped = surface(4, 4);
    // Doubled and shifted left by 2: surface column 0 is destination column 2, source column 1;
    // surface rows 0..1 lie above the destination.
    StretchBlt(clipped, -2, 2, 8, 8, source, 0, 0, 4, 4); // twice the size, shifted
    EXPECT_EQ(row(clipped, 0), (std::vector<std::uint8_t>{Background, Background, Background, Background}));
    EXPECT_EQ(row(clipped, 2), (std::vector<std::uint8_t>{1, 1, 2, 2}));
    EXPECT_EQ(row(clipped, 3), (std::vector<std::uint8_t>{1, 1, 2, 2}));

    ClientSurface untouched = surface(4, 4);
    // A zero destination width or a negative source height draws nothing.
    StretchBlt(untouched, 0, 0, 0, 4, source, 0, 0, 4, 4);
    StretchBlt(untouched, 0, 0, 4, 4, source, 0, 0, 4, -4);
    EXPECT_EQ(untouched.pixels, surface(4, 4).pixels);
}

TEST(ClientSurface, LinesIncludeBothEndsAndOutlinesCloseTheRectangle)
{
    ClientSurface s = surface(8, 6);
    DrawLine(s, 1, 1, 5, 1, 7);
    DrawLine(s, 6, 4, 6, 2, 9); // drawn upwards
    EXPECT_EQ(row(s, 1), (std::vector<std::uint8_t>{Background, 7, 7, 7, 7, 7, Background, Background}));
    // Drawn from y = 4 up to 2, the line still covers rows 2..4 inclusive.
    for (std::int32_t y = 0; y < 6; ++y) EXPECT_EQ(s.pixels.at(6, y), y >= 2 && y <= 4 ? 9 : Background) << y;

    ClientSurface o = surface(6, 5);
    // Width 4 and height 3 at (1, 1) cover columns 1..4 and rows 1..3, leaving the inside
    // untouched.
    DrawOutline(o, 1, 1, 4, 3, 0);
    const std::vector<std::vector<std::uint8_t>> expected = {
        {Background, Background, Background, Background, Background, Background},
        {Background, 0, 0, 0, 0, Background},
        {Background, 0, Background, Background, 0, Background},
        {Background, 0, 0, 0, 0, Background},
        {Background, Background, Background, Background, Background, Background},
    };
    for (std::int32_t y = 0; y < 5; ++y) EXPECT_EQ(row(o, y), expected[static_cast<std::size_t>(y)]) << y;

    ClientSurface edge = surface(4, 4);
    DrawOutline(edge, -1, -1, 6, 6, 1); // wholly outside but for nothing: all four sides are off the surface
    EXPECT_EQ(edge.pixels, surface(4, 4).pixels);
    // A line running past both sides is clipped to the surface's four pixels.
    DrawLine(edge, -3, 2, 10, 2, 1);
    EXPECT_EQ(row(edge, 2), (std::vector<std::uint8_t>{1, 1, 1, 1}));
}

TEST(ClientSurface, InvertedFrameTouchesEveryOutlinePixelOnceAndUndoesItself)
{
    const struct {
        std::int32_t left, top, right, bottom;
        int pixels;
    } cases[] = {
        {1, 1, 6, 4, 2 * 6 + 2 * 2},
        {6, 4, 1, 1, 2 * 6 + 2 * 2}, // corners given the other way round
        {2, 2, 2, 2, 1},
        {0, 3, 7, 3, 8},       // a single row
        {3, 0, 3, 4, 5},       // a single column
        {-2, -2, 3, 3, 4 + 3}, // only parts of the right and bottom sides are on the surface
    };
    // Corners are counted once: a frame from (1, 1) to (6, 4) has 6 pixels on top and bottom and 2
    // more on each side; in the last case the right side gives rows 0..3 and the bottom adds
    // columns 0..2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.right << "," << c.bottom);
        ClientSurface s = surface(8, 5);
        for (std::int32_t y = 0; y < 5; ++y)
            for (std::int32_t x = 0; x < 8; ++x) s.pixels.at(x, y) = static_cast<std::uint8_t>(x + 8 * y);
        const IndexedImage before = s.pixels;
        InvertFrame(s, c.left, c.top, c.right, c.bottom);
        int changed = 0;
        for (std::int32_t y = 0; y < 5; ++y) {
            for (std::int32_t x = 0; x < 8; ++x) {
                if (s.pixels.at(x, y) == before.at(x, y)) continue;
                ++changed;
                // Inversion maps v to 255 - v, so framing twice restores every pixel.
                EXPECT_EQ(s.pixels.at(x, y), 255 - before.at(x, y));
            }
        }
        EXPECT_EQ(changed, c.pixels);
        InvertFrame(s, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(s.pixels, before);
    }
}

TEST(ClientSurface, FillRectClipsToTheSurface)
{
    ClientSurface s = surface(5, 3);
    // x = 3, y = -1, 10 wide, 3 high is cut to columns 3..4 and rows 0..1.
    FillRect(s, 3, -1, 10, 3, 4);
    EXPECT_EQ(row(s, 0), (std::vector<std::uint8_t>{Background, Background, Background, 4, 4}));
    EXPECT_EQ(row(s, 1), (std::vector<std::uint8_t>{Background, Background, Background, 4, 4}));
    EXPECT_EQ(row(s, 2), (std::vector<std::uint8_t>{Background, Background, Background, Background, Background}));
}

TEST(ClientSurface, ConvertsToTheColoursOfItsPalette)
{
    Palette palette{};
    palette[0] = {1, 2, 3, 0};
    palette[7] = {192, 192, 192, 0};
    // The flag in entry 200 must not change its converted colour.
    palette[200] = {10, 20, 30, PC_NOCOLLAPSE};
    ClientSurface s(3, 2, palette);
    s.pixels.at(1, 0) = 200;
    s.pixels.at(2, 1) = 7;

    const RgbImage rgb = toRgb(s);
    EXPECT_EQ(rgb.width, 3);
    EXPECT_EQ(rgb.height, 2);
    // Unset pixels are index 0, giving (1, 2, 3); indices 200 and 7 appear in row-major order.
    EXPECT_EQ(rgb.rgb, (std::vector<std::uint8_t>{1, 2, 3, 10, 20, 30, 1, 2, 3, 1, 2, 3, 1, 2, 3, 192, 192, 192}));

    // A surface of odd size, so that pixels are converted in groups and singly.
    Palette ramp{};
    for (std::size_t i = 0; i < 256; ++i)
        ramp[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3),
                   0};
    ClientSurface odd(7, 3, ramp);
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 7; ++x) odd.pixels.at(x, y) = static_cast<std::uint8_t>(37 * x + 11 * y);
    const RgbImage oddRgb = toRgb(odd);
    ASSERT_EQ(oddRgb.rgb.size(), 7u * 3u * 3u);
    for (std::size_t i = 0; i < 21; ++i) {
        const PaletteEntry& c = ramp[odd.pixels.pixels()[i]];
        EXPECT_EQ((Rgb{oddRgb.rgb[3 * i], oddRgb.rgb[3 * i + 1], oddRgb.rgb[3 * i + 2]}), c.rgb()) << i;
    }

    // Each pixel becomes 0xFF on top, then red, green, blue: (10, 20, 30) gives 0xFF0A141E.
    std::vector<std::uint32_t> xrgb(6);
    toXrgb32(s, xrgb);
    EXPECT_EQ(xrgb[1], 0xFF0A141Eu);
    EXPECT_EQ(xrgb[5], 0xFFC0C0C0u);
    EXPECT_EQ(xrgb[0], 0xFF010203u);
}

} // namespace
} // namespace zx
