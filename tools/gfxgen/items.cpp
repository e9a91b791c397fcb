// The things that lie on the floor. Every one is a sprite with a dark outline and a transparent
// border, lit from the top left; every animation loops (or swings, where the game plays it back
// and forth).

#include <cmath>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/items.h"
#include "tools/gfxgen/model3d.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

// A cut gem with eight-fold symmetry: table, two rings of crown facets and a pointed pavilion.
Model gemModel(double radius)
{
    // The gem is one convex primitive defined by bounding planes, each a normal and a distance
    // from the centre. That makes 1 + 8 × 4 = 33 planes here.
    Prim g;
    g.kind = PrimKind::Convex;
    const int n = 8;
    // The flat table is cut 0.45 radius above the girdle.
    g.planes.push_back({{0, 1, 0}, 0.45 * radius});
    for (int k = 0; k < n; ++k) {
        const double a = k * 2 * Pi / n;
        const V3 u{std::cos(a), 0, std::sin(a)};
        // v lies half a step (π/8 = 22.5°) past u, so the star facets sit between the crown
        // facets.
        const V3 v{std::cos(a + Pi / n), 0, std::sin(a + Pi / n)};
        const double crown = 38 * Pi / 180, star = 48 * Pi / 180, pavilion = 52 * Pi / 180;
        g.planes.push_back(
            {normalize(u * std::sin(crown) + V3{0, std::cos(crown), 0}), radius * std::sin(crown) * 0.999});
        g.planes.push_back({normalize(v * std::sin(star) + V3{0, std::cos(star), 0}), radius * std::sin(star) * 0.97});
        g.planes.push_back(
            {normalize(u * std::sin(pavilion) - V3{0, std::cos(pavilion), 0}), radius * std::sin(pavilion)});
        // The vertical plane at full radius is the girdle itself.
        g.planes.push_back({u, radius});
    }
    Model m;
    m.add(g);
    return m;
}

namespace {

// Hardens the edges, then adds the dark outline. The items below all call this before any
// unoutlined sparkle or spark is added.
void finishSprite(Canvas& c, double darkness = 0.82)
{
    c.hardenCoverage();
    c.outline(darkness);
}

// A flat thing of some thickness turning about the upright line x = cx: seen edge-on it is a
// sliver as wide as it is thick. `shape` is its outline when seen face-on.
struct Spin {
    double angle = 0;
    double cx = 12;
    double thickness = 2.4;

