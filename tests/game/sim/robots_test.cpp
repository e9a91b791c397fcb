// The robots' decisions, kind by kind, with their random draws; arrows; bombs under robots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sim/sounds.h"
#include "tests/game/sim/robot_fixture.h"

namespace zx {
namespace {

using test::Decision;
using test::SimHarness;

// An open arena (x 1..7, y 1..3) and the player walled in below it.
Level arena()
{
    // The rows run from y 0 at the top, so the open fields are x 1..7 on y 1..3, and the 'P' at
    // (8, 4) becomes floor with the player's start, boxed in by walls.
    return test::robotLevel({
        "##########",
        "#.......##",
        "#.......##",
        "#.......##",
        "########P#",
    });
}

// ---- Waiting and walking ----------------------------------------------------------------------

TEST(RobotWait, FirstDecisionComesOnTheTickAfterTheWaitRanOut)
{
    Level level = arena();
    // The robot is the only one, so it sits at index 0 of the robot table.
    test::putRobot(level, 1, 2, ActorPinkRobot, DirRight);
    SimHarness h(std::move(level));
    Robot& r = h.g.robots[0];
    // A non-zero wait holds the robot. Seven ticks bring it to zero, and the decision comes on the
    // following tick, not on the tick that reaches zero.
    r.wait = 7;

    h.tick(7);
    EXPECT_EQ(r.wait, 0);
    EXPECT_EQ(r.stepDelta, 0);
    EXPECT_EQ(r.step, 0);
    // The choice and the first step of the walk happen on the same tick, so stepDelta 1 comes with
    // step already 1.
    h.tick();
    EXPECT_EQ(r.stepDelta, 1) << "decides on the eighth tick";
    EXPECT_EQ(r.step, 1);
}

TEST(PinkRobot, WalksFieldByFieldKeepingItsRegistrationWithoutDrawing)
{
    Level level = arena();
    // A second robot takes table index 0, so the walker sits at index 1. Its kind and cell are
    // cleared after setup so that the table holds a slot that must be passed over.
    test::putRobot(level, 1, 3, ActorPinkRobot, DirDown);  // index 0, gone below
    test::putRobot(level, 2, 1, ActorPinkRobot, DirRight); // index 1, the walker
    // These values land in the upper bytes of the actor cell (5 in bits 16-23, 6 in bits 24-31).
    // The robot's marks in the low bits must leave them intact.
    setTeleportDestX(test::actorAt(level, 3, 1), 5);       // high bits of cells are not the robot's
    setTeleportDestY(test::actorAt(level, 3, 1), 6);
    SimHarness h(std::move(level));
    h.g.robots[0].kind = 0;
    h.actor(1, 3) = 0;
    // The snapshot is taken after clearing. Any later write to slot 0 would fail the final
    // equality.
    const Robot gone = h.g.robots[0];
    Robot& r = h.g.robots[1];
    r.wait = 0;
    const RandomState before = h.random;

    h.tick();
    EXPECT_EQ(r.stepDelta, 1);
    EXPECT_EQ(r.step, 1);
    EXPECT_EQ(r.targetX, 3);
    EXPECT_EQ(r.targetY, 1);
    // The reservation is ORed into the target cell, so the 0x06050000 teleport bytes stay. The
    // walk has only started, and x stays 2 until the step count wraps.
    EXPECT_EQ(h.actor(3, 1), 0x06050000u | RobotTarget);
    // The low bits of the occupied cell hold 1, the walker's table index, beside the RobotHere
    // flag.
    EXPECT_EQ(h.actor(2, 1), RobotHere | 1u);

    // Seven ticks of stepping bring step to 7. The position still reads the starting field because
    // x moves only when a walk completes.
    h.tick(6);
    EXPECT_EQ(r.step, 7);
    EXPECT_EQ(r.x, 2);

    // On the eighth tick step wraps to 0. RobotHere and the index move to the new cell, the old
    // cell clears, and the teleport bytes stay behind.
    h.tick();
    EXPECT_EQ(r.step, 0) << "arrives on the eighth tick of the walk";
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(h.actor(2, 1), 0u);
    EXPECT_EQ(h.actor(3, 1), 0x06050000u | RobotHere | 1u);

    // There is no wait between fields. The very next tick decides again, reserves (4, 1) and
    // starts stepping.
    h.tick();
    EXPECT_EQ(r.step, 1);
    EXPECT_EQ(r.targetX, 4);
    EXPECT_EQ(h.actor(4, 1), RobotTarget);
    EXPECT_EQ(h.actor(3, 1), 0x06050000u | RobotHere | 1u);

    EXPECT_EQ(h.g.robots[0], gone) << "a gone robot is skipped";
    EXPECT_EQ(h.random.state, before.state) << "walking straight draws nothing";
}

TEST(PinkRobot, TurnsAroundAtTheEndOfACorridorByMinusOne)
{
    Level level = test::robotLevel({
        "#######",
        "#.....#",
        "#######",
        "#####P#",
    });
    // At (5, 1) the wall is ahead and the only open way is back to the left.
    test::putRobot(level, 5, 1, ActorPinkRobot, DirRight); // facing the wall
    SimHarness h(std::move(level));
    h.g.robots[0].wait = 0;
    const RandomState start = h.random;

    // Headings run 0..15 with right at 12 and left at 4. A half turn by -1 takes eight ticks,
    // 12→11→…→4, one heading step each tick.
    for (std::int32_t expected = 11; expected >= 4; --expected) {
        h.tick();
        EXPECT_EQ(h.g.robots[0].heading, expected);
        EXPECT_EQ(h.g.robots[0].turnDelta, -1);
    }
    const Robot& r = h.g.robots[0];
    EXPECT_EQ(r.targetHeading, HeadingLeft);
    // Detour 1 records that the robot turned away from a blocked way. The following tick walks
    // without drawing.
    EXPECT_EQ(r.detour, 1);
    EXPECT_EQ(r.step, 0);
    EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state) << "one draw for the blocked decision";

