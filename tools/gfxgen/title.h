#pragma once
// The game's name as title lettering, shared by the start picture and the installer's
// background.

#include "tools/gfxgen/canvas.h"
#include "tools/gfxgen/text.h"

namespace zx::gfxgen {

// "Zarnix" in golden letters with a dark rim, centred in a w × h picture.
Canvas titleWord(const FontFace& font, int w, int h, double size);

} // namespace zx::gfxgen
