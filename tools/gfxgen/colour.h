#pragma once
// Colours while the art is being drawn: sRGB components in 0..1, with a separate coverage
// (alpha) where it matters. Shading works in OKLab, where a change of lightness keeps the hue
// that the eye sees, so one base colour gives a whole ramp of shades.

#include <algorithm>
#include <cstdint>

namespace zx::gfxgen {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;

    friend Colour operator+(Colour p, Colour q) { return {p.r + q.r, p.g + q.g, p.b + q.b}; }
    friend Colour operator-(Colour p, Colour q) { return {p.r - q.r, p.g - q.g, p.b - q.b}; }
    friend Colour operator*(Colour p, double k) { return {p.r * k, p.g * k, p.b * k}; }
    friend Colour operator*(double k, Colour p) { return p * k; }
};

// A colour with its coverage: 0 nothing, 1 fully drawn.
struct Paint {
    Colour c;
    double a = 1;
};

inline constexpr Paint Clear{{}, 0.0}; // nothing at all

constexpr Colour hex(std::uint32_t rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

inline Colour mix(Colour from, Colour to, double t) { return from + (to - from) * t; }
inline Colour clamp01(Colour c)
{
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

Lab toLab(Colour c);
Colour fromLab(Lab lab);

// A shade of the base colour: light -1 is near black, 0 the base itself, +1 near white. Shadows
// drift towards blue and lose a little colour, highlights drift towards warm yellow, as a painter
// would ramp them; this keeps every object lit by the same warm light from the top left.
Colour shade(Colour base, double light);

// The colour with its chroma scaled (0 grey, 1 unchanged).
Colour saturate(Colour c, double k);

} // namespace zx::gfxgen
