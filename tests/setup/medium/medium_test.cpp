// The installation medium installed end to end: the installer's run with our real services (file
// system, LZ expansion, menu) into a temporary home, answering the dialog with OK; then the
// game is started through its menu entry on a virtual screen and has to draw its window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/profile/profile.h"
#include "setup/file_system_std.h"
#include "setup/installer.h"
#include "setup/mspack/lz_expander_mspack.h"
#include "setup/xdg/program_manager_xdg.h"
#include "tests/setup/installer_fakes.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::filesIn;

const std::filesystem::path Medium = ZX_MEDIUM_DIR;

std::string readText(const std::filesystem::path& path) { return test::readNative(path).value_or("<missing>"); }

// A desktop file's value with the string escapes undone.
std::string desktopValue(const std::string& text, const std::string& key)
{
    const std::string start = "\n" + key + "=";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size();
    const std::string raw = text.substr(from, text.find('\n', from) - from);
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char c = raw[++i];
            value += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            value += raw[i];
        }
    }
    return value;
}

// The arguments of an Exec value: blanks separate, double quotes group, backslash escapes in them.
std::vector<std::string> execArguments(const std::string& exec)
{
    std::vector<std::string> args;
    std::string current;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') quoted = false;
            else if (c == '\\' && i + 1 < exec.size()) current += exec[++i];
            else current += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ') {
            if (inWord) args.push_back(current);
            current.clear();
            inWord = false;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            current += exec[++i];
            inWord = true;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord) args.push_back(current);
    return args;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

