/*
 * Converts between sRGB and OKLab and builds shades and chroma changes by moving L, a and b before
 * converting back.
 */
#include "tools/gfxgen/colour.h"

#include <cmath>

namespace zx::gfxgen {

namespace {

// sRGB decoding to linear light, with the linear segment below 0.04045.
double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

double toGamma(double v)
{
    // Lab values shifted by shade can land outside the gamut; clamping keeps pow away from
    // negative inputs, which would give NaN.
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

} // namespace

Lab toLab(Colour c)
{
    const double r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
    // The cube roots of the three cone-like responses feed the final matrix into L, a, b.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Colour fromLab(Lab lab)
{
    const double l = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
    const double m = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
    const double s = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
    // Cubing undoes the cube roots taken in toLab.
    const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    return {toGamma(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3),
            toGamma(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3),
            toGamma(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3)};
}

Colour shade(Colour base, double light)
{
    light = std::clamp(light, -1.0, 1.0);
    Lab lab = toLab(base);
    if (light < 0) {
        const double k = -light;
        // Lightness moves towards 0.06 by 92% of the gap at light -1, e.g. L 0.7 becomes 0.7 +
        // (0.06 - 0.7) × 0.92 ≈ 0.11.
        lab.L = lab.L + (0.06 - lab.L) * k * 0.92;
        lab.a *= 1.0 - 0.35 * k;
        lab.b = lab.b * (1.0 - 0.35 * k) - 0.045 * k; // towards blue
    } else {
        const double k = light;
        lab.L = lab.L + (0.99 - lab.L) * k * 0.9;
        lab.a *= 1.0 - 0.5 * k;
        // The warm term 0.012·k·(1−k) is zero at k 0 and 1 and largest, 0.003, at k 0.5.
        lab.b = lab.b * (1.0 - 0.5 * k) + 0.012 * k * (1.0 - k); // a touch of warm light
    }
    return fromLab(lab);
}

Colour saturate(Colour c, double k)
{
    Lab lab = toLab(c);
    // Scaling a and b changes chroma only; L, and with it lightness, stays.
    lab.a *= k;
    lab.b *= k;
    return fromLab(lab);
}

} // namespace zx::gfxgen
