/*
 * Tests zxlc's export command. The fixture writes a 6 × 4 level and the test graphics sheet into a
 * temporary directory. From these the tool must write the same bitmap bytes as the editor's
 * exportLevelBitmap. Each failing call must exit with its code, print its message and leave no
 * output file behind.
 */
#include <gtest/gtest.h>

#include "common/gfx/graphics_file.h"
#include "common/io/file_io.h"
#include "common/level/level_file.h"
#include "editor/bitmap_export.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

class ZxlcExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        level = test::levelFromRows({"######", "#....#", "#....#", "######"});
        test::putPlayerStart(level, 2, 2, DirDown);
        ASSERT_TRUE(writeLevelFile(dir / "a.zxl", level));
        test::writeTestGraphicsFile(dir / "sheet.gfx");
    }
    // Gives the path of a file in the temporary directory, wrapped in single quotes as one
    // command-line argument.
    std::string at(const char* name) const { return "'" + (dir / name).string() + "'"; }

    test::TempDir dir;
    Level level;
};

TEST_F(ZxlcExport, WritesTheSameBitmapAsTheEditor)
{
    const test::ToolRun run =
        test::runTool(ZXLC_PATH, "export " + at("a.zxl") + " " + at("a.bmp") + " --gfx " + at("sheet.gfx"));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const GraphicsFileRead gfx = parseGraphicsFile(test::testGraphicsFile(), WholeSheetMap);
    SilentMessageBox silent;
    NullBitmapProgress progress;
    // The editor's export of the same level and sheet, with its message boxes and progress
    // silenced, serves as the reference.
    ASSERT_TRUE(exportLevelBitmap(level, gfx.file, dir / "b.bmp", progress, silent));
    const auto tool = readFileBytes(dir / "a.bmp");
    ASSERT_TRUE(tool.has_value());
    // The file size follows from the level's 6 × 4 fields.
    EXPECT_EQ(tool->size(), levelBitmapFileSize(6, 4));
    EXPECT_EQ(*tool, readFileBytes(dir / "b.bmp").value());
}

TEST_F(ZxlcExport, FailuresExitWithTheirCodes)
{
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    };
    // A missing sheet exits 1, and so does an output path in a directory that does not exist. A
    // missing level exits 3. Too few arguments exit 1 and print the usage text.
    const Case cases[] = {
        {"export " + at("a.zxl") + " " + at("x.bmp") + " --gfx " + at("none.gfx"), 1, "Error on opening a file!"},
        {"export " + at("a.zxl") + " " + at("no/x.bmp") + " --gfx " + at("sheet.gfx"), 1, "Cannot create file!"},
        {"export " + at("none.zxl") + " " + at("x.bmp") + " --gfx " + at("sheet.gfx"), 3, "Error on opening a file!"},
        {"export " + at("a.zxl"), 1, "Usage"},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = test::runTool(ZXLC_PATH, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
    }
    // None of the failing calls leaves x.bmp behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.bmp"));
}

} // namespace
} // namespace zx
