#include "game/view/frames.h"

namespace zx {

namespace {

// Row y from x0 to x1 and column x from y0 to y1, both ends included; nothing when an end lies
// before its start (a frame narrower than its lines).
void row(ClientSurface& s, std::int32_t y, std::int32_t x0, std::int32_t x1, std::uint8_t colour)
{
    if (x1 >= x0) FillRect(s, x0, y, x1 - x0 + 1, 1, colour);
}

void column(ClientSurface& s, std::int32_t x, std::int32_t y0, std::int32_t y1, std::uint8_t colour)
{
    if (y1 >= y0) FillRect(s, x, y0, 1, y1 - y0 + 1, colour);
}

// The four lines in their order; later lines win where they meet.
void drawFrame(ClientSurface& s, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               std::uint8_t outerTopLeft, std::uint8_t innerTopLeft, std::uint8_t innerBottomRight,
               std::uint8_t outerBottomRight)
{
    row(s, y, x, x + w - 2, outerTopLeft);
    column(s, x, y, y + h - 2, outerTopLeft);
    row(s, y + 1, x + 1, x + w - 3, innerTopLeft);
    column(s, x + 1, y + 1, y + h - 3, innerTopLeft);
    row(s, y + h - 2, x + 1, x + w - 2, innerBottomRight);
    column(s, x + w - 2, y + 1, y + h - 2, innerBottomRight);
    row(s, y + h - 1, x, x + w - 1, outerBottomRight);
    column(s, x + w - 1, y, y + h - 1, outerBottomRight);
}

} // namespace

FramePens CreateFramePens(const Palette& gamePalette, const SystemColours& colours)
{
    return {nearestPaletteIndex(gamePalette, colours.light3d), nearestPaletteIndex(gamePalette, colours.highlight),
            nearestPaletteIndex(gamePalette, colours.shadow), nearestPaletteIndex(gamePalette, colours.darkShadow)};
}

PlainColours plainColours(const Palette& gamePalette, const SystemColours& colours)
{
    return {nearestStaticIndex(gamePalette, {0, 0, 0}), nearestStaticIndex(gamePalette, {255, 255, 255}),
            nearestStaticIndex(gamePalette, colours.buttonFace)};
}

void DrawRaisedFrame(ClientSurface& surface, const FramePens& pens, std::int32_t x, std::int32_t y, std::int32_t w,
                     std::int32_t h)
{
    drawFrame(surface, x, y, w, h, pens.light3d, pens.highlight, pens.shadow, pens.darkShadow);
}

void DrawSunkenFrame(ClientSurface& surface, const FramePens& pens, std::int32_t x, std::int32_t y, std::int32_t w,
                     std::int32_t h)
{
    drawFrame(surface, x, y, w, h, pens.shadow, pens.darkShadow, pens.light3d, pens.highlight);
}

} // namespace zx
