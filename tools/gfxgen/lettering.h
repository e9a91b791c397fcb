#pragma once
// Lettering for the panel and titles, in the house style: light letters with a dark edge so
// they read on any background.

#include <string>

#include "tools/gfxgen/canvas.h"
#include "tools/gfxgen/text.h"

namespace zx::gfxgen {

// A small crisp label centred in a w × h picture: capitals 7 pixels high with a shadow below
// and to the right; narrowed if the word would not fit.
Canvas smallLabel(const FontFace& font, const std::string& text, int w, int h, Colour colour);

// Bold lettering of the given size centred in a w × h picture, with a gradient from `top` to
// `bottom` and a dark edge all round. `tracking` spreads the letters.
Canvas titleLettering(const FontFace& font, const std::string& text, int w, int h, double size, double baseline,
                      Colour top, Colour bottom, double tracking = 0, int edge = 1);

} // namespace zx::gfxgen