std::string shellQuoted(const std::string& s)
{
    std::string out = "'";
    for (const char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class MediumTest : public ::testing::Test {
protected:
    MediumTest()
    {
        std::filesystem::create_directories(home());
        drives.set('C', home());
        drives.set('Z', "/");
    }

    std::filesystem::path home() const { return dir / "home"; }
    std::filesystem::path installed() const { return home() / "Games" / "Zarnix"; }
    std::filesystem::path applications() const { return dir / "data" / "applications"; }

    int install()
    {
        StdInstallerFileSystem files(drives);
        MspackLzExpander expander(drives);
        XdgProgramManager menu(XdgMenuDirectories{dir / "data", dir / "config"}, drives);
        test::ScriptedUi ui(log);
        messages.shown.clear();
        InstallerOptions options{*drives.toDos(Medium / "setup")};
        return runInstaller(options, {files, expander, menu, ui, messages});
    }

    test::TempDir dir;
    DriveTable drives;
    test::EventLog log;
    test::LoggedMessages messages{log};
};

TEST_F(MediumTest, InstallsTheGameWithItsMenuEntriesAndTheGameStartsFromIt)
{
    ASSERT_TRUE(std::filesystem::is_regular_file(Medium / "SETUP.INI")) << "build the target medium first";
    ASSERT_EQ(install(), SetupRanExitCode);
    ASSERT_EQ(messages.shown.size(), 1u) << joined(log);
    EXPECT_EQ(messages.shown[0].text, "Setup has installed Zarnix. A new entry in the Start Menu has been created.");

    // Every file of the script is there, the compressed ones expanded to the data they were made of.
    const ProfileFile script = ProfileFile::parse(readText(Medium / "SETUP.INI"));
    const char* dataDir = std::getenv("ZARNIX_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    std::size_t compressed = 0;
    for (const std::string& key : script.keys("Dateien")) {
        SCOPED_TRACE(key);
        if (script.getString("Dateien", key, "", 254) != "CMP") {
            EXPECT_EQ(readText(installed() / key), readText(Medium / key));
            continue;
        }
        ++compressed;
        const std::string name = std::filesystem::path(expandedNameFromHeader(key, readText(Medium / key)[9])).string();
        const std::filesystem::path original = std::filesystem::exists(std::filesystem::path(dataDir) / name)
                                                   ? std::filesystem::path(dataDir) / name
                                                   : std::filesystem::path(dataDir) / "Media" / name;
        EXPECT_EQ(readText(installed() / name), readText(original));
    }
    EXPECT_GT(compressed, 0u);

    // The entries pass the freedesktop checks; a second run leaves each of them once.
    ASSERT_EQ(install(), SetupRanExitCode);
    const std::vector<std::string> entries = filesIn(applications());
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "org.zarnix.Zarnix.desktop"), entries.end());
    EXPECT_EQ(entries.size(), script.keys("Programmsymbole").size());
    for (const std::string& entry : entries) {
        const auto run = test::runTool("desktop-file-validate", shellQuoted((applications() / entry).string()));
        EXPECT_EQ(run.exitCode, 0) << entry << run.out << run.err;
        EXPECT_EQ(run.out + run.err, "") << entry;
    }

    // The game's own entry, run as it is written, with settings of its own and options to play
    // the first demonstration and take a picture of its window.
    const std::string game = readText(applications() / "org.zarnix.Zarnix.desktop");
    const std::vector<std::string> exec = execArguments(desktopValue(game, "Exec"));
    ASSERT_EQ(exec.size(), 1u);
    EXPECT_EQ(exec[0], (installed() / "zarnix").string());
    EXPECT_EQ(desktopValue(game, "Path"), installed().string());
    const std::filesystem::path config = dir / "config" / "zarnix";
    std::filesystem::create_directories(config);
    std::ofstream(config / "QuorvelSoft.ini") << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\nSizeMessage=0\n";
    const std::filesystem::path shot = dir / "shot.png";
    // Under a virtual X server the window is active and the demonstration plays; on the offscreen
    // platform it is drawn but paused, as the game pauses whenever its window is not active.
    std::string command = "cd " + shellQuoted(desktopValue(game, "Path")) +
                          " && if command -v xvfb-run >/dev/null; then screen='xvfb-run -a'; else screen=; "
                          "export QT_QPA_PLATFORM=offscreen; fi && env -u ZARNIX_DATA_DIR ZARNIX_CONFIG_DIR=" +
                          shellQuoted(config.string()) + " HOME=" + shellQuoted(home().string()) + " $screen";
    for (const std::string& arg : exec) command += " " + shellQuoted(arg);
    command += " --command 181 --after 2500 --screenshot " + shellQuoted(shot.string());
    const auto run = test::runTool("sh", "-c " + shellQuoted(command));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string png = readText(shot);
    ASSERT_GT(png.size(), 1000u) << run.err;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // No message box or dialog was open: the game found everything it needs where it was installed.
    EXPECT_FALSE(std::filesystem::exists(shot.string() + "-dialog.png"));
}

TEST_F(MediumTest, WithoutTheMenuServiceTheFilesAreThereAndTheLongMessageIsTheOnlyOne)
{
    ASSERT_TRUE(std::filesystem::is_regular_file(Medium / "SETUP.INI")) << "build the target medium first";
    StdInstallerFileSystem files(drives);
    MspackLzExpander expander(drives);
    XdgProgramManager menu(XdgMenuDirectories{dir / "data", dir / "config"}, drives, true);
    test::ScriptedUi ui(log);
    EXPECT_EQ(runInstaller({*drives.toDos(Medium / "setup")}, {files, expander, menu, ui, messages}), SetupRanExitCode);
    ASSERT_EQ(messages.shown.size(), 1u) << joined(log);
    EXPECT_EQ(messages.shown[0].text.rfind("All files have been successfully copied to the destination directory\n" +
                                               std::string("C:\\Games\\Zarnix"),
                                           0),
              0u);
    EXPECT_TRUE(std::filesystem::is_regular_file(installed() / "Zarnix.gfx"));
    EXPECT_TRUE(std::filesystem::is_regular_file(installed() / "zarnix"));
    EXPECT_FALSE(std::filesystem::exists(applications()));
}

} // namespace
} // namespace zx
