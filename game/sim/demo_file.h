#pragma once
// Demonstration files ".dmo": a seed and one input byte per tick, kept beside their level file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "common/io/file_io.h"
#include "common/level/level.h"
#include "common/level/random.h"
#include "common/ui/message_box.h"
#include "game/sim/demo_input.h"

namespace zx {

inline constexpr std::size_t DemoHeaderLength = 6 + 4 + 4; // magic, L, seed

// The level path with its last four characters (the extension ".zxl") replaced by ".dmo";
// nothing for a path shorter than that.
std::optional<std::filesystem::path> demonstrationPathFor(const std::filesystem::path& levelPath);

struct DemoParse {
    bool ok = false;           // false: wrong magic or no room for L and the seed
    std::int32_t recorded = 0; // L as the file states it
    std::uint32_t seed = 0;
};

// Parses a demonstration held in memory into `input`: its length is min(max(L, 0), 20000, the
// bytes present), and every byte beyond it is 0. `input` is cleared on failure.
DemoParse parseDemonstration(std::span<const std::uint8_t> bytes, DemoInput& input);

// Loads the demonstration that belongs to a level, as the game does right after the level was
// read: a file that cannot be opened reports "Error on opening a file!" (only when asked) and
// gives CannotOpen; a wrong magic gives WrongData without a message. On success the generator is
// seeded with the file's seed.
LevelLoadResult loadDemonstration(const std::filesystem::path& levelPath, bool reportOpenFailure,
                                  MessageBoxPort& messages, DemoInput& input, RandomState& random);

// The same for a demonstration file named directly.
LevelLoadResult loadDemonstrationFile(const std::filesystem::path& demoPath, bool reportOpenFailure,
                                      MessageBoxPort& messages, DemoInput& input, RandomState& random);

// A demonstration file of the seed and the input bytes, at most 20000 of them (the game plays
// no more).
Bytes encodeDemonstration(std::uint32_t seed, std::span<const std::uint8_t> input);

// Writes a demonstration file through a temporary file; false when it cannot be written.
bool writeDemonstration(const std::filesystem::path& path, std::uint32_t seed, std::span<const std::uint8_t> input);

} // namespace zx
