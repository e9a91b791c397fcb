#pragma once
// A level: the grid of fields with its two cell layers and the four level-wide properties.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/level/cell.h"

namespace zx {

// Wall and floor designs are stored as the pixel row of their strip in the graphics sheet.
inline constexpr std::int32_t FirstDesignRow = 256;
inline constexpr std::int32_t DesignRowStep = 32;
inline constexpr std::int32_t DesignCount = 5;
constexpr std::int32_t designRow(std::int32_t design) { return FirstDesignRow + DesignRowStep * (design - 1); }
constexpr bool isDesignRow(std::int32_t row)
{
    return row >= FirstDesignRow && row < FirstDesignRow + DesignRowStep * DesignCount &&
           (row - FirstDesignRow) % DesignRowStep == 0;
}

inline constexpr std::int32_t NoTimeLimit = -1;

struct Level {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Cell> fields;
    std::vector<Cell> actors;
    std::int32_t wallDesign = FirstDesignRow;
    std::int32_t floorDesign = FirstDesignRow;
    std::int32_t timeLimitMs = NoTimeLimit;
    std::uint32_t mission = 0;

    bool operator==(const Level&) const = default;
};

constexpr std::int32_t cellIndex(const Level& level, std::int32_t x, std::int32_t y) { return y * level.width + x; }

constexpr bool inBounds(const Level& level, std::int32_t x, std::int32_t y)
{
    return x >= 0 && x < level.width && y >= 0 && y < level.height;
}

// ---- Cells ----------------------------------------------------------------------------------------
// The readers guarantee layers of width × height cells; a level put together by hand (or a saved
// game's record pointing anywhere) may not, so the checked accessors ask both. Coordinates are
// 64-bit so that a position one step past any 32-bit value is still simply outside.

// Whether (x, y) lies inside the level and both layers hold its cell.
inline bool holdsCell(const Level& level, std::int64_t x, std::int64_t y)
{
    if (x < 0 || y < 0 || x >= level.width || y >= level.height) return false;
    const auto i = static_cast<std::size_t>(y * level.width + x);
    return i < level.fields.size() && i < level.actors.size();
}

// Unchecked: for (x, y) the caller knows the level holds.
inline Cell& fieldCell(Level& level, std::int64_t x, std::int64_t y)
{
    return level.fields[static_cast<std::size_t>(y * level.width + x)];
}
inline const Cell& fieldCell(const Level& level, std::int64_t x, std::int64_t y)
{
    return level.fields[static_cast<std::size_t>(y * level.width + x)];
}
inline Cell& actorCell(Level& level, std::int64_t x, std::int64_t y)
{
    return level.actors[static_cast<std::size_t>(y * level.width + x)];
}
inline const Cell& actorCell(const Level& level, std::int64_t x, std::int64_t y)
{
    return level.actors[static_cast<std::size_t>(y * level.width + x)];
}

// Checked: the cell, or nullptr where the level does not hold (x, y). What a missing cell means
// (a hole, a wall, nothing to mark) is the caller's rule.
inline Cell* fieldCellIfHeld(Level& level, std::int64_t x, std::int64_t y)
{
    return holdsCell(level, x, y) ? &fieldCell(level, x, y) : nullptr;
}
inline const Cell* fieldCellIfHeld(const Level& level, std::int64_t x, std::int64_t y)
{
    return holdsCell(level, x, y) ? &fieldCell(level, x, y) : nullptr;
}
inline Cell* actorCellIfHeld(Level& level, std::int64_t x, std::int64_t y)
{
    return holdsCell(level, x, y) ? &actorCell(level, x, y) : nullptr;
}
inline const Cell* actorCellIfHeld(const Level& level, std::int64_t x, std::int64_t y)
{
    return holdsCell(level, x, y) ? &actorCell(level, x, y) : nullptr;
}

// A level of the given size with both layers zero-filled.
Level makeEmptyLevel(std::int32_t width, std::int32_t height);

// ---- Mission ------------------------------------------------------------------------------------

enum MissionType : std::uint32_t {
    MissionNone = 0,
    MissionDestroyRobots = 1,
    MissionCollectDiamonds = 2,
    MissionOpenPadlocks = 3,
};

constexpr std::uint32_t missionType(std::uint32_t mission) { return mission & 0xFu; }
constexpr std::uint32_t missionColour(std::uint32_t mission) { return (mission >> 4) & 0xFu; }
constexpr std::uint32_t missionCount(std::uint32_t mission) { return mission >> 16; }
// The game compares the whole low byte: colour × 16 + type.
constexpr std::uint32_t missionCode(std::uint32_t mission) { return mission & 0xFFu; }

constexpr std::uint32_t makeMission(std::uint32_t type, std::uint32_t colour, std::uint32_t count)
{
    return (type & 0xFu) | ((colour & 0xFu) << 4) | ((count & 0xFFFFu) << 16);
}

// Whether type and colour name a mission the game knows (0 is "no mission").
constexpr bool isKnownMission(std::uint32_t mission)
{
    if (mission == 0) return true;
    switch (missionType(mission)) {
    case MissionDestroyRobots: return missionColour(mission) >= 1 && missionColour(mission) <= 3;
    case MissionCollectDiamonds:
    case MissionOpenPadlocks: return missionColour(mission) <= 5;
    default: return false;
    }
}

// ---- Files ----------------------------------------------------------------------------------------

enum class LevelFileKind : std::int32_t { S = 0, U = 1, F = 2 };

enum class LevelLoadResult : std::int32_t { Loaded = 0, WrongData = 2, CannotOpen = 3 };

} // namespace zx
