#pragma once
// The four blit primitives. Every picture is composed by copying rectangles out of the sheet into
// an 8-bit destination: the game's back buffer, the editor's 32 × 32 field buffer or the
// installer's picture buffer.
//
// Clipping is done on the destination only, against the clip rectangle, in this order:
//   1. dx < left:    sx += left - dx, w -= left - dx, dx = left
//   2. dy < top:     sy += top - dy,  h -= top - dy,  dy = top
//   3. dx + w > right:  w = right - dx
//   4. dy + h > bottom: h = bottom - dy
//   5. w <= 0 or h <= 0: nothing is drawn.
// The source rectangle as requested (before clipping) must lie wholly inside the source picture;
// otherwise the blit draws nothing. So a value out of range in a level, a saved game or a short
// graphics file never reads outside memory, and without a sheet nothing is drawn at all.
//
// Rows are drawn from the bottom row of the clipped rectangle up to its top row, each row from left
// to right: the order in which the dissolve draws its random numbers.

#include <cstdint>

#include "common/gfx/indexed_image.h"
#include "common/level/random.h"

namespace zx {

// Half-open: pixels with left <= x < right and top <= y < bottom.
struct ClipRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// Where a drawing routine copies from and to. Set before drawing; in the game the source is always
// the sheet and the destination the back buffer, clipped to the whole back buffer.
struct BlitParams {
    const IndexedImage* source = nullptr;
    IndexedImage* destination = nullptr;
    ClipRect clip; // kept inside the destination by the blits themselves
};

// Source and destination, clipped to the whole destination.
BlitParams blitParams(const IndexedImage& source, IndexedImage& destination);
// Source and destination with a clip rectangle of its own.
BlitParams blitParams(const IndexedImage& source, IndexedImage& destination, ClipRect clip);

// Copies the w × h source rectangle at (sx, sy) to (dx, dy).
void BlitOpaque(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                std::int32_t dx, std::int32_t dy);

// As BlitOpaque, but source pixels of value 0 leave the destination unchanged.
void BlitTransparent(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                     std::int32_t dx, std::int32_t dy);

// As BlitTransparent, but every non-zero source pixel inside the clipped rectangle draws one number
// r from the game's generator and is drawn only if r mod 10 < f (f >= 10: all, f <= 0: none). The
// numbers are drawn whatever f is: they are part of the game's random sequence.
void BlitDissolve(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                  std::int32_t dx, std::int32_t dy, std::int32_t f, RandomState& random);

// Copies a rectangle of the destination to another place of the same destination (the source
// picture is not used). Overlapping rectangles give the same result as the row order above.
void CopyWithinBuffer(const BlitParams& params, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                      std::int32_t dx, std::int32_t dy);

} // namespace zx
