#pragma once
// Bordered boxes drawn from the sheet's border pieces, as the pause notice uses them.

#include <cstdint>

#include "common/gfx/blit.h"

namespace zx {

// Draws a w × h box with its top-left corner at (x, y). Edge pieces alternate styleA, styleB, ...
// starting half a piece into each corner; the corners, always in styleA, are drawn over the edge
// ends. With `fill` the inside is tiled with the box fill pattern.
void DrawBox(const BlitParams& params, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
             std::int32_t styleA, std::int32_t styleB, bool fill);

} // namespace zx
