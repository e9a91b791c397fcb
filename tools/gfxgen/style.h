#pragma once
// The look shared by every picture: the colours that carry meaning (the six key colours, the
// robots'), the light from the top left, and the pillow shading that makes a flat shape look
// raised in that light.

#include <array>
#include <cmath>
#include <vector>

#include "tools/gfxgen/colour.h"
#include "tools/gfxgen/shapes.h"

namespace zx::gfxgen {

// Keys, padlocks, diamonds and key slots: green, yellow, orange, red, pink, blue.
inline constexpr std::array<Colour, 6> KeyColours{hex(0x2FCB47), hex(0xF4D21F), hex(0xF5861C),
                                                  hex(0xE2262E), hex(0xF05BC8), hex(0x2F7BF0)};

// Robot kinds 1..3: pink, yellow, green (index 0 unused).
inline constexpr std::array<Colour, 4> RobotColours{hex(0x000000), hex(0xF064B4), hex(0xF2C81E), hex(0x4CC23A)};

// Ramps of the key and robot colours that the palette keeps exactly.
inline std::vector<Colour> meaningfulColours()
{
    std::vector<Colour> kept;
    for (const Colour& c : KeyColours)
        for (const double light : {-0.6, -0.3, 0.0, 0.25, 0.5}) kept.push_back(shade(c, light));
    for (std::size_t k = 1; k < RobotColours.size(); ++k)
        for (const double light : {-0.3, 0.0, 0.3}) kept.push_back(shade(RobotColours[k], light));
    return kept;
}

inline constexpr Colour Ink = hex(0x0C0A1E); // darkest outlines
inline constexpr Colour White = hex(0xFFFFFF);
inline constexpr Colour Gold = hex(0xF2B632);
inline constexpr Colour Silver = hex(0xB9C4D6);

// The light on flat art, as seen on the screen (y down): from the top left and in front.
struct Light2 {
    double x = -0.55;
    double y = -0.62;
    double z = 0.56;
};

// Lightness offset (for shade()) of a shape raised like a pillow over `rim` pixels from its
// edge: 0 on the flat top, positive on slopes that face the light, negative on the others.
template <class Sdf>
double pillowLight(Sdf sdf, double x, double y, double rim, double strength = 1.0)
{
    const auto height = [&](double px, double py) {
        const double t = std::clamp(-sdf(px, py) / rim, 0.0, 1.0);
        return std::sqrt(1 - (1 - t) * (1 - t)) * rim;
    };
    constexpr double e = 0.5;
    const double hx = (height(x + e, y) - height(x - e, y)) / (2 * e);
    const double hy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    const Light2 l;
    const double ll = std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
    const double nl = std::sqrt(hx * hx + hy * hy + 1);
    const double diffuse = (-hx * l.x - hy * l.y + l.z) / (nl * ll);
    return (diffuse - l.z / ll) * 1.6 * strength;
}

} // namespace zx::gfxgen
