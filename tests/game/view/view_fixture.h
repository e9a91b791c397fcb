#pragma once
// A game window drawn from the coordinate-encoded test sheet, for the view's tests.

#include <cstdint>
#include <string_view>

#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"
#include "game/view/window_view.h"
#include "tests/support/test_sheet.h"

namespace zx::test {

// A value the test sheet's pictures never put in the window by accident as a whole area.
inline constexpr std::uint8_t Untouched = 0;

// A window of the given client size with the layout made (border 12) and the client area cleared
// to Untouched, not yet painted.
// The test sheet's colours with the standard static colours, as the game builds its palette.
inline Palette testGamePalette() { return BuildGamePalette(testSheetColours(), StandardSystemPalette{}); }

inline WindowView makeWindow(std::int32_t clientWidth, std::int32_t clientHeight)
{
    WindowView w(testSheet(), testGamePalette());
    layOutWindow(w, {true, WindowSize::Restored, clientWidth, clientHeight});
    w.surface.pixels.fill(Untouched);
    return w;
}

// Whether the image shows the text in the font with its first glyph at (x, y) (glyph pixels that
// are transparent in the sheet are not compared). `rows` compares only the glyphs' top rows, for a
// line that the next one overlaps.
inline bool showsText(const IndexedImage& image, std::int32_t x, std::int32_t y, std::string_view text,
                      std::int32_t rows = GlyphHeight)
{
    for (const char c : text) {
        const Glyph& g = glyphOf(c);
        if (!showsSheetWindow(image, x, y, {g.x, g.y, g.width, rows}, true)) return false;
        x += g.width;
    }
    return true;
}

inline bool showsTextCentred(const IndexedImage& image, std::int32_t cx, std::int32_t y, std::string_view text,
                             std::int32_t rows = GlyphHeight)
{
    return showsText(image, cx - (fontTextWidth(text) + 1) / 2, y, text, rows);
}

inline bool shows(const IndexedImage& image, std::int32_t x, std::int32_t y, SheetRect picture, bool transparent)
{
    return showsSheetWindow(image, x, y, picture, transparent);
}

// Whether every pixel of the rectangle still holds `value`.
inline bool allPixels(const IndexedImage& image, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                      std::uint8_t value)
{
    for (std::int32_t j = y; j < y + h; ++j)
        for (std::int32_t i = x; i < x + w; ++i)
            if (!image.contains(i, j) || image.at(i, j) != value) return false;
    return true;
}

} // namespace zx::test
