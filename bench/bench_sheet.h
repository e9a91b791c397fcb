#pragma once
// A full-size sheet with one pixel in eight transparent, like sprites with holes: what the
// benchmarks draw from, so their figures do not depend on the art of the day.

#include <cstdint>

#include "common/gfx/indexed_image.h"
#include "common/gfx/sheet_map.h"

namespace zx::bench {

inline const Sheet& benchSheet()
{
    static const Sheet sheet = [] {
        Sheet s(sheet::MinWidth, sheet::MinHeight);
        for (std::int32_t y = 0; y < s.height(); ++y)
            for (std::int32_t x = 0; x < s.width(); ++x)
                s.at(x, y) = (x + 3 * y) % 8 == 0 ? 0 : static_cast<std::uint8_t>(1 + (x * 7 + y * 13) % 255);
        return s;
    }();
    return sheet;
}

} // namespace zx::bench
