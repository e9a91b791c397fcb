// Walls: raised blocks seen from the south. Each tile shows the block's top face and, where no
// wall continues below, its front face. The top face is one rounded slab whose edges open up
// towards every walled neighbour, so walls run on from field to field; every texture repeats
// every 32 pixels, so neighbouring tiles meet without a seam.

#include <cmath>
#include <functional>
#include <string>

#include "common/gfx/sheet_map.h"
#include "common/level/walls.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

constexpr double FrontTop = 21.5; // where the front face starts when no wall is below

struct WallDesign {
    Colour top;   // base colour of the top face
    Colour front; // base colour of the front face
    Colour gap;   // the dark line around the block
    // Lightness offsets of the textures at a pixel (x, y) of the tile.
    std::function<double(double, double)> topTexture;
    std::function<double(double, double)> frontTexture;
    // Glowing details: a colour and how much of it, for the crystal design.
    std::function<Paint(double, double, bool front)> glow;
};

// Cells of a repeating Voronoi pattern: the distance to the nearest and second nearest seed,
// with seeds jittered inside a grid of `cell` pixels that repeats every 32 pixels.
struct CellDistance {
    double nearest = 1e9;
    double second = 1e9;
    std::uint32_t id = 0;
};

CellDistance voronoi(double x, double y, double cell, std::uint32_t seed)
{
    const int n = static_cast<int>(32 / cell);
    const int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
    CellDistance d;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            const int wx = wrap(gx, n), wy = wrap(gy, n);
            const double px = (gx + 0.2 + 0.6 * hash01(wx, wy, seed)) * cell;
            const double py = (gy + 0.2 + 0.6 * hash01(wx, wy, seed + 7)) * cell;
            const double dist = std::hypot(x - px, y - py);
            if (dist < d.nearest) {
                d.second = d.nearest;
                d.nearest = dist;
                d.id = hash32(wx, wy, seed + 3);
            } else if (dist < d.second) {
                d.second = dist;
            }
        }
    return d;
}

double grain(double x, double y, std::uint32_t seed, double amount)
{
    return (fractalNoise(x, y, 8, 4, 3, seed) - 0.5) * 2 * amount;
}

WallDesign steelDesign()
{
    WallDesign d;
    d.top = hex(0x6A86BC);
    d.front = hex(0x3E4F76);
    d.gap = hex(0x0E1224);
    d.topTexture = [](double x, double y) {
        const double px = std::fmod(x, 16.0), py = std::fmod(y, 16.0);
        double v = grain(x * 2, y * 0.5, 11, 0.06);
        if (px < 1 || py < 1) v -= 0.35; // plate seams
        else if (px < 2 || py < 2) v += 0.18;
        const double rx = std::fmod(x + 12, 16.0) - 8 + 4, ry = std::fmod(y + 12, 16.0) - 8 + 4;
        const double rd = std::hypot(rx - 4, ry - 4);
        if (rd < 1.6) v += rx + ry < 8 ? 0.45 : -0.1; // rivets
        return v;
    };
    d.frontTexture = [](double x, double y) {
        const double px = std::fmod(x, 8.0);
        double v = px < 1 ? -0.25 : px < 2 ? 0.15 : 0;
        return v + grain(x, y * 3, 12, 0.05);
    };
    return d;
}

WallDesign brickDesign()
{
    WallDesign d;
    d.top = hex(0xC0604A);
    d.front = hex(0x9A3F32);
    d.gap = hex(0x1E0C10);
    d.topTexture = [](double x, double y) {
        // Cap stones: two rows of long stones per tile.
        const int row = static_cast<int>(std::floor(y / 16));
        const double ox = row % 2 ? 8 : 0;
        const double px = std::fmod(x + ox, 16.0), py = std::fmod(y, 16.0);
        double v = grain(x, y, 21, 0.08) + (hash01(static_cast<int>((x + ox) / 16) % 2, row % 2, 5) - 0.5) * 0.12;
        if (px < 1 || py < 1) v -= 0.45;
        else if (px < 2 || py < 2) v += 0.12;
        return v;
    };
    d.frontTexture = [](double x, double y) {
        const int row = static_cast<int>(std::floor((y - FrontTop) / 4.5));
        const double ox = row % 2 ? 4 : 0;
        const double px = std::fmod(x + ox + 32, 8.0), py = std::fmod(y - FrontTop + 45, 4.5);
        double v = grain(x, y, 22, 0.08);
        if (px < 1 || py < 0.9) v -= 0.45;
        return v;
    };
    return d;
}

WallDesign stoneDesign()
{
    WallDesign d;
    d.top = hex(0x8EAA76);
    d.front = hex(0x56684C);
    d.gap = hex(0x0E140C);
    d.topTexture = [](double x, double y) {
        const CellDistance c = voronoi(x, y, 8, 31);
        const double edge = c.second - c.nearest;
        double v = (hash01(static_cast<int>(c.id % 97), 0, 3) - 0.5) * 0.2 + grain(x, y, 32, 0.07);
        if (edge < 1.0) v -= 0.5;
        else if (edge < 2.0) v -= 0.15;
        // Cobbles bulge: lighter towards the light side of each stone.
        v += std::clamp(0.25 - c.nearest * 0.06, -0.2, 0.25);
        return v;
    };
    d.frontTexture = [](double x, double y) {
        const int row = static_cast<int>(std::floor((y - FrontTop) / 4.5));
        const double ox = row % 2 ? 5 : 0;
        const double px = std::fmod(x + ox + 32, 10.666), py = std::fmod(y - FrontTop + 45, 4.5);
        double v = grain(x, y, 33, 0.1);
        if (px < 1 || py < 0.9) v -= 0.5;
        return v;
    };
    d.glow = [](double x, double y, bool front) -> Paint {
        // Moss creeping over the stones.
        const double m = fractalNoise(x, y, 16, 2, 3, front ? 35 : 34);
        if (m < 0.6) return Clear;
        return {hex(0x5FB83A), std::clamp((m - 0.6) * 4, 0.0, 0.8)};
    };
    return d;
}