    // The walk begins once the heading matches the target. Detour resets to 0, and the draw count
    // stays at the one from the blocked decision.
    h.tick();
    EXPECT_EQ(r.stepDelta, 1) << "then it walks back";
    EXPECT_EQ(r.turnDelta, 0);
    EXPECT_EQ(r.targetX, 4);
    EXPECT_EQ(r.detour, 0);
    EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state);
}

// ---- Choices when blocked ----------------------------------------------------------------------

// At a T-junction, blocked ahead (up): down is the way back, left and right are sides.
// Choices in direction order: down, left, left, right, right.
struct JunctionCase {
    // The first draw mod 5 indexes the five choices listed above.
    std::int32_t residue; // the draw mod 5
    Decision expected;
};

// Test names and failure output identify a case by its residue alone.
void PrintTo(const JunctionCase& c, std::ostream* os) { *os << "residue " << c.residue; }

// Each parameter pairs a robot kind with one junction case.
class StraightRobotAtJunction : public ::testing::TestWithParam<std::tuple<std::int32_t, JunctionCase>> {};

TEST_P(StraightRobotAtJunction, ChoosesSidesTwiceAsOftenAsBack)
{
    // The level has an open corridor on y 1 and a single opening below at x 3. Up from (3, 1) is
    // wall, which makes up the blocked way.
    const auto [kind, c] = GetParam();
    Level level = test::robotLevel({
        "#######",
        "#.....#",
        "###.###",
        "###.#P#",
    });
    // The actor value passed is the robot kind plus one.
    test::putRobot(level, 3, 1, static_cast<std::uint32_t>(kind) + 1, DirUp);
    SimHarness h(std::move(level));
    Robot& r = h.g.robots[0];
    r.wait = 0;
    r.detour = 1; // a yellow robot that just turned away goes like a pink one
    // The state is searched so that its first draw mod 5 equals this case's residue. The harness
    // then makes exactly that draw.
    h.random = test::stateWhere([&](RandomState& s) { return nextRandom(s) % 5 == c.residue; });
    const RandomState start = h.random;

    h.tick();
    EXPECT_EQ(test::decisionOf(r), c.expected);
    // One tick turns one heading step. For example, residue 3 chooses right with turnDelta +1, so
    // the heading goes from up (8) to 9.
    EXPECT_EQ(r.heading, (HeadingUp + c.expected.turnDelta) & 15);
    EXPECT_EQ(r.detour, 1);
    EXPECT_EQ(r.targetX, 3);
    EXPECT_EQ(r.targetY, 1);
    // A robot that only turns reserves nothing: its target stays on its own field, and the wall
    // cell above gets no mark.
    EXPECT_EQ(h.actor(3, 0) & RobotTarget, 0u);
    EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state);
}

