// Floors: one plate per field with a bevel all round, so a floor reads as a platform over the
// void and the grid of fields stays visible. The editor scatters the ten patterns of a design at
// random, so they differ only in small details (a scratch, a bolt, a crack) on the same plate.

#include <cmath>
#include <functional>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

struct FloorDesign {
    Colour base;
    // Lightness offset of the plate's own surface at (x, y) for pattern p.
    std::function<double(double x, double y, int p)> surface;
    // An optional colour laid over the surface (veins, traces), with its strength.
    std::function<Paint(double x, double y, int p)> overlay;
};

double grain(double x, double y, std::uint32_t seed, double amount, double cell = 8)
{
    return (fractalNoise(x, y, cell, static_cast<std::int32_t>(32 / cell), 3, seed) - 0.5) * 2 * amount;
}

// Small details shared by the designs, each in its own pattern number.
double detail(double x, double y, int p, std::uint32_t seed)
{
    const V2 q{x, y};
    switch (p) {
    case 1: { // two scratches
        const double a = sdSegment(q, {7, 20}, {15, 14}, 0.45), b = sdSegment(q, {18, 25}, {24, 22}, 0.45);
        return std::min(a, b) < 0 ? -0.22 : 0;
    }
    case 2: { // bolts in the corners
        double v = 0;
        for (const V2 c : {V2{5, 5}, V2{26, 5}, V2{5, 26}, V2{26, 26}}) {
            const double d = length(q - c);
            if (d < 1.8) v = (x - c.x) + (y - c.y) < 0 ? 0.35 : -0.15;
            else if (d < 2.5) v = -0.25;
        }
        return v;
    }
    case 3: { // a crack
        const double a = sdSegment(q, {20, 4}, {17, 11}, 0.5), b = sdSegment(q, {17, 11}, {19, 16}, 0.45),
                     c = sdSegment(q, {19, 16}, {14, 22}, 0.4);
        return std::min({a, b, c}) < 0 ? -0.45 : 0;
    }
    case 4: // a worn patch
        return -0.07 * smoothstep(9, 5, length(q - V2{20, 12}));
    case 5: { // a small vent
        const double box = sdBox(q, {16, 16}, {6, 3.5}, 1.5);
        if (box > 0) return box < 1 ? 0.12 : 0;
        return std::fmod(y, 2.0) < 1 ? -0.45 : -0.2;
    }
    case 6: // a slightly lighter plate
        return 0.035;
    case 7: { // a seam across the middle
        if (std::abs(y - 16) < 0.5) return -0.3;
        if (std::abs(y - 17) < 0.5) return 0.12;
        return 0;
    }
    case 8: // a scatter of dents
        return hash01(static_cast<int>(x), static_cast<int>(y), seed) > 0.965 ? -0.25 : 0;
    case 9: // a chipped corner
        return length(q - V2{28, 28}) < 5 && x + y > 52 ? -0.2 : 0;
    default: return 0;
    }
}

FloorDesign metalDesign()
{
    return {hex(0x4B5468),
            [](double x, double y, int p) { return grain(x * 3, y * 0.6, 101, 0.05) + detail(x, y, p, 102); },
            {}};
}

FloorDesign flagstoneDesign()
{
    return {hex(0x6F675D),
            [](double x, double y, int p) {
                const double v = grain(x, y, 201 + static_cast<std::uint32_t>(p % 3), 0.12, 8);
                return v + detail(x, y, p == 5 ? 3 : p, 202);
            },
            {}};
}

FloorDesign techDesign()
{
    return {hex(0x355660),
            [](double x, double y, int p) {
                double v = grain(x, y, 301, 0.04);
                // Inner panel: a recessed square.
                const double inner = sdBox({x, y}, {16, 16}, {9, 9}, 2);
                if (std::abs(inner) < 0.6) v += x + y < 32 ? -0.25 : 0.15;
                return v + (p == 5 || p == 2 ? detail(x, y, p, 302) : 0);
            },
            [](double x, double y, int p) -> Paint {
                // A trace running round the panel, and a lit node that moves with the pattern.
                const double inner = sdBox({x, y}, {16, 16}, {9, 9}, 2);
                const V2 node{p % 2 ? 7.0 : 25.0, 7.0 + 2.0 * (p % 5) * (p % 2 ? 1 : 0.5)};
                if (length(V2{x, y} - node) < 1.6) return {hex(0x9CFFD0), 0.95};
                if (std::abs(inner + 3.5) < 0.5 && p % 3 != 0) return {hex(0x6FE0B0), 0.45};
                return Clear;
            }};
}

FloorDesign woodDesign()
{
    return {hex(0x77512F),
            [](double x, double y, int p) {
                // Three planks across the field, their grain running along them.
                const int plank = static_cast<int>(y / 10.67);
                const double py = y - plank * 10.67;
                double v = grain(x * 0.35, y * 3, 401 + static_cast<std::uint32_t>(plank + p), 0.16, 8);
                v += (hash01(plank, p, 403) - 0.5) * 0.12;
                if (py < 1) v -= 0.4;
                else if (py < 2) v += 0.12;
                // Nails near the ends.
                for (const double nx : {4.0, 27.0})
                    if (length(V2{x - nx, py - 5.3}) < 1.1) v = -0.45;
                if (p == 3 || p == 9 || p == 1) v += detail(x, y, p, 404);
                return v;
            },
            {}};
}

FloorDesign marbleDesign()
{
    return {hex(0x605683),
            [](double x, double y, int p) {
                // Marble veins: the noise folded sharp.
                const double n = fractalNoise(x + 7 * p, y + 3 * p, 16, 0, 4, 501);
                const double vein = std::abs(std::sin((x * 0.15 + y * 0.09 + n * 6.0)));
                double v = grain(x, y, 502, 0.05) + (vein < 0.12 ? 0.28 : vein < 0.25 ? 0.1 : 0);
                // A lozenge inlay where the four corners of neighbouring plates meet.
                return v + (p == 7 || p == 5 ? 0 : detail(x, y, p == 2 ? 0 : p, 503));
            },
            {}};
}

Canvas floorTileCanvas(const FloorDesign& d, int p)
{
    Canvas c(32, 32);
    c.paintAll([&](double x, double y) {
        double light = d.surface(x, y, p);
        // Bevel: light edges at the top and left, a shadowed gap at the bottom and right.
        const double px = x - 0.5, py = y - 0.5;
        if (px >= 31 || py >= 31) light = -0.55;
        else if (px < 1 || py < 1) light += 0.3;
        else if (px >= 30 || py >= 30) light -= 0.28;
        else if (px < 2 || py < 2) light += 0.1;
        Colour col = shade(d.base, light);
        if (d.overlay) {
            const Paint o = d.overlay(x, y, p);
            col = mix(col, o.c, o.a);
        }
        return col;
    });
    return c;
}

} // namespace

void drawFloors(SheetArt& art)
{
    const FloorDesign designs[5] = {metalDesign(), flagstoneDesign(), techDesign(), woodDesign(), marbleDesign()};
    for (std::size_t d = 0; d < 5; ++d) {
        const std::int32_t row = sheet::DesignRows[d];
        for (int p = 0; p < sheet::FloorPatterns; ++p)
            art.put(sheet::floorTile(p, row), floorTileCanvas(designs[d], p), Placement::Opaque,
                    "floor design " + std::to_string(d + 1));
    }
}

} // namespace zx::gfxgen
