#pragma once
// Builds a level from its text with the editor's own operations: grounds first (walls joined to
// their neighbours), then explicit wall shapes, robots and items field by field, then teleport
// links; exact cell values last.

#include <string_view>
#include <vector>

#include "common/level/level.h"
#include "tools/zxlc/level_text.h"

namespace zx {

inline constexpr std::int32_t MinLevelSize = 20;
inline constexpr std::int32_t MaxLevelSize = 256;

struct LevelBuild {
    Level level;                   // meaningful only without errors
    std::vector<TextError> errors; // every problem found, with its place in the text
};

// With checks, also demands what the editor and the game demand of a level: 20 to 256 fields each
// way, the game's load checks, and exactly one start field with Pelko.
LevelBuild buildLevel(const LevelText& text, bool checks);

// Parses and builds; parse errors stop before any field is placed.
LevelBuild buildLevelFromText(std::string_view source, bool checks = true);

} // namespace zx
