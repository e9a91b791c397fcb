/*
 * Ray-traces small solid models into a canvas. The constructor functions fill a Prim with its
 * centre, size and rotation, and the Model methods return or extend copies of the list of solids.
 * trace moves each ray into each solid's own frame, intersects the base shape to get an entry/exit
 * span, narrows that span by the solid's planes and keeps the nearest entry over all solids.
 * renderModel casts parallel rays from the orthographic camera, samples × samples per pixel, and
 * lights each hit with the fixed light and the hit solid's material. It then averages the colours
 * of the rays that hit into the pixel, with the fraction of rays that hit as its coverage.
 */
#include "tools/gfxgen/model3d.h"

#include <cmath>
#include <limits>

namespace zx::gfxgen {

double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(V3 a) { return std::sqrt(dot(a, a)); }
V3 normalize(V3 a)
{
    const double l = length(a);
    // A zero-length vector yields +z instead of dividing by zero, so a cylinder whose two ends
    // coincide still gets an axis.
    return l > 0 ? a * (1.0 / l) : V3{0, 0, 1};
}

M3 rotateX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    // Given by columns: the y axis maps to (0, c, s) and the z axis to (0, -s, c).
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
}
M3 rotateY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
}
M3 rotateZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}

Prim ellipsoid(V3 centre, V3 radii, int material, M3 rot)
{
    Prim p;
    p.kind = PrimKind::Ellipsoid;
    p.centre = centre;
    p.size = radii;
    p.rot = rot;
    p.material = material;
    return p;
}

Prim sphere(V3 centre, double radius, int material) { return ellipsoid(centre, {radius, radius, radius}, material); }

Prim box(V3 centre, V3 half, int material, M3 rot)
{
    Prim p;
    p.kind = PrimKind::Box;
    p.centre = centre;
    p.size = half;
    p.rot = rot;
    p.material = material;
    return p;
}

Prim cylinder(V3 a, V3 b, double radius, int material)
{
    Prim p;
    p.kind = PrimKind::Cylinder;
    p.centre = (a + b) * 0.5;
    const V3 axis = normalize(b - a);
    // Any frame whose y axis is the cylinder's axis.
    const V3 helper = std::abs(axis.y) < 0.9 ? V3{0, 1, 0} : V3{1, 0, 0};
    const V3 x = normalize(cross(helper, axis));
    // x and axis are unit and perpendicular, so z is unit too. With the columns {x, axis, z},
    // local y runs from a to b. Example: a=(0,0,0), b=(0,4,0) gives centre (0,2,0) and half length
    // 2.
    const V3 z = cross(x, axis);
    p.rot = {x, axis, z};
    p.size = {radius, length(b - a) * 0.5, radius};
    p.material = material;
    return p;
}

void Model::capsule(V3 a, V3 b, double radius, int material)
{
    // The three solids share a material and overlap; trace keeps only the nearest entry, so the
    // joins do not show.
    add(cylinder(a, b, radius, material));
    add(sphere(a, radius, material));
    add(sphere(b, radius, material));
}

Model Model::transformed(const M3& rot, V3 offset) const
{
    Model out = *this;
    for (Prim& p : out.prims) {
        // Rotates about the world origin and then moves. Composing p.rot turns the solid itself,
        // so planes and patterns stay valid in its own coordinates.
        p.centre = rot * p.centre + offset;
        p.rot = rot * p.rot;
    }
    return out;
}

Model Model::scaled(double k) const
{
    Model out = *this;
    for (Prim& p : out.prims) {
        p.centre = p.centre * k;
        p.size = p.size * k;
        // dot(n, p) <= d becomes dot(n, k·p) <= k·d with n unchanged. The pattern is handed the
        // point divided by k, so stripes keep their place on the solid.
        for (Plane& pl : p.planes) pl.d *= k;
        if (p.pattern) p.pattern = [f = p.pattern, k](V3 local) { return f(local * (1.0 / k)); };
    }
    return out;
}

void Model::append(const Model& other, int firstMaterial)
{
    // Each solid is taken by value, so `other` is left as it was. Example: with firstMaterial 3,
    // material 0 becomes 3.
    for (Prim p : other.prims) {
        p.material += firstMaterial;
        prims.push_back(std::move(p));
    }
}

