#pragma once
// Where the settings file lives: in the user's configuration folder for Zarnix
// ($ZARNIX_CONFIG_DIR, else $XDG_CONFIG_HOME/zarnix, else ~/.config/zarnix). Earlier versions kept
// the file directly in $XDG_CONFIG_HOME or ~/.config; that one is read while the new one does not
// exist yet, so no high score is lost, and it is left where it is.

#include <filesystem>
#include <optional>

#include "common/io/user_folders.h"

namespace zx {

struct SettingsPlace {
    std::filesystem::path file;                     // read at start, written at exit
    std::optional<std::filesystem::path> olderFile; // read instead while `file` does not exist
};

// Nothing when no folder can be formed (no HOME and none of the variables set).
std::optional<SettingsPlace> settingsPlace(const UserFolderEnvironment& env);

} // namespace zx
