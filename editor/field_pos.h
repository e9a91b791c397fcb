#pragma once
// A field of the level by its column and row; (-1, -1) names none.

#include <cstdint>

namespace zx {

struct FieldPos {
    std::int32_t x = -1;
    std::int32_t y = -1;
    bool operator==(const FieldPos&) const = default;
};

} // namespace zx
