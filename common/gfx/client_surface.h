#pragma once
// A window's client area as an 8-bit picture shown through the program's palette: everything the
// window shows is drawn here with the operations a 256-colour display offers (copies and stretched
// copies from the back buffer, lines, outlines, inverted frames), and the platform only shows the
// result. Headless runs can thus save exactly what the window shows.
//
// Colours are palette indices. A plain colour (a stock pen, the background brush) is drawn as the
// nearest static colour (nearestStaticIndex); a palette-relative colour, as the frame pens are, as
// the nearest of all 256 entries (nearestPaletteIndex).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"
#include "common/gfx/rgb_image.h"

namespace zx {

struct ClientSurface {
    IndexedImage pixels;
    Palette palette{};

    ClientSurface() = default;
    ClientSurface(std::int32_t width, std::int32_t height, const Palette& colours)
        : pixels(width, height), palette(colours)
    {
    }

    std::int32_t width() const { return pixels.width(); }
    std::int32_t height() const { return pixels.height(); }
};

// Changes the size as a window does; the new surface starts as `fill`.
void resizeSurface(ClientSurface& surface, std::int32_t width, std::int32_t height, std::uint8_t fill);

// Fills the rectangle (clipped to the surface).
void FillRect(ClientSurface& surface, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
              std::uint8_t colour);

// A 1-pixel line from (x0, y0) to (x1, y1), both ends included, clipped to the surface.
void DrawLine(ClientSurface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
              std::uint8_t colour);

// The closed 1-pixel rectangle x..x + w - 1, y..y + h - 1.
void DrawOutline(ClientSurface& surface, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                 std::uint8_t colour);

// Inverts (index i becomes 255 - i, as inverting does on a 256-colour display) every pixel of the
// outline of the rectangle whose corners are (left, top) and (right, bottom), both included, each
// exactly once: drawing the same frame twice restores the picture.
void InvertFrame(ClientSurface& surface, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// Copies the w × h rectangle of `source` at (sx, sy) to (dx, dy). Pixels that fall outside the
// surface or read outside the source are left alone.
void BitBlt(ClientSurface& surface, std::int32_t dx, std::int32_t dy, std::int32_t w, std::int32_t h,
            const IndexedImage& source, std::int32_t sx, std::int32_t sy);

// Stretches the sw × sh rectangle of `source` at (sx, sy) to dw × dh at (dx, dy), taking the
// nearest pixel: destination column i reads source column sx + i × sw / dw (rows likewise), when
// growing and when shrinking alike. Sizes of 0 or less draw nothing.
void StretchBlt(ClientSurface& surface, std::int32_t dx, std::int32_t dy, std::int32_t dw, std::int32_t dh,
                const IndexedImage& source, std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh);

// The surface as the screen shows it: each index through the palette.
RgbImage toRgb(const ClientSurface& surface);
// The same into a caller's buffer of width × height × 3 bytes (for a display refreshed every frame).
void toRgb(const ClientSurface& surface, std::span<std::uint8_t> out);
// The same as 32-bit 0xFFRRGGBB values, width × height of them, the form most displays take.
void toXrgb32(const ClientSurface& surface, std::span<std::uint32_t> out);

// The 256 colours as 0xFFRRGGBB values, and a run of indices converted through them: the pieces
// a display that converts only what changed is built from.
using XrgbTable = std::array<std::uint32_t, 256>;
XrgbTable xrgbTable(const Palette& palette);
// Inline and four at a time: a display calls it for every changed run of every frame.
inline void toXrgb32(const XrgbTable& table, const std::uint8_t* in, std::uint32_t* out, std::size_t count)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        out[i] = table[in[i]];
        out[i + 1] = table[in[i + 1]];
        out[i + 2] = table[in[i + 2]];
        out[i + 3] = table[in[i + 3]];
    }
    for (; i < count; ++i) out[i] = table[in[i]];
}

} // namespace zx
