// The real `setup` program, unattended on the offscreen platform: its usage text, a medium
// without a script, and a whole installation from the build's medium into a temporary home,
// after which the installed game starts and draws its title screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
    return "QT_QPA_PLATFORM=offscreen HOME=" + shellQuoted(home) +
           " XDG_DATA_HOME=" + shellQuoted(home / ".local/share") +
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
#define REQUIRE_MEDIUM()                                                                                 \
    do {                                                                                                 \
        if (!ZX_MEDIUM_TARGET && !mediumBuilt())                                                         \
            GTEST_SKIP() << "this build has no target `medium` yet: nothing to install from";            \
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
    const test::ToolRun run =
        test::runTool(inDirectory(medium.path(), homeEnvironment(home.path())) + "./setup", "--unattended");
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
    const test::ToolRun run =
        test::runTool(inDirectory(Medium, homeEnvironment(home.path()) + "ZARNIX_SETUP_NO_MENU=1 ") + "./setup",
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

// Everything below a folder, by relative path: a file's size and contents, a folder's "/", a
// link's target. The game's own user folders are left out: what it writes there is the user's.
std::map<std::string, std::string> homeListing(const fs::path& home)
{
    // The game's folders, and what the sound and font libraries keep for the user.
    constexpr const char* UsersOwn[] = {".config/zarnix", ".local/share/zarnix", ".local/state/zarnix", ".cache",
                                        ".config/pulse"};
    std::map<std::string, std::string> listing;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(home, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string relative = it->path().lexically_relative(home).string();
        bool skip = false;
        for (const char* own : UsersOwn)
            if (relative == own || relative.rfind(std::string(own) + "/", 0) == 0) skip = true;
        if (skip) continue;
        // The folders above those of the user's own, which the game made for them, stay too.
        bool aboveOwn = false;
        for (const char* own : UsersOwn)
            if (std::string(own).rfind(relative + "/", 0) == 0 && fs::exists(home / own)) aboveOwn = true;
        if (aboveOwn) continue;
        if (it->is_symlink()) listing[relative] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) listing[relative] = "/";
        else listing[relative] = readText(it->path());
    }
    return listing;
}

std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    std::string out;
    for (const auto& [path, what] : before)
        if (!after.count(path)) out += "gone: " + path + "\n";
        else if (after.at(path) != what) out += "changed: " + path + "\n";
    for (const auto& [path, what] : after)
        if (!before.count(path)) out += "new: " + path + "\n";
    return out;
}

// Starts a menu entry as the desktop does (GLib's own parser and launcher, `gio launch`) on a
// virtual screen, and answers the titles of the windows that are up a few seconds later.
std::string windowsStartedBy(const fs::path& entry, const fs::path& home, const fs::path& shot)
{
    const std::string script =
        "gio launch " + shellQuoted(entry) +
        " && sleep 4 && xdotool search --onlyvisible --name . getwindowname %@; import -window root " +
        shellQuoted(shot) + "; true";
    const test::ToolRun run =
        test::runTool("env -u ZARNIX_DATA_DIR -u QT_QPA_PLATFORM HOME=" + shellQuoted(home) +
                          " ZARNIX_CONFIG_DIR=" + shellQuoted(home / ".config/zarnix") +
                          " XDG_DATA_HOME=" + shellQuoted(home / ".local/share") +
                          " XDG_CONFIG_HOME=" + shellQuoted(home / ".config") + " timeout 60 xvfb-run -a sh -c",
                      "\"" + script + "\"");
    return run.out + run.err;
}

struct Destination {
    const char* name;
    const char* dos;    // as typed into the dialog
    const char* native; // below the home
};

class SetupAnywhere : public ::testing::TestWithParam<Destination> {};

