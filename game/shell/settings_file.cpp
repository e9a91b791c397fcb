/*
 * Reads the settings, falling back to the older file only when the current one is missing, and
 * writes them back into a fresh read of the file so its other sections and keys survive.
 */
#include "game/shell/settings_file.h"

#include "common/io/user_folders.h"

namespace zx {

SettingsSource readSettingsSource(const SettingsPlace& place)
{
    ProfileRead read = readProfile(place.file);
    if (read.status == ReadStatus::Missing && place.olderFile) read = readProfile(*place.olderFile);
    const bool whole = read.status == ReadStatus::Read || read.status == ReadStatus::Missing;
    return {whole ? std::move(read.profile) : ProfileFile::parse({}), whole};
}

bool writeSettingsFile(const SettingsPlace& place, const Settings& settings, const HighScoreTable& scores)
{
    // Read again at exit rather than reused from start, so whatever the file holds now is what the
    // settings are merged into.
    SettingsSource now = readSettingsSource(place);
    if (!now.writable || !makeUserFolder(place.file.parent_path())) return false;
    SaveSettings(now.profile, settings, scores);
    return saveProfile(place.file, now.profile);
}

} // namespace zx
