/*
 * Turns the indexed art sheet into RGB pictures for inspection. The picture is either the sheet
 * itself, or a scene built by blitting sheet regions into an 800×760 indexed buffer that is
 * converted with the art's palette at the end. The scene is put together from text-described
 * levels, the side panel, the key slots and some one-off overlays, each at fixed pixel offsets.
 * Later blits overdraw earlier ones, so the order of calls in previewScene decides what lies on
 * top. enlargedPart then enlarges a finished RGB picture by repeating pixels.
 */
#include "tools/gfxgen/preview.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/gfx/blit.h"
#include "common/gfx/box.h"
#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"
#include "common/level/walls.h"

namespace zx::gfxgen {

namespace {

// Looks each index up in the palette and writes three bytes per pixel, row by row. With
// checkerForZero, index 0 becomes a checker of 4×4-pixel squares in two greys: at (5, 2), 5/4 +
// 2/4 = 1 is odd, giving 40; at (0, 0) the sum is even, giving 56.
RgbImage toRgb(const IndexedImage& image, const Palette& colours, bool checkerForZero)
{
    RgbImage out;
    out.width = image.width();
    out.height = image.height();
    out.rgb.resize(static_cast<std::size_t>(out.width * out.height * 3));
    for (std::int32_t y = 0; y < image.height(); ++y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            const std::uint8_t v = image.at(x, y);
            std::uint8_t r = colours[v].red, g = colours[v].green, b = colours[v].blue;
            if (v == 0 && checkerForZero) r = g = b = ((x / 4 + y / 4) % 2) ? 40 : 56;
            const auto i = static_cast<std::size_t>((y * out.width + x) * 3);
            out.rgb[i] = r;
            out.rgb[i + 1] = g;
            out.rgb[i + 2] = b;
        }
    }
    return out;
}

// A level for the preview, one character per field:
//   ' ' void, '.' floor, '#' wall, 'S' start field, 'E' exit, 'o' teleport, 'O' start teleport,
//   'D' destination teleport, 'X' start and destination, 'p' padlock, 'k' key, 'd' diamond,
//   'h' heart, 'a' arrow, 'b' bomb, 'B' armed bomb, 'n' number, 'r' repair set,
//   'P' Pelko, '1' '2' '3' robots (on floor).
struct PreviewLevel {
    // One string per row of fields. Rows may differ in length, because cellAt treats anything past
    // a row's end as void.
    std::vector<std::string> rows;
    std::int32_t wallDesign = 256;
    std::int32_t floorDesign = 256;
};

// Returns ' ' (void) for any position outside the rows, so neighbour checks at the level's edges
// need no special cases.
char cellAt(const PreviewLevel& level, int x, int y)
{
    if (y < 0 || y >= static_cast<int>(level.rows.size())) return ' ';
    const std::string& row = level.rows[static_cast<std::size_t>(y)];
    return x < 0 || x >= static_cast<int>(row.size()) ? ' ' : row[static_cast<std::size_t>(x)];
}

bool isWall(char c) { return c == '#'; }
// Items, teleports and figures all count as ground, so each of them gets a floor tile drawn
// beneath it.
bool isGround(char c) { return c != ' ' && c != '#'; }

// Draws the level with field (0, 0) at (ox, oy), 32 pixels per field, and takes the longest row as
// the width. It works in two passes: first ground, walls, void and items, then figures. tick
// shifts every animation phase.
void drawLevel(const BlitParams& bp, const PreviewLevel& level, int ox, int oy, int tick)
{
    using namespace sheet;
    const int h = static_cast<int>(level.rows.size());
    int w = 0;
    for (const auto& r : level.rows) w = std::max(w, static_cast<int>(r.size()));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = cellAt(level, x, y);
            const int bx = ox + 32 * x, by = oy + 32 * y;
            // seed picks floor variants, item details and animation offsets per field, so
            // neighbouring fields differ.
            const int seed = x * 7 + y * 13;
            if (isWall(c)) {
                // Each wall neighbour sets one direction bit. The mask indexes WallPatternForMask
                // to choose the wall piece that joins this wall to those neighbours.
                std::uint32_t mask = 0;
                if (isWall(cellAt(level, x + 1, y))) mask |= WallRight;
                if (isWall(cellAt(level, x - 1, y))) mask |= WallLeft;
                if (isWall(cellAt(level, x, y + 1))) mask |= WallDown;
                if (isWall(cellAt(level, x, y - 1))) mask |= WallUp;
                const SheetRect r = wallTile(static_cast<std::int32_t>(WallPatternForMask[mask]), level.wallDesign);
                BlitOpaque(bp, r.x, r.y, 32, 32, bx, by);
                continue;
            }
            if (!isGround(c)) {
                // The void source window shifts by half the screen position modulo 32, so the
                // texture does not repeat per field. A field at bx = 32 reads from 16 pixels in;
                // one at bx = 64 reads from 0.
                const SheetRect v = VoidTexture;
                BlitOpaque(bp, v.x + (bx / 2) % 32, v.y + (by / 2) % 32, 32, 32, bx, by);
                continue;
            }
            // Only seeds divisible by 5 get a varied floor: at (5, 0) the seed is 35, giving
            // variant 35 / 5 % 10 = 7. Every other field uses variant 0.
            const SheetRect f = floorTile(seed % 5 == 0 ? (seed / 5) % 10 : 0, level.floorDesign);
            BlitOpaque(bp, f.x, f.y, 32, 32, bx, by);
            // Edge marks towards start fields, exits and teleports beside.
            const std::array<std::pair<int, int>, 4> sides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
            for (std::size_t s = 0; s < 4; ++s) {
                const char n = cellAt(level, x + sides[s].first, y + sides[s].second);
                // Start fields and exits select EdgeMarks row 0, and any teleport kind selects row
                // 1. The side index s, in the order up, right, down, left, picks the column.
                const int value = (n == 'S' || n == 'E') ? 1 : (n == 'o' || n == 'O' || n == 'D' || n == 'X') ? 2 : 0;
                if (value == 0) continue;
                const EdgeMarkPicture& m = EdgeMarks[static_cast<std::size_t>(value - 1)][s];
                BlitTransparent(bp, m.picture.x, m.picture.y, m.picture.w, m.picture.h, bx + m.dx, by + m.dy);
            }
            // Adding the seed staggers animation phases between fields on the same tick.
            const int t = tick + seed;
            const auto sprite = [&](SheetRect r, int dx, int dy) {
                BlitTransparent(bp, r.x, r.y, r.w, r.h, bx + dx, by + dy);
            };
            const auto tile = [&](SheetRect r) { BlitOpaque(bp, r.x, r.y, r.w, r.h, bx, by); };
            const int colour = (x + 2 * y) % 6;
            // Ping-pong tables play frames up and back down without repeating the end frames; for
            // example, t % 18 = 12 gives PP10 frame 6.
            static constexpr int PP10[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1};
            static constexpr int PP6[10] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
            static constexpr int PP9[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1};
            // Special fields cover the floor just drawn with a full opaque tile, while items are
            // transparent sprites inset over it. Figures and plain floor draw nothing more here.
            switch (c) {
            case 'S': tile(startField(tick % 9)); break;
            case 'E': tile(exitField(tick % 9)); break;
            case 'o': tile(TeleportPlain); break;
            case 'D': tile(teleport(PP9[t % 16], 1)); break;
            case 'O': tile(teleport(PP9[t % 16], 2)); break;
            case 'X': tile(teleport(PP9[t % 16], 3)); break;
            case 'p': sprite(padlock(PP10[t % 18], colour), 2, 2); break;
            case 'k': sprite(key(t % 10, colour), 4, 4); break;
            case 'd': sprite(diamond(t % 6, colour), 4, 4); break;
            case 'h': sprite(heart(PP6[t % 10], seed % 2), 4, 4); break;
            case 'a': sprite(arrow(seed % 4), 4, 4); break;
            case 'b': sprite(bomb(t % 24), 4, 4); break;
            case 'B': sprite(explosiveBomb(t % 12), 4, 4); break;
            case 'n': sprite(number(t % 24, seed % 3), 6, 6); break;
            case 'r': sprite(repairSet(PP10[t % 18]), 4, 4); break;
            default: break;
            }
        }
    }
    // Figures after the ground, row by row so lower ones stand in front.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = cellAt(level, x, y);
            int figure = -1;
            if (c == 'P') figure = 0;
            if (c >= '1' && c <= '3') figure = c - '0';
            if (figure < 0) continue;
            const int facing = (x + y) % 4;
            const SheetRect r = figureWalk(figure, facing, StandingFrame);
            // Each sprite is placed 32 pixels above its field's corner, so it can reach into the
            // row above. Drawing row by row lets lower figures overdraw higher ones.
            BlitTransparent(bp, r.x, r.y, r.w, r.h, ox + 32 * x, oy + 32 * y - 32);
        }
    }
}

