#include "game/shell/settings_location.h"

#include <cstdlib>

#include "game/shell/settings.h"

namespace zx {

namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

bool set(const std::optional<std::string>& value) { return value && !value->empty(); }

} // namespace

ConfigEnvironment currentConfigEnvironment()
{
    return {variable("ZARNIX_CONFIG_DIR"), variable("XDG_CONFIG_HOME"), variable("HOME")};
}

std::optional<std::filesystem::path> settingsFilePath(const ConfigEnvironment& env)
{
    if (set(env.zarnixConfigDir)) return std::filesystem::path(*env.zarnixConfigDir) / SettingsFileName;
    if (set(env.xdgConfigHome)) return std::filesystem::path(*env.xdgConfigHome) / SettingsFileName;
    if (set(env.home)) return std::filesystem::path(*env.home) / ".config" / SettingsFileName;
    return std::nullopt;
}

} // namespace zx
