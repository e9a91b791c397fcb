#pragma once
// Where the user's own files live: a folder "zarnix" in each of the XDG base directories
// (settings in the config one, levels and saved games in the data one, recovery copies in the
// state one). The data directory the programs ship with is never written.

#include <filesystem>
#include <optional>
#include <string>

namespace zx {

struct UserFolderEnvironment {
    std::optional<std::string> zarnixConfigDir; // $ZARNIX_CONFIG_DIR: the settings folder itself
    std::optional<std::string> xdgConfigHome;   // $XDG_CONFIG_HOME
    std::optional<std::string> xdgDataHome;     // $XDG_DATA_HOME
    std::optional<std::string> xdgStateHome;    // $XDG_STATE_HOME
    std::optional<std::string> home;            // $HOME
    std::filesystem::path startDirectory;       // where the program was started
};

// The variables and the current directory. Take it before the program changes into its data
// directory, so relative values mean what the user meant.
UserFolderEnvironment currentUserFolderEnvironment();

enum class UserFolder { Config, Data, State };

// Config: $ZARNIX_CONFIG_DIR, else $XDG_CONFIG_HOME/zarnix, else $HOME/.config/zarnix.
// Data:   $XDG_DATA_HOME/zarnix, else $HOME/.local/share/zarnix.
// State:  $XDG_STATE_HOME/zarnix, else $HOME/.local/state/zarnix.
// Empty values count as unset. A relative XDG value is ignored, as the base-directory rules say;
// a relative $ZARNIX_CONFIG_DIR or $HOME is taken from the start directory. Nothing when no
// place can be formed.
std::optional<std::filesystem::path> userFolder(UserFolder which, const UserFolderEnvironment& env);

// Creates the folder with its missing parents, each new one readable by the user only (0700).
// True when the folder exists as a directory afterwards.
bool makeUserFolder(const std::filesystem::path& folder);

} // namespace zx