WallDesign sandstoneDesign()
{
    WallDesign d;
    d.top = hex(0xD8B06C);
    d.front = hex(0xA9804A);
    d.gap = hex(0x24160A);
    d.topTexture = [](double x, double y) {
        const double px = std::fmod(x, 16.0), py = std::fmod(y, 16.0);
        double v = grain(x * 1.5, y * 1.5, 41, 0.07);
        if (px < 1 || py < 1) v -= 0.4;
        // A carved lozenge in every block.
        const double cx = std::abs(px - 8.5), cy = std::abs(py - 8.5);
        const double m = cx + cy;
        if (m > 3.0 && m < 4.7) v += (px < 8.5 || py < 8.5) ? -0.3 : 0.2;
        return v;
    };
    d.frontTexture = [](double x, double y) {
        const double py = y - FrontTop;
        double v = grain(x * 1.5, y * 2, 42, 0.07);
        if (std::abs(py - 4.5) < 0.6) v -= 0.35;
        if (std::abs(py - 5.5) < 0.5) v += 0.15;
        if (std::fmod(x + 32, 16.0) < 1) v -= 0.3;
        return v;
    };
    return d;
}

WallDesign crystalDesign()
{
    WallDesign d;
    d.top = hex(0x6A58AA);
    d.front = hex(0x3A2D68);
    d.gap = hex(0x0A0718);
    d.topTexture = [](double x, double y) {
        // Faceted plates: each 16 × 16 plate split into four lit triangles.
        const double px = std::fmod(x, 16.0) - 8, py = std::fmod(y, 16.0) - 8;
        double v = 0;
        if (std::abs(px) > std::abs(py)) v = px < 0 ? 0.18 : -0.12;
        else v = py < 0 ? 0.26 : -0.2;
        if (std::abs(std::abs(px) - std::abs(py)) < 0.6) v *= 0.3;
        return v + grain(x, y, 51, 0.04);
    };
    d.frontTexture = [](double x, double y) {
        const double px = std::fmod(x + 32, 16.0);
        return (px < 1 ? -0.3 : 0) + grain(x, y, 52, 0.04) - (y - FrontTop) * 0.02;
    };
    d.glow = [](double x, double y, bool front) -> Paint {
        if (front) {
            const double py = y - FrontTop;
            if (std::abs(py - 4) < 0.8) return {hex(0x62F0FF), 0.9};
            return Clear;
        }
        const double px = std::fmod(x, 16.0), py = std::fmod(y, 16.0);
        if (std::hypot(px - 8, py - 8) < 1.3) return {hex(0x8CF6FF), 1.0};
        return Clear;
    };
    return d;
}

Canvas wallTileCanvas(const WallDesign& d, std::uint32_t sides)
{
    const bool right = sides & WallRight, left = sides & WallLeft, down = sides & WallDown, up = sides & WallUp;
    const double x0 = left ? -40 : 1, x1 = right ? 72 : 31;
    const double y0 = up ? -40 : 1, y1 = down ? 72 : FrontTop;
    const auto topFace = [=](double x, double y) {
        return sdBox({x, y}, {(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, 3.5);
    };
    const auto frontFace = [=](double x, double y) {
        return sdBox({x, y}, {(x0 + x1) / 2, (FrontTop + 31) / 2}, {(x1 - x0) / 2, (31 - FrontTop) / 2}, 1.0);
    };
    Canvas c(32, 32, {d.gap, 1.0});
    if (!down) {
        c.fill(frontFace, [&](double x, double y) {
            const double t = (y - FrontTop) / (31 - FrontTop);
            double light = 0.1 - 0.45 * t + d.frontTexture(x, y);
            // The block's side edges catch a little light on the left and fall off on the right.
            if (!left && x < x0 + 2) light += 0.2;
            if (!right && x > x1 - 2) light -= 0.25;
            Colour col = shade(d.front, light);
            if (d.glow) {
                const Paint g = d.glow(x, y, true);
                col = mix(col, g.c, g.a);
            }
            return col;
        });
    }
    c.fill(topFace, [&](double x, double y) {
        double light = pillowLight(topFace, x, y, 3.5, 1.6) + d.topTexture(x, y);
        // The top face falls off a little towards its front edge.
        light += 0.08 - 0.004 * y;
        Colour col = shade(d.top, light);
        if (d.glow) {
            const Paint g = d.glow(x, y, false);
            col = mix(col, g.c, g.a);
        }
        return col;
    });
    c.hardenCoverage(0.0); // every pixel of a tile is drawn
    return c;
}

} // namespace

void drawWalls(SheetArt& art)
{
    const WallDesign designs[5] = {steelDesign(), brickDesign(), stoneDesign(), sandstoneDesign(), crystalDesign()};
    for (std::size_t d = 0; d < 5; ++d) {
        const std::int32_t row = sheet::DesignRows[d];
        for (std::int32_t pattern = 0; pattern < sheet::WallPatterns; ++pattern)
            art.put(sheet::wallTile(pattern, row),
                    wallTileCanvas(designs[d], WallSidesForPattern[static_cast<std::size_t>(pattern)]),
                    Placement::Opaque, "wall design " + std::to_string(d + 1));
    }
}

} // namespace zx::gfxgen
