// Dropping bombs and robots touching Pelko.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sim/bombs.h"
#include "game/sim/player.h"
#include "game/sim/sounds.h"
#include "tests/game/sim/player_input.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

using test::press;
using test::SimHarness;

// ---- Dropping a bomb ----------------------------------------------------------------------------

TEST(DropBomb, LaysAnArmedBombWithARandomPhaseOnTheFieldAhead)
{
    // The space key and the joystick fire button must drop the same bomb, and the drop clears
    // whichever flag was set.
    for (const bool joystick : {false, true}) {
        SCOPED_TRACE(joystick ? "fire button" : "space");
        Level level = test::floorLevel(4, 1);
        test::putPlayerStart(level, 0, 0, DirRight);
        test::fieldAt(level, 1, 0) |= 0x0C05; // a floor pattern and edge marks stay under the bomb
        SimHarness h(std::move(level));
        h.g.bombs = 2;
        (joystick ? h.input.joyFirePressed : h.input.keySpace) = true;
        press(h, DirRight);
        // A copy of the generator taken before the tick predicts the single draw the drop makes.
        RandomState expected = h.random;

        EXPECT_EQ(h.tick(), SoundDropBomb);
        // The draw modulo 12 gives a phase from 0 to 11, which the cell keeps from bit 24 upward.
        const auto phase = static_cast<Cell>(nextRandom(expected) % 12);
        EXPECT_EQ(h.field(1, 0), (phase << 24) | 0x180000u | 0x0C15u);
        EXPECT_EQ(h.random.state, expected.state) << "one draw";
        EXPECT_EQ(h.g.bombs, 1);
        // The item panel is marked for redraw because the bomb count changed.
        EXPECT_EQ(h.g.panelChanged & PanelItems, PanelItems);
        EXPECT_FALSE(h.input.keySpace);
        EXPECT_FALSE(h.input.joyFirePressed);
        EXPECT_EQ(h.g.playerStep, 0) << "no walk in the tick of the drop";

        h.tick();
        EXPECT_EQ(h.g.playerStep, 1) << "walks on the next tick, onto his own bomb";
        EXPECT_EQ(h.g.bombs, 1) << "the request was used up";
    }
}

