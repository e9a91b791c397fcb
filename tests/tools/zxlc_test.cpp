/*
 * Runs the zxlc tool on level files in a temporary directory. dump prints a level as one line of
 * JSON, and convert turns a kind F file into kind U. check lists every problem and fails only on
 * those the game refuses. Failures print the game's message and exit with a code for the kind of
 * failure. The fixture writes a 3 × 3 level: walls around one floor field where Pelko starts
 * facing up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "common/level/level_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::ToolRun;

// Runs zxlc with the arguments; what it printed on both streams, in that order.
ToolRun zxlc(const std::string& args)
{
    ToolRun run = test::runTool(ZXLC_PATH, args);
    // The tests search only out, so a message is found whichever stream carried it.
    run.out += run.err;
    return run;
}

class Zxlc : public ::testing::Test {
protected:
    void SetUp() override
    {
        level = test::levelFromRows({"###", "#.#", "###"});
        test::putPlayerStart(level, 1, 1, DirUp);
        ASSERT_TRUE(writeLevelFile(dir / "a.zxl", level));
    }
    test::TempDir dir;
    Level level;
};

TEST_F(Zxlc, DumpPrintsTheLevelAsJson)
{
    const ToolRun run = zxlc("dump " + (dir / "a.zxl").string());
    EXPECT_EQ(run.exitCode, 0);
    // fields and actors each list nine values, one per field of the 3 × 3 map, so the centre (1,
    // 1) is the fifth.
    EXPECT_EQ(run.out, "{\"kind\":1,\"width\":3,\"height\":3,\"wallDesign\":256,\"floorDesign\":256,"
                       "\"timeLimitMs\":-1,\"mission\":0,\"fields\":[32,45,34,39,33882128,39,40,45,42],"
                       "\"actors\":[0,0,0,0,33,0,0,0,0]}\n")
        << "walls 0x20 | pattern; the start field 0x02050010 faces up; the start actor is 0x21";
}

TEST_F(Zxlc, ConvertWritesKindU)
{
    // encodeLevel writes kind U. Removing four bytes and changing the kind letter at offset 5
    // turns its output into a kind F file.
    Bytes f = encodeLevel(level);
    f.erase(f.end() - 24, f.end() - 20); // drop the marker: kind F
    f[5] = 'F';
    std::ofstream(dir / "f.zxl", std::ios::binary)
        .write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
    ASSERT_EQ(zxlc("convert " + (dir / "f.zxl").string() + " " + (dir / "u.zxl").string()).exitCode, 0);
    // Conversion adds the four bytes back and keeps the level unchanged.
    EXPECT_EQ(std::filesystem::file_size(dir / "u.zxl"), f.size() + 4);
    EXPECT_EQ(readLevelFile(dir / "u.zxl").level, level);
}

TEST_F(Zxlc, FailuresPrintTheGamesMessageAndExitWithTheLoadResult)
{
    std::ofstream(dir / "junk.zxl") << "not a level";
    // A missing file exits 3. A file that is no level exits 2, for both dump and check. An unknown
    // command exits 1 and prints the usage.
    const struct {
        std::string args;
        int code;
        const char* says;
    } cases[] = {
        {"dump " + (dir / "missing.zxl").string(), 3, "Error: Error on opening a file!"},
        {"dump " + (dir / "junk.zxl").string(), 2, "Zarnix: This is no level for Zarnix!"},
        {"check " + (dir / "junk.zxl").string(), 2, "Zarnix: This is no level for Zarnix!"},
        {"frobnicate", 1, "Usage: zxlc"},
    };
    for (const auto& c : cases) {
        const ToolRun run = zxlc(c.args);
        EXPECT_EQ(run.exitCode, c.code) << c.args;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    }
}

TEST_F(Zxlc, CheckNamesTheValueAndTheField)
{
    EXPECT_EQ(zxlc("check " + (dir / "a.zxl").string()).exitCode, 0);
    Level bad = level;
    // Gives the key on Pelko's field the colour 9, which the game refuses; check exits 2 and names
    // the value and its field.
    test::putItem(bad, 1, 1, ItemKey, 9, 0);
    ASSERT_TRUE(writeLevelFile(dir / "bad.zxl", bad));
    const ToolRun run = zxlc("check " + (dir / "bad.zxl").string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.out.find("itemAttr 9 at (1, 1)"), std::string::npos) << run.out;
}

TEST_F(Zxlc, CheckListsEveryProblemAndOnlyRefusalsFailIt)
{
    Level bad = level;
    test::putItem(bad, 1, 1, ItemKey, 9, 0);
    test::actorAt(bad, 1, 1) = 0; // and Pelko goes
    ASSERT_TRUE(writeLevelFile(dir / "bad.zxl", bad));
    // Both problems of the level are reported, each on its own error line.
    const ToolRun refused = zxlc("check " + (dir / "bad.zxl").string());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.out.find("error: Key at (1, 1) has colour 9; the game knows 0 to 5\n"), std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find("error: No start field for Pelko\n"), std::string::npos) << refused.out;

    Level linked = test::levelFromRows({"####", "#..#", "####"});
    test::putPlayerStart(linked, 1, 1, DirUp);
    test::putItem(linked, 2, 1, ItemTeleport, TeleportIsStart, 0);
    test::actorAt(linked, 2, 1) = 0x00070000; // links to (7, 0), off the level
    ASSERT_TRUE(writeLevelFile(dir / "linked.zxl", linked));
    const ToolRun warned = zxlc("check " + (dir / "linked.zxl").string());
    // A link off the level is only a warning, so check still exits 0 and says the game can play
    // the level.
    EXPECT_EQ(warned.exitCode, 0) << "the game plays it";
    EXPECT_NE(warned.out.find("the game can play this level"), std::string::npos) << warned.out;
    EXPECT_NE(warned.out.find("warning: Teleport at (2, 1) links to (7, 0), outside the level"), std::string::npos)
        << warned.out;
}

} // namespace
} // namespace zx
