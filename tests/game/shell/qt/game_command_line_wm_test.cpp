// The real game started with a level or a demonstration named on its command line, as a double
// click on a level starts it, under a window manager. The window manager activates a new window a
// moment after it shows, and activating the window pauses a game that runs: the level must start
// once the window is active, and then run, not wait paused.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/io/file_io.h"
#include "tests/support/program_process.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_session.h"

namespace zx {
namespace {

using namespace std::chrono_literals;

// The window's pixels as a PNG file's bytes: the same pixels always give the same bytes.
std::optional<Bytes> windowPicture(const std::string& window, const std::filesystem::path& file)
{
    test::runTool("import", "-window " + window + " '" + file.string() + "'");
    return readFileBytes(file);
}

TEST(GameCommandLineUnderWindowManager, ALevelOrDemonstrationNamedStartsRunningNotPaused)
{
    test::XSession session;
    if (!session.running()) GTEST_SKIP() << session.why();
    const char* dataDir = std::getenv("ZARNIX_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    const std::filesystem::path data = dataDir;
    test::TempDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const std::filesystem::path path = home / folder;
        std::filesystem::create_directories(path / "zarnix");
        ::setenv(folder, path.c_str(), 1);
    }
    std::ofstream(home / "XDG_CONFIG_HOME" / "zarnix" / "QuorvelSoft.ini")
        << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\nMusic=0\n";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    const struct {
        std::vector<std::string> options;
        std::string title; // as xdotool matches it
    } cases[] = {
        {{(data / "Level01.zxl").string()}, "Zarnix - Level 1"},
        {{"--demo", (data / "Level01.dmo").string(), (data / "Level01.zxl").string()},
         "Zarnix - Level 1 \\(Demo Mode\\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        test::ProgramProcess game(GAME_PATH, c.options);
        ASSERT_TRUE(game.started());
        std::string window;
        ASSERT_TRUE(test::waitUntil([&] { return !(window = test::windowTitled(c.title)).empty(); }))
            << "the level did not start; windows:\n"
            << test::windowsShown();
        std::this_thread::sleep_for(1s); // past the window manager's activation
        // A game that runs has moved on after a second and a half (its clock at least); a
        // paused one shows the same picture.
        const std::optional<Bytes> before = windowPicture(window, home / "before.png");
        std::this_thread::sleep_for(1500ms);
        const std::optional<Bytes> after = windowPicture(window, home / "after.png");
        ASSERT_TRUE(before && after && !before->empty());
        EXPECT_NE(*before, *after) << "the game stands still: paused as it started";
        game.kill();
    }
}

TEST(GameCommandLine, ADemonstrationWithoutItsLevelNamesWhatIsMissing)
{
    const struct {
        std::string args;
        std::string said;
    } cases[] = {
        {"--demo Level01.dmo", "zarnix: --demo needs the level the demonstration plays on (LEVEL.zxl)\n"},
        {"--demo", "zarnix: --demo needs a demonstration file and its level (FILE.dmo LEVEL.zxl)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Refused before any window: no display is needed.
        const test::ToolRun run = test::runTool(GAME_PATH, c.args, "QT_QPA_PLATFORM=offscreen ");
        EXPECT_EQ(run.exitCode, 2);
        // Qt may say something of its own first.
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("unknown option"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Usage: zarnix"), std::string::npos);
    }
}

} // namespace
} // namespace zx
