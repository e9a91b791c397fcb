// The graphics the build generates: read back with the game's own reader and checked against the
// sheet map, picture by picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/gfx/font.h"
#include "common/gfx/graphics_file.h"
#include "common/gfx/sheet_map.h"
#include "common/io/file_io.h"
#include "tests/support/png_pixels.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

// Falls back to "data" relative to the working directory when ZARNIX_DATA_DIR is unset. The tests
// then depend on where the test binary is started.
std::filesystem::path dataDir()
{
    const char* dir = std::getenv("ZARNIX_DATA_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path("data");
}

// A missing or unreadable file becomes empty bytes rather than an error. Callers detect it through
// size or emptiness checks.
Bytes fileBytes(const std::filesystem::path& path)
{
    std::optional<Bytes> bytes = readFileBytes(path);
    return bytes ? *bytes : Bytes{};
}

// Reads a little-endian 32-bit value at `at`; the caller must ensure at + 3 is inside `b`. The top
// byte is cast first because shifting a promoted int by 24 could reach its sign bit. For example,
// bytes 36 00 00 00 give 54.
std::uint32_t u32At(const Bytes& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The generated sheet, read once for all tests.
const GraphicsFile& generated()
{
    // The function-local static is built once, on the first call, and is shared by every later
    // test. The read status is dropped here, so whether a sheet was found is checked only through
    // `hasSheet` in the fixture.
    static const GraphicsFile file = [] {
        GraphicsFileRead read = parseGraphicsFile(fileBytes(dataDir() / GraphicsFileName), WholeSheetMap);
        return read.file;
    }();
    return file;
}

const Sheet& sheetPicture() { return generated().sheet; }

// Counts non-zero palette indices; index 0 is the transparent colour throughout these tests. For a
// 2 × 2 rectangle with one zero pixel the count is 3.
int drawnPixels(SheetRect r)
{
    int n = 0;
    for (std::int32_t y = r.y; y < r.y + r.h; ++y)
        for (std::int32_t x = r.x; x < r.x + r.w; ++x) n += sheetPicture().at(x, y) != 0;
    return n;
}

// Checks the top and bottom rows, then the left and right columns. The corners are read twice,
// which does not change the result.
bool borderIsTransparent(SheetRect r)
{
    for (std::int32_t x = r.x; x < r.x + r.w; ++x)
        if (sheetPicture().at(x, r.y) != 0 || sheetPicture().at(x, r.y + r.h - 1) != 0) return false;
    for (std::int32_t y = r.y; y < r.y + r.h; ++y)
        if (sheetPicture().at(r.x, y) != 0 || sheetPicture().at(r.x + r.w - 1, y) != 0) return false;
    return true;
}

// Only `a`'s width and height are used, so `b` must be at least as large; it is compared pixel for
// pixel at the same offsets.
bool samePixels(SheetRect a, SheetRect b)
{
    for (std::int32_t y = 0; y < a.h; ++y)
        for (std::int32_t x = 0; x < a.w; ++x)
            if (sheetPicture().at(a.x + x, a.y + y) != sheetPicture().at(b.x + x, b.y + y)) return false;
    return true;
}

std::string describe(SheetRect r)
{
    return test::describeSheetWindow(r) + " at " + std::to_string(r.x) + "," + std::to_string(r.y);
}

// A failed ASSERT in SetUp skips the body of every GeneratedSheet test, so a missing graphics file
// gives one clear message per test instead of a cascade.
class GeneratedSheet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(generated().hasSheet()) << "no usable " << (dataDir() / GraphicsFileName); }
};

