/*
 * Checks where file dialogs open for each DialogPlace. The fixture points the user environment at
 * a temporary home, with its data folder under home/data, and names a game data folder that is
 * never created. DialogFolders makes user folders under data/zarnix on first request and returns
 * the folder of the last file chosen for a place while that folder still exists. It returns
 * nothing for Unchanged, or when no user folder can be named or made.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "common/io/dialog_folders.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using P = std::optional<std::filesystem::path>;

class DialogFoldersTest : public ::testing::Test {
protected:
    DialogFoldersTest()
    {
        environment.xdgDataHome = (home / "data").string();
        environment.home = home.path().string();
    }
    test::TempDir home;
    UserFolderEnvironment environment;
    // Never created by these tests; the first test checks that startFolder leaves it absent.
    std::filesystem::path data = "/usr/share/zarnix";
};

TEST_F(DialogFoldersTest, EachPlaceStartsInItsOwnFolderMadeOnFirstUse)
{
    DialogFolders folders(environment, data);
    const std::filesystem::path levels = home / "data" / "zarnix" / "levels";
    const std::filesystem::path saves = home / "data" / "zarnix" / "saves";
    // Nothing exists before the first startFolder call, so the later is_directory checks prove
    // those calls created the folders.
    ASSERT_FALSE(std::filesystem::exists(home / "data"));
    const struct {
        DialogPlace place;
        P folder;
    } cases[] = {
        {DialogPlace::UserLevels, levels},      {DialogPlace::LevelPictures, levels}, {DialogPlace::UserSaves, saves},
        {DialogPlace::GameLevels, data}, // the game's own: looked at, never made
        {DialogPlace::Unchanged, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.place));
        EXPECT_EQ(folders.startFolder(c.place), c.folder);
    }
    EXPECT_TRUE(std::filesystem::is_directory(levels));
    EXPECT_TRUE(std::filesystem::is_directory(saves));
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST_F(DialogFoldersTest, ThenWhereTheUserLastChoseAFileForThatPlaceWhileItIsThere)
{
    DialogFolders folders(environment, data);
    const std::filesystem::path elsewhere = home / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    folders.chosen(DialogPlace::UserLevels, elsewhere / "Mine.zxl");
    // Remembering a file for Unchanged has no effect; that place still yields no folder.
    folders.chosen(DialogPlace::Unchanged, elsewhere / "tune.mid");
    EXPECT_EQ(folders.startFolder(DialogPlace::UserLevels), elsewhere);
    // Every place remembers its own.
    EXPECT_EQ(folders.startFolder(DialogPlace::LevelPictures), home / "data" / "zarnix" / "levels");
    EXPECT_EQ(folders.startFolder(DialogPlace::Unchanged), std::nullopt);

    std::filesystem::remove_all(elsewhere);
    // Once the chosen folder is gone, the place falls back to its default folder.
    EXPECT_EQ(folders.startFolder(DialogPlace::UserLevels), home / "data" / "zarnix" / "levels");
}

TEST_F(DialogFoldersTest, NoUserFolderWhenNoneCanBeNamedOrMade)
{
    UserFolderEnvironment nowhere;
    DialogFolders unnamed(nowhere, data);
    EXPECT_EQ(unnamed.startFolder(DialogPlace::UserSaves), std::nullopt);
    EXPECT_EQ(unnamed.startFolder(DialogPlace::GameLevels), data);

    // A file stands where the data folder would be made.
    test::TempDir blocked;
    // A plain file named zarnix where the folder would be created makes creation fail, so no user
    // folder is returned.
    std::ofstream(blocked / "zarnix") << "x";
    UserFolderEnvironment onAFile;
    onAFile.xdgDataHome = blocked.path().string();
    DialogFolders unmade(onAFile, data);
    EXPECT_EQ(unmade.startFolder(DialogPlace::UserLevels), std::nullopt);
}

} // namespace
} // namespace zx
