#pragma once
// How the editor shows a level: every field is composed alone in one 32 × 32 buffer from the
// sheet, then copied to the window stretched to the zoom. Nothing moves: items show the picture of
// their stored phase, the Start field and the Exit their still picture.

#include <cstdint>

#include "common/gfx/client_surface.h"
#include "common/gfx/indexed_image.h"
#include "common/level/level.h"

namespace zx {

inline constexpr std::int32_t FieldPixels = 32;
// What a field shows when there is nothing to draw it from (no graphics file, or a ground type no
// level should hold): the light grey of the static colours, like the window's background.
inline constexpr std::uint8_t NeutralFieldColour = 7;

// Composes field (x, y) of the level in the 32 × 32 field buffer. Fields outside the level, or
// outside layers shorter than the level's size, are drawn neutral, and so are grounds whose
// picture lies outside the sheet: nothing of the field drawn before ever shows.
void drawField(const Level& level, const Sheet& sheet, IndexedImage& fieldBuffer, std::int32_t x, std::int32_t y);

struct ViewPosition {
    std::int32_t zoom = 32;
    std::int32_t scrollX = 0;
    std::int32_t scrollY = 0;
};

// Draws columns x0..x1 of rows y0..y1 (rows outer) into the client surface at the zoom and scroll.
// When fields are shrunk (zoom below 32) only the pixels that stay are composed; the picture is the
// same as redrawFieldsStretched's, pixel for pixel.
void redrawFields(ClientSurface& surface, const Level& level, const Sheet& sheet, IndexedImage& fieldBuffer,
                  const ViewPosition& view, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

// The same by composing every field whole in the field buffer and stretching it to the zoom, the
// nearest pixel taken and rows and columns dropped when shrinking.
void redrawFieldsStretched(ClientSurface& surface, const Level& level, const Sheet& sheet, IndexedImage& fieldBuffer,
                           const ViewPosition& view, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                           std::int32_t y1);

struct FieldRange {
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = -1; // empty while x1 < x0 or y1 < y0
    std::int32_t y1 = -1;
};

// The fields a paint draws: from the scroll position one more column and row than fit wholly.
FieldRange visibleFields(const Level& level, const ViewPosition& view, std::int32_t clientWidth,
                         std::int32_t clientHeight);

} // namespace zx
