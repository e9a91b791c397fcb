/*
 * Tests how user folders are resolved and created. The first test gives userFolder the same
 * environment for settings, data and state and checks the chosen path, or none, for each. The
 * second checks that makeUserFolder creates missing parents with private permissions, leaves an
 * existing folder's mode alone and fails on a file in the way.
 */
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/io/user_folders.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using P = std::optional<std::filesystem::path>;

UserFolderEnvironment env(std::optional<std::string> own, std::optional<std::string> xdg,
                          std::optional<std::string> home)
{
    UserFolderEnvironment e;
    e.zarnixConfigDir = std::move(own);
    // One value feeds all three XDG variables so a case can turn them on or off together.
    e.xdgConfigHome = xdg;
    e.xdgDataHome = xdg;
    e.xdgStateHome = xdg;
    e.home = std::move(home);
    // Relative values are resolved against this start directory.
    e.startDirectory = "/start";
    return e;
}

TEST(UserFolders, OwnVariableThenXdgThenHome)
{
    const struct {
        const char* what;
        UserFolderEnvironment env;
        P config, data, state;
    } cases[] = {
        {"own folder for settings only", env("/own", "/x", "/h"), "/own", "/x/zarnix", "/x/zarnix"},
        {"relative own folder from the start directory", env("rel/cfg", std::nullopt, "/h"), "/start/rel/cfg",
         "/h/.local/share/zarnix", "/h/.local/state/zarnix"},
        {"empty values are unset", env("", "", "/h"), "/h/.config/zarnix", "/h/.local/share/zarnix",
         "/h/.local/state/zarnix"},
        {"relative XDG values are ignored", env(std::nullopt, "relxdg", "/h"), "/h/.config/zarnix",
         "/h/.local/share/zarnix", "/h/.local/state/zarnix"},
        {"relative home from the start directory", env(std::nullopt, std::nullopt, "h"), "/start/h/.config/zarnix",
         "/start/h/.local/share/zarnix", "/start/h/.local/state/zarnix"},
        {"nothing to go by", env(std::nullopt, "rel", std::nullopt), std::nullopt, std::nullopt, std::nullopt},
        {"dots are folded", env("../cfg/.", std::nullopt, "/h/./x/.."), "/cfg", "/h/.local/share/zarnix",
         "/h/.local/state/zarnix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(userFolder(UserFolder::Config, c.env), c.config);
        EXPECT_EQ(userFolder(UserFolder::Data, c.env), c.data);
        EXPECT_EQ(userFolder(UserFolder::State, c.env), c.state);
    }
}

mode_t modeOf(const std::filesystem::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(UserFolders, MadeWithMissingParentsPrivately)
{
    test::TempDir dir;
    const auto folder = dir / "home/.config/zarnix";
    ASSERT_TRUE(makeUserFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The missing parent dir/home is also made with 0700, not only the final folder.
    EXPECT_EQ(modeOf(dir / "home"), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    // An existing folder keeps its mode; a file in the way is a failure.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read);
    EXPECT_TRUE(makeUserFolder(folder));
    // Calling it again on an existing folder succeeds and leaves 0740 instead of resetting it to
    // 0700.
    EXPECT_EQ(modeOf(folder), 0740u);
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(makeUserFolder(dir / "file"));
    // Both a file at the path and a path below a file fail.
    EXPECT_FALSE(makeUserFolder(dir / "file/below"));
}

} // namespace
} // namespace zx
