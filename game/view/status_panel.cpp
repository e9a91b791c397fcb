/*
 * Draws the boxes that report lives and energy, score, time, carried items and mission, plus the
 * key slots. Every box routine paints the panel background into the back buffer's top-left corner,
 * draws its labels from the sheet and its numbers with the font, then copies that corner to a
 * fixed row of the right panel. The boxes sit at T + 12, T + 54, T + 96, T + 138 and T + 180, 42
 * rows apart for the 34-row boxes. Key slots take the same path into their slot of the bottom
 * panel.
 */
#include "game/view/status_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"
#include "game/view/panel_background.h"

namespace zx {

namespace {

using Text = std::array<char, 32>;

Text number(const char* format, long value)
{
    Text t{};
    // The zeroed 32-byte buffer keeps the text terminated; longer output is cut short by snprintf.
    std::snprintf(t.data(), t.size(), format, value);
    return t;
}

// Minutes (up to 99) and seconds, as the clock shows game time and time limits.
Text minutesSeconds(std::int32_t ms)
{
    Text t{};
    // Minutes wrap at 100: 3,725,000 ms shows 62:05, and 6,100,000 ms shows 01:40.
    std::snprintf(t.data(), t.size(), "%02ld:%02ld", static_cast<long>(ms / 60000 % 100),
                  static_cast<long>(ms / 1000 % 60));
    return t;
}

void blit(const BlitParams& p, SheetRect r, std::int32_t x, std::int32_t y)
{
    BlitTransparent(p, r.x, r.y, r.w, r.h, x, y);
}

// Leaves 12 pixels on each side of the panel.
std::int32_t boxWidth(const ViewSurfaces& v) { return v.layout.rw - 24; }

// Copies the finished box from the back buffer's corner to the right panel, `top` rows below the
// panel's top section.
void showBox(const ViewSurfaces& v, std::int32_t top, std::int32_t height)
{
    BitBlt(v.surface, v.layout.rx + 12, v.layout.ry + top, boxWidth(v), height, v.backBuffer, 0, 0);
}

} // namespace

void DrawLogoBox(const ViewSurfaces& v)
{
    const BlitParams p = v.blitParams();
    drawPanelBackground(p, boxWidth(v), LogoBoxHeight);
    // Centres the 144-pixel logo, whose two halves start 72 pixels apart.
    const std::int32_t x0 = (v.layout.rw - 144) / 2;
    blit(p, sheet::LogoLeft, x0, 8);
    blit(p, sheet::LogoRight, x0 + 72, 8);
    showBox(v, 12, LogoBoxHeight);
}

void DrawLivesBox(const ViewSurfaces& v, const GameState& g)
{
    const BlitParams p = v.blitParams();
    drawPanelBackground(p, boxWidth(v), SmallBoxHeight);
    const std::int32_t x0 = (v.layout.rw - 144) / 2;
    blit(p, sheet::LivesLabel, x0, 3);
    blit(p, sheet::EnergyLabel, x0 + 58, 3);
    DrawFontTextCentred(p, number("%ld", g.lives).data(), 12, x0 + 18);
    // 5 pixels per point; worked out wide so that no saved energy overflows (a bar wider than the
    // sheet is not drawn at all).
    const SheetRect bar = sheet::EnergyBar;
    // Energy 20 gives a bar 100 pixels wide; negative energy gives width 0.
    const std::int64_t barWidth = std::clamp<std::int64_t>(5 * std::int64_t{g.energy}, 0, sheet::MinWidth + 1);
    BlitTransparent(p, bar.x, bar.y, static_cast<std::int32_t>(barWidth), bar.h, x0 + 44, 12);
    showBox(v, v.layout.T + 12, SmallBoxHeight);
}

void DrawScoreBox(const ViewSurfaces& v, const GameState& g)
{
    const BlitParams p = v.blitParams();
    drawPanelBackground(p, boxWidth(v), SmallBoxHeight);
    const std::int32_t x0 = (v.layout.rw - 90) / 2;
    blit(p, sheet::ScoreLabel, x0 + 11, 3);
    // Zero-padded to six digits: 1234 shows as 001234, and a larger score just shows more digits.
    DrawFontText(p, number("%06ld", g.score).data(), x0, 12);
    showBox(v, v.layout.T + 54, SmallBoxHeight);
}

void DrawTimeBox(const ViewSurfaces& v, const GameState& g, const SimSettings& settings)
{
    const BlitParams p = v.blitParams();
    drawPanelBackground(p, boxWidth(v), SmallBoxHeight);
    const std::int32_t x0 = (v.layout.rw - 142) / 2;
    blit(p, sheet::TimeLabel, x0 + 12, 3);
    blit(p, sheet::TimeLimitLabel, x0 + 81, 3);
    DrawFontText(p, minutesSeconds(g.elapsedMs).data(), x0, 12);
    // The setting is checked before the level's limit, so a level without a limit still shows OFF
    // when time limits are off.
    if (settings.ZeitlimitEinAus == 0) DrawFontTextCentred(p, "OFF", 12, x0 + 94);
    else if (g.level.timeLimitMs == NoTimeLimit) DrawFontTextCentred(p, "NONE", 12, x0 + 94);
    else DrawFontText(p, minutesSeconds(g.level.timeLimitMs).data(), x0 + 69, 12);
    showBox(v, v.layout.T + 96, SmallBoxHeight);
}

void DrawItemsBox(const ViewSurfaces& v, const GameState& g)
{
    const BlitParams p = v.blitParams();
    drawPanelBackground(p, boxWidth(v), SmallBoxHeight);
    const std::int32_t x0 = (v.layout.rw - 138) / 2;
    blit(p, sheet::BombsLabel, x0, 3);
    blit(p, sheet::RepairSetsLabel, x0 + 69, 3);
    DrawFontTextCentred(p, number("%ld", g.bombs).data(), 12, x0 + 22);
    DrawFontTextCentred(p, number("%ld", g.repairSets).data(), 12, x0 + 91);
    showBox(v, v.layout.T + 138, SmallBoxHeight);
}

void DrawMissionBox(const ViewSurfaces& v, const GameState& g, const SimSettings& settings)
{
    const BlitParams p = v.blitParams();
    const std::int32_t height = v.layout.M;
    drawPanelBackground(p, boxWidth(v), height);
    const std::int32_t x0 = (v.layout.rw - 144) / 2;
    // Centres an 80-row layout in the box; in the 80-row compact box y0 is 0.
    const std::int32_t y0 = (height - 80) / 2;
    blit(p, sheet::MissionBoxTitle, x0, y0 + 5);

    const std::uint32_t mission = g.level.mission;
    const auto state = [&](const char* text) { DrawFontTextCentred(p, text, y0 + 37, x0 + 60); };
    // The checks run in order: the setting, then an unusable mission, then completion. Only a
    // live, known mission reaches the icon and counter.
    if (settings.MissionenEinAus == 0) {
        state("OFF");
    } else if (mission == 0 || !isKnownMission(mission)) {
        // A type or colour the game does not know (from a hand-made level or saved game) has no
        // icon or counter to show: it reads like no mission at all.
        state("NONE");
    } else if (g.missionDone == 1) {
        state("COMPLETE");
    } else {
        const auto c = static_cast<std::int32_t>(missionColour(mission));
        const auto i = static_cast<std::size_t>(c);
        std::int32_t counter = 0;
        switch (missionType(mission)) {
        case MissionDestroyRobots:
            blit(p, sheet::missionIconRobots(c), x0 + 11, y0 + 22);
            blit(p, sheet::MissionLabelRobots, x0 + 45, y0 + 27);
            counter = g.robotsDestroyed[i - 1];
            break;
        case MissionCollectDiamonds:
            blit(p, sheet::missionIconDiamond(c), x0 + 11, y0 + 43);
            blit(p, sheet::MissionLabelDiamonds, x0 + 45, y0 + 27);
            counter = g.diamondsCollected[i];
            break;
        default: // MissionOpenPadlocks
            blit(p, sheet::missionIconPadlock(c), x0 + 11, y0 + 36);
            blit(p, sheet::MissionLabelPadlocks, x0 + 45, y0 + 27);
            counter = g.padlocksOpened[i];
            break;
        }
        blit(p, sheet::MissionLabelRemaining, x0 + 45, y0 + 37);
        // Converting to long before subtracting lets the result go below zero instead of wrapping.
        const long remaining = static_cast<long>(missionCount(mission)) - counter;
        DrawFontTextCentred(p, number("%ld", remaining).data(), y0 + 51, x0 + 77);
    }
    // With M = rh - T - 192 from the layout, the box ends 12 rows above the panel's bottom; when M
    // is capped at 80 the rows below it stay empty.
    showBox(v, v.layout.T + 180, height);
}

void DrawKeySlot(const ViewSurfaces& v, const GameState& g, std::int32_t colour)
{
    if (colour < 0 || colour >= KeySlotCount) return;
    const auto i = static_cast<std::size_t>(colour);
    const BlitParams p = v.blitParams();
    const std::int32_t w = v.layout.slotWidth[i];
    const std::int32_t h = v.layout.slotHeight;
    const std::int32_t n = g.keys[i];

    const SheetRect tile = sheet::keySlotBackground(colour);
    // Tiles the slot's background; the last tile in a row or column may run past w or h, beyond
    // what is copied.
    for (std::int32_t x = 0; x < w; x += tile.w)
        for (std::int32_t y = 0; y < h; y += tile.h) BlitOpaque(p, tile.x, tile.y, tile.w, tile.h, x, y);

    // Centres a 48 × 16 block: the icon at its left, the tens digit at +24 and the ones digit at
    // +36. Seven keys show 7 alone; 42 keys show 4 and 2.
    const std::int32_t left = (w - 48) / 2;
    const std::int32_t top = (h - 16) / 2;
    const SheetRect icon = sheet::keySlotIcon(colour);
    BlitOpaque(p, icon.x, icon.y, icon.w, icon.h, left, top);
    const auto digit = [&](std::int32_t d, std::int32_t x) {
        const SheetRect r = sheet::keySlotDigit(d, colour);
        BlitOpaque(p, r.x, r.y, r.w, r.h, x, top);
    };
    // Two digits at most: a hundredth key shows as 00.
    if (n > 9) digit(n / 10 % 10, left + 24);
    digit(n % 10, left + 36);

    // An empty slot gets the dimming pattern laid transparently over the whole slot, icon and
    // digit included.
    if (n == 0) {
        const SheetRect dim = sheet::DimmingPattern;
        for (std::int32_t x = 0; x < w; x += dim.w)
            for (std::int32_t y = 0; y < h; y += dim.h) BlitTransparent(p, dim.x, dim.y, dim.w, dim.h, x, y);
    }
    BitBlt(v.surface, v.layout.slotX[i], v.layout.slotY, w, h, v.backBuffer, 0, 0);
}

void DrawStatusPanel(const ViewSurfaces& v, const GameState& g, const SimSettings& settings)
{
    // T is 88 exactly when computeLayout found the panel at least 360 rows high; otherwise there
    // is no room above the boxes.
    if (v.layout.T == 88) DrawLogoBox(v);
    DrawLivesBox(v, g);
    DrawScoreBox(v, g);
    DrawTimeBox(v, g, settings);
    DrawItemsBox(v, g);
    DrawMissionBox(v, g, settings);
    for (std::int32_t colour = 0; colour < KeySlotCount; ++colour) DrawKeySlot(v, g, colour);
}

} // namespace zx
