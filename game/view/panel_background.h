#pragma once
// The panel background tile that every panel part starts from.

#include <cstdint>

#include "common/gfx/blit.h"
#include "common/gfx/sheet_map.h"

namespace zx {

// Covers width × height pixels at the back buffer's top-left corner (whole tiles, clipped only by
// the back buffer).
inline void drawPanelBackground(const BlitParams& p, std::int32_t width, std::int32_t height)
{
    const SheetRect tile = sheet::PanelBackground;
    for (std::int32_t x = 0; x < width; x += tile.w)
        for (std::int32_t y = 0; y < height; y += tile.h) BlitOpaque(p, tile.x, tile.y, tile.w, tile.h, x, y);
}

} // namespace zx