V3 lightDirection() { return normalize({-0.55, 0.8, 0.55}); }

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// The interval of the ray parameter that lies inside the solid. It starts unbounded so the first
// shape or plane narrows it.
struct Span {
    double t0 = -Inf;
    double t1 = Inf;
    V3 n0; // normal where the ray enters, local coordinates
};

// Solves dot(n, o + t·d) <= d. When denom < 0 the ray enters the half-space at t, which raises t0
// and records the plane's normal as the entry normal. When denom > 0 it leaves at t, which lowers
// t1. A ray parallel to the plane is wholly inside or wholly outside by the sign of num. Returns
// false once the span is empty.
bool clipByPlane(Span& s, const Plane& pl, V3 o, V3 d)
{
    const double denom = dot(pl.n, d);
    const double num = pl.d - dot(pl.n, o);
    if (std::abs(denom) < 1e-12) return num >= 0;
    const double t = num / denom;
    if (denom < 0) {
        if (t > s.t0) {
            s.t0 = t;
            s.n0 = pl.n;
        }
    } else if (t < s.t1) {
        s.t1 = t;
    }
    return s.t0 <= s.t1;
}

bool baseSpan(const Prim& p, V3 o, V3 d, Span& s)
{
    switch (p.kind) {
    case PrimKind::Ellipsoid: {
        const V3 r = p.size;
        // Dividing by the radii turns the ellipsoid into the unit sphere without changing t.
        // Example: unit sphere, o=(0,0,5), d=(0,0,-1) gives a=1, b=-10, c=24, disc=4, t0=4, t1=6.
        // The normal is the unnormalised gradient, hit/r²; trace normalises it after rotating.
        const V3 O{o.x / r.x, o.y / r.y, o.z / r.z}, D{d.x / r.x, d.y / r.y, d.z / r.z};
        const double a = dot(D, D), b = 2 * dot(O, D), c = dot(O, O) - 1;
        const double disc = b * b - 4 * a * c;
        if (disc < 0) return false;
        const double q = std::sqrt(disc);
        s.t0 = (-b - q) / (2 * a);
        s.t1 = (-b + q) / (2 * a);
        const V3 hit = o + d * s.t0;
        s.n0 = {hit.x / (r.x * r.x), hit.y / (r.y * r.y), hit.z / (r.z * r.z)};
        return true;
    }
    case PrimKind::Box: {
        // Slab method: on each axis the ray is inside between the planes at ±h. A ray parallel to
        // a slab misses when its origin lies outside it. The entry normal on an axis points
        // against the ray's direction there, and n is reset for each axis.
        const double h[3] = {p.size.x, p.size.y, p.size.z};
        const double oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
        for (int i = 0; i < 3; ++i) {
            V3 n{};
            if (std::abs(dd[i]) < 1e-12) {
                if (std::abs(oo[i]) > h[i]) return false;
                continue;
            }
            double ta = (-h[i] - oo[i]) / dd[i], tb = (h[i] - oo[i]) / dd[i];
            const double sign = dd[i] > 0 ? -1.0 : 1.0;
            if (ta > tb) std::swap(ta, tb);
            (i == 0 ? n.x : i == 1 ? n.y : n.z) = sign;
            if (ta > s.t0) {
                s.t0 = ta;
                s.n0 = n;
            }
            s.t1 = std::min(s.t1, tb);
            if (s.t0 > s.t1) return false;
        }
        return true;
    }
    case PrimKind::Cylinder: {
        // The side is an infinite cylinder around local y, solved in x and z. A ray parallel to
        // the axis has no quadratic: it is inside only if c <= 0, and its span stays unbounded
        // until the caps cut it. The two cap planes bound |y| <= H, and an entry through a cap
        // replaces n0 with the cap's normal.
        const double R = p.size.x, H = p.size.y;
        const double a = d.x * d.x + d.z * d.z;
        const double b = 2 * (o.x * d.x + o.z * d.z);
        const double c = o.x * o.x + o.z * o.z - R * R;
        if (a < 1e-12) {
            if (c > 0) return false;
        } else {
            const double disc = b * b - 4 * a * c;
            if (disc < 0) return false;
            const double q = std::sqrt(disc);
            s.t0 = (-b - q) / (2 * a);
            s.t1 = (-b + q) / (2 * a);
            const V3 hit = o + d * s.t0;
            s.n0 = {hit.x, 0, hit.z};
        }
        return clipByPlane(s, {{0, 1, 0}, H}, o, d) && clipByPlane(s, {{0, -1, 0}, H}, o, d);
    }
    // The span stays unbounded; the solid's planes alone define it.
    case PrimKind::Convex: return true; // all in the planes
    }
    return false;
}

