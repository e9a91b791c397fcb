// The programs' icons ("ICON_1" of the game, the level editor and the installer) in the sizes a
// desktop asks for, drawn afresh at each size rather than scaled, and one large picture for
// menu entries. All three share the game's dark tile with its blue rim; outside its rounded
// corners the icons are transparent.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/gfx/png_writer.h"
#include "common/io/file_io.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/figures.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

// Each size is drawn three times in writeIcons, once per program, and several drawing steps change
// with size: stars start at 32, the game icon switches from close-up to full figure above 32, and
// its outline starts at 48.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256, 512};

// The shared ground: deep space in a rounded tile with a lit rim, nothing around it. u is the
// pixels per design unit (the design is 256 units square).
Canvas iconGround(int size)
{
    // The picture is designed on a 256-unit square, and u is pixels per unit. For example, size 32
    // gives u = 0.125, so the 40-unit corner radius becomes 5 pixels.
    const double u = size / 256.0;
    Canvas c(size, size);
    // The tile is a signed distance, negative inside, as the max() below relies on. Its half-size
    // is one pixel less than half the picture, which leaves a one-pixel border, and its corners
    // are rounded by 40 units.
    const auto tile = [&](double x, double y) {
        return sdBox({x, y}, {size / 2.0, size / 2.0}, {size / 2.0 - 1, size / 2.0 - 1}, 40 * u);
    };
    c.fill(tile, [&](double x, double y) {
        // r is the distance from a light point at 40% across and 35% down, as a fraction of the
        // size. The mix reaches its second colour at r ≥ 2/3; the far corner has r ≈ 0.885, so it
        // is clamped to 1.
        const double r = length(V2{x, y} - V2{size * 0.4, size * 0.35}) / size;
        Colour col = mix(hex(0x26306A), hex(0x0A0D24), std::clamp(r * 1.5, 0.0, 1.0));
        // The rim width has a 1.5-pixel floor so the rim still shows at 16 pixels; at 256 it is 12
        // pixels.
        const double rim = pillowLight(tile, x, y, std::max(1.5, 12 * u), 1.2);
        return shade(col, rim * 0.8);
    });
    // The fourteen stars are left out of the 16-pixel icon.
    if (size >= 32) {
        for (int k = 0; k < 14; ++k) {
            // The fixed seed 1301 makes hash01 give the same star layout at every size, scaled
            // with the tile and kept between 10% and 90% of it across.
            const V2 s{(0.1 + 0.8 * hash01(k, 1, 1301)) * size, (0.1 + 0.8 * hash01(k, 2, 1301)) * size};
            const double r = (1.2 + 2.0 * hash01(k, 3, 1301)) * u;
            c.fill(
                [&](double x, double y) {
                    // Taking the max with the tile keeps every star inside the rounded tile, so
                    // none lands in the transparent corners. The 0.45-pixel floor matters at 32:
                    // there r is 0.15 to 0.4 pixels, so every star is drawn at 0.45.
                    return std::max(tile(x, y), length(V2{x, y} - s) - std::max(0.45, r));
                },
                [&](double, double) { return mix(hex(0x8090D0), White, hash01(k, 4, 1301)); });
        }
    }
    return c;
}

Canvas gameIcon(int size)
{
    Canvas c = iconGround(size);
    // Small icons show Pelko's head and shoulders, large ones all of him.
    const bool closeUp = size <= 32;
    Camera camera;
    camera.elevation = 0.3;
    // The close-up scale is about twice the full-figure scale (22 versus 46 pixels per size). Its
    // origin sits far below the bottom edge (1.68 × size), so only the upper body falls inside the
    // picture.
    camera.scale = closeUp ? size / 22.0 : size / 46.0;
    camera.originX = size / 2.0;
    camera.originY = closeUp ? size * 1.68 : size * 0.93;
    Canvas pelko = renderFigure(0, 1, 0.0, camera, size, size, size <= 64 ? 4 : 2);
    // Only from 48 pixels up does the figure get hard edges and a dark outline; the 16 and 32
    // pixel close-ups keep their soft edges.
    if (size >= 48) {
        pelko.hardenCoverage(0.5);
        pelko.outline(0.85);
    }
    // The figure canvas is the same size as the ground, so it is laid on at the origin.
    c.draw(pelko, 0, 0);
    return c;
}

