#pragma once
// Reading the settings file at start and writing it back at exit so that nothing the user had is
// ever lost: a file that exists but cannot be read whole (no permission, too large, a pipe or a
// folder in its place) is never written over; the game runs with the defaults instead, silently.

#include "common/profile/profile.h"
#include "game/shell/settings.h"
#include "game/shell/settings_location.h"

namespace zx {

struct SettingsSource {
    ProfileFile profile;   // what the settings are read from; empty when nothing could be read
    bool writable = false; // the file may be written at exit: all of it was read, or there is none
};

// The settings file, or the older one while the settings file does not exist.
SettingsSource readSettingsSource(const SettingsPlace& place);

// Writes the settings and the high scores into what the file holds now (other sections and keys
// stay as they are; the older file's when the settings file does not exist yet), creating the
// settings folder when it is missing. Writes nothing when that cannot be read whole now. False
// when nothing was written; the game does not report it.
bool writeSettingsFile(const SettingsPlace& place, const Settings& settings, const HighScoreTable& scores);

} // namespace zx
