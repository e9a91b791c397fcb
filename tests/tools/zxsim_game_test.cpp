// `zxsim game`: the game program run from a script file, its transcript and its exit codes.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "common/level/level_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::ToolRun;

// Every run goes to the tool built at ZXSIM_PATH.
ToolRun zxsim(const std::string& args) { return test::runTool(ZXSIM_PATH, args); }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ZxsimGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A three-field corridor: the player at (1,1) facing right and the exit at (3,1).
        Level level = test::levelFromRows({"#####", "#...#", "#####"});
        test::putPlayerStart(level, 1, 1, DirRight);
        test::putItem(level, 3, 1, ItemExit);
        ASSERT_TRUE(writeLevelFile(dir / "Level01.zxl", level));
    }

    // Binary mode keeps each "\n" as one byte, so the line numbers the tool reports match the
    // script as written.
    void writeScript(const std::string& text) { std::ofstream(dir / "script.txt", std::ios::binary) << text; }

    ToolRun run(const std::string& args) { return zxsim(args); }

    test::TempDir dir;
};

TEST_F(ZxsimGame, RunsAScriptAndWritesTheTranscriptAndTheSettings)
{
    // The first line is a comment, and the game is closed at the end so the transcript ends with
    // its quit line.
    writeScript("# a whole game\ncommand new\nkeydown RIGHT\ntick 100\nstate\nclose\n");
    const std::string args = "game --script " + (dir / "script.txt").string() + " --dir " + dir.path().string() +
                             " --settings " + (dir / "z.ini").string();
    const ToolRun r = run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_TRUE(has(r.out, "\n> command new\n"));
    EXPECT_TRUE(has(r.out, "\ntitle \"Zarnix - Level 1\"\n"));
    EXPECT_TRUE(has(r.out, "\nstate running=0 "));
    EXPECT_TRUE(has(r.out, "\nquit 0\n"));
    // The settings file named by --settings is created by the run.
    EXPECT_TRUE(std::filesystem::exists(dir / "z.ini"));

    // The same run again, from the same settings, into a file.
    std::filesystem::remove(dir / "z.ini");
    const ToolRun toFile = run(args + " --out " + (dir / "t.txt").string());
    EXPECT_EQ(toFile.exitCode, 0);
    // With --out, nothing goes to stdout and the file receives the transcript byte for byte.
    EXPECT_TRUE(toFile.out.empty());
    std::stringstream written;
    written << std::ifstream(dir / "t.txt").rdbuf();
    EXPECT_EQ(written.str(), r.out);

    // A folder under that name: the transcript is not written, and the run says so.
    std::filesystem::create_directory(dir / "t.dir");
    const ToolRun toFolder = run(args + " --out " + (dir / "t.dir").string());
    EXPECT_EQ(toFolder.exitCode, 1);
    EXPECT_TRUE(has(toFolder.err, "zxsim game: cannot write ")) << toFolder.err;
    // The failed write leaves nothing behind inside the folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "t.dir"));
}

TEST_F(ZxsimGame, ScriptProblemsNameTheirLinesAndExitWith1)
{
    writeScript("command new\nfly away\ntick x\nstate\n");
    const ToolRun r = run("game --script " + (dir / "script.txt").string() + " --dir " + dir.path().string());
    // One bad line is enough for exit code 1, but the error is reported per line rather than
    // stopping the run.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(has(r.err, "line 2: unknown word \"fly\"")) << r.err;
    EXPECT_TRUE(has(r.err, "line 3: usage: tick [N]")) << r.err;
    EXPECT_TRUE(has(r.out, "\nstate running=1 ")); // the good lines ran
}

TEST_F(ZxsimGame, TheCommandLineIsChecked)
{
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"game", "no script given"},
        {"game --script", "option --script needs a value"},
        {"game --frobnicate 1", "unknown option --frobnicate"},
        {"game --script /nonexistent/script.txt", "cannot read /nonexistent/script.txt"},
    };
    // Each case is a command-line error that must exit 1 with its own message.
    for (const auto& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_TRUE(has(r.err, c.says)) << c.args << ": " << r.err;
    }
    // --help prints usage for the game subcommand, including its script words.
    const ToolRun help = run("--help");
    for (const char* part : {"zxsim game --script FILE", "dialog NAME [ACTION]...", "answer yes|no|ok|cancel"})
        EXPECT_TRUE(has(help.out, part)) << part;
}

} // namespace
} // namespace zx