TEST(DropBomb, NeedsABareFloorAheadAndABombButUsesUpTheRequestAnyway)
{
    struct Case {
        const char* name;
        std::string_view row;
        std::uint32_t item; // put on (1, 0)
        std::int32_t bombs;
    };
    // Each case lacks one condition for a drop: the field ahead is a wall, a hole, holds an item,
    // holds an armed bomb or lies outside the level, or no bombs are left.
    const Case cases[] = {
        {"wall", ".#", ItemNone, 3},       {"hole", ". ", ItemNone, 3},      {"key", "..", ItemKey, 3},
        {"armed bomb", "..", ItemBomb, 3}, {"level edge", ".", ItemNone, 3}, {"no bombs", "..", ItemNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = test::levelFromRows({c.row});
        test::putPlayerStart(level, 0, 0, DirRight);
        if (c.item != ItemNone) test::putItem(level, 1, 0, c.item, c.item == ItemBomb ? 1 : 0);
        // A copy of the whole level lets the test show that a refused drop changed no field.
        const Level before = level;
        SimHarness h(std::move(level));
        h.g.bombs = c.bombs;
        h.input.keySpace = true;
        press(h, DirRight);
        const RandomState random = h.random;

        EXPECT_EQ(h.tick(), NoSound);
        EXPECT_EQ(h.g.level.fields, before.fields);
        EXPECT_EQ(h.g.bombs, c.bombs);
        EXPECT_EQ(h.random.state, random.state) << "no draw";
        EXPECT_FALSE(h.input.keySpace);
        EXPECT_EQ(h.g.playerStep, 0) << "no walk in the tick of the try";
    }
}

TEST(DropBomb, WaitsWhileHeWalksAndDropsWhenHeStands)
{
    Level level = test::floorLevel(4, 1);
    test::putPlayerStart(level, 0, 0, DirRight);
    SimHarness h(std::move(level));
    h.g.bombs = 1;
    press(h, DirRight);
    h.tick();
    h.input.keySpace = true;
    // Six more ticks leave him between fields, so the request stays set and the bomb count is
    // unchanged.
    h.tick(6);
    EXPECT_TRUE(h.input.keySpace) << "still pending";
    EXPECT_EQ(h.g.bombs, 1);
    h.tick();
    // The eighth tick puts him on field 1. The next tick drops the bomb on field 2 ahead, and he
    // takes no step in that tick.
    ASSERT_EQ(h.g.playerX, 1);
    EXPECT_EQ(h.tick(), SoundDropBomb);
    EXPECT_TRUE(isExplosiveBomb(h.field(2, 0)));
    EXPECT_EQ(h.g.playerX, 1);
    EXPECT_EQ(h.g.playerStep, 0);
}

TEST(DropBomb, WaitsOnAnArrowThatCarriesHimOn)
{
    Level level = test::floorLevel(4, 1);
    test::putPlayerStart(level, 0, 0, DirRight);
    test::putItem(level, 1, 0, ItemArrow, DirRight);
    SimHarness h(std::move(level));
    h.g.bombs = 1;
    test::walkOneField(h, DirRight);
    h.input.keySpace = true;
    // The arrow moves him on at once, and the pending request stays set through the carried step.
    h.tick();
    EXPECT_TRUE(h.input.keySpace);
    EXPECT_EQ(h.g.playerStep, 1) << "the pending request does not hinder the arrow";
    h.tick(7);
    ASSERT_EQ(h.g.playerX, 2);
    EXPECT_EQ(h.tick(), SoundDropBomb);
    // The drop waits until the carried step ends on field 2, then lands on field 3 ahead.
    EXPECT_TRUE(isExplosiveBomb(h.field(3, 0)));
}

// Registers robot `index` on field (x, y) as the level start would, with the given motion.
void placeRobot(SimHarness& h, std::size_t index, std::int32_t x, std::int32_t y, std::int32_t step,
                std::int32_t heading, std::int32_t stepDelta = 0)
{
    // Clears the robot's old registration from the actor layer first. Otherwise the old cell would
    // still name the robot, and the checks would find it in two places.
    Robot& r = h.g.robots.at(index);
    h.actor(r.x, r.y) &= ~(RobotHere | RobotIndexMask);
    r.x = r.targetX = x;
    r.y = r.targetY = y;
    r.step = step;
    r.heading = r.targetHeading = heading;
    r.stepDelta = stepDelta;
    // Keeps the cell's upper half and writes RobotHere and the index into the low half.
    h.actor(x, y) = (h.actor(x, y) & ~ActorLowHalfMask) | RobotHere | static_cast<Cell>(index);
}

// Pelko at (1, 2) facing right, so the bomb would go to (2, 2); robots parked in far corners.
Level dropArena()
{
    Level level = test::floorLevel(5, 5);
    test::putPlayerStart(level, 1, 2, DirRight);
    test::putRobot(level, 4, 4, ActorPinkRobot, DirDown);
    test::putRobot(level, 4, 0, ActorPinkRobot, DirDown);
    return level;
}

TEST(DropBomb, IsBlockedByARobotOnOrComingIntoTheField)
{
    struct Case {
        const char* name;
        std::int32_t x, y, step, heading;
        bool blocks;
    };
    // Worked boundaries: leaving the field at step 2 still blocks but step 3 does not; coming in
    // from the right blocks at step 4 but not step 3; coming from above at 5 and from below at 7
    // blocks; walking away or past does not block.
    const Case cases[] = {
        {"standing on it", 2, 2, 0, HeadingDown, true},
        {"leaving it, step 2", 2, 2, 2, HeadingRight, true},
        {"leaving it, step 3", 2, 2, 3, HeadingRight, false},
        {"on it facing the player", 2, 2, 5, HeadingLeft, true},
        {"on his field walking into it", 1, 2, 1, HeadingRight, true},
        {"on his field walking away", 1, 2, 4, HeadingLeft, false},
        {"from the right, step 4", 3, 2, 4, HeadingLeft, true},
        {"from the right, step 3", 3, 2, 3, HeadingLeft, false},
        {"from above, step 5", 2, 1, 5, HeadingDown, true},
        {"from below, step 7", 2, 3, 7, HeadingUp, true},
        {"below, walking away", 2, 3, 5, HeadingDown, false},
        {"next to it, walking past", 3, 2, 6, HeadingUp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimHarness h(dropArena());
        h.g.bombs = 1;
        placeRobot(h, 0, c.x, c.y, c.step, c.heading);
        // tryDropBomb is called directly, so only the blocking rule is tested, without the
        // pending-request handling of a tick.
        TickContext t = h.context();
        EXPECT_EQ(tryDropBomb(t), !c.blocks);
        // A blocked drop keeps the bomb, and a successful one uses it and arms the field.
        EXPECT_EQ(h.g.bombs, c.blocks ? 1 : 0);
        EXPECT_EQ(isExplosiveBomb(h.field(2, 2)), !c.blocks);
    }
}

TEST(DropBomb, IgnoresExplodingRobotsAndStaleRegistrations)
{
    {
        SimHarness h(dropArena());
        h.g.bombs = 1;
        placeRobot(h, 0, 2, 2, 0, HeadingDown);
        // With RobotDestroyedFlag in its kind, the robot no longer blocks, even when it stands on
        // the target field.
        h.g.robots[0].kind = RobotPink + RobotDestroyedFlag + (3 << 16);
        TickContext t = h.context();
        EXPECT_TRUE(tryDropBomb(t));
    }
    {
        SimHarness h(dropArena());
        h.g.bombs = 1;
        h.actor(2, 2) = RobotHere | 77; // names no robot in the table
        TickContext t = h.context();
        EXPECT_TRUE(tryDropBomb(t));
    }
}

TEST(DropBomb, AtTheLevelEdgeLooksOnlyAtNeighboursInside)
{
    Level level = test::floorLevel(2, 1);
    test::putPlayerStart(level, 1, 0, DirLeft);
    test::putRobot(level, 0, 0, ActorPinkRobot, DirDown);
    SimHarness h(std::move(level));
    h.g.bombs = 1;
    h.g.robots[0].step = 4; // leaving the field ahead downward
    TickContext t = h.context();
    // The one-row level has no neighbours above, below or left of the field ahead, and the robot
    // is past the step that blocks, so the drop succeeds.
    EXPECT_TRUE(tryDropBomb(t));
}

// ---- Contact ----------------------------------------------------------------------------------

struct Motion {
    // The step within a field, the heading, and the step delta: 1 walking on, −1 backing off, 0
    // standing.
    std::int32_t step, heading, stepDelta;
};

// Pelko on (2, 2) of a 5 × 5 floor, facing right.
Level contactArena()
{
    Level level = test::floorLevel(5, 5);
    test::putPlayerStart(level, 2, 2, DirRight);
    test::putRobot(level, 4, 4, ActorYellowRobot, DirDown);
    test::putRobot(level, 0, 4, ActorGreenRobot, DirDown);
    return level;
}

// Pelko caught in a step.
void setPlayerMotion(SimHarness& h, Motion player)
{
    h.g.playerStep = player.step;
    h.g.playerHeading = h.g.playerTargetHeading = player.heading;
    h.g.playerStepDelta = player.stepDelta;
    // Recomputes his pixel position from the step, so the contact test sees where he is within it.
    updatePlayerPixels(h.g);
}

TEST(Contact, TouchesWithinTwentyPixelsAndPushesBackWhoeverComesCloser)
{
    struct Case {
        const char* name;
        Motion player;
        std::int32_t rx, ry;
        Motion robot;
        bool touches, playerBack, robotBack;
    };
    // Worked boundaries: a robot 2 steps toward him does not touch, but at 3 it touches and is
    // turned back. A robot already backing off is not reversed again. When both walk toward each
    // other, both are turned.
    const Case cases[] = {
        {"robot standing next to him", {0, HeadingRight, 0}, 3, 2, {0, HeadingLeft, 0}, false, false, false},
        {"robot 2 steps toward him", {0, HeadingRight, 0}, 3, 2, {2, HeadingLeft, 1}, false, false, false},
        {"robot 3 steps toward him", {0, HeadingRight, 0}, 3, 2, {3, HeadingLeft, 1}, true, false, true},
        {"robot on his field", {0, HeadingRight, 0}, 2, 2, {0, HeadingUp, 0}, true, false, false},
        {"he walks into a standing robot", {3, HeadingRight, 1}, 3, 2, {0, HeadingDown, 0}, true, true, false},
        {"he walks away from a robot following him",
         {3, HeadingRight, 1},
         1,
         2,
         {7, HeadingRight, 1},
         true,
         false,
         true},
        {"robot backing off", {0, HeadingRight, 0}, 3, 2, {4, HeadingLeft, -1}, true, false, false},
        {"both walking into each other", {4, HeadingRight, 1}, 4, 2, {7, HeadingLeft, 1}, true, true, true},
        {"two fields away", {4, HeadingRight, 1}, 4, 2, {7, HeadingLeft, 0}, true, true, false},
        {"diagonal", {4, HeadingDown, 1}, 3, 3, {6, HeadingLeft, 0}, true, true, false},
        {"diagonal, too far", {0, HeadingDown, 0}, 3, 3, {6, HeadingLeft, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimHarness h(contactArena());
        setPlayerMotion(h, c.player);
        placeRobot(h, 0, c.rx, c.ry, c.robot.step, c.robot.heading, c.robot.stepDelta);
        // Cleared so that any sound seen afterward was set by testContact.
        h.g.soundToPlay = NoSound;
        TickContext t = h.context();
        testContact(t);
        // Energy is 15 in this arena when nothing touches, and one touch takes one.
        EXPECT_EQ(h.g.energy, c.touches ? 14 : 15);
        EXPECT_EQ(h.g.soundToPlay, c.touches ? SoundCollision : NoSound);
        EXPECT_EQ((h.g.panelChanged & PanelEnergyLives) != 0, c.touches);
        // Pushing back negates the step delta, so a standing mover with delta 0 shows no change.
        EXPECT_EQ(h.g.playerStepDelta, c.playerBack ? -c.player.stepDelta : c.player.stepDelta);
        EXPECT_EQ(h.g.robots[0].stepDelta, c.robotBack ? -c.robot.stepDelta : c.robot.stepDelta);
    }
}

TEST(Contact, EachTouchingRobotCostsOneEnergyAndAllAreJudgedByHisOwnStep)
{
    // Walking left into a standing robot, with another one close behind him: only the first
    // pushes him back, and the second is judged by the step he meant to take, not the reversed one.
    SimHarness h(contactArena());
    setPlayerMotion(h, {4, HeadingLeft, 1});
    placeRobot(h, 0, 1, 2, 0, HeadingDown);
    placeRobot(h, 1, 3, 2, 7, HeadingLeft);
    // Starting at 1 shows that both touches are counted: energy goes to −1 and does not stop at 0.
    h.g.energy = 1;
    TickContext t = h.context();
    testContact(t);
    EXPECT_EQ(h.g.energy, -1) << "both touch in the same tick";
    // Reversed once by the first robot. A second reversal would have made it +1 again.
    EXPECT_EQ(h.g.playerStepDelta, -1);
}

TEST(Contact, IsNotTestedDuringASequenceOrWithoutEnergyOrForExplodingRobots)
{
    const struct {
        const char* name;
        std::int32_t sequence, energy, kind;
    } cases[] = {
        {"teleporting", makeSequence(SequenceTeleport, 5), 15, RobotYellow},
        {"dying", makeSequence(SequenceDeath, 5), 0, RobotYellow},
        {"falling", makeSequence(SequenceFall, 5), 15, RobotYellow},
        {"energy used up", 0, 0, RobotYellow},
        {"exploding robot", 0, 15, RobotYellow + RobotDestroyedFlag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimHarness h(contactArena());
        setPlayerMotion(h, {0, HeadingRight, 0});
        placeRobot(h, 0, 2, 2, 0, HeadingDown);
        // Each case holds the robot on his own field, which would touch otherwise: any of the
        // three sequences, zero energy or an exploding robot skips the test.
        h.g.playerSequence = c.sequence;
        h.g.energy = c.energy;
        h.g.robots[0].kind = c.kind;
        TickContext t = h.context();
        testContact(t);
        EXPECT_EQ(h.g.energy, c.energy);
        EXPECT_EQ(h.g.soundToPlay, NoSound);
    }
}

TEST(Contact, AStaleRobotIndexTouchesNothing)
{
    SimHarness h(contactArena());
    setPlayerMotion(h, {0, HeadingRight, 0});
    // The cell under him names robot 4095, which no record holds.
    h.actor(2, 2) = RobotHere | 4095;
    // A record past robotCount, close enough to touch if it were taken for a robot.
    Robot extra;
    extra.kind = RobotPink;
    extra.step = 7;
    // The arena registered two robots, so the record pushed at index 2 lies past them and must be
    // ignored like the stale index.
    h.g.robots.push_back(extra);
    h.actor(2, 1) = RobotHere | 2;
    TickContext t = h.context();
    testContact(t);
    EXPECT_EQ(h.g.energy, 15);
}

} // namespace
} // namespace zx
