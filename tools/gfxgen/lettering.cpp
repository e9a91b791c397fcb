/*
 * Turns a string into a pixel-art label in two styles. Each measures the text with the font,
 * squeezes it horizontally only when it would not fit, draws it into a coverage mask, then paints
 * pixels from that mask and from masks derived from it. Those are a one-pixel down-right shadow
 * for small labels, and a dilated rim with its own drop for titles. Only covered pixels are
 * painted, fully opaque.
 */
#include "tools/gfxgen/lettering.h"

#include <algorithm>
#include <cmath>

#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

Canvas smallLabel(const FontFace& font, const std::string& text, int w, int h, Colour colour)
{
    constexpr double Size = 9.6; // capitals 7 pixels high
    const double natural = font.textWidth(text, Size, 1.0, 0.5, true);
    // The squeeze never widens the text. For example, 60 pixels of text in a 40-pixel label gives
    // 38.5/60 ≈ 0.64.
    const double fit = std::min(1.0, (w - 1.5) / natural);
    const double width = font.textWidth(text, Size, fit, 0.5, true);
    Mask ink = makeMask(w, h);
    // The left edge is floored to a whole pixel, with the baseline two rows above the bottom.
    font.drawText(ink, text, Size, std::floor((w - 1 - width) / 2.0), h - 2, fit, 0.5, true);
    const Mask shadow = shifted(ink, 1, 1);
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A hard threshold at 0.5 and a colour that darkens by 0.06 per row. The shadow shows
            // only where there is no ink.
            if (ink.at(x, y) > 0.5) c.at(x, y) = {shade(colour, 0.15 - 0.06 * y), 1.0};
            else if (shadow.at(x, y) > 0.5) c.at(x, y) = {Ink, 1.0};
        }
    return c;
}

Canvas titleLettering(const FontFace& font, const std::string& text, int w, int h, double size, double baseline,
                      Colour top, Colour bottom, double tracking, int edge)
{
    const double natural = font.textWidth(text, size, 1.0, tracking);
    // The squeeze keeps edge pixels of rim clear on each side, plus one.
    const double fit = std::min(1.0, (w - 2.0 * edge - 1) / natural);
    const double width = font.textWidth(text, size, fit, tracking);
    Mask ink = makeMask(w, h);
    font.drawText(ink, text, size, (w - width) / 2.0, baseline, fit, tracking);
    const Mask rim = dilated(ink, edge);
    const Mask drop = shifted(rim, 1, 1);
    Canvas c(w, h);
    // The cap height is taken as 0.75 × size above the baseline. The top-to-bottom blend spans
    // that height and is clamped outside it.
    const double capTop = baseline - size * 0.75;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = std::clamp((y + 0.5 - capTop) / (baseline - capTop), 0.0, 1.0);
            const Colour face = mix(top, bottom, t);
            const double a = ink.at(x, y);
            // Glyph edges are blended from Ink toward the face by coverage × 1.15. The rim and its
            // drop fill only the uninked pixels around them.
            if (a > 0.02) c.at(x, y) = {mix(Ink, face, std::min(1.0, a * 1.15)), 1.0};
            else if (rim.at(x, y) > 0.35 || drop.at(x, y) > 0.35) c.at(x, y) = {Ink, 1.0};
        }
    return c;
}

} // namespace zx::gfxgen
