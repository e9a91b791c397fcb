/*
 * Checks the PNG encoder by decoding its output with a test decoder and comparing pixels. gradient
 * makes opaque RGB pictures and coverageRamp makes RGBA ones whose alpha steps through many
 * values. encodePng gives PNG colour type 2 (RGB) for an RgbImage and 6 (RGBA) for an RgbaImage.
 * It returns empty bytes for an image whose buffer does not match its size, and writePng puts the
 * same bytes in a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <tuple>

#include "common/gfx/png_writer.h"
#include "tests/support/png_pixels.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

RgbImage gradient(std::int32_t w, std::int32_t h)
{
    RgbImage image{w, h, {}};
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            for (std::uint8_t v :
                 {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y)})
                image.rgb.push_back(v);
    return image;
}

// Every alpha from clear to opaque, with colours that must survive under any coverage.
RgbaImage coverageRamp(std::int32_t w, std::int32_t h)
{
    RgbaImage image{w, h, {}};
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            for (std::uint8_t v : {static_cast<std::uint8_t>(200 - x), static_cast<std::uint8_t>(y * 7),
                                   static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>((x + y * w) % 256)})
                image.rgba.push_back(v);
    return image;
}

TEST(PngWriter, OpaquePicturesReadBackPixelForPixel)
{
    for (const auto& [w, h] : {std::tuple{1, 1}, std::tuple{3, 2}, std::tuple{200, 120}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const RgbImage image = gradient(w, h);
        const Bytes png = encodePng(image);
        EXPECT_EQ(test::pngColourType(png), 2);
        const auto back = test::decodePng(png);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width, w);
        ASSERT_EQ(back->height, h);
        // The decoder returns RGBA, so each source RGB pixel must match the first three channels
        // and come back fully opaque.
        for (std::size_t i = 0; i < image.rgb.size() / 3; ++i) {
            for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(back->rgba[i * 4 + k], image.rgb[i * 3 + k]) << "pixel " << i;
            ASSERT_EQ(back->rgba[i * 4 + 3], 255) << "pixel " << i;
        }
    }
}

TEST(PngWriter, PicturesWithCoverageKeepColourAndAlphaUnpremultiplied)
{
    const RgbaImage image = coverageRamp(16, 16); // 256 pixels: every alpha once
    const Bytes png = encodePng(image);
    EXPECT_EQ(test::pngColourType(png), 6);
    const auto back = test::decodePng(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->height, 16);
    // Exact equality, even where alpha is 0, shows the colour was stored unpremultiplied.
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(PngWriter, CompressesAndGivesTheSameBytesEveryTime)
{
    // A flat picture of 640×480 is 900 KiB of pixels; compressed it is a few KiB.
    RgbImage flat{640, 480, std::vector<std::uint8_t>(640 * 480 * 3, 0x40)};
    const Bytes png = encodePng(flat);
    // 640 × 480 × 3 is 921600 bytes, so the bound is 18432 bytes.
    EXPECT_LT(png.size(), flat.rgb.size() / 50);
    EXPECT_EQ(encodePng(flat), png);
    // Two encodings of equal input are compared byte for byte, for RGBA as well as RGB.
    EXPECT_EQ(encodePng(coverageRamp(40, 9)), encodePng(coverageRamp(40, 9)));
}

TEST(PngWriter, RefusesImagesWithoutPixelsAndWritesTheFileOtherwise)
{
    EXPECT_TRUE(encodePng(RgbImage{}).empty());
    // A 2 × 2 RGB picture needs 12 bytes, so 11 is refused.
    EXPECT_TRUE(encodePng(RgbImage{2, 2, Bytes(11)}).empty());  // one byte short
    // A 2 × 2 RGBA picture needs 16 bytes; 12 is only the RGB size.
    EXPECT_TRUE(encodePng(RgbaImage{2, 2, Bytes(12)}).empty()); // RGB-sized, four short
    EXPECT_TRUE(encodePng(RgbaImage{0, 3, {}}).empty());

    test::TempDir dir;
    // A refused image produces no file at all, not an empty one.
    EXPECT_FALSE(writePng(dir / "empty.png", RgbImage{}));
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    const auto fileBytes = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_TRUE(writePng(dir / "shot.png", gradient(5, 4)));
    EXPECT_EQ(fileBytes("shot.png"), encodePng(gradient(5, 4)));
    ASSERT_TRUE(writePng(dir / "icon.png", coverageRamp(5, 4)));
    EXPECT_EQ(fileBytes("icon.png"), encodePng(coverageRamp(5, 4)));
    // Fails when the parent folder does not exist rather than creating it.
    EXPECT_FALSE(writePng(dir / "no-such-dir" / "shot.png", gradient(5, 4)));
}

} // namespace
} // namespace zx
