#include <gtest/gtest.h>

#include "game/shell/settings_location.h"

namespace zx {
namespace {

TEST(SettingsLocation, TheOwnDirectoryThenXdgThenHome)
{
    using Env = ConfigEnvironment;
    const struct {
        Env env;
        std::optional<std::filesystem::path> file;
    } cases[] = {
        {Env{"/t", "/x", "/h"}, "/t/QuorvelSoft.ini"},
        {Env{"", "/x", "/h"}, "/x/QuorvelSoft.ini"},
        {Env{std::nullopt, std::nullopt, "/h"}, "/h/.config/QuorvelSoft.ini"},
        {Env{std::nullopt, "", "/h"}, "/h/.config/QuorvelSoft.ini"},
        {Env{std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(settingsFilePath(c.env), c.file);
}

} // namespace
} // namespace zx