struct Hit {
    double t = Inf;
    V3 normal;
    const Prim* prim = nullptr;
    V3 local;
};

void trace(const Model& model, V3 o, V3 d, Hit& best)
{
    for (const Prim& p : model.prims) {
        // The transpose undoes the rotation, taking the ray into the solid's frame.
        const V3 lo = p.rot.transposed(o - p.centre);
        const V3 ld = p.rot.transposed(d);
        Span s;
        if (!baseSpan(p, lo, ld, s)) continue;
        bool inside = true;
        for (const Plane& pl : p.planes)
            if (!clipByPlane(s, pl, lo, ld)) {
                inside = false;
                break;
            }
        // t0 still at -Inf means no shape or plane gave an entry point, so no surface is hit.
        // Using >= best.t keeps the earlier solid on ties.
        if (!inside || s.t0 > s.t1 || s.t0 >= best.t || s.t0 == -Inf) continue;
        best.t = s.t0;
        best.normal = normalize(p.rot * s.n0);
        best.prim = &p;
        best.local = lo + ld * s.t0;
    }
}

} // namespace

Canvas renderModel(const Model& model, const std::vector<Material>& materials, const Camera& camera, int width,
                   int height, int samples)
{
    Canvas out(width, height);
    const double e = camera.elevation;
    // view tilts down by the elevation towards -z, and up is perpendicular to both view and right.
    const V3 view{0, -std::sin(e), -std::cos(e)};
    const V3 right{1, 0, 0};
    const V3 up{0, std::cos(e), -std::sin(e)};
    const V3 L = lightDirection();
    // H is the half vector for the specular highlight.
    const V3 toEye = -view;
    const V3 H = normalize(L + toEye);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            Colour sum{};
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit on a regular grid inside the pixel; with samples = 3 at offsets
                    // 1/6, 1/2 and 5/6.
                    const double fx = px + (sx + 0.5) / samples, fy = py + (sy + 0.5) / samples;
                    const double u = (fx - camera.originX) / camera.scale;
                    // Screen y grows downwards, so v is flipped against world up.
                    const double v = (camera.originY - fy) / camera.scale;
                    // The ray starts 500 units back along the view so it begins in front of the
                    // model.
                    const V3 o = right * u + up * v - view * 500.0;
                    Hit hit;
                    trace(model, o, view, hit);
                    if (hit.prim == nullptr) continue;
                    V3 n = hit.normal;
                    // Normals facing away from the eye are flipped so the surface is still lit as
                    // a front face.
                    if (dot(n, toEye) < 0) n = -n;
                    const Material& m = materials[static_cast<std::size_t>(hit.prim->material)];
                    const double ndl = dot(n, L);
                    // Wrapped lighting: ndl = -0.3 gives 0 and ndl = 1 gives 1. level then runs
                    // from -0.714 to 0.646 before the pattern is added and the result clamped.
                    const double diffuse = std::clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
                    double level = (0.2 + 0.8 * diffuse - 0.62) * 1.7;
                    if (hit.prim->pattern) level += hit.prim->pattern(hit.local);
                    Colour c = shade(m.base, std::clamp(level, -0.88, 0.7));
                    const double spec = std::pow(std::max(0.0, dot(n, H)), m.shininess) * m.specular;
                    c = mix(c, hex(0xFFFBEA), std::clamp(spec, 0.0, 1.0));
                    // The cube keeps the rim light near the silhouette, where the normal turns
                    // away from the eye.
                    const double rim = std::pow(1 - std::max(0.0, dot(n, toEye)), 3) * m.rim;
                    c = mix(c, shade(m.base, 0.45), std::clamp(rim, 0.0, 1.0));
                    if (m.glow > 0) c = mix(c, shade(m.base, 0.15), m.glow);
                    sum = sum + c;
                    ++hits;
                }
            }
            // Only rays that hit count towards the colour; coverage is the fraction that hit, so 6
            // of 9 gives 0.667 and edges are softened. A pixel no ray hits is left as the canvas
            // was made.
            if (hits > 0) out.at(px, py) = {sum * (1.0 / hits), hits / double(samples * samples)};
        }
    }
    return out;
}

} // namespace zx::gfxgen
