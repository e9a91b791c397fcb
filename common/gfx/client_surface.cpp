/*
 * Draws on a ClientSurface and converts it to colours. Fills and copies clip through overlap(),
 * which works out in 64-bit the offsets that land inside both the surface and the other side, and
 * then write whole rows. Lines and inverted frames go pixel by pixel through bounds-checked
 * helpers. The conversions build a 256-entry colour table from the surface's palette on each call
 * and pass the indices through it.
 */
#include "common/gfx/client_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zx {

namespace {

// The range of offsets i in [0, length) for which both start + i lies in [0, limitA) and
// other + i lies in [0, limitB).
struct Range {
    std::int64_t first;
    std::int64_t end;
};

// Example: start = -3, limitA = 10 and length = 8, with an unbounded other side, give offsets 3 to
// 7; end <= first means no overlap.
Range overlap(std::int64_t start, std::int64_t limitA, std::int64_t other, std::int64_t limitB, std::int64_t length)
{
    const std::int64_t first = std::max({std::int64_t{0}, -start, -other});
    const std::int64_t end = std::min({length, limitA - start, limitB - other});
    return {first, end};
}

void plot(ClientSurface& s, std::int64_t x, std::int64_t y, std::uint8_t colour)
{
    // Points outside the surface are skipped one by one, so lines may run past the edges.
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height())
        s.pixels.at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)) = colour;
}

void invert(ClientSurface& s, std::int64_t x, std::int64_t y)
{
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) {
        std::uint8_t& p = s.pixels.at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        // 255 - p applied twice gives p again, which InvertFrame relies on.
        p = static_cast<std::uint8_t>(255 - p);
    }
}

} // namespace

void resizeSurface(ClientSurface& surface, std::int32_t width, std::int32_t height, std::uint8_t fill)
{
    surface.pixels = IndexedImage(width, height, fill);
}

void FillRect(ClientSurface& surface, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
              std::uint8_t colour)
{
    // The other side is unbounded, so only the surface clips.
    const Range cols = overlap(x, surface.width(), 0, INT32_MAX, w);
    const Range rows = overlap(y, surface.height(), 0, INT32_MAX, h);
    // Empty rows need no test: the loop below then does not run.
    if (cols.end <= cols.first) return;
    for (std::int64_t r = rows.first; r < rows.end; ++r) {
        std::uint8_t* row = surface.pixels.row(static_cast<std::int32_t>(y + r));
        std::memset(row + x + cols.first, colour, static_cast<std::size_t>(cols.end - cols.first));
    }
}

