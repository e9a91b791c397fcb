// The game's title art: the logo of the panel, the start picture and the start screen's
// diagonal backdrop.

#include <array>
#include <cmath>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/figures.h"
#include "tools/gfxgen/items.h"
#include "tools/gfxgen/lettering.h"
#include "tools/gfxgen/model3d.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"
#include "tools/gfxgen/title.h"

namespace zx::gfxgen {

namespace {

// A row of the six gems, as on the logo.
void gemRow(Canvas& c, double cx, double y, double spacing, double radius)
{
    for (int i = 0; i < 6; ++i) {
        const V2 centre{cx + (i - 2.5) * spacing, y};
        const auto gem = [&](double x, double yy) {
            const V2 p = V2{x, yy} - centre;
            return std::abs(p.x) * 0.9 + std::abs(p.y) * (p.y < 0 ? 1.4 : 0.75) - radius;
        };
        c.fill(gem, [&](double x, double yy) {
            const V2 p = V2{x, yy} - centre;
            const double facet = (p.y < -radius * 0.25 ? 0.35 : 0.0) + (p.x < 0 ? 0.15 : -0.15);
            return shade(KeyColours[static_cast<std::size_t>(i)], facet);
        });
    }
}

Canvas logo(const FontFace& font)
{
    Canvas c(120, 64);
    gemRow(c, 60, 11, 13, 4.2);
    const Canvas word = titleLettering(font, "ZARNIX", 120, 40, 29, 33, hex(0xFFF4B8), hex(0xF08A1A), 0.0, 1);
    c.draw(word, 0, 14);
    // A thin bar of light under the word.
    c.fill(
        [](double x, double y) {
            return sdBox({x, y}, {60, 57.5}, {44, 1.0}, 1.0);
        },
        [](double x, double) { return shade(hex(0x7FCBFF), 0.4 - std::abs(x - 60) / 60.0); });
    c.hardenCoverage();
    c.outline(0.85);
    return c;
}

// Deep space with a haze of colour and scattered stars (not repeating).
void spaceBackground(Canvas& c, std::uint32_t seed)
{
    const int w = c.width(), h = c.height();
    c.paintAll([&](double x, double y) {
        const double n = fractalNoise(x, y, 64, 0, 4, seed);
        const double m = fractalNoise(x + 100, y, 48, 0, 3, seed + 1);
        Colour col = mix(hex(0x070918), hex(0x151A44), y / h * 0.6 + n * 0.5);
        col = mix(col, hex(0x4A2C78), std::max(0.0, n - 0.55) * 1.4);
        col = mix(col, hex(0x1C4A7A), std::max(0.0, m - 0.6) * 1.2);
        return col;
    });
    for (int k = 0; k < w * h / 260; ++k) {
        const double x = hash01(k, 1, seed + 2) * w, y = hash01(k, 2, seed + 2) * h;
        const double b = hash01(k, 3, seed + 2);
        c.fill(
            [&](double px, double py) {
                return length(V2{px, py} - V2{x, y}) - (0.35 + b * 0.5);
            },
            [&](double, double) { return mix(hex(0x6F7FC0), White, b); });
    }
}

// A floating island of the game's world for the start picture: floor plates on a rock, a wall
// at the back, an exit and a teleport, gems in the air, Pelko in front and three robots.
Canvas startScene(int w, int h)
{
    enum { Floor, Rock, Wall, WallTop, Gold, Glow, Teleport, FirstGem };
    std::vector<Material> materials{
        {hex(0x5C6B88), 0.25, 16, 0, 0.2}, // floor plates
        {hex(0x6A5444), 0.1, 8, 0, 0.15},  // rock
        {hex(0x9A3F32), 0.15, 12, 0, 0.2}, // brick faces
        {hex(0xC0604A), 0.2, 12, 0, 0.2},  // brick tops
        {hex(0xD9A335), 0.7, 20, 0, 0.3},  // the exit's rim
        {hex(0xFFC85A), 0.2, 8, 0.9, 0},   // the exit's light
        {hex(0x3FC8FF), 0.3, 8, 0.7, 0},   // the teleport's light
    };
    for (const Colour& c : KeyColours) materials.push_back({c, 0.9, 8, 0.1, 0.5});

    Model scene;
    Prim plates = box({0, -2.5, 0}, {72, 2.5, 34}, Floor);
    plates.pattern = [](V3 p) {
        const double u = std::fmod(p.x + 320, 16.0), v = std::fmod(p.z + 320, 16.0);
        return (u < 1 || v < 1) ? -0.4 : (u < 2.2 || v < 2.2) ? 0.14 : 0.0;
    };
    scene.add(plates);
    Prim rock = ellipsoid({0, -5, 0}, {74, 34, 36}, Rock);
    rock.planes.push_back({{0, 1, 0}, 0});
    rock.pattern = [](V3 p) { return (fractalNoise(p.x * 2 + 400, p.y * 2 + p.z + 400, 12, 0, 3, 1102) - 0.5) * 0.7; };
    scene.add(rock);
    // Walls along the back, in the brick design.
    for (int i = 0; i < 5; ++i) {
        Prim brick = box({-48.0 + 24 * i, 8, -26}, {12, 8, 8}, Wall);
        brick.pattern = [](V3 p) {
            const int row = static_cast<int>(std::floor((p.y + 8) / 4));
            const double off = row % 2 ? 4 : 0;
            const double u = std::fmod(p.x + off + 24, 8.0), v = std::fmod(p.y + 8, 4.0);
            return (u < 0.8 || v < 0.7) ? -0.45 : 0.0;
        };
        scene.add(brick);
        scene.add(box({-48.0 + 24 * i, 16.4, -26}, {12, 0.4, 8}, WallTop));
    }
    // The exit on the right, the teleport on the left.
    scene.add(cylinder({46, 0, 8}, {46, 1.2, 8}, 11, Gold));
    scene.add(cylinder({46, 0, 8}, {46, 1.5, 8}, 7.5, Glow));
    scene.add(cylinder({-50, 0, 10}, {-50, 1.2, 10}, 10, Floor));
    scene.add(cylinder({-50, 0, 10}, {-50, 1.5, 10}, 6.5, Teleport));
    // Gems floating over the plates.
    const std::array<std::pair<V3, int>, 4> gems{
        {{{-20, 24, 6}, 3}, {{-4, 40, -18}, 5}, {{-60, 30, -8}, 0}, {{64, 30, -18}, 1}}};
    for (const auto& [at, colour] : gems) {
        Model gem = gemModel(6.5).transformed(rotateY(0.3 * colour) * rotateX(0.15), at);
        for (Prim& prim : gem.prims) prim.material = FirstGem + colour;
        scene.append(gem, 0);
    }

    Camera camera;
    camera.elevation = 0.55;
    camera.scale = 2.15;
    camera.originX = w / 2.0;
    camera.originY = h - 92.0;
    Canvas c = renderModel(scene, materials, camera, w, h, 3);

    // The figures stand on it, each traced at its place, shadow first, back to front.
    struct Placed {
        int figure;
        int heading;
        double stride;
        V3 at;
    };
    const Placed figures[] = {
        {2, 3, 0.0, {24, 0, -12}}, {3, 2, 0.0, {-34, 0, -6}}, {1, 14, 0.5, {58, 7, -8}}, {0, 1, 0.0, {0, 0, 14}}};
    const double e = camera.elevation;
    for (const Placed& f : figures) {
        Camera fc = camera;
        fc.originX = camera.originX + f.at.x * camera.scale;
        fc.originY = camera.originY - (f.at.y * std::cos(e) - f.at.z * std::sin(e)) * camera.scale;
        const double groundY = camera.originY + f.at.z * std::sin(e) * camera.scale;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - fc.originX) / (10 * camera.scale),
                             dy = (y + 0.5 - groundY) / (4.5 * camera.scale);
                if (dx * dx + dy * dy <= 1 && (x + y) % 2 == 0) c.at(x, y).c = shade(c.at(x, y).c, -0.6);
            }
        Canvas figure = renderFigure(f.figure, f.heading, f.stride, fc, w, h, 3);
        figure.hardenCoverage();
        figure.outline(0.85);
        c.draw(figure, 0, 0);
    }
    return c;
}

} // namespace

