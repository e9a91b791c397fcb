#pragma once
// The values each item may carry. The rules and the renderer use attributes and phases as table
// indexes, so these bounds are what keeps a level from reaching outside those tables.

#include <array>
#include <cstdint>

#include "common/level/cell.h"

namespace zx {

struct ItemRange {
    std::uint32_t maxAttr;
    std::uint32_t maxPhase;
};

inline constexpr std::array<ItemRange, ItemKindCount> ItemRanges{{
    {0, 0},  // none
    {5, 17}, // padlock: colour, animation
    {5, 9},  // key
    {5, 5},  // diamond
    {1, 9},  // heart: silver or gold
    {1, 3},  // start field: restart only flag, direction
    {0, 0},  // exit
    {3, 0},  // arrow: direction
    {1, 23}, // bomb: explosive flag, animation (0..11 once explosive)
    {3, 15}, // teleport: destination and start bits
    {2, 23}, // number: "1", "2", "3"
    {0, 17}, // repair set
}};

inline constexpr std::uint32_t ExplosiveBombMaxPhase = 11;
inline constexpr std::uint32_t FloorVariantCount = 10;
inline constexpr std::uint32_t WallVariantCount = 16;
inline constexpr std::uint32_t ColourCount = 6;
inline constexpr std::uint32_t RobotKindCount = 3;
inline constexpr std::int32_t MaxRobots = 4096;

// Highest phase the item may have, given its attribute.
constexpr std::uint32_t maxItemPhase(std::uint32_t kind, std::uint32_t attr)
{
    if (kind == ItemBomb && attr == 1) return ExplosiveBombMaxPhase;
    return kind < ItemKindCount ? ItemRanges[kind].maxPhase : 0;
}

} // namespace zx