// The offsets are those of the BMP file header and its info header: 2 file size, 10 pixel-data
// offset, 18 width, 22 height, 28 bits per pixel, 30 compression.
TEST_F(GeneratedSheet, IsAnUncompressedEightBitBitmapOfTheSheetSize)
{
    const Bytes b = fileBytes(dataDir() / GraphicsFileName);
    ASSERT_GE(b.size(), GraphicsPixelOffset);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32At(b, 2), b.size());
    EXPECT_EQ(u32At(b, 10), GraphicsPixelOffset);
    EXPECT_EQ(u32At(b, 18), static_cast<std::uint32_t>(sheet::MinWidth));
    EXPECT_EQ(u32At(b, 22), static_cast<std::uint32_t>(sheet::MinHeight)) << "positive height: bottom-up rows";
    EXPECT_EQ(b[28] | (b[29] << 8), 8) << "bits per pixel";
    EXPECT_EQ(u32At(b, 30), 0u) << "no compression";
    // One byte per pixel with nothing between or after the rows: the file holds exactly the header
    // plus width × height bytes.
    EXPECT_EQ(b.size(), GraphicsPixelOffset + sheet::MinWidth * sheet::MinHeight);
}

TEST_F(GeneratedSheet, UsesOnlyTheArtColoursAndTransparency)
{
    // One counter per palette index, filled from every pixel of the sheet.
    std::array<int, 256> uses{};
    for (const std::uint8_t v : sheetPicture().pixels()) ++uses[v];
    for (int i = 1; i < 256; ++i) {
        if (isStaticColourIndex(i)) {
            EXPECT_EQ(uses[static_cast<std::size_t>(i)], 0) << "system colour " << i << " used";
        }
    }
    // Distinct RGB triples are counted, so two palette slots with the same colour count once.
    // Indices 10..245 give the 236 colours the message speaks of.
    std::set<std::array<std::uint8_t, 3>> colours;
    for (int i = 10; i < 246; ++i) {
        const PaletteEntry& e = generated().fileColours[static_cast<std::size_t>(i)];
        if (uses[static_cast<std::size_t>(i)] > 0) colours.insert({e.red, e.green, e.blue});
    }
    EXPECT_GT(colours.size(), 200u) << "the art should use most of its 236 colours";
}

// Pictures the game copies without transparency: every pixel shows.
std::vector<SheetRect> opaquePictures()
{
    using namespace sheet;
    // Holds the rectangles of every opaque picture: wall and floor tiles per design row, gate
    // animations, key slots, box border pieces and single pictures.
    std::vector<SheetRect> r;
    for (const std::int32_t row : DesignRows) {
        for (int v = 0; v < WallPatterns; ++v) r.push_back(wallTile(v, row));
        for (int v = 0; v < FloorPatterns; ++v) r.push_back(floorTile(v, row));
    }
    for (int i = 0; i < GateFrames; ++i) {
        r.push_back(startField(i));
        r.push_back(exitField(i));
        for (int t = 1; t <= 3; ++t) r.push_back(teleport(i, t));
    }
    for (int c = 0; c < ColourCount; ++c) {
        r.push_back(keySlotBackground(c));
        r.push_back(keySlotIcon(c));
        for (int d = 0; d < 10; ++d) r.push_back(keySlotDigit(d, c));
    }
    for (int t = 0; t < 2; ++t)
        for (const std::int32_t y : {BoxTopBottomEdgeY, BoxLeftRightEdgeY, BoxTopLeftCornerY, BoxBottomLeftCornerY,
                                     BoxTopRightCornerY, BoxBottomRightCornerY})
            r.push_back({boxPieceX(t), y, BoxPieceSize, BoxPieceSize});
    // The last entry covers 24 × 6 pixels starting at the first performance-bar cell, a span taken
    // as one opaque block.
    r.insert(r.end(), {TeleportPlain,
                       VoidTexture,
                       PanelBackground,
                       BoxFillPattern,
                       PerformanceMeter,
                       StartBackdropStrip,
                       StartPicture,
                       {performanceBarCell(0).x, performanceBarCell(0).y, 24, 6}});
    return r;
}

TEST_F(GeneratedSheet, OpaquePicturesHaveNoTransparentPixels)
{
    for (const SheetRect& r : opaquePictures()) EXPECT_EQ(drawnPixels(r), r.w * r.h) << describe(r);
}

