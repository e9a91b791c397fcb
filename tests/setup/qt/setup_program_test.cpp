// The real `setup` program, unattended on the offscreen platform: its usage text, a medium
// without a script, and a whole installation from the build's medium into a temporary home,
// after which the installed game starts and draws its title screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

const fs::path SetupProgram = ZX_SETUP_PROGRAM;
const fs::path Medium = ZX_MEDIUM_DIR;

std::string shellQuoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A home of its own: drive C: and the menu entries both live there.
std::string homeEnvironment(const fs::path& home)
{
    return "QT_QPA_PLATFORM=offscreen HOME=" + shellQuoted(home) + " XDG_DATA_HOME=" + shellQuoted(home / ".local/share") +
           " XDG_CONFIG_HOME=" + shellQuoted(home / ".config") + " ZARNIX_SETUP_DRIVES= ";
}

// Runs the command in `directory` with the environment in front of it.
std::string inDirectory(const fs::path& directory, const std::string& environment)
{
    // A program that hangs fails its test instead of holding up the whole run.
    return "cd " + shellQuoted(directory) + " && " + environment + "timeout 120 ";
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string entryValue(const std::string& entry, const std::string& key)
{
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

std::vector<fs::path> desktopEntries(const fs::path& dir)
{
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return found;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.path().extension() == ".desktop" || e.path().extension() == ".directory") found.push_back(e.path());
    return found;
}

bool mediumBuilt() { return fs::is_regular_file(Medium / "SETUP.INI") && fs::is_regular_file(Medium / "setup"); }

// Skips only while the build has no medium to make; once it has, a missing medium is a failure.
#define REQUIRE_MEDIUM()                                                                                \
    do {                                                                                                \
        if (!ZX_MEDIUM_TARGET && !mediumBuilt())                                                        \
            GTEST_SKIP() << "this build has no target `medium` yet: nothing to install from";           \
        ASSERT_TRUE(mediumBuilt()) << "build the target `medium`: no SETUP.INI and setup in " << Medium; \
    } while (false)

TEST(SetupProgram, HelpNamesTheOptionsAndTheEnvironment)
{
    const test::ToolRun run = test::runTool(shellQuoted(SetupProgram), "--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word : {"--unattended", "--screenshots", "ZARNIX_SETUP_NO_MENU", "ZARNIX_SETUP_DRIVES", "99"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST(SetupProgram, UnknownOptionIsRefusedWithTheUsage)
{
    const test::ToolRun run = test::runTool(shellQuoted(SetupProgram), "--frobnicate");
    EXPECT_EQ(run.exitCode, 99);
    EXPECT_NE(run.err.find("--frobnicate"), std::string::npos);
}

TEST(SetupProgram, WithoutScriptSaysSoAndEndsWith99)
{
    test::TempDir home;
    test::TempDir medium;
    fs::copy_file(SetupProgram, medium / "setup");
    const test::ToolRun run = test::runTool(inDirectory(medium.path(), homeEnvironment(home.path())) + "./setup", "--unattended");
    EXPECT_EQ(run.exitCode, 99);
    EXPECT_NE(run.err.find("Error: Can't find SETUP.INI file!\n\nSetup not possible!\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Setup Status"), std::string::npos) << run.err;
}

TEST(SetupProgram, InstallsTheMediumAndTheInstalledGameStarts)
{
    REQUIRE_MEDIUM();
    test::TempDir home;
    const test::ToolRun run = test::runTool(inDirectory(Medium, homeEnvironment(home.path())) + "./setup",
                                            "--unattended 'C:\\Games\\Zarnix'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Setup Status: Setup has installed"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err;

    const fs::path installed = home / "Games" / "Zarnix";
    EXPECT_TRUE(fs::is_regular_file(installed / "zarnix"));
    EXPECT_TRUE(fs::is_regular_file(installed / "Zarnix.gfx"));

    // The menu entries are valid, and one of them starts the installed game.
    const std::vector<fs::path> entries = desktopEntries(home / ".local/share");
    ASSERT_FALSE(entries.empty());
    fs::path gameEntry;
    for (const fs::path& entry : entries) {
        const test::ToolRun valid = test::runTool("desktop-file-validate", shellQuoted(entry));
        EXPECT_EQ(valid.exitCode, 0) << entry << "\n" << valid.out << valid.err;
        const std::string text = readText(entry);
        if (entryValue(text, "Exec").find((installed / "zarnix").string()) != std::string::npos) gameEntry = entry;
    }
    ASSERT_FALSE(gameEntry.empty()) << "no menu entry starts " << installed / "zarnix";

    const std::string entry = readText(gameEntry);
    const std::string directory = entryValue(entry, "Path");
    EXPECT_EQ(fs::path(directory), installed);
    const fs::path shot = home / "title.png";
    // A player who has seen the start-up hints: they are modal and would hold the picture back.
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "QuorvelSoft.ini") << "[Zarnix English]\r\nQuickHelp=0\r\nColorMessage=0\r\n";
    const test::ToolRun game = test::runTool(
        inDirectory(directory, homeEnvironment(home.path()) + "ZARNIX_DATA_DIR= ") + entryValue(entry, "Exec"),
        "--screenshot " + shellQuoted(shot) + " --after 1500");
    EXPECT_EQ(game.exitCode, 0) << game.err;
    const QImage title(QString::fromStdString(shot.string()));
    ASSERT_FALSE(title.isNull()) << "no picture at " << shot;
    std::set<QRgb> colours;
    for (int y = 0; y < title.height(); y += 4)
        for (int x = 0; x < title.width(); x += 4) colours.insert(title.pixel(x, y));
    EXPECT_GT(colours.size(), 16u) << "the title screen is not drawn";
}

TEST(SetupProgram, WithoutMenuServiceTheFilesAreInstalledAndOneMessageTellsWhy)
{
    REQUIRE_MEDIUM();
    test::TempDir home;
    const test::ToolRun run = test::runTool(
        inDirectory(Medium, homeEnvironment(home.path()) + "ZARNIX_SETUP_NO_MENU=1 ") + "./setup",
        "--unattended 'C:\\Games\\Zarnix'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(home / "Games" / "Zarnix" / "zarnix"));
    EXPECT_NE(run.err.find("Setup Status: All files have been successfully copied to the destination directory\n"
                           "C:\\Games\\Zarnix\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("completely"), std::string::npos) << run.err;
    EXPECT_TRUE(desktopEntries(home / ".local/share/applications").empty());
}

} // namespace
} // namespace zx
