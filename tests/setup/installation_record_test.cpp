// The record of an installation and its removal: exactly what setup made goes, the user's files
// and the folders holding them stay, and a record that names anything else removes nothing of it.

#include "setup/installation_record_std.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/setup/installer_fakes.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Names with non-ASCII letters, a backslash, a newline and a percent sign must survive writing and
// parsing, and a folder added twice is stored once. The rejected lines are a relative path, an
// empty folder name, an unknown keyword, a backslash followed by x, and a trailing lone backslash
// with no newline.
TEST(InstallManifest, ReadsBackWhatItWroteAndRefusesWhatItDidNot)
{
    InstallManifest manifest;
    manifest.addFolder("/home/p/Spiele/Zärnix 日本");
    manifest.addFolder("/home/p/Spiele/Zärnix 日本"); // once only
    manifest.addFile("/home/p/odd\\name\nwith a break");
    manifest.addFile("/home/p/100% Zarnix/zarnix");
    const auto back = parseManifest(manifestText(manifest));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->folders, manifest.folders);
    EXPECT_EQ(back->files, manifest.files);
    EXPECT_EQ(manifest.folders.size(), 1u);

    for (const char* bad : {"file relative/path\n", "folder \n", "remove /etc\n", "file /a\\x\n", "file /a\\"})
        EXPECT_EQ(parseManifest(bad), std::nullopt) << bad;
}

// Builds the installed tree and records four folders and four files, each file holding "ours". The
// parent Games folder is recorded, but home and .local/share are not.
struct RemovalTest : ::testing::Test {
    RemovalTest()
    {
        fs::create_directories(installed / "Media");
        fs::create_directories(menus);
        made.addFolder((home / "Games").string());
        made.addFolder(installed.string());
        made.addFolder((installed / "Media").string());
        made.addFolder(menus.string());
        for (const fs::path& file : {installed / "zarnix", installed / "Zarnix.gfx", installed / "Media" / "Canyon.mid",
                                     menus / "org.zarnix.Zarnix.desktop"}) {
            test::writeNative(file, "ours");
            made.addFile(file.string());
        }
    }

    test::TempDir dir;
    fs::path home = dir / "home";
    fs::path installed = home / "Games" / "Zärnix 日本";
    fs::path menus = home / ".local" / "share" / "applications";
    InstallManifest made;
};

// The user's saved game and another program's menu file are not in the record, so they stay. So do
// the folders holding them, and Games, which still holds the installed folder.
TEST_F(RemovalTest, RemovesExactlyWhatSetupMadeAndKeepsFoldersWithTheUsersFiles)
{
    ASSERT_TRUE(writeManifest(installed, made));
    test::writeNative(installed / "my saved game.sav", "mine");
    test::writeNative(menus / "someone-else.desktop", "theirs");

    const RemovalReport report = removeInstallation(installed);
    EXPECT_TRUE(report.recordFound);
    EXPECT_EQ(test::filesIn(installed), std::vector<std::string>{"my saved game.sav"});
    EXPECT_EQ(test::filesIn(menus), std::vector<std::string>{"someone-else.desktop"});
    EXPECT_EQ(test::filesIn(home / "Games"), std::vector<std::string>{"Zärnix 日本"});
    // The kept folders come in the reverse of the order they were recorded, with Media missing
    // because it emptied and went.
    EXPECT_EQ(report.kept, (std::vector<fs::path>{menus, installed, home / "Games"}));
    const std::string text = removalReportText(installed, report);
    EXPECT_NE(text.find("Kept"), std::string::npos) << text;
    EXPECT_NE(text.find(installed.string()), std::string::npos) << text;
}

// With only recorded files present, every recorded folder is removed. Home and .local remain
// because they were never listed, though the recorded applications folder under .local is gone.
TEST_F(RemovalTest, WithNothingOfTheUsersEverythingGoes)
{
    ASSERT_TRUE(writeManifest(installed, made));
    const RemovalReport report = removeInstallation(installed);
    EXPECT_TRUE(report.kept.empty());
    EXPECT_EQ(test::filesIn(dir.path()), std::vector<std::string>{"home"});
    EXPECT_EQ(test::filesIn(home), std::vector<std::string>{".local"}); // not setup's: never listed
    EXPECT_EQ(removalReportText(installed, report).find("Kept"), std::string::npos);
}

// Three entries that setup cannot have written are added after the valid ones: a file outside the
// installed folder that is not a menu file, a path containing "..", and a symlink. None of them is
// touched and each is reported as kept, while the valid files are still removed.
TEST_F(RemovalTest, ARecordNeverRemovesFilesSetupCannotHaveMade)
{
    const fs::path outside = dir / "elsewhere.txt";
    test::writeNative(outside, "the user's");
    const fs::path linked = installed / "linked";
    fs::create_symlink(outside, linked);
    made.addFile(outside.string());                                   // outside the folder and not a menu file
    made.addFile((installed / "Media" / ".." / ".." / "x").string()); // not a plain path
    made.addFile(linked.string());                                    // a link now: not what setup wrote
    ASSERT_TRUE(writeManifest(installed, made));

    const RemovalReport report = removeInstallation(installed);
    EXPECT_TRUE(fs::is_regular_file(outside));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_FALSE(fs::exists(installed / "zarnix"));
    for (const fs::path& kept : {outside, linked})
        EXPECT_NE(std::find(report.kept.begin(), report.kept.end(), kept), report.kept.end()) << kept;
}

// Writing a second record adds to the first rather than replacing it: the first record's folder
// stays in front, and the four files come from the second.
TEST_F(RemovalTest, ASecondInstallationAddsToTheRecord)
{
    InstallManifest first;
    first.addFolder((home / "Games").string());
    ASSERT_TRUE(writeManifest(installed, first));
    ASSERT_TRUE(writeManifest(installed, made));
    const auto record = readManifest(installed);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->folders.front(), (home / "Games").string());
    EXPECT_EQ(record->files.size(), 4u);
}

// LoggedMessages answers Ok to a Yes/No question, which removeAfterAsking treats as not a yes: it
// returns 99 and removes nothing. An accepting box returns 0 and removes everything, up to the
// recorded Games folder.
TEST_F(RemovalTest, TheMenuItemAsksFirstAndNoKeepsEverything)
{
    ASSERT_TRUE(writeManifest(installed, made));
    test::EventLog log;
    test::LoggedMessages declined(log); // answers the question with OK, which is not a yes
    EXPECT_EQ(removeAfterAsking(installed, declined), 99);
    ASSERT_EQ(declined.shown.size(), 1u);
    EXPECT_EQ(declined.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(declined.shown[0].text.find(installed.string()), std::string::npos);
    EXPECT_TRUE(fs::exists(installed / "zarnix"));

    SilentMessageBox accepted; // yes
    EXPECT_EQ(removeAfterAsking(installed, accepted), 0);
    EXPECT_FALSE(fs::exists(home / "Games"));
}

// Without a record nothing is removed. removeAfterAsking still shows exactly one message, which
// mentions the missing record, and returns 99.
TEST(Removal, AFolderWithoutARecordIsLeftAlone)
{
    test::TempDir dir;
    test::writeNative(dir / "zarnix", "x");
    const RemovalReport report = removeInstallation(dir.path());
    EXPECT_FALSE(report.recordFound);
    EXPECT_TRUE(fs::exists(dir / "zarnix"));
    test::EventLog log;
    test::LoggedMessages messages(log);
    EXPECT_EQ(removeAfterAsking(dir.path(), messages), 99);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("no record"), std::string::npos);
}

} // namespace
} // namespace zx
