// The installer's background: "Setup.gfx" read with the checked reader (a bad file is a missing
// one), its palette with the system's colours, and the picture tiled over the window.

#include "setup/setup_background.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/gfx/graphics_file.h"
#include "common/io/file_io.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Builds a 4×2 picture in which the pixel at (x, y) holds 20 + 10y + x, so row 0 holds 20..23 and
// row 1 holds 30..33. Every pixel differs, so the tiling check can tell which picture pixel landed
// on which surface pixel.
IndexedImage smallPicture()
{
    IndexedImage picture(4, 2);
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::int32_t x = 0; x < 4; ++x) picture.at(x, y) = static_cast<std::uint8_t>(20 + 10 * y + x);
    return picture;
}

// Entry i is (i, 255 − i, 7), so index 10 reads (10, 245, 7) and index 245 reads (245, 10, 7). A
// wrong index or a swapped channel would fail the checks below.
Palette fileColours()
{
    Palette colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7, 0};
    return colours;
}

class SetupBackgroundTest : public ::testing::Test {
protected:
    // Always writes to the same "Setup.gfx" in the temporary folder and replaces what was there. A
    // failed write counts as a test failure, but the path is still returned.
    std::filesystem::path write(const Bytes& bytes)
    {
        const auto path = dir / "Setup.gfx";
        EXPECT_TRUE(writeFileReplacing(path, bytes));
        return path;
    }

    test::TempDir dir;
    StandardSystemPalette system;
};

TEST_F(SetupBackgroundTest, ReadsThePictureAndKeepsTheSystemColours)
{
    const SetupBackground bg = loadSetupBackground(write(encodeGraphicsFile(smallPicture(), fileColours())), system);
    EXPECT_EQ(bg.picture, smallPicture());
    EXPECT_EQ(bg.palette[10].rgb(), (Rgb{10, 245, 7}));
    EXPECT_EQ(bg.palette[245].rgb(), (Rgb{245, 10, 7}));
    // The ends of the palette do not take the file's colours: entry 0 is the first system colour
    // and entry 255 is StandardStaticColours[19].
    EXPECT_EQ(bg.palette[0], StandardStaticColours[0]);
    EXPECT_EQ(bg.palette[255], StandardStaticColours[19]);
}

TEST_F(SetupBackgroundTest, AMissingOrBadFileGivesNoPictureAndNoFileColours)
{
    Bytes good = encodeGraphicsFile(smallPicture(), fileColours());
    Bytes claimsMore = good;
    claimsMore[2] = static_cast<std::uint8_t>(claimsMore[2] + 100); // file size beyond the bytes there
    // Keeps only the first 600 bytes of a valid file, so the file stops partway through.
    Bytes cut(good.begin(), good.begin() + 600);
    for (const auto& path : {dir / "absent.gfx", write(claimsMore), write(cut)}) {
        SCOPED_TRACE(path.string());
        const SetupBackground bg = loadSetupBackground(path, system);
        EXPECT_TRUE(bg.picture.empty());
        // Without a file, a non-system entry such as 10 stays black, while the system entries such
        // as 7 are still filled in.
        EXPECT_EQ(bg.palette[10].rgb(), (Rgb{0, 0, 0}));
        EXPECT_EQ(bg.palette[7], StandardStaticColours[7]);
    }
}

TEST_F(SetupBackgroundTest, TilesThePictureFromTheTopLeftOrFillsWithoutOne)
{
    SetupBackground bg = loadSetupBackground(write(encodeGraphicsFile(smallPicture(), fileColours())), system);
    // The surface is 10×5, which is not a multiple of the 4×2 picture, so the last tiles are
    // partial: columns 8 and 9 show picture columns 0 and 1, and row 4 shows picture row 0.
    ClientSurface surface(10, 5, Palette{});
    paintSetupBackground(surface, bg, 8);
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 10; ++x)
            ASSERT_EQ(surface.pixels.at(x, y), bg.picture.at(x % 4, y % 2)) << x << "," << y;
    EXPECT_EQ(surface.palette, bg.palette);

    // With an empty picture, the third argument 8 becomes the index that fills every pixel.
    bg.picture = IndexedImage();
    paintSetupBackground(surface, bg, 8);
    EXPECT_EQ(surface.pixels, IndexedImage(10, 5, 8));
}

} // namespace
} // namespace zx
