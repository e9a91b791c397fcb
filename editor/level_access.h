#pragma once
// Bounds-checked access to a level's cells for the edit operations, which must stay inside the
// level whatever coordinates they are handed and whatever the level value holds.

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/level/cell.h"
#include "common/level/level.h"

namespace zx::editor_detail {

// Whether both layers hold the field; a level whose layers do not match its size holds fewer.
inline bool holdsField(const Level& level, std::int32_t x, std::int32_t y)
{
    if (!inBounds(level, x, y)) return false;
    const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) +
                   static_cast<std::size_t>(x);
    return i < level.fields.size() && i < level.actors.size();
}

inline std::size_t indexOf(const Level& level, std::int32_t x, std::int32_t y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(x);
}

inline Cell& fieldCell(Level& level, std::int32_t x, std::int32_t y) { return level.fields[indexOf(level, x, y)]; }
inline Cell& actorCell(Level& level, std::int32_t x, std::int32_t y) { return level.actors[indexOf(level, x, y)]; }

// The four neighbours in the order the operations visit them (left, up, right, down), each with
// the side of the neighbour that faces the field in the middle.
struct Neighbour {
    std::int32_t dx;
    std::int32_t dy;
    EdgeSide facingSide;
};
inline constexpr std::array<Neighbour, 4> Neighbours{{
    {-1, 0, EdgeRight},
    {0, -1, EdgeDown},
    {1, 0, EdgeLeft},
    {0, 1, EdgeUp},
}};

} // namespace zx::editor_detail
