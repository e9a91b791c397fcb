#pragma once
// The game's reading of its level and graphics files, and its words when one fails.

#include <filesystem>

#include "common/gfx/graphics_file.h"
#include "common/level/level.h"
#include "common/level/level_file.h"
#include "common/ui/message_box.h"

namespace zx {

struct GameLevelRead {
    LevelLoadResult result = LevelLoadResult::CannotOpen;
    LevelFileKind kind = LevelFileKind::U;
};

// Says why a level could not be read, in the game's words; "Error on opening a file!" only when
// reportOpenFailure. Nothing is said for Ok.
void reportLevelReadFailure(LevelReadStatus status, bool reportOpenFailure, MessageBoxPort& messages);

// Reads a level as the game does: failures are reported with the game's messages, and a level
// that the rules could not play safely is refused as wrong data. `level` is replaced only on
// success.
GameLevelRead readLevelForGame(const std::filesystem::path& path, bool reportOpenFailure, MessageBoxPort& messages,
                               Level& level);

// Reads "Zarnix.gfx" at start-up. A file that cannot be opened or cannot be used is reported with
// "Error on opening a file!" and gives a GraphicsFile without a sheet and with zero colours; the
// game carries on either way.
GraphicsFile LoadGraphicsFile(const std::filesystem::path& path, MessageBoxPort& messages);

} // namespace zx
