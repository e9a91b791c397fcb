#pragma once
// What the game demands of a level before it plays it. The reader itself only checks the file's
// structure; these checks keep every value the rules and the renderer use as an index in range.
// Each problem is a fact (which value, where, what it holds); the level editor lists every one
// at once and words it for a designer (editor/level_check.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/level/level.h"

namespace zx {

struct LevelProblem {
    std::string what;    // which value fails, in words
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
    LevelSize, // no fields, or layers that do not match the size: nothing else can be checked
    WallDesign,
    FloorDesign,
    Mission,
    FieldCell, // ground, floor pattern, edge mark or item out of range
    ActorCell, // figure kind or direction out of range, or run-time flags
    TooManyRobots,
    NoPlayerStart,
    TeleportOutside,      // a start teleport whose destination lies off the level
    TeleportToNoTeleport, // a start teleport whose destination holds no teleport
    // Hints (level_hints.h): the game plays the level, but a designer hardly meant it so.
    NoExit,
    ExitOutOfReach,    // no exit can be reached from Pelko's start
    PadlockWithoutKey, // padlocks of a colour no key in the level has
    MissionOutOfReach, // the mission asks for more than the level holds
    OpenBorder,        // a floor on the outer border
};

// The value a problem concerns.
enum class LevelValue {
    Size,   // width and height
    Layers, // the layers' lengths against the size
    WallDesign,
    FloorDesign,
    Mission,
    GroundType,
    FloorVariant,
    EdgeMark,
    ItemKind,
    ItemAttr,
    ItemPhase,
    ActorFlags, // run-time flags stored in the actor cell
    ActorKind,
    ActorDir,
    RobotCount,
    PlayerStart, // none in the level
    TeleportDestination,
    Exit,         // none in the level
    ExitReach,    // the field: Pelko's start
    Keys,         // stored: the padlocks' colour; largest: how many padlocks
    MissionCount, // owner: the mission; stored: what the level holds; largest: what it asks for
    Border,       // the field: the first open one
};

struct LevelCheckProblem {
    LevelCheckKind kind = LevelCheckKind::LevelSize;
    LevelValue value = LevelValue::Size;
    std::int32_t x = -1; // the field, or -1 for a level-wide value
    std::int32_t y = -1;
    std::uint32_t owner = 0;  // ItemAttr, ItemPhase: the item's kind; ActorDir: the figure's kind
    std::int64_t stored = 0;  // the value as the level holds it; RobotCount: the robots in the level
    std::int64_t largest = 0; // the largest the game knows, where it knows a range; RobotCount: the most
    std::int32_t width = 0;   // Size, Layers: the level's size
    std::int32_t height = 0;
    std::int32_t toX = -1; // TeleportDestination: the field the link names
    std::int32_t toY = -1;
    bool refused = true; // false: the game plays the level, but this is hardly what was meant
    bool hint = false;   // a designer's hint (level_hints.h): Check Level lists it, Play does not stop
};

// The game's own words for a problem ("itemAttr 3"), with its field.
LevelProblem gameProblem(const LevelCheckProblem& problem);

// Every problem of the level. First those the game refuses it for, in the order the game checks,
// so that the first of them is what checkLevelForGame reports; then teleport links that lead
// nowhere, which the game plays.
std::vector<LevelCheckProblem> listLevelProblems(const Level& level);

} // namespace zx
