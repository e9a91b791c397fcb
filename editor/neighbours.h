#pragma once
// A field's four neighbours as the edit operations visit them.

#include <array>
#include <cstdint>

#include "common/level/cell.h"

namespace zx::editor_detail {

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
