/*
 * Checks the status panel's drawing in the 576 × 432 start-up window and in two other sizes, first
 * one box at a time and then the whole panel. Each test fills a GameState and SimSettings, calls
 * one Draw function through the fixture's v(), and reads back the window's IndexedImage, where
 * every pixel not written keeps the Untouched value. boxSpans checks that a box covers exactly its
 * rectangle. shows and showsText compare sheet pictures and text at window positions, and
 * showsBackground compares an area with the tiled panel background. KeySlotTest reuses the fixture
 * for the six key slots along the window's bottom, whose background tile depends on the colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/view/status_panel.h"
#include "tests/game/view/view_fixture.h"

namespace zx {
namespace {

using test::allPixels;
using test::shows;
using test::showsText;
using test::showsTextCentred;
using test::Untouched;

// The start-up window: right panel at x 410, 166 wide, logo section 88, mission box 96 high. Every
// box is shown from x 422 (rx + 12), 142 pixels wide.
class PanelTest : public ::testing::Test {
protected:
    // Defaults every case starts from: three lives print as "3", energy 15 gives the full 75-pixel
    // bar, and NoTimeLimit is what the time box reads as NONE when limits are on.
    PanelTest()
    {
        g.lives = 3;
        g.energy = 15;
        g.level.timeLimitMs = NoTimeLimit;
    }

    // Built anew on each call from the current window, so a test that assigns w a new window draws
    // into that one.
    ViewSurfaces v() { return w.surfaces(); }
    const IndexedImage& screen() const { return w.surface.pixels; }

    // The panel background's pixel at (x, y) of a box.
    static std::uint8_t background(std::int32_t x, std::int32_t y)
    {
        // The background tile is 32 × 24 and repeats, so a box-relative point is wrapped into it:
        // box (40, 30) reads the tile at (8, 6).
        return test::testSheetPixel(sheet::PanelBackground.x + x % 32, sheet::PanelBackground.y + y % 24);
    }

    // Whether the w × h area at (x, y) of the box shown at window (boxLeft, boxTop) is plain
    // background.
    bool showsBackground(std::int32_t boxLeft, std::int32_t boxTop, std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height) const
    {
        // x and y are relative to the box, which keeps them in step with the tile's own
        // coordinates; each pixel is read at window (boxLeft + i, boxTop + j).
        for (std::int32_t j = y; j < y + height; ++j)
            for (std::int32_t i = x; i < x + width; ++i)
                if (screen().at(boxLeft + i, boxTop + j) != background(i, j)) return false;
        return true;
    }

    // Whether exactly the box's rectangle was copied to the window: the lines around it are untouched.
    bool boxSpans(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) const
    {
        // The inside must have at least one written pixel, and the one-pixel lines just outside
        // each side must all be untouched; the four corner pixels are not checked. A box drawn one
        // pixel too wide or too low fails on that side's line.
        return !allPixels(screen(), left, top, width, height, Untouched) &&
               allPixels(screen(), left - 1, top, 1, height, Untouched) &&
               allPixels(screen(), left + width, top, 1, height, Untouched) &&
               allPixels(screen(), left, top - 1, width, 1, Untouched) &&
               allPixels(screen(), left, top + height, width, 1, Untouched);
    }

    // The start-up size. Its layout leaves 12 pixels of panel on either side of each box: 166 - 24
    // = 142.
    WindowView w = test::makeWindow(576, 432);
    GameState g;
    SimSettings settings;
};

TEST_F(PanelTest, LogoBox)
{
    // The logo box starts at y 12 and is 80 high, ending at 92; the 8-pixel gap that follows puts
    // the lives box at 100. The top 8 rows of the logo box are bare background.
    DrawLogoBox(v());
    EXPECT_TRUE(boxSpans(422, 12, 142, 80));
    EXPECT_TRUE(shows(screen(), 433, 20, sheet::LogoLeft, true));
    EXPECT_TRUE(shows(screen(), 505, 20, sheet::LogoRight, true));
    EXPECT_TRUE(showsBackground(422, 12, 0, 0, 142, 8));
}

TEST_F(PanelTest, LivesBoxShowsLivesAndAnEnergyBarOfFivePixelsAPoint)
{
    struct Case {
        std::int32_t energy;
        std::int32_t barWidth;
    };
    // Five pixels per point: 15 → 75, 7 → 35, 1 → 5. Zero and negative energy draw no bar at all.
    for (const Case c : {Case{15, 75}, Case{7, 35}, Case{1, 5}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.energy);
        g.energy = c.energy;
        DrawLivesBox(v(), g);
        EXPECT_TRUE(boxSpans(422, 100, 142, 34));
        EXPECT_TRUE(shows(screen(), 433, 103, sheet::LivesLabel, true));
        EXPECT_TRUE(shows(screen(), 491, 103, sheet::EnergyLabel, true));
        EXPECT_TRUE(showsTextCentred(screen(), 451, 112, "3"));
        const SheetRect bar = sheet::EnergyBar;
        // A zero-width rectangle is no picture to compare, so the bar is only checked when it has
        // width.
        if (c.barWidth > 0) {
            EXPECT_TRUE(shows(screen(), 477, 112, {bar.x, bar.y, c.barWidth, bar.h}, true));
        }
        // The bar starts at box x 55 (window 477) and has room for 75 pixels. Whatever it leaves,
        // from 55 + barWidth to 130, must be plain background for 22 rows down from box y 12. At
        // energy 7 that span starts at x 90 and is 40 wide.
        EXPECT_TRUE(showsBackground(422, 100, 55 + c.barWidth, 12, 75 - c.barWidth, 22));
    }
}

TEST_F(PanelTest, ScoreBoxShowsSixDigitsOrMore)
{
    // Scores have at least six digits with leading zeros, and more when the score needs them:
    // 1234567 keeps all seven.
    for (const auto& [score, text] :
         {std::pair{1234, "001234"}, std::pair{0, "000000"}, std::pair{1234567, "1234567"}}) {
        SCOPED_TRACE(text);
        g.score = score;
        DrawScoreBox(v(), g);
        EXPECT_TRUE(boxSpans(422, 142, 142, 34));
        EXPECT_TRUE(shows(screen(), 471, 145, sheet::ScoreLabel, true));
        // Left-aligned at box x 38, so a seven-digit score grows to the right.
        EXPECT_TRUE(showsText(screen(), 460, 154, text));
    }
}

TEST_F(PanelTest, TimeBox)
{
    struct Case {
        std::int32_t elapsedMs;
        std::int32_t timeLimitMs;
        std::int32_t timeLimitsOn;
        const char* elapsed;
        const char* limit; // shown left at x0 + 69
        const char* word;  // or centred at x0 + 94
    };
    // Elapsed time is shown as whole minutes and seconds of elapsedMs. 3599000 ms is 3599 s, shown
    // as 59:59, and 61999 ms truncates to 61 s, shown as 01:01. 6000000 ms is 100 minutes and
    // shows as 00. A limit of 90000 prints as 01:30 and 5999000 as 99:59. With ZeitlimitEinAus at
    // 0 the limit side reads OFF whatever the level's limit; with it on and NoTimeLimit it reads
    // NONE.
    for (const Case c :
         {Case{0, NoTimeLimit, 1, "00:00", nullptr, "NONE"}, Case{3599000, 90000, 1, "59:59", "01:30", nullptr},
          Case{6000000, 90000, 1, "00:00", "01:30", nullptr}, // 100 minutes wrap to 00
          Case{61999, 5999000, 1, "01:01", "99:59", nullptr}, Case{1000, 90000, 0, "00:01", nullptr, "OFF"},
          Case{1000, NoTimeLimit, 0, "00:01", nullptr, "OFF"}}) {
        SCOPED_TRACE(std::to_string(c.elapsedMs) + " limit " + std::to_string(c.timeLimitMs));
        g.elapsedMs = c.elapsedMs;
        g.level.timeLimitMs = c.timeLimitMs;
        settings.ZeitlimitEinAus = c.timeLimitsOn;
        // Refilled for each case so that boxSpans and the text checks see only this case's
        // drawing.
        w.surface.pixels.fill(Untouched);
        DrawTimeBox(v(), g, settings);
        EXPECT_TRUE(boxSpans(422, 184, 142, 34));
        EXPECT_TRUE(shows(screen(), 446, 187, sheet::TimeLabel, true));
        EXPECT_TRUE(shows(screen(), 515, 187, sheet::TimeLimitLabel, true));
        // Window x 434 is box x 12. The limit's 503 and the centred word's 528 are box x 81 and
        // 106, which are the x0 + 69 and x0 + 94 of the Case comments with x0 = 12.
        EXPECT_TRUE(showsText(screen(), 434, 196, c.elapsed));
        if (c.limit != nullptr) {
            EXPECT_TRUE(showsText(screen(), 503, 196, c.limit));
        }
        if (c.word != nullptr) {
            EXPECT_TRUE(showsTextCentred(screen(), 528, 196, c.word));
        }
    }
}

TEST_F(PanelTest, ItemsBox)
{
    // Both counts are centred under their labels, so "11" is centred at 527 just as "2" is at 458.
    g.bombs = 2;
    g.repairSets = 11;
    DrawItemsBox(v(), g);
    EXPECT_TRUE(boxSpans(422, 226, 142, 34));
    EXPECT_TRUE(shows(screen(), 436, 229, sheet::BombsLabel, true));
    EXPECT_TRUE(shows(screen(), 505, 229, sheet::RepairSetsLabel, true));
    EXPECT_TRUE(showsTextCentred(screen(), 458, 238, "2"));
    EXPECT_TRUE(showsTextCentred(screen(), 527, 238, "11"));
}

// The mission box: shown at (422, 268), 96 high; x0 = 11, y0 = 8.
TEST_F(PanelTest, MissionBoxStates)
{
    struct Case {
        const char* name;
        std::uint32_t mission;
        std::int32_t missionsOn;
        std::int32_t missionDone;
        const char* word;
    };
    // As the cases read, makeMission takes a type, a kind or colour, and a count: type 1 is
    // robots, 2 diamonds, 3 padlocks. OFF wins over everything, a done mission included. Mission 0
    // reads NONE, and a done mission of a known type reads COMPLETE. Types 5 and 7, robot kinds 0
    // and 4, diamond colour 6 and padlock colour 15 all fall back to NONE, even when done.
    for (const Case c : {
             Case{"missions off", makeMission(2, 3, 10), 0, 0, "OFF"},
             Case{"no mission", 0, 1, 0, "NONE"},
             Case{"done", makeMission(3, 1, 2), 1, 1, "COMPLETE"},
             Case{"done, missions off", makeMission(3, 1, 2), 0, 1, "OFF"},
             Case{"unknown type", makeMission(5, 1, 2), 1, 0, "NONE"},
             Case{"unknown type, done", makeMission(7, 0, 2), 1, 1, "NONE"},
             Case{"robot kind 0", makeMission(1, 0, 2), 1, 0, "NONE"},
             Case{"robot kind 4", makeMission(1, 4, 2), 1, 0, "NONE"},
             Case{"diamond colour 6", makeMission(2, 6, 2), 1, 0, "NONE"},
             Case{"padlock colour 15", makeMission(3, 15, 2), 1, 0, "NONE"},
         }) {
        SCOPED_TRACE(c.name);
        g.level.mission = c.mission;
        g.missionDone = c.missionDone;
        settings.MissionenEinAus = c.missionsOn;
        w.surface.pixels.fill(Untouched);
        DrawMissionBox(v(), g, settings);
        EXPECT_TRUE(boxSpans(422, 268, 142, 96));
        // The title sits at (x0, y0 + 5) of the box: 433 = 422 + 11 and 281 = 268 + 8 + 5.
        EXPECT_TRUE(shows(screen(), 433, 281, sheet::MissionBoxTitle, true));
        // The word is centred at (x0 + 60, y0 + 37): 493 = 422 + 11 + 60 and 313 = 268 + 8 + 37.
        EXPECT_TRUE(showsTextCentred(screen(), 493, 313, c.word));
        // Nothing but the title and the word: no icon and no label.
        EXPECT_TRUE(showsBackground(422, 268, 22, 30, 24, 15));
        // These two rectangles, at box (22, 30) and (56, 35), are where the next test finds the
        // icon and the kind label.
        EXPECT_TRUE(showsBackground(422, 268, 56, 35, 64, 10));
    }
}

TEST_F(PanelTest, MissionBoxShowsIconLabelAndWhatRemains)
{
    struct Case {
        const char* name;
        std::uint32_t mission;
        SheetRect icon;
        std::int32_t iconX, iconY; // window
        SheetRect label;
        const char* remaining;
    };
    // Counters the missions subtract from: what remains is the asked count less the counter for
    // that kind or colour. Robots are counted at kind - 1, so yellow robots (kind 2) read
    // robotsDestroyed[1] and green ones (kind 3) read robotsDestroyed[2].
    g.diamondsCollected[3] = 4;
    g.padlocksOpened[5] = 1;
    g.robotsDestroyed[1] = 2; // yellow robots
    g.robotsDestroyed[2] = 9;
    for (const Case c : {
             // Red diamonds: 10 asked less 4 collected leaves 6. Blue padlocks: 3 less 1 leaves 2.
             // Yellow robots: 7 less 2 leaves 5. Green robots: 4 less 9 gives -5, printed with its
             // sign rather than stopped at 0. The icon's y depends on the type (319, 312 or 298),
             // while its x stays at 444.
             Case{"red diamonds", makeMission(2, 3, 10), sheet::missionIconDiamond(3), 444, 319,
                  sheet::MissionLabelDiamonds, "6"},
             Case{"blue padlocks", makeMission(3, 5, 3), sheet::missionIconPadlock(5), 444, 312,
                  sheet::MissionLabelPadlocks, "2"},
             Case{"yellow robots", makeMission(1, 2, 7), sheet::missionIconRobots(2), 444, 298,
                  sheet::MissionLabelRobots, "5"},
             Case{"green robots, more than asked", makeMission(1, 3, 4), sheet::missionIconRobots(3), 444, 298,
                  sheet::MissionLabelRobots, "-5"},
         }) {
        SCOPED_TRACE(c.name);
        g.level.mission = c.mission;
        w.surface.pixels.fill(Untouched);
        DrawMissionBox(v(), g, settings);
        EXPECT_TRUE(shows(screen(), 433, 281, sheet::MissionBoxTitle, true));
        EXPECT_TRUE(shows(screen(), c.iconX, c.iconY, c.icon, true));
        EXPECT_TRUE(shows(screen(), 478, 303, c.label, true));
        EXPECT_TRUE(shows(screen(), 478, 313, sheet::MissionLabelRemaining, true));
        // The remaining count is centred at box (88, 59), under the Remaining label at box (56,
        // 45).
        EXPECT_TRUE(showsTextCentred(screen(), 510, 327, c.remaining));
    }
}

TEST_F(PanelTest, MissionBoxIsCentredInItsHeight)
{
    // The largest window has an 80-pixel mission box: y0 = 0, shown at 88 + 180 = 268.
    w = test::makeWindow(774, 568);
    // Mission 0 reads NONE.
    g.level.mission = 0;
    DrawMissionBox(v(), g, settings);
    // rx 602, rw 172: x0 = 14.
    EXPECT_TRUE(boxSpans(614, 268, 148, 80));
    // rw 172 leaves a 148-wide box. The mission contents are 120 × 80 and centred, so x0 = (148 -
    // 120) / 2 = 14 and y0 = (80 - 80) / 2 = 0. The same rule gives x0 11 and y0 8 for the
    // start-up window's 142 × 96 box.
    EXPECT_TRUE(shows(screen(), 628, 273, sheet::MissionBoxTitle, true));
    EXPECT_TRUE(showsTextCentred(screen(), 614 + 14 + 60, 268 + 37, "NONE"));
}

// Key slots of the start-up window: y 390, 30 high; slot 0 at x 12, 79 wide; slot 4 at x 392, 78 wide.
// The icon and digits sit at ((w - 48) / 2, 7) = (15, 7) of the slot.
class KeySlotTest : public PanelTest {
protected:
    // Each colour has its own background tile, 32 × 24 and repeated like the panel's.
    static std::uint8_t slotBackground(std::int32_t colour, std::int32_t x, std::int32_t y)
    {
        const SheetRect tile = sheet::keySlotBackground(colour);
        return test::testSheetPixel(tile.x + x % 32, tile.y + y % 24);
    }

    // Every slot starts at window y 390, so only the slot's left edge is passed in.
    bool showsSlotBackground(std::int32_t colour, std::int32_t slotLeft, std::int32_t x, std::int32_t y,
                             std::int32_t width, std::int32_t height) const
    {
        for (std::int32_t j = y; j < y + height; ++j)
            for (std::int32_t i = x; i < x + width; ++i)
                if (screen().at(slotLeft + i, 390 + j) != slotBackground(colour, i, j)) return false;
        return true;
    }
};

TEST_F(KeySlotTest, SlotWidthsFollowTheLayout)
{
    // Slots are spaced by their width plus 16: 12, 107, 202 and 297 for the 79-wide ones, then 392
    // and 486 for the 78-wide ones.
    for (std::int32_t colour = 0; colour < 6; ++colour) DrawKeySlot(v(), g, colour);
    EXPECT_TRUE(boxSpans(12, 390, 79, 30));
    EXPECT_TRUE(boxSpans(107, 390, 79, 30));
    EXPECT_TRUE(boxSpans(297, 390, 79, 30));
    EXPECT_TRUE(boxSpans(392, 390, 78, 30));
    EXPECT_TRUE(boxSpans(486, 390, 78, 30));
}

TEST_F(KeySlotTest, Digits)
{
    struct Case {
        std::int32_t keys;
        std::int32_t tens; // -1: no tens digit
        std::int32_t units;
    };
    // Only the last two digits show: 100 draws 00 and 123 draws 23. Below 10 the tens place is
    // left to the slot background instead of showing 0.
    for (const Case c : {Case{1, -1, 1}, Case{9, -1, 9}, Case{10, 1, 0}, Case{12, 1, 2}, Case{99, 9, 9},
                         Case{100, 0, 0}, Case{123, 2, 3}}) {
        for (const std::int32_t colour : {0, 4}) {
            SCOPED_TRACE(std::to_string(c.keys) + " keys of colour " + std::to_string(colour));
            // Colour 0 is the first 79-wide slot and colour 4 the first 78-wide one; both put the
            // icon 15 in, from (79 - 48) / 2 and (78 - 48) / 2.
            const std::int32_t left = colour == 0 ? 12 : 392;
            g.keys[static_cast<std::size_t>(colour)] = c.keys;
            DrawKeySlot(v(), g, colour);
            EXPECT_TRUE(shows(screen(), left + 15, 397, sheet::keySlotIcon(colour), false));
            if (c.tens >= 0) {
                // The tens digit is 24 pixels right of the icon and the units digit 12 further on,
                // each 12 × 16.
                EXPECT_TRUE(shows(screen(), left + 39, 397, sheet::keySlotDigit(c.tens, colour), false));
            } else {
                EXPECT_TRUE(showsSlotBackground(colour, left, 39, 7, 12, 16));
            }
            EXPECT_TRUE(shows(screen(), left + 51, 397, sheet::keySlotDigit(c.units, colour), false));
            // The 15-pixel strip left of the icon is bare slot background for the slot's full
            // height.
            EXPECT_TRUE(showsSlotBackground(colour, left, 0, 0, 15, 30));
            // A key count above zero leaves the slot undimmed.
            EXPECT_FALSE(shows(screen(), left, 390, sheet::DimmingPattern, true));
        }
    }
}

TEST_F(KeySlotTest, NoKeysShowADimmedZero)
{
    g.keys[2] = 0;
    DrawKeySlot(v(), g, 2);
    const std::int32_t left = 202;
    // The 32 × 16 dimming pattern is tiled from the slot's top-left corner over 79 × 30. At x 64
    // only min(32, 15) columns remain, and at y 16 only min(16, 14) rows.
    for (std::int32_t y = 0; y < 30; y += 16)
        for (std::int32_t x = 0; x < 79; x += 32) {
            const SheetRect dim = sheet::DimmingPattern;
            EXPECT_TRUE(
                shows(screen(), left + x, 390 + y, {dim.x, dim.y, std::min(32, 79 - x), std::min(16, 30 - y)}, true))
                << x << "," << y;
        }
    // Under the dimming the zero is there: where the pattern is transparent the digit shows.
    const SheetRect zero = sheet::keySlotDigit(0, 2);
    std::int32_t seen = 0;
    for (std::int32_t j = 0; j < 16; ++j)
        for (std::int32_t i = 0; i < 12; ++i) {
            const std::int32_t x = 51 + i, y = 7 + j;
            // A non-zero pattern pixel covers the digit, so the digit's own pixel is expected only
            // where the pattern is 0. The pattern is indexed slot-relative, x % 32 and y % 16, the
            // same way it was tiled.
            if (test::testSheetPixel(sheet::DimmingPattern.x + x % 32, sheet::DimmingPattern.y + y % 16) != 0) continue;
            EXPECT_EQ(screen().at(left + x, 390 + y), test::testSheetPixel(zero.x + i, zero.y + j));
            ++seen;
        }
    // Makes sure some pixel was actually compared; a pattern with no transparent pixel over the
    // digit would leave the loop proving nothing.
    EXPECT_GT(seen, 0);
}

TEST_F(KeySlotTest, AColourOutsideTheSixDrawsNothing)
{
    // Colours 6 and -1 are outside 0..5, and the whole window must stay as filled, not just the
    // slot area.
    DrawKeySlot(v(), g, 6);
    DrawKeySlot(v(), g, -1);
    EXPECT_TRUE(allPixels(screen(), 0, 0, 576, 432, Untouched));
}

TEST(StatusPanel, WithoutRoomForTheLogoTheBoxesMoveUp)
{
    // 442 × 332: rx 282, rw 160, T 0, M 88.
    WindowView w = test::makeWindow(442, 332);
    GameState g;
    SimSettings settings;
    // Default state and settings; only positions are checked here.
    DrawStatusPanel(w.surfaces(), g, settings);
    const IndexedImage& screen = w.surface.pixels;
    // Without the logo the boxes start at y 12 instead of 100, each 34 high with 8 between: lives
    // 12, score 54, time 96, items 138, mission 180. In the start-up window the same steps run
    // 100, 142, 184, 226, 268.
    EXPECT_TRUE(shows(screen, 302, 15, sheet::LivesLabel, true));               // lives box at 12
    EXPECT_TRUE(shows(screen, 282 + 12 + 46, 57, sheet::ScoreLabel, true));     // score box at 54: x0 = 35
    EXPECT_TRUE(shows(screen, 302, 180 + 4 + 5, sheet::MissionBoxTitle, true)); // mission box at 180, y0 = 4
    // The mission box here is 88 high: its last row, 267, is written and the row after it
    // untouched, and y0 = (88 - 80) / 2 = 4 puts the title at 189. The boxes are 160 - 24 = 136
    // wide from x 294.
    EXPECT_FALSE(allPixels(screen, 294, 180 + 87, 136, 1, Untouched));
    EXPECT_TRUE(allPixels(screen, 294, 180 + 88, 136, 1, Untouched));
}

TEST(StatusPanel, WithTheLogoEverythingIsDrawnInPlace)
{
    WindowView w = test::makeWindow(576, 432);
    GameState g;
    // Slot 0 holds no keys and is dimmed, so the loop below starts at 1; slot i holds i keys and
    // shows units digit i.
    g.keys = {0, 1, 2, 3, 4, 5};
    SimSettings settings;
    DrawStatusPanel(w.surfaces(), g, settings);
    const IndexedImage& screen = w.surface.pixels;
    EXPECT_TRUE(shows(screen, 433, 20, sheet::LogoLeft, true));
    EXPECT_TRUE(shows(screen, 433, 103, sheet::LivesLabel, true));
    EXPECT_TRUE(shows(screen, 433, 281, sheet::MissionBoxTitle, true));
    for (std::int32_t i = 1; i < 6; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The units digit sits 36 to the right of the centred icon, worked out from the layout's
        // own slot positions instead of fixed numbers.
        EXPECT_TRUE(shows(screen, w.layout.slotX[s] + (w.layout.slotWidth[s] - 48) / 2 + 36, 397,
                          sheet::keySlotDigit(i, i), false));
    }
    // Between the boxes the panel is left to the frames.
    EXPECT_TRUE(allPixels(screen, 422, 92, 142, 8, Untouched));
}

} // namespace
} // namespace zx