Canvas titleWord(const FontFace& font, int w, int h, double size)
{
    Canvas c = titleLettering(font, "Zarnix", w, h, size, h * 0.78, hex(0xFFF6C4), hex(0xF07C10), 1.0, 2);
    c.outline(0.9, true);
    return c;
}

void drawTitleArt(SheetArt& art, const FontFace& font)
{
    using namespace sheet;
    const Canvas logoPicture = logo(font);
    Canvas left(LogoLeft.w, LogoLeft.h), right(LogoRight.w, LogoRight.h);
    left.copy(logoPicture, 0, 0, LogoLeft.w, LogoLeft.h, 0, 0);
    right.copy(logoPicture, LogoLeft.w, 0, LogoRight.w, LogoRight.h, 0, 0);
    art.put(LogoLeft, left, Placement::Sprite, "logo left");
    art.put(LogoRight, right, Placement::Sprite, "logo right");

    // The start picture; a window 10 fields high shows only its middle 288 rows, so the title
    // and the scene keep clear of the top and bottom 16.
    Canvas start(StartPicture.w, StartPicture.h);
    spaceBackground(start, 1101);
    const Canvas scene = startScene(StartPicture.w, StartPicture.h);
    start.draw(scene, 0, 0);
    const Canvas word = titleWord(font, 320, 96, 84);
    start.draw(word, 16, 14);
    art.put(StartPicture, start, Placement::Opaque, "start picture");
    art.dither(StartPicture);

    // The backdrop: diagonal bands that continue from strip to strip (each strip is drawn 16
    // pixels further left than the one above), so they depend on x + y alone.
    Canvas strip(StartBackdropStrip.w, StartBackdropStrip.h);
    strip.paintAll([](double x, double y) {
        const double u = std::fmod(x + y - 1.0, 112.0);
        const double band = std::fmod(u, 56.0);
        double light = u < 56 ? 0.0 : -0.12;
        if (band < 1.0) light += 0.22;
        else if (band < 2.0) light += 0.08;
        light -= band / 56.0 * 0.1;
        return shade(hex(0x1B2248), light);
    });
    art.put(StartBackdropStrip, strip, Placement::Opaque, "start backdrop");
}

} // namespace zx::gfxgen
