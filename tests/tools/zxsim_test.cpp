/*
 * Runs the zxsim tool as a child process on a small level and demonstration that SetUp writes into
 * a fresh temporary directory before each test, and checks the JSON reports it prints. The same
 * input gives the same trace when it comes from the demonstration beside the level, from --demo or
 * from inline hex with the matching seed. Without --trace only the last report is printed, and
 * --layers adds the level's fields. A game-ending condition stops the run at its report, start
 * values override the new game's, and failures go to standard error with exit codes by kind.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

#include "common/level/level_file.h"
#include "game/sim/demo_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::ToolRun;

// ZXSIM_PATH is a compile-time path to the built tool; args are passed on as one string.
ToolRun zxsim(const std::string& args) { return test::runTool(ZXSIM_PATH, args); }

// Splits output into lines; a final newline yields no empty last element, so a trace of N reports
// gives exactly N lines.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Zxsim : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A room with robots of all three kinds, an arrow and a diamond on Pelko's way.
        level = test::levelFromRows({
            "##########",
            "#........#",
            "#........#",
            "#........#",
            "#........#",
            "#........#",
            "##########",
        });
        // Pelko starts at column 1, row 1 facing right, so the diamond at column 3 lies on the
        // first stretch of the walk to the right.
        test::putPlayerStart(level, 1, 1, DirRight);
        test::putItem(level, 3, 1, ItemDiamond, 1, 0);
        test::putRobot(level, 7, 4, ActorPinkRobot, DirLeft);
        test::putRobot(level, 5, 5, ActorYellowRobot, DirUp);
        test::putRobot(level, 8, 2, ActorGreenRobot, DirDown);
        save("Level01.zxl", level);

        // 120 input bytes in all, fewer than the 300 ticks the tests run, so the rest of each run
        // plays on without the recorded input.
        for (int i = 0; i < 40; ++i) input.push_back(0x01); // right
        for (int i = 0; i < 40; ++i) input.push_back(0x08); // down
        for (int i = 0; i < 20; ++i) input.push_back(0x48); // turn left, do not walk
        for (int i = 0; i < 20; ++i) input.push_back(0x02); // left
        // Seed 77 is stored in the demonstration, so any inline run meant to match it must pass
        // --seed 77.
        ASSERT_TRUE(writeDemonstration(dir / "Level01.dmo", 77, input));
    }
    // A failed write is a fatal failure of the current test.
    void save(const char* name, const Level& l) { ASSERT_TRUE(writeLevelFile(dir / name, l)); }
    ToolRun run(const std::string& args) { return zxsim(args); }
    std::string path(const char* name) const { return (dir / name).string(); }

    test::TempDir dir;
    Level level;
    std::vector<std::uint8_t> input;
};

TEST_F(Zxsim, TwoRunsOfTheSameDemonstrationGiveIdenticalTraces)
{
    const ToolRun first = run("run " + path("Level01.zxl") + " --trace --ticks 300");
    const ToolRun second = run("run " + path("Level01.zxl") + " --trace --ticks 300");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const auto trace = lines(first.out);
    // One report per tick, so 300 lines for --ticks 300.
    ASSERT_EQ(trace.size(), 300u);
    // rfind at position 0 is a prefix test: line i must begin with tick i+1 and a null end, so the
    // game is still running at every one of the 300 ticks.
    for (std::size_t i = 0; i < trace.size(); ++i)
        ASSERT_EQ(trace[i].rfind("{\"tick\":" + std::to_string(i + 1) + ",\"end\":null,", 0), 0u) << trace[i];

    // The same input handed over in other ways plays the same game.
    std::string hex;
    // Encodes each byte as two upper-case hex digits, e.g. 0x48 becomes "48", for --input.
    for (const std::uint8_t b : input) {
        const char digits[] = "0123456789ABCDEF";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    // Options are accepted before or after the level path, and --ticks=300 is taken like --ticks
    // 300.
    const ToolRun named = run("run --trace " + path("Level01.zxl") + " --ticks 300 --demo " + path("Level01.dmo"));
    const ToolRun inline_ = run("run --ticks=300 --input " + hex + " --seed 77 --trace " + path("Level01.zxl"));
    EXPECT_EQ(named.out, first.out);
    EXPECT_EQ(inline_.out, first.out);

    // Another seed gives other robots' waits from the start.
    const ToolRun otherSeed = run("run --ticks=300 --input " + hex + " --seed 78 --trace " + path("Level01.zxl"));
    // Only the seed differs, yet the first report already differs.
    EXPECT_NE(lines(otherSeed.out).at(0), trace.at(0));
}

TEST_F(Zxsim, PrintsOnlyTheLastReportWithoutTrace)
{
    const ToolRun traced = run("run " + path("Level01.zxl") + " --trace --ticks 50");
    const ToolRun last = run("run " + path("Level01.zxl") + " --ticks 50");
    ASSERT_EQ(last.exitCode, 0);
    // Without --trace the output is exactly the traced run's last line.
    EXPECT_EQ(lines(last.out), std::vector<std::string>{lines(traced.out).back()});

    // With zero ticks a single report for tick 0 is still printed.
    const ToolRun none = run("run " + path("Level01.zxl") + " --ticks 0");
    EXPECT_TRUE(has(none.out, "{\"tick\":0,\"end\":null,")) << none.out;
    EXPECT_TRUE(has(none.out, "\"tickCount\":0,")) << none.out;
}

TEST_F(Zxsim, ObjectsNameEveryFieldOfTheGameState)
{
    // After one tick: the player is still on the start field (1,1), elapsedMs is 48, and the
    // defaults are 5 lives and 15 energy.
    const ToolRun r = run("run " + path("Level01.zxl") + " --ticks 1 --layers");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Each fragment is checked separately, so field order in the report is only pinned where a
    // fragment spans several fields.
    for (const char* name : {"\"tick\":1,",
                             "\"soundToPlay\":",
                             "\"levelKind\":1,",
                             "\"scoreAtTickStart\":",
                             "\"panelChanged\":",
                             "\"playerX\":1,",
                             "\"playerY\":1,",
                             "\"playerStep\":",
                             "\"playerHeading\":",
                             "\"playerTargetHeading\":",
                             "\"playerStepDelta\":",
                             "\"playerTurnDelta\":",
                             "\"playerSequence\":",
                             "\"playerPixelX\":",
                             "\"playerPixelY\":",
                             "\"targetX\":",
                             "\"targetY\":",
                             "\"teleportArmed\":",
                             "\"walkBlocked\":",
                             "\"restartX\":1,",
                             "\"restartY\":1,",
                             "\"keys\":[0,0,0,0,0,0],",
                             "\"bombs\":0,",
                             "\"repairSets\":0,",
                             "\"padlocksOpened\":[0,0,0,0,0,0],",
                             "\"diamondsCollected\":[0,0,0,0,0,0],",
                             "\"robotsDestroyed\":[0,0,0],",
                             "\"vanishList\":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],",
                             "\"vanishCount\":0,",
                             "\"score\":0,",
                             "\"energy\":15,",
                             "\"lives\":5,",
                             "\"missionDone\":1,",
                             "\"exitCounter\":0,",
                             "\"tickCount\":1,",
                             "\"elapsedMs\":48,",
                             "\"robotCount\":3,",
                             "\"robots\":[{\"kind\":2,\"x\":5,\"y\":5,\"targetX\":",
                             "\"width\":10,\"height\":7,\"fields\":[",
                             "\"actors\":["})
        EXPECT_TRUE(has(r.out, name)) << name << " in " << r.out;
    // Every robot object carries these fields besides kind, position and target.
    for (const char* robotField : {"\"step\":", "\"heading\":", "\"targetHeading\":", "\"stepDelta\":",
                                   "\"turnDelta\":", "\"wait\":", "\"detour\":"})
        EXPECT_TRUE(has(r.out, robotField)) << robotField;

    // Without --layers the level's layers stay out.
    EXPECT_FALSE(has(run("run " + path("Level01.zxl") + " --ticks 1").out, "\"fields\""));
}

TEST_F(Zxsim, StopsAtTheReportThatEndsTheGame)
{
    Level timed = level;
    // With 48 ms per tick, a 480 ms limit ends the game on report 10.
    timed.timeLimitMs = 480;
    save("Timed.zxl", timed);
    // reports is the tick number of the report that must carry the end value.
    const struct {
        std::string args;
        const char* end;
        int reports;
    } cases[] = {
        {"run " + path("Level01.zxl") + " --lives 0", "\"lives\"", 1},
        {"run " + path("Timed.zxl"), "\"timelimit\"", 10},
        {"run " + path("Timed.zxl") + " --set ZeitlimitEinAus=0 --ticks 40", "null", 40},
        {"run " + path("Timed.zxl") + " --set GameSpeed=96", "\"timelimit\"", 5},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << r.err;
        // The game is expected to end on the ending report, because that report already carries
        // the end reason.
        EXPECT_TRUE(has(r.out, "{\"tick\":" + std::to_string(c.reports) + ",\"end\":" + c.end + ","))
            << c.args << r.out;
    }
}

TEST_F(Zxsim, StartValuesReplaceTheNewGames)
{
    const ToolRun r = run("run " + path("Level01.zxl") + " --ticks 1 --lives 2 --energy 9 --score 9990");
    EXPECT_TRUE(has(r.out, "\"score\":9990,\"energy\":9,\"lives\":2,")) << r.out;
}

TEST_F(Zxsim, FailuresPrintTheGamesMessageAndExitWithTheLoadResult)
{
    // Text that is not a level, which loading rejects with exit code 2.
    std::ofstream(dir / "junk.zxl") << "not a level";
    // Bad.zxl is a valid level whose neighbouring Bad.dmo has a header but no usable content, so
    // the run fails on the demonstration, not the level.
    save("Bad.zxl", level);
    std::ofstream(dir / "Bad.dmo") << "ZXDMO0 nothing here";
    // Exit code 3 is for files that cannot be opened, 2 for files with wrong content, 1 for
    // command-line mistakes.
    const struct {
        std::string args;
        int code;
        const char* says;
    } cases[] = {
        {"run " + path("missing.zxl"), 3, "Error: Error on opening a file!"},
        {"run " + path("junk.zxl"), 2, "Zarnix: This is no level for Zarnix!"},
        {"run " + path("Level01.zxl") + " --demo " + path("missing.dmo"), 3, "Error: Error on opening a file!"},
        {"run " + path("Bad.zxl"), 2, "is no demonstration file"},
        {"run " + path("Level01.zxl") + " --frobnicate", 1, "unknown option --frobnicate"},
        {"run " + path("Level01.zxl") + " --set Speed=3", 1, "unknown setting Speed"},
        {"run " + path("Level01.zxl") + " --input 0G", 1, "hexadecimal"},
        {"run " + path("Level01.zxl") + " --client 0x432", 1, "--client needs WxH"},
        {"run " + path("Level01.zxl") + " --client 576x4097", 1, "--client needs WxH"},
        {"run " + path("Level01.zxl") + " --view 12", 1, "--view needs WxH"},
        {"run " + path("Level01.zxl") + " --view 8x8 --client 576x432", 1, "both give the window's size"},
        {"run " + path("Level01.zxl") + " --input 08 --demo " + path("Level01.dmo"), 1, "exclude"},
        {"run", 1, "no level given"},
        {"fly", 1, "Usage: zxsim"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args;
        EXPECT_TRUE(has(r.err, c.says)) << c.args << ": " << r.err;
        // No report reaches standard output when a run fails.
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

TEST_F(Zxsim, HelpNamesTheOptions)
{
    const ToolRun r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--demo", "--input", "--seed", "--set", "--lives", "--energy", "--score", "--ticks",
                               "--trace", "--layers", "--no-draw", "--view", "--client"})
        EXPECT_TRUE(has(r.out, option)) << option;
    // `run --help` prints the same text as `--help`.
    EXPECT_EQ(run("run --help").out, r.out);
}

} // namespace
} // namespace zx
