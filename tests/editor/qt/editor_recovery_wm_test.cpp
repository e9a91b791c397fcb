// The real editor program under a window manager, crashed as a crash really happens: a level is
// edited, the process is killed, and the next start offers the level back and restores it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/io/file_io.h"
#include "editor/recovery_copy.h"
#include "tests/support/program_process.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_session.h"

namespace zx {
namespace {

using test::waitUntil;
using test::windowsShown;
using test::windowTitled;

using namespace std::chrono_literals;

std::vector<std::filesystem::path> copiesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const std::string& name : test::filesIn(folder))
        if (name.ends_with(".zxrec")) found.push_back(folder / name);
    return found;
}

std::optional<RecoveryCopy> readCopy(const std::filesystem::path& file)
{
    const std::optional<Bytes> bytes = readFileBytes(file);
    return bytes ? parseRecoveryCopy(*bytes) : std::nullopt;
}

TEST(EditorRecoveryUnderWindowManager, AKilledEditorsLevelIsOfferedAndRestoredAtTheNextStart)
{
    test::XSession session;
    if (!session.running()) GTEST_SKIP() << session.why();
    test::TempDir state;
    ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::filesystem::path folder = state / "zarnix" / "recovery";
    const std::vector<std::string> options{"--recovery-period", "500"};
    const std::string untitled = "Level Editor for Zarnix - Untitled";
    const std::string edited = "\\*" + untitled; // the title's mark of unsaved changes

    test::ProgramProcess first(ZXLEDIT_PATH, options);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(waitUntil([&] { return !windowTitled(untitled).empty(); }));
    std::this_thread::sleep_for(500ms); // the tool windows come up after the main window
    ASSERT_TRUE(test::xdotool("mousemove --sync 200 300 click 1 mousemove --sync 264 300 click 1"));
    ASSERT_TRUE(waitUntil([&] { return !windowTitled(edited).empty(); })) << "the clicks placed no field; windows:\n"
                                                                          << windowsShown();
    ASSERT_TRUE(waitUntil([&] { return copiesIn(folder).size() == 1; }));
    const std::filesystem::path crashedFile = copiesIn(folder)[0];
    std::optional<RecoveryCopy> crashed;
    ASSERT_TRUE(waitUntil([&] { return (crashed = readCopy(crashedFile)).has_value(); }));
    first.kill();

    test::ProgramProcess second(ZXLEDIT_PATH, options);
    ASSERT_TRUE(second.started());
    std::string offer;
    ASSERT_TRUE(waitUntil([&] { return !(offer = windowTitled("Level Editor for Zarnix")).empty(); }))
        << "no offer to restore; windows:\n"
        << windowsShown();
    std::this_thread::sleep_for(300ms);
    const std::filesystem::path shot = std::filesystem::current_path() / "editor_recovery_offer.png";
    test::runTool("import", "-window root '" + shot.string() + "'");

    ASSERT_TRUE(test::xdotool("windowactivate --sync " + offer + " key --clearmodifiers Return")); // Yes
    std::string restored;
    ASSERT_TRUE(waitUntil([&] { return !(restored = windowTitled(edited)).empty(); }))
        << "the level was not restored; windows:\n"
        << windowsShown();
    // The restored level is the killed editor's, now kept in the new editor's own copy.
    ASSERT_TRUE(waitUntil([&] {
        const auto copies = copiesIn(folder);
        return copies.size() == 1 && copies[0] != crashedFile;
    }));
    const std::optional<RecoveryCopy> taken = readCopy(copiesIn(folder)[0]);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->level, crashed->level);

    // A clean exit, losing the changes, leaves nothing behind.
    ASSERT_TRUE(test::xdotool("windowactivate --sync " + restored + " key --clearmodifiers alt+F4"));
    std::string question;
    ASSERT_TRUE(waitUntil([&] { return !(question = windowTitled("Exit")).empty(); }));
    ASSERT_TRUE(test::xdotool("windowactivate --sync " + question + " key --clearmodifiers Return")); // OK
    EXPECT_EQ(second.waitForExit(), 0);
    EXPECT_TRUE(test::filesIn(folder).empty());
}

} // namespace
} // namespace zx