TEST_F(GeneratedSheet, EveryPictureOfTheMapHoldsSomething)
{
    // Codes 32, 127 and 160 are space, DEL and no-break space. Their glyphs are expected to hold
    // no ink.
    const std::set<int> blankCodes{32, 127, 160};
    for (const test::SheetPicture& p : test::sheetMapPictures()) {
        const SheetRect& r = p.rect;
        // A map picture is treated as one of these glyphs only if it has glyph height and starts
        // exactly where that code's glyph does.
        const bool blankGlyph = r.h == GlyphHeight && std::any_of(blankCodes.begin(), blankCodes.end(), [&](int code) {
                                    const Glyph& g = GlyphTable[static_cast<std::size_t>(code)];
                                    return g.x == r.x && g.y == r.y;
                                });
        if (blankGlyph) {
            EXPECT_EQ(drawnPixels(r), 0) << p.name << " should be blank";
            continue;
        }
        // At least 8 % of the area must be drawn; a 16 × 16 picture (256 pixels) needs 21 pixels,
        // since 21·100 ≥ 256·8 = 2048.
        EXPECT_GE(drawnPixels(r) * 100, r.w * r.h * 8) << p.name << " is (nearly) empty";
    }
}

// Sprites that are drawn inside a field or move about: nothing may touch their edge, or it would
// be cut off in a straight line.
TEST_F(GeneratedSheet, SpritesKeepATransparentBorder)
{
    using namespace sheet;
    // Collects every moving or field-drawn sprite: each figure's walk and turn frames, the
    // coloured items per colour, and the single animations.
    std::vector<SheetRect> sprites;
    for (int figure = 0; figure < 4; ++figure) {
        for (int facing = 0; facing < 4; ++facing)
            for (int f = 0; f < WalkFrames; ++f) sprites.push_back(figureWalk(figure, facing, f));
        for (int k = 0; k < TurnFrames; ++k) sprites.push_back(figureTurn(figure, k));
    }
    for (int c = 0; c < ColourCount; ++c) {
        for (int i = 0; i < PadlockFrames; ++i) sprites.push_back(padlock(i, c));
        for (int i = 0; i < KeyFrames; ++i) sprites.push_back(key(i, c));
        for (int i = 0; i < DiamondFrames; ++i) sprites.push_back(diamond(i, c));
    }
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < HeartFrames; ++i) sprites.push_back(heart(i, v));
    for (int d = 0; d < 4; ++d) sprites.push_back(arrow(d));
    for (int i = 0; i < BombFrames; ++i) sprites.push_back(bomb(i));
    for (int i = 0; i < ExplosiveBombFrames; ++i) sprites.push_back(explosiveBomb(i));
    for (int v = 0; v < 3; ++v)
        for (int i = 0; i < NumberFrames; ++i) sprites.push_back(number(i, v));
    for (int i = 0; i < RepairSetFrames; ++i) sprites.push_back(repairSet(i));
    for (int k = 1; k <= 3; ++k) sprites.push_back(missionIconRobots(k));
    // Each failure names the sprite through `describe`, so one bad frame does not hide the others.
    for (const SheetRect& r : sprites) EXPECT_TRUE(borderIsTransparent(r)) << describe(r);
}

TEST_F(GeneratedSheet, FiguresStandInTheLowerFieldWithTheHeadAbove)
{
    for (int figure = 0; figure < 4; ++figure) {
        for (int facing = 0; facing < 4; ++facing) {
            // The standing frame is split into two 32-pixel halves, one field-height each. The
            // head must reach above (more than 20 pixels) while most of the figure stays in the
            // lower half.
            const SheetRect r = sheet::figureWalk(figure, facing, sheet::StandingFrame);
            const SheetRect upper{r.x, r.y, r.w, 32}, lower{r.x, r.y + 32, r.w, 32};
            EXPECT_GT(drawnPixels(upper), 20) << describe(r) << ": nothing reaches into the field above";
            EXPECT_GT(drawnPixels(lower), drawnPixels(upper)) << describe(r) << ": the body belongs in its own field";
        }
    }
}

