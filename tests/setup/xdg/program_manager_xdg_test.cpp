// The Start Menu on the freedesktop menu: the installer's command texts become desktop entries
// that desktop-file-validate accepts, a group folder that lists them, and repeated runs that leave
// each item once.

#include "setup/xdg/program_manager_xdg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "setup/progman_commands.h"
#include "setup/xdg/desktop_entry.h"
#include "tests/setup/installer_fakes.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using test::filesIn;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string instead of an
// error.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// desktop-file-validate prints nothing for a file it fully accepts (hints included).
void expectValid(const std::filesystem::path& file)
{
    // The file name is passed inside single quotes because the test folders hold blanks ("My
    // Games", "100% Zarnix").
    const auto run = test::runTool("desktop-file-validate", "'" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << file << "\n" << run.out << run.err << "\n" << readText(file);
    // An exit code of 0 is not enough: hints are printed but do not change the exit code, so any
    // output at all counts as a failure.
    EXPECT_EQ(run.out + run.err, "") << file << "\n" << readText(file);
}

// The value of a key in a desktop file, as written.
std::string valueOf(const std::string& text, const std::string& key)
{
    // Starting the search at "\n" matches a key only at the start of a line. A last line without a
    // newline makes find return npos, and substr then takes the rest of the text. For example,
    // "…\nExec=/a b\nPath=…" gives "/a b" for Exec.
    const std::string start = "\n" + key + "=";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return "<absent>";
    const std::size_t from = at + start.size();
    return text.substr(from, text.find('\n', from) - from);
}

TEST(DesktopIds, NamesBecomeOneSafeElementEach)
{
    // An item whose name equals the group's gets no extra element. Characters other than letters
    // and digits become "_" and two hex digits: a blank gives _20, and "_" itself gives _5F so the
    // encoding cannot be mistaken for a name. '.' and '/' give _2E and _2F, so a name cannot add
    // elements or leave the folder.
    EXPECT_EQ(itemId("Zarnix", "Zarnix"), "org.zarnix.Zarnix");
    EXPECT_EQ(itemId("Zarnix", "Level Editor"), "org.zarnix.Zarnix.Level_20Editor");
    EXPECT_EQ(itemId("Zarnix", "Level_Editor"), "org.zarnix.Zarnix.Level_5FEditor");
    EXPECT_EQ(itemId("Zarnix", "../../x"), "org.zarnix.Zarnix._2E_2E_2F_2E_2E_2Fx");
    // A leading digit is encoded as well: '2' becomes _32, while later letters stay as they are.
    EXPECT_EQ(groupId("2 Games"), "org.zarnix._32_20Games");
    EXPECT_TRUE(isItemFileOf("org.zarnix.Zarnix.desktop", "Zarnix"));
    EXPECT_TRUE(isItemFileOf("org.zarnix.Zarnix.Level_20Editor.desktop", "Zarnix"));
    // The group's prefix must be a whole element, so "ZarnixX" does not belong to Zarnix. A
    // ".directory" file is never counted as an item.
    EXPECT_FALSE(isItemFileOf("org.zarnix.ZarnixX.Help.desktop", "Zarnix"));
    EXPECT_FALSE(isItemFileOf("org.zarnix.Zarnix.directory", "Zarnix"));
}

TEST(ExecQuoting, ReservedCharactersAreQuotedAndEscaped)
{
    struct Case {
        const char* argument;
        const char* quoted;
    };
    // An argument is put in double quotes when it holds a blank or a reserved character, or when
    // it is empty. Inside the quotes, '"', '$' and '\' get a backslash. '%' is doubled without any
    // quoting.
    const Case cases[] = {
        {"/usr/bin/zarnix", "/usr/bin/zarnix"},
        {"/home/u/My Games/zarnix", "\"/home/u/My Games/zarnix\""},
        {"100%", "100%%"},
        {"a\"b", "\"a\\\"b\""},
        {"$HOME", "\"\\$HOME\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(quoteExecArgument(c.argument), c.quoted) << c.argument;
    // In the file, every backslash of the quoted argument is doubled once more.
    EXPECT_EQ(desktopStringValue("\"back\\\\slash\""), "\"back\\\\\\\\slash\"");
    // Latin-1 text is turned into UTF-8, text that is already UTF-8 is kept, a leading blank is
    // written as \s, and a newline becomes a blank.
    EXPECT_EQ(desktopStringValue("Gr\xFC\xDF"
                                 "e"),
              "Gr\xC3\xBC\xC3\x9F"
              "e"); // Latin-1 becomes UTF-8
    EXPECT_EQ(desktopStringValue("Gr\xC3\xBC\xC3\x9F"
                                 "e"),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    EXPECT_EQ(desktopStringValue(" two\nlines"), "\\stwo lines");
}

class XdgProgramManagerTest : public ::testing::Test {
protected:
    XdgProgramManagerTest() : service(XdgMenuDirectories{dir / "data", dir / "config"}, drives())
    {
        std::filesystem::create_directories(dir / "home" / "My Games" / "Zarnix");
        std::filesystem::create_directories(dir / "home" / "Games" / "Zarnix");
        // Both install folders get the programs, the help page and an icon. Only the game has a
        // zarnix-256.png named after it, and only the game's entry gets an Icon key (see the
        // checks further down).
        for (const char* where : {"My Games", "Games"}) {
            std::ofstream(dir / "home" / where / "Zarnix" / "zarnix") << "program";
            std::ofstream(dir / "home" / where / "Zarnix" / "zxledit") << "program";
            std::ofstream(dir / "home" / where / "Zarnix" / "Help Contents.html") << "<html></html>";
            std::ofstream(dir / "home" / where / "Zarnix" / "zarnix-256.png") << "png";
        }
    }

    DriveTable drives() const
    {
        DriveTable d;
        d.set('C', dir / "home");
        d.set('Z', "/");
        return d;
    }

    // What the installer sends for a destination: group, deletions, additions.
    void install(const std::string& destination)
    {
        // The calls follow the order of a conversation: initialize (its notice callback ignores
        // notices), string handles, connect, the transactions, and then the same steps undone in
        // reverse.
        ASSERT_TRUE(service.initialize([](DdeNotice) {}));
        ASSERT_TRUE(service.createStringHandles());
        ASSERT_TRUE(service.connect());
        ASSERT_TRUE(service.execute(createGroupCommand("Zarnix")).ok);
        // The help item is a command line: the opener given by its Z: path, followed by the page.
        const std::string items[][2] = {
            {destination + "zarnix", "Zarnix"},
            {destination + "zxledit", "Level Editor"},
            {"Z:\\usr\\bin\\xdg-open " + destination + "Help Contents.html", "Zarnix Help"},
        };
        // All deletions go in one transaction and all additions in another. The deletions' result
        // is ignored because on a first install the items do not exist yet, and deleting a missing
        // item fails (as a later test shows).
        std::string deletions, additions;
        for (const auto& [line, name] : items) {
            deletions += deleteItemCommand(name);
            additions += addItemCommand(line, name);
        }
        (void)service.execute(deletions);
        ASSERT_TRUE(service.execute(additions).ok);
        service.disconnect();
        service.freeStringHandles();
        service.uninitialize();
    }

    std::filesystem::path applications() const { return dir / "data" / "applications"; }

    test::TempDir dir;
    XdgProgramManager service;
};

// The second run's deletions remove the first run's entries, so each item is listed once.
TEST_F(XdgProgramManagerTest, InstallingTwiceLeavesEachItemOnceAndEveryFileValid)
{
    install("C:\\Games\\Zarnix\\");
    install("C:\\Games\\Zarnix\\");
    const std::vector<std::string> expected = {"org.zarnix.Zarnix.Level_20Editor.desktop",
                                               "org.zarnix.Zarnix.Zarnix_20Help.desktop", "org.zarnix.Zarnix.desktop"};
    EXPECT_EQ(filesIn(applications()), expected);
    for (const std::string& file : expected) expectValid(applications() / file);
    // The group gets a folder entry under desktop-directories and a menu file under
    // applications-merged, and the menu lists that entry and the three item files.
    expectValid(dir / "data" / "desktop-directories" / "org.zarnix.Zarnix.directory");
    EXPECT_EQ(filesIn(dir / "config" / "menus" / "applications-merged"),
              std::vector<std::string>{"org.zarnix.Zarnix.menu"});

    const std::string menu = readText(dir / "config" / "menus" / "applications-merged" / "org.zarnix.Zarnix.menu");
    EXPECT_NE(menu.find("<Directory>org.zarnix.Zarnix.directory</Directory>"), std::string::npos);
    for (const std::string& file : expected)
        EXPECT_NE(menu.find("<Filename>" + file + "</Filename>"), std::string::npos);

    const std::filesystem::path installed = dir / "home" / "Games" / "Zarnix";
    const std::string game = readText(applications() / "org.zarnix.Zarnix.desktop");
    EXPECT_EQ(valueOf(game, "Name"), "Zarnix");
    // No blank in the game's path, so Exec is unquoted. Path is the program's folder, while for
    // the help item it is the folder of the opener, /usr/bin, and its argument is quoted because
    // of the blank in "Help Contents.html".
    EXPECT_EQ(valueOf(game, "Exec"), (installed / "zarnix").string());
    EXPECT_EQ(valueOf(game, "Path"), installed.string());
    EXPECT_EQ(valueOf(game, "Icon"), (installed / "zarnix-256.png").string());
    // The game gets three categories and the editor only "Game;".
    EXPECT_EQ(valueOf(game, "Categories"), "Game;ActionGame;LogicGame;");

    const std::string editor = readText(applications() / "org.zarnix.Zarnix.Level_20Editor.desktop");
    EXPECT_EQ(valueOf(editor, "Name"), "Level Editor");
    EXPECT_EQ(valueOf(editor, "Icon"), "<absent>");
    EXPECT_EQ(valueOf(editor, "Categories"), "Game;");

    const std::string help = readText(applications() / "org.zarnix.Zarnix.Zarnix_20Help.desktop");
    EXPECT_EQ(valueOf(help, "Exec"), "/usr/bin/xdg-open \"" + (installed / "Help Contents.html").string() + "\"");
    EXPECT_EQ(valueOf(help, "Path"), "/usr/bin");
}

TEST_F(XdgProgramManagerTest, PathsWithBlanksAreQuoted)
{
    install("C:\\My Games\\Zarnix\\");
    const std::filesystem::path installed = dir / "home" / "My Games" / "Zarnix";
    const std::string game = readText(applications() / "org.zarnix.Zarnix.desktop");
    EXPECT_EQ(valueOf(game, "Exec"), "\"" + (installed / "zarnix").string() + "\"");
    EXPECT_EQ(valueOf(game, "Path"), installed.string());
    const std::string help = readText(applications() / "org.zarnix.Zarnix.Zarnix_20Help.desktop");
    EXPECT_EQ(valueOf(help, "Exec"), "/usr/bin/xdg-open \"" + (installed / "Help Contents.html").string() + "\"");
    for (const std::string& file : filesIn(applications())) expectValid(applications() / file);
}

// Desktops look for the program before they undo "%%", so such a program is started by env.
TEST_F(XdgProgramManagerTest, AProgramWhosePathHoldsPercentIsStartedThroughEnv)
{
    // This folder is not created by the fixture, so the test makes it and the program itself.
    const std::filesystem::path installed = dir / "home" / "100% Zarnix";
    std::filesystem::create_directories(installed);
    test::writeNative(installed / "zarnix", "program");
    install("C:\\100% Zarnix\\");
    const std::string game = readText(applications() / "org.zarnix.Zarnix.desktop");
    // The '%' is doubled, the whole path is quoted, and the quoted path follows env.
    EXPECT_EQ(valueOf(game, "Exec"), "env \"" + dir.path().string() + "/home/100%% Zarnix/zarnix\"");
    EXPECT_EQ(valueOf(game, "Path"), installed.string());
    for (const std::string& file : filesIn(applications())) expectValid(applications() / file);
}

TEST_F(XdgProgramManagerTest, RecordsEveryFileAndFolderItMade)
{
    // "data" already exists, so it is not recorded. The list shows only what the service created,
    // in order: the desktop-directories folder, the config chain, and the applications folder
    // last, five in all.
    std::filesystem::create_directories(dir / "data");
    install("C:\\Games\\Zarnix\\");
    std::vector<std::filesystem::path> folders = service.createdFolders();
    EXPECT_EQ(folders, (std::vector<std::filesystem::path>{
                           dir / "data" / "desktop-directories", dir / "config", dir / "config" / "menus",
                           dir / "config" / "menus" / "applications-merged", dir / "data" / "applications"}));
    std::vector<std::filesystem::path> files = service.writtenFiles();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files.size(), 5u); // the directory entry, the menu, three items
    for (const auto& file : files) EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

TEST_F(XdgProgramManagerTest, DeleteItemRemovesOnlyItsOwnEntry)
{
    install("C:\\Games\\Zarnix\\");
    // install disconnected, so the test connects again. CreateGroup picks the group before
    // DeleteItem names an item in it.
    ASSERT_TRUE(service.connect());
    ASSERT_TRUE(service.execute("[CreateGroup(Zarnix)][DeleteItem(Level Editor)]").ok);
    EXPECT_EQ(filesIn(applications()),
              (std::vector<std::string>{"org.zarnix.Zarnix.Zarnix_20Help.desktop", "org.zarnix.Zarnix.desktop"}));
    const std::string menu = readText(dir / "config" / "menus" / "applications-merged" / "org.zarnix.Zarnix.menu");
    EXPECT_EQ(menu.find("Level_20Editor"), std::string::npos);
    // Deleting what is not there fails, as it does in Program Manager; the rest still runs.
    const DdeResult again = service.execute("[DeleteItem(Level Editor)][DeleteItem(Zarnix Help)]");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.errorCode, DdeNotProcessedError);
    EXPECT_EQ(filesIn(applications()), std::vector<std::string>{"org.zarnix.Zarnix.desktop"});
}

TEST_F(XdgProgramManagerTest, BadTransactionsFailWithoutTouchingTheMenu)
{
    ASSERT_TRUE(service.connect());
    const char* bad[] = {
        "[AddItem(C:\\Games\\Zarnix\\zarnix,Zarnix)]", // no group yet
        "[CreateGroup(Zarnix)",                        // not a command list
        "[ShowGroup(Zarnix,1)]",                       // not ours
        "[CreateGroup()]",
    };
    for (const char* text : bad) {
        const DdeResult result = service.execute(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_EQ(result.errorCode, DdeNotProcessedError) << text;
    }
    // None of the rejected transactions made even the applications folder.
    EXPECT_FALSE(std::filesystem::exists(applications()));
    // A name too long for a file name.
    ASSERT_TRUE(service.execute("[CreateGroup(Zarnix)]").ok);
    // Each '.' is encoded as "_2E", so the 120 dots alone need 360 characters. That is more than a
    // file name on common Linux file systems may hold (255 bytes), so nothing is written.
    EXPECT_FALSE(service.execute(addItemCommand("C:\\Games\\Zarnix\\zarnix", std::string(120, '.'))).ok);
    EXPECT_TRUE(filesIn(applications()).empty());
}

TEST(XdgProgramManagerSwitch, NoConnectionWhenSwitchedOffOrWithoutAHome)
{
    test::TempDir dir;
    // With the switch-off argument set to true, connect fails and execute gives
    // DdeNoConversationError. With no directories (no home), connect also fails, and neither
    // object writes anything into the folder.
    XdgProgramManager off(XdgMenuDirectories{dir / "data", dir / "config"}, DriveTable{}, true);
    EXPECT_FALSE(off.connect());
    EXPECT_EQ(off.execute("[CreateGroup(Zarnix)]").errorCode, DdeNoConversationError);
    XdgProgramManager homeless(std::nullopt, DriveTable{});
    EXPECT_FALSE(homeless.connect());
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

TEST(XdgProgramManagerSwitch, TheEnvironmentDecides)
{
    // Each test runs in a process of its own, so changing the environment here stays here.
    ::setenv("ZARNIX_SETUP_NO_MENU", "1", 1);
    // "1" switches the menu off; "0" or an unset variable leaves it on.
    EXPECT_TRUE(menuSwitchedOffInEnvironment());
    ::setenv("ZARNIX_SETUP_NO_MENU", "0", 1);
    EXPECT_FALSE(menuSwitchedOffInEnvironment());
    ::unsetenv("ZARNIX_SETUP_NO_MENU");
    EXPECT_FALSE(menuSwitchedOffInEnvironment());

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // A relative XDG_DATA_HOME is ignored and falls back to HOME/.local/share; an absolute
    // XDG_CONFIG_HOME is used as it is.
    const auto dirs = xdgMenuDirectoriesFromEnvironment();
    ASSERT_TRUE(dirs);
    EXPECT_EQ(dirs->dataHome, "/home/player/.local/share");
    EXPECT_EQ(dirs->configHome, "/cfg");

    // No home, no session to show a menu: the XDG variables alone do not make one.
    ::unsetenv("HOME");
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(xdgMenuDirectoriesFromEnvironment(), std::nullopt);
}

} // namespace
} // namespace zx
