#pragma once
// Level files ".zxl" in their three kinds, and the two programs' ways of reporting a bad one.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/io/file_io.h"
#include "common/level/level.h"
#include "common/ui/message_box.h"

namespace zx {

enum class LevelReadStatus { Ok, CannotOpen, NotALevel, WrongData };

struct LevelReadOutcome {
    LevelReadStatus status = LevelReadStatus::CannotOpen;
    LevelFileKind kind = LevelFileKind::U;
    Level level; // only meaningful when status is Ok; never half-filled otherwise
};

// Sizes of the three kinds for a level of width × height fields.
std::uint64_t levelFileSize(LevelFileKind kind, std::int32_t width, std::int32_t height);

// Parses a whole level file held in memory. Sizes are checked against the bytes present before
// anything is allocated.
LevelReadOutcome parseLevel(std::span<const std::uint8_t> bytes);

// Reads a level file from disk, never reading more than the header says the level needs.
LevelReadOutcome readLevelFile(const std::filesystem::path& path);

// The editor's kind "ZXL10U".
Bytes encodeLevel(const Level& level);

LevelLoadResult loadResultOf(LevelReadStatus status);

// ---- The game's reader ------------------------------------------------------------------------

struct GameLevelRead {
    LevelLoadResult result = LevelLoadResult::CannotOpen;
    LevelFileKind kind = LevelFileKind::U;
};

// Reads a level as the game does: failures are reported with the game's messages ("Error on
// opening a file!" only when reportOpenFailure), and a level that the rules could not play safely
// is refused as wrong data. `level` is replaced only on success.
GameLevelRead readLevelForGame(const std::filesystem::path& path, bool reportOpenFailure,
                               MessageBoxPort& messages, Level& level);

// ---- The editor's reader and writer -------------------------------------------------------------

// Reads a level as the editor does (no checks of the values inside the layers). `level` and
// `kind` are replaced only on success.
bool readLevelForEditor(const std::filesystem::path& path, MessageBoxPort& messages, Level& level,
                        LevelFileKind& kind);

// Writes kind "ZXL10U" through a temporary file; reports "Cannot create file!" on any failure.
bool writeLevelForEditor(const std::filesystem::path& path, const Level& level,
                         MessageBoxPort& messages);

} // namespace zx