void DrawLine(ClientSurface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
              std::uint8_t colour)
{
    // Bresenham, stepping along the longer axis; both ends are drawn.
    std::int64_t x = x0, y = y0;
    const std::int64_t dx = std::llabs(std::int64_t{x1} - x0), dy = -std::llabs(std::int64_t{y1} - y0);
    const std::int64_t stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    // Traced for (0, 0) to (4, 2): dx = 4, dy = -2, error starts at 2, and the points plotted are
    // (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
    std::int64_t error = dx + dy;
    for (;;) {
        plot(surface, x, y, colour);
        if (x == x1 && y == y1) break;
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void DrawOutline(ClientSurface& surface, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                 std::uint8_t colour)
{
    // Each corner is plotted by two lines, which does no harm with a plain colour.
    if (w <= 0 || h <= 0) return;
    const std::int32_t right = x + w - 1, bottom = y + h - 1;
    DrawLine(surface, x, y, right, y, colour);
    DrawLine(surface, right, y, right, bottom, colour);
    DrawLine(surface, right, bottom, x, bottom, colour);
    DrawLine(surface, x, bottom, x, y, colour);
}

void InvertFrame(ClientSurface& surface, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Only the part inside the surface can change; the loops need not walk the rest.
    const std::int64_t firstX = std::max<std::int64_t>(left, 0),
                       lastX = std::min<std::int64_t>(right, surface.width() - 1);
    // Side columns skip the top and bottom rows, whose corners the row loop has already inverted;
    // with left = 0, right = 3, top = 0 and bottom = 2, the sides invert only y = 1.
    const std::int64_t firstY = std::max<std::int64_t>(std::int64_t{top} + 1, 0);
    const std::int64_t endY = std::min<std::int64_t>(bottom, surface.height());
    for (std::int64_t x = firstX; x <= lastX; ++x) {
        invert(surface, x, top);
        // A frame one row high has a single row; inverting it twice would undo it.
        if (bottom != top) invert(surface, x, bottom);
    }
    for (std::int64_t y = firstY; y < endY; ++y) {
        invert(surface, left, y);
        if (right != left) invert(surface, right, y);
    }
}

void BitBlt(ClientSurface& surface, std::int32_t dx, std::int32_t dy, std::int32_t w, std::int32_t h,
            const IndexedImage& source, std::int32_t sx, std::int32_t sy)
{
    // The source limits count too, so columns and rows that would read outside the source are left
    // untouched.
    const Range cols = overlap(dx, surface.width(), sx, source.width(), w);
    const Range rows = overlap(dy, surface.height(), sy, source.height(), h);
    if (cols.end <= cols.first) return;
    for (std::int64_t r = rows.first; r < rows.end; ++r) {
        std::memcpy(surface.pixels.row(static_cast<std::int32_t>(dy + r)) + dx + cols.first,
                    source.row(static_cast<std::int32_t>(sy + r)) + sx + cols.first,
                    static_cast<std::size_t>(cols.end - cols.first));
    }
}

void StretchBlt(ClientSurface& surface, std::int32_t dx, std::int32_t dy, std::int32_t dw, std::int32_t dh,
                const IndexedImage& source, std::int32_t sx, std::int32_t sy, std::int32_t sw, std::int32_t sh)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // Destination columns inside the surface, each with its source column (-1: outside the source),
    // worked out once instead of per row.
    const std::int64_t firstI = std::max<std::int64_t>(0, -std::int64_t{dx});
    const std::int64_t endI = std::min<std::int64_t>(dw, std::int64_t{surface.width()} - dx);
    if (endI <= firstI) return;
    std::vector<std::int32_t> fromColumn(static_cast<std::size_t>(endI - firstI));
    for (std::int64_t i = firstI; i < endI; ++i) {
        // Nearest pixel by integer division: sw = 2, dw = 6 maps columns 0 to 5 to 0, 0, 0, 1, 1,
        // 1; sw = 6, dw = 2 maps them to 0 and 3.
        const std::int64_t fromX = sx + i * sw / dw;
        fromColumn[static_cast<std::size_t>(i - firstI)] =
            fromX >= 0 && fromX < source.width() ? static_cast<std::int32_t>(fromX) : -1;
    }
    for (std::int64_t j = 0; j < dh; ++j) {
        const std::int64_t y = dy + j;
        const std::int64_t fromY = sy + j * sh / dh;
        // Rows are checked one at a time, because their source row depends on j.
        if (y < 0 || y >= surface.height() || fromY < 0 || fromY >= source.height()) continue;
        std::uint8_t* to = surface.pixels.row(static_cast<std::int32_t>(y)) + dx + firstI;
        const std::uint8_t* from = source.row(static_cast<std::int32_t>(fromY));
        for (std::size_t i = 0; i < fromColumn.size(); ++i)
            if (fromColumn[i] >= 0) to[i] = from[fromColumn[i]];
    }
}

RgbImage toRgb(const ClientSurface& surface)
{
    RgbImage image{surface.width(), surface.height(), {}};
    image.rgb.resize(surface.pixels.pixels().size() * 3);
    toRgb(surface, image.rgb);
    return image;
}

void toRgb(const ClientSurface& surface, std::span<std::uint8_t> out)
{
    // Packed 0x00BBGGRR, so that on a little-endian machine four pixels make three 32-bit stores.
    std::array<std::uint32_t, 256> lookup{};
    for (std::size_t i = 0; i < 256; ++i) {
        const PaletteEntry& c = surface.palette[i];
        lookup[i] = std::uint32_t{c.red} | (std::uint32_t{c.green} << 8) | (std::uint32_t{c.blue} << 16);
    }
    const auto in = surface.pixels.pixels();
    // A short buffer gets only the pixels it has room for.
    const std::size_t n = std::min(in.size(), out.size() / 3);
    std::uint8_t* to = out.data();
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= n; i += 4, to += 12) {
            const std::uint32_t a = lookup[in[i]], b = lookup[in[i + 1]], c = lookup[in[i + 2]], d = lookup[in[i + 3]];
            // a fills bytes 0 to 2, b bytes 3 to 5, and c's red and green bytes 6 and 7; last
            // holds c's blue in byte 8 and d in bytes 9 to 11.
            const std::uint64_t first = std::uint64_t{a} | (std::uint64_t{b} << 24) | (std::uint64_t{c} << 48);
            const std::uint32_t last = (c >> 16) | (d << 8);
            std::memcpy(to, &first, 8);
            std::memcpy(to + 8, &last, 4);
        }
    }
    // The leftover pixels, or every pixel on a big-endian machine.
    for (; i < n; ++i, to += 3) {
        const std::uint32_t v = lookup[in[i]];
        to[0] = static_cast<std::uint8_t>(v);
        to[1] = static_cast<std::uint8_t>(v >> 8);
        to[2] = static_cast<std::uint8_t>(v >> 16);
    }
}

XrgbTable xrgbTable(const Palette& palette)
{
    XrgbTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PaletteEntry& c = palette[i];
        // Alpha is forced to FF and red sits in the high byte, the reverse of toRgb's lookup.
        table[i] = 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
    }
    return table;
}

void toXrgb32(const ClientSurface& surface, std::span<std::uint32_t> out)
{
    const auto in = surface.pixels.pixels();
    // Converts as many pixels as both spans hold.
    toXrgb32(xrgbTable(surface.palette), in.data(), out.data(), std::min(in.size(), out.size()));
}

} // namespace zx
