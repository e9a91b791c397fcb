#pragma once
// Pictures to look at the art with: the whole sheet as it lies in the file, and a small scene
// composed from it the way the game composes its window.

#include "common/gfx/rgb_image.h"
#include "tools/gfxgen/sheet_art.h"

namespace zx::gfxgen {

// The sheet in its colours; transparent pixels as a dark checkerboard.
RgbImage contactSheet(const IndexedArt& art);

// A play field with walls, floors, items, figures and void, a panel beside it and a paused box
// over part of it, drawn with the game's own blits from the sheet. `scale` enlarges each pixel.
RgbImage previewScene(const IndexedArt& art, int scale);

// The part (x, y, w, h) of a picture, each pixel enlarged to scale × scale.
RgbImage enlargedPart(const RgbImage& image, int x, int y, int w, int h, int scale);

} // namespace zx::gfxgen