// The colour most of a picture's vivid pixels are closest to, among the references.
std::size_t dominantColour(SheetRect r, const std::vector<std::array<int, 3>>& references)
{
    // One vote counter per reference colour.
    std::vector<int> votes(references.size(), 0);
    for (std::int32_t y = r.y; y < r.y + r.h; ++y)
        for (std::int32_t x = r.x; x < r.x + r.w; ++x) {
            const std::uint8_t v = sheetPicture().at(x, y);
            if (v == 0) continue;
            const PaletteEntry& e = generated().fileColours[v];
            const int hi = std::max({e.red, e.green, e.blue}), lo = std::min({e.red, e.green, e.blue});
            // A pixel counts as vivid when its largest and smallest channels differ by at least
            // 70. For example, (240, 200, 40) gives 200 − 40 = 200 and votes.
            if (hi - lo < 70) continue; // greys and outlines say nothing about the colour
            std::size_t best = 0;
            int bestD = 1 << 30;
            for (std::size_t k = 0; k < references.size(); ++k) {
                const int dr = e.red - references[k][0], dg = e.green - references[k][1],
                          db = e.blue - references[k][2];
                // Squared RGB distance; the first reference with the smallest distance wins. (240,
                // 200, 40) against yellow (245, 210, 30) gives 25 + 100 + 100 = 225.
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestD) {
                    bestD = d;
                    best = k;
                }
            }
            ++votes[best];
        }
    // On a tie max_element returns the first maximum. A picture with no vivid pixels has all votes
    // at zero and yields 0.
    return static_cast<std::size_t>(std::max_element(votes.begin(), votes.end()) - votes.begin());
}

TEST_F(GeneratedSheet, ColouredPicturesFollowTheColourNumbers)
{
    // Keys, padlocks, diamonds and key slots: 0 green, 1 yellow, 2 orange, 3 red, 4 pink, 5 blue.
    const std::vector<std::array<int, 3>> keyColours{
        {{50, 200, 70}, {245, 210, 30}, {245, 134, 28}, {226, 38, 46}, {240, 90, 200}, {47, 123, 240}}};
    for (int c = 0; c < sheet::ColourCount; ++c) {
        for (const SheetRect r :
             {sheet::key(0, c), sheet::padlock(0, c), sheet::diamond(0, c), sheet::keySlotIcon(c),
              sheet::keySlotDigit(8, c), sheet::missionIconPadlock(c), sheet::missionIconDiamond(c)})
            EXPECT_EQ(dominantColour(r, keyColours), static_cast<std::size_t>(c)) << describe(r);
    }
    // Robot kinds 1..3: pink, yellow, green.
    const std::vector<std::array<int, 3>> robotColours{{{240, 100, 180}, {242, 200, 30}, {76, 194, 58}}};
    // Kinds 1..3 are compared against robotColours index kind − 1. Walk frame 2 of facing 0 is the
    // standing frame used in `RobotKindsDifferInShapeAsWellAsColour`.
    for (int kind = 1; kind <= 3; ++kind)
        for (const SheetRect r :
             {sheet::figureWalk(kind, 0, 2), sheet::figureTurn(kind, 5), sheet::missionIconRobots(kind)})
            EXPECT_EQ(dominantColour(r, robotColours), static_cast<std::size_t>(kind - 1)) << describe(r);
}

TEST_F(GeneratedSheet, RobotKindsDifferInShapeAsWellAsColour)
{
    // Compare where the robots' standing pictures are drawn at all, ignoring their colours.
    for (int a = 1; a <= 3; ++a) {
        for (int b = a + 1; b <= 3; ++b) {
            // Both rectangles are walked with `ra`'s size. A pixel counts when it is drawn in
            // exactly one of the two pictures.
            const SheetRect ra = sheet::figureWalk(a, 0, 2), rb = sheet::figureWalk(b, 0, 2);
            int differ = 0;
            for (std::int32_t y = 0; y < ra.h; ++y)
                for (std::int32_t x = 0; x < ra.w; ++x)
                    differ +=
                        (sheetPicture().at(ra.x + x, ra.y + y) != 0) != (sheetPicture().at(rb.x + x, rb.y + y) != 0);
            EXPECT_GT(differ, 150) << "robot kinds " << a << " and " << b << " have nearly the same outline";
        }
    }
}

