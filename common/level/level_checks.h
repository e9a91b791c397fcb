#pragma once
// What the game demands of a level before it plays it. The reader itself only checks the file's
// structure; these checks keep every value the rules and the renderer use as an index in range.
// The level editor lists every problem at once, in words a designer understands.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

enum class LevelCheckKind {
    LevelSize,     // no fields, or layers that do not match the size: nothing else can be checked
    WallDesign,
    FloorDesign,
    Mission,
    FieldCell,     // ground, floor pattern, edge mark or item out of range
    ActorCell,     // figure kind or direction out of range, or run-time flags
    TooManyRobots,
    NoPlayerStart,
    TeleportOutside,     // a start teleport whose destination lies off the level
    TeleportToNoTeleport // a start teleport whose destination holds no teleport
};

struct LevelCheckProblem {
    LevelCheckKind kind = LevelCheckKind::LevelSize;
    LevelProblem game;    // the game's own words for it, and the field it concerns
    std::string message;  // the same for a level designer
    bool refused = true;  // false: the game plays the level, but this is hardly what was meant
};

// Every problem of the level. First those the game refuses it for, in the order the game checks,
// so that the first of them is what checkLevelForGame reports; then teleport links that lead
// nowhere, which the game plays.
std::vector<LevelCheckProblem> listLevelProblems(const Level& level);

} // namespace zx
