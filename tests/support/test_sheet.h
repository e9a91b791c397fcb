#pragma once
// A coordinate-encoded graphics sheet for drawing tests. Every pixel's value is a function of its
// sheet position alone, so that any window of a few pixels tells where in the sheet it came from:
// a test can find which picture (and which part of it, after clipping) landed where in a picture
// the code under test drew, and name it after the sheet map. One pixel in eight is 0 (transparent),
// on a fixed diagonal pattern, so transparent and opaque blits differ wherever a picture lies.
//
// An 8-bit pixel cannot name one of the map's thousand-odd pictures by itself; a window can.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"
#include "common/gfx/sheet_map.h"
#include "common/io/file_io.h"

namespace zx::test {

// The value at (x, y) of the test sheet (any x, y; the sheet itself is 1024 × 896).
std::uint8_t testSheetPixel(std::int32_t x, std::int32_t y);

// The whole test sheet, built once.
const Sheet& testSheet();

// Colours to look at the test sheet with (index 0 black; all 256 distinct).
Palette testSheetColours();

// The test sheet as a graphics file that the game's reader accepts.
Bytes testGraphicsFile();

// That file written to `file`.
void writeTestGraphicsFile(const std::filesystem::path& file);

// Every picture of the sheet map, frame by frame and variant by variant, with a readable name
// such as "padlock(frame 3, colour 2)".
struct SheetPicture {
    std::string name;
    SheetRect rect;
};
const std::vector<SheetPicture>& sheetMapPictures();

// The pictures whose rectangle holds the sheet pixel (x, y) (several where the map overlaps).
std::vector<const SheetPicture*> picturesAt(std::int32_t x, std::int32_t y);

// Whether `image` holds the test sheet's window `from` at (dx, dy). With `transparent`, pixels
// where the sheet holds 0 are not compared (they show whatever was there before).
bool showsSheetWindow(const IndexedImage& image, std::int32_t dx, std::int32_t dy, SheetRect from, bool transparent);

// The w × h windows of the test sheet that `image` shows at (dx, dy); normally exactly one.
std::vector<SheetRect> findSheetWindow(const IndexedImage& image, std::int32_t dx, std::int32_t dy, std::int32_t w,
                                       std::int32_t h, bool transparent);

// "padlock(frame 3, colour 2)" for a whole picture, "padlock(frame 3, colour 2) part +4,+0 20x28"
// for a part of one, or "sheet 100,200 20x28" when no picture of the map holds the window.
std::string describeSheetWindow(SheetRect window);

} // namespace zx::test
