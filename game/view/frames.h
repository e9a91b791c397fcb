#pragma once
// The 3-D frames around the play field, the panels and their boxes, drawn with four pens in the
// user's system colours. The pens are palette-relative colours: each is drawn as the nearest entry
// of the game palette, so the frames look right whatever the graphics file's colours are.

#include <cstdint>

#include "common/gfx/client_surface.h"
#include "common/gfx/palette.h"
#include "common/gfx/system_colours.h"

namespace zx {

struct FramePens {
    std::uint8_t light3d = 0;
    std::uint8_t highlight = 0;
    std::uint8_t shadow = 0;
    std::uint8_t darkShadow = 0;

    friend constexpr bool operator==(const FramePens&, const FramePens&) = default;
};

FramePens CreateFramePens(const Palette& gamePalette, const SystemColours& colours);

// Colours that are not palette-relative (stock pens, the window's background brush) come out as the
// nearest of the twenty static colours.
struct PlainColours {
    std::uint8_t black = 0;
    std::uint8_t white = 0;
    std::uint8_t background = 0; // the button face, the window class's background
};

PlainColours plainColours(const Palette& gamePalette, const SystemColours& colours);

// Frames of w × h with their top-left corner at (x, y). Raised: light top and left, dark bottom
// and right; sunken the other way round.
void DrawRaisedFrame(ClientSurface& surface, const FramePens& pens, std::int32_t x, std::int32_t y, std::int32_t w,
                     std::int32_t h);
void DrawSunkenFrame(ClientSurface& surface, const FramePens& pens, std::int32_t x, std::int32_t y, std::int32_t w,
                     std::int32_t h);

} // namespace zx
