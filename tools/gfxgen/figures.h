#pragma once
// Pelko and the three robot kinds as solid models, posed for walking and turning.

#include "tools/gfxgen/canvas.h"
#include "tools/gfxgen/model3d.h"

namespace zx::gfxgen {

class SheetArt;

// Figure 0 is Pelko, 1..3 the pink, yellow and green robot.
inline constexpr int FigureCount = 4;

// The figure turned to `heading` (0..15: 0 down, 4 left, 8 up, 12 right) in the walk pose
// `stride` (-1 one foot forward, 0 standing, +1 the other), through the camera, without outline.
Canvas renderFigure(int figure, int heading, double stride, const Camera& camera, int width, int height,
                    int samples = 3);

// A finished 32 × 64 sprite: outlined, with its dithered shadow on the ground.
Canvas figureSprite(int figure, int heading, double stride);

// All walk and turning frames of all four figures, and the robots' mission icons.
void drawFigures(SheetArt& art);

} // namespace zx::gfxgen