// Tiles the area with the panel background in 32×24 pieces, then stacks the sections from the top.
// The logo comes first, then rows 42 pixels apart for lives and energy, score, time, and bombs and
// repair sets, then two 84-pixel mission boxes. Each section is centred on its own block width,
// and every number shown is fixed sample text.
void drawPanelColumn(const BlitParams& bp, int ox, int oy, int width, int height)
{
    using namespace sheet;
    for (int y = 0; y < height; y += 24)
        for (int x = 0; x < width; x += 32)
            BlitOpaque(bp, PanelBackground.x, PanelBackground.y, 32, 24, ox + x, oy + y);
    // For the 176-wide column this puts x0 at ox + 16; the logo's halves sit 72 apart.
    const int x0 = ox + (width - 144) / 2;
    BlitTransparent(bp, LogoLeft.x, LogoLeft.y, LogoLeft.w, LogoLeft.h, x0, oy + 8);
    BlitTransparent(bp, LogoRight.x, LogoRight.y, LogoRight.w, LogoRight.h, x0 + 72, oy + 8);
    int y = oy + 84;
    BlitTransparent(bp, LivesLabel.x, LivesLabel.y, LivesLabel.w, LivesLabel.h, x0, y + 3);
    BlitTransparent(bp, EnergyLabel.x, EnergyLabel.y, EnergyLabel.w, EnergyLabel.h, x0 + 58, y + 3);
    DrawFontTextCentred(bp, "3", y + 12, x0 + 18);
    BlitTransparent(bp, EnergyBar.x, EnergyBar.y, 5 * 11, 22, x0 + 44, y + 12);
    y += 42;
    const int xs = ox + (width - 90) / 2;
    BlitTransparent(bp, ScoreLabel.x, ScoreLabel.y, ScoreLabel.w, ScoreLabel.h, xs + 11, y + 3);
    DrawFontText(bp, "012340", xs, y + 12);
    y += 42;
    const int xt = ox + (width - 142) / 2;
    BlitTransparent(bp, TimeLabel.x, TimeLabel.y, TimeLabel.w, TimeLabel.h, xt + 12, y + 3);
    BlitTransparent(bp, TimeLimitLabel.x, TimeLimitLabel.y, TimeLimitLabel.w, TimeLimitLabel.h, xt + 81, y + 3);
    DrawFontText(bp, "01:37", xt, y + 12);
    DrawFontText(bp, "05:00", xt + 69, y + 12);
    y += 42;
    const int xi = ox + (width - 138) / 2;
    BlitTransparent(bp, BombsLabel.x, BombsLabel.y, BombsLabel.w, BombsLabel.h, xi, y + 3);
    BlitTransparent(bp, RepairSetsLabel.x, RepairSetsLabel.y, RepairSetsLabel.w, RepairSetsLabel.h, xi + 69, y + 3);
    DrawFontTextCentred(bp, "2", y + 12, xi + 22);
    DrawFontTextCentred(bp, "1", y + 12, xi + 91);
    y += 42;
    const int xm = ox + (width - 144) / 2;
    BlitTransparent(bp, MissionBoxTitle.x, MissionBoxTitle.y, MissionBoxTitle.w, MissionBoxTitle.h, xm, y + 5);
    const SheetRect icon = missionIconDiamond(3);
    BlitTransparent(bp, icon.x, icon.y, icon.w, icon.h, xm + 11, y + 43);
    BlitTransparent(bp, MissionLabelDiamonds.x, MissionLabelDiamonds.y, 64, 10, xm + 45, y + 27);
    BlitTransparent(bp, MissionLabelRemaining.x, MissionLabelRemaining.y, 64, 10, xm + 45, y + 37);
    DrawFontTextCentred(bp, "6", y + 51, xm + 77);
    y += 84;
    BlitTransparent(bp, MissionBoxTitle.x, MissionBoxTitle.y, MissionBoxTitle.w, MissionBoxTitle.h, xm, y + 5);
    const SheetRect robot = missionIconRobots(2);
    BlitTransparent(bp, robot.x, robot.y, robot.w, robot.h, xm + 11, y + 22);
    BlitTransparent(bp, MissionLabelRobots.x, MissionLabelRobots.y, 64, 10, xm + 45, y + 27);
    BlitTransparent(bp, MissionLabelRemaining.x, MissionLabelRemaining.y, 64, 10, xm + 45, y + 37);
    DrawFontTextCentred(bp, "12", y + 51, xm + 77);
}

