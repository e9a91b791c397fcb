#pragma once
// Two-dimensional shapes as signed distances (negative inside, in pixels) and the small vector
// arithmetic they need. Shapes combine with min (union), max (intersection) and max(a, -b)
// (a without b).

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace zx::gfxgen {

inline constexpr double Pi = 3.14159265358979323846;

struct V2 {
    double x = 0;
    double y = 0;

    friend V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
    friend V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
    friend V2 operator*(V2 a, double k) { return {a.x * k, a.y * k}; }
    friend V2 operator*(double k, V2 a) { return {a.x * k, a.y * k}; }
};

inline double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double length(V2 a) { return std::sqrt(dot(a, a)); }
inline V2 rotate(V2 p, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

inline double sdCircle(V2 p, V2 centre, double radius) { return length(p - centre) - radius; }

// A box of half size `half` with corners rounded by `radius`.
inline double sdBox(V2 p, V2 centre, V2 half, double radius = 0)
{
    const V2 d{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
    const V2 outside{std::max(d.x, 0.0), std::max(d.y, 0.0)};
    return length(outside) + std::min(std::max(d.x, d.y), 0.0) - radius;
}

// A line from a to b drawn with the given half width (a capsule).
inline double sdSegment(V2 p, V2 a, V2 b, double halfWidth)
{
    const V2 pa = p - a, ba = b - a;
    const double len2 = dot(ba, ba);
    const double h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0, 1.0) : 0.0;
    return length(pa - ba * h) - halfWidth;
}

// A polygon with its corners in order (either winding).
inline double sdPolygon(V2 p, const std::vector<V2>& v)
{
    double d = dot(p - v[0], p - v[0]);
    double s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const V2 e = v[j] - v[i];
        const V2 w = p - v[i];
        const V2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        d = std::min(d, dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

inline double sdPolygon(V2 p, std::initializer_list<V2> v) { return sdPolygon(p, std::vector<V2>(v)); }

// A ring (annulus) between two radii.
inline double sdRing(V2 p, V2 centre, double inner, double outer)
{
    const double r = length(p - centre);
    return std::max(r - outer, inner - r);
}

inline double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace zx::gfxgen
