#pragma once
// Where the programs' file dialogs open. The user's own files live in the XDG data folder, not
// in the data directory the programs ship with (which may not even be writable): levels in
// "levels", saved games in "saves". A dialog opens in the folder of a file it is given; without
// one, in the folder where the user last chose a file for the same purpose, else in the
// purpose's own folder, which is made the first time it is needed.

#include <filesystem>
#include <map>
#include <optional>

#include "common/io/user_folders.h"

namespace zx {

enum class DialogPlace {
    Unchanged,     // the current directory, as the system's dialogs do
    UserLevels,    // the user's own levels
    LevelPictures, // pictures of levels: they start beside the levels
    UserSaves,     // saved games
    GameLevels,    // the levels the game ships with, in its data directory
};

class DialogFolders {
public:
    DialogFolders(UserFolderEnvironment environment, std::filesystem::path dataDirectory);

    // The folder a dialog for `place` opens in when it is given no file. Nothing for Unchanged,
    // or when no user folder can be named or made.
    std::optional<std::filesystem::path> startFolder(DialogPlace place);
    // The user chose `file` in a dialog for `place`: the next one starts in its folder.
    void chosen(DialogPlace place, const std::filesystem::path& file);

private:
    std::optional<std::filesystem::path> ownFolder(DialogPlace place) const;

    UserFolderEnvironment environment_;
    std::filesystem::path dataDirectory_;
    std::map<DialogPlace, std::filesystem::path> last_;
};

} // namespace zx
