#pragma once
// The bitmap font of the sheet: 22 pixels high, proportional, one glyph per character code of the
// Windows Latin-1 set. Text is drawn with transparent blits, glyph after glyph with no spacing
// and no line breaks.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/gfx/blit.h"

namespace zx {

struct Glyph {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
};

inline constexpr std::int32_t GlyphHeight = 22;

namespace font_detail {

// Six rows of 32 glyphs: codes 32..127, then 160..255. In a row the first glyph starts at x = 1
// and each next one a pixel after the previous one ends.
inline constexpr std::array<std::int32_t, 6> RowY{729, 752, 775, 798, 821, 844};
inline constexpr std::array<std::int32_t, 6> RowFirstCode{32, 64, 96, 160, 192, 224};
inline constexpr std::array<std::array<std::int32_t, 32>, 6> RowWidths{{
    {6, 6, 9, 12, 10, 16, 13, 4, 6, 6, 8, 11, 4, 7, 4, 7, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 5, 5, 11, 11, 11, 12},
    {19, 13, 13, 13, 13, 12, 11, 14, 13, 5,  11, 13, 11, 15, 13, 14,
     12, 14, 13, 12, 11, 13, 12, 18, 12, 12, 12, 7,  7,  7,  10, 12},
    {5,  10, 11, 10, 11, 10, 7,  11, 11, 5,  6,  10, 5, 16, 11, 11,
     11, 11, 8,  10, 7,  11, 10, 14, 10, 10, 10, 8,  5, 8,  12, 6},
    {6, 6, 11, 12, 11, 11, 5, 12, 8, 16, 7, 10, 11, 7, 16, 12, 7, 11, 7, 7, 5, 10, 12, 6, 7, 7, 7, 10, 16, 16, 16, 12},
    {14, 14, 14, 14, 14, 14, 19, 13, 12, 12, 12, 12, 5,  6,  7,  8,
     13, 13, 14, 14, 14, 14, 14, 10, 15, 12, 12, 12, 12, 13, 12, 11},
    {10, 10, 10, 10, 10, 10, 16, 10, 10, 10, 10, 10, 5,  6,  6,  8,
     11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 11, 10},
}};

constexpr std::array<Glyph, 256> buildGlyphTable()
{
    std::array<Glyph, 256> table{};
    for (std::size_t row = 0; row < RowY.size(); ++row) {
        std::int32_t x = 1;
        for (std::size_t i = 0; i < 32; ++i) {
            const std::int32_t width = RowWidths[row][i];
            table[static_cast<std::size_t>(RowFirstCode[row]) + i] = {x, RowY[row], width};
            x += width + 1;
        }
    }
    // Control codes and 128..159 have no glyph of their own: they show as a space.
    for (std::size_t code = 0; code < 32; ++code) table[code] = table[32];
    for (std::size_t code = 128; code < 160; ++code) table[code] = table[32];
    return table;
}

} // namespace font_detail

// Glyph of each character code (the unsigned byte value).
inline constexpr std::array<Glyph, 256> GlyphTable = font_detail::buildGlyphTable();

constexpr const Glyph& glyphOf(char c) { return GlyphTable[static_cast<unsigned char>(c)]; }

// The text ends at its first NUL, as the game's C strings do.
std::int32_t fontTextWidth(std::string_view text);

// Draws the text with its first glyph's left edge at x and its top at y.
void DrawFontText(const BlitParams& params, std::string_view text, std::int32_t x, std::int32_t y);

// Draws the text centred on column cx, top at y: it starts at cx - (width + 1) / 2.
// (Row before column, as everywhere the game calls it.)
void DrawFontTextCentred(const BlitParams& params, std::string_view text, std::int32_t y, std::int32_t cx);

} // namespace zx
