// Edge marks on floors beside start fields, exits and teleports, and the void's texture.

#include <array>
#include <cmath>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

// A point of the field turned so that the side (0 up, 1 right, 2 down, 3 left) faces up: marks
// are drawn once, for "up".
V2 towardsUp(V2 p, int side)
{
    const V2 c{p.x - 16, p.y - 16};
    switch (side) {
    case 1: return {16 + c.y, 16 - c.x}; // right → up
    case 2: return {16 - c.x, 16 - c.y}; // down → up
    case 3: return {16 - c.y, 16 + c.x}; // left → up
    default: return p;
    }
}

// Value 1: three golden chevrons pointing at the start field or exit beside.
Canvas chevronMark(int side)
{
    Canvas c(32, 32);
    const auto chevrons = [side](double x, double y) {
        const V2 p = towardsUp({x, y}, side);
        double d = 1e9;
        for (const double cx : {9.0, 16.0, 23.0}) {
            const double a = sdSegment(p, {cx - 2.6, 5.2}, {cx, 2.6}, 0.85);
            const double b = sdSegment(p, {cx, 2.6}, {cx + 2.6, 5.2}, 0.85);
            d = std::min({d, a, b});
        }
        return d;
    };
    c.fill(chevrons, [&](double x, double y) {
        const V2 p = towardsUp({x, y}, side);
        return shade(hex(0xFFC93A), 0.25 - (p.y - 2.6) * 0.12);
    });
    c.hardenCoverage();
    c.outline(0.75);
    return c;
}

// Value 2: ripples of light spreading from the teleport beside.
Canvas rippleMark(int side)
{
    Canvas c(32, 32);
    const V2 source{16, -16};
    for (const auto& [radius, bright] : {std::pair{20.5, 0.55}, std::pair{26.0, 0.0}}) {
        const auto ring = [&, r = radius](double x, double y) {
            const V2 p = towardsUp({x, y}, side);
            const double d = std::abs(length(p - source) - r) - 0.75;
            // Only the middle of each arc, fading into the floor at its ends.
            return std::max(d, std::abs(p.x - 16) - 11);
        };
        c.fill(ring, [&, b = bright](double x, double y) {
            const V2 p = towardsUp({x, y}, side);
            return shade(hex(0x3FD8FF), b - std::abs(p.x - 16) * 0.03);
        });
    }
    c.hardenCoverage();
    return c;
}

Canvas part(const Canvas& whole, SheetRect r, std::int32_t dx, std::int32_t dy)
{
    Canvas out(r.w, r.h);
    out.copy(whole, dx, dy, r.w, r.h, 0, 0);
    return out;
}

// The void: deep space, faint clouds and a few stars, repeating every 32 pixels.
Canvas voidTile()
{
    Canvas c(32, 32);
    c.paintAll([](double x, double y) {
        const double n = fractalNoise(x, y, 16, 2, 3, 701);
        const double m = fractalNoise(x + 9, y + 3, 8, 4, 2, 702);
        Colour col = mix(hex(0x080A1C), hex(0x1A1840), n * n * 1.3);
        col = mix(col, hex(0x1C2A52), std::max(0.0, m - 0.6) * 1.2);
        return col;
    });
    struct Star {
        double x, y, size;
    };
    for (const Star s : {Star{5.5, 7.5, 1.6}, Star{22.5, 3.5, 0.9}, Star{14.5, 19.5, 1.0}, Star{27.5, 24.5, 1.3},
                         Star{8.5, 27.5, 0.8}, Star{19.5, 12.5, 0.7}}) {
        c.fill(
            [&](double x, double y) {
                return length(V2{x, y} - V2{s.x, s.y}) - 0.55;
            },
            [&](double, double) { return mix(hex(0x9FB6FF), White, s.size / 1.6); });
        if (s.size > 1.2) {
            // A small cross of light on the brightest ones.
            c.fill(
                [&](double x, double y) {
                    const V2 d = V2{x, y} - V2{s.x, s.y};
                    return std::min(sdBox(d, {0, 0}, {1.5, 0.5}), sdBox(d, {0, 0}, {0.5, 1.5}));
                },
                [](double, double) {
                    return Paint{hex(0x6F86D8), 0.8};
                });
        }
    }
    return c;
}

} // namespace

void drawFieldMarks(SheetArt& art)
{
    using namespace sheet;
    for (int side = 0; side < 4; ++side) {
        for (int value = 1; value <= 2; ++value) {
            const EdgeMarkPicture& m = EdgeMarks[static_cast<std::size_t>(value - 1)][static_cast<std::size_t>(side)];
            const Canvas whole = value == 1 ? chevronMark(side) : rippleMark(side);
            art.put(m.picture, part(whole, m.picture, m.dx, m.dy), Placement::Sprite,
                    "edge mark " + std::to_string(value) + " side " + std::to_string(side));
        }
    }

    const Canvas tile = voidTile();
    Canvas texture(VoidTexture.w, VoidTexture.h);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture.draw(tile, 32 * x, 32 * y);
    art.put(VoidTexture, texture, Placement::Opaque, "void texture");
}

} // namespace zx::gfxgen
