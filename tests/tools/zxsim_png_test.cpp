/*
 * Checks the PNG pictures zxsim writes: shots taken every Nth report during a run, the window size
 * chosen by --view or --client, and the start-screen shot. Each run's pictures go into a folder in
 * the fixture's temporary directory. The files are read back, decoded to RGB, and compared pixel
 * by pixel or area by area. The start shot is compared byte for byte with the same window painted
 * in process through GameView and encodePng. Other checks confirm that taking pictures leaves the
 * trace unchanged and that bad options exit 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "common/gfx/graphics_file.h"
#include "common/gfx/png_writer.h"
#include "common/level/level_file.h"
#include "game/view/game_view.h"
#include "tests/support/level_builder.h"
#include "tests/support/png_pixels.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

using test::ToolRun;

ToolRun zxsim(const std::string& args) { return test::runTool(ZXSIM_PATH, args); }

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty result.
Bytes readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A PNG's pixels as RGB; an unreadable file gives an empty image.
RgbImage decodeOurPng(const Bytes& png)
{
    RgbImage image;
    const auto rgba = test::decodePng(png);
    if (!rgba) return image;
    image.width = rgba->width;
    image.height = rgba->height;
    // The decoded image has four bytes per pixel, and only the first three (RGB) are copied,
    // dropping alpha.
    for (std::size_t at = 0; at < rgba->rgba.size(); at += 4)
        image.rgb.insert(image.rgb.end(), rgba->rgba.begin() + static_cast<std::ptrdiff_t>(at),
                         rgba->rgba.begin() + static_cast<std::ptrdiff_t>(at + 3));
    return image;
}

// Row-major, three bytes per pixel: (2,1) in a 576-wide image starts at (576+2)*3 = 1734.
Rgb pixel(const RgbImage& image, std::int32_t x, std::int32_t y)
{
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

// Compares the w by h rectangle whose top-left corner is (x,y), stopping at the first differing
// pixel.
bool sameArea(const RgbImage& a, const RgbImage& b, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    for (std::int32_t j = y; j < y + h; ++j)
        for (std::int32_t i = x; i < x + w; ++i)
            if (!(pixel(a, i, j) == pixel(b, i, j))) return false;
    return true;
}

class ZxsimPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test draws with this sheet written to test.gfx.
        test::writeTestGraphicsFile(dir / "test.gfx");

        Level level = test::levelFromRows({
            "############",
            "#..........#",
            "#..........#",
            "#..........#",
            "############",
        });
        test::putPlayerStart(level, 1, 1, DirRight);
        test::putItem(level, 4, 1, ItemKey, 2);
        // A robot on the map, so the pictures contain more than the player and the item.
        test::putRobot(level, 8, 3, ActorYellowRobot, DirLeft);
        ASSERT_TRUE(writeLevelFile(dir / "Level.zxl", level));
    }

    ToolRun run(const std::string& args) { return zxsim(args); }
    std::string path(const char* name) const { return (dir / name).string(); }

    // Only file names are returned, so tests compare them without the directory.
    std::set<std::string> filesIn(const char* name) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / name))
            names.insert(entry.path().filename().string());
        return names;
    }

    test::TempDir dir;
};

TEST_F(ZxsimPictures, PngAfterEveryNthReportNamedByItsNumber)
{
    // With 30 ticks and --every 5, reports 5 through 30 each give a file named by its report
    // number, padded to five digits.
    const ToolRun r = run("run " + path("Level.zxl") + " --gfx " + path("test.gfx") +
                          " --input 0101010101 --ticks 30 --png " + path("shots") + " --every 5");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(filesIn("shots"),
              (std::set<std::string>{"00005.png", "00010.png", "00015.png", "00020.png", "00025.png", "00030.png"}));

    const RgbImage at20 = decodeOurPng(readAll(dir / "shots" / "00020.png"));
    const RgbImage at25 = decodeOurPng(readAll(dir / "shots" / "00025.png"));
    // With no --view or --client, the window is 576 by 432.
    ASSERT_EQ(at20.width, 576);
    ASSERT_EQ(at20.height, 432);
    ASSERT_EQ(at20.rgb.size(), 576u * 432u * 3u);
    // The whole window was painted: the raised frame's corners in the classic colours.
    EXPECT_EQ(pixel(at20, 0, 0), (Rgb{192, 192, 192}));
    EXPECT_EQ(pixel(at20, 1, 1), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel(at20, 407, 375), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(at20, 406, 374), (Rgb{128, 128, 128}));
    // Game time passed one second between them (48 ms a tick): the time box was drawn again; the
    // logo was not.
    EXPECT_FALSE(sameArea(at20, at25, 422, 184, 142, 34));
    // The rectangle checked at y 12 must be unchanged, while the one at y 184 above must differ.
    EXPECT_TRUE(sameArea(at20, at25, 422, 12, 142, 80));
}

// The window is as large as the view it shows, or as the client area given; the start-up
// window's size, given either way, draws the same pictures as no size at all.
TEST_F(ZxsimPictures, TheWindowFollowsTheViewOrTheClientArea)
{
    // Runs three ticks into the given folder, expects one file per tick, and returns the bytes of
    // the last one.
    const auto picture = [&](const std::string& size, const char* folder) {
        const ToolRun r = run("run " + path("Level.zxl") + " --gfx " + path("test.gfx") + " --ticks 3" + size +
                              " --png " + path(folder));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(filesIn(folder), (std::set<std::string>{"00001.png", "00002.png", "00003.png"})) << size;
        return readAll(dir / folder / "00003.png");
    };
    // A view of 8x8 gives a 448 by 336 window, while --client sizes are taken as given, in both
    // the separate and the "=" form.
    for (const auto& [size, width, height] :
         {std::tuple{" --view 8x8", 448, 336}, std::tuple{" --client 575x431", 575, 431},
          std::tuple{" --client=774x568", 774, 568}}) {
        const RgbImage image = decodeOurPng(picture(size, "sized"));
        EXPECT_EQ(image.width, width) << size;
        EXPECT_EQ(image.height, height) << size;
        // Clears the folder so the next size's file list holds only its own pictures.
        std::filesystem::remove_all(dir / "sized");
    }
    const Bytes start = picture("", "start");
    // Giving the default size explicitly, as a view or as a client area, must produce
    // byte-identical pictures.
    EXPECT_EQ(picture(" --view 12x11", "view"), start);
    EXPECT_EQ(picture(" --client 576x432", "client"), start);
}

TEST_F(ZxsimPictures, PicturesChangeNothingInTheGame)
{
    const std::string common =
        "run " + path("Level.zxl") + " --gfx " + path("test.gfx") + " --input 0101010808080202 --ticks 60 --trace";
    const ToolRun plain = run(common);
    const ToolRun pictured = run(common + " --png " + path("p") + " --every 7");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(pictured.exitCode, 0) << pictured.err;
    EXPECT_EQ(plain.out, pictured.out);
    // 60 ticks every 7 gives pictures at 7, 14 up to 56, eight in all.
    EXPECT_EQ(filesIn("p").size(), 8u);
}

TEST_F(ZxsimPictures, PngOptionsAreChecked)
{
    const std::string level = path("Level.zxl");
    // --png with --no-draw, --every 0, and either option with no value must each exit 1.
    for (const std::string& args : std::vector<std::string>{"--png " + path("x") + " --no-draw",
                                                            "--png " + path("x") + " --every 0", "--every", "--png"}) {
        SCOPED_TRACE(args);
        const ToolRun r = run("run " + level + " " + args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("zxsim: "), std::string::npos);
    }
}

TEST_F(ZxsimPictures, StartScreenShotIsTheWindowPaintedWithoutAGame)
{
    for (const auto& [client, width, height] : {std::tuple{"", 576, 432}, std::tuple{" --client 442x332", 442, 332},
                                                std::tuple{" --client=774x568", 774, 568}}) {
        SCOPED_TRACE(client);
        // shot --start paints the empty window at the given client size, or at 576 by 432 when
        // none is given.
        const ToolRun r = run("shot --start " + path("start.png") + " --gfx " + path("test.gfx") + client);
        ASSERT_EQ(r.exitCode, 0) << r.err;

        // The same window painted here.
        const GraphicsFile file = parseGraphicsFile(test::testGraphicsFile(), WholeSheetMap).file;
        const Palette palette = BuildGamePalette(file.fileColours, StandardSystemPalette{});
        ClassicSystemColoursPort colours;
        GameView view(file.sheet, palette, colours);
        view.layOut({true, WindowSize::Restored, width, height});
        view.paintWindow(true);
        // A single differing pixel or a different PNG encoding makes this comparison fail.
        EXPECT_EQ(readAll(dir / "start.png"), encodePng(toRgb(view.surface())));
    }
}

TEST_F(ZxsimPictures, StartScreenShotWithoutGraphicsFile)
{
    // A missing graphics file is reported but still gives exit code 0 and a picture.
    const ToolRun r = run("shot --start " + path("bare.png") + " --gfx " + path("missing.gfx"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("Error on opening a file!"), std::string::npos);
    const RgbImage image = decodeOurPng(readAll(dir / "bare.png"));
    ASSERT_EQ(image.width, 576);
    // Frames only, in the static colours.
    EXPECT_EQ(pixel(image, 0, 0), (Rgb{192, 192, 192}));
    EXPECT_EQ(pixel(image, 9, 100), (Rgb{128, 128, 128}));
}

TEST_F(ZxsimPictures, ShotCommandLine)
{
    // A missing --start value, no --start, a zero or one-part client size, and an unknown option
    // all print the usage and exit 1.
    for (const std::string& args : std::vector<std::string>{
             "", "--start", "--client 576x432", "--start " + path("a.png") + " --client 0x10",
             "--start " + path("a.png") + " --client 576", "--start " + path("a.png") + " --what"}) {
        SCOPED_TRACE(args);
        const ToolRun r = run("shot " + args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("Usage: zxsim shot"), std::string::npos);
    }
    // A directory that does not exist cannot be written to, so the shot fails with exit code 1.
    const ToolRun unwritable = run("shot --start " + path("no/such/dir/a.png") + " --gfx " + path("test.gfx"));
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos);
}

} // namespace
} // namespace zx
