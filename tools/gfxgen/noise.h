#pragma once
// Deterministic noise: the same numbers on every build. Textures that must tile take their
// period, so a tile's right edge continues its left edge.

#include <cmath>
#include <cstdint>

namespace zx::gfxgen {

// A well-mixed 32-bit hash of a few integers.
inline std::uint32_t hash32(std::int32_t x, std::int32_t y = 0, std::uint32_t seed = 0)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      (seed + 0x9E3779B9u) * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A number in [0, 1) from the hash.
inline double hash01(std::int32_t x, std::int32_t y = 0, std::uint32_t seed = 0)
{
    return (hash32(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

inline std::int32_t wrap(std::int32_t v, std::int32_t period)
{
    if (period <= 0) return v;
    const std::int32_t m = v % period;
    return m < 0 ? m + period : m;
}

// Smooth value noise on a grid of the given cell size; the lattice wraps every `period` cells
// (0: no wrap), so a texture of size cell × period tiles seamlessly.
inline double valueNoise(double x, double y, double cell, std::int32_t period, std::uint32_t seed)
{
    const double fx = x / cell, fy = y / cell;
    const auto ix = static_cast<std::int32_t>(std::floor(fx));
    const auto iy = static_cast<std::int32_t>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const auto v = [&](std::int32_t a, std::int32_t b) { return hash01(wrap(a, period), wrap(b, period), seed); };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Several octaves of value noise, each half the cell of the one before; result about 0..1.
inline double fractalNoise(double x, double y, double cell, std::int32_t period, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 0, amp = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, cell, period, seed + static_cast<std::uint32_t>(i) * 101u);
        weight += amp;
        amp *= 0.5;
        cell *= 0.5;
        period *= 2;
    }
    return sum / weight;
}

} // namespace zx::gfxgen