// Installs, starts the game, the help and the uninstaller from their menu entries, checks that
// the installed game offers its default tune when started from elsewhere, then removes the
// installation and finds the home as it was, but for the files the game made for the user.
TEST_P(SetupAnywhere, InstallsStartsFromEveryEntryAndUninstallsLeavingTheHomeAsItWas)
{
    REQUIRE_MEDIUM();
    for (const char* tool : {"gio", "xvfb-run", "xdotool", "import"})
        if (test::runTool("command", std::string("-v ") + tool).exitCode != 0)
            GTEST_SKIP() << tool << " is not installed";
    const Destination& where = GetParam();
    test::TempDir home;
    // The user's own things, and a start-up without the modal hints (they would cover the window).
    fs::create_directories(home / "Documents");
    std::ofstream(home / "Documents" / "notes.txt") << "mine";
    fs::create_directories(home / ".config" / "zarnix");
    std::ofstream(home / ".config" / "zarnix" / "QuorvelSoft.ini")
        << "[Zarnix English]\r\nQuickHelp=0\r\nColorMessage=0\r\nSizeMessage=0\r\n";
    const auto before = homeListing(home.path());

    const test::ToolRun run = test::runTool(inDirectory(Medium, homeEnvironment(home.path())) + "./setup",
                                            "--unattended '" + std::string(where.dos) + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Setup Status: Setup has installed Zarnix."), std::string::npos) << run.err;
    const fs::path installed = home / where.native;
    ASSERT_TRUE(fs::is_regular_file(installed / "zarnix")) << run.err;
    EXPECT_EQ(readText(installed / "Media" / "Canyon.mid"), readText(fs::path(ZX_DATA_DIR) / "Media" / "Canyon.mid"));
    EXPECT_TRUE(fs::is_regular_file(installed / "setup-manifest.txt"));

    // Every entry is started as the desktop would start it.
    const fs::path applications = home / ".local/share/applications";
    const struct {
        const char* entry;
        const char* window;
    } entries[] = {
        {"org.zarnix.Zarnix.desktop", "Zarnix"},
        {"org.zarnix.Zarnix.Zarnix_20Help.desktop", "Zarnix Help"},
        {"org.zarnix.Zarnix.Level_20Editor.desktop", "Zarnix"},
        {"org.zarnix.Zarnix.Uninstall_20Zarnix.desktop", "Uninstall Zarnix"},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        ASSERT_TRUE(fs::is_regular_file(applications / e.entry));
        const test::ToolRun valid = test::runTool("desktop-file-validate", shellQuoted(applications / e.entry));
        EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
        const std::string windows = windowsStartedBy(applications / e.entry, home.path(), home / "shot.png");
        EXPECT_NE(windows.find(e.window), std::string::npos) << windows;
        EXPECT_EQ(windows.find("Error"), std::string::npos) << windows; // no message box of a failure
        fs::remove(home / "shot.png");
    }
    // The uninstaller only asked: everything is still there.
    EXPECT_TRUE(fs::is_regular_file(installed / "zarnix"));

    // Started from elsewhere, with settings of its own, the game finds its data beside it and
    // offers the default tune; leaving it writes the settings it chose. (The tune is offered when
    // the music device opens it: SDL's silent driver stands in for a sound card.)
    const fs::path config = home / ".config" / "zarnix";
    const test::ToolRun game = test::runTool(
        inDirectory("/", homeEnvironment(home.path()) +
                             "SDL_AUDIODRIVER=dummy ZARNIX_DATA_DIR= ZARNIX_CONFIG_DIR=" + shellQuoted(config) + " ") +
            shellQuoted(installed / "zarnix"),
        "--command 120");
    EXPECT_EQ(game.exitCode, 0) << game.err;
    EXPECT_NE(readText(config / "QuorvelSoft.ini").find("MidiFile=" + (installed / "Media" / "Canyon.mid").string()),
              std::string::npos)
        << readText(config / "QuorvelSoft.ini");

    // Removal, as a script would do it, by the installed setup itself.
    const test::ToolRun removal =
        test::runTool(shellQuoted(installed / "setup"), "--uninstall " + shellQuoted(installed),
                      "HOME=" + shellQuoted(home.path()) + " ");
    EXPECT_EQ(removal.exitCode, 0) << removal.out << removal.err;
    EXPECT_NE(removal.out.find("Zarnix has been removed"), std::string::npos) << removal.out;
    EXPECT_EQ(differences(before, homeListing(home.path())), "");
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, SetupAnywhere,
    ::testing::Values(Destination{"Ascii", "C:\\Games\\Zarnix", "Games/Zarnix"},
                      Destination{"Hostile", "C:\\Spiele\\100% Zärnix 日本", "Spiele/100% Zärnix 日本"}),
    [](const ::testing::TestParamInfo<Destination>& param) { return std::string(param.param.name); });

// Stopped while it copies a large file, setup takes the half-written file away and ends with 99.
TEST(SetupProgram, ATerminationWhileCopyingLeavesNoPartFile)
{
    test::TempDir home;
    test::TempDir medium;
    fs::copy_file(SetupProgram, medium / "setup");
    std::ofstream(medium / "SETUP.INI")
        << "[Applikation]\r\nName=Big\r\nName2=Big\r\nNameShort=Big\r\nNameExe=big\r\n"
           "Pfad=C:\\Big\r\nBenoetigter Speicherplatz=1\r\n[Dateien]\r\nbig.dat=COPY\r\n";
    std::ofstream(medium / "big.dat").close();
    fs::resize_file(medium / "big.dat", std::uintmax_t{2} << 30); // sparse: quick to make, long to copy
    const fs::path destination = home / "Big";
    const std::string script = "./setup --unattended & pid=$!; i=0; "
                               "until ls -A " +
                               shellQuoted(destination) +
                               " 2>/dev/null | grep -q zxtmp; do sleep 0.01; i=$((i+1)); "
                               "[ $i -gt 3000 ] && break; done; kill -TERM $pid; wait $pid; echo exit=$?";
    const test::ToolRun run =
        test::runTool(inDirectory(medium.path(), homeEnvironment(home.path())) + "sh -c", "'" + script + "'");
    EXPECT_NE(run.out.find("exit=99"), std::string::npos) << run.out << run.err;
    EXPECT_TRUE(fs::is_directory(destination));
    EXPECT_TRUE(fs::is_empty(destination)) << "a part-file is left behind";
}

// A destination on a small file system of its own (a tmpfs mounted in a mount namespace): the
// space is measured there, and setup says so before it copies anything.
TEST(SetupProgram, TheFreeSpaceIsThatOfTheFileSystemTheFilesGoTo)
{
    REQUIRE_MEDIUM();
    if (test::runTool("unshare", "-m true").exitCode != 0)
        GTEST_SKIP() << "cannot make a mount namespace here (needs root): the small file system is not tried";
    test::TempDir home;
    fs::create_directories(home / "small");
    const std::string script =
        "mount -t tmpfs -o size=256k tmpfs " + shellQuoted(home / "small") + " && cd " + shellQuoted(Medium) +
        " && ./setup --unattended 'C:\\small\\Zarnix'; echo exit=$?; ls -A " + shellQuoted(home / "small");
    const test::ToolRun run = test::runTool(homeEnvironment(home.path()) + "unshare -m sh -c", "\"" + script + "\"");
    EXPECT_NE(run.out.find("exit=0"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.err.find(" bytes needed.\n\n Only "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(" free bytes on drive C:!"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Error copying file!"), std::string::npos) << run.err;
}

} // namespace
} // namespace zx