// Every animation moves: no frame repeats the one before it.
TEST_F(GeneratedSheet, AnimationFramesChangeFromFrameToFrame)
{
    using namespace sheet;
    std::vector<std::vector<SheetRect>> sequences;
    // Each call collects one animation's frames through `rectOf`. Only neighbouring frames are
    // compared later, so the last frame may equal the first, as a loop needs.
    const auto frames = [&](int count, auto rectOf) {
        std::vector<SheetRect> s;
        for (int i = 0; i < count; ++i) s.push_back(rectOf(i));
        sequences.push_back(s);
    };
    for (int figure = 0; figure < 4; ++figure)
        for (int facing = 0; facing < 4; ++facing)
            frames(WalkFrames, [&](int f) { return figureWalk(figure, facing, f); });
    for (int c = 0; c < ColourCount; ++c) {
        frames(PadlockFrames, [&](int i) { return padlock(i, c); });
        frames(KeyFrames, [&](int i) { return key(i, c); });
        frames(DiamondFrames, [&](int i) { return diamond(i, c); });
    }
    for (int v = 0; v < 2; ++v) frames(HeartFrames, [&](int i) { return heart(i, v); });
    frames(BombFrames, [](int i) { return bomb(i); });
    frames(ExplosiveBombFrames, [](int i) { return explosiveBomb(i); });
    for (int v = 0; v < 3; ++v) frames(NumberFrames, [&](int i) { return number(i, v); });
    frames(RepairSetFrames, [](int i) { return repairSet(i); });
    frames(GateFrames, [](int i) { return startField(i); });
    frames(GateFrames, [](int i) { return exitField(i); });
    for (int t = 1; t <= 3; ++t) frames(GateFrames, [&](int i) { return teleport(i, t); });
    frames(DemoSignFrames, [](int j) { return demoSign(j); });
    for (const auto& s : sequences)
        for (std::size_t i = 1; i < s.size(); ++i) EXPECT_FALSE(samePixels(s[i - 1], s[i])) << describe(s[i]);
}

TEST_F(GeneratedSheet, GlyphsStayInsideTheirWidths)
{
    // Codes 127..160 are left out as glyphs that are blank or not their own. Space (32) and
    // everything below it are never checked.
    for (int code = 33; code < 256; ++code) {
        if (code >= 127 && code <= 160) continue; // no glyph of their own, or blank
        const Glyph& g = GlyphTable[static_cast<std::size_t>(code)];
        EXPECT_GT(drawnPixels({g.x, g.y, g.width, GlyphHeight}), 0) << "code " << code << " has no ink";
        // The column after each glyph, and the first column of each row, separate the glyphs.
        EXPECT_EQ(drawnPixels({g.x + g.width, g.y, 1, GlyphHeight}), 0) << "code " << code << " runs past its width";
        EXPECT_EQ(drawnPixels({g.x - 1, g.y, 1, GlyphHeight}), 0) << "code " << code << " runs before its start";
    }
}

TEST_F(GeneratedSheet, TexturesRepeatAsTheyAreDrawn)
{
    // The void is drawn through a 32 × 32 window anywhere in its 64 × 64: it repeats every 32.
    const SheetRect v = sheet::VoidTexture;
    // The top-left 32 × 32 block must reappear 32 pixels to the right and 32 down. ASSERT stops at
    // the first mismatch instead of reporting thousands of pixels.
    for (std::int32_t y = 0; y < 32; ++y)
        for (std::int32_t x = 0; x < 32; ++x) {
            const std::uint8_t p = sheetPicture().at(v.x + x, v.y + y);
            ASSERT_EQ(sheetPicture().at(v.x + x + 32, v.y + y), p) << x << "," << y;
            ASSERT_EQ(sheetPicture().at(v.x + x, v.y + y + 32), p) << x << "," << y;
        }
    // Each backdrop strip is drawn 16 pixels left of the one above: its bands must depend on
    // x + y alone and repeat every 112 pixels to run on without a break.
    const SheetRect s = sheet::StartBackdropStrip;
    // Every pixel must equal the one up and right of it, wrapping at the strip width. So (5, 3)
    // equals (6, 2), which equals (7, 1), and the colour depends on (x + y) mod width only.
    for (std::int32_t y = 1; y < s.h; ++y)
        for (std::int32_t x = 0; x < s.w; ++x)
            ASSERT_EQ(sheetPicture().at(s.x + x, s.y + y), sheetPicture().at(s.x + (x + 1) % s.w, s.y + y - 1))
                << x << "," << y;
}