Canvas editorIcon(int size)
{
    Canvas c = iconGround(size);
    const double u = size / 256.0;
    // A three-by-three patch of level: walls across the top, floor below, a key on it.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Each cell is 64 units square (half-size 32) on a 70-unit pitch, which leaves 6-unit
            // gaps. The centres are at 58, 128 and 198 units, so the patch spans 26 to 230.
            const V2 centre{(58 + 70 * i) * u, (58 + 70 * j) * u};
            // The whole top row plus the left cell of the middle row are walls, four cells of
            // nine; the rest are floor.
            const bool wall = j == 0 || (i == 0 && j == 1);
            const auto cell = [&](double x, double y) { return sdBox({x, y}, centre, {32 * u, 32 * u}, 6 * u); };
            c.fill(cell, [&](double x, double y) {
                return shade(wall ? hex(0x6C88BE) : hex(0x56647F), pillowLight(cell, x, y, std::max(1.0, 8 * u), 1.2));
            });
        }
    }
    // The key sits on the centre of the bottom-right floor cell.
    const V2 keyAt{198 * u, 198 * u};
    const auto keyShape = [&](double x, double y) {
        // The key is modelled in design units around keyAt. The point is divided by u here and the
        // distance multiplied by u on return, so the field is in pixels like every other field in
        // this function.
        const V2 p = (V2{x, y} - keyAt) * (1 / u);
        const double teeth = std::min(sdSegment(p, {9, 9}, {14, 4}, 3.5), sdSegment(p, {15, 15}, {20, 10}, 3.5));
        return std::min({sdRing(p, {-10, -10}, 5, 13), sdSegment(p, {0, 0}, {18, 18}, 5), teeth}) * u;
    };
    c.fill(keyShape,
           [&](double x, double y) { return shade(KeyColours[1], pillowLight(keyShape, x, y, std::max(1.0, 4 * u))); });
    // The pencil across it, point at the bottom left.
    const V2 tip{44 * u, 212 * u}, end{212 * u, 44 * u};
    // along is the unit vector from the point toward the far end, at 45° here; side is
    // perpendicular to it. The pencil is 2w = 44 units wide.
    const V2 along = (end - tip) * (1 / length(end - tip));
    const V2 side{-along.y, along.x};
    const double w = 22 * u;
    // The painted body runs from woodEnd, 46 units from the tip, to the far end. The bare wood is
    // the cone from the tip to woodEnd.
    const V2 woodEnd = tip + along * (46 * u);
    const auto body = [&](double x, double y) {
        return sdPolygon({x, y}, {woodEnd + side * w, end + side * w, end - side * w, woodEnd - side * w});
    };
    const auto wood = [&](double x, double y) {
        return sdPolygon({x, y}, {tip, woodEnd + side * w, woodEnd - side * w});
    };
    const auto lead = [&](double x, double y) {
        const V2 leadEnd = tip + along * (16 * u);
        // By similar triangles, the lead's base half-width of w·16/46 puts its sides on the wood
        // cone's sides, so the lead is the first 16 units of that cone.
        return sdPolygon({x, y}, {tip, leadEnd + side * (w * 16 / 46), leadEnd - side * (w * 16 / 46)});
    };
    // across is the signed offset from the pencil's centre line in half-widths, −1 on one edge and
    // +1 on the other. The shading below slopes linearly across the pencil with it.
    const auto across = [&](double x, double y) { return dot(V2{x, y} - tip, side) / w; };
    // The paint order is body, wood, then lead. The metal band is laid last over the body only.
    c.fill(body, [&](double x, double y) { return shade(hex(0xF5B82A), -0.4 * across(x, y) + 0.1); });
    c.fill(wood, [&](double x, double y) { return shade(hex(0xF2D2A0), -0.3 * across(x, y)); });
    c.fill(lead, [&](double, double) { return hex(0x2A2A3A); });
    const auto band = [&](double x, double y) {
        const double a = dot(V2{x, y} - tip, along) / u;
        // a is the distance along the pencil in units from the tip. |a − 150| − 10 ≤ 0 selects a
        // 20-unit ring from 140 to 160, and the max with body clips it to the pencil's outline.
        return std::max(body(x, y), std::abs(a - 150) - 10 * 1.0);
    };
    c.fill(band, [&](double x, double y) { return shade(hex(0xC0C6D6), -0.4 * across(x, y)); });
    return c;
}

