#pragma once
// Which wall picture joins a wall to the walls around it.

#include <array>
#include <cstdint>

namespace zx {

// Neighbour bits of the mask the game and the editor build from the four neighbours.
enum WallSide : std::uint32_t { WallRight = 1, WallLeft = 2, WallDown = 4, WallUp = 8 };

// Mask of walled neighbours → wall pattern (the 4 × 4 grid of wall tiles).
inline constexpr std::array<std::uint32_t, 16> WallPatternForMask{15, 12, 14, 13, 3, 0, 2, 1, 11, 8, 10, 9, 7, 4, 6, 5};

// Wall pattern → the sides it connects to (the same table read the other way).
inline constexpr std::array<std::uint32_t, 16> WallSidesForPattern = [] {
    std::array<std::uint32_t, 16> sides{};
    for (std::uint32_t mask = 0; mask < 16; ++mask) sides[WallPatternForMask[mask]] = mask;
    return sides;
}();

} // namespace zx
