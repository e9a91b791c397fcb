/*
 * Tests the level checks. checkLevelForGame returns the first problem with its position, or
 * nothing for a playable level; each refusal case edits one value of the same known-good level.
 * The later tests use listLevelProblems, which lists every problem with the value concerned, its
 * position, the kind that owns it, the stored value and the largest allowed, and gameProblem,
 * which turns one of those into the form describe words.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/level/level_checks.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

Level playable()
{
    // A 5 by 4 room whose border is wall and whose inside is floor.
    Level level = test::levelFromRows({"#####", "#...#", "#...#", "#####"});
    test::putPlayerStart(level, 1, 1, DirDown);
    test::putRobot(level, 3, 2, ActorGreenRobot, DirLeft);
    // Phase 11 for an explosive bomb and phase 15 for a teleport are the largest accepted; the
    // refusal cases use 12 and 16.
    test::putItem(level, 2, 1, ItemBomb, 1, 11);
    test::putItem(level, 3, 1, ItemTeleport, 3, 15);
    setTeleportDestX(test::actorAt(level, 3, 1), 200); // leftover destinations are allowed
    level.mission = makeMission(MissionDestroyRobots, 3, 999);
    return level;
}

TEST(LevelChecks, AcceptsAPlayableLevel)
{
    const auto problem = checkLevelForGame(playable());
    EXPECT_FALSE(problem.has_value()) << describe(*problem);
}

TEST(LevelChecks, RefusesValuesTheRulesOrTheRendererWouldUseAsIndexes)
{
    using Edit = std::function<void(Level&)>;
    auto field = [](std::int32_t x, std::int32_t y, Cell value) {
        // Overwrites the whole field cell, so each raw value below stands alone with nothing else
        // set.
        return Edit([=](Level& l) { test::fieldAt(l, x, y) = value; });
    };
    auto item = [](std::uint32_t kind, std::uint32_t attr, std::uint32_t phase) {
        return Edit([=](Level& l) { test::putItem(l, 2, 2, kind, attr, phase); });
    };
    // The ground type sits in bits 4 to 7, so this is a floor with variant 0 and no item.
    const Cell floor = GroundFloor << 4;
    const struct {
        const char* name;
        Edit edit;
        std::int32_t x, y;
    } cases[] = {
        {"ground type 3", field(2, 2, 0x30), 2, 2},
        {"floor variant 10", field(2, 2, floor | 10), 2, 2},
        {"edge mark 3", field(2, 2, floor | 0x3000), 2, 2},
        {"item kind 12", field(2, 2, floor | 0xC0000), 2, 2},
        {"key colour 6", item(ItemKey, 6, 0), 2, 2},
        {"padlock phase 18", item(ItemPadlock, 0, 18), 2, 2},
        {"diamond phase 6", item(ItemDiamond, 5, 6), 2, 2},
        {"heart colour 2", item(ItemHeart, 2, 0), 2, 2},
        {"start direction 4", item(ItemStart, 1, 4), 2, 2},
        {"arrow direction 4", item(ItemArrow, 4, 0), 2, 2},
        {"explosive bomb phase 12", item(ItemBomb, 1, 12), 2, 2},
        {"bomb phase 24", item(ItemBomb, 0, 24), 2, 2},
        {"teleport phase 16", item(ItemTeleport, 0, 16), 2, 2},
        {"number 4", item(ItemNumber, 3, 0), 2, 2},
        {"repair set phase 18", item(ItemRepairSet, 0, 18), 2, 2},
        {"actor kind 5", [](Level& l) { test::actorAt(l, 2, 2) = 5; }, 2, 2},
        {"robot direction 4", [](Level& l) { test::putRobot(l, 2, 2, ActorPinkRobot, 4); }, 2, 2},
        {"stored run-time flag", [](Level& l) { test::actorAt(l, 2, 2) = RobotHere; }, 2, 2},
        {"wall design 300", [](Level& l) { l.wallDesign = 300; }, -1, -1},
        {"floor design 416", [](Level& l) { l.floorDesign = 416; }, -1, -1},
        {"mission type 4", [](Level& l) { l.mission = makeMission(4, 0, 1); }, -1, -1},
        {"robot mission colour 0", [](Level& l) { l.mission = makeMission(MissionDestroyRobots, 0, 1); }, -1, -1},
        {"diamond mission colour 6", [](Level& l) { l.mission = makeMission(MissionCollectDiamonds, 6, 1); }, -1, -1},
        {"no player start", [](Level& l) { test::actorAt(l, 1, 1) = 0; }, -1, -1},
    };
    for (const auto& c : cases) {
        Level level = playable();
        c.edit(level);
        const auto problem = checkLevelForGame(level);
        // ASSERT stops this test at the first case that is accepted wrongly.
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->x, c.x) << c.name << ": " << describe(*problem);
        EXPECT_EQ(problem->y, c.y) << c.name;
    }
}

TEST(LevelChecks, AtMost4096Robots)
{
    // Rows 0 to 63 take the 4096 robots; row 64 holds the player and the one extra robot.
    Level level = test::floorLevel(64, 65);
    test::putPlayerStart(level, 0, 64, DirUp);
    // i % 64 and i / 64 fill the 64 by 64 block row by row, one robot per cell.
    for (std::int32_t i = 0; i < 4096; ++i) test::putRobot(level, i % 64, i / 64, ActorPinkRobot, DirDown);
    EXPECT_FALSE(checkLevelForGame(level).has_value());
    // The 4097th robot is the first to be refused; the robot index field is 12 bits wide, which
    // holds 4096 values.
    test::putRobot(level, 1, 64, ActorYellowRobot, DirDown);
    const auto problem = checkLevelForGame(level);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->what, "more than 4096 robots");
}

TEST(LevelChecks, ItemBitsOnEmptyKindAndLeftoverActorBitsAreAllowed)
{
    Level level = playable();
    // Phase bits with item kind 0 are accepted.
    test::fieldAt(level, 2, 2) = (GroundFloor << 4) | 0x0F000000; // phase without an item
    // Bits above the actor kind and direction, where teleport destinations sit, are accepted on an
    // actor cell.
    test::actorAt(level, 1, 2) = 0xABCD0000;                      // leftover destination bits
    EXPECT_FALSE(checkLevelForGame(level).has_value());
}

} // namespace
} // namespace zx

// ---- The facts behind the designer's list ----------------------------------------------------------

namespace zx {
namespace {

// Each problem names its value, where it sits and what it holds, so that a program can word it.
TEST(LevelCheckFacts, NameTheValueItsFieldAndItsRange)
{
    using Edit = std::function<void(Level&)>;
    const struct {
        const char* name;
        Edit edit;
        LevelValue value;
        std::int32_t x, y;
        std::uint32_t owner;
        // stored is the value found; largest is the largest allowed for that field.
        std::int64_t stored, largest;
    } cases[] = {
        {"key colour", [](Level& l) { test::putItem(l, 3, 1, ItemKey, 9, 0); }, LevelValue::ItemAttr, 3, 1, ItemKey, 9,
         5},
        {"bomb phase", [](Level& l) { test::putItem(l, 3, 1, ItemBomb, 1, 12); }, LevelValue::ItemPhase, 3, 1, ItemBomb,
         12, 11},
        {"ground type", [](Level& l) { test::fieldAt(l, 4, 1) = 0x30; }, LevelValue::GroundType, 4, 1, 0, 3,
         GroundWall},
        {"robot direction", [](Level& l) { test::putRobot(l, 4, 1, ActorYellowRobot, 6); }, LevelValue::ActorDir, 4, 1,
         ActorYellowRobot, 6, 3},
        {"figure kind", [](Level& l) { test::actorAt(l, 4, 1) = 7; }, LevelValue::ActorKind, 4, 1, 0, 7,
         ActorGreenRobot},
        {"wall design", [](Level& l) { l.wallDesign = 300; }, LevelValue::WallDesign, -1, -1, 0, 300, 0},
        {"mission", [](Level& l) { l.mission = makeMission(4, 0, 1); }, LevelValue::Mission, -1, -1, 0,
         makeMission(4, 0, 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = test::roomWithTeleports();
        c.edit(level);
        const std::vector<LevelCheckProblem> found = listLevelProblems(level);
        // Each edit must produce exactly one problem, so the room itself has none.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].value, c.value);
        EXPECT_EQ(found[0].x, c.x);
        EXPECT_EQ(found[0].y, c.y);
        EXPECT_EQ(found[0].owner, c.owner);
        EXPECT_EQ(found[0].stored, c.stored);
        EXPECT_EQ(found[0].largest, c.largest);
    }
}

TEST(LevelCheckFacts, SizeAndTeleportLinksCarryTheirNumbers)
{
    Level level = test::roomWithTeleports();
    // The destination lies outside the room, which is reported as a problem but not refused.
    setTeleportDestY(test::actorAt(level, 2, 2), 9);
    std::vector<LevelCheckProblem> found = listLevelProblems(level);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, LevelCheckKind::TeleportOutside);
    EXPECT_EQ(found[0].value, LevelValue::TeleportDestination);
    EXPECT_EQ(found[0].toX, 5);
    EXPECT_EQ(found[0].toY, 9);
    EXPECT_FALSE(found[0].refused);
    // gameProblem turns the listed fact into a problem that describe can word.
    EXPECT_EQ(describe(gameProblem(found[0])), "teleport destination outside at (2, 2)");

    // With the actor layer one cell short, the two layers no longer match the level size, and this
    // is the only problem reported.
    level.actors.pop_back();
    found = listLevelProblems(level);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].value, LevelValue::Layers);
    EXPECT_EQ(found[0].width, 7);
    EXPECT_EQ(found[0].height, 4);
    EXPECT_EQ(describe(gameProblem(found[0])), "layer size");
}

} // namespace
} // namespace zx
