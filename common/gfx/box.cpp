/*
 * Draws a bordered box from sheet pieces in a fixed order: edge pieces along the top and bottom,
 * then the left and right sides, then the four corners over the edge ends, and last, when asked,
 * the fill tiles inside the 16-pixel border.
 */
#include "common/gfx/box.h"

#include <algorithm>

#include "common/gfx/sheet_map.h"

namespace zx {

void DrawBox(const BlitParams& params, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
             std::int32_t styleA, std::int32_t styleB, bool fill)
{
    using namespace sheet;
    constexpr std::int32_t P = BoxPieceSize;
    // Style follows the distance from the box's own edge: offsets 8, 24 and 40 give styleA,
    // styleB, styleA.
    const auto styleAt = [&](std::int32_t along) { return along % 32 < 16 ? styleA : styleB; };

    for (std::int32_t i = x + 8; i < x + w - 8; i += 16) {
        const std::int32_t sx = boxPieceX(styleAt(i - x));
        BlitOpaque(params, sx, BoxTopBottomEdgeY, P, P, i, y);
        BlitOpaque(params, sx, BoxTopBottomEdgeY, P, P, i, y + h - 16);
    }
    for (std::int32_t j = y + 8; j < y + h - 8; j += 16) {
        const std::int32_t sx = boxPieceX(styleAt(j - y));
        BlitOpaque(params, sx, BoxLeftRightEdgeY, P, P, x, j);
        BlitOpaque(params, sx, BoxLeftRightEdgeY, P, P, x + w - 16, j);
    }
    const std::int32_t cornerX = boxPieceX(styleA);
    BlitOpaque(params, cornerX, BoxTopLeftCornerY, P, P, x, y);
    BlitOpaque(params, cornerX, BoxTopRightCornerY, P, P, x + w - 16, y);
    BlitOpaque(params, cornerX, BoxBottomLeftCornerY, P, P, x, y + h - 16);
    BlitOpaque(params, cornerX, BoxBottomRightCornerY, P, P, x + w - 16, y + h - 16);

    if (!fill) return;
    for (std::int32_t i = x + 16; i < x + w - 16; i += BoxFillPattern.w) {
        for (std::int32_t j = y + 16; j < y + h - 16; j += BoxFillPattern.h) {
            // The last tile in a row or column is cut with min so the fill stops at the inner
            // border.
            BlitOpaque(params, BoxFillPattern.x, BoxFillPattern.y, std::min(BoxFillPattern.w, x + w - 16 - i),
                       std::min(BoxFillPattern.h, y + h - 16 - j), i, j);
        }
    }
}

} // namespace zx
