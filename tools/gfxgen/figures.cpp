/*
 * Builds Pelko and the three robots as posed solid models, renders them turned to a heading, and
 * packs the walk frames, turn frames and mission icons into the sheet. Each material enum value
 * indexes the vector from the matching materials function, so the order of each enum must match
 * the order of its list. figureModel and figureMaterials switch on the same figure numbers.
 * figureSprite renders through a fixed camera, then hardens coverage, outlines, and adds the
 * shadow last so it falls only on uncovered pixels.
 */
#include "tools/gfxgen/figures.h"

#include <array>
#include <cmath>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/sheet_art.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

// ---- Pelko: a small explorer in an orange suit with a blue cap and big eyes ----------------------

enum PelkoMaterial { Skin, Cap, Suit, Trousers, Boots, Gloves, EyeWhite, Pupil, Pack, Belt, Buckle };

// The entries must stay in PelkoMaterial order, since each primitive names its material by that
// enum value.
std::vector<Material> pelkoMaterials()
{
    return {
        {hex(0xF3C29C), 0.12, 12, 0, 0.25},  // skin
        {hex(0x2C6BE0), 0.45, 24, 0, 0.35},  // cap
        {hex(0xF27A1E), 0.25, 16, 0, 0.35},  // suit
        {hex(0x2D3F86), 0.2, 16, 0, 0.35},   // trousers
        {hex(0x6A3420), 0.35, 20, 0, 0.3},   // boots
        {hex(0xF2EEE4), 0.3, 16, 0, 0.25},   // gloves
        {hex(0xFFFFFF), 0.5, 30, 0.35, 0.1}, // eye whites
        {hex(0x141428), 0.9, 50, 0, 0.0},    // pupils
        {hex(0x9AA6BC), 0.6, 30, 0, 0.35},   // backpack
        {hex(0x2A2334), 0.3, 20, 0, 0.3},    // belt
        {hex(0xF5C43A), 0.8, 30, 0.2, 0.2},  // buckle
    };
}

Model pelko(double s)
{
    Model m;
    // The body sinks as either foot swings out and is highest when standing: s = ±1 lowers it by
    // 0.7, s = 0 not at all.
    const double bob = -0.7 * std::abs(s);
    // The ankle hangs 6.6 from the hip, rotated by angle a in the y–z plane. a = 0 puts it
    // straight below; a positive a swings it toward +z, the side the models face. The boot tilts
    // by only 0.4 of the leg's angle.
    const auto leg = [&](double side, double a) {
        const V3 hip{side * 3.0, 11.0 + bob, 0};
        const V3 ankle = hip + V3{0, -std::cos(a), std::sin(a)} * 6.6;
        m.capsule(hip, ankle, 2.3, Trousers);
        m.add(ellipsoid(ankle + V3{0, -1.3, 1.2}, {2.6, 1.9, 3.7}, Boots, rotateX(-a * 0.4)));
    };
    // The legs take opposite angles, so at s = 1 one foot is 0.55 rad forward and the other 0.55
    // rad back.
    leg(-1, 0.55 * s);
    leg(+1, -0.55 * s);

    m.add(ellipsoid({0, 16.4 + bob, 0}, {6.7, 7.0, 5.3}, Suit));
    m.add(ellipsoid({0, 12.6 + bob, 0}, {6.5, 1.5, 5.1}, Belt));
    m.add(box({0, 12.6 + bob, 5.0}, {1.5, 1.1, 0.5}, Buckle));
    m.add(ellipsoid({0, 17.0 + bob, -4.6}, {4.4, 5.0, 2.6}, Pack));
    m.add(cylinder({0, 13.0 + bob, -6.6}, {0, 21.0 + bob, -6.6}, 1.5, Cap));

    const auto arm = [&](double side, double b) {
        const V3 shoulder{side * 6.0, 19.6 + bob, 0};
        const V3 hand = shoulder + V3{side * 2.0, -6.6 * std::cos(b), 6.6 * std::sin(b)};
        m.capsule(shoulder, hand, 1.8, Suit);
        m.add(sphere(hand, 2.2, Gloves));
    };
    // Each arm swings against the leg on its own side (left leg +0.55s, left arm -0.6s), as in a
    // natural walk.
    arm(-1, -0.6 * s);
    arm(+1, 0.6 * s);

    const V3 head{0, 28.0 + bob, 0.6};
    m.add(sphere(head, 7.8, Skin));
    // The cap sits back on the head, so the face shows under its peak.
    Prim cap = sphere(head, 8.2, Cap);
    cap.planes.push_back({normalize({0, -1, 0.5}), -2.6});
    m.add(cap);
    m.add(ellipsoid(head + V3{0, 4.6, 6.0}, {5.2, 0.9, 3.0}, Cap, rotateX(0.45)));
    m.add(sphere(head + V3{0, 8.1, -0.6}, 1.4, Buckle));
    for (const double side : {-1.0, 1.0}) {
        m.add(ellipsoid(head + V3{side * 2.7, 0.0, 6.8}, {2.0, 2.6, 1.3}, EyeWhite));
        m.add(ellipsoid(head + V3{side * 2.4, -0.2, 7.9}, {1.15, 1.6, 0.7}, Pupil));
    }
    m.add(sphere(head + V3{0, -2.4, 7.6}, 1.0, Skin));
    m.add(ellipsoid(head + V3{0, -4.4, 6.6}, {1.6, 0.55, 0.7}, Boots));
    return m;
}

