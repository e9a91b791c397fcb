#pragma once
// Item pictures that the panel and the title show again.

#include "tools/gfxgen/canvas.h"
#include "tools/gfxgen/model3d.h"

namespace zx::gfxgen {

// A padlock of key colour 0..5 turned by `swing` radians about its shackle, at any size.
Canvas padlockPicture(int colour, double swing, int width, int height);

// A cut gem of the given girdle radius, table up, as a solid.
Model gemModel(double radius);

// A gem of key colour 0..5 fitted into the given size.
Canvas gemPicture(int colour, int width, int height);

} // namespace zx::gfxgen