    // |cos| is held at 0.12 or more, with its sign kept, so the divisions in faceU and silhouette
    // stay finite edge-on. At π/2 it gives 0.12 rather than 0.
    double cosine() const
    {
        const double c = std::cos(angle);
        return std::abs(c) < 0.12 ? (c < 0 ? -0.12 : 0.12) : c;
    }
    // Where the face turned towards the viewer shows the point u of the shape at screen x.
    double faceU(double x) const
    {
        // w is the depth of whichever face points at the viewer: the front at +thickness/2 while
        // cos ≥ 0, the back at −thickness/2 otherwise.
        const double w = std::cos(angle) >= 0 ? thickness / 2 : -thickness / 2;
        // This inverts the turn. A face point u shows at x = cx + (u − cx)·cos − w·sin, so u = cx
        // + (x − cx + w·sin)/cos.
        return cx + (x - cx + w * std::sin(angle)) / cosine();
    }
    template <class Shape>
    double silhouette(Shape shape, double x, double y) const
    {
        // The outline is the union of seven slices through the thickness, each mapped back to face
        // coordinates. The distances are scaled by |cos| to return them to screen pixels. Edge-on,
        // the slices spread across the thickness and together fill the sliver.
        double best = 1e9;
        for (int i = 0; i <= 6; ++i) {
            const double w = -thickness / 2 + thickness * i / 6.0;
            best = std::min(best, shape(cx + (x - cx + w * std::sin(angle)) / cosine(), y) * std::abs(cosine()));
        }
        return best;
    }
};

// colour indexes KeyColours directly, so it must be a valid key colour. The model is turned about
// the upright axis by turn radians.
Canvas gemCanvas(int colour, double turn, int w, int h, double radius, double originY)
{
    Camera camera;
    camera.elevation = 0.32;
    camera.originX = w / 2.0;
    camera.originY = originY;
    const Model m = gemModel(radius).transformed(rotateY(turn), {0, 0, 0});
    const std::vector<Material> materials{{KeyColours[static_cast<std::size_t>(colour)], 0.9, 8, 0.1, 0.5}};
    Canvas c = renderModel(m, materials, camera, w, h, 4);
    return c;
}

// Adds a four-pointed sparkle.
void sparkle(Canvas& c, V2 at, double size)
{
    c.fill(
        [&](double x, double y) {
            const V2 d = V2{x, y} - at;
            // Each arm is the smaller of two stretched diamonds, one long on x and one long on y.
            // Along an axis the field is |d|, so the points reach size; at the centre the arms are
            // size/3 wide.
            const double arm = std::min(std::abs(d.x) * 3 + std::abs(d.y), std::abs(d.y) * 3 + std::abs(d.x));
            return arm - size;
        },
        [&](double x, double y) {
            // The colour fades from white at the centre to the second colour at the points. The
            // 0.01 keeps a zero size from dividing by zero.
            return mix(White, hex(0xFFF3B0), length(V2{x, y} - at) / (size + 0.01));
        });
}

Canvas diamondFrame(int colour, int frame)
{
    // A full loop turns the gem only one eighth of a turn. By its eight-fold symmetry the last
    // frame then leads back into the first.
    Canvas c = gemCanvas(colour, frame * (2 * Pi / 8) / sheet::DiamondFrames, 24, 24, 8.6, 10.5);
    finishSprite(c);
    // The sparkles come after finishSprite, so they get no outline; frame 3 repeats frame 2's
    // sparkle smaller.
    if (frame == 2) sparkle(c, {7.5, 6.5}, 3.6);
    if (frame == 3) sparkle(c, {7.5, 6.5}, 2.2);
    return c;
}

// ---- Keys -------------------------------------------------------------------------------------

// An upright key (bow at the top, bit at the bottom right), its distance field.
double keyShape(V2 p)
{
    // The parts are joined with min (a union), on the 24-pixel grid with the upright axis at x =
    // 12, matching the Spin below.
    const double bow = sdRing(p, {12, 7.6}, 2.2, 5.4);
    const double shaft = sdBox(p, {12, 15.2}, {1.9, 5.6}, 0.6);
    const double bit1 = sdBox(p, {15.2, 17.8}, {2.4, 1.2}, 0.3);
    const double bit2 = sdBox(p, {14.7, 20.1}, {1.9, 1.0}, 0.3);
    return std::min({bow, shaft, bit1, bit2});
}

Canvas keyFrame(int colour, int frame)
{
    // The key turns about its upright axis; seen edge-on it is a sliver of metal.
    const Spin spin{frame * 2 * Pi / sheet::KeyFrames, 12, 2.6};
    const auto face = [](double u, double y) { return keyShape({u, y}); };
    const auto shape = [&](double x, double y) { return spin.silhouette(face, x, y); };
    Canvas c(24, 24);
    const Colour base = KeyColours[static_cast<std::size_t>(colour)];
    // facing runs from 1 face-on to 0 edge-on and dims the face's light and relief as the key
    // turns away.
    const double facing = std::abs(std::cos(spin.angle));
    c.fill(shape, [&](double x, double y) {
        const double u = spin.faceU(x);
        // Inside the silhouette but more than 0.2 outside the face outline means this pixel shows
        // the key's side, so it is painted flat and dark.
        if (face(u, y) > 0.2) return shade(base, -0.45); // the edge of the metal
        // The face outline mapped to the screen and scaled by facing, so pillowLight sees the face
        // as it appears now.
        const auto faceOnScreen = [&](double px, double py) { return face(spin.faceU(px), py) * facing; };
        double light = pillowLight(faceOnScreen, x, y, 1.4, 1.0) + 0.2 * (facing - 0.5);
        if (std::cos(spin.angle) < 0) light -= 0.12; // the back faces away from the light
        // A narrow diagonal streak through (12, 10) in face coordinates u, so the gleam turns with
        // the face.
        light += 0.3 * std::exp(-std::pow((u - 12) * 0.9 + (y - 10) * 0.4, 2) / 4);
        return shade(base, light);
    });
    finishSprite(c);
    return c;
}

// ---- Padlocks ---------------------------------------------------------------------------------

Canvas padlockCanvas(int colour, double swing, int w, int h)
{
    // Drawn on a 28 × 28 design a little smaller than the picture, so it can swing freely.
    const double sx = w / 28.0 * 0.86, sy = h / 28.0 * 0.86;
    // The pivot is the design point (14, 3) at the shackle's top. For a 28 × 28 picture, sx = sy =
    // 0.86 and the pivot is (14, 4.54).
    const V2 pivot{w / 2.0, 3.0 * sy + h * 0.07};
    const auto local = [&](double x, double y) {
        // This maps a pixel into the 28-unit design by undoing the swing about the pivot, then the
        // scale.
        const V2 p = rotate(V2{x, y} - pivot, -swing);
        return V2{14 + p.x / sx, 3 + p.y / sy};
    };
    // The fields are in design units. Multiplying by the smaller scale turns them into pixels.
    const double scale = std::min(sx, sy);
    const auto shackle = [&](double x, double y) {
        const V2 p = local(x, y);
        // The shackle is a ring of radius 6.2 and width 3.2 about (14, 11), cut off below y = 13.
        // The legs continue it down into the body, whose top is at 12.7.
        const double ring = std::abs(length(p - V2{14, 11}) - 6.2) - 1.6;
        return std::max(ring, p.y - 13) * scale;
    };
    const auto legs = [&](double x, double y) {
        const V2 p = local(x, y);
        return std::min(sdBox(p, {7.8, 13}, {1.6, 2.5}), sdBox(p, {20.2, 13}, {1.6, 2.5})) * scale;
    };
    const auto body = [&](double x, double y) { return sdBox(local(x, y), {14, 19.5}, {9.5, 6.8}, 2.4) * scale; };
    const auto hole = [&](double x, double y) {
        const V2 p = local(x, y);
        // The keyhole is a round hole at (14, 18.2) joined with a wedge widening to 3 units at y
        // 23.
        return std::min(length(p - V2{14, 18.2}) - 1.7,
                        sdPolygon(p, {{13.2, 18.5}, {14.8, 18.5}, {15.5, 23}, {12.5, 23}})) *
               scale;
    };
    Canvas c(w, h);
    const Colour metal = Silver;
    const auto metalPaint = [&](auto sdf) {
        // Each part gets its own painter holding a copy of its field, so each is lit by its own
        // shape.
        return [&, sdf](double x, double y) { return shade(metal, pillowLight(sdf, x, y, 1.6, 1.3) + 0.05); };
    };
    // The shackle and legs are painted before the body, so the body covers the legs' lower ends.
    c.fill(shackle, metalPaint(shackle));
    c.fill(legs, metalPaint(legs));
    const Colour base = KeyColours[static_cast<std::size_t>(colour)];
    c.fill(body, [&](double x, double y) {
        double light = pillowLight(body, x, y, 2.5, 1.2);
        const V2 p = local(x, y);
        // The body darkens by 0.025 per design unit below y 16.
        light -= (p.y - 16) * 0.025;
        return shade(base, light);
    });
    // The keyhole is nearly black, and darkest where pillowLight is strongest.
    c.fill(hole, [&](double x, double y) { return shade(base, -0.85 + pillowLight(hole, x, y, 1.0) * -0.5); });
    finishSprite(c);
    return c;
}

// ---- Hearts -----------------------------------------------------------------------------------

double heartShape(V2 p, double size)
{
    // A heart with its point at (12, 21.5), `size` pixels to the unit (it is about 1.1 units high).
    V2 q{std::abs(p.x - 12) / size, (21.5 - p.y) / size};
    double d = 0;
    // q mirrors the heart about x = 12 and turns it so the point is the origin and y grows upward,
    // in units of size. Above the line x + y = 1, the distance is to a lobe circle of radius √2/4
    // centred at (0.25, 0.75).
    if (q.x + q.y > 1.0) {
        d = length(q - V2{0.25, 0.75}) - std::sqrt(2.0) / 4.0;
    } else {
        // Below that line, the distance is to the nearer of the top point (0, 1) and the diagonal
        // at (m, m), signed by which side of the diagonal q lies on.
        const double m = 0.5 * std::max(q.x + q.y, 0.0);
        d = std::sqrt(std::min(dot(q - V2{0, 1}, q - V2{0, 1}), dot(q - V2{m, m}, q - V2{m, m}))) *
            (q.x - q.y > 0 ? 1 : -1);
    }
    return d * size;
}

Canvas heartFrame(int value, int frame)
{
    // A heartbeat: the heart swells over the swing.
    const double beat = 0.82 + 0.18 * std::sin(frame / 5.0 * Pi / 2);
    const V2 middle{12, 12.5};
    const auto shape = [&](double x, double y) {
        // The picture is scaled about (12, 12.5) by dividing the point by beat and multiplying the
        // distance back, so the field stays in pixels.
        return heartShape(middle + (V2{x, y} - middle) * (1 / beat), 16.5) * beat;
    };
    // Any value other than 0 gets gold.
    const Colour base = value == 0 ? Silver : Gold;
    Canvas c(24, 24);
    c.fill(shape, [&](double x, double y) {
        double light = pillowLight(shape, x, y, 3.5, 1.3);
        // A specular spot on the left lobe at (7.8, 9), fading over about 1.5 pixels.
        light += 0.55 * std::exp(-length(V2{x, y} - V2{7.8, 9.0}) / 1.5);
        return shade(base, light);
    });
    finishSprite(c);
    return c;
}

// ---- Arrows -----------------------------------------------------------------------------------

Canvas arrowPicture(int direction)
{
    // Drawn pointing down, then turned: 0 down, 1 left, 2 up, 3 right.
    const double turn = direction * Pi / 2;
    const auto local = [turn](double x, double y) {
        // The pixel is turned back by −turn about the centre (12, 12), so the polygon, written
        // pointing down, appears turned.
        const V2 p = rotate(V2{x - 12, y - 12}, -turn);
        return V2{p.x + 12, p.y + 12};
    };
    const auto disc = [](double x, double y) { return length(V2{x, y} - V2{12, 12}) - 10.5; };
    const auto arrow = [&](double x, double y) {
        // The point is at (12, 20), and y grows downward.
        return sdPolygon(local(x, y), {{12, 20}, {19, 12.5}, {15, 12.5}, {15, 4.5}, {9, 4.5}, {9, 12.5}, {5, 12.5}});
    };
    Canvas c(24, 24);
    c.fill(disc, [&](double x, double y) {
        const double r = length(V2{x, y} - V2{12, 12});
        // Inside radius 9.2 the disc is darker by 0.25, which leaves a lighter ring about 1.3
        // pixels wide at its edge (radius 10.5).
        return shade(hex(0x1D3B6E), pillowLight(disc, x, y, 2.0) - (r > 9.2 ? 0.0 : 0.25));
    });
    c.fill(arrow, [&](double x, double y) { return shade(hex(0xFFE27A), pillowLight(arrow, x, y, 1.8, 1.2)); });
    finishSprite(c);
    return c;
}

// ---- Bombs ------------------------------------------------------------------------------------

Canvas bombCanvas(double rock, bool armed, int frame)
{
    // The rock pivots about the bottom of the ball (centre y 14, radius 7.2), so the bomb rocks on
    // its resting point.
    const V2 contact{12, 21};
    const auto local = [&](double x, double y) { return rotate(V2{x, y} - contact, -rock) + contact; };
    const auto ball = [&](double x, double y) { return length(local(x, y) - V2{11.5, 14.0}) - 7.2; };
    const auto neck = [&](double x, double y) { return sdBox(local(x, y), {15.3, 7.4}, {2.0, 1.7}, 0.6); };
    const auto fuse = [&](double x, double y) {
        const V2 p = local(x, y);
        return std::min(sdSegment(p, {16.2, 6.2}, {17.6, 4.4}, 0.7), sdSegment(p, {17.6, 4.4}, {19.0, 4.3}, 0.7));
    };
    Canvas c(24, 24);
    // An armed bomb glows red from within, pulsing with its fuse.
    const double pulse = armed ? 0.5 + 0.5 * std::sin(frame * 2 * Pi / sheet::ExplosiveBombFrames) : 0;
    // Armed, the body mixes between its two colours by 0.4 to 0.95 with the pulse.
    const Colour body = armed ? mix(hex(0x402030), hex(0xE8281E), 0.4 + 0.55 * pulse) : hex(0x3A3D58);
    // Paint order: the fuse, the neck over it, then the ball over both.
    c.fill(fuse, [&](double x, double y) { return shade(hex(0xC9A66B), pillowLight(fuse, x, y, 0.8)); });
    c.fill(neck, [&](double x, double y) { return shade(hex(0x9AA0B4), pillowLight(neck, x, y, 1.2, 1.2)); });
    c.fill(ball, [&](double x, double y) {
        double light = pillowLight(ball, x, y, 7.0, 1.4);
        const V2 p = local(x, y);
        // The highlight is placed in rocked coordinates so it moves with the ball.
        light += 0.7 * std::exp(-length(p - V2{8.4, 10.6}) / 1.3);
        return shade(body, light);
    });
    finishSprite(c);
    if (armed) {
        // Sparks at the burning end of the fuse, different in every frame.
        const V2 tip = rotate(V2{19.4, 4.3} - contact, rock) + contact;
        c.fill(
            [&](double x, double y) {
                return length(V2{x, y} - tip) - 1.6 - 0.6 * pulse;
            },
            [&](double, double) { return hex(0xFFF2A0); });
        for (int k = 0; k < 6; ++k) {
            // The frame number seeds hash01, so each frame scatters six sparks anew, 2.2 to 4.6
            // pixels from the tip.
            const double a = hash01(frame, k, 901) * 2 * Pi;
            const double r = 2.2 + hash01(frame, k, 902) * 2.4;
            V2 s = tip + V2{std::cos(a) * r, std::sin(a) * r};
            // Clamping the centres to 2.5..21.5 keeps each 0.75-pixel spark at least 1.75 pixels
            // from the canvas edge.
            s = {std::clamp(s.x, 2.5, 21.5), std::clamp(s.y, 2.5, 21.5)};
            c.fill(
                [s](double x, double y) {
                    return length(V2{x, y} - s) - 0.75;
                },
                [&](double, double) { return k % 2 ? hex(0xFFB030) : hex(0xFFFFD0); });
        }
    }
    return c;
}

// ---- Numbers ----------------------------------------------------------------------------------

Canvas numberFrame(int value, int frame, const FontFace& font)
{
    // A token with the number on both faces, spinning about its upright axis.
    Mask digit = makeMask(20, 20);
    // Values 0, 1 and 2 print the digits '1', '2' and '3', centred on x = 10 at size 13 with the
    // baseline at 15.
    const std::string text(1, static_cast<char>('1' + value));
    const double width = font.textWidth(text, 13);
    font.drawText(digit, text, 13, 10 - width / 2, 15);
    // One full turn per loop about x = 10, so the back face shows for half of it.
    const Spin spin{frame * 2 * Pi / sheet::NumberFrames, 10, 2.2};
    const auto face = [](double u, double y) { return length(V2{u, y} - V2{10, 10}) - 8.5; };
    const auto shape = [&](double x, double y) { return spin.silhouette(face, x, y); };
    // Values 0 and 1 each have their own colour; every other value gets the third.
    const Colour token = value == 0 ? hex(0x36B8C8) : value == 1 ? hex(0xB45AE8) : hex(0xE8903A);
    const double facing = std::abs(std::cos(spin.angle));
    Canvas c(20, 20);
    c.fill(shape, [&](double x, double y) {
        double u = spin.faceU(x);
        if (face(u, y) > 0.2) return shade(token, -0.4); // the rim, seen from the side
        // Seen from behind the face is mirrored, so u is flipped to keep the digit readable.
        if (std::cos(spin.angle) < 0) u = 20 - u;        // the number reads the right way on both faces
        const double ink = digit.at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(y)));
        const auto faceOnScreen = [&](double px, double py) { return face(spin.faceU(px), py) * facing; };
        double light = pillowLight(faceOnScreen, x, y, 2.0, 1.0) + 0.2 * (facing - 0.6);
        // The ring beyond radius 7 is lit a little more, giving the token a raised rim.
        if (length(V2{u, y} - V2{10, 10}) > 7.0) light += 0.15;
        const Colour col = shade(token, light);
        // The digit fades in with facing: 0.125 or less shows none, 0.5 gives 0.6 and 0.75 or more
        // shows it fully.
        return mix(col, shade(White, light * 0.3), ink * std::clamp(facing * 1.6 - 0.2, 0.0, 1.0));
    });
    finishSprite(c);
    return c;
}