// ---- Pink robot: a hovering orb with one big eye --------------------------------------------------

enum OrbMaterial { OrbShell, OrbMetal, OrbGlass, OrbEye, OrbTip, OrbFlame, OrbLight };

std::vector<Material> orbMaterials()
{
    return {
        {RobotColours[1], 0.6, 28, 0, 0.4}, {hex(0x3C3556), 0.45, 24, 0, 0.3}, {hex(0x171630), 0.9, 60, 0, 0.15},
        {hex(0x7FF4FF), 0.5, 30, 0.85, 0},  {hex(0xFFC2EC), 0.5, 30, 0.6, 0},  {hex(0xFFB13B), 0, 10, 1.0, 0},
        {hex(0xC6BEDD), 0.6, 30, 0, 0.3},
    };
}

Model pinkRobot(double s)
{
    Model m;
    // The orb has no legs; the stride moves it linearly up and down instead, from 16.9 at s = -1
    // to 19.1 at s = +1.
    const double y = 18.0 + 1.1 * s;
    m.add(sphere({0, y, 0}, 8.4, OrbShell));
    m.add(cylinder({0, y - 1.1, 0}, {0, y + 1.1, 0}, 8.9, OrbMetal));
    m.add(ellipsoid({0, y + 2.0, 7.0}, {4.3, 3.7, 2.0}, OrbGlass));
    m.add(sphere({0, y + 2.0, 8.5}, 1.9, OrbEye));
    for (const double side : {-1.0, 1.0}) {
        const V3 root{side * 3.4, y + 7.0, 0};
        // The antennae spread apart as s rises and close in as it falls, by 0.4 per unit of
        // stride.
        const V3 tip = root + V3{side * (2.0 + 0.4 * s), 5.2, -0.5};
        m.capsule(root, tip, 0.6, OrbLight);
        m.add(sphere(tip, 1.4, OrbTip));
        m.add(ellipsoid({side * 9.1, y - 0.5, 0}, {1.5, 3.4, 3.0}, OrbLight));
    }
    m.add(cylinder({0, y - 7.2, 0}, {0, y - 9.6, 0}, 3.0, OrbMetal));
    // The exhaust flame lengthens with the stride in either direction, from 2.0 standing to 2.6 at
    // s = ±1.
    m.add(ellipsoid({0, y - 11.2, 0}, {1.9, 2.0 + 0.6 * std::abs(s), 1.9}, OrbFlame));
    return m;
}

// ---- Yellow robot: a boxy walker with a visor --------------------------------------------------

enum BoxMaterial { BoxBody, BoxDark, BoxVisor, BoxEye, BoxLight };

std::vector<Material> boxMaterials()
{
    return {
        {RobotColours[2], 0.35, 20, 0, 0.35}, {hex(0x3A3946), 0.4, 24, 0, 0.3},  {hex(0x141420), 0.9, 60, 0, 0.1},
        {hex(0xFF4A2E), 0.4, 30, 0.9, 0},     {hex(0xAEB2BE), 0.55, 28, 0, 0.3},
    };
}

