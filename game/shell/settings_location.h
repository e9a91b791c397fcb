#pragma once
// Where the settings file lives: the user's configuration directory, as desktop programs on this
// system keep theirs, unless the environment names another directory.

#include <filesystem>
#include <optional>
#include <string>

namespace zx {

struct ConfigEnvironment {
    std::optional<std::string> zarnixConfigDir; // $ZARNIX_CONFIG_DIR: a directory of its own (tests)
    std::optional<std::string> xdgConfigHome;   // $XDG_CONFIG_HOME
    std::optional<std::string> home;            // $HOME
};

ConfigEnvironment currentConfigEnvironment();

// "QuorvelSoft.ini" in $ZARNIX_CONFIG_DIR, else in $XDG_CONFIG_HOME, else in $HOME/.config; empty
// values count as unset. Nothing when none is set.
std::optional<std::filesystem::path> settingsFilePath(const ConfigEnvironment& env);

} // namespace zx
