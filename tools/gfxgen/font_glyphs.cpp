// The bitmap font: every glyph of the glyph table rendered from the outline font into its own
// cell, 22 pixels high and exactly as wide as the table says (the game adds no spacing of its
// own, so each cell holds its letter's spacing). Light letters with a dark rim read over the
// panel, the box fill and the play field alike.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/gfx/font.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

constexpr double Baseline = 16.5;
constexpr Colour GlyphTop = hex(0xFFFFFF);
constexpr Colour GlyphBottom = hex(0xFFE39A);

bool hasOwnGlyph(int code) { return (code >= 32 && code < 128) || code >= 160; }

// Characters that show nothing.
bool isBlank(int code) { return code == 32 || code == 127 || code == 160; }

// The em size whose advances best match the table's widths: the median of their ratios.
double fittingSize(const FontFace& font)
{
    std::vector<double> ratios;
    for (int code = 33; code < 127; ++code) {
        const double advance = font.textWidth(std::string(1, static_cast<char>(code)), 100.0);
        if (advance > 0) ratios.push_back(GlyphTable[static_cast<std::size_t>(code)].width / advance * 100.0);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

Canvas glyphCanvas(const FontFace& font, int code, double size)
{
    const Glyph& g = GlyphTable[static_cast<std::size_t>(code)];
    Canvas c(g.width, GlyphHeight);
    if (isBlank(code)) return c;
    const std::string text(1, static_cast<char>(code == 173 ? '-' : code));

    // Measure the ink at full width, then narrow the letter if it and its rim would not fit.
    Mask probe = makeMask(64, GlyphHeight);
    font.drawText(probe, text, size, 16, Baseline);
    const InkBounds b = inkBounds(probe);
    if (b.empty()) return c;
    const double inkWidth = b.right - b.left + 1;
    const double room = g.width - 2.0; // one pixel of rim each side
    const double xScale = inkWidth > room ? room / inkWidth : 1.0;
    const double scaledLeft = (b.left - 16) * xScale;
    const double scaledWidth = inkWidth * xScale;
    // Centre the ink in the cell, leaning left by half a pixel (the rim's shadow falls right).
    const double pen = std::floor((g.width - scaledWidth) / 2.0) - scaledLeft;

    Mask ink = makeMask(g.width, GlyphHeight);
    font.drawText(ink, text, size, pen, Baseline, xScale);
    const Mask rim = dilated(ink, 1);
    for (int y = 0; y < GlyphHeight; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const double a = ink.at(x, y);
            const double t = std::clamp((y - 4.0) / (Baseline - 4.0), 0.0, 1.0);
            const Colour face = mix(GlyphTop, GlyphBottom, t);
            if (a > 0.08) c.at(x, y) = {mix(Ink, face, std::min(1.0, a * 1.2)), 1.0};
            else if (rim.at(x, y) > 0.3) c.at(x, y) = {Ink, 1.0};
        }
    }
    return c;
}

} // namespace

void drawFont(SheetArt& art, const FontFace& font)
{
    const double size = fittingSize(font);
    for (int code = 32; code < 256; ++code) {
        if (!hasOwnGlyph(code)) continue;
        const Glyph& g = GlyphTable[static_cast<std::size_t>(code)];
        art.put({g.x, g.y, g.width, GlyphHeight}, glyphCanvas(font, code, size), Placement::Sprite,
                "glyph " + std::to_string(code));
    }
}

} // namespace zx::gfxgen