Model yellowRobot(double s)
{
    Model m;
    // The same sinking bob as Pelko's, 0.6 at full stride.
    const double bob = -0.6 * std::abs(s);
    // The shin is a plain cylinder 7.2 long; the foot box tilts by 0.3 of the leg angle.
    const auto leg = [&](double side, double a) {
        const V3 hip{side * 3.4, 10.0 + bob, 0};
        const V3 ankle = hip + V3{0, -std::cos(a), std::sin(a)} * 7.2;
        m.add(cylinder(hip, ankle, 1.5, BoxLight));
        m.add(box(ankle + V3{0, -0.9, 0.9}, {2.4, 1.2, 3.4}, BoxDark, rotateX(-a * 0.3)));
    };
    leg(-1, 0.5 * s);
    leg(+1, -0.5 * s);
    m.add(box({0, 10.6 + bob, 0}, {4.6, 1.6, 3.0}, BoxDark));
    m.add(box({0, 17.0 + bob, 0}, {7.0, 5.4, 5.4}, BoxBody));
    m.add(box({0, 17.4 + bob, 5.5}, {4.0, 2.8, 0.35}, BoxDark));
    m.add(box({-1.6, 18.2 + bob, 5.8}, {1.0, 0.7, 0.3}, BoxEye));
    m.add(box({1.6, 18.2 + bob, 5.8}, {1.0, 0.7, 0.3}, BoxLight));
    m.add(cylinder({0, 22.0 + bob, 0}, {0, 24.4 + bob, 0}, 1.6, BoxDark));
    m.add(box({0, 28.2 + bob, 0}, {5.2, 4.1, 5.0}, BoxBody));
    m.add(box({0, 28.5 + bob, 5.0}, {4.3, 1.6, 0.45}, BoxVisor));
    for (const double side : {-1.0, 1.0}) m.add(box({side * 2.0, 28.5 + bob, 5.4}, {1.0, 0.8, 0.3}, BoxEye));
    m.capsule({0, 32.2 + bob, 0}, {0, 35.2 + bob, 0}, 0.5, BoxLight);
    m.add(sphere({0, 35.8 + bob, 0}, 1.2, BoxEye));
    const auto arm = [&](double side, double b) {
        const V3 shoulder{side * 8.0, 20.2 + bob, 0};
        const V3 hand = shoulder + V3{side * 0.8, -6.8 * std::cos(b), 6.8 * std::sin(b)};
        m.add(sphere(shoulder, 2.0, BoxDark));
        m.add(cylinder(shoulder, hand, 1.3, BoxLight));
        m.add(sphere(hand, 2.0, BoxDark));
    };
    arm(-1, -0.5 * s);
    arm(+1, 0.5 * s);
    return m;
}

// ---- Green robot: a low crawler on two treads with a domed turret ---------------------------------

enum TankMaterial { TankBody, TankTread, TankGlass, TankEye, TankLight };

std::vector<Material> tankMaterials()
{
    return {
        {RobotColours[3], 0.4, 22, 0, 0.35}, {hex(0x2C3034), 0.3, 16, 0, 0.3},  {hex(0x10161A), 0.9, 60, 0, 0.1},
        {hex(0xFF3B2F), 0.4, 30, 0.9, 0},    {hex(0xA3ADA6), 0.55, 28, 0, 0.3},
    };
}

Model greenRobot(double s)
{
    Model m;
    const double bob = 0.35 * std::abs(s);
    // The treads stay fixed on the ground. Only the hull and turret above them bob, and they rise
    // by 0.35|s| rather than sink.
    for (const double side : {-1.0, 1.0}) {
        Prim tread = box({side * 6.6, 3.8, 0}, {2.2, 3.8, 4.0}, TankTread);
        // Cleats running along the tread; they move on with the walk frames.
        tread.pattern = [s](V3 p) { return std::sin((p.z + 1.6 * s) * 2.4) > 0.2 ? 0.22 : -0.12; };
        m.add(tread);
        for (const double z : {-4.0, 4.0}) {
            m.add(cylinder({side * 4.4, 3.8, z}, {side * 8.8, 3.8, z}, 3.8, TankTread));
            m.add(cylinder({side * 8.6, 3.8, z}, {side * 9.1, 3.8, z}, 1.7, TankLight));
        }
    }
    m.add(box({0, 8.6 + bob, 0}, {4.8, 2.6, 6.0}, TankBody));
    m.add(box({0, 6.8 + bob, 6.3}, {4.0, 1.2, 0.7}, TankLight));
    m.add(cylinder({0, 10.0 + bob, 0}, {0, 15.0 + bob, 0}, 2.6, TankTread));
    // The turret: a dome on a neck, with a visor and a radar dish on a mast.
    Prim dome = sphere({0, 15.6 + bob, 0}, 6.0, TankBody);
    dome.planes.push_back({{0, -1, 0}, 2.0});
    m.add(dome);
    m.add(ellipsoid({0, 16.6 + bob, 4.4}, {4.2, 1.6, 2.2}, TankGlass));
    m.add(sphere({0, 16.6 + bob, 6.1}, 1.2, TankEye));
    m.add(cylinder({0, 21.0 + bob, 0}, {0, 26.0 + bob, 0}, 0.7, TankLight));
    // The dish is tilted about x, then rocked about z in step with the stride.
    m.add(ellipsoid({0, 26.6 + bob, 0}, {3.6, 0.8, 3.6}, TankLight, rotateZ(0.35 * s) * rotateX(0.5)));
    m.add(sphere({0, 27.8 + bob, 0}, 1.1, TankEye));
    return m;
}