// Two kinds times five residues give ten tests.
INSTANTIATE_TEST_SUITE_P(
    Residues, StraightRobotAtJunction,
    ::testing::Combine(::testing::Values(RobotPink, RobotYellow),
                       ::testing::Values(JunctionCase{0, {HeadingDown, -1, 0}}, JunctionCase{1, {HeadingLeft, -1, 0}},
                                         JunctionCase{2, {HeadingLeft, -1, 0}}, JunctionCase{3, {HeadingRight, 1, 0}},
                                         JunctionCase{4, {HeadingRight, 1, 0}})),
    [](const ::testing::TestParamInfo<StraightRobotAtJunction::ParamType>& p) {
        // A name reads like "Yellow_Residue3".
        return std::string(std::get<0>(p.param) == RobotPink ? "Pink" : "Yellow") + "_Residue" +
               std::to_string(std::get<1>(p.param).residue);
    });

TEST(PinkRobot, BoxedInFacesARandomWayAndStays)
{
    // The draw mod 4 is the new direction; down is its own heading, so it does not turn.
    const struct {
        std::int32_t residue;
        Decision expected;
        // Detour is set only when the robot actually turns. Down, its own heading, leaves it 0.
        std::int32_t detour;
    } cases[] = {
        {0, {HeadingDown, 0, 0}, 0},
        {1, {HeadingLeft, 1, 0}, 1},
        {2, {HeadingUp, -1, 0}, 1},
        {3, {HeadingRight, -1, 0}, 1},
    };
    // Each residue builds a fresh level and harness, so no robot or generator state carries
    // between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.residue);
        Level level = test::robotLevel({
            "#####",
            "#.#P#",
            "#####",
        });
        // The robot at (1, 1) is walled in on all four sides, so every direction is blocked.
        test::putRobot(level, 1, 1, ActorPinkRobot, DirDown);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        h.random = test::stateWhere([&](RandomState& s) { return nextRandom(s) % 4 == c.residue; });
        const RandomState start = h.random;
        h.tick();
        EXPECT_EQ(test::decisionOf(r), c.expected);
        EXPECT_EQ(r.detour, c.detour);
        EXPECT_EQ(r.targetX, 1);
        EXPECT_EQ(r.targetY, 1);
        EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state);
    }
}

// ---- Pauses ------------------------------------------------------------------------------------

TEST(RobotPause, YellowPausesUpTo33AndGreenUpTo50ForFourTicks)
{
    const struct {
        std::uint32_t actor;
        // A yellow robot pauses when this value is at most 33 and a green one when it is at most
        // 50. The cases sit on each side of these bounds.
        std::int32_t draw; // the first draw mod 100
        bool pauses;
    } cases[] = {
        {ActorYellowRobot, 0, true}, {ActorYellowRobot, 33, true}, {ActorYellowRobot, 34, false},
        {ActorGreenRobot, 50, true}, {ActorGreenRobot, 51, false}, {ActorGreenRobot, 99, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "actor " << c.actor << " draw " << c.draw);
        Level level = arena();
        test::putRobot(level, 3, 2, c.actor, DirRight);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        // Only the first draw is constrained. In the cases without a pause, the second draw may
        // pick any way.
        h.random = test::stateWhere([&](RandomState& s) { return nextRandom(s) % 100 == c.draw; });
        const RandomState start = h.random;

        h.tick();
        if (!c.pauses) {
            EXPECT_EQ(r.wait, 0);
            EXPECT_EQ(h.random.state, test::afterDraws(start, 2).state) << "a second draw chooses the way";
            continue;
        }
        EXPECT_EQ(r.wait, 4);
        // A pause leaves the heading as it was and starts no step, so the target stays on the
        // robot's own field.
        EXPECT_EQ(test::decisionOf(r), (Decision{HeadingRight, 0, 0}));
        EXPECT_EQ(r.targetX, 3);
        EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state);
        // The four ticks of the pause count wait from 4 down to 0 without drawing.
        h.tick(4);
        EXPECT_EQ(r.wait, 0);
        EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state) << "waiting draws nothing";
        h.tick();
        // The tick after the wait runs out decides anew and so draws again.
        EXPECT_NE(h.random.state, test::afterDraws(start, 1).state) << "decides on the fifth tick";
    }
}

