#pragma once
// Saved games ".zxs": the level's layers as they are during play and the whole game state.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/io/file_io.h"
#include "common/ui/message_box.h"
#include "game/sim/game_state.h"

namespace zx {

inline constexpr std::size_t SavedLevelPathField = 1024;
inline constexpr std::size_t SavedLevelFileNameField = 256;

// What a saved game holds besides the game state.
struct SavedGameNames {
    std::int32_t FirstLevelNumber = -1;
    std::string LevelPath;
    std::string LevelFileName;
};

struct SavedGame {
    SavedGameNames names;
    GameState state; // with levelKind from the magic; walkBlocked and per-tick outputs cleared
};

enum class SavedGameStatus { Ok, CannotOpen, NotASavedGame, WrongData };

struct SavedGameRead {
    SavedGameStatus status = SavedGameStatus::CannotOpen;
    SavedGame game; // only meaningful when status is Ok
};

// Kind S ("ZXS10S", with markers) when the level came from a kind S file, else kind F.
Bytes encodeSavedGame(const SavedGameNames& names, const GameState& g);

// Parses a whole saved game and checks that every value the rules and the renderer use as an
// index is in range; anything else is wrong data and nothing of it is returned.
SavedGameRead parseSavedGame(std::span<const std::uint8_t> bytes);

// Saves through a temporary file; "Cannot create file!" when that fails.
bool WriteSavedGame(const std::filesystem::path& path, const SavedGameNames& names, const GameState& g,
                    MessageBoxPort& messages);

// Reads a saved game with the game's messages. On success `game` is replaced; otherwise it is
// left as it was.
bool ReadSavedGame(const std::filesystem::path& path, MessageBoxPort& messages, SavedGame& game);

} // namespace zx