// Draws six slots side by side, each slotWidth wide with 16-pixel gaps, and centres a 48-pixel
// group in each: a 16-wide icon, then 12-wide digits at +24 and +36. Background pieces are clipped
// at the slot edges. For a width of 110, the column at x = 96 is 14 wide; for a height of 30, the
// second row is 6 tall.
void drawKeySlots(const BlitParams& bp, int ox, int oy, int slotWidth, int slotHeight)
{
    using namespace sheet;
    for (int i = 0; i < 6; ++i) {
        const int sx = ox + i * (slotWidth + 16);
        for (int y = 0; y < slotHeight; y += 24)
            for (int x = 0; x < slotWidth; x += 32) {
                const SheetRect bg = keySlotBackground(i);
                BlitOpaque(bp, bg.x, bg.y, std::min(32, slotWidth - x), std::min(24, slotHeight - y), sx + x, oy + y);
            }
        const int ix = sx + (slotWidth - 48) / 2, iy = oy + (slotHeight - 16) / 2;
        const SheetRect icon = keySlotIcon(i);
        BlitOpaque(bp, icon.x, icon.y, 16, 16, ix, iy);
        // The sample counts i × 7 % 13 are 0, 7, 1, 8, 2, 9 for slots 0–5, so only slot 0 shows 0
        // and gets dimmed.
        const int n = i * 7 % 13;
        if (n > 9) BlitOpaque(bp, keySlotDigit(n / 10, i).x, keySlotDigit(n / 10, i).y, 12, 16, ix + 24, iy);
        BlitOpaque(bp, keySlotDigit(n % 10, i).x, keySlotDigit(n % 10, i).y, 12, 16, ix + 36, iy);
        if (n == 0)
            for (int y = 0; y < slotHeight; y += 16)
                for (int x = 0; x < slotWidth; x += 32)
                    BlitTransparent(bp, DimmingPattern.x, DimmingPattern.y, std::min(32, slotWidth - x),
                                    std::min(16, slotHeight - y), sx + x, oy + y);
    }
}

} // namespace

