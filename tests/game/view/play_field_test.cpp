/*
 * Tests how the play field is composed: which part of the level the view shows, and what each
 * field, item, figure and overlay draws into a back buffer. The PlayField fixture puts Pelko on
 * (10, 10) of a 30 × 30 floor level and composes a 12 × 11-field view into an IndexedImage
 * prefilled with Untouched. Tests then compare rectangles of that buffer with pictures from the
 * test sheet. The ViewAxis tests check viewAxis and voidTextureOffset on their own. The teleport
 * tests count how many numbers the RandomState gives during one compose, and the last test checks
 * that RenderPlayField copies the visible part of the buffer into a window.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/gfx/back_buffer.h"
#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"
#include "game/view/play_field.h"
#include "tests/support/level_builder.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

// Prefill of every buffer; untouched() looks for it to tell that a field was skipped.
constexpr std::uint8_t Untouched = 0xEE; // what the back buffer holds before the frame

// How many numbers the generator gave between two of its states (-1: more than `limit`).
std::int64_t drawsBetween(RandomState from, RandomState to, std::int64_t limit = 100000)
{
    // Steps a copy of `from` until it equals `to`, so equal states give 0; the limit stops a state
    // that is never reached from looping for ever.
    std::int64_t n = 0;
    while (from.state != to.state) {
        if (n == limit) return -1;
        nextRandom(from);
        ++n;
    }
    return n;
}

// Non-zero pixels of a sheet rectangle, counting only rows whose destination is at or below `fromRow`
// of the picture (the rows above are clipped away).
std::int64_t opaquePixels(SheetRect r, std::int32_t fromRow = 0)
{
    // Starting at r.y + fromRow skips the clipped rows: fromRow 32 on a 64-high figure counts only
    // its lower half.
    std::int64_t n = 0;
    for (std::int32_t y = r.y + fromRow; y < r.y + r.h; ++y)
        for (std::int32_t x = r.x; x < r.x + r.w; ++x) n += test::testSheet().at(x, y) != 0;
    return n;
}

SheetRect glyphRect(char c)
{
    // The width comes from the font and the height is GlyphHeight for every glyph, so the sheet
    // rectangle is built from both.
    const Glyph& g = glyphOf(c);
    return {g.x, g.y, g.width, GlyphHeight};
}

GameState floorGame()
{
    GameState s;
    // A 30 × 30 level of floor only; with Pelko at (10, 10) the view stays inside it on every
    // side.
    s.level = test::floorLevel(30, 30);
    return s;
}

// A game standing in a level, drawn into a back buffer for a view of 12 × 11 fields.
class PlayField : public ::testing::Test {
protected:
    // Facing down at step 0, which gives the standing picture figureWalk(0, 0, 2) that several
    // tests look for.
    void SetUp() override { placePelko(10, 10, HeadingDown); }

    // Pelko standing on a field of the level (30 × 30 floor unless a test sets another).
    void placePelko(std::int32_t x, std::int32_t y, std::int32_t heading, std::int32_t step = 0)
    {
        g.playerX = x;
        g.playerY = y;
        g.playerHeading = heading;
        g.playerTargetHeading = heading;
        g.playerStep = step;
        // Recomputed after the field, heading and step change, since the view is placed from the
        // pixel position.
        updatePlayerPixels(g);
    }
    std::int32_t addRobot(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t heading,
                          std::int32_t step = 0)
    {
        Robot r;
        r.kind = kind;
        r.x = r.targetX = x;
        r.y = r.targetY = y;
        r.heading = r.targetHeading = heading;
        r.step = step;
        g.robots.push_back(r);
        // The returned index is also written into the actor layer behind RobotHere; that entry is
        // how a robot at (x, y) is looked up in the table, as the broken-index cases below show.
        const auto index = g.robotCount++;
        test::actorAt(g.level, x, y) = RobotHere | static_cast<Cell>(index);
        return index;
    }

    PlayFieldView draw(const Sheet& sheet = test::testSheet())
    {
        // A new buffer on each call, so nothing from an earlier case survives into this one.
        const BackBufferSize size = backBufferSize(viewWidth, viewHeight, 0, 0);
        buffer = IndexedImage(size.width, size.height, Untouched);
        // The returned view gives the axes, the void texture offsets and the figure line that
        // tests work positions from; `random` advances by whatever the compose draws.
        return ComposePlayField(blitParams(sheet, buffer), viewWidth, viewHeight, g, in, random);
    }

    bool shows(std::int32_t x, std::int32_t y, SheetRect picture, bool transparent = true) const
    {
        return test::showsSheetWindow(buffer, x, y, picture, transparent);
    }
    // What the w × h window at (x, y) shows, for messages.
    std::string seen(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool transparent = true) const
    {
        std::string s;
        for (const SheetRect& r : test::findSheetWindow(buffer, x, y, w, h, transparent))
            s += test::describeSheetWindow(r) + "; ";
        // Used only for failure messages: lists every sheet rectangle found in the window.
        return s.empty() ? "nothing from the sheet" : s;
    }
    bool untouched(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) const
    {
        for (std::int32_t j = y; j < y + h; ++j)
            for (std::int32_t i = x; i < x + w; ++i)
                if (buffer.at(i, j) != Untouched) return false;
        return true;
    }

    // With Pelko on (10, 10) of a 30 × 30 level: first column 4 at a fine offset of 16, first row 5.
    static constexpr std::int32_t fieldX(std::int32_t column) { return 32 * (column - 4); }
    // Pelko's pixel x 320 puts the view's left edge at P = 144, which is field 4 plus 16. Buffer x
    // 0 is column 4's left edge, and the 16 is applied only when the buffer is copied out.
    // Vertically P = 160, exactly row 5.
    static constexpr std::int32_t fieldY(std::int32_t row) { return 32 * (row - 5); }

    GameState g = floorGame();
    PlayFieldInputs in;
    RandomState random{0x1234};
    std::int32_t viewWidth = 12;
    std::int32_t viewHeight = 11;
    IndexedImage buffer;
};

// ---- View position -------------------------------------------------------------------------------

TEST(ViewAxis, CentresPelkoUntilTheViewMeetsAnEdge)
{
    // Each case is {pixel, view fields, level fields} with the expected {first field, fine offset,
    // last field}. The left edge is P = pixel + 16 - 16 × view, raised to 0 and then lowered to 32
    // × (level - view). For example, 400 + 16 - 192 = 224 gives {7, 0, 18}, and 100 gives -76,
    // raised to 0. Last is first + view - 1, or one more when the offset is not 0, so 228 gives
    // {7, 4, 19}. For a 5-field level the upper bound of -224 comes last and wins. Vertically, 320
    // + 16 - 176 = 160.
    const struct {
        std::int32_t pixel, view, level;
        ViewAxis expected;
        const char* what;
    } cases[] = {
        {0, 12, 40, {0, 0, 11}, "top-left corner: no fine offset, Pelko not centred"},
        {100, 12, 40, {0, 0, 11}, "left edge -76 is clamped"},
        {400, 12, 40, {7, 0, 18}, "left edge 224"},
        {404, 12, 40, {7, 4, 19}, "a fine offset draws one more column"},
        {396, 12, 40, {6, 28, 18}, "just left of a field boundary"},
        {1248, 12, 40, {28, 0, 39}, "right edge: the last field is the level's last"},
        {1068, 12, 40, {27, 28, 39}, "the last view before the right edge clamps"},
        {404, 12, 19, {7, 0, 18}, "touching the right edge drops the fine offset"},
        {64, 12, 5, {-7, 0, 4}, "a level narrower than the view lies against the right edge"},
        {320, 11, 30, {5, 0, 15}, "vertical, 11 fields"},
        {-3300, 12, 40, {0, 0, 11}, "far left of the level"},
        {INT_MAX, 12, 40, {28, 0, 39}, "a saved game's nonsense position stays in the level"},
        {INT_MIN, 12, 40, {0, 0, 11}, "the same, to the other side"},
    };
    // The extreme pixels expect the same clamped results as any far-off position on their side.
    for (const auto& c : cases) EXPECT_EQ(viewAxis(c.pixel, c.view, c.level), c.expected) << c.what;
}

TEST(ViewAxis, VoidTextureScrollsAtHalfTheSpeedOfTheFields)
{
    // The offset is (-P / 2) mod 32, with P = 32 × first + scroll. P = 224 gives -112, which is
    // 16; P = 226 gives -113, which is 15; P = 2 gives -1, which is 31; and P = -224 gives 112,
    // which is 16.
    const struct {
        ViewAxis axis;
        std::int32_t expected;
    } cases[] = {
        {{7, 0, 18}, 16},                    // P = 224
        {{7, 2, 19}, 15},                    // P = 226
        {{0, 0, 11}, 0},  {{4, 16, 16}, 24}, // P = 144
        {{0, 2, 12}, 31},                    // P = 2: the texture moves one pixel for every two
        {{-7, 0, 4}, 16},                    // P = -224, a level narrower than the view
    };
    for (const auto& c : cases)
        EXPECT_EQ(voidTextureOffset(c.axis), c.expected) << "P = " << 32 * c.axis.first + c.axis.scroll;
}

// ---- Ground, void and edge marks -------------------------------------------------------------------

TEST_F(PlayField, FloorsWallsAndHolesWithTheVoidBehindThem)
{
    // Designs other than the default 256 choose the tile set. Field (6, 7) uses floor variant 9,
    // and (7, 7) becomes a wall of variant 13. Cells set to 0 are holes.
    g.level.floorDesign = 320;
    g.level.wallDesign = 288;
    setVariant(test::fieldAt(g.level, 6, 7), 9);
    Cell& wall = test::fieldAt(g.level, 7, 7);
    setGroundType(wall, GroundWall);
    setVariant(wall, 13);
    for (auto [x, y] : {std::pair{4, 5}, {4, 6}, {8, 7}, {15, 14}}) test::fieldAt(g.level, x, y) = 0;

    const PlayFieldView v = draw();
    // P = 144 horizontally and 160 vertically, as in the fixture; tx 24 and ty 16 are (-72) mod 32
    // and (-80) mod 32.
    EXPECT_EQ(v.x, (ViewAxis{4, 16, 16}));
    EXPECT_EQ(v.y, (ViewAxis{5, 0, 15}));
    // The 32 × 32 part of the texture at the view's offsets, which every hole must show.
    const SheetRect voidWindow{sheet::VoidTexture.x + 24, sheet::VoidTexture.y + 16, 32, 32};
    EXPECT_EQ(v.tx, 24);
    EXPECT_EQ(v.ty, 16);

    EXPECT_TRUE(shows(fieldX(6), fieldY(7), sheet::floorTile(9, 320), false))
        << seen(fieldX(6), fieldY(7), 32, 32, false);
    EXPECT_TRUE(shows(fieldX(7), fieldY(7), sheet::wallTile(13, 288), false))
        << seen(fieldX(7), fieldY(7), 32, 32, false);
    // The top-left field gets the texture itself, the other holes a copy of it, the extra column too.
    for (auto [x, y] : {std::pair{4, 5}, {4, 6}, {8, 7}, {15, 14}})
        EXPECT_TRUE(shows(fieldX(x), fieldY(y), voidWindow, false))
            << x << "," << y << ": " << seen(fieldX(x), fieldY(y), 32, 32, false);
    // With scroll 16 the view reaches column 16 = 4 + 12, one past its 12 fields, so that column
    // is composed too and holds ordinary floor at row 14.
    EXPECT_TRUE(shows(fieldX(16), fieldY(14), sheet::floorTile(0, 320), false))
        << "the column for the fine offset is drawn";
}

TEST_F(PlayField, OutsideTheLevelIsVoid)
{
    // An 8 × 6 level is smaller than the view both ways, so the upper bounds win. Horizontally, 32
    // + 16 - 192 = -144 is raised to 0 and then lowered to 32 × (8 - 12) = -128, first field -4.
    // Vertically, 32 + 16 - 176 = -128 is raised to 0 and lowered to -160, first row -5.
    g.level = test::floorLevel(8, 6);
    placePelko(1, 1, HeadingRight);
    const PlayFieldView v = draw();
    ASSERT_EQ(v.x, (ViewAxis{-4, 0, 7}));
    ASSERT_EQ(v.y, (ViewAxis{-5, 0, 5}));
    const SheetRect voidWindow{sheet::VoidTexture.x + v.tx, sheet::VoidTexture.y + v.ty, 32, 32};
    // Buffer fields in columns 0..3 lie left of the level. Field (11, 4) is level column 7 but row
    // -1, so it lies above it.
    for (auto [x, y] : {std::pair{0, 0}, {0, 5}, {3, 0}, {3, 10}, {11, 4}})
        EXPECT_TRUE(shows(32 * x, 32 * y, voidWindow, false)) << x << "," << y;
    // Buffer field (11, 10) is level field (7, 5).
    EXPECT_TRUE(shows(32 * 11, 32 * 10, sheet::floorTile(0, 256), false)) << "the level's last field, bottom right";
}

TEST_F(PlayField, EdgeMarksOverTheFloorInTheirPlaces)
{
    const struct {
        std::uint32_t mark;
        // Each side's picture and its offset inside the field. The right and down marks sit
        // against the far edge, at 32 less their thickness: 24 for the 8-thick start/exit marks,
        // 16 for the 16-thick teleport marks.
        std::array<std::tuple<SheetRect, std::int32_t, std::int32_t>, 4> sides; // up, right, down, left
    } cases[] = {
        {EdgeMarkStartOrExit,
         {{{{896, 256, 32, 8}, 0, 0},
           {{864, 264, 8, 32}, 24, 0},
           {{864, 256, 32, 8}, 0, 24},
           {{872, 264, 8, 32}, 0, 0}}}},
        {EdgeMarkTeleport,
         {{{{896, 312, 32, 16}, 0, 0},
           {{880, 280, 16, 32}, 16, 0},
           {{896, 264, 32, 16}, 0, 16},
           {{928, 280, 16, 32}, 0, 0}}}},
    };
    for (const auto& c : cases) {
        for (unsigned side = 0; side < 4; ++side) {
            // One mark alone, over the floor.
            Cell& cell = test::fieldAt(g.level, 6, 7);
            // Cleared first, because the cell still holds the previous loop's mark.
            setEdgeMarks(cell, 0);
            setEdgeMark(cell, static_cast<EdgeSide>(side), c.mark);
            draw();
            const auto& [picture, dx, dy] = c.sides[side];
            EXPECT_TRUE(shows(fieldX(6) + dx, fieldY(7) + dy, picture)) << "mark " << c.mark << " side " << side;
            // The mark changes the field from plain floor, so a mark drawn in the wrong place
            // fails here too.
            EXPECT_FALSE(shows(fieldX(6), fieldY(7), sheet::floorTile(0, 256), false));
        }
        // All four: drawn up, right, down, left, each over the ones before where they cross.
        Cell& cell = test::fieldAt(g.level, 6, 7);
        for (unsigned side = 0; side < 4; ++side) setEdgeMark(cell, static_cast<EdgeSide>(side), c.mark);
        draw();
        // The expected field is the floor drawn opaque, then each side's mark drawn transparent in
        // the same up, right, down, left order; where marks cross, another order would give other
        // pixels.
        IndexedImage expected(32, 32);
        const BlitParams p = blitParams(test::testSheet(), expected);
        BlitOpaque(p, 544, 256, 32, 32, 0, 0);
        for (const auto& [picture, dx, dy] : c.sides)
            BlitTransparent(p, picture.x, picture.y, picture.w, picture.h, dx, dy);
        // ASSERT stops at the first wrong pixel, so a bad field gives one message instead of
        // hundreds.
        for (std::int32_t y = 0; y < 32; ++y)
            for (std::int32_t x = 0; x < 32; ++x)
                ASSERT_EQ(buffer.at(fieldX(6) + x, fieldY(7) + y), expected.at(x, y))
                    << "mark " << c.mark << " at " << x << "," << y;
    }
}

TEST_F(PlayField, MarkValueThreeAndUnknownItemsDrawNothingOverTheFloor)
{
    // Mark value 3 on two sides and item kinds 12 to 15 must each leave the field as plain floor.
    Cell& c = test::fieldAt(g.level, 6, 7);
    setEdgeMark(c, EdgeUp, 3);
    setEdgeMark(c, EdgeLeft, 3);
    for (std::uint32_t kind = 12; kind < 16; ++kind) {
        setItemKind(c, kind);
        draw();
        EXPECT_TRUE(shows(fieldX(6), fieldY(7), sheet::floorTile(0, 256), false)) << "item kind " << kind;
    }
}

// ---- Items -------------------------------------------------------------------------------------------

TEST_F(PlayField, ItemsAnimateFromTheirPhaseAndTheTickCount)
{
    // The frame count t is tickCount plus the phase's low five bits: 10 + 5 = 15, and phase 0x21
    // counts as 1, giving 11.
    g.tickCount = 10;
    g.restartX = 6;
    g.restartY = 8;
    const struct {
        std::uint32_t kind, attr, phase;
        SheetRect picture;
        std::int32_t offset;
        bool transparent;
        const char* what;
    } cases[] = {
        {ItemPadlock, 2, 5, sheet::padlock(3, 2), 2, true, "t = 15: PP10 gives 3"},
        {ItemPadlock, 0, 0x21, sheet::padlock(7, 0), 2, true, "only the phase's low five bits count: PP10 of t = 11"},
        {ItemKey, 5, 3, sheet::key(3, 5), 4, true, "t = 13"},
        {ItemDiamond, 1, 3, sheet::diamond(1, 1), 4, true, "13 mod 6"},
        {ItemHeart, 1, 3, sheet::heart(3, 1), 4, true, "PP6 of 13 mod 10"},
        {ItemArrow, 3, 0, sheet::arrow(3), 4, true, "by direction"},
        {ItemBomb, 0, 3, sheet::bomb(13), 4, true, "not explosive"},
        {ItemBomb, 1, 3, sheet::explosiveBomb(1), 4, true, "explosive: 13 mod 12"},
        {ItemTeleport, 0, 3, sheet::TeleportPlain, 0, false, "neither start nor destination: still"},
        {ItemTeleport, 2, 3, sheet::teleport(3, 2), 0, false, "start teleport: PP9 of 13, row 512"},
        {ItemTeleport, 0xD, 3, sheet::teleport(3, 1), 0, false, "attribute AND 3"},
        {ItemNumber, 2, 3, sheet::number(13, 2), 6, true, "shown as 3"},
        {ItemRepairSet, 0, 3, sheet::repairSet(5), 4, true, "PP10 of 13"},
        {ItemStart, 1, 2, sheet::startField(0), 0, false, "a start field that is not the restart point"},
        {ItemExit, 0, 0, sheet::exitField(0), 0, false, "mission not done: shut"},
    };
    for (const auto& c : cases) {
        Cell& cell = test::fieldAt(g.level, 7, 7);
        clearItem(cell);
        cell |= makeItem(c.kind, c.attr, c.phase);
        draw();
        // The offset is the picture's distance from the field's top-left on both axes: 2 for
        // padlocks, 4 for most items, 6 for numbers, and 0 for the field-sized teleports, start
        // and exit, which are compared opaque.
        const std::int32_t x = fieldX(7) + c.offset;
        const std::int32_t y = fieldY(7) + c.offset;
        EXPECT_TRUE(shows(x, y, c.picture, c.transparent))
            << c.what << ": " << seen(x, y, c.picture.w, c.picture.h, c.transparent);
    }

    // The tick count wraps as an unsigned sum with the phase.
    g.tickCount = INT_MAX;
    Cell& cell = test::fieldAt(g.level, 7, 7);
    clearItem(cell);
    cell |= makeItem(ItemKey, 0, 31);
    draw();
    // INT_MAX + 31 taken as an unsigned sum is 2147483678; with ten key frames that is frame 8.
    EXPECT_TRUE(shows(fieldX(7) + 4, fieldY(7) + 4, sheet::key((2147483647u + 31u) % 10, 0)));
}

TEST_F(PlayField, TheRestartPointAndAnOpenExitAnimateWithTheTickCount)
{
    // At tick 14 both the restart point and an open exit are expected at frame 5.
    g.tickCount = 14;
    g.restartX = 6;
    g.restartY = 8;
    test::putItem(g.level, 6, 8, ItemStart, 1, 0);
    test::putItem(g.level, 8, 8, ItemExit);
    const struct {
        std::int32_t missionDone, missionsOn;
        SheetRect exit;
    } cases[] = {
        {0, 1, sheet::exitField(0)},
        {1, 1, sheet::exitField(5)},
        {0, 0, sheet::exitField(5)},
    };
    // The exit opens when the mission is done or missions are off; it stays shut only with
    // missions on and the mission not done.
    for (const auto& c : cases) {
        g.missionDone = c.missionDone;
        in.MissionenEinAus = c.missionsOn;
        draw();
        // The start field at (6, 8) is the restart point, so it animates in every case, unlike the
        // start field of the previous test.
        EXPECT_TRUE(shows(fieldX(6), fieldY(8), sheet::startField(5), false));
        EXPECT_TRUE(shows(fieldX(8), fieldY(8), c.exit, false)) << c.missionDone << c.missionsOn;
    }
}

// ---- Figures -------------------------------------------------------------------------------------------

TEST_F(PlayField, PelkoWalksAndTurns)
{
    // dx and dy are measured from the field's top-left. The figure is 64 high, so standing it
    // starts 32 above the field. Each step moves it 4 pixels: right at step 3 is 12 on, up at step
    // 6 is 24 higher (-56), and left at step 7 is 28 back.
    const struct {
        std::int32_t heading, step;
        SheetRect picture;
        std::int32_t dx, dy; // from his field's picture position
    } cases[] = {
        {HeadingDown, 0, sheet::figureWalk(0, 0, 2), 0, -32},
        {HeadingRight, 3, sheet::figureWalk(0, 3, 1), 12, -32}, // offset 32 + 480, 12 pixels on
        {HeadingUp, 6, sheet::figureWalk(0, 2, 4), 0, -56},
        {HeadingLeft, 7, sheet::figureWalk(0, 1, 3), -28, -32},
        {5, 0, sheet::figureTurn(0, 3), 0, -32},
        {15, 0, sheet::figureTurn(0, 11), 0, -32},
    };
    for (const auto& c : cases) {
        placePelko(10, 10, c.heading, c.step);
        const PlayFieldView v = draw();
        // The view follows him; his field's position is his pixel position less the view's.
        const std::int32_t x = g.playerX * 32 - 32 * v.x.first + c.dx;
        const std::int32_t y = g.playerY * 32 - 32 * v.y.first + c.dy;
        // figureLine is the top line of his picture in the buffer: 32 above his pixel position,
        // counted from the view's first row.
        EXPECT_EQ(v.figureLine, g.playerPixelY - 32 * v.y.first - 32);
        EXPECT_TRUE(shows(x, y, c.picture))
            << "heading " << c.heading << " step " << c.step << ": " << seen(x, y, 32, 64);
    }
}

TEST_F(PlayField, RobotsWalkTurnAndFlyApart)
{
    // Per the last case, a destroyed robot's kind holds its kind plus 16 and, from bit 16 up, the
    // ticks since it was destroyed. At 3 ticks the upper 16 × 32 quarters are 30 out to the side
    // and 45 up, and the lower ones 45 out and 30 up, with the right quarters 16 further on.
    const struct {
        std::int32_t kind, heading, step;
        std::vector<std::tuple<SheetRect, std::int32_t, std::int32_t>> pictures; // at field position plus offset
        const char* what;
    } cases[] = {
        {RobotPink, HeadingDown, 7, {{sheet::figureWalk(1, 0, 3), 0, -4}}, "walking down: 28 pixels lower"},
        {RobotYellow, HeadingLeft, 2, {{sheet::figureWalk(2, 1, 0), -8, -32}}, "walking left"},
        {RobotGreen, HeadingUp, 5, {{sheet::figureWalk(3, 2, 3), 0, -52}}, "walking up"},
        {RobotGreen, HeadingRight, 1, {{sheet::figureWalk(3, 3, 1), 4, -32}}, "walking right"},
        {RobotYellow, 10, 0, {{sheet::figureTurn(2, 7), 0, -32}}, "turning"},
        {RobotPink + 16 + (3 << 16),
         HeadingLeft,
         0,
         {{{224, 64, 16, 32}, -30, -32 - 45},
          {{240, 64, 16, 32}, 16 + 30, -32 - 45},
          {{224, 96, 16, 32}, -45, -30},
          {{240, 96, 16, 32}, 16 + 45, -30}},
         "destroyed 3 ticks ago: the top-left quarter 30 left and 45 up"},
    };
    for (const auto& c : cases) {
        g.robots.clear();
        g.robotCount = 0;
        // Each case starts from an empty robot table and actor layer, so addRobot's index is 0 and
        // no earlier robot is drawn.
        std::fill(g.level.actors.begin(), g.level.actors.end(), 0);
        addRobot(7, 8, c.kind, c.heading, c.step);
        draw();
        for (const auto& [picture, dx, dy] : c.pictures) {
            const std::int32_t x = fieldX(7) + dx;
            const std::int32_t y = fieldY(8) + dy;
            EXPECT_TRUE(shows(x, y, picture)) << c.what << ": " << seen(x, y, picture.w, picture.h);
        }
    }
}

TEST_F(PlayField, RobotsHigherThanPelkoStandBehindHimLowerOnesInFront)
{
    // A robot walking down in the field above Pelko's, 28 pixels on: its top is 4 above his.
    addRobot(10, 9, RobotPink, HeadingDown, 7);
    const SheetRect robot = sheet::figureWalk(1, 0, 3);
    const std::int32_t robotX = fieldX(10);
    // Walking down at step 7 puts its top 28 below the 32-above line: fieldY(9) - 4, which is four
    // above Pelko's top at fieldY(10) - 32.
    const std::int32_t robotTop = fieldY(9) - 32 + 28;
    draw();
    // Pelko's picture lies over the robot's, so the robot's whole picture is not found.
    EXPECT_FALSE(shows(robotX, robotTop, robot)) << "Pelko covers it";
    EXPECT_TRUE(shows(fieldX(10), fieldY(10) - 32, sheet::figureWalk(0, 0, 2)));

    // Pelko walking up, two steps on: his top is now above the robot's, which comes in front.
    placePelko(10, 10, HeadingUp, 2);
    const PlayFieldView v = draw();
    // The view moved with him, so the fixture's row numbers are off; adding 32 × (5 - first) moves
    // the robot's top from the fixture's rows to this view's.
    const std::int32_t top = fieldY(9) - 32 + 28 + 32 * (5 - v.y.first);
    // His top, figureLine, is now above the robot's top, which is what brings the robot in front.
    ASSERT_GT(top, v.figureLine);
    EXPECT_TRUE(shows(32 * (10 - v.x.first), top, robot)) << seen(32 * (10 - v.x.first), top, 32, 64);

    // A robot level with him, walking half into his field from the right, stands behind him.
    g.robots.clear();
    g.robotCount = 0;
    std::fill(g.level.actors.begin(), g.level.actors.end(), 0);
    // Same row 10, four steps left out of column 11, which is 16 pixels into his field.
    addRobot(11, 10, RobotYellow, HeadingLeft, 4);
    placePelko(10, 10, HeadingDown);
    draw();
    EXPECT_TRUE(shows(fieldX(10), fieldY(10) - 32, sheet::figureWalk(0, 0, 2)));
    // Its top is level with his, and such a robot is expected behind him, so its whole picture
    // does not show.
    EXPECT_FALSE(shows(fieldX(11) - 16, fieldY(10) - 32, sheet::figureWalk(2, 1, 2)));
}

TEST_F(PlayField, RobotsJustOutsideTheViewReachIntoIt)
{
    // The view draws columns 4..16 and rows 5..15; robots are looked for one column further out
    // on either side, one row above and two rows below.
    addRobot(3, 8, RobotGreen, HeadingRight, 7);
    addRobot(6, 4, RobotYellow, HeadingDown, 7);
    addRobot(9, 17, RobotPink, HeadingUp, 7);
    addRobot(17, 8, RobotPink, HeadingLeft, 7);
    draw();
    // The column 3 robot walking right reaches x 0 with 28 of its 32 columns, so its sheet
    // rectangle starts 4 pixels in.
    EXPECT_TRUE(shows(0, fieldY(8) - 32, {sheet::walkFrameX(3, 3) + 4, 192, 28, 64}))
        << "four columns to the left of the buffer: " << seen(0, fieldY(8) - 32, 28, 64);
    // The row 4 robot walking down has its top at fieldY(4) - 32 + 28 = -36, so only its lowest 28
    // rows land on the buffer.
    EXPECT_TRUE(shows(fieldX(6), 0, {sheet::walkFrameX(0, 3), 128 + 36, 32, 28})) << seen(fieldX(6), 0, 32, 28);
    const std::int32_t top = fieldY(17) - 32 - 28;
    // The row 17 robot walking up has its top 28 above fieldY(17) - 32; the bottom of the buffer
    // cuts it off.
    EXPECT_TRUE(shows(fieldX(9), top, {sheet::walkFrameX(2, 3), 64, 32, buffer.height() - top}));
    // Column 17 is the first beyond the last drawn one; the buffer ends four pixels short of it.
    EXPECT_TRUE(shows(fieldX(17) - 28, fieldY(8) - 32, {sheet::walkFrameX(1, 3), 64, 28, 64}));
}

TEST_F(PlayField, RobotsWithoutAPictureOrAnEntryAreNotDrawn)
{
    // The one good robot, at (7, 8). Every spoiled case must draw exactly what the same state
    // draws with that robot gone.
    const std::int32_t good = addRobot(7, 8, RobotPink, HeadingDown);
    const struct {
        const char* what;
        std::function<void(GameState&)> spoil;
    } cases[] = {
        {"index beyond robotCount", [](GameState& s) { s.robotCount = 0; }},
        {"index beyond the table", [](GameState& s) { s.robots.clear(); }},
        {"index beyond both", [](GameState& s) { test::actorAt(s.level, 7, 8) = RobotHere | 4095u; }},
        {"kind 0, gone", [](GameState& s) { s.robots[0].kind = 0; }},
        {"kind 4", [](GameState& s) { s.robots[0].kind = 4; }},
        {"destroyed kind 0", [](GameState& s) { s.robots[0].kind = 16 + (2 << 16); }},
        {"heading 16", [](GameState& s) { s.robots[0].heading = 16; }},
        {"heading -4", [](GameState& s) { s.robots[0].heading = -4; }},
        {"step 8", [](GameState& s) { s.robots[0].step = 8; }},
        {"step -1", [](GameState& s) { s.robots[0].step = -1; }},
    };
    // Each case starts from a copy of this state, so only one thing is spoiled at a time.
    const GameState clean = g;
    draw();
    ASSERT_TRUE(shows(fieldX(7), fieldY(8) - 32, sheet::figureWalk(1, 0, 2))) << good;
    // Kind 0 counts as gone, so this buffer is the picture of a robot that is not drawn; the kind
    // change stays in g until the loop copies clean back.
    const IndexedImage withoutRobot = [&] {
        g.robots[0].kind = 0;
        draw();
        return buffer;
    }();
    for (const auto& c : cases) {
        g = clean;
        c.spoil(g);
        draw();
        EXPECT_EQ(buffer, withoutRobot) << c.what;
    }
}

// ---- Pelko's sequences -------------------------------------------------------------------------------

TEST_F(PlayField, TeleportDissolvesWithOneDrawPerVisiblePixel)
{
    // The standing picture. The number of draws must equal its count of non-zero pixels: one per
    // pixel that could be shown.
    const SheetRect standing = sheet::figureWalk(0, 0, 2);
    // At t 1 he shows whole; at t 12 none of him shows, so the floor under his lower half is
    // plain; at t 2 and t 20 part of him shows.
    const struct {
        std::int32_t t;
        bool allShown, noneShown;
    } cases[] = {{1, true, false}, {2, false, false}, {12, false, true}, {20, false, false}};
    for (const auto& c : cases) {
        g.playerSequence = makeSequence(SequenceTeleport, c.t);
        // Copied before the compose so drawsBetween can count what the compose used.
        const RandomState before = random;
        draw();
        EXPECT_EQ(drawsBetween(before, random), opaquePixels(standing)) << "t = " << c.t;
        const std::int32_t x = fieldX(10);
        const std::int32_t y = fieldY(10) - 32;
        EXPECT_EQ(shows(x, y, standing), c.allShown) << "t = " << c.t;
        // Where Pelko is not drawn, the floor shows through.
        EXPECT_EQ(shows(x, y + 32, sheet::floorTile(0, 256), false), c.noneShown) << "t = " << c.t;
    }

    // At the top of the level only his lower half is on the buffer, and only it draws numbers.
    placePelko(3, 0, HeadingDown);
    // At row 0 the view cannot move above the level, so his upper 32 rows fall above the buffer's
    // top.
    g.playerSequence = makeSequence(SequenceTeleport, 5);
    RandomState before = random;
    draw();
    EXPECT_EQ(drawsBetween(before, random), opaquePixels(standing, 32));

    // Nothing else draws numbers, and without a sheet not even he does.
    g.playerSequence = 0;
    before = random;
    draw();
    // With no sequence the generator is not touched.
    EXPECT_EQ(random.state, before.state);
    g.playerSequence = makeSequence(SequenceTeleport, 5);
    // With an empty Sheet no pixel is drawn and no number taken, even while the teleport runs.
    draw(Sheet{});
    EXPECT_EQ(random.state, before.state);
    EXPECT_TRUE(untouched(0, 0, buffer.width(), buffer.height()));
}

TEST_F(PlayField, DyingPelkoFliesApart)
{
    placePelko(10, 10, HeadingRight);
    // As the fall cases also show, e is t - 2; at e = 3 the quarters stand 30 and 45 from their
    // places, like the destroyed robot's at 3 ticks.
    g.playerSequence = makeSequence(SequenceDeath, 5); // e = 3
    draw();
    const std::int32_t x = fieldX(10);
    const std::int32_t top = fieldY(10) - 32;
    EXPECT_TRUE(shows(x - 30, top - 45, {544, 0, 16, 32}));
    EXPECT_TRUE(shows(x + 16 + 30, top - 45, {560, 0, 16, 32}));
    EXPECT_TRUE(shows(x - 45, top + 32 - 30, {544, 32, 16, 32}));
    EXPECT_TRUE(shows(x + 16 + 45, top + 32 - 30, {560, 32, 16, 32}));

    // Turning pictures are drawn whatever the sequence.
    placePelko(10, 10, 13);
    g.playerSequence = makeSequence(SequenceDeath, 5);
    draw();
    // Heading 13 shows figureTurn(0, 9) even while the death sequence runs.
    EXPECT_TRUE(shows(x, top, sheet::figureTurn(0, 9)));
}

TEST_F(PlayField, FallingPelkoShowsOnlyInFrontOfHoles)
{
    // His column: floor above him, a hole in his row, floor, two holes.
    for (const std::int32_t row : {10, 12, 13}) test::fieldAt(g.level, 10, row) = 0;
    const std::int32_t x = fieldX(10);
    const std::int32_t top = fieldY(10) - 32;
    const std::int32_t sx = 64;
    const std::int32_t floorRow11 = fieldY(11);
    // He sinks 8 pixels for each e: e = 2 puts his picture's top at top + 16, and e = 9 at top +
    // 72, so its row 24 appears at top + 96. He is not drawn over row 11's floor: at e = 9 his
    // picture starts 8 rows into that field, yet rows 8 to 31 of its floor stay bare.
    const struct {
        std::int32_t t;
        std::vector<std::pair<SheetRect, std::int32_t>> bands; // picture and its top
        std::pair<SheetRect, std::int32_t> bare;               // the part of row 11's floor left bare
        const char* what;
    } cases[] = {
        {4,
         {{{sx, 0, 32, 16}, top + 16}, {{sx, 16, 32, 32}, top + 32}},
         {{544, 256, 32, 16}, floorRow11},
         "e = 2: band 1 drawn early over the floor above, band 3 not over the floor below"},
        {8,
         {{{sx, 0, 32, 16}, top + 48}, {{sx, 48, 32, 16}, top + 96}},
         {{544, 256, 32, 32}, floorRow11},
         "e = 6: band 2 no longer drawn early, and not over the floor"},
        {11,
         {{{sx, 24, 32, 32}, top + 96}, {{sx, 56, 32, 8}, top + 128}},
         {{544, 264, 32, 24}, floorRow11 + 8},
         "e = 9: band 1 no longer drawn early; bands 2 and 3 sink into the holes below"},
    };
    for (const auto& c : cases) {
        g.playerSequence = makeSequence(SequenceFall, c.t);
        draw();
        for (const auto& [picture, y] : c.bands)
            EXPECT_TRUE(shows(x, y, picture)) << c.what << ": " << seen(x, y, picture.w, picture.h);
        const auto& [floor, y] = c.bare;
        EXPECT_TRUE(shows(x, y, floor, false)) << c.what << ": " << seen(x, y, floor.w, floor.h, false);
    }
}

// ---- Overlays ----------------------------------------------------------------------------------------

TEST_F(PlayField, DemonstrationSignGoesRoundTheCornersEvery25Ticks)
{
    // DemoMode turns the sign on. Its places are 12 pixels in from the visible view's edges, so
    // they include the fine offsets sx and sy.
    in.DemoMode = 1;
    const PlayFieldView v = draw();
    ASSERT_EQ(v.x.scroll, 16);
    const std::int32_t sx = v.x.scroll;
    const std::int32_t sy = v.y.scroll;
    const struct {
        std::int32_t tick, frame, x, y;
    } cases[] = {
        {10, 0, sx + 12, sy + 12},
        {130, 5, 32 * 12 + sx - 79, sy + 12},
        {160, 0, 32 * 12 + sx - 79, 32 * 11 + sy - 31},
        {99, 3, sx + 12, 32 * 11 + sy - 31},
    };
    // (tick / 25) mod 4 picks the corner, going round clockwise: 10 gives 0, top-left; 130 gives
    // 1, top-right; 160 gives 2, bottom-right; 99 gives 3, bottom-left. On the right and bottom
    // the 67 × 19 sign keeps 12 clear of the edge: 12 + 67 = 79 and 12 + 19 = 31.
    for (const auto& c : cases) {
        g.tickCount = c.tick;
        draw();
        EXPECT_TRUE(shows(c.x, c.y, sheet::demoSign(c.frame))) << "tick " << c.tick << ": " << seen(c.x, c.y, 67, 19);
    }
    in.DemoMode = 0;
    draw();
    EXPECT_FALSE(shows(sx + 12, sy + 12, sheet::demoSign(0)));
}

TEST_F(PlayField, PerformanceMeterShowsTheRingAndWhatIsLeftInPercent)
{
    // PerfDisplay turns the meter on; lateness holds ten values and the position of the newest.
    in.PerfDisplay = 1;
    const struct {
        std::array<std::int32_t, 10> ring;
        std::int32_t pos;
        const char* text;
    } cases[] = {
        {{18, 18, 18, 18, 18, 18, 18, 18, 18, 18}, 4, "25%"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "100%"},
        {{12, 4, 0, 0, 0, 0, 0, 0, 0, 8}, 9, "90%"},
        {{500, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "0%"}, // no cell for 500, and no less than 0 percent
    };
    for (const auto& c : cases) {
        in.lateness = {c.ring, c.pos};
        const PlayFieldView v = draw();
        const std::int32_t sx = v.x.scroll;
        const std::int32_t sy = v.y.scroll;
        for (std::size_t i = 0; i < 10; ++i) {
            // Values above 18 have no cell picture, so the cell holding 500 is not checked.
            if (c.ring[i] > 18) continue;
            const std::int32_t cellX = sx + 12 + 6 * static_cast<std::int32_t>(i);
            // The marker lies over the newest value's cell and its neighbours' edges.
            if (std::abs(static_cast<std::int32_t>(i) - c.pos) <= 1) continue;
            EXPECT_TRUE(shows(cellX, sy + 12, sheet::performanceBarCell(c.ring[i]), false)) << c.text << " cell " << i;
        }
        // (its last row lies under the text)
        EXPECT_TRUE(shows(sx + 11 + 6 * c.pos, sy + 11, {980, 299, 8, 7})) << c.text;
        // The 8 × 7 marker starts one pixel up and left of the newest cell. The text is centred on
        // sx + 42 with its width rounded up: "25%" is 38 wide, so it starts at sx + 42 - 19.
        std::int32_t x = sx + 42 - (fontTextWidth(c.text) + 1) / 2;
        for (const char* ch = c.text; *ch; ++ch) {
            EXPECT_TRUE(shows(x, sy + 18, glyphRect(*ch)))
                << c.text << " glyph " << *ch << ": " << seen(x, sy + 18, glyphOf(*ch).width, 22);
            x += glyphOf(*ch).width;
        }
    }
    // Pins the font width that the centring above was worked out with.
    EXPECT_EQ(fontTextWidth("25%"), 38);
}

TEST_F(PlayField, PauseNoticeDimsEverythingUnderItsBox)
{
    // Both overlays on, so the test shows the dimming covers them too.
    in.DemoMode = 1;
    in.PerfDisplay = 1;
    const struct {
        std::int32_t clockStopped, pausedByUser;
    } states[] = {{1, 0}, {0, 1}, {1, 1}};
    for (const auto& state : states) {
        in.clockStopped = state.clockStopped;
        in.pausedByUser = state.pausedByUser;
        // Only both flags at 1 pause the view; either one alone draws no box, no text and no
        // dimming.
        const std::int32_t paused = state.clockStopped == 1 && state.pausedByUser == 1;
        const PlayFieldView v = draw();
        // The box is 7 × 4 fields, centred in the 12 × 11 view: 32 × 5 / 2 = 80 and 32 × 7 / 2 =
        // 112 in from the fine offsets.
        const std::int32_t boxX = v.x.scroll + 32 * (12 - 7) / 2;
        const std::int32_t boxY = v.y.scroll + 32 * (11 - 4) / 2;
        // The text centre is half the view's width plus one, after the fine offset.
        const std::int32_t cx = v.x.scroll + 32 * 12 / 2 + 1;
        EXPECT_EQ(shows(boxX, boxY, {sheet::boxPieceX(1), sheet::BoxTopLeftCornerY, 16, 16}, false), paused == 1);
        const std::int32_t textX = cx - (fontTextWidth("PAUSED") + 1) / 2;
        EXPECT_EQ(shows(textX, boxY + 38, glyphRect('P')), paused == 1);
        const std::int32_t hintX = cx - (fontTextWidth("Continue with F3") + 1) / 2;
        EXPECT_EQ(shows(hintX, boxY + 68, glyphRect('C')), paused == 1);
        // The dimming lies over the whole buffer: the overlays, the fields and the spare column alike.
        const std::int32_t lastX = (buffer.width() - 1) / 32 * 32;
        // The start of the last 32 × 16 pattern tile that begins inside the buffer, so the check
        // reaches the bottom-right.
        const std::int32_t lastY = (buffer.height() - 1) / 16 * 16;
        for (auto [x, y] : {std::pair{0, 0}, {32, 0}, {0, 16}, {lastX, lastY}})
            EXPECT_EQ(shows(x, y, sheet::DimmingPattern), paused == 1) << x << "," << y;
    }
}

// ---- Values a level or saved game should not hold ----------------------------------------------------

TEST_F(PlayField, ValuesOutsideTheSheetDrawNothing)
{
    const struct {
        const char* what;
        std::function<void(GameState&)> spoil;
        // Each case spoils one value, and the named field must keep Untouched: nothing is drawn
        // there, not a picture from the wrong place.
        std::int32_t column, row; // the field that must stay as it was
    } cases[] = {
        {"wall design far below the sheet",
         [](GameState& s) {
             s.level.wallDesign = 1000;
             setGroundType(test::fieldAt(s.level, 7, 7), GroundWall);
         },
         7, 7},
        {"floor design above the sheet", [](GameState& s) { s.level.floorDesign = -40; }, 7, 7},
        {"floor variant 15 reaches past the right edge",
         [](GameState& s) { setVariant(test::fieldAt(s.level, 7, 7), 15); }, 7, 7},
    };
    for (const auto& c : cases) {
        // A fresh level for each case, since spoil changes the shared one.
        g = floorGame();
        placePelko(10, 10, HeadingDown);
        c.spoil(g);
        draw();
        EXPECT_TRUE(untouched(fieldX(c.column), fieldY(c.row), 32, 32)) << c.what;
    }

    // Items whose attribute has no picture in the sheet.
    g = floorGame();
    placePelko(10, 10, HeadingDown);
    // A heart and a number with attribute 15: the floor under them shows and the item does not.
    test::putItem(g.level, 7, 7, ItemHeart, 15);
    test::putItem(g.level, 8, 7, ItemNumber, 15);
    draw();
    EXPECT_TRUE(shows(fieldX(7), fieldY(7), sheet::floorTile(0, 256), false));
    EXPECT_TRUE(shows(fieldX(8), fieldY(7), sheet::floorTile(0, 256), false));
}

TEST_F(PlayField, BrokenStateDrawsWithoutReadingOutsideMemory)
{
    const struct {
        const char* what;
        std::function<void(GameState&)> spoil;
    } cases[] = {
        {"Pelko's heading 16", [](GameState& s) { s.playerHeading = 16; }},
        {"Pelko's step 9", [](GameState& s) { s.playerStep = 9; }},
        {"a sequence of type 7", [](GameState& s) { s.playerSequence = makeSequence(7, 3); }},
        {"a negative sequence", [](GameState& s) { s.playerSequence = INT_MIN; }},
        {"a teleport with step 8",
         [](GameState& s) {
             s.playerSequence = makeSequence(SequenceTeleport, 3);
             s.playerStep = 8;
         }},
        {"falling outside the level",
         [](GameState& s) {
             s.playerSequence = makeSequence(SequenceFall, 0xFFFF);
             s.playerX = 1000;
         }},
        {"dying for ever", [](GameState& s) { s.playerSequence = makeSequence(SequenceDeath, 0xFFFF); }},
        {"Pelko far outside",
         [](GameState& s) {
             s.playerPixelX = INT_MAX;
             s.playerPixelY = INT_MIN;
             s.playerY = INT_MAX;
         }},
        {"a negative tick count",
         [](GameState& s) {
             s.tickCount = -7;
             test::putItem(s.level, 7, 7, ItemStart);
             test::putItem(s.level, 8, 7, ItemExit);
             s.restartX = 7;
             s.restartY = 7;
         }},
        {"layers shorter than the level says",
         [](GameState& s) {
             s.level.fields.resize(40);
             s.level.actors.resize(3);
         }},
        {"a robot destroyed long ago",
         [](GameState& s) {
             Robot r;
             r.kind = RobotPink + 16 + (0x7FFF << 16);
             s.robots.push_back(r);
             s.robotCount = 1;
             test::actorAt(s.level, 9, 9) = RobotHere;
         }},
    };
    // Overlays on, with a lateness ring of negative, huge and extreme values and position 99, so
    // they are composed in every case.
    in.DemoMode = 1;
    in.PerfDisplay = 1;
    in.lateness = {{-5, 30, INT_MIN, 0, 0, 0, 0, 0, 0, INT_MAX}, 99};
    for (const auto& c : cases) {
        g = floorGame();
        placePelko(10, 10, HeadingDown);
        c.spoil(g);
        const RandomState before = random;
        draw();
        // At most one number per pixel of a 32 × 64 figure, whatever the spoiled state.
        EXPECT_LE(drawsBetween(before, random), 32 * 64) << c.what;
    }
}

// ---- Showing the frame -------------------------------------------------------------------------------

TEST_F(PlayField, RenderCopiesTheViewFromItsFineOffsetIntoTheWindow)
{
    // The view sits at m = 13 from the client's top-left and is 12 × 11 fields.
    WindowLayout layout;
    layout.viewWidth = viewWidth;
    layout.viewHeight = viewHeight;
    layout.m = 13;
    layout.clientWidth = 576;
    layout.clientHeight = 432;
    IndexedImage backBuffer(backBufferSize(viewWidth, viewHeight, 0, 0).width,
                            backBufferSize(viewWidth, viewHeight, 0, 0).height);
    ClientSurface surface(576, 432, {});
    surface.pixels.fill(Untouched);
    const ViewSurfaces v{test::testSheet(), backBuffer, surface, layout};

    // RenderPlayField composes into backBuffer and copies it to surface; draw() then composes the
    // same state into the fixture's buffer for comparison. No teleport is running, so the first
    // compose takes no numbers and both composes see the same state.
    RenderPlayField(v, g, in, random);
    const PlayFieldView view = draw();
    ASSERT_EQ(view.x.scroll, 16);
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            // Only the 384 × 352 view at (13, 13) is written; the rest of the window keeps
            // Untouched.
            const bool inView = x >= 13 && x < 13 + 32 * 12 && y >= 13 && y < 13 + 32 * 11;
            // Window x 13 takes buffer x 16, the fine offset: the buffer's first 16 columns are
            // not shown, and its extra column fills the right side.
            const std::uint8_t expected = inView ? buffer.at(x - 13 + 16, y - 13) : Untouched;
            ASSERT_EQ(surface.pixels.at(x, y), expected) << x << "," << y;
        }
    }
}

} // namespace
} // namespace zx
