// Where robots may go, how they reserve and register fields, and that damaged records stay
// inside the level and the table.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <utility>

#include "tests/game/sim/robot_fixture.h"

namespace zx {
namespace {

using test::SimHarness;

Level arena()
{
    // Floor covers only x 1 to 7 on rows 1 to 3. Everything else is wall apart from the cell at
    // (8,4), where the first test puts the restart point.
    return test::robotLevel({
        "##########",
        "#.......##",
        "#.......##",
        "#.......##",
        "########P#",
    });
}

TEST(CanRobotEnter, OnlyFreeFloorInsideTheLevelAwayFromTheRestartPoint)
{
    const struct {
        const char* what;
        std::int32_t x, y;
        std::function<void(GameState&)> prepare;
        bool enters;
    } cases[] = {
        {"free floor", 2, 2, {}, true},
        {"a key", 2, 2, [](GameState& g) { test::putItem(g.level, 2, 2, ItemKey, 3); }, true},
        {"an explosive bomb", 2, 2, [](GameState& g) { test::putItem(g.level, 2, 2, ItemBomb, 1); }, true},
        {"an arrow", 2, 2, [](GameState& g) { test::putItem(g.level, 2, 2, ItemArrow, DirUp); }, true},
        {"an exit", 2, 2, [](GameState& g) { test::putItem(g.level, 2, 2, ItemExit); }, true},
        {"a teleport", 2, 2, [](GameState& g) { test::putItem(g.level, 2, 2, ItemTeleport, 2); }, true},
        {"a teleport destination in the actor cell", 2, 2,
         [](GameState& g) { setTeleportDestX(test::actorAt(g.level, 2, 2), 4); }, true},
        {"a padlock", 2, 2, [](GameState& g) { test::putItem(g.level, 2, 2, ItemPadlock, 1); }, false},
        {"a wall", 0, 2, {}, false},
        {"a hole", 2, 2, [](GameState& g) { test::fieldAt(g.level, 2, 2) = 0; }, false},
        {"left of the level", -1, 2, {}, false},
        {"right of the level", 10, 2, {}, false},
        {"above the level", 2, -1, {}, false},
        {"below the level", 2, 5, {}, false},
        {"a field about to vanish", 2, 2, [](GameState& g) { test::actorAt(g.level, 2, 2) |= VanishPending; }, false},
        {"the fading player", 2, 2, [](GameState& g) { test::actorAt(g.level, 2, 2) |= PlayerFade; }, false},
        {"a robot's target", 2, 2, [](GameState& g) { test::actorAt(g.level, 2, 2) |= RobotTarget; }, false},
        {"a robot", 2, 2, [](GameState& g) { test::actorAt(g.level, 2, 2) |= RobotHere; }, false},
        {"the restart point", 2, 2, [](GameState& g) { g.restartX = 2, g.restartY = 2; }, false},
        {"the player (robots ignore him)", 2, 2, [](GameState& g) { g.playerX = 2, g.playerY = 2; }, true},
    };
    // Each case starts from a fresh state with the restart point at (8,4), away from the tested
    // field, so only the prepared change decides the result.
    for (const auto& c : cases) {
        GameState g;
        g.level = arena();
        g.restartX = 8;
        g.restartY = 4;
        if (c.prepare) c.prepare(g);
        EXPECT_EQ(canRobotEnter(g, c.x, c.y), c.enters) << c.what;
    }
}

TEST(RobotRegisteredOn, TrustsOnlyIndexesInsideTheTable)
{
    Level level = arena();
    test::putRobot(level, 1, 1, ActorPinkRobot, DirDown);
    test::putRobot(level, 2, 1, ActorPinkRobot, DirDown);
    SimHarness h(std::move(level));
    EXPECT_EQ(robotRegisteredOn(h.g, 1, 1), &h.g.robots[0]);
    EXPECT_EQ(robotRegisteredOn(h.g, 2, 1), &h.g.robots[1]);
    EXPECT_EQ(robotRegisteredOn(h.g, 3, 1), nullptr) << "nobody there";
    EXPECT_EQ(robotRegisteredOn(h.g, -1, 1), nullptr);
    EXPECT_EQ(robotRegisteredOn(h.g, 1, 99), nullptr);
    // RobotTarget with index 1 carries a valid-looking index but not the RobotHere flag, so no
    // record is returned.
    h.actor(3, 1) = RobotTarget | 1u;
    EXPECT_EQ(robotRegisteredOn(h.g, 3, 1), nullptr) << "a target is not a registration";
    h.actor(3, 1) = RobotHere | 2u;
    EXPECT_EQ(robotRegisteredOn(h.g, 3, 1), nullptr) << "index past the table";
    // With robotCount lowered to 1, index 1 is still inside the vector but beyond robotCount, so
    // it is refused as well.
    h.g.robotCount = 1;
    EXPECT_EQ(robotRegisteredOn(h.g, 2, 1), nullptr) << "index past robotCount";
}

TEST(RobotReservation, TheFirstRobotInTableOrderGetsTheField)
{
    Level level = arena();
    test::putRobot(level, 3, 1, ActorPinkRobot, DirDown); // index 0
    test::putRobot(level, 3, 3, ActorPinkRobot, DirUp);   // index 1, facing the same field
    SimHarness h(std::move(level));
    Robot& first = h.g.robots[0];
    Robot& second = h.g.robots[1];
    // Both robots decide on the first tick. Robot 0 comes first in the table, reserves (3,2) and
    // starts walking, and robot 1 finds the field reserved.
    first.wait = second.wait = 0;
    const RandomState start = h.random;

    h.tick();
    EXPECT_EQ(first.stepDelta, 1);
    EXPECT_EQ(first.targetY, 2);
    EXPECT_EQ(second.stepDelta, 0);
    EXPECT_EQ(second.targetY, 3) << "blocked, it stays";
    EXPECT_EQ(h.actor(3, 2), RobotTarget);
    // afterDraws advances a copy of the start state by one draw. Matching it means the robot that
    // walked made no draw and the blocked one made exactly one.
    EXPECT_EQ(h.random.state, test::afterDraws(start, 1).state) << "only the blocked one draws";
}

TEST(RobotMovement, BacksOffAFieldThatStartsToVanishOrWhereThePlayerFades)
{
    for (const Cell flag : {VanishPending, PlayerFade}) {
        SCOPED_TRACE(flag);
        Level level = arena();
        test::putRobot(level, 1, 2, ActorPinkRobot, DirRight);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        // Three ticks into the walk toward (2,2), the flag then appears on the reserved field.
        h.tick(3);
        ASSERT_EQ(r.step, 3);
        h.actor(2, 2) |= flag;

        // The step delta flips to -1, so the robot walks back the way it came: from step 3 it goes
        // to step 2, then 0 two ticks later.
        h.tick();
        EXPECT_EQ(r.stepDelta, -1);
        EXPECT_EQ(r.step, 2);
        h.tick(2);
        EXPECT_EQ(r.step, 0);
        EXPECT_EQ(r.x, 1) << "back on its old field, without arriving";
        EXPECT_EQ(h.actor(1, 2), RobotHere);
        EXPECT_EQ(h.actor(2, 2), flag | RobotTarget);

        // The reservation is kept until this next decision tick, which drops RobotTarget and
        // leaves only the flag that was set.
        h.tick(); // decides again: gives the field up and, blocked ahead, turns away
        EXPECT_EQ(h.actor(2, 2), flag);
        EXPECT_EQ(r.stepDelta, 0);
        EXPECT_EQ(r.targetX, 1);
    }
}

// ---- A busy level, checked every tick -----------------------------------------------------------

// Builds a walled level with random walls, holes, padlocks, arrows and bombs, and robots of all
// kinds on free floor. The player stands walled in at the top left.
Level busyLevel(std::uint32_t seed)
{
    constexpr std::int32_t size = 24;
    Level level = test::floorLevel(size, size);
    RandomState random;
    seedRandom(random, seed);
    // Each cell draws r first, even on the border, so the layout for a seed stays fixed. Arrows
    // and robots make further draws for direction and kind.
    auto roll = [&](std::int32_t n) { return nextRandom(random) % n; };
    for (std::int32_t y = 0; y < size; ++y) {
        for (std::int32_t x = 0; x < size; ++x) {
            Cell& c = test::fieldAt(level, x, y);
            const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            const bool pocket = x <= 2 && y <= 2;
            const std::int32_t r = roll(100);
            // Out of 100, rolls 0 to 7 give a wall, 8 to 10 a hole, 11 and 12 a padlock, 13 to 17
            // an arrow, 18 and 19 a bomb, 20 and 21 a diamond, and 22 to 31 a robot. The 3 × 3
            // corner is walled apart from (1,1), which stays bare floor.
            if (border || (pocket && !(x == 1 && y == 1)) || r < 8) setGroundType(c, GroundWall);
            else if (pocket) continue;
            else if (r < 11) setGroundType(c, GroundEmpty);
            else if (r < 13) test::putItem(level, x, y, ItemPadlock, 2);
            else if (r < 18) test::putItem(level, x, y, ItemArrow, static_cast<std::uint32_t>(roll(4)));
            else if (r < 20) test::putItem(level, x, y, ItemBomb, 1, 3);
            else if (r < 22) test::putItem(level, x, y, ItemDiamond, 1);
            else if (r < 32) test::putRobot(level, x, y, static_cast<std::uint32_t>(ActorPinkRobot + roll(3)), roll(4));
        }
    }
    test::putPlayerStart(level, 1, 1, DirDown);
    return level;
}

void expectConsistent(const GameState& g, int tick)
{
    SCOPED_TRACE(::testing::Message() << "tick " << tick);
    std::int32_t present = 0;
    std::set<std::pair<std::int32_t, std::int32_t>> targets;
    for (std::size_t i = 0; i < g.robots.size(); ++i) {
        const Robot& r = g.robots[i];
        // Kind 0 marks a removed record, which takes no part in the checks. Kinds above 15 are
        // only checked for their registration.
        if (r.kind == 0) continue;
        ++present;
        ASSERT_TRUE(inBounds(g.level, r.x, r.y));
        const Cell actor = actorCell(g.level, r.x, r.y);
        EXPECT_TRUE(robotHere(actor)) << "robot " << i;
        EXPECT_EQ(robotIndex(actor), i);
        if (r.kind > 15) continue;
        const Cell field = fieldCell(g.level, r.x, r.y);
        EXPECT_EQ(groundType(field), GroundFloor) << "robot " << i;
        EXPECT_NE(itemKind(field), ItemPadlock);
        EXPECT_FALSE(r.x == g.restartX && r.y == g.restartY);
        EXPECT_TRUE(r.step >= 0 && r.step < 8);
        EXPECT_TRUE(r.heading >= 0 && r.heading < 16);
        // A robot whose target is its own field is standing still, so it has no reservation to
        // check.
        if (r.targetX == r.x && r.targetY == r.y) continue;
        // On its way: the next field ahead, reserved for it alone.
        const Step s = DirectionStep[static_cast<std::size_t>(r.heading / 4)];
        EXPECT_EQ(r.heading % 4, 0);
        EXPECT_EQ(r.targetX, r.x + s.dx) << "robot " << i;
        EXPECT_EQ(r.targetY, r.y + s.dy);
        ASSERT_TRUE(inBounds(g.level, r.targetX, r.targetY));
        EXPECT_TRUE(robotTarget(actorCell(g.level, r.targetX, r.targetY)));
        EXPECT_TRUE(targets.insert({r.targetX, r.targetY}).second) << "two robots aim at one field";
    }
    std::int32_t registered = 0;
    std::int32_t reserved = 0;
    // The counts over the whole actor layer must match the records: one RobotHere cell per present
    // robot and one RobotTarget cell per distinct target, so no stale mark is left behind.
    for (const Cell a : g.level.actors) {
        registered += robotHere(a) ? 1 : 0;
        reserved += robotTarget(a) ? 1 : 0;
    }
    EXPECT_EQ(registered, present);
    EXPECT_EQ(reserved, static_cast<std::int32_t>(targets.size()));
    // Every robot counted at the start is either still present or recorded as destroyed under one
    // of the three kinds.
    const std::int32_t gone = g.robotsDestroyed[0] + g.robotsDestroyed[1] + g.robotsDestroyed[2];
    EXPECT_EQ(present + gone, g.robotCount);
}

TEST(RobotInvariants, ABusyLevelKeepsEveryRegistrationAndReservationConsistent)
{
    for (const std::uint32_t seed : {3u, 17u, 4242u}) {
        SCOPED_TRACE(seed);
        SimHarness h(busyLevel(seed), seed);
        ASSERT_GT(h.g.robotCount, 20);
        std::int32_t arrivals = 0;
        // Ticking stops at the first failure, so a broken invariant reports once instead of on
        // each of up to 1500 ticks.
        for (int tick = 1; tick <= 1500 && !::testing::Test::HasFailure(); ++tick) {
            const auto before = h.g.robots;
            h.tick();
            // A change of field position between two ticks counts as one arrival. More than 500
            // over the run shows the check covered robots that moved.
            for (std::size_t i = 0; i < before.size(); ++i)
                if (before[i].x != h.g.robots[i].x || before[i].y != h.g.robots[i].y) ++arrivals;
            expectConsistent(h.g, tick);
        }
        EXPECT_GT(arrivals, 500) << "the robots did get around";
    }
}

// ---- Damaged records (a saved game may hold anything) ------------------------------------------

TEST(RobotRecords, DamagedRecordsNeverReachOutsideTheLevelOrTheTable)
{
    const struct {
        const char* what;
        std::function<void(GameState&, Robot&)> damage;
        std::function<void(const GameState&, const Robot&)> check;
    } cases[] = {
        {"position outside the level", [](GameState&, Robot& r) { r.x = r.targetX = -5, r.y = r.targetY = 1000; },
         [](const GameState&, const Robot& r) { EXPECT_EQ(r.x, -5); }},
        {"target outside the level while walking",
         [](GameState&, Robot& r) { r.step = 3, r.stepDelta = 1, r.targetX = -1; },
         [](const GameState& g, const Robot& r) { EXPECT_TRUE(inBounds(g.level, r.x, r.y)); }},
        {"walking beyond a whole field", [](GameState&, Robot& r) { r.step = 9, r.stepDelta = 1, r.targetX = 4; },
         [](const GameState& g, const Robot& r) { EXPECT_TRUE(inBounds(g.level, r.x, r.y)); }},
        {"huge step and delta", [](GameState&, Robot& r) { r.step = INT_MAX - 1, r.stepDelta = INT_MAX, r.wait = 3; },
         [](const GameState& g, const Robot& r) { EXPECT_TRUE(inBounds(g.level, r.x, r.y)); }},
        {"heading out of range", [](GameState&, Robot& r) { r.heading = r.targetHeading = 100; }, {}},
        {"heading and turn at the limits",
         [](GameState&, Robot& r) {
             r.heading = INT_MIN, r.targetHeading = INT_MAX, r.turnDelta = INT_MIN, r.wait = 2;
         },
         [](const GameState&, const Robot& r) { EXPECT_TRUE(r.heading >= 0 && r.heading < 16); }},
        {"destroyed robot of kind 0", [](GameState&, Robot& r) { r.kind = 16 + (8 << 16); },
         [](const GameState& g, const Robot& r) {
             // A destroyed record of kind 0 is cleared without being counted under any kind.
             EXPECT_EQ(r.kind, 0);
             EXPECT_EQ(g.robotsDestroyed, (std::array<std::int32_t, 3>{}));
         }},
        {"destroyed robot of an unknown kind", [](GameState&, Robot& r) { r.kind = 20 + (8 << 16); },
         [](const GameState& g, const Robot& r) {
             // Kind 20 is counted nowhere either, yet its cell at (3,2) is still cleared.
             EXPECT_EQ(r.kind, 0);
             EXPECT_EQ(g.robotsDestroyed, (std::array<std::int32_t, 3>{}));
             EXPECT_EQ(g.level.actors[cellIndex(g.level, 3, 2)], 0u) << "unregistered all the same";
         }},
        {"largest kind", [](GameState&, Robot& r) { r.kind = INT_MAX; },
         [](const GameState&, const Robot& r) { EXPECT_EQ(r.kind, 0); }},
        {"negative kind on a bomb",
         [](GameState& g, Robot& r) {
             r.kind = INT_MIN + 3;
             test::putItem(g.level, 3, 2, ItemBomb, 1);
         },
         {}},
        {"unknown live kind makes no decision", [](GameState&, Robot& r) { r.kind = 9; },
         [](const GameState&, const Robot& r) {
             // Kind 9 is no known robot kind, so the robot never decides and stays at x 3 with no
             // step.
             EXPECT_EQ(r.x, 3);
             EXPECT_EQ(r.stepDelta, 0);
         }},
        {"robotCount beyond the table", [](GameState& g, Robot&) { g.robotCount = 5000; },
         [](const GameState&, const Robot& r) { EXPECT_NE(r.x, 3) << "the real robot still walks"; }},
        {"negative robotCount", [](GameState& g, Robot&) { g.robotCount = -3; },
         [](const GameState&, const Robot& r) { EXPECT_EQ(r.x, 3) << "no robot runs"; }},
        {"position at the integer limit", [](GameState&, Robot& r) { r.x = r.targetX = INT_MAX; },
         [](const GameState&, const Robot& r) { EXPECT_EQ(r.x, INT_MAX); }},
        {"layers smaller than the level", [](GameState& g, Robot&) { g.level.width = g.level.height = 1 << 20; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = arena();
        test::putRobot(level, 3, 2, ActorPinkRobot, DirRight);
        SimHarness h(std::move(level));
        Robot& r = h.g.robots[0];
        r.wait = 0;
        c.damage(h.g, r);
        // Only runRobots is called, through the harness's context, so the player and the other
        // rules leave the damaged record alone for 60 rounds.
        for (int tick = 0; tick < 60; ++tick) {
            TickContext t = h.context();
            runRobots(t);
        }
        // Whatever the damage, every RobotHere cell must hold an index inside the robots vector.
        for (const Cell a : h.g.level.actors) {
            if (robotHere(a)) {
                EXPECT_LT(robotIndex(a), h.g.robots.size());
            }
        }
        // Cases without a check only require that the 60 rounds and this scan finish.
        if (c.check) c.check(h.g, r);
    }
}

} // namespace
} // namespace zx
