#pragma once
// Small solid models for the figures and gems: ellipsoids, boxes, cylinders and convex
// polyhedra, each optionally cut by planes, traced with an orthographic camera that looks down on
// the level at a slant. Turning a model to any of the sixteen headings is then one rotation, and
// every frame is lit by the same light from the top left.

#include <functional>
#include <vector>

#include "tools/gfxgen/canvas.h"
#include "tools/gfxgen/colour.h"

namespace zx::gfxgen {

struct V3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
    friend V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    friend V3 operator*(double k, V3 a) { return a * k; }
};

double dot(V3 a, V3 b);
V3 cross(V3 a, V3 b);
double length(V3 a);
V3 normalize(V3 a);

// A rotation (or any linear map) by its three columns.
struct M3 {
    V3 c0{1, 0, 0};
    V3 c1{0, 1, 0};
    V3 c2{0, 0, 1};

    V3 operator*(V3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
    V3 transposed(V3 v) const { return {dot(c0, v), dot(c1, v), dot(c2, v)}; }
    M3 operator*(const M3& m) const { return {(*this) * m.c0, (*this) * m.c1, (*this) * m.c2}; }
};

M3 rotateX(double angle);
M3 rotateY(double angle);
M3 rotateZ(double angle);

// Points p with dot(n, p) <= d lie inside.
struct Plane {
    V3 n;
    double d = 0;
};

enum class PrimKind { Ellipsoid, Box, Cylinder, Convex };

// One solid. `size` holds the radii (ellipsoid), the half extents (box) or the radius and half
// length along the local y axis (cylinder: x, y). `planes` are the faces of a convex solid, or
// for the others extra cuts; all in the solid's own coordinates.
struct Prim {
    PrimKind kind = PrimKind::Ellipsoid;
    V3 centre;
    V3 size{1, 1, 1};
    M3 rot;
    std::vector<Plane> planes;
    int material = 0;
    // Optional lightness offset by the point in the solid's own coordinates (stripes, treads).
    std::function<double(V3)> pattern;
};

Prim ellipsoid(V3 centre, V3 radii, int material, M3 rot = {});
Prim sphere(V3 centre, double radius, int material);
Prim box(V3 centre, V3 half, int material, M3 rot = {});
// A cylinder between two points.
Prim cylinder(V3 a, V3 b, double radius, int material);

struct Model {
    std::vector<Prim> prims;

    void add(Prim p) { prims.push_back(std::move(p)); }
    // A capsule: cylinder with round ends.
    void capsule(V3 a, V3 b, double radius, int material);
    // The same model turned and moved.
    Model transformed(const M3& rot, V3 offset) const;
    // The same model made larger or smaller about the origin.
    Model scaled(double k) const;
    // Adds another model's solids, their materials numbered from `firstMaterial` on.
    void append(const Model& other, int firstMaterial);
};

struct Material {
    Colour base;
    double specular = 0.25;
    double shininess = 18;
    double glow = 0;  // 0 lit normally, 1 shows its own colour whatever the light
    double rim = 0.3; // light on the silhouette, so dark figures still stand out on the void
};

// Orthographic view from the south, looking down by `elevation` radians. The world's origin
// lands on screen pixel (originX, originY); `scale` pixels per world unit.
struct Camera {
    double elevation = 0.52;
    double scale = 1;
    double originX = 16;
    double originY = 58;
};

// The light every model is lit with: from the top left, slightly in front.
V3 lightDirection();

// Traces the model into a canvas of the given size, `samples` × `samples` rays per pixel.
Canvas renderModel(const Model& model, const std::vector<Material>& materials, const Camera& camera, int width,
                   int height, int samples = 3);

} // namespace zx::gfxgen
