/*
 * Tests settingsPlace, which picks the settings file, and any older file, from an environment
 * snapshot. The game's own folder variable wins when it is set and non-empty; it is used as is, or
 * joined to the start directory when relative, and it has no older file. Otherwise an absolute XDG
 * config home is used, or else home/.config, resolved against the start directory when relative;
 * it holds a game subfolder with the file, and the older file lies beside that subfolder. With no
 * usable variable and no home, there is no place.
 */
#include <gtest/gtest.h>

#include "game/shell/settings_location.h"

namespace zx {
namespace {

TEST(SettingsLocation, OwnFolderThenXdgThenHomeWithTheOlderPlaceBeside)
{
    const auto env = [](std::optional<std::string> own, std::optional<std::string> xdg,
                        std::optional<std::string> home) {
        UserFolderEnvironment e;
        e.zarnixConfigDir = std::move(own);
        e.xdgConfigHome = std::move(xdg);
        e.home = std::move(home);
        e.startDirectory = "/start";
        return e;
    };
    using Path = std::optional<std::filesystem::path>;
    const struct {
        UserFolderEnvironment env;
        Path file;
        Path older;
    } cases[] = {
        // $ZARNIX_CONFIG_DIR held the file before as now: nothing older to read.
        {env("/t", "/x", "/h"), "/t/QuorvelSoft.ini", std::nullopt},
        {env("relcfg", "/x", "/h"), "/start/relcfg/QuorvelSoft.ini", std::nullopt},
        {env("", "/x", "/h"), "/x/zarnix/QuorvelSoft.ini", "/x/QuorvelSoft.ini"},
        {env(std::nullopt, std::nullopt, "/h"), "/h/.config/zarnix/QuorvelSoft.ini", "/h/.config/QuorvelSoft.ini"},
        {env(std::nullopt, "", "/h"), "/h/.config/zarnix/QuorvelSoft.ini", "/h/.config/QuorvelSoft.ini"},
        // A relative $XDG_CONFIG_HOME is ignored; a relative $HOME is taken from the start.
        {env(std::nullopt, "rel", "/h"), "/h/.config/zarnix/QuorvelSoft.ini", "/h/.config/QuorvelSoft.ini"},
        {env(std::nullopt, std::nullopt, "h"), "/start/h/.config/zarnix/QuorvelSoft.ini",
         "/start/h/.config/QuorvelSoft.ini"},
        {env(std::nullopt, "/x", std::nullopt), "/x/zarnix/QuorvelSoft.ini", "/x/QuorvelSoft.ini"},
        {env(std::nullopt, std::nullopt, std::nullopt), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // A missing place is compared as nullopt for both the file and the older file.
        const auto place = settingsPlace(c.env);
        EXPECT_EQ(place ? Path(place->file) : std::nullopt, c.file);
        EXPECT_EQ(place ? place->olderFile : std::nullopt, c.older) << (c.file ? c.file->string() : "none");
    }
}

} // namespace
} // namespace zx
