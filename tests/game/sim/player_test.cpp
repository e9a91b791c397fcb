// Walking, turning, pick-ups, number fields and vanishing fields, run tick by tick.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/sim/player.h"
#include "game/sim/sounds.h"
#include "tests/game/sim/player_input.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

using test::press;
using test::SimHarness;

// A row of floor with Pelko at its left end, facing right.
Level row(std::int32_t width)
{
    Level level = test::floorLevel(width, 1);
    test::putPlayerStart(level, 0, 0, DirRight);
    return level;
}

// A floor of 5 × 5 with Pelko in the middle facing `direction`.
Level arena(std::int32_t direction)
{
    Level level = test::floorLevel(5, 5);
    test::putPlayerStart(level, 2, 2, direction);
    return level;
}

// ---- Choosing a direction ---------------------------------------------------------------------

TEST(StandingPlayer, TakesTheFirstHeldDirectionInTheOrderDownLeftUpRight)
{
    struct Case {
        const char* name;
        bool down, left, up, right;
        bool joyLeft, joyUp;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"down and left", true, true, false, false, false, false, DirDown},
        {"left and up", false, true, true, false, false, false, DirLeft},
        {"up and right", false, false, true, true, false, false, DirUp},
        {"all four", true, true, true, true, false, false, DirDown},
        {"right alone", false, false, false, true, false, false, DirRight},
        {"joystick up", false, false, false, false, false, true, DirUp},
        {"keyboard right, joystick left", false, false, false, true, true, false, DirLeft},
    };
    // The joystick and keyboard flags are read together. With keyboard right and joystick left,
    // left wins because it comes earlier in the order down, left, up, right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimHarness h(arena(DirUp));
        h.input.keyDown = c.down;
        h.input.keyLeft = c.left;
        h.input.keyUp = c.up;
        h.input.keyRight = c.right;
        h.input.joyLeft = c.joyLeft;
        h.input.joyUp = c.joyUp;
        h.tick();
        EXPECT_EQ(h.g.playerTargetHeading, headingOf(c.expected));
        // Facing up already, up is a step; anything else is a turn first.
        EXPECT_EQ(h.g.playerStep, c.expected == DirUp ? 1 : 0);
    }
}

TEST(StandingPlayer, WithoutInputStaysWhereHeIs)
{
    SimHarness h(arena(DirLeft));
    h.tick(5);
    EXPECT_EQ(h.g.playerX, 2);
    EXPECT_EQ(h.g.playerY, 2);
    EXPECT_EQ(h.g.playerHeading, HeadingLeft);
    EXPECT_EQ(h.g.playerStep, 0);
    EXPECT_EQ(h.g.playerStepDelta, 0);
    EXPECT_EQ(h.g.playerTurnDelta, 0);
}

