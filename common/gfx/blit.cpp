/*
 * Implements the four blits on top of one clipping step. clip() refuses a missing or empty
 * destination, a width or height of 0 or less, and a source rectangle not wholly inside its
 * source. Otherwise it trims the destination rectangle against the clip rectangle, first narrowed
 * to the destination, and moves the source start by whatever is cut from the left or top. Each
 * blit then walks the clipped rows from bottom to top. CopyWithinBuffer hands clip() the
 * destination as its source, so its requested rectangle is checked against the buffer itself.
 */
#include "common/gfx/blit.h"

#include <algorithm>
#include <cstring>

namespace zx {

BlitParams blitParams(const IndexedImage& source, IndexedImage& destination)
{
    // The clip rectangle spans the whole destination, so only the destination's edges limit
    // drawing.
    return {&source, &destination, {0, 0, destination.width(), destination.height()}};
}

BlitParams blitParams(const IndexedImage& source, IndexedImage& destination, ClipRect clip)
{
    return {&source, &destination, clip};
}

namespace {

// A blit after clipping: the rectangle to read (in the source) and where it goes.
struct ClippedBlit {
    std::int32_t sx, sy, w, h, dx, dy;
};

bool whollyInside(const IndexedImage* image, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h)
{
    if (image == nullptr || image->empty()) return false;
    // The sums are 64-bit so that sx + w near the int32 limit cannot wrap round and pass; with
    // width 32 and sx = 10, w = 20 ends at 30 and is accepted, while w = 23 is refused.
    return sx >= 0 && sy >= 0 && std::int64_t{sx} + w <= image->width() && std::int64_t{sy} + h <= image->height();
}

// Clips against the clip rectangle (itself kept inside the destination) in the documented order.
// False when nothing is left to draw or the source rectangle is not wholly in `source`.
bool clip(const BlitParams& params, const IndexedImage* source, std::int32_t sx, std::int32_t sy, std::int32_t w,
          std::int32_t h, std::int32_t dx, std::int32_t dy, ClippedBlit& out)
{
    if (params.destination == nullptr || params.destination->empty()) return false;
    if (w <= 0 || h <= 0 || !whollyInside(source, sx, sy, w, h)) return false;
    // A clip rectangle reaching past the destination is cut to it; one left empty makes cw or ch 0
    // or less below, and nothing is drawn.
    const std::int64_t left = std::max(params.clip.left, 0);
    const std::int64_t top = std::max(params.clip.top, 0);
    const std::int64_t right = std::min(params.clip.right, params.destination->width());
    const std::int64_t bottom = std::min(params.clip.bottom, params.destination->height());

    // 64-bit, so that no argument a level can produce overflows.
    std::int64_t x = dx, y = dy, cw = w, ch = h, srcX = sx, srcY = sy;
    // Cutting from the left: dx = -5, left = 0, sx = 40, w = 16 give srcX = 45, cw = 11, x = 0.
    if (x < left) {
        srcX += left - x;
        cw -= left - x;
        x = left;
    }
    if (y < top) {
        srcY += top - y;
        ch -= top - y;
        y = top;
    }
    if (x + cw > right) cw = right - x;
    if (y + ch > bottom) ch = bottom - y;
    if (cw <= 0 || ch <= 0) return false;
    out = {static_cast<std::int32_t>(srcX), static_cast<std::int32_t>(srcY), static_cast<std::int32_t>(cw),
           static_cast<std::int32_t>(ch),   static_cast<std::int32_t>(x),    static_cast<std::int32_t>(y)};
    return true;
}

} // namespace

void BlitOpaque(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                std::int32_t dx, std::int32_t dy)
{
    ClippedBlit c{};
    if (!clip(params, params.source, sx, sy, w, h, dx, dy, c)) return;
    for (std::int32_t r = c.h - 1; r >= 0; --r)
        std::memcpy(params.destination->row(c.dy + r) + c.dx, params.source->row(c.sy + r) + c.sx,
                    static_cast<std::size_t>(c.w));
}

void BlitTransparent(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                     std::int32_t dx, std::int32_t dy)
{
    ClippedBlit c{};
    if (!clip(params, params.source, sx, sy, w, h, dx, dy, c)) return;
    for (std::int32_t r = c.h - 1; r >= 0; --r) {
        const std::uint8_t* from = params.source->row(c.sy + r) + c.sx;
        std::uint8_t* to = params.destination->row(c.dy + r) + c.dx;
        // A select rather than a branch, so the compiler can do many pixels at once.
        for (std::int32_t i = 0; i < c.w; ++i) to[i] = from[i] != 0 ? from[i] : to[i];
    }
}

void BlitDissolve(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                  std::int32_t dx, std::int32_t dy, std::int32_t f, RandomState& random)
{
    ClippedBlit c{};
    if (!clip(params, params.source, sx, sy, w, h, dx, dy, c)) return;
    for (std::int32_t r = c.h - 1; r >= 0; --r) {
        const std::uint8_t* from = params.source->row(c.sy + r) + c.sx;
        std::uint8_t* to = params.destination->row(c.dy + r) + c.dx;
        for (std::int32_t i = 0; i < c.w; ++i) {
            // Zero pixels draw no number, so exactly one number is drawn per non-zero pixel of the
            // clipped rectangle; with f = 3 a pixel is drawn when its number mod 10 is below 3.
            if (from[i] == 0) continue;
            if (nextRandom(random) % 10 < f) to[i] = from[i];
        }
    }
}

void CopyWithinBuffer(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                      std::int32_t dx, std::int32_t dy)
{
    ClippedBlit c{};
    if (!clip(params, params.destination, sx, sy, w, h, dx, dy, c)) return;
    IndexedImage& buffer = *params.destination;
    // memmove because source and destination rows lie in the same buffer and can overlap within a
    // row.
    for (std::int32_t r = c.h - 1; r >= 0; --r)
        std::memmove(buffer.row(c.dy + r) + c.dx, buffer.row(c.sy + r) + c.sx, static_cast<std::size_t>(c.w));
}

} // namespace zx
