#pragma once
// Directions as files store them, and the 16-step heading the game turns through.

#include <array>
#include <cstdint>

namespace zx {

enum Direction : std::int32_t { DirDown = 0, DirLeft = 1, DirUp = 2, DirRight = 3 };
inline constexpr std::int32_t DirectionCount = 4;

struct Step {
    std::int32_t dx;
    std::int32_t dy;
};

inline constexpr std::array<Step, DirectionCount> DirectionStep{{
    {0, 1},  // down
    {-1, 0}, // left
    {0, -1}, // up
    {1, 0},  // right
}};

// Cardinal headings are 4 × direction; the ones between are turning positions.
inline constexpr std::int32_t HeadingCount = 16;
inline constexpr std::int32_t HeadingDown = 0;
inline constexpr std::int32_t HeadingLeft = 4;
inline constexpr std::int32_t HeadingUp = 8;
inline constexpr std::int32_t HeadingRight = 12;

constexpr std::int32_t headingOf(std::int32_t direction) { return 4 * direction; }

} // namespace zx
