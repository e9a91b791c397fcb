#include "game/shell/settings_location.h"

#include "game/shell/settings.h"

namespace zx {

namespace {

// Where versions before the folder of our own kept the file: beside that folder, directly in the
// configuration directory. $ZARNIX_CONFIG_DIR named the settings folder then as now, so with it
// set there is nothing older to read.
std::optional<std::filesystem::path> olderSettingsFile(const UserFolderEnvironment& env)
{
    if (env.zarnixConfigDir && !env.zarnixConfigDir->empty()) return std::nullopt;
    const auto folder = userFolder(UserFolder::Config, env);
    if (!folder) return std::nullopt;
    return folder->parent_path() / SettingsFileName;
}

} // namespace

std::optional<SettingsPlace> settingsPlace(const UserFolderEnvironment& env)
{
    const auto folder = userFolder(UserFolder::Config, env);
    if (!folder) return std::nullopt;
    return SettingsPlace{*folder / SettingsFileName, olderSettingsFile(env)};
}

} // namespace zx
