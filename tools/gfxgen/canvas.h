#pragma once
// A picture being drawn: colours with coverage, one per pixel. Shapes are given as signed
// distance functions (negative inside) and filled with one pixel of anti-aliasing; the sheet
// builder later snaps every pixel to the palette and every coverage to drawn or transparent.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/gfxgen/colour.h"

namespace zx::gfxgen {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Paint fill = Clear)
        : w_(width), h_(height), px_(static_cast<std::size_t>(width * height), fill)
    {
    }

    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    Paint& at(int x, int y) { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    const Paint& at(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }

    // Draws a colour with coverage a over what is there.
    void over(int x, int y, Colour c, double a)
    {
        if (!contains(x, y) || a <= 0) return;
        Paint& d = at(x, y);
        a = std::min(a, 1.0);
        const double outA = a + d.a * (1 - a);
        if (outA <= 0) return;
        d.c = (c * a + d.c * (d.a * (1 - a))) * (1.0 / outA);
        d.a = outA;
    }

    // Fills the shape `sdf(x, y)` (pixel centres at +0.5) with `paint(x, y)`, a Colour or a Paint.
    template <class Sdf, class PaintFn>
    void fill(Sdf sdf, PaintFn paint, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1)
    {
        if (x1 < 0) x1 = w_;
        if (y1 < 0) y1 = h_;
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double cover = std::clamp(0.5 - sdf(px, py), 0.0, 1.0);
                if (cover <= 0) continue;
                const Paint p = asPaint(paint(px, py));
                over(x, y, p.c, p.a * cover);
            }
        }
    }

    // Paints every pixel by a function of its centre (for textures that cover the whole picture).
    template <class PaintFn>
    void paintAll(PaintFn paint)
    {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Paint p = asPaint(paint(x + 0.5, y + 0.5));
                over(x, y, p.c, p.a);
            }
    }

    // Draws another canvas over this one with its top-left corner at (dx, dy).
    void draw(const Canvas& src, int dx, int dy)
    {
        for (int y = 0; y < src.h_; ++y)
            for (int x = 0; x < src.w_; ++x) {
                const Paint& p = src.at(x, y);
                over(dx + x, dy + y, p.c, p.a);
            }
    }

    // Copies a rectangle of another canvas, coverage and all.
    void copy(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (src.contains(sx + x, sy + y) && contains(dx + x, dy + y))
                    at(dx + x, dy + y) = src.at(sx + x, sy + y);
    }

    // Pixels drawn at least half become fully drawn, the others transparent: what the sheet keeps.
    void hardenCoverage(double threshold = 0.5)
    {
        for (Paint& p : px_) p.a = p.a >= threshold ? 1.0 : 0.0;
    }

    // A dark rim around everything drawn: each transparent pixel beside a drawn one (four
    // neighbours) takes a deep shade of that neighbour. Sprites keep their shape on any ground.
    void outline(double darkness = 0.8, bool diagonals = false);

private:
    static Paint asPaint(Paint p) { return p; }
    static Paint asPaint(Colour c) { return {c, 1.0}; }

    int w_ = 0;
    int h_ = 0;
    std::vector<Paint> px_;
};

} // namespace zx::gfxgen
