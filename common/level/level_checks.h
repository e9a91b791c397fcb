#pragma once
// What the game demands of a level before it plays it. The reader itself only checks the file's
// structure; these checks keep every value the rules and the renderer use as an index in range.

#include <cstdint>
#include <optional>
#include <string>

#include "common/level/level.h"

namespace zx {

struct LevelProblem {
    std::string what; // which value fails, in words
    std::int32_t x = -1; // the field, or -1 for a level-wide value
    std::int32_t y = -1;
};

// The size, the properties and every field cell (what a running level also needs).
std::optional<LevelProblem> checkLevelFields(const Level& level);

// All of the above plus the actor layer as a file stores it: a player start, at most 4096
// robots, kinds and directions in range, no run-time flags.
std::optional<LevelProblem> checkLevelForGame(const Level& level);

// "what at (x, y)" or just "what".
std::string describe(const LevelProblem& problem);

} // namespace zx