TEST(GeneratedSetupPicture, IsATileTheInstallerReads)
{
    // AnyPicture accepts a bitmap of any size here, unlike the fixed sheet map used for the game's
    // graphics.
    const GraphicsFileRead read = parseGraphicsFile(fileBytes(dataDir() / SetupPictureFileName), AnyPicture);
    ASSERT_EQ(read.status, GraphicsReadStatus::Loaded);
    const Sheet& picture = read.file.sheet;
    EXPECT_EQ(picture.width() % 4, 0);
    EXPECT_GE(picture.width(), 64);
    EXPECT_GE(picture.height(), 64);
    // Only indices 10..245, the art colours, may appear; ASSERT stops at the first stray pixel.
    for (const std::uint8_t p : picture.pixels()) ASSERT_TRUE(p >= 10 && p <= 245) << "pixel " << int(p);
}

TEST(GeneratedIcons, EveryProgramHasItsIconInEverySizeWithTransparentCorners)
{
    for (const char* program : {"zarnix", "zxledit", "setup"}) {
        for (const std::int32_t size : {16, 32, 48, 64, 128, 256, 512}) {
            const auto path = dataDir() / "icons" / (std::string(program) + "-" + std::to_string(size) + ".png");
            // PNG colour type 6 is truecolour with alpha; the alpha channel is needed for the
            // transparent corners checked below.
            EXPECT_EQ(test::pngColourType(fileBytes(path)), 6) << path;
            const auto icon = test::readPng(path);
            ASSERT_TRUE(icon) << path;
            EXPECT_EQ(icon->width, size) << path;
            EXPECT_EQ(icon->height, size) << path;
            const auto alpha = [&](std::int32_t x, std::int32_t y) {
                // RGBA is stored four bytes per pixel, row by row, with alpha last. For size 16
                // the pixel (15, 0) has its alpha at (0·16 + 15)·4 + 3 = 63.
                return icon->rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)];
            };
            // The rounded tile leaves its corners clear and covers the middle and the edges' centres.
            for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
                EXPECT_EQ(alpha(x, y), 0) << path << " corner " << x << "," << y;
            // Row 1 and column 1, not 0, are checked on the edges, since the rounded tile may
            // leave the outermost pixels soft.
            for (const auto& [x, y] : {std::pair{size / 2, size / 2}, {size / 2, 1}, {1, size / 2}})
                EXPECT_EQ(alpha(x, y), 255) << path << " at " << x << "," << y;
        }
    }
}

TEST(GeneratedIcons, TheGameHasAScalableIcon)
{
    const Bytes svg = fileBytes(dataDir() / "icons" / "zarnix.svg");
    const std::string text(svg.begin(), svg.end());
    // `rfind` with position 0 can only match at the very start, so this checks that the text
    // begins with the XML declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos);
    // The file must end with the closing tag and a single newline; "</svg>\n" is 7 characters.
    EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
}

TEST(Gfxgen, WritesTheSameBytesOnEveryRun)
{
    test::TempDir dir;
    // ZX_GFXGEN_PATH and ZX_GFXGEN_FONT are supplied by the build. The output goes to a fresh
    // temporary directory so the build's data stays untouched.
    const std::string command =
        std::string(ZX_GFXGEN_PATH) + " --font " + ZX_GFXGEN_FONT + " --out " + dir.path().string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : {GraphicsFileName, SetupPictureFileName, "icons/zarnix-32.png", "icons/zarnix.svg"}) {
        // Each named file must exist and be non-empty, and must match the build's copy byte for
        // byte. Only then is the generator free of run-to-run differences.
        const Bytes again = fileBytes(dir / name);
        ASSERT_FALSE(again.empty()) << name;
        EXPECT_TRUE(again == fileBytes(dataDir() / name)) << name << " differs from the build's";
    }
}

} // namespace
} // namespace zx
