#include <gtest/gtest.h>

#include <functional>

#include "common/level/level_checks.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

Level playable()
{
    Level level = test::levelFromRows({"#####", "#...#", "#...#", "#####"});
    test::putPlayerStart(level, 1, 1, DirDown);
    test::putRobot(level, 3, 2, ActorGreenRobot, DirLeft);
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
        return Edit([=](Level& l) { test::fieldAt(l, x, y) = value; });
    };
    auto item = [](std::uint32_t kind, std::uint32_t attr, std::uint32_t phase) {
        return Edit([=](Level& l) { test::putItem(l, 2, 2, kind, attr, phase); });
    };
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
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->x, c.x) << c.name << ": " << describe(*problem);
        EXPECT_EQ(problem->y, c.y) << c.name;
    }
}

TEST(LevelChecks, AtMost4096Robots)
{
    Level level = test::floorLevel(64, 65);
    test::putPlayerStart(level, 0, 64, DirUp);
    for (std::int32_t i = 0; i < 4096; ++i) test::putRobot(level, i % 64, i / 64, ActorPinkRobot, DirDown);
    EXPECT_FALSE(checkLevelForGame(level).has_value());
    test::putRobot(level, 1, 64, ActorYellowRobot, DirDown);
    const auto problem = checkLevelForGame(level);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->what, "more than 4096 robots");
}

TEST(LevelChecks, ItemBitsOnEmptyKindAndLeftoverActorBitsAreAllowed)
{
    Level level = playable();
    test::fieldAt(level, 2, 2) = (GroundFloor << 4) | 0x0F000000; // phase without an item
    test::actorAt(level, 1, 2) = 0xABCD0000;                      // leftover destination bits
    EXPECT_FALSE(checkLevelForGame(level).has_value());
}

} // namespace
} // namespace zx

// ---- The designer's list ---------------------------------------------------------------------------

namespace zx {
namespace {

struct Listed {
    LevelCheckKind kind;
    std::string message;
    std::int32_t x, y;
    bool refused;
};

std::vector<Listed> listed(const Level& level)
{
    std::vector<Listed> out;
    for (const LevelCheckProblem& p : listLevelProblems(level))
        out.push_back({p.kind, p.message, p.game.x, p.game.y, p.refused});
    return out;
}

// A fixture small enough to read: walls around floor, Pelko's start, a teleport pair.
Level roomWithTeleports()
{
    Level level = test::levelFromRows({"#######", "#.....#", "#.....#", "#######"});
    test::putPlayerStart(level, 1, 1, DirDown);
    test::putItem(level, 2, 2, ItemTeleport, TeleportIsStart, 0);
    test::putItem(level, 5, 2, ItemTeleport, TeleportIsDestination, 0);
    setTeleportDestX(test::actorAt(level, 2, 2), 5);
    setTeleportDestY(test::actorAt(level, 2, 2), 2);
    return level;
}

TEST(LevelCheckList, OneProblemPerFixtureInADesignersWords)
{
    using Edit = std::function<void(Level&)>;
    const struct {
        const char* name;
        Edit edit;
        LevelCheckKind kind;
        const char* message;
        std::int32_t x, y;
        bool refused;
    } cases[] = {
        {"no start", [](Level& l) { test::actorAt(l, 1, 1) = 0; }, LevelCheckKind::NoPlayerStart,
         "No start field for Pelko", -1, -1, true},
        {"teleport off the level", [](Level& l) { setTeleportDestX(test::actorAt(l, 2, 2), 40); },
         LevelCheckKind::TeleportOutside, "Teleport at (2, 2) links to (40, 2), outside the level", 2, 2, false},
        {"teleport to a floor", [](Level& l) { test::fieldAt(l, 5, 2) = GroundFloor << 4; },
         LevelCheckKind::TeleportToNoTeleport, "Teleport at (2, 2) links to (5, 2), which holds no teleport", 2, 2,
         false},
        {"key colour", [](Level& l) { test::putItem(l, 3, 1, ItemKey, 9, 0); }, LevelCheckKind::FieldCell,
         "Key at (3, 1) has colour 9; the game knows 0 to 5", 3, 1, true},
        {"explosive bomb phase", [](Level& l) { test::putItem(l, 3, 1, ItemBomb, 1, 12); },
         LevelCheckKind::FieldCell, "Bomb at (3, 1) has animation phase 12; the game knows 0 to 11", 3, 1, true},
        {"ground type", [](Level& l) { test::fieldAt(l, 4, 1) = 0x30; }, LevelCheckKind::FieldCell,
         "Field at (4, 1) has ground type 3; the game knows hole, floor and wall", 4, 1, true},
        {"robot direction", [](Level& l) { test::putRobot(l, 4, 1, ActorPinkRobot, 4); }, LevelCheckKind::ActorCell,
         "Robot at (4, 1) has direction 4; the game knows 0 to 3", 4, 1, true},
        {"run-time flags", [](Level& l) { test::actorAt(l, 4, 1) = RobotHere; }, LevelCheckKind::ActorCell,
         "The figure at (4, 1) carries flags only a running game sets", 4, 1, true},
        {"wall design", [](Level& l) { l.wallDesign = 300; }, LevelCheckKind::WallDesign,
         "The wall design is stored as 300, which is none of the game's 5 designs", -1, -1, true},
        {"mission", [](Level& l) { l.mission = makeMission(4, 0, 1); }, LevelCheckKind::Mission,
         "The mission (type 4, colour 0) is none the game knows", -1, -1, true},
        {"layers", [](Level& l) { l.actors.pop_back(); }, LevelCheckKind::LevelSize,
         "The level's layers do not hold its 7 × 4 fields", -1, -1, true},
    };
    EXPECT_TRUE(listLevelProblems(roomWithTeleports()).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = roomWithTeleports();
        c.edit(level);
        const std::vector<Listed> found = listed(level);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].kind, c.kind);
        EXPECT_EQ(found[0].message, c.message);
        EXPECT_EQ(found[0].x, c.x);
        EXPECT_EQ(found[0].y, c.y);
        EXPECT_EQ(found[0].refused, c.refused);
        // The game refuses exactly the refused problems, and names the same field.
        const auto game = checkLevelForGame(level);
        EXPECT_EQ(game.has_value(), c.refused);
        if (game) {
            EXPECT_EQ(game->x, c.x);
        }
    }
}

