/*
 * Runs zxsolve on small generated levels. A found solution, written to a file, must be accepted by
 * zxdemo, end by the exit and be recordable. --seeds must print per-seed lines with a summary, or
 * JSON with --json. A level with no way to win must exit with code 1, and bad options or levels
 * with code 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/level/level_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Zxsolve : public ::testing::Test {
protected:
    // The open fields form a top corridor on row 1, a link down column 1 to row 4, and a lower
    // corridor on row 4.
    void SetUp() override
    {
        // The game's smallest level: a key, its padlock, and the exit behind it.
        Level level = test::levelFromRows({
            "####################", "#..................#", "#.##################", "#.##################",
            "#..................#", "####################", "####################", "####################",
            "####################", "####################", "####################", "####################",
            "####################", "####################", "####################", "####################",
            "####################", "####################", "####################", "####################",
        });
        test::putPlayerStart(level, 1, 1, DirDown);
        // The key sits at the far end of the top corridor. The padlock on the lower corridor
        // stands between the start and the exit at column 17, so a win must fetch the key first.
        test::putItem(level, 18, 1, ItemKey, 1);
        test::putItem(level, 4, 4, ItemPadlock, 1);
        test::putItem(level, 17, 4, ItemExit);
        ASSERT_TRUE(writeLevelFile(dir / "key.zxl", level));
        Level noPlayer = level;
        // Clearing the actor on the start field leaves a level with no player, which zxsolve
        // refuses.
        test::actorAt(noPlayer, 1, 1) = 0;
        ASSERT_TRUE(writeLevelFile(dir / "refused.zxl", noPlayer));
    }

    test::ToolRun zxsolve(const std::string& args) { return test::runTool(ZXSOLVE_PATH, args); }
    test::ToolRun zxdemo(const std::string& args) { return test::runTool(ZXDEMO_PATH, args); }

    test::TempDir dir;
};

TEST_F(Zxsolve, PrintsASolutionThatZxdemoRecordsAndEndsByTheExit)
{
    // Standard output is redirected into key.txt, which both zxdemo runs below read as the
    // solution.
    const test::ToolRun run = zxsolve((dir / "key.zxl").string() + " --seed 5 > " + (dir / "key.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // zxdemo's end command replays the solution and reports how the game ends; "end exit" means
    // Pelko left by the exit.
    const test::ToolRun end = zxdemo("end " + (dir / "key.zxl").string() + " " + (dir / "key.txt").string());
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_TRUE(has(end.out, "end exit")) << end.out;
    const test::ToolRun record = zxdemo("record " + (dir / "key.zxl").string() + " " + (dir / "key.txt").string() +
                                        " " + (dir / "key.dmo").string());
    EXPECT_EQ(record.exitCode, 0) << record.err;
}

TEST_F(Zxsolve, SeedsGiveFiguresAsLinesOrJson)
{
    // With --seeds 3 the last seed is 3, and all three must be won for the summary line.
    const test::ToolRun lines = zxsolve((dir / "key.zxl").string() + " --seeds 3");
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    EXPECT_TRUE(has(lines.out, "seed 3: found, ")) << lines.out;
    EXPECT_TRUE(has(lines.out, "won on 3 of 3 seeds (median ")) << lines.out;

    const test::ToolRun json = zxsolve((dir / "key.zxl").string() + " --seeds 2 --json");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // Expected JSON defaults include a 30-second time limit, no waiting ticks, a null slack, and a
    // solution text that starts with its seed line.
    for (const char* field : {"\"level\": ", "\"time_limit_s\": 30.0", "\"seed\": 2", "\"result\": \"found\"",
                              "\"ticks\": ", "\"moves\": ", "\"wait_ticks\": 0", "\"slack_ms\": null",
                              "\"states\": ", "\"seconds\": ", "\"solution\": \"seed 1\\n", "\"won\": 2", "\"of\": 2",
                              "\"median_ticks\": "})
        EXPECT_TRUE(has(json.out, field)) << field << "\n" << json.out;
    // Progress output is expected only when standard error is a terminal; under the test it is
    // not, so stderr must stay empty.
    EXPECT_TRUE(json.err.empty()) << "no progress when standard error is no terminal: " << json.err;
}

TEST_F(Zxsolve, ALevelWithoutAWinIsUnsolvableWithExitCode1)
{
    // The wall at column 8 of row 1 cuts Pelko off from the exit at column 17.
    Level level = test::levelFromRows({
        "####################", "#.......#..........#", "####################", "####################",
        "####################", "####################", "####################", "####################",
        "####################", "####################", "####################", "####################",
        "####################", "####################", "####################", "####################",
        "####################", "####################", "####################", "####################",
    });
    test::putPlayerStart(level, 1, 1, DirDown);
    test::putItem(level, 17, 1, ItemExit);
    ASSERT_TRUE(writeLevelFile(dir / "walled.zxl", level));
    const test::ToolRun run = zxsolve((dir / "walled.zxl").string());
    // Unsolvable means exit code 1 with nothing on standard output; the verdict for the default
    // seed 1 goes to standard error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(has(run.err, "seed 1: unsolvable")) << run.err;
}

struct BadRun {
    const char* args;
    const char* says;
};

TEST_F(Zxsolve, RefusesWrongOptionsAndLevelsWithCode2)
{
    const std::string key = (dir / "key.zxl").string();
    // REFUSED appears twice so that both the game's message and the file-name prefix before it are
    // checked.
    for (const BadRun& bad :
         {BadRun{"", "no level given"}, BadRun{"--seeds 0 KEY", "--seeds needs a number"},
          BadRun{"KEY --seed 2 --seeds 3", "cannot be combined"}, BadRun{"KEY --time-limit soon", "--time-limit needs"},
          BadRun{"KEY --fast", "unknown option --fast"}, BadRun{"REFUSED", "This file contains incorrect data!"},
          BadRun{"REFUSED", "refused.zxl: "}, BadRun{"MISSING", "Error on opening a file!"}}) {
        std::string args = bad.args;
        // Only the first occurrence of each placeholder is replaced; 3 and 7 are the lengths of
        // "KEY" and "REFUSED" or "MISSING".
        if (const auto at = args.find("KEY"); at != std::string::npos) args.replace(at, 3, key);
        if (const auto at = args.find("REFUSED"); at != std::string::npos)
            args.replace(at, 7, (dir / "refused.zxl").string());
        if (const auto at = args.find("MISSING"); at != std::string::npos)
            args.replace(at, 7, (dir / "missing.zxl").string());
        const test::ToolRun run = zxsolve(args);
        // Every refusal here, including a missing file, exits with 2.
        EXPECT_EQ(run.exitCode, 2) << bad.args;
        EXPECT_TRUE(has(run.err, bad.says)) << bad.args << ": " << run.err;
    }
}

} // namespace
} // namespace zx
