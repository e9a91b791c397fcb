/*
 * Runs the zxsim tool on a small teleport level and checks its trace output. The checks cover how
 * many random numbers each drawn frame uses up during the dissolve, what the game does when the
 * graphics file is missing or unreadable, that each trace line carries the fields the drawing
 * reads, and that malformed --view sizes are refused. SetUp writes the level and the test graphics
 * sheet into a temporary directory, and each test passes that directory to the tool by path. Trace
 * lines are searched by field name with number(). drawsBetween turns two consecutive randomState
 * values into a count of draws by stepping the same generator.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

#include "common/gfx/sheet_map.h"
#include "common/io/file_io.h"
#include "common/level/level_file.h"
#include "common/level/random.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

using test::ToolRun;

// env is handed to runTool unchanged and is empty by default; the drawing tests use it to set the
// data directory.
ToolRun zxsim(const std::string& args, const std::string& env = "") { return test::runTool(ZXSIM_PATH, args, env); }

// getline splits on newlines, so a trailing newline adds no empty entry and empty text gives an
// empty vector.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number after "name": in a trace line.
std::uint64_t number(const std::string& line, const std::string& name)
{
    // The closing quote in the pattern keeps "tick" from matching inside "tickCount"; only the
    // first occurrence is used.
    const std::size_t at = line.find("\"" + name + "\":");
    EXPECT_NE(at, std::string::npos) << name;
    // Skips the two quotes and the colon, so for "tick":5 the offset is 4+3 past the opening
    // quote. stoull stops at the comma. A missing field has already failed the EXPECT above, and 0
    // lets the loop go on.
    return at == std::string::npos ? 0 : std::stoull(line.substr(at + name.size() + 3));
}

// Returns 0 when the states are equal, otherwise the number of nextRandom steps from `from` to
// `to`. Returns -1 if `to` is not among the first 100001 states, which can never match an expected
// count.
std::int64_t drawsBetween(std::uint64_t from, std::uint64_t to)
{
    RandomState r{from};
    for (std::int64_t n = 0; n <= 100000; ++n) {
        if (r.state == to) return n;
        nextRandom(r);
    }
    return -1;
}

// Counts the nonzero sheet pixels of r, skipping the first fromRow rows, so a figure cut off at
// the top can be counted.
std::int64_t opaquePixels(SheetRect r, std::int32_t fromRow)
{
    std::int64_t n = 0;
    for (std::int32_t y = r.y + fromRow; y < r.y + r.h; ++y)
        for (std::int32_t x = r.x; x < r.x + r.w; ++x) n += test::testSheet().at(x, y) != 0;
    return n;
}

class ZxsimDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pelko walks right onto a start teleport and comes out at the far end; no robots, so
        // the dissolve is all that draws numbers.
        Level level = test::levelFromRows({
            "##########",
            "#........#",
            "#........#",
            "#........#",
            "##########",
        });
        test::putPlayerStart(level, 1, 2, DirRight);
        test::putItem(level, 3, 2, ItemTeleport, TeleportIsStart);
        // Links the start teleport to the destination placed at (8,2) below.
        setTeleportDestX(test::actorAt(level, 3, 2), 8);
        setTeleportDestY(test::actorAt(level, 3, 2), 2);
        test::putItem(level, 8, 2, ItemTeleport, TeleportIsDestination);
        // An ASSERT in SetUp stops the test before it runs with missing files.
        ASSERT_TRUE(writeLevelFile(dir / "Tele.zxl", level));
        ASSERT_TRUE(writeFileReplacing(dir / "sheet.gfx", test::testGraphicsFile()));
    }
    ToolRun run(const std::string& args, const std::string& env = "") { return zxsim(args, env); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Walking right, two fields onto the teleport, and on past the destination into the wall.
    std::string level() const
    {
        // With 60 ticks, one trace line per tick is expected, which the test checks.
        return "run " + path("Tele.zxl") + " --input 0101010101010101010101010101010101 --ticks 60 --trace";
    }

    test::TempDir dir;
};

TEST_F(ZxsimDrawing, TheDissolveDrawsOneNumberPerVisiblePixelOfEachFrameDrawn)
{
    // Pelko faces right while he teleports.
    const SheetRect standing = sheet::figureWalk(0, 3, sheet::StandingFrame);
    // dispFrames is the draw interval the check assumes, and perFrame is the number of draws
    // expected on each drawn teleporting tick.
    const struct {
        std::string args;
        std::int32_t dispFrames;
        std::int64_t perFrame;
        const char* what;
    } cases[] = {
        {"", 1, opaquePixels(standing, 0), "every tick drawn, his whole picture in view"},
        {" --set DispFrames=2", 2, opaquePixels(standing, 0), "every second tick"},
        {" --view 3x1", 1, opaquePixels(standing, 32), "a view one field high cuts off his head"},
        {" --no-draw", 1, 0, "nothing drawn"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(level() + " --gfx " + path("sheet.gfx") + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto trace = lines(r.out);
        ASSERT_EQ(trace.size(), 60u);
        std::uint64_t before = 1; // the seed; no robots draw at the level start
        std::int32_t teleportFrames = 0;
        for (const std::string& line : trace) {
            const std::uint64_t after = number(line, "randomState");
            const auto sequence = static_cast<std::int32_t>(number(line, "playerSequence"));
            const auto tickCount = static_cast<std::int32_t>(number(line, "tickCount"));
            // tickCount starts at 1, so with DispFrames=2 ticks 1, 3 and 5 are drawn and ticks 2
            // and 4 are not.
            const bool drawn = (tickCount - 1) % c.dispFrames == 0;
            // The high 16 bits of playerSequence select the sequence being played, and the low 16
            // bits, printed on failure, give its step.
            const bool teleporting = sequence >> 16 == 1;
            teleportFrames += teleporting && drawn;
            // Every other tick must leave the random state untouched, because the dissolve is the
            // only thing that draws.
            EXPECT_EQ(drawsBetween(before, after), teleporting && drawn ? c.perFrame : 0)
                << c.what << ", report " << number(line, "tick") << ", sequence " << (sequence & 0xFFFF);
            before = after;
        }
        // Requires at least 20 drawn teleport ticks at every-tick drawing and 10 at every second
        // tick. With --no-draw, ticks still count as drawn here, and each one expects 0 draws.
        EXPECT_GE(teleportFrames, 20 / c.dispFrames) << c.what;
    }
}

TEST_F(ZxsimDrawing, WithoutAGraphicsFileNothingIsDrawnAndTheGameSaysSo)
{
    // The --no-draw run is the reference: no drawing, no draws, and nothing on stderr.
    const ToolRun quiet = run(level() + " --no-draw");
    const ToolRun missing = run(level() + " --gfx " + path("none.gfx"));
    ASSERT_EQ(missing.exitCode, 0);
    // A missing graphics file still exits 0 and gives exactly the trace of a run that draws
    // nothing.
    EXPECT_EQ(missing.out, quiet.out);
    EXPECT_TRUE(has(missing.err, "Error: Error on opening a file!")) << missing.err;
    EXPECT_TRUE(has(missing.err, "none.gfx")) << missing.err;
    EXPECT_TRUE(quiet.err.empty()) << quiet.err;

    // A file the game cannot trust is treated alike.
    std::ofstream(dir / "short.gfx") << "BM not much of a bitmap";
    EXPECT_EQ(run(level() + " --gfx " + path("short.gfx")).out, quiet.out);

    // The data directory's graphics file is the default.
    std::filesystem::copy_file(dir / "sheet.gfx", dir / "Zarnix.gfx");
    // No --gfx is given, so the tool must find Zarnix.gfx through ZARNIX_DATA_DIR.
    const ToolRun fromDataDir = run(level(), "ZARNIX_DATA_DIR=" + dir.path().string() + " ");
    EXPECT_TRUE(fromDataDir.err.empty()) << fromDataDir.err;
    EXPECT_EQ(fromDataDir.out, run(level() + " --gfx " + path("sheet.gfx")).out);
    // Drawing uses up random numbers, so a run that really draws gives a different trace from the
    // quiet one.
    EXPECT_NE(fromDataDir.out, quiet.out);
}

TEST_F(ZxsimDrawing, EveryObjectHoldsWhatTheDrawingReads)
{
    // Three ticks with --no-draw and no robots keep randomState at the seed 1 on every line.
    const ToolRun r = run("run " + path("Tele.zxl") +
                          " --ticks 3 --trace --layers --set PerfDisplay=1 --set DispFrames=3 "
                          "--set MissionenEinAus=0 --no-draw");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto trace = lines(r.out);
    ASSERT_EQ(trace.size(), 3u);
    for (const std::string& line : trace) {
        // Each fragment must appear in each of the three lines; the fields inside a fragment must
        // also appear in this exact order.
        for (const char* part :
             {"\"latenessRing\":[0,0,0,0,0,0,0,0,0,0],\"latenessPos\":0,\"clockStopped\":0,\"pausedByUser\":0,"
              "\"DemoMode\":1,\"MissionenEinAus\":0,\"ZeitlimitEinAus\":1,\"PerfDisplay\":1,\"DispFrames\":3,"
              "\"randomState\":1,",
              "\"width\":10,\"height\":5,\"fields\":[", "\"actors\":[",
              "\"wallDesign\":256,\"floorDesign\":256,"
              "\"timeLimitMs\":-1,\"mission\":0}"})
            EXPECT_TRUE(has(line, part)) << part << " in " << line;
    }
}

TEST_F(ZxsimDrawing, RefusesViewsThatAreNoSize)
{
    // Zero width, a missing part, width 257, a negative width and three parts must all be refused.
    for (const char* view : {"0x5", "12", "12x", "x11", "257x3", "-1x4", "3x4x5"}) {
        const ToolRun r = run("run " + path("Tele.zxl") + " --view " + view);
        EXPECT_EQ(r.exitCode, 1) << view;
        EXPECT_TRUE(has(r.err, "--view needs WxH")) << view << ": " << r.err;
    }
    // --gfx with no value after it is also an error.
    EXPECT_EQ(run("run " + path("Tele.zxl") + " --gfx").exitCode, 1);
    // A valid size with a real sheet runs to the end.
    EXPECT_EQ(run("run " + path("Tele.zxl") + " --view 18x15 --ticks 2 --gfx " + path("sheet.gfx")).exitCode, 0);
}

} // namespace
} // namespace zx