// ---- Yellow robots -----------------------------------------------------------------------------

// In the open, facing right: down 2, left (back) 1, up 2, right (forward) 4, in direction order.
TEST(YellowRobot, WeighsForwardFourSidesTwoBackOne)
{
    const struct {
        // Down 2 + back 1 + up 2 + forward 4 gives nine slots. Residues 0-1 are down, 2 is left,
        // 3-4 are up and 5-8 are right.
        std::int32_t residue; // second draw mod 9
        Decision expected;
    } cases[] = {
        {0, {HeadingDown, 1, 0}},  {1, {HeadingDown, 1, 0}},  {2, {HeadingLeft, -1, 0}},
        {3, {HeadingUp, -1, 0}},   {4, {HeadingUp, -1, 0}},   {5, {HeadingRight, 0, 1}},
        {6, {HeadingRight, 0, 1}}, {7, {HeadingRight, 0, 1}}, {8, {HeadingRight, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.residue);
        Level level = arena();
        test::putRobot(level, 4, 2, ActorYellowRobot, DirRight);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        // The first draw of at least 34 keeps the yellow robot from pausing, and the second draw
        // picks the slot.
        h.random = test::stateWhere(
            [&](RandomState& s) { return nextRandom(s) % 100 >= 34 && nextRandom(s) % 9 == c.residue; });
        h.tick();
        EXPECT_EQ(test::decisionOf(r), c.expected);
        const bool walks = c.expected.stepDelta == 1;
        // Only a turn sets detour. Going forward walks at once, reserves (5, 2) and leaves detour
        // 0.
        EXPECT_EQ(r.detour, walks ? 0 : 1);
        EXPECT_EQ(r.targetX, walks ? 5 : 4);
        EXPECT_EQ(h.actor(5, 2), walks ? RobotTarget : 0u);
    }
}

TEST(YellowRobot, AfterTurningAwayItGoesOnWithoutDrawing)
{
    Level level = arena();
    test::putRobot(level, 4, 2, ActorYellowRobot, DirRight);
    SimHarness h(std::move(level));
    Robot& r = h.g.robots[0];
    r.wait = 0;
    h.random = test::stateWhere([](RandomState& s) { return nextRandom(s) % 100 >= 34 && nextRandom(s) % 9 == 0; });
    // Residue 0 picks down. The generator state after the decision's two draws must still be the
    // state once the walk starts.
    const RandomState afterTurnChoice = test::afterDraws(h.random, 2);

    // Right (12) to down (0) by +1 takes four ticks.
    h.tick(4); // turns right-to-down: 13, 14, 15, 0
    EXPECT_EQ(r.heading, HeadingDown);
    EXPECT_EQ(r.detour, 1);
    h.tick();
    EXPECT_EQ(r.stepDelta, 1);
    EXPECT_EQ(r.targetY, 3);
    EXPECT_EQ(r.detour, 0);
    EXPECT_EQ(h.random.state, afterTurnChoice.state);
}

// ---- Green robots ------------------------------------------------------------------------------

TEST(GreenRobot, ChoosesOnlyWaysThatDoNotLeadAwayFromThePlayer)
{
    // The robot stands at (4, 2), the player elsewhere in the open. Each case lists its choices
    // in direction order, forward twice; a way that ends level with the player still counts.
    const struct {
        // A label for the trace output only.
        const char* where;
        std::int32_t playerX, playerY;
        std::int32_t facing;
        // Each entry is one slot the second draw can pick, in direction order. A direction listed
        // twice takes two slots.
        std::vector<std::int32_t> choices;
    } cases[] = {
        {"up and left, the way up ends level", 1, 1, DirRight, {DirLeft, DirUp}},
        {"down and right, the way down ends level", 7, 3, DirRight, {DirDown, DirRight, DirRight}},
        {"next but one on the left", 2, 2, DirRight, {DirLeft}},
        {"next on the left", 3, 2, DirLeft, {DirLeft, DirLeft}},
        {"next on the right", 5, 2, DirRight, {DirRight, DirRight}},
    };
    for (const auto& c : cases) {
        for (std::size_t k = 0; k < c.choices.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << c.where << ", choice " << k);
            Level level = arena();
            test::putRobot(level, 4, 2, ActorGreenRobot, c.facing);
            SimHarness h(std::move(level));
            h.g.playerX = c.playerX;
            h.g.playerY = c.playerY;
            Robot& r = h.g.robots[0];
            r.wait = 0;
            // The count of slots is the modulus of the second draw. For example, the
            // down-and-right case uses mod 3, with slots 1 and 2 both right.
            const auto size = static_cast<std::int32_t>(c.choices.size());
            h.random = test::stateWhere([&](RandomState& s) {
                // The first draw of at least 51 keeps the green robot from pausing. The second
                // draw mod the slot count selects slot k.
                return nextRandom(s) % 100 >= 51 && nextRandom(s) % size == static_cast<std::int32_t>(k);
            });
            const RandomState start = h.random;
            h.tick();
            const std::int32_t direction = c.choices[k];
            // Only the slot equal to the robot's facing walks at once; any other direction turns
            // first.
            const bool walks = direction == c.facing;
            EXPECT_EQ(r.targetHeading, headingOf(direction));
            EXPECT_EQ(r.stepDelta, walks ? 1 : 0);
            // The expected target is the robot's field moved one step along the chosen direction
            // when it walks, and its own field when it turns.
            EXPECT_EQ(r.targetX, walks ? 4 + DirectionStep[static_cast<std::size_t>(direction)].dx : 4);
            EXPECT_EQ(r.detour, 0) << "green robots make no detours";
            EXPECT_EQ(h.random.state, test::afterDraws(start, 2).state);
        }
    }
}