Canvas installerIcon(int size)
{
    Canvas c = iconGround(size);
    const double u = size / 256.0;
    // A box seen from the front and above, with a gem dropping into it.
    const auto front = [&](double x, double y) { return sdBox({x, y}, {128 * u, 176 * u}, {78 * u, 52 * u}, 4 * u); };
    const auto top = [&](double x, double y) {
        return sdPolygon({x, y}, {{50 * u, 124 * u}, {206 * u, 124 * u}, {180 * u, 92 * u}, {76 * u, 92 * u}});
    };
    const Colour cardboard = hex(0xC7874A);
    c.fill(top, [&](double, double) { return shade(cardboard, -0.55); });
    c.fill(front,
           [&](double x, double y) { return shade(cardboard, pillowLight(front, x, y, std::max(1.0, 6 * u)) - 0.05); });
    c.fill(
        [&](double x, double y) {
            // A full-width strip 10 units tall across the front at y 150, drawn over the front
            // face in a darker shade.
            return sdBox({x, y}, {128 * u, 150 * u}, {78 * u, 5 * u});
        },
        [&](double, double) { return shade(cardboard, -0.35); });
    // The arrow points down. Its point at y 118 stops just above the box's top edge at 124, and
    // its shaft runs x 110 to 146 from y 24 to 70; it is painted over the box's top face.
    const auto arrow = [&](double x, double y) {
        return sdPolygon({x, y}, {{128 * u, 118 * u},
                                  {172 * u, 70 * u},
                                  {146 * u, 70 * u},
                                  {146 * u, 24 * u},
                                  {110 * u, 24 * u},
                                  {110 * u, 70 * u},
                                  {84 * u, 70 * u}});
    };
    c.fill(arrow, [&](double x, double y) {
        return shade(hex(0x3EDB4A), pillowLight(arrow, x, y, std::max(1.0, 8 * u)) + 0.05);
    });
    const auto gem = [&](double x, double y) {
        const V2 p = V2{x, y} - V2{128 * u, 186 * u};
        // This is a diamond-like field, not an exact distance. The weights make it reach 24/1.4 ≈
        // 17 units above its centre, 32 below and about 26.7 to each side, with the centre at
        // (128, 186) on the box front.
        return (std::abs(p.x) * 0.9 + std::abs(p.y) * (p.y < 0 ? 1.4 : 0.75)) - 24 * u;
    };
    c.fill(gem, [&](double x, double y) {
        const V2 p = V2{x, y} - V2{128 * u, 186 * u};
        // The band more than 6 units above the centre is lit as the table, the left half is
        // lighter than the right, and the two offsets add.
        return shade(KeyColours[5], (p.y < -6 * u ? 0.35 : 0.0) + (p.x < 0 ? 0.15 : -0.2));
    });
    return c;
}

