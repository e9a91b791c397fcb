/*
 * Measures and draws single-line text with the proportional glyphs of GlyphTable, stopping at the
 * first NUL; centred drawing measures the text first and then draws from the computed left edge.
 */
#include "common/gfx/font.h"

#include "common/gfx/sheet_map.h"

namespace zx {

namespace {

constexpr bool glyphsInsideSheet()
{
    for (const Glyph& g : GlyphTable)
        if (g.x < 0 || g.width <= 0 || g.x + g.width > sheet::MinWidth || g.y + GlyphHeight > sheet::MinHeight)
            return false;
    return true;
}
// Checked at compile time, so glyphOf never gives a rectangle past the smallest sheet the game
// accepts.
static_assert(glyphsInsideSheet(), "every glyph must lie inside the sheet map");

std::string_view untilNul(std::string_view text)
{
    const auto end = text.find('\0');
    return end == std::string_view::npos ? text : text.substr(0, end);
}

} // namespace

std::int32_t fontTextWidth(std::string_view text)
{
    std::int32_t total = 0;
    for (char c : untilNul(text)) total += glyphOf(c).width;
    return total;
}

void DrawFontText(const BlitParams& params, std::string_view text, std::int32_t x, std::int32_t y)
{
    for (char c : untilNul(text)) {
        const Glyph& g = glyphOf(c);
        BlitTransparent(params, g.x, g.y, g.width, GlyphHeight, x, y);
        x += g.width;
    }
}

void DrawFontTextCentred(const BlitParams& params, std::string_view text, std::int32_t y, std::int32_t cx)
{
    // For a text 21 pixels wide centred on column 100, drawing starts at 100 - (21 + 1) / 2 = 89.
    DrawFontText(params, text, cx - (fontTextWidth(text) + 1) / 2, y);
}

} // namespace zx
