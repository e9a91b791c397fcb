/*
 * Canvas::outline reads neighbours from a copy taken before any change, so rim pixels painted in
 * this pass never count as drawn and the rim stays one pixel wide.
 */
#include "tools/gfxgen/canvas.h"

namespace zx::gfxgen {

void Canvas::outline(double darkness, bool diagonals)
{
    const Canvas before = *this;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (before.at(x, y).a >= 0.5) continue;
            Colour sum{};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
                    if (!before.contains(x + dx, y + dy)) continue;
                    const Paint& p = before.at(x + dx, y + dy);
                    if (p.a < 0.5) continue;
                    sum = sum + p.c;
                    ++n;
                }
            }
            if (n == 0) continue;
            // Takes the average colour of the drawn neighbours, darkened by shade with light =
            // -darkness.
            at(x, y) = {shade(sum * (1.0 / n), -darkness), 1.0};
        }
    }
}

} // namespace zx::gfxgen