// Any number other than 1..3, including negatives, yields Pelko. The green robot is drawn 12%
// larger than its model.
Model figureModel(int figure, double stride)
{
    switch (figure) {
    case 1: return pinkRobot(stride);
    case 2: return yellowRobot(stride);
    case 3: return greenRobot(stride).scaled(1.12);
    default: return pelko(stride);
    }
}

// This must map each number to the same figure as figureModel does, or primitives would index the
// wrong materials.
std::vector<Material> figureMaterials(int figure)
{
    switch (figure) {
    case 1: return orbMaterials();
    case 2: return boxMaterials();
    case 3: return tankMaterials();
    default: return pelkoMaterials();
    }
}

// The headings of the twelve turning frames, in sheet order.
constexpr std::array<int, 12> TurnHeadings{1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15};

// A shadow of every other pixel: drawn transparently it darkens the ground by half.
void addShadow(Canvas& c, double cx, double cy, double rx, double ry)
{
    const Colour shadow = hex(0x07060F);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // A pixel is skipped if it lies outside the ellipse, is already at least half covered
            // by the figure, or has an odd x + y. The shadow colour is written fully opaque, so
            // the checkerboard alone halves the darkening.
            if (dx * dx + dy * dy > 1 || c.at(x, y).a >= 0.5 || (x + y) % 2 != 0) continue;
            c.at(x, y) = {shadow, 1.0};
        }
}

} // namespace

Canvas renderFigure(int figure, int heading, double stride, const Camera& camera, int width, int height, int samples)
{
    // Heading h faces (-sin, cos) of h × 22.5° in the ground plane; the models face +z.
    const double yaw = heading * Pi / 8.0;
    // The model is turned about the vertical axis through its feet and not moved.
    const Model model = figureModel(figure, stride).transformed(rotateY(-yaw), {0, 0, 0});
    return renderModel(model, figureMaterials(figure), camera, width, height, samples);
}

Canvas figureSprite(int figure, int heading, double stride)
{
    Camera camera;
    // The origin (16, 57) is centred in the 32-wide sprite, and the shadow below is centred on it
    // too.
    camera.elevation = 0.42;
    camera.scale = 1.08;
    camera.originX = 16;
    camera.originY = 57;
    Canvas c = renderFigure(figure, heading, stride, camera, sheet::FigureWidth, sheet::FigureHeight);
    // Coverage is hardened before the outline so the outline follows the final silhouette. The
    // shadow comes afterwards so its coverage test sees the outline and the shadow itself is never
    // outlined.
    c.hardenCoverage();
    c.outline(0.85);
    // Figure 1 hovers, so its shadow is smaller: 7.5 × 2.6 against 9.5 × 3.2.
    const bool hovers = figure == 1;
    addShadow(c, 16, 57.5, hovers ? 7.5 : 9.5, hovers ? 2.6 : 3.2);
    return c;
}

void drawFigures(SheetArt& art)
{
    using namespace sheet;
    for (int figure = 0; figure < FigureCount; ++figure) {
        // The name is used only in the labels passed to art.put.
        const std::string name = figure == 0 ? "Pelko" : "robot " + std::to_string(figure);
        // Facings 0..3 become headings 0, 4, 8 and 12. Each frame step changes the stride by half,
        // so StandingFrame gets stride 0 and the frames two away from it get ±1.
        for (int facing = 0; facing < 4; ++facing)
            for (int frame = 0; frame < WalkFrames; ++frame)
                art.put(figureWalk(figure, facing, frame),
                        figureSprite(figure, 4 * facing, (frame - StandingFrame) / 2.0), Placement::Sprite,
                        name + " walk");
        // Turn frames are drawn standing at the headings that are not multiples of 4, which the
        // walk frames already cover. k indexes the 12-entry table.
        for (int k = 0; k < TurnFrames; ++k)
            art.put(figureTurn(figure, k), figureSprite(figure, TurnHeadings[static_cast<std::size_t>(k)], 0.0),
                    Placement::Sprite, name + " turn");
    }
    // Icons are drawn for the three robots only, facing heading 0, standing, at a smaller scale.
    // The feet sit 5 pixels above the icon's bottom edge, and no shadow is added.
    for (int kind = 1; kind <= 3; ++kind) {
        const SheetRect r = missionIconRobots(kind);
        Camera camera;
        camera.elevation = 0.42;
        camera.scale = 0.8;
        camera.originX = r.w / 2.0;
        camera.originY = r.h - 5.0;
        Canvas icon = renderFigure(kind, 0, 0.0, camera, r.w, r.h);
        icon.hardenCoverage();
        icon.outline(0.85);
        art.put(r, icon, Placement::Sprite, "mission robot icon");
    }
}

} // namespace zx::gfxgen