// The game's icon for the scalable slot: Pelko's head on the same tile, in the same colours as
// his figure (skin, cap, buckle, eyes), drawn as shapes so it stays sharp at any size.
constexpr std::string_view ScalableGameIcon = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="space" cx="102" cy="90" r="200" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#26306a"/>
      <stop offset="1" stop-color="#0a0d24"/>
    </radialGradient>
    <linearGradient id="rim" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#6c7cc8"/>
      <stop offset="1" stop-color="#05060e"/>
    </linearGradient>
    <radialGradient id="skin" cx="104" cy="128" r="96" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fbd9bb"/>
      <stop offset="0.7" stop-color="#f3c29c"/>
      <stop offset="1" stop-color="#b98663"/>
    </radialGradient>
    <radialGradient id="cap" cx="100" cy="70" r="100" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#6f9ff2"/>
      <stop offset="0.55" stop-color="#2c6be0"/>
      <stop offset="1" stop-color="#173b80"/>
    </radialGradient>
    <clipPath id="crown">
      <rect x="0" y="0" width="256" height="116"/>
    </clipPath>
  </defs>
  <rect x="1" y="1" width="254" height="254" rx="40" fill="url(#space)" stroke="url(#rim)" stroke-width="6"/>
  <g fill="#c8d0f0">
    <circle cx="40" cy="56" r="2.5"/><circle cx="214" cy="44" r="3"/><circle cx="226" cy="150" r="2"/>
    <circle cx="30" cy="176" r="2"/><circle cx="60" cy="226" r="2.5"/><circle cx="206" cy="216" r="2"/>
  </g>
  <circle cx="128" cy="150" r="78" fill="url(#skin)"/>
  <circle cx="128" cy="150" r="82" fill="url(#cap)" clip-path="url(#crown)"/>
  <ellipse cx="128" cy="112" rx="56" ry="13" fill="#1f55bd"/>
  <circle cx="128" cy="70" r="13" fill="#f5c43a" stroke="#a27c16" stroke-width="2"/>
  <ellipse cx="101" cy="150" rx="20" ry="26" fill="#ffffff"/>
  <ellipse cx="155" cy="150" rx="20" ry="26" fill="#ffffff"/>
  <ellipse cx="104" cy="153" rx="11.5" ry="16" fill="#141428"/>
  <ellipse cx="152" cy="153" rx="11.5" ry="16" fill="#141428"/>
  <circle cx="100" cy="146" r="4" fill="#ffffff"/>
  <circle cx="148" cy="146" r="4" fill="#ffffff"/>
  <circle cx="128" cy="176" r="10" fill="#e9a985"/>
  <ellipse cx="128" cy="196" rx="16" ry="5.5" fill="#6a3420"/>
</svg>
)svg";

// Converts a canvas into 8-bit RGBA, row by row, four bytes per pixel in the order red, green,
// blue, alpha.
RgbaImage toRgbaImage(const Canvas& c)
{
    RgbaImage out;
    out.width = c.width();
    out.height = c.height();
    out.rgba.reserve(static_cast<std::size_t>(c.width() * c.height() * 4));
    // Values are clamped to 0..1 and then rounded; 0.5 becomes lround(127.5) = 128.
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Paint& p = c.at(x, y);
            // Pixels with zero alpha get a default-constructed Colour, so whatever colour an empty
            // pixel carried does not reach the file.
            const Colour col = p.a > 0 ? p.c : Colour{};
            for (const double v : {col.r, col.g, col.b, p.a}) out.rgba.push_back(byte(v));
        }
    return out;
}

} // namespace

// Writes, for each icon size, one PNG per program named prefix-size.png (for example "-48.png"
// after the game's prefix), then the scalable picture as an SVG file.
bool writeIcons(const std::filesystem::path& directory)
{
    bool ok = true;
    for (const int size : IconSizes) {
        const std::string suffix = "-" + std::to_string(size) + ".png";
        // The write comes before && ok, so a failed file does not stop the later ones from being
        // written. The result is false if any write failed.
        ok = writePng(directory / ("zarnix" + suffix), toRgbaImage(gameIcon(size))) && ok;
        ok = writePng(directory / ("zxledit" + suffix), toRgbaImage(editorIcon(size))) && ok;
        ok = writePng(directory / ("setup" + suffix), toRgbaImage(installerIcon(size))) && ok;
    }
    const auto* svgBytes = reinterpret_cast<const std::uint8_t*>(ScalableGameIcon.data());
    // The SVG text is written byte for byte from the string, and its result joins the PNG results
    // in the same way.
    return writeFileReplacing(directory / "zarnix.svg", {svgBytes, ScalableGameIcon.size()}) && ok;
}

} // namespace zx::gfxgen
