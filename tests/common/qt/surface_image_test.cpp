// The window's picture of its client surface: every pixel through the palette, and a palette
// change seen by the next frame even though the colour table is kept between frames.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "common/qt/surface_image.h"

namespace zx {
namespace {

Palette rampPalette(std::uint8_t green)
{
    Palette p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = {static_cast<std::uint8_t>(i), green, static_cast<std::uint8_t>(255 - i), 0};
    return p;
}

TEST(SurfaceImage, EveryPixelShowsItsPaletteColourAndFollowsPaletteAndSizeChanges)
{
    // Odd widths leave pixels after the last group of four.
    for (const auto& [w, h] : {std::pair{7, 3}, std::pair{1, 1}, std::pair{12, 2}}) {
        ClientSurface surface(w, h, rampPalette(10));
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t x = 0; x < w; ++x) surface.pixels.at(x, y) = static_cast<std::uint8_t>(x * 37 + y * 101);
        SurfaceImage image;
        for (const std::uint8_t green : {std::uint8_t{10}, std::uint8_t{200}}) {
            surface.palette = rampPalette(green);
            const QImage& shown = image.convert(surface);
            ASSERT_EQ(shown.size(), QSize(w, h));
            for (std::int32_t y = 0; y < h; ++y)
                for (std::int32_t x = 0; x < w; ++x) {
                    const PaletteEntry c = surface.palette[surface.pixels.at(x, y)];
                    EXPECT_EQ(shown.pixel(x, y), qRgb(c.red, c.green, c.blue)) << x << "," << y << " green " << int{green};
                }
        }
    }
    // Only some pixels change between frames: exactly those must show their new colour.
    ClientSurface surface(70, 5, rampPalette(3));
    SurfaceImage frames;
    frames.convert(surface);
    const std::pair<int, int> changed[] = {{0, 0}, {31, 1}, {32, 1}, {69, 4}, {40, 2}};
    for (const auto& [x, y] : changed) surface.pixels.at(x, y) = static_cast<std::uint8_t>(100 + x);
    const QImage& next = frames.convert(surface);
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 70; ++x) {
            const PaletteEntry c = surface.palette[surface.pixels.at(x, y)];
            EXPECT_EQ(next.pixel(x, y), qRgb(c.red, c.green, c.blue)) << x << "," << y;
        }

    SurfaceImage image;
    EXPECT_EQ(image.convert(ClientSurface(5, 4, rampPalette(0))).size(), QSize(5, 4));
    EXPECT_EQ(image.convert(ClientSurface(3, 9, rampPalette(0))).size(), QSize(3, 9));
    EXPECT_TRUE(image.convert(ClientSurface()).isNull());
}

// Enlarged, every surface pixel is a k × k block of its colour, in whole frames and in the runs
// of a frame that changed only in places, and a new factor starts the picture afresh.
TEST(SurfaceImage, EnlargedEverySurfacePixelIsABlockOfItsColour)
{
    ClientSurface surface(70, 5, rampPalette(3));
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 70; ++x) surface.pixels.at(x, y) = static_cast<std::uint8_t>(x * 3 + y * 50);
    const auto expectBlocks = [&surface](const QImage& shown, std::int32_t k) {
        ASSERT_EQ(shown.size(), QSize(70 * k, 5 * k));
        for (std::int32_t y = 0; y < 5 * k; ++y)
            for (std::int32_t x = 0; x < 70 * k; ++x) {
                const PaletteEntry c = surface.palette[surface.pixels.at(x / k, y / k)];
                ASSERT_EQ(shown.pixel(x, y), qRgb(c.red, c.green, c.blue)) << x << "," << y << " at " << k;
            }
    };
    SurfaceImage image;
    for (const std::int32_t k : {3, 2, 1, 4, 5}) {
        expectBlocks(image.convert(surface, k), k);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{33, 1}, std::pair{69, 4}})
            surface.pixels.at(x, y) = static_cast<std::uint8_t>(surface.pixels.at(x, y) + 1);
        expectBlocks(image.convert(surface, k), k);
    }
}

// The pieces a frame reports as changed are what the window repaints: every changed pixel must lie
// in one, they must not overlap, and they must not reach a run of 32 pixels that did not change.
TEST(SurfaceImage, ChangedPiecesCoverEveryChangeAndOnlyChangedRuns)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"one pixel", {{5, 2}}},
        {"a run's last and the next run's first", {{31, 0}, {32, 0}}},
        {"one run in rows after each other, and again after a gap", {{40, 1}, {41, 2}, {40, 3}, {40, 6}}},
        {"the short last run, last row", {{69, 7}}},
        {"corners", {{0, 0}, {69, 0}, {0, 7}, {69, 7}}},
    };
    for (const std::int32_t k : {1, 3}) {
        for (const Case& c : cases) {
            ClientSurface surface(70, 8, rampPalette(3));
            SurfaceImage image;
            image.convert(surface, k);
            ASSERT_EQ(image.changed(), std::vector<QRect>{QRect(0, 0, 70 * k, 8 * k)}) << "a first frame is whole";
            for (const auto& [x, y] : c.pixels) surface.pixels.at(x, y) = 9;
            image.convert(surface, k);
            const std::vector<QRect>& pieces = image.changed();
            for (const auto& [x, y] : c.pixels) {
                const QRect block(x * k, y * k, k, k);
                EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](const QRect& p) { return p.contains(block); }))
                    << c.what << ": " << x << "," << y << " at " << k;
            }
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(pieces[i].intersects(pieces[j])) << c.what;
                // Each row of each run a piece covers holds a change.
                for (std::int32_t y = pieces[i].top() / k; y <= pieces[i].bottom() / k; ++y)
                    for (std::int32_t x = pieces[i].left() / k; x <= pieces[i].right() / k; x += 32)
                        EXPECT_TRUE(std::any_of(c.pixels.begin(), c.pixels.end(),
                                                [&](const auto& p) { return p.second == y && p.first / 32 == x / 32; }))
                            << c.what << ": row " << y << " run at " << x << " at " << k;
            }
            image.convert(surface, k);
            EXPECT_TRUE(image.changed().empty()) << c.what << ": nothing changed since";
        }
    }
}

} // namespace
} // namespace zx