// ---- Repair sets ------------------------------------------------------------------------------

Canvas repairSetFrame(int frame)
{
    // A red tool case with a white cross; a gleam runs over it and back.
    const double gleam = frame / 9.0;
    const auto box = [](double x, double y) { return sdBox({x, y}, {12, 14.5}, {9.0, 6.5}, 1.8); };
    const auto handle = [](double x, double y) {
        // The outer rounded box minus an inner box (max with its negation) leaves a loop for the
        // handle.
        return std::max(sdBox({x, y}, {12, 6.5}, {5.0, 2.6}, 1.4), -sdBox({x, y}, {12, 7.2}, {3.0, 1.4}, 0.5));
    };
    const auto cross = [](double x, double y) {
        return std::min(sdBox({x, y}, {12, 14.8}, {3.8, 1.3}), sdBox({x, y}, {12, 14.8}, {1.3, 3.8}));
    };
    Canvas c(24, 24);
    c.fill(handle, [&](double x, double y) { return shade(hex(0x9AA3B8), pillowLight(handle, x, y, 1.2, 1.2)); });
    c.fill(box, [&](double x, double y) {
        // The case darkens by 0.02 per pixel below y = 12.
        double light = pillowLight(box, x, y, 2.5, 1.2) - (y - 12) * 0.02;
        // A diagonal gleam along the line x + y/2 = 6 + 18·gleam, moving from 6 to 24 as the
        // frames advance.
        light += 0.35 * std::exp(-std::pow(x + y * 0.5 - (6 + 18 * gleam), 2) / 3);
        return shade(hex(0xD8322E), light);
    });
    c.fill(cross, [&](double x, double y) { return shade(hex(0xF4F1EA), pillowLight(cross, x, y, 1.0) * 0.6); });
    // The catch on the lid.
    c.fill(
        [](double x, double y) {
            return sdBox({x, y}, {12, 8.6}, {1.8, 0.9});
        },
        [](double, double) { return hex(0xE8C04A); });
    finishSprite(c);
    return c;
}

} // namespace

