/*
 * Remembers, for each dialog purpose, the folder of the file last chosen, and otherwise falls back
 * to that purpose's own folder. For shipped levels this is the data directory; for the rest it is
 * a subfolder of the user's data folder, made on demand.
 */
#include "common/io/dialog_folders.h"

namespace zx {

DialogFolders::DialogFolders(UserFolderEnvironment environment, std::filesystem::path dataDirectory)
    : environment_(std::move(environment)), dataDirectory_(std::move(dataDirectory))
{
}

std::optional<std::filesystem::path> DialogFolders::ownFolder(DialogPlace place) const
{
    const char* below = nullptr;
    switch (place) {
    case DialogPlace::Unchanged: return std::nullopt;
    case DialogPlace::GameLevels: return dataDirectory_;
    case DialogPlace::UserLevels:
    // Levels and their pictures share the "levels" folder.
    case DialogPlace::LevelPictures: below = "levels"; break;
    case DialogPlace::UserSaves: below = "saves"; break;
    }
    const std::optional<std::filesystem::path> data = userFolder(UserFolder::Data, environment_);
    // Nothing when neither XDG_DATA_HOME nor HOME gives a usable base.
    if (!data) return std::nullopt;
    return *data / below;
}

std::optional<std::filesystem::path> DialogFolders::startFolder(DialogPlace place)
{
    if (place == DialogPlace::Unchanged) return std::nullopt;
    // Where the user last was, while it is still there.
    const auto last = last_.find(place);
    std::error_code ec;
    // A remembered folder that has since gone is passed over, and the purpose's own folder is used
    // instead.
    if (last != last_.end() && std::filesystem::is_directory(last->second, ec)) return last->second;
    const std::optional<std::filesystem::path> own = ownFolder(place);
    if (!own) return std::nullopt;
    // The shipped data directory is never created. A user folder that cannot be made gives
    // nothing, not a missing path.
    if (place != DialogPlace::GameLevels && !makeUserFolder(*own)) return std::nullopt;
    return own;
}

void DialogFolders::chosen(DialogPlace place, const std::filesystem::path& file)
{
    // A bare name such as "a.lvl" has no parent path, so the earlier remembered folder stays.
    if (place == DialogPlace::Unchanged || !file.has_parent_path()) return;
    last_[place] = file.parent_path();
}

} // namespace zx