RgbImage contactSheet(const IndexedArt& art) { return toRgb(art.picture, art.colours, true); }

// Everything is drawn in palette indices, the same data the game blits, and converted to RGB only
// at the end. The checkerboard is off here, so index 0 shows as its palette colour.
RgbImage previewScene(const IndexedArt& art, int scale)
{
    using namespace sheet;
    constexpr int W = 800, H = 760;
    IndexedImage buffer(W, H, 0);
    const BlitParams bp = blitParams(art.picture, buffer);

    // The level is 12 fields (384 pixels) wide, and the panel at 392 and the sign's offset are
    // measured from that width.
    const PreviewLevel main{{
                                "   #######  ",
                                "  ##.k..d#  ",
                                " ##.P..p.##o",
                                " #..#..#..#.",
                                " #.1#S.##.D.",
                                " #..#.....#.",
                                " ##...2h.##O",
                                "  ##a.b.E#  ",
                                "   ###.###  ",
                                " n r..3..B X",
                            },
                            256,
                            256};
    drawLevel(bp, main, 0, 0, 3);
    drawPanelColumn(bp, 12 * 32 + 8, 0, 176, 472);
    // Performance meter and demonstration sign over the play field, as the game draws them.
    BlitOpaque(bp, PerformanceMeter.x, PerformanceMeter.y, 64, 29, 10, 10);
    // The ten bar cells use cell pictures 0, 2, …, 18, and the marker sits over cell 4.
    for (int i = 0; i < 10; ++i) {
        const SheetRect cell = performanceBarCell(i * 2);
        BlitOpaque(bp, cell.x, cell.y, 6, 6, 12 + 6 * i, 12);
    }
    BlitTransparent(bp, PerformanceMarker.x, PerformanceMarker.y, 8, 8, 11 + 6 * 4, 11);
    DrawFontTextCentred(bp, "82%", 18, 42);
    const SheetRect sign = demoSign(2);
    BlitTransparent(bp, sign.x, sign.y, sign.w, sign.h, 12 * 32 - 79, 12);

    // Each design once, with the pause box over the last one.
    for (int d = 0; d < 5; ++d) {
        // The same small room is drawn five times, 160 pixels apart at y = 340. Each copy uses
        // design row d for walls and floors and tick d, so the frames differ too.
        const PreviewLevel small{{"#####", "#.k.#", "#.P##", "#....", "## ##"},
                                 DesignRows[static_cast<std::size_t>(d)],
                                 DesignRows[static_cast<std::size_t>(d)]};
        drawLevel(bp, small, 160 * d, 340, d);
    }
    // Darkens the fifth room's 160×160 area before the pause box is drawn over it.
    for (int y = 340; y < 500; y += 16)
        for (int x = 640; x < 800; x += 32) BlitTransparent(bp, DimmingPattern.x, DimmingPattern.y, 32, 16, x, y);
    DrawBox(bp, 648, 370, 144, 96, 1, 0, true);
    DrawFontTextCentred(bp, "PAUSED", 390, 720);
    DrawFontTextCentred(bp, "Continue", 420, 720);

    drawKeySlots(bp, 12, 512, 110, 30);
    DrawFontText(bp, "The quick brown fox jumps over the lazy dog 0123456789", 4, 556);
    DrawFontText(bp, "\xC0\xC9\xCE\xD5\xDC \xE0\xE9\xEE\xF5\xFC \xDF\xE7\xF1 \xA9\xAE\xB0\xBD\xBF\xA1 {[(<@#$%&*>)]}",
                 4, 580);

    // The start picture beside its backdrop.
    for (int y = 610; y < H; y += 16)
        for (int x = -((y - 610) % 112); x < 420; x += 112)
            BlitOpaque(bp, StartBackdropStrip.x, StartBackdropStrip.y, 112, 16, x, y);
    // Each backdrop strip row above starts (y − 610) % 112 pixels further left, for example at x =
    // −16 for y = 626, so the pattern slants. This copies a 352×150 window from 70 rows into the
    // start picture, to the right of those strips.
    BlitOpaque(bp, StartPictureShort.x, StartPictureShort.y + 70, 352, 150, 440, 610);
    // The start menu's highlight behind its text.
    const int mx = 40, my = 640;
    for (int i = 0; i < 2; ++i) {
        // Button 0 uses the normal highlight and button 1 the pressed one. Each button is 4 + 4 ×
        // 10 + 4 = 48 pixels tall and starts 3 pixels above its first text line; the buttons are
        // 51 pixels apart.
        const int top = my + 51 * i - 3, sx = i == 0 ? ButtonHighlightNormalX : ButtonHighlightPressedX;
        BlitTransparent(bp, sx, ButtonTopEdgeY, 110, 4, mx, top);
        for (int k = 0; k < 4; ++k) BlitTransparent(bp, sx, ButtonMiddleY, 110, 10, mx, top + 4 + 10 * k);
        BlitTransparent(bp, sx, ButtonBottomEdgeY, 110, 4, mx, top + 44);
    }
    DrawFontTextCentred(bp, "New", my, mx + 55);
    DrawFontTextCentred(bp, "Game", my + 20, mx + 55);
    DrawFontTextCentred(bp, "Start", my + 51, mx + 55);
    DrawFontTextCentred(bp, "At Level ...", my + 71, mx + 55);

    const RgbImage one = toRgb(buffer, art.colours, false);
    return scale <= 1 ? one : enlargedPart(one, 0, 0, one.width, one.height, scale);
}

// Clamps the rectangle into the picture, so a part hanging off an edge is cut and one wholly
// outside yields an empty picture; a scale below 1 counts as 1. Output pixel (x, y) copies source
// pixel (x0 + x / scale, y0 + y / scale): with scale 3, output columns 0–2 all repeat column x0.
RgbImage enlargedPart(const RgbImage& image, int x0, int y0, int w, int h, int scale)
{
    RgbImage big;
    x0 = std::clamp(x0, 0, image.width);
    y0 = std::clamp(y0, 0, image.height);
    w = std::clamp(w, 0, image.width - x0);
    h = std::clamp(h, 0, image.height - y0);
    scale = std::max(scale, 1);
    big.width = w * scale;
    big.height = h * scale;
    big.rgb.resize(static_cast<std::size_t>(big.width * big.height * 3));
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            for (int k = 0; k < 3; ++k)
                big.rgb[static_cast<std::size_t>((y * big.width + x) * 3 + k)] =
                    image.rgb[static_cast<std::size_t>(((y0 + y / scale) * image.width + x0 + x / scale) * 3 + k)];
    return big;
}

} // namespace zx::gfxgen