TEST(StandingPlayer, TurnsTheShorterWayOneHeadingPerTickThenWalks)
{
    struct Case {
        std::int32_t from, to;
        std::vector<std::int32_t> headings; // after each tick of the turn
    };
    // Headings run 0 to 15, with down, left, up and right at 0, 4, 8 and 12. A quarter turn takes
    // four ticks and a half turn eight. Going below 0 or above 15 wraps round, as in 0 to 15 to 14
    // to 13 to 12 for down to right.
    const Case cases[] = {
        {DirUp, DirDown, {9, 10, 11, 12, 13, 14, 15, 0}}, // a half turn goes by +1
        {DirDown, DirUp, {1, 2, 3, 4, 5, 6, 7, 8}},
        {DirLeft, DirRight, {5, 6, 7, 8, 9, 10, 11, 12}},
        {DirLeft, DirDown, {3, 2, 1, 0}},
        {DirDown, DirRight, {15, 14, 13, 12}},
        {DirRight, DirDown, {13, 14, 15, 0}},
        {DirUp, DirRight, {9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
        SimHarness h(arena(c.from));
        press(h, c.to);
        for (std::int32_t heading : c.headings) {
            h.tick();
            EXPECT_EQ(h.g.playerHeading, heading);
            EXPECT_EQ(h.g.playerStep, 0);
        }
        // The tick after the last turning tick begins the step.
        h.tick();
        EXPECT_EQ(h.g.playerHeading, headingOf(c.to));
        EXPECT_EQ(h.g.playerStep, 1) << "walks on the tick after the turn";
    }
}

// ---- Walking ------------------------------------------------------------------------------------

TEST(Walk, TakesEightTicksOfFourPixelsAndArrivesOnTheEighth)
{
    for (std::int32_t direction = 0; direction < DirectionCount; ++direction) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        SimHarness h(arena(direction));
        const Step s = DirectionStep[static_cast<std::size_t>(direction)];
        press(h, direction);
        // Field (2,2) sits at pixel (64,64). Each of the first seven ticks moves 4 pixels along
        // the direction's step, so tick 3 going right is at x 76, while the field position stays
        // (2,2) and walkBlocked stays 1.
        for (std::int32_t tick = 1; tick <= 7; ++tick) {
            h.tick();
            EXPECT_EQ(h.g.playerStep, tick);
            EXPECT_EQ(h.g.playerX, 2);
            EXPECT_EQ(h.g.playerY, 2);
            EXPECT_EQ(h.g.playerPixelX, 64 + 4 * tick * s.dx);
            EXPECT_EQ(h.g.playerPixelY, 64 + 4 * tick * s.dy);
            EXPECT_EQ(h.g.walkBlocked, 1);
        }
        // teleportArmed is set only on arrival, which is checked on the eighth tick.
        EXPECT_EQ(h.g.teleportArmed, 0);
        h.tick();
        EXPECT_EQ(h.g.playerStep, 0);
        EXPECT_EQ(h.g.playerX, 2 + s.dx);
        EXPECT_EQ(h.g.playerY, 2 + s.dy);
        EXPECT_EQ(h.g.playerPixelX, 32 * (2 + s.dx));
        EXPECT_EQ(h.g.playerPixelY, 32 * (2 + s.dy));
        EXPECT_EQ(h.g.walkBlocked, 0);
        EXPECT_EQ(h.g.teleportArmed, 1);
    }
}

TEST(Walk, GoesOnWhileTheKeyIsHeldAndStopsOnArrivalWhenReleased)
{
    SimHarness h(row(4));
    press(h, DirRight);
    // Sixteen ticks are two whole fields of eight ticks each, from x 0 to x 2.
    h.tick(16);
    EXPECT_EQ(h.g.playerX, 2);
    h.tick();
    EXPECT_EQ(h.g.playerStep, 1) << "the held key walks on without a fresh press";
    // After the release, the field already begun is finished: 1 tick already taken plus 7 more
    // makes 8, arriving at x 3.
    test::release(h, DirRight);
    h.tick(7);
    EXPECT_EQ(h.g.playerX, 3);
    h.tick(3);
    EXPECT_EQ(h.g.playerX, 3);
    EXPECT_EQ(h.g.playerStep, 0);
}

TEST(Walk, DoesNotStartTowardAWallOrTheEdgeButTurnsTowardIt)
{
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        std::int32_t facing, pressed;
        bool walks;
    };
    const Case cases[] = {
        {"wall ahead", {".#."}, DirRight, DirRight, false}, {"left edge", {"..."}, DirLeft, DirLeft, false},
        {"top edge", {"..."}, DirDown, DirUp, false},       {"turns to a wall", {".#."}, DirDown, DirRight, false},
        {"hole ahead", {". ."}, DirRight, DirRight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = test::levelFromRows({c.rows[0]});
        test::putPlayerStart(level, 0, 0, c.facing);
        SimHarness h(std::move(level));
        press(h, c.pressed);
        // Nine ticks are enough for the longest turn (eight ticks) plus the tick on which a step
        // would begin. With no turn needed, they also cover one whole field, so the hole case is
        // already at x 1.
        h.tick(9);
        EXPECT_EQ(h.g.playerHeading, headingOf(c.pressed));
        if (c.walks) {
            EXPECT_EQ(h.g.playerX, 1);
        } else {
            EXPECT_EQ(h.g.playerX, 0);
            EXPECT_EQ(h.g.playerStep, 0);
        }
    }
}

// ---- Pick-ups at step 2 -------------------------------------------------------------------------

TEST(Pickup, TakesTheItemOnTheNextFieldTwoStepsIn)
{
    struct Case {
        const char* name;
        std::uint32_t kind, attr;
        std::int32_t energy;
        std::int32_t sound;
        std::uint32_t panel;
        std::function<void(const GameState&)> check;
    };
    // The diamond scores show 10 plus 5 per colour: colour 0 gives 10, 3 gives 25 and 5 gives 35.
    // A silver heart adds 3 up to the cap of 15 (10 becomes 13, 13 becomes 15), and a gold heart
    // fills energy to 15 even from 2.
    const Case cases[] = {
        {"pink key", ItemKey, 4, 15, SoundKey, panelKeyBit(4), [](const GameState& g) { EXPECT_EQ(g.keys[4], 1); }},
        {"red diamond", ItemDiamond, 3, 15, SoundDiamond, PanelScore,
         [](const GameState& g) {
             EXPECT_EQ(g.diamondsCollected[3], 1);
             EXPECT_EQ(g.score, 25);
         }},
        {"green diamond", ItemDiamond, 0, 15, SoundDiamond, PanelScore,
         [](const GameState& g) { EXPECT_EQ(g.score, 10); }},
        {"blue diamond", ItemDiamond, 5, 15, SoundDiamond, PanelScore,
         [](const GameState& g) { EXPECT_EQ(g.score, 35); }},
        {"silver heart at 13", ItemHeart, 0, 13, SoundEnergy, PanelEnergyLives,
         [](const GameState& g) { EXPECT_EQ(g.energy, 15); }},
        {"silver heart at 10", ItemHeart, 0, 10, SoundEnergy, PanelEnergyLives,
         [](const GameState& g) { EXPECT_EQ(g.energy, 13); }},
        {"gold heart at 2", ItemHeart, 1, 2, SoundEnergy, PanelEnergyLives,
         [](const GameState& g) { EXPECT_EQ(g.energy, 15); }},
        {"bomb to pick up", ItemBomb, 0, 15, SoundBomb, PanelItems, [](const GameState& g) { EXPECT_EQ(g.bombs, 1); }},
        {"repair set", ItemRepairSet, 0, 15, SoundRepairSet, PanelItems,
         [](const GameState& g) { EXPECT_EQ(g.repairSets, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = row(3);
        Cell& ground = test::fieldAt(level, 1, 0);
        // These extra ground bits must still be in the cell after the item is taken. The expected
        // 0x0517 is this same ground value with no item bits.
        ground |= 0x0507; // a floor pattern and edge marks that must survive the pick-up
        test::putItem(level, 1, 0, c.kind, c.attr, 4);
        SimHarness h(std::move(level));
        h.g.energy = c.energy;
        press(h, DirRight);
        // Two ticks leave him at step 2 with the item still in place. The pick-up happens on the
        // third tick, and tick() returns that tick's sound.
        h.tick(2);
        EXPECT_NE(itemKind(h.field(1, 0)), ItemNone) << "not before step 2";
        EXPECT_EQ(h.tick(), c.sound);
        EXPECT_EQ(h.g.panelChanged & c.panel, c.panel);
        EXPECT_EQ(h.field(1, 0), 0x0517u) << "item gone, ground kept";
        c.check(h.g);
        h.tick(5);
        EXPECT_EQ(h.g.playerX, 1) << "walks on onto the field";
    }
}

TEST(Pickup, LeavesItemsThatAreNotTakenWhereTheyAre)
{
    struct Case {
        const char* name;
        std::uint32_t kind, attr;
    };
    const Case cases[] = {
        {"explosive bomb", ItemBomb, 1},
        {"restart point", ItemStart, 1},
        {"exit", ItemExit, 0},
        {"number", ItemNumber, 2},
        {"teleport", ItemTeleport, 1},
        {"key of no colour", ItemKey, 9},
        {"diamond of no colour", ItemDiamond, 7},
    };
    // Colour 9 for a key and colour 7 for a diamond lie outside the six colours the key and
    // diamond arrays hold. Like the other kinds here, they produce no sound, leave the cell bit
    // for bit unchanged, and do not stop the walk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = row(3);
        test::putItem(level, 1, 0, c.kind, c.attr, 0);
        const Cell before = test::fieldAt(level, 1, 0);
        SimHarness h(std::move(level));
        press(h, DirRight);
        h.tick(2);
        EXPECT_EQ(h.tick(), NoSound);
        EXPECT_EQ(h.field(1, 0), before);
        EXPECT_EQ(h.g.playerStep, 3) << "walks on";
        EXPECT_EQ(h.g.keys, (std::array<std::int32_t, 6>{}));
        EXPECT_EQ(h.g.score, 0);
    }
}

TEST(Pickup, LockedPadlockBumpsHimBackOnceUntilAFreshPress)
{
    Level level = row(3);
    test::putItem(level, 1, 0, ItemPadlock, 3, 0);
    SimHarness h(std::move(level));
    h.g.keys[2] = 1; // a key of another colour does not open it
    press(h, DirRight);
    h.tick(2);
    // The bump turns the step back from 2 to 1 on the same tick, and the next tick brings him home
    // to step 0.
    EXPECT_EQ(h.tick(), SoundPadlockClosed);
    EXPECT_EQ(h.g.playerStep, 1);
    h.tick();
    EXPECT_EQ(h.g.playerStep, 0);
    EXPECT_EQ(h.g.playerX, 0);
    EXPECT_EQ(itemKind(h.field(1, 0)), ItemPadlock);
    EXPECT_EQ(h.g.walkBlocked, 1);

    // Holding the key does not retry, because walkBlocked stays set. Only press() in
    // player_input.h clears it, so the closed sound is heard once.
    h.tick(20); // still holding the key
    EXPECT_EQ(h.g.playerX, 0);
    EXPECT_EQ(h.g.playerStep, 0);
    EXPECT_EQ(test::countOf(h.output.sounds, SoundPadlockClosed), 1);

    // After the fresh press, the third tick reaches the padlock again: steps 1 and 2, then the
    // bump.
    press(h, DirRight); // a fresh press bumps again
    h.tick(3);
    EXPECT_EQ(test::countOf(h.output.sounds, SoundPadlockClosed), 2);
}

TEST(Pickup, PadlockWithTheKeyOpensAndHeWalksOnto)
{
    Level level = row(3);
    test::putItem(level, 1, 0, ItemPadlock, 3, 5);
    SimHarness h(std::move(level));
    // Two keys of the padlock's colour become one, so opening a padlock uses up exactly one key.
    h.g.keys[3] = 2;
    press(h, DirRight);
    h.tick(2);
    EXPECT_EQ(h.tick(), SoundPadlockOpen);
    EXPECT_EQ(h.g.keys[3], 1);
    EXPECT_EQ(h.g.padlocksOpened[3], 1);
    EXPECT_EQ(h.g.panelChanged & panelKeyBit(3), panelKeyBit(3));
    EXPECT_EQ(itemKind(h.field(1, 0)), ItemNone);
    h.tick(5);
    EXPECT_EQ(h.g.playerX, 1);
}

TEST(Pickup, CompletingAMissionPlaysTheMissionSoundInstead)
{
    struct Case {
        const char* name;
        std::uint32_t kind, colour;
        std::uint32_t mission;
        std::int32_t sound;
        std::int32_t missionDone;
    };
    const Case cases[] = {
        {"last red padlock", ItemPadlock, 3, makeMission(MissionOpenPadlocks, 3, 1), SoundLife, 1},
        {"one of two padlocks", ItemPadlock, 3, makeMission(MissionOpenPadlocks, 3, 2), SoundPadlockOpen, 0},
        {"last yellow diamond", ItemDiamond, 1, makeMission(MissionCollectDiamonds, 1, 1), SoundLife, 1},
        {"diamond of another colour", ItemDiamond, 2, makeMission(MissionCollectDiamonds, 1, 1), SoundDiamond, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = row(3);
        level.mission = c.mission;
        test::putItem(level, 1, 0, c.kind, c.colour, 0);
        SimHarness h(std::move(level));
        // The player is given a key of the item's colour so that the padlock cases open. The
        // diamond cases do not need it.
        h.g.keys[c.colour] = 1;
        press(h, DirRight);
        h.tick(2);
        EXPECT_EQ(h.tick(), c.sound);
        EXPECT_EQ(h.g.missionDone, c.missionDone);
    }
}

TEST(Pickup, TheScoreStopsAtItsHighestValue)
{
    const struct {
        std::int32_t before, after;
    } cases[] = {{0, 10}, {INT32_MAX - 10, INT32_MAX}, {INT32_MAX - 5, INT32_MAX}, {INT32_MAX, INT32_MAX}};
    // The diamond of colour 0 is worth 10. From INT32_MAX - 5 the sum would overflow, so the score
    // must stop at INT32_MAX instead of wrapping.
    for (const auto& c : cases) {
        Level level = row(3);
        test::putItem(level, 1, 0, ItemDiamond, 0, 0);
        SimHarness h(std::move(level));
        h.g.score = c.before;
        h.g.lives = 3;
        press(h, DirRight);
        h.tick(2);
        EXPECT_EQ(h.tick(), SoundDiamond);
        EXPECT_EQ(h.g.score, c.after) << c.before;
        EXPECT_EQ(h.g.lives, 3) << "no life is won or lost at the end of the range";
    }
}

TEST(Pickup, ActingInPlaceTakesTheItemAndStepsBackWithoutArriving)
{
    Level level = row(3);
    test::putItem(level, 1, 0, ItemDiamond, 1, 0);
    SimHarness h(std::move(level));
    // With Shift held, he takes the item from the next field without moving onto it.
    h.input.keyShift = true;
    press(h, DirRight);
    h.tick(2);
    EXPECT_EQ(h.tick(), SoundDiamond);
    EXPECT_EQ(h.g.diamondsCollected[1], 1);
    EXPECT_EQ(h.g.playerStep, 1);
    h.tick();
    EXPECT_EQ(h.g.playerStep, 0);
    EXPECT_EQ(h.g.playerX, 0);
    EXPECT_EQ(h.g.teleportArmed, 0) << "he did not arrive anywhere";
    EXPECT_EQ(h.g.walkBlocked, 1) << "he waits for a fresh press";
    h.tick(10);
    EXPECT_EQ(h.g.playerX, 0);
}

TEST(Pickup, RepairsAHoleWithARepairSetAndArrivesSafely)
{
    Level level = test::levelFromRows({". ."});
    test::putPlayerStart(level, 0, 0, DirRight);
    SimHarness h(std::move(level));
    h.g.repairSets = 2;
    // A copy of the generator taken before the walk replays the single draw the repair is expected
    // to make.
    RandomState expected = h.random;
    press(h, DirRight);
    h.tick(2);
    EXPECT_EQ(h.tick(), SoundRepair);
    EXPECT_EQ(h.g.repairSets, 1);
    EXPECT_EQ(h.g.panelChanged & PanelItems, PanelItems);
    // The repaired ground is 0x10 plus the next draw modulo 10, so the pattern depends on the
    // shared random state.
    EXPECT_EQ(h.field(1, 0), 0x10u + static_cast<Cell>(nextRandom(expected) % 10));
    EXPECT_EQ(h.random.state, expected.state) << "one draw for the pattern";
    test::release(h, DirRight);
    h.tick(10);
    EXPECT_EQ(h.g.playerX, 1);
    EXPECT_EQ(h.g.playerSequence, 0) << "no fall";
    EXPECT_EQ(h.g.lives, 5);
}

// ---- Number fields and vanishing fields -----------------------------------------------------

TEST(NumberField, CountsDownEachTimeItIsLeftAndVanishesAfterOne)
{
    Level level = row(3);
    test::putItem(level, 1, 0, ItemNumber, 2, 0); // shows "3"
    SimHarness h(std::move(level));
    // Walking onto the number field takes the usual eight ticks and does not count it down yet.
    ASSERT_EQ(test::walkOneField(h, DirRight), 8);

    // Leaving the field counts its attribute down from 2 to 1 and plays the countdown sound.
    // Stepping back onto it from the left counts nothing.
    test::walkOneField(h, DirRight);
    EXPECT_EQ(itemAttr(h.field(1, 0)), 1u);
    EXPECT_EQ(h.g.soundToPlay, SoundCountDown);
    test::walkOneField(h, DirLeft);
    EXPECT_EQ(h.g.playerX, 1);
    test::walkOneField(h, DirRight);
    EXPECT_EQ(itemAttr(h.field(1, 0)), 0u);
    EXPECT_EQ(test::countOf(h.output.sounds, SoundCountDown), 2);
    test::walkOneField(h, DirLeft);

    // Shows "1" now: leaving it marks it, and with nobody on it it vanishes in the same tick.
    test::walkOneField(h, DirLeft);
    EXPECT_EQ(h.g.playerX, 0);
    EXPECT_EQ(h.g.soundToPlay, SoundVanish);
    EXPECT_EQ(h.field(1, 0), 0u) << "a hole";
    EXPECT_EQ(h.actor(1, 0) & VanishPending, 0u);
    EXPECT_EQ(h.g.vanishCount, 0);
    EXPECT_EQ(h.g.vanishList[0], -1);
    EXPECT_EQ(test::countOf(h.output.sounds, SoundCountDown), 2);
}

TEST(NumberField, IsNotCountedWhenHeStepsBackOntoIt)
{
    Level level = row(3);
    test::putItem(level, 1, 0, ItemNumber, 1, 0);
    test::putItem(level, 2, 0, ItemKey, 0, 0);
    SimHarness h(std::move(level));
    test::walkOneField(h, DirRight);
    // Shift makes him take the key from x 2 and step back onto the number field. Four ticks cover
    // two steps out, the pick-up tick that turns him back, and the tick on which he is home.
    h.input.keyShift = true;
    press(h, DirRight);
    h.tick(4);
    EXPECT_EQ(h.g.keys[0], 1);
    EXPECT_EQ(h.g.playerX, 1);
    EXPECT_EQ(h.g.playerStep, 0);
    EXPECT_EQ(itemAttr(h.field(1, 0)), 1u);
    EXPECT_EQ(test::countOf(h.output.sounds, SoundCountDown), 0);
}

TEST(VanishingField, WaitsWhileAnythingIsOnItAndVanishesTheFirstFreeTick)
{
    const struct {
        const char* name;
        Cell flag;
    } cases[] = {{"robot here", RobotHere}, {"robot moving in", RobotTarget}, {"player fading", PlayerFade}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = row(3);
        test::putItem(level, 1, 0, ItemNumber, 0, 0);
        SimHarness h(std::move(level));
        test::walkOneField(h, DirRight);
        // The flag is set by hand with no robot record behind it, so only the vanish logic sees
        // it.
        h.actor(1, 0) |= c.flag; // no robot record: nothing else reacts to it
        test::walkOneField(h, DirRight);
        EXPECT_EQ(h.g.vanishCount, 1);
        // Slots hold the field index y × width + x, which for (1,0) in a row of width 3 is 1.
        EXPECT_EQ(h.g.vanishList[0], 1);
        h.tick(5);
        EXPECT_EQ(groundType(h.field(1, 0)), GroundFloor);
        EXPECT_EQ(h.g.vanishCount, 1);

        // Once the flag is cleared, the very next tick removes the field and the slot.
        h.actor(1, 0) &= ~c.flag;
        EXPECT_EQ(h.tick(), SoundVanish);
        EXPECT_EQ(h.field(1, 0), 0u);
        EXPECT_EQ(h.g.vanishCount, 0);
        EXPECT_EQ(h.g.vanishList[0], -1);
    }
}

TEST(VanishingField, NeverVanishesUnderHimOrWhileHeWalksIntoIt)
{
    Level level = row(3);
    test::putItem(level, 1, 0, ItemNumber, 0, 0);
    SimHarness h(std::move(level));
    test::walkOneField(h, DirRight);
    h.actor(1, 0) |= RobotHere;
    test::walkOneField(h, DirRight);
    ASSERT_EQ(h.g.vanishCount, 1);

    press(h, DirLeft);
    h.tickUntil([](const GameState& g) { return g.playerStep == 1; });
    h.actor(1, 0) &= ~RobotHere; // free now, but he is walking into it
    h.tickUntil([](const GameState& g) { return g.playerX == 1; });
    test::release(h, DirLeft);
    h.tick(5);       // and now he stands on it
    // His target is now off the level (targetY -1), yet the field under him must still be kept.
    // The check therefore looks at where he stands, not only at where he is heading.
    press(h, DirUp); // turns and bumps into the edge: his target is off the level now
    h.tick(6);
    ASSERT_EQ(h.g.targetY, -1);
    test::release(h, DirUp);
    // The field stays floor while he walks into it and while he stands on it, and no vanish sound
    // has played.
    EXPECT_EQ(groundType(h.field(1, 0)), GroundFloor);
    EXPECT_EQ(test::countOf(h.output.sounds, SoundVanish), 0);

    test::walkOneField(h, DirLeft);
    EXPECT_EQ(h.field(1, 0), 0u) << "vanishes once he has left it";
    EXPECT_EQ(h.g.vanishCount, 0);
}

TEST(VanishingField, WithAllSlotsTakenKeepsOnlyItsFlag)
{
    Level level = row(4);
    test::putItem(level, 1, 0, ItemNumber, 0, 0);
    SimHarness h(std::move(level));
    h.actor(3, 0) |= RobotHere; // the listed field never comes free
    // Every slot names field 3, which is held by RobotHere and so never frees. With the count at
    // VanishSlots, the number field finds no free slot.
    h.g.vanishList.fill(3);
    h.g.vanishCount = VanishSlots;
    test::walkOneField(h, DirRight);
    test::walkOneField(h, DirRight);
    h.tick(3);
    EXPECT_EQ(h.actor(1, 0) & VanishPending, VanishPending);
    EXPECT_EQ(h.g.vanishCount, VanishSlots);
    EXPECT_EQ(groundType(h.field(1, 0)), GroundFloor) << "never vanishes";
}

// ---- Odd values from a damaged saved game ------------------------------------------------------

TEST(DamagedState, SlotsThatNameNoFieldAreSkipped)
{
    SimHarness h(row(3));
    // Slots -7, 3 and 1 << 30 name no field of the three and are skipped but left as they are.
    // Slot 3 names field 2, which vanishes, and the count drops from 4 to 3.
    h.g.vanishList[0] = -7;
    h.g.vanishList[1] = 3; // one past the last field
    h.g.vanishList[2] = 1 << 30;
    h.g.vanishList[3] = 2; // a real one
    h.g.vanishCount = 4;
    EXPECT_EQ(h.tick(), SoundVanish);
    EXPECT_EQ(h.field(2, 0), 0u);
    EXPECT_EQ(h.g.vanishList[0], -7);
    EXPECT_EQ(h.g.vanishList[1], 3);
    EXPECT_EQ(h.g.vanishCount, 3);
}

TEST(DamagedState, OddHeadingAndStepComeBackIntoRange)
{
    SimHarness h(arena(DirDown));
    // A target of 40 is never reached and the turn keeps going down by 1 for 40 ticks. The heading
    // must wrap within 0 to 15 instead of going negative.
    h.g.playerHeading = 13;
    h.g.playerTargetHeading = 40; // never reached: he turns for ever
    h.g.playerTurnDelta = -1;
    h.tick(40);
    EXPECT_GE(h.g.playerHeading, 0);
    EXPECT_LT(h.g.playerHeading, 16);

    SimHarness walker(arena(DirRight));
    // Step 11 is already past the eight of a field. One more tick with delta 1 must still arrive,
    // taking him from x 2 to x 3.
    walker.g.playerStep = 11;
    walker.g.playerStepDelta = 1;
    walker.tick();
    EXPECT_EQ(walker.g.playerStep, 0) << "a step past the end still arrives";
    EXPECT_EQ(walker.g.playerX, 3);
}

TEST(DamagedState, APlayerOffTheLevelFallsAndRestartsAtTheRestartPoint)
{
    SimHarness h(arena(DirUp));
    h.g.playerX = -3;
    h.g.playerY = 70;
    press(h, DirLeft);
    // A position outside the level counts as a fall. The remaining 29 ticks of the sequence put
    // him back at the restart point (2,2) facing up, with lives down from 5 to 4.
    EXPECT_EQ(h.tick(), SoundFall);
    h.tick(29);
    EXPECT_EQ(h.g.playerX, 2);
    EXPECT_EQ(h.g.playerY, 2);
    EXPECT_EQ(h.g.playerHeading, HeadingUp);
    EXPECT_EQ(h.g.lives, 4);
}

} // namespace
} // namespace zx