TEST(GreenRobot, WithNoWayTowardThePlayerItNeverWalksAwayEvenIfTheDrawPointsAhead)
{
    // Only the way right is free, and it leads away from the player on the left.
    const struct {
        std::int32_t residue; // second draw mod 4
        Decision expected;
    } cases[] = {
        {0, {HeadingDown, 1, 0}}, {1, {HeadingLeft, -1, 0}}, {2, {HeadingUp, -1, 0}}, {3, {HeadingRight, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.residue);
        // The player at (1, 1) is cut off by a wall. From (3, 1) only right is open, and right
        // leads away from him.
        Level level = test::robotLevel({
            "#######",
            "#P#...#",
            "#######",
        });
        test::putRobot(level, 3, 1, ActorGreenRobot, DirRight);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        h.random = test::stateWhere(
            [&](RandomState& s) { return nextRandom(s) % 100 >= 51 && nextRandom(s) % 4 == c.residue; });
        h.tick();
        // Residue 3 points right, the robot's own facing, yet stepDelta stays 0 and the robot
        // stands instead of walking away.
        EXPECT_EQ(test::decisionOf(r), c.expected);
        EXPECT_EQ(r.step, 0);
        EXPECT_EQ(r.targetX, 3);
        // No reservation is placed on the free field to the right.
        EXPECT_EQ(h.actor(4, 1), 0u);
    }
}

// ---- Draw order ----------------------------------------------------------------------------------

TEST(RobotDraws, RobotsDrawInTableOrder)
{
    Level level = arena();
    // Table order, not map position, sets which robot draws first.
    test::putRobot(level, 1, 1, ActorYellowRobot, DirRight); // index 0
    test::putRobot(level, 5, 3, ActorYellowRobot, DirRight); // index 1
    SimHarness h(std::move(level));
    h.g.robots[0].wait = 0;
    h.g.robots[1].wait = 0;
    // Robot 0 pauses on the first draw; robot 1 goes on the second and chooses with the third
    // among left 1, up 2, right 4 (down is a wall): residue 0 is left.
    h.random = test::stateWhere([](RandomState& s) {
        // Three draws are consumed in this order. Robot 0 pauses on draw 1. Robot 1 passes its
        // pause check on draw 2, then picks among 7 slots (left 1 + up 2 + right 4) with draw 3.
        return nextRandom(s) % 100 <= 33 && nextRandom(s) % 100 >= 34 && nextRandom(s) % 7 == 0;
    });
    const RandomState start = h.random;
    h.tick();
    EXPECT_EQ(h.g.robots[0].wait, 4);
    EXPECT_EQ(h.g.robots[1].wait, 0);
    EXPECT_EQ(h.g.robots[1].targetHeading, HeadingLeft);
    EXPECT_EQ(h.random.state, test::afterDraws(start, 3).state);
}

// ---- Arrows ------------------------------------------------------------------------------------

TEST(RobotsOnArrows, FollowTheArrowTurningThePlayersWayWithoutDrawing)
{
    const struct {
        std::uint32_t actor;
        std::int32_t direction; // the robot's
        std::int32_t arrow;
        Decision expected;
    } cases[] = {
        {ActorPinkRobot, DirRight, DirRight, {HeadingRight, 0, 1}},
        {ActorYellowRobot, DirDown, DirUp, {HeadingUp, 1, 0}}, // a half turn by +1, unlike robots
        {ActorYellowRobot, DirUp, DirDown, {HeadingDown, 1, 0}},
        {ActorGreenRobot, DirDown, DirLeft, {HeadingLeft, 1, 0}},
        {ActorPinkRobot, DirDown, DirRight, {HeadingRight, 15, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "actor " << c.actor << " dir " << c.direction << " arrow " << c.arrow);
        Level level = arena();
        // The arrow is put on the same field the robot then stands on.
        test::putItem(level, 3, 2, ItemArrow, static_cast<std::uint32_t>(c.arrow));
        test::putRobot(level, 3, 2, c.actor, c.direction);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        const RandomState start = h.random;
        h.tick();
        EXPECT_EQ(test::decisionOf(r), c.expected);
        // The heading has moved one step by the tick's end, and the & 15 keeps 0 + 15 as 15.
        EXPECT_EQ(r.heading, (headingOf(c.direction) + c.expected.turnDelta) & 15);
        EXPECT_EQ(h.random.state, start.state);
        // Only the cases whose arrow matches the facing start walking and reserve (4, 2).
        if (c.expected.stepDelta == 1) {
            EXPECT_EQ(r.targetX, 4);
            EXPECT_EQ(h.actor(4, 2), RobotTarget);
        }
    }
}

TEST(RobotsOnArrows, ABlockedArrowHoldsTheRobotAndIsRetriedEveryOtherTick)
{
    Level level = arena();
    test::putItem(level, 3, 2, ItemArrow, DirRight);
    test::putRobot(level, 3, 2, ActorGreenRobot, DirRight);
    SimHarness h(std::move(level));
    Robot& r = h.g.robots[0];
    r.wait = 0;
    // The flag on the field the arrow points to holds the robot back.
    h.actor(4, 2) |= VanishPending;
    const RandomState start = h.random;

    h.tick();
    EXPECT_EQ(r.stepDelta, 0);
    // A blocked arrow sets wait 1. The next tick only counts it down, and the tick after that
    // tries the arrow again.
    EXPECT_EQ(r.wait, 1);
    EXPECT_EQ(r.targetX, 3);
    h.tick();
    EXPECT_EQ(r.wait, 0);
    // Once the flag is cleared, the retry tick walks.
    h.actor(4, 2) &= ~VanishPending;
    h.tick();
    EXPECT_EQ(r.stepDelta, 1);
    EXPECT_EQ(r.targetX, 4);
    EXPECT_EQ(h.random.state, start.state) << "a robot on an arrow draws nothing";
}

// ---- Bombs -------------------------------------------------------------------------------------

TEST(RobotBombs, ARobotOnABombExplodesForEightTicksAndIsThenRemoved)
{
    const struct {
        std::uint32_t actor;
        std::int32_t kind;
        std::int32_t points;
    } cases[] = {
        {ActorPinkRobot, RobotPink, 100}, {ActorYellowRobot, RobotYellow, 200}, {ActorGreenRobot, RobotGreen, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Level level = arena();
        // The bomb is put under the robot's field before the robot is placed.
        test::putItem(level, 3, 2, ItemBomb, 1, 5);
        // This sets 9 in bits 16-23 of the cell. The cell keeps it through the explosion and after
        // the robot is gone.
        setTeleportDestX(test::actorAt(level, 3, 2), 9);
        test::putRobot(level, 3, 2, c.actor, DirRight);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        // A target on another field must lose its RobotTarget mark when the robot explodes.
        r.targetX = 4; // as after backing off: the old target's reservation is given up
        h.actor(4, 2) |= RobotTarget;
        h.g.score = 1000;
        const RandomState start = h.random;

        // The points and the score panel flag come on the explosion tick itself.
        EXPECT_EQ(h.tick(), SoundExplosion);
        EXPECT_EQ(h.g.score, 1000 + c.points);
        EXPECT_NE(h.g.panelChanged & PanelScore, 0u);
        EXPECT_EQ(h.field(3, 2), 0x10u) << "the bomb is gone, the floor stays";
        EXPECT_EQ(h.actor(4, 2), 0u);
        // Adding 16 to the kind marks it exploding, and the robot neither turns nor steps.
        EXPECT_EQ(r.kind, c.kind + 16);
        EXPECT_EQ(r.stepDelta, 0);
        EXPECT_EQ(r.turnDelta, 0);

        for (std::int32_t n = 1; n <= 8; ++n) {
            h.tick();
            // Each exploding tick adds 1 << 16 to kind. After three ticks it reads kind + 16 +
            // 0x30000.
            EXPECT_EQ(r.kind, c.kind + 16 + (n << 16));
            EXPECT_EQ(h.actor(3, 2), 0x00090000u | RobotHere) << "still there while exploding";
        }
        // The destroyed count is indexed by kind minus 1 and is not yet raised during the eight
        // ticks.
        EXPECT_EQ(h.g.robotsDestroyed[static_cast<std::size_t>(c.kind - 1)], 0);
        h.tick();
        EXPECT_EQ(r.kind, 0) << "gone on the ninth tick after the bomb";
        EXPECT_EQ(h.actor(3, 2), 0x00090000u);
        EXPECT_EQ(h.g.robotsDestroyed[static_cast<std::size_t>(c.kind - 1)], 1);
        EXPECT_EQ(h.g.score, 1000 + c.points) << "the points came with the bomb";
        EXPECT_EQ(h.random.state, start.state);
    }
}

TEST(RobotBombs, AWalkingRobotExplodesOnceItStandsOnTheBomb)
{
    Level level = arena();
    test::putItem(level, 3, 2, ItemBomb, 1, 0);
    test::putRobot(level, 1, 2, ActorPinkRobot, DirRight);
    SimHarness h(std::move(level));
    Robot& r = h.g.robots[0];
    r.wait = 0;

    // The walk from x 1 to x 3 covers two fields of eight ticks each, so 16 ticks end on the bomb.
    h.tick(16);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.kind, RobotPink) << "it arrives on the bomb alive";
    // The explosion comes on the tick after arrival, when the robot decides while standing on the
    // bomb.
    EXPECT_EQ(h.tick(), SoundExplosion);
    EXPECT_EQ(r.kind, RobotPink + 16);
}

TEST(RobotBombs, ADestroyMissionCountsTheRobotWhenItIsRemoved)
{
    const struct {
        std::uint32_t missionKind;
        std::uint32_t count;
        bool panel;
        bool done;
    } cases[] = {
        {RobotGreen, 1, true, true},
        {RobotGreen, 2, true, false},
        {RobotPink, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mission kind " << c.missionKind << " count " << c.count);
        Level level = arena();
        // The mission names a robot kind and a count. Only the first case, one green robot, is met
        // by this single removal.
        level.mission = makeMission(MissionDestroyRobots, c.missionKind, c.count);
        test::putItem(level, 3, 2, ItemBomb, 1, 0);
        test::putRobot(level, 3, 2, ActorGreenRobot, DirRight);
        SimHarness h(std::move(level));
        h.g.robots[0].wait = 0;

        // One explosion tick and eight exploding ticks leave the robot still in the table, with no
        // mission change yet.
        h.tick(9);
        EXPECT_EQ(h.g.missionDone, 0);
        // The removal tick counts the robot. It reports SoundLife only if the mission completes,
        // and NoSound otherwise.
        const std::int32_t sound = h.tick();
        EXPECT_EQ(h.g.robots[0].kind, 0);
        EXPECT_EQ(h.g.missionDone, c.done ? 1 : 0);
        // The mission panel flag rises for a matching kind even when the count is not yet reached.
        // A pink mission leaves it untouched.
        EXPECT_EQ((h.g.panelChanged & PanelMission) != 0, c.panel);
        EXPECT_EQ(sound, c.done ? SoundLife : NoSound);
    }
}

} // namespace
} // namespace zx
