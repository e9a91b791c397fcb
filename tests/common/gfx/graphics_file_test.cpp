/*
 * Checks the graphics-file reader against bitmaps built byte by byte. tinyBitmap lays out the
 * standard bitmap headers, a 256-entry colour table and eight pixel bytes. Each test either parses
 * those bytes directly with parseGraphicsFile or writes them to a temporary folder for
 * readGraphicsFile. The Refusals table spoils one header field or the length at a time, and every
 * spoiled copy must come back Unusable with nothing half-filled. The second argument chooses the
 * size rule: WholeSheetMap demands a picture big enough for the sheet map, while AnyPicture takes
 * any consistent size.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/gfx/graphics_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void setU32(Bytes& bytes, std::size_t at, std::uint32_t v)
{
    // Stores v little-endian, lowest byte first, as bitmap header fields are laid out; at + 3 must
    // lie inside bytes.
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 4 × 2 picture written by hand: the file's first row (1 2 3 4) is the bottom one.
Bytes tinyBitmap()
{
    // Starts as a zero-filled block as long as the pixel offset, so both headers and the whole
    // colour table fit before the pixels and setU32 can write into it.
    Bytes b(GraphicsPixelOffset, 0);
    b[0] = 'B';
    b[1] = 'M';
    // Offset 2 holds the total file size, here the headers plus the 8 pixel bytes; offset 10 holds
    // the pixel offset, 14 the info header size, and 18 and 22 the width and height.
    setU32(b, 2, GraphicsPixelOffset + 8);
    setU32(b, 10, GraphicsPixelOffset);
    setU32(b, 14, 40);
    setU32(b, 18, 4);
    setU32(b, 22, 2);
    // Colour table entries start at byte 54 in blue, green, red, reserved order. Entry 200 becomes
    // blue 200, green 55, red 100, which the first test expects as PaletteEntry{100, 55, 200,
    // ...}.
    for (std::size_t i = 0; i < 256; ++i) {
        b[54 + 4 * i] = static_cast<std::uint8_t>(i);           // blue
        b[54 + 4 * i + 1] = static_cast<std::uint8_t>(255 - i); // green
        b[54 + 4 * i + 2] = static_cast<std::uint8_t>(i / 2);   // red
        b[54 + 4 * i + 3] = 0xEE;                               // reserved, kept raw
    }
    // Two rows of four bytes need no padding to a four-byte boundary, so 8 bytes fill the picture
    // exactly.
    for (int v = 1; v <= 8; ++v) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

TEST(GraphicsFile, StoresRowsBottomUpAndKeepsHeadersAndColours)
{
    const Bytes bytes = tinyBitmap();
    const GraphicsFileRead read = parseGraphicsFile(bytes, AnyPicture);
    ASSERT_EQ(read.status, GraphicsReadStatus::Loaded);
    const Sheet& s = read.file.sheet;
    ASSERT_EQ(s.width(), 4);
    ASSERT_EQ(s.height(), 2);
    EXPECT_EQ(s.at(0, 0), 5); // top row = last row stored
    EXPECT_EQ(s.at(3, 0), 8);
    EXPECT_EQ(s.at(0, 1), 1);
    EXPECT_EQ(s.at(3, 1), 4);

    EXPECT_EQ(read.file.fileColours[200], (PaletteEntry{100, 55, 200, PC_NOCOLLAPSE}));
    EXPECT_EQ(read.file.colourTable[4 * 200 + 3], 0xEE);
    EXPECT_EQ(read.file.fileHeader[0], 'B');
    EXPECT_EQ(read.file.infoHeader[4], 4); // width, as read
}

TEST(GraphicsFile, TheTestSheetFileLoadsForTheGameUnchanged)
{
    test::TempDir dir;
    writeBytes(dir / GraphicsFileName, test::testGraphicsFile());
    const GraphicsFileRead read = readGraphicsFile(dir / GraphicsFileName, WholeSheetMap);
    ASSERT_EQ(read.status, GraphicsReadStatus::Loaded);
    EXPECT_EQ(read.file.sheet, test::testSheet());
    EXPECT_EQ(read.file.fileColours[77].rgb(), test::testSheetColours()[77].rgb());
}

TEST(GraphicsFile, BytesAfterTheClaimedPixelsAreIgnored)
{
    Bytes bytes = tinyBitmap();
    // Adds 100 bytes past the size the headers claim; the reader must neither fail nor take them
    // as pixels.
    bytes.insert(bytes.end(), 100, 0xAB);
    test::TempDir dir;
    writeBytes(dir / "x.gfx", bytes);
    const GraphicsFileRead read = readGraphicsFile(dir / "x.gfx", AnyPicture);
    ASSERT_EQ(read.status, GraphicsReadStatus::Loaded);
    EXPECT_EQ(read.file.sheet.at(3, 1), 4);
}

struct Refusal {
    const char* name;
    void (*spoil)(Bytes&);
};

// Each spoiler breaks one agreement between header and length on a fresh tinyBitmap copy. A pixel
// offset + 9 points past a file of offset + 8 bytes. A height of 3 needs 12 pixel bytes where only
// 8 exist.
const Refusal Refusals[] = {
    {"shorter than the colour table", [](Bytes& b) { b.resize(GraphicsPixelOffset - 1); }},
    {"claims more pixel bytes than it holds", [](Bytes& b) { b.pop_back(); }},
    {"pixel offset beyond the file size", [](Bytes& b) { setU32(b, 10, GraphicsPixelOffset + 9); }},
    {"picture larger than the pixel bytes", [](Bytes& b) { setU32(b, 22, 3); }},
    {"zero width", [](Bytes& b) { setU32(b, 18, 0); }},
    {"negative height (top-down rows)", [](Bytes& b) { setU32(b, 22, static_cast<std::uint32_t>(-2)); }},
    {"size overflowing 32 bits",
     [](Bytes& b) {
         // 0x10000 × 0x10000 is 2^32, which wraps to zero in 32 bits, so the true size only shows
         // in wider arithmetic.
         setU32(b, 18, 0x10000);
         setU32(b, 22, 0x10000);
     }},
};

TEST(GraphicsFile, RefusesFilesWhoseSizesDisagree)
{
    test::TempDir dir;
    for (const Refusal& r : Refusals) {
        SCOPED_TRACE(r.name);
        Bytes bytes = tinyBitmap();
        r.spoil(bytes);
        const GraphicsFileRead parsed = parseGraphicsFile(bytes, AnyPicture);
        EXPECT_EQ(parsed.status, GraphicsReadStatus::Unusable);
        EXPECT_FALSE(parsed.file.hasSheet());
        EXPECT_EQ(parsed.file.fileColours[200], PaletteEntry{}); // nothing half-read

        writeBytes(dir / "x.gfx", bytes);
        EXPECT_EQ(readGraphicsFile(dir / "x.gfx", AnyPicture).status, GraphicsReadStatus::Unusable);
    }
}

TEST(GraphicsFile, GameAndEditorNeedTheWholeSheetMapTheInstallerDoesNot)
{
    const struct {
        std::int32_t width, height;
        bool gameAccepts;
    } cases[] = {{1024, 896, true}, {1020, 896, false}, {1024, 895, false}, {1028, 900, true}, {8, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Pixel value 9 and an empty palette only give the encoder something to write; the size is
        // what is under test.
        const Bytes bytes = encodeGraphicsFile(Sheet(c.width, c.height, 9), Palette{});
        const auto expected = c.gameAccepts ? GraphicsReadStatus::Loaded : GraphicsReadStatus::Unusable;
        EXPECT_EQ(parseGraphicsFile(bytes, WholeSheetMap).status, expected);
        EXPECT_EQ(parseGraphicsFile(bytes, AnyPicture).status, GraphicsReadStatus::Loaded);
    }
}

} // namespace
} // namespace zx