TEST(LevelCheckList, ListsEveryProblemTheGameFirstRefusalFirst)
{
    Level level = roomWithTeleports();
    test::actorAt(level, 1, 1) = 0;                    // no start
    setTeleportDestY(test::actorAt(level, 2, 2), 9);   // link off the level
    test::putItem(level, 4, 2, ItemKey, 7, 0);         // field, row 2
    test::putItem(level, 3, 1, ItemNumber, 3, 0);      // field, row 1: the game meets it first
    test::putRobot(level, 1, 2, ActorGreenRobot, 5);   // actor
    level.floorDesign = 416;

    const std::vector<Listed> found = listed(level);
    std::vector<std::string> messages;
    for (const Listed& l : found) messages.push_back(l.message);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "The floor design is stored as 416, which is none of the game's 5 designs",
                            "Number at (3, 1) has number 3; the game knows 0 to 2",
                            "Key at (4, 2) has colour 7; the game knows 0 to 5",
                            "Robot at (1, 2) has direction 5; the game knows 0 to 3",
                            "No start field for Pelko",
                            "Teleport at (2, 2) links to (5, 9), outside the level",
                        }));
    const auto game = checkLevelForGame(level);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(describe(*game), "floorDesign 416");
    level.floorDesign = FirstDesignRow;
    EXPECT_EQ(describe(*checkLevelForGame(level)), "itemAttr 3 at (3, 1)");
    EXPECT_EQ(describe(listLevelProblems(level).front().game), "itemAttr 3 at (3, 1)");
}

TEST(LevelCheckList, TooManyRobotsCountsThemAllAndSitsWhereTheGameStops)
{
    Level level = test::floorLevel(64, 66);
    test::putPlayerStart(level, 0, 65, DirUp);
    for (std::int32_t i = 0; i < 4103; ++i) test::putRobot(level, i % 64, i / 64, ActorPinkRobot, DirDown);
    test::putRobot(level, 63, 64, ActorPinkRobot, 7); // after the 4097th: listed after the count
    const std::vector<Listed> found = listed(level);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].message, "4104 robots: the game allows 4096");
    EXPECT_EQ(found[0].x, 0);
    EXPECT_EQ(found[0].y, 64);
    EXPECT_EQ(found[1].kind, LevelCheckKind::ActorCell);
    EXPECT_EQ(checkLevelForGame(level)->what, "more than 4096 robots");
}

} // namespace
} // namespace zx
