#include "game/shell/settings_location.h"

#include "game/shell/settings.h"

namespace zx {

namespace {

bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

// Where versions before the folder of our own kept the file. $ZARNIX_CONFIG_DIR named the
// settings folder then as now, so with it set there is nothing older to read.
std::optional<std::filesystem::path> olderSettingsFile(const UserFolderEnvironment& env)
{
    if (isSet(env.zarnixConfigDir)) return std::nullopt;
    if (isSet(env.xdgConfigHome) && std::filesystem::path(*env.xdgConfigHome).is_absolute())
        return std::filesystem::path(*env.xdgConfigHome) / SettingsFileName;
    if (!isSet(env.home)) return std::nullopt;
    const std::filesystem::path home(*env.home);
    return (home.is_absolute() ? home : env.startDirectory / home) / ".config" / SettingsFileName;
}

} // namespace

std::optional<SettingsPlace> settingsPlace(const UserFolderEnvironment& env)
{
    const auto folder = userFolder(UserFolder::Config, env);
    if (!folder) return std::nullopt;
    return SettingsPlace{*folder / SettingsFileName, olderSettingsFile(env)};
}

} // namespace zx
