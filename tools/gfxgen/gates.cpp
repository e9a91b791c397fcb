// Fields with a machine in them: the start field, the exit and the teleports. Each is a whole
// round pad on a plate of its own (they are drawn without transparency over any floor design);
// their animations loop, and frame 0 doubles as the still picture of a start field that is not
// the restart point and of an exit that is still shut.

#include <cmath>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

constexpr V2 Centre{16, 16};

// The plate every pad sits on: dark steel with the floor's bevel, and a round rim.
Canvas padBase(Colour rimColour)
{
    Canvas c(32, 32);
    const Colour plate = hex(0x3B4257);
    c.paintAll([&](double x, double y) {
        const double px = x - 0.5, py = y - 0.5;
        double light = (fractalNoise(x * 2, y, 8, 4, 2, 801) - 0.5) * 0.08;
        if (px >= 31 || py >= 31) light = -0.55;
        else if (px < 1 || py < 1) light += 0.3;
        else if (px >= 30 || py >= 30) light -= 0.28;
        return shade(plate, light);
    });
    // Corner bolts.
    for (const V2 b : {V2{4.5, 4.5}, V2{27.5, 4.5}, V2{4.5, 27.5}, V2{27.5, 27.5}}) {
        const auto bolt = [b](double x, double y) { return length(V2{x, y} - b) - 1.5; };
        c.fill(bolt, [&](double x, double y) { return shade(hex(0x8792AC), pillowLight(bolt, x, y, 1.5)); });
    }
    const auto rim = [](double x, double y) { return sdRing({x, y}, Centre, 11.0, 14.5); };
    c.fill(rim, [&](double x, double y) { return shade(rimColour, pillowLight(rim, x, y, 1.8, 1.2)); });
    return c;
}

// The recess inside the rim, lit from within by `glow` at strength `g` (0 dark).
void padWell(Canvas& c, Colour glow, double g)
{
    c.fill(
        [](double x, double y) {
            return length(V2{x, y} - Centre) - 11.0;
        },
        [&](double x, double y) {
            const double r = length(V2{x, y} - Centre) / 11.0;
            // The well's far (upper) wall is lit from within, the near wall lies in shadow.
            const double wall = smoothstep(0.6, 1.0, r) * ((y < 16) ? 0.2 : -0.3);
            return mix(shade(hex(0x161A2C), wall), glow, g * (1 - 0.6 * r));
        });
}

Canvas startFieldFrame(int frame)
{
    Canvas c = padBase(hex(0x4BBF5A));
    padWell(c, hex(0x2E8F48), 0.35);
    // A ring of light that spreads from the middle and fades at the rim.
    const double t = frame / 9.0;
    for (int k = 0; k < 2; ++k) {
        const double r = 2.5 + std::fmod(t + k * 0.5, 1.0) * 8.0;
        const double fade = 1 - std::fmod(t + k * 0.5, 1.0);
        c.fill(
            [r](double x, double y) {
                return std::abs(length(V2{x, y} - Centre) - r) - 0.7;
            },
            [&](double, double) {
                return Paint{shade(hex(0x7CFF8E), 0.35 * fade), 0.35 + 0.65 * fade};
            });
    }
    // The arrow in the middle: where Pelko sets off.
    const auto arrowShape = [](double x, double y) {
        return sdPolygon(
            {x, y}, {{16, 11.5}, {20.5, 16.5}, {17.8, 16.5}, {17.8, 20.5}, {14.2, 20.5}, {14.2, 16.5}, {11.5, 16.5}});
    };
    c.fill(arrowShape,
           [&](double x, double y) { return shade(hex(0xD9FFE0), pillowLight(arrowShape, x, y, 1.5) * 0.6); });
    return c;
}

