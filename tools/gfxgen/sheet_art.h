#pragma once
// The whole picture of a graphics file while it is drawn: every picture is placed at its sheet
// rectangle in full colour, and only at the end is the picture reduced to the 236 colours the art
// may use (palette entries 10..245). Index 0 stays for transparent pixels; the twenty entries the
// display keeps for itself are never used.

#include <cstdint>
#include <string>
#include <vector>

#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"
#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/canvas.h"

namespace zx::gfxgen {

inline constexpr int FirstArtIndex = 10;
inline constexpr int ArtColourCount = 236; // entries 10..245

enum class Placement {
    Sprite, // drawn with transparency: pixels less than half covered become index 0
    Opaque, // drawn as a block: every pixel gets a colour (coverage is laid over black)
};

struct IndexedArt {
    Sheet picture;
    Palette colours{};
};

class SheetArt {
public:
    SheetArt(std::int32_t width, std::int32_t height);

    // Puts the canvas (of the rectangle's size) at the rectangle. Two pictures may not claim the
    // same pixel: that would be a slip in the layout, so it stops the generator with a message.
    void put(SheetRect rect, const Canvas& canvas, Placement placement, const std::string& name);

    // Pixels of this rectangle are dithered when reduced to the palette (smooth gradients).
    void dither(SheetRect rect);

    // Colours the palette must hold exactly, whatever else is drawn: the colours that carry
    // meaning (the key colours) must not drift into their neighbours.
    void keepColours(const std::vector<Colour>& colours);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Chooses the 236 colours that best fit everything drawn and maps every pixel to one of them.
    IndexedArt reduce() const;

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<Colour> colour_;
    std::vector<std::uint8_t> drawn_;
    std::vector<std::uint8_t> dithered_;
    std::vector<std::int32_t> owner_;
    std::vector<std::string> names_;
    std::vector<Colour> kept_;
};

} // namespace zx::gfxgen