Canvas padlockPicture(int colour, double swing, int width, int height)
{
    // Exposes the padlock drawing at any size and swing; only the drawing's own scale changes.
    return padlockCanvas(colour, swing, width, height);
}

Canvas gemPicture(int colour, int width, int height)
{
    // The radius fits both dimensions: 0.42 of the smaller of width and 1.25 × height. For
    // example, 40 × 32 gives min(40, 40) × 0.42 = 16.8.
    const double radius = std::min(static_cast<double>(width), height * 1.25) * 0.42;
    // A fixed turn of 0.2, with the origin at 52% of the height.
    Canvas c = gemCanvas(colour, 0.2, width, height, radius, height * 0.52);
    c.hardenCoverage();
    c.outline(0.82);
    return c;
}

void drawItems(SheetArt& art, const FontFace& font)
{
    using namespace sheet;
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (int i = 0; i < PadlockFrames; ++i) {
            // The swing runs from −0.16 radians at i = 0 to +0.16 at i = 9.
            const double swing = (i / 9.0 - 0.5) * 0.32;
            art.put(padlock(i, colour), padlockCanvas(colour, swing, 28, 28), Placement::Sprite, "padlock");
        }
        for (int i = 0; i < KeyFrames; ++i) art.put(key(i, colour), keyFrame(colour, i), Placement::Sprite, "key");
        for (int i = 0; i < DiamondFrames; ++i)
            art.put(diamond(i, colour), diamondFrame(colour, i), Placement::Sprite, "diamond");
    }
    for (int value = 0; value < 2; ++value)
        for (int i = 0; i < HeartFrames; ++i)
            art.put(heart(i, value), heartFrame(value, i), Placement::Sprite, "heart");
    for (int d = 0; d < 4; ++d) art.put(arrow(d), arrowPicture(d), Placement::Sprite, "arrow");
    for (int i = 0; i < BombFrames; ++i)
        art.put(bomb(i), bombCanvas(0.12 * std::sin(i * 2 * Pi / BombFrames), false, i), Placement::Sprite, "bomb");
    for (int i = 0; i < ExplosiveBombFrames; ++i)
        art.put(explosiveBomb(i), bombCanvas(0.06 * std::sin(i * 4 * Pi / ExplosiveBombFrames), true, i),
                Placement::Sprite, "armed bomb");
    for (int value = 0; value < 3; ++value)
        for (int i = 0; i < NumberFrames; ++i)
            art.put(number(i, value), numberFrame(value, i, font), Placement::Sprite, "number");
    for (int i = 0; i < RepairSetFrames; ++i) art.put(repairSet(i), repairSetFrame(i), Placement::Sprite, "repair set");
}

} // namespace zx::gfxgen
