// The status panel and the things drawn over the play field: panel background, key slots with
// their icons and digits, labels, the energy bar, box borders and fill, the performance meter,
// the demonstration sign, the dimming pattern, mission icons and the start menu's highlights.

#include <array>
#include <cmath>
#include <string>

#include "common/gfx/sheet_map.h"
#include "tools/gfxgen/art.h"
#include "tools/gfxgen/items.h"
#include "tools/gfxgen/lettering.h"
#include "tools/gfxgen/noise.h"
#include "tools/gfxgen/style.h"

namespace zx::gfxgen {

namespace {

constexpr Colour PanelBase = hex(0x262C46);
constexpr Colour LabelColour = hex(0xA9C6EA);

// Dark slate with a fine diagonal weave; repeats every 32 × 24 pixels.
Canvas panelBackground()
{
    Canvas c(32, 24);
    c.paintAll([](double x, double y) {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        double light = (fractalNoise(x, y * 4.0 / 3.0, 8, 4, 2, 1001) - 0.5) * 0.06;
        if ((ix + iy) % 8 == 0) light += 0.05;
        if ((ix - iy + 64) % 8 == 0) light -= 0.04;
        return shade(PanelBase, light);
    });
    return c;
}

Colour slotTint(int colour) { return saturate(shade(KeyColours[static_cast<std::size_t>(colour)], -0.62), 0.7); }

// The key slot's own background: the key colour, dark, with grooves; repeats every 32 × 24.
Canvas keySlotBackground(int colour)
{
    Canvas c(32, 24);
    const Colour tint = slotTint(colour);
    c.paintAll([&](double x, double y) {
        const int iy = static_cast<int>(y);
        double light = (fractalNoise(x, y * 4.0 / 3.0, 8, 4, 2, 1002) - 0.5) * 0.06;
        if (iy % 6 == 0) light -= 0.1;
        if (iy % 6 == 1) light += 0.07;
        return shade(tint, light);
    });
    return c;
}

// The little dark plate that icons and digits of a key slot sit on.
Colour plateColour(int colour) { return saturate(shade(KeyColours[static_cast<std::size_t>(colour)], -0.86), 0.6); }

void plate(Canvas& c, int colour, bool leftEdge, bool rightEdge)
{
    const Colour base = plateColour(colour);
    c.paintAll([&](double x, double y) {
        const double px = x - 0.5, py = y - 0.5;
        double light = 0;
        if (py < 1) light = 0.3;
        else if (py >= c.height() - 1) light = -0.4;
        else if (leftEdge && px < 1) light = 0.2;
        else if (rightEdge && px >= c.width() - 1) light = -0.3;
        return shade(base, light);
    });
}

Canvas keySlotIcon(int colour)
{
    Canvas c(16, 16);
    plate(c, colour, true, true);
    const auto keyShape = [](double x, double y) {
        const V2 p{x, y};
        const double bow = sdRing(p, {5.2, 5.2}, 1.2, 3.4);
        const double shaft = sdSegment(p, {7.2, 7.2}, {12.6, 12.6}, 1.1);
        const double tooth = sdSegment(p, {10.6, 10.6}, {8.9, 12.3}, 0.9);
        return std::min({bow, shaft, tooth});
    };
    c.fill(keyShape, [&](double x, double y) {
        return shade(KeyColours[static_cast<std::size_t>(colour)], pillowLight(keyShape, x, y, 1.0) + 0.1);
    });
    return c;
}

// Seven segments: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
constexpr std::array<std::uint8_t, 10> SegmentsOfDigit{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

double segmentShape(int segment, V2 p)
{
    const double l = 2.6, r = 9.4, t = 2.6, m = 8.0, b = 13.4;
    switch (segment) {
    case 0: return sdSegment(p, {l + 1.2, t}, {r - 1.2, t}, 1.1);
    case 1: return sdSegment(p, {r, t + 1.2}, {r, m - 1.0}, 1.1);
    case 2: return sdSegment(p, {r, m + 1.0}, {r, b - 1.2}, 1.1);
    case 3: return sdSegment(p, {l + 1.2, b}, {r - 1.2, b}, 1.1);
    case 4: return sdSegment(p, {l, m + 1.0}, {l, b - 1.2}, 1.1);
    case 5: return sdSegment(p, {l, t + 1.2}, {l, m - 1.0}, 1.1);
    default: return sdSegment(p, {l + 1.2, m}, {r - 1.2, m}, 1.1);
    }
}

Canvas keySlotDigit(int digit, int colour)
{
    Canvas c(12, 16);
    plate(c, colour, false, false);
    const Colour lit = shade(KeyColours[static_cast<std::size_t>(colour)], 0.15);
    const Colour unlit = shade(plateColour(colour), 0.1);
    for (int s = 0; s < 7; ++s) {
        const bool on = SegmentsOfDigit[static_cast<std::size_t>(digit)] & (1u << s);
        // Slanted a little, like a real display.
        c.fill(
            [s](double x, double y) {
                return segmentShape(s, {x + (y - 8) * 0.12, y});
            },
            [&](double, double) { return on ? lit : unlit; });
    }
    return c;
}

// Every other pixel dark: drawn transparently, it halves the light of what lies below.
Canvas dimmingPattern()
{
    Canvas c(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x + y) % 2 == 0) c.at(x, y) = {hex(0x04040A), 1.0};
    return c;
}

// Fifteen cells of five pixels, red when low, green when full.
Canvas energyBar()
{
    Canvas c(75, 22);
    for (int i = 0; i < 15; ++i) {
        const double t = i / 14.0;
        const Colour col =
            t < 0.5 ? mix(hex(0xE8322A), hex(0xF5D22A), t * 2) : mix(hex(0xF5D22A), hex(0x3EDB4A), t * 2 - 1);
        const auto cell = [i](double x, double y) { return sdBox({x, y}, {5.0 * i + 2.0, 11}, {2.0, 8.0}, 1.0); };
        c.fill(cell,
               [&](double x, double y) { return shade(col, pillowLight(cell, x, y, 1.5, 1.2) - (y - 11) * 0.02); });
    }
    return c;
}

// ---- Boxes ------------------------------------------------------------------------------------

Colour railColour(int style) { return style == 0 ? hex(0x6F84B0) : hex(0xD9A43A); }

// An edge piece: a rounded rail along the piece, lit from above (horizontal) or the left.
Canvas boxEdge(int style, bool horizontal)
{
    Canvas c(16, 16);
    const Colour base = railColour(style);
    c.paintAll([&](double x, double y) {
        const double across = horizontal ? y : x; // 0..16 across the rail
        const double along = horizontal ? x : y;
        if (across < 1 || across > 15) return shade(base, -0.85);
        // Cylinder lighting: bright a third of the way from the lit side.
        const double u = (across - 8) / 7.0;
        double light = -0.55 * u - 0.5 * u * u + 0.15;
        if (style == 1) {
            // Gold segments carry a raised band in their middle.
            const double band = std::abs(along - 8);
            if (band < 2.5) light += band < 1.5 ? 0.25 : -0.2;
        } else if (std::abs(along - 8) > 7) {
            light -= 0.15; // a faint joint between steel segments
        }
        return shade(base, light);
    });
    return c;
}

// A corner piece: a square plate with a stud, covering the joint of two rails.
Canvas boxCorner(int style)
{
    Canvas c(16, 16);
    const Colour base = railColour(style);
    const auto plateShape = [](double x, double y) { return sdBox({x, y}, {8, 8}, {7.5, 7.5}, 2.0); };
    c.paintAll([](double, double) { return shade(hex(0x1A1E30), -0.5); });
    c.fill(plateShape, [&](double x, double y) { return shade(base, pillowLight(plateShape, x, y, 3.0, 1.3)); });
    const auto stud = [](double x, double y) { return length(V2{x, y} - V2{8, 8}) - 2.6; };
    c.fill(stud, [&](double x, double y) { return shade(base, pillowLight(stud, x, y, 2.0, 1.4) + 0.2); });
    return c;
}

// The inside of boxes: dark blue with a quilted diamond pattern; repeats every 160 × 96.
Canvas boxFill()
{
    Canvas c(160, 96);
    c.paintAll([](double x, double y) {
        const double u = std::fmod(x + y * 0.5 + 320, 16.0), v = std::fmod(x - y * 0.5 + 320, 16.0);
        double light = (fractalNoise(x, y, 16, 10, 3, 1003) - 0.5) * 0.1;
        if (u < 1 || v < 1) light -= 0.12;
        else if (u < 2 || v < 2) light += 0.05;
        return shade(hex(0x1C2346), light);
    });
    return c;
}

// ---- Performance meter ------------------------------------------------------------------------

// The strip the meter's cells are cut from: green (on time) on the left to red on the right.
Canvas performanceStrip()
{
    Canvas c(24, 6);
    c.paintAll([](double x, double y) {
        const double t = std::clamp((x - 3) / 18.0, 0.0, 1.0);
        const Colour col =
            t < 0.5 ? mix(hex(0x3EDB4A), hex(0xF5D22A), t * 2) : mix(hex(0xF5D22A), hex(0xE8322A), t * 2 - 1);
        const double py = y - 0.5;
        return shade(col, py < 1 ? 0.3 : py >= 5 ? -0.45 : 0.0);
    });
    return c;
}

Canvas performanceMarker()
{
    Canvas c(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x == 0 || y == 0 || x == 7 || y == 7) c.at(x, y) = {(x + y) % 2 ? hex(0xFFFFFF) : hex(0xFFE040), 1.0};
    return c;
}

Canvas performanceMeter()
{
    Canvas c(64, 29);
    const auto body = [](double x, double y) { return sdBox({x, y}, {32, 14.5}, {32, 14.5}, 3); };
    c.paintAll([](double, double) { return hex(0x0A0C18); });
    c.fill(body, [&](double x, double y) { return shade(hex(0x2C3454), pillowLight(body, x, y, 2.0, 1.2)); });
    // The well the cells sit in.
    c.fill(
        [](double x, double y) {
            return sdBox({x, y}, {32, 5}, {31, 4});
        },
        [](double, double) { return hex(0x0E1020); });
    return c;
}

// ---- Demonstration sign -----------------------------------------------------------------------

Canvas demoSign(const FontFace& font, int frame)
{
    Canvas c(67, 19);
    const auto badge = [](double x, double y) { return sdBox({x, y}, {33.5, 9.5}, {33, 9}, 6); };
    c.fill(badge, [&](double x, double y) { return shade(hex(0xC4222E), pillowLight(badge, x, y, 2.5, 1.3)); });
    // Lights running round the badge, one step per frame.
    for (int k = 0; k < 12; ++k) {
        const double a = (k / 12.0 + frame / 72.0) * 2 * Pi;
        const V2 p{33.5 + std::cos(a) * 30.0, 9.5 + std::sin(a) * 7.2};
        const bool lit = (k + frame) % 3 == 0;
        c.fill(
            [p](double x, double y) {
                return length(V2{x, y} - p) - 0.9;
            },
            [&](double, double) { return lit ? hex(0xFFF0A0) : hex(0x7A1018); });
    }
    // A play mark, blinking.
    const auto play = [](double x, double y) { return sdPolygon({x, y}, {{9, 5.5}, {16, 9.5}, {9, 13.5}}); };
    c.fill(play, [&](double, double) { return frame % 2 == 0 ? hex(0xFFFFFF) : hex(0xF2A0A6); });
    const Canvas word = titleLettering(font, "DEMO", 44, 19, 12.5, 14.5, hex(0xFFFFFF), hex(0xFFD7C0), 0.6, 1);
    c.draw(word, 19, 0);
    c.hardenCoverage();
    return c;
}

// ---- Start menu highlight ---------------------------------------------------------------------

// Top edge (4 rows), middle strip (10 rows, repeated) and bottom edge (4 rows), as one picture
// 18 rows high: the edges are cut from a frame 48 rows high.
Canvas buttonHighlight(bool pressed)
{
    constexpr int H = 48;
    Canvas whole(110, H);
    const Colour frame = pressed ? hex(0xFFC84A) : hex(0x7FCBFF);
    const Colour fill = pressed ? hex(0x0B1634) : hex(0x153068);
    const auto outer = [](double x, double y) { return sdBox({x, y}, {55, H / 2.0}, {54.5, H / 2.0 - 0.5}, 4.0); };
    const auto inner = [](double x, double y) { return sdBox({x, y}, {55, H / 2.0}, {52.5, H / 2.0 - 2.5}, 2.5); };
    whole.fill(outer, [&](double x, double y) {
        if (inner(x, y) < 0) {
            // The pressed look is sunk in: a shadow along its top.
            if (pressed && y < 5) return Paint{shade(fill, -0.5), 1.0};
            // The normal look lets every other pixel through.
            if (!pressed && (static_cast<int>(x) + static_cast<int>(y)) % 2 == 1) return Clear;
            return Paint{fill, 1.0};
        }
        const double light = y < H / 2.0 ? 0.3 : -0.1;
        return Paint{shade(frame, pressed ? -light : light), 1.0};
    });
    whole.hardenCoverage();
    Canvas strip(110, 18);
    strip.copy(whole, 0, 0, 110, 4, 0, 0);
    strip.copy(whole, 0, 20, 110, 10, 0, 4);
    strip.copy(whole, 0, H - 4, 110, 4, 0, 14);
    return strip;
}

} // namespace

void drawPanel(SheetArt& art, const FontFace& font)
{
    using namespace sheet;
    art.put(PanelBackground, panelBackground(), Placement::Opaque, "panel background");
    for (int i = 0; i < ColourCount; ++i) {
        art.put(sheet::keySlotBackground(i), keySlotBackground(i), Placement::Opaque, "key slot background");
        art.put(sheet::keySlotIcon(i), keySlotIcon(i), Placement::Opaque, "key slot icon");
        for (int d = 0; d < 10; ++d)
            art.put(sheet::keySlotDigit(d, i), keySlotDigit(d, i), Placement::Opaque, "key slot digit");
        art.put(missionIconPadlock(i), padlockPicture(i, 0, 24, 28), Placement::Sprite, "mission padlock icon");
        art.put(missionIconDiamond(i), gemPicture(i, 17, 13), Placement::Sprite, "mission diamond icon");
    }
    art.put(DimmingPattern, dimmingPattern(), Placement::Sprite, "dimming pattern");
    art.put(EnergyBar, energyBar(), Placement::Sprite, "energy bar");

    const std::array<std::pair<SheetRect, const char*>, 7> labels{{{LivesLabel, "LIVES"},
                                                                   {EnergyLabel, "ENERGY"},
                                                                   {ScoreLabel, "SCORE"},
                                                                   {TimeLabel, "TIME"},
                                                                   {TimeLimitLabel, "LIMIT"},
                                                                   {BombsLabel, "BOMBS"},
                                                                   {RepairSetsLabel, "REPAIR"}}};
    for (const auto& [rect, text] : labels)
        art.put(rect, smallLabel(font, text, rect.w, rect.h, LabelColour), Placement::Sprite,
                std::string("label ") + text);
    const std::array<std::pair<SheetRect, const char*>, 4> missionLabels{{{MissionLabelDiamonds, "DIAMONDS"},
                                                                          {MissionLabelPadlocks, "PADLOCKS"},
                                                                          {MissionLabelRobots, "ROBOTS"},
                                                                          {MissionLabelRemaining, "REMAINING"}}};
    for (const auto& [rect, text] : missionLabels)
        art.put(rect, smallLabel(font, text, rect.w, rect.h, LabelColour), Placement::Sprite,
                std::string("label ") + text);
    art.put(MissionBoxTitle,
            titleLettering(font, "MISSION", MissionBoxTitle.w, MissionBoxTitle.h, 12.5, 11.5, hex(0xFFF1B0),
                           hex(0xF0A020), 1.5),
            Placement::Sprite, "mission title");

    for (int style = 0; style < 2; ++style) {
        const std::int32_t x = boxPieceX(style);
        art.put({x, BoxTopBottomEdgeY, 16, 16}, boxEdge(style, true), Placement::Opaque, "box edge");
        art.put({x, BoxLeftRightEdgeY, 16, 16}, boxEdge(style, false), Placement::Opaque, "box edge");
        const Canvas corner = boxCorner(style);
        for (const std::int32_t y :
             {BoxTopLeftCornerY, BoxBottomLeftCornerY, BoxTopRightCornerY, BoxBottomRightCornerY})
            art.put({x, y, 16, 16}, corner, Placement::Opaque, "box corner");
    }
    art.put(BoxFillPattern, boxFill(), Placement::Opaque, "box fill");

    // The cells overlap one another: one strip holds them all.
    art.put({performanceBarCell(0).x, performanceBarCell(0).y, 24, 6}, performanceStrip(), Placement::Opaque,
            "performance cells");
    art.put(PerformanceMarker, performanceMarker(), Placement::Sprite, "performance marker");
    art.put(PerformanceMeter, performanceMeter(), Placement::Opaque, "performance meter");

    for (int j = 0; j < DemoSignFrames; ++j)
        art.put(sheet::demoSign(j), demoSign(font, j), Placement::Sprite, "demo sign");

    for (const bool pressed : {false, true})
        art.put({pressed ? ButtonHighlightPressedX : ButtonHighlightNormalX, ButtonTopEdgeY, ButtonHighlightWidth, 18},
                buttonHighlight(pressed), Placement::Sprite, "button highlight");
}

} // namespace zx::gfxgen