Canvas exitFrame(int frame)
{
    Canvas c = padBase(hex(0xD9A335));
    // Frame 0 is the sleeping exit: its swirl stands still and dim.
    const double bright = frame == 0 ? 0.3 : 0.75 + 0.25 * std::sin(frame * Pi / 9.0);
    padWell(c, hex(0xFFA82A), 0.5 * bright);
    const double turn = frame * 2 * Pi / 9.0;
    c.fill(
        [](double x, double y) {
            return length(V2{x, y} - Centre) - 10.5;
        },
        [&](double x, double y) {
            const V2 d = V2{x, y} - Centre;
            const double r = length(d) / 10.5;
            const double a = std::atan2(d.y, d.x);
            // Three arms winding into the middle.
            const double arm = 0.5 + 0.5 * std::cos(3 * (a + turn) + r * 7.0);
            const double v = arm * (1 - r) * 1.4 * bright;
            return Paint{mix(hex(0xFF9A1A), hex(0xFFFBE0), std::clamp(v * 1.2 - 0.3, 0.0, 1.0)),
                         std::clamp(v * 2.2, 0.0, 1.0)};
        });
    c.fill(
        [](double x, double y) {
            return length(V2{x, y} - Centre) - 2.2;
        },
        [&](double, double) { return mix(hex(0x6B3A10), hex(0xFFFBE8), bright); });
    // Four lamps on the rim: red while the exit sleeps, green once it is open.
    for (const V2 lamp : {V2{16, 2.8}, V2{29.2, 16}, V2{16, 29.2}, V2{2.8, 16}}) {
        c.fill(
            [lamp](double x, double y) {
                return length(V2{x, y} - lamp) - 1.4;
            },
            [&](double, double) { return frame == 0 ? hex(0xFF4A3A) : hex(0x8CFF7A); });
    }
    return c;
}

// Teleports: t = 1 the destination of some start teleport (blue), 2 a start teleport (red),
// 3 both (violet). Frame f of the ping-pong: the field breathes.
Canvas teleportFrame(int t, int frame)
{
    const Colour glow = t == 1 ? hex(0x3FC8FF) : t == 2 ? hex(0xFF5A4A) : t == 3 ? hex(0xC460FF) : hex(0x6A7290);
    const bool active = t != 0;
    Canvas c = padBase(active ? mix(glow, hex(0x9AA4BC), 0.45) : hex(0x7A8296));
    const double phase = frame / 8.0; // 0..1 along the ping-pong
    padWell(c, glow, active ? 0.25 + 0.35 * phase : 0.08);
    if (active) {
        // Rings of light standing in the well, growing as the field charges.
        for (const double r : {3.5, 6.5, 9.5}) {
            const double rr = r + phase * 1.2;
            c.fill(
                [rr](double x, double y) {
                    return std::abs(length(V2{x, y} - Centre) - rr) - 0.6;
                },
                [&](double, double) {
                    return Paint{shade(glow, 0.2 + 0.4 * phase), 0.45 + 0.5 * phase};
                });
        }
        // Sparks rising in the middle.
        for (int k = 0; k < 4; ++k) {
            const double a = k * Pi / 2 + phase * 1.2 + t;
            const V2 p = Centre + V2{std::cos(a) * (4 + 2 * phase), std::sin(a) * (4 + 2 * phase)};
            c.fill(
                [p](double x, double y) {
                    return length(V2{x, y} - p) - 0.9;
                },
                [&](double, double) { return shade(glow, 0.7); });
        }
    } else {
        for (const double r : {4.0, 8.0})
            c.fill(
                [r](double x, double y) {
                    return std::abs(length(V2{x, y} - Centre) - r) - 0.5;
                },
                [&](double, double) {
                    return Paint{hex(0x4A5068), 0.9};
                });
    }
    // Destination teleports have the markers pointing in, start teleports pointing out.
    if (t == 1 || t == 2 || t == 3) {
        for (int k = 0; k < 4; ++k) {
            const double a = k * Pi / 2 + Pi / 4;
            const V2 dir{std::cos(a), std::sin(a)};
            const V2 side{-dir.y, dir.x};
            const bool outwards = t == 2 || (t == 3 && k % 2 == 0);
            const V2 tip = Centre + dir * (outwards ? 15.0 : 11.8);
            const V2 back = Centre + dir * (outwards ? 12.0 : 14.8);
            const auto tri = [=](double x, double y) {
                return sdPolygon({x, y}, {tip, back + side * 2.2, back - side * 2.2});
            };
            c.fill(tri, [&](double, double) { return shade(glow, 0.45); });
        }
    }
    return c;
}

} // namespace

void drawGates(SheetArt& art)
{
    using namespace sheet;
    for (int i = 0; i < GateFrames; ++i) {
        art.put(startField(i), startFieldFrame(i), Placement::Opaque, "start field");
        art.put(exitField(i), exitFrame(i), Placement::Opaque, "exit");
        for (int t = 1; t <= 3; ++t) art.put(teleport(i, t), teleportFrame(t, i), Placement::Opaque, "teleport");
    }
    art.put(TeleportPlain, teleportFrame(0, 0), Placement::Opaque, "plain teleport");
}

} // namespace zx::gfxgen
