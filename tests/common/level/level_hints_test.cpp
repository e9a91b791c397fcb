/*
 * Checks listLevelHints, which flags doubtful parts of a level as advisory hints and never refuses
 * the level. Each case starts from the same corridor level and applies its own change to it. It
 * then lists the kinds of hints expected, in order, and optionally the field of the first hint.
 * The parameterised test collects each hint's kind, checks that every hint is marked as a hint and
 * not refused, and compares the kinds and the first hint's position. A separate test shortens the
 * actor layer and expects no hints at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/level/cell.h"
#include "common/level/level_hints.h"
#include "tests/support/level_builder.h"
#include "tests/support/param_name.h"

namespace zx {
namespace {

// A walled corridor: Pelko's start at (1, 1), an exit at (6, 1), floor between.
Level corridor()
{
    // Three rows of eight: in the middle row floor runs from x 1 to 6, walled at x 0 and x 7 and
    // above and below.
    Level level = test::levelFromRows({"########", //
                                       "#......#", //
                                       "########"});
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 6, 1, ItemExit);
    return level;
}

// Both stay -1 unless a case names a field, and x below zero tells the test to skip the position
// check.
struct Where {
    std::int32_t x = -1;
    std::int32_t y = -1;
};

struct HintCase {
    const char* name;
    std::function<void(Level&)> change;
    // Kinds in the order listLevelHints returns them; an empty list means the changed corridor
    // draws no hint.
    std::vector<LevelCheckKind> kinds;
    Where at{}; // where the first hint is, if it has a field
};

class LevelHintsTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(LevelHintsTest, FindsWhatADesignerHardlyMeant)
{
    const HintCase& c = GetParam();
    Level level = corridor();
    c.change(level);
    const std::vector<LevelCheckProblem> hints = listLevelHints(level);
    std::vector<LevelCheckKind> kinds;
    for (const LevelCheckProblem& p : hints) {
        kinds.push_back(p.kind);
        // A hint only informs the designer, so every report here must carry the hint flag.
        EXPECT_TRUE(p.hint);
        EXPECT_FALSE(p.refused) << "the game plays it all the same";
    }
    EXPECT_EQ(kinds, c.kinds);
    // Position is compared only when a case set at, so hints without a field, such as a missing
    // exit, skip it.
    if (!hints.empty() && c.at.x >= 0) {
        EXPECT_EQ(hints[0].x, c.at.x);
        EXPECT_EQ(hints[0].y, c.at.y);
    }
}

// Each case's name is turned into the test's name by paramName.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelHintsTest,
    ::testing::Values(
        HintCase{"nothing to say", [](Level&) {}, {}},
        HintCase{"no exit", [](Level& l) { clearItem(test::fieldAt(l, 6, 1)); }, {LevelCheckKind::NoExit}},
        HintCase{"a wall before the exit",
                 [](Level& l) { setGroundType(test::fieldAt(l, 4, 1), GroundWall); },
                 {LevelCheckKind::ExitOutOfReach},
                 {1, 1}},
        HintCase{"a hole before the exit",
                 [](Level& l) { setGroundType(test::fieldAt(l, 4, 1), GroundEmpty); },
                 {LevelCheckKind::ExitOutOfReach},
                 {1, 1}},
        HintCase{"an arrow pointing back",
                 [](Level& l) { test::putItem(l, 3, 1, ItemArrow, DirLeft); },
                 {LevelCheckKind::ExitOutOfReach}},
        HintCase{"an arrow pointing on", [](Level& l) { test::putItem(l, 3, 1, ItemArrow, DirRight); }, {}},
        HintCase{"a teleport over the wall",
                 [](Level& l) {
                     // The wall alone would leave the exit unreachable, as in the case above; the
                     // teleport pair must carry the player past it for no hint to be expected.
                     setGroundType(test::fieldAt(l, 4, 1), GroundWall);
                     test::putItem(l, 2, 1, ItemTeleport, 2);                    // a start teleport ...
                     // The destination is packed into the actor cell, x from bit 16 and y from bit
                     // 24, so 5 << 16 | 1 << 24 is 0x01050000.
                     test::actorAt(l, 2, 1) = (Cell{5} << 16) | (Cell{1} << 24); // ... to (5, 1)
                     test::putItem(l, 5, 1, ItemTeleport, 1);
                 },
                 {}},
        HintCase{"padlocks of a colour no key has",
                 [](Level& l) {
                     test::putItem(l, 2, 1, ItemKey, 1);
                     test::putItem(l, 3, 1, ItemPadlock, 1);
                     // Colour 1 has its key at (2, 1) and colour 2 has none, so only the padlock
                     // at (4, 1) is reported.
                     test::putItem(l, 4, 1, ItemPadlock, 2);
                 },
                 {LevelCheckKind::PadlockWithoutKey},
                 {4, 1}},
        HintCase{"a mission for more diamonds than there are",
                 [](Level& l) {
                     // Only two diamonds exist in the corridor, fewer than the mission set below
                     // asks for.
                     test::putItem(l, 2, 1, ItemDiamond, 1);
                     test::putItem(l, 3, 1, ItemDiamond, 2);
                     l.mission = makeMission(MissionCollectDiamonds, 1, 2);
                 },
                 {LevelCheckKind::MissionOutOfReach}},
        HintCase{"a mission for robots the level has",
                 [](Level& l) {
                     // One robot is present, so a mission to destroy robots can be met and draws
                     // no hint.
                     test::putRobot(l, 3, 1, ActorPinkRobot, DirDown);
                     l.mission = makeMission(MissionDestroyRobots, 1, 1);
                 },
                 {}},
        HintCase{"an open border",
                 [](Level& l) { setGroundType(test::fieldAt(l, 0, 1), GroundFloor); },
                 {LevelCheckKind::OpenBorder},
                 {0, 1}}),
    [](const ::testing::TestParamInfo<HintCase>& p) { return test::paramName(p.param.name); });

TEST(LevelHints, NoneForALevelWhoseLayersDoNotHoldIt)
{
    Level level = corridor();
    // Removing the last actor entry leaves the actor layer too short for the level; listLevelHints
    // must then return nothing at all.
    level.actors.pop_back();
    EXPECT_TRUE(listLevelHints(level).empty());
}

} // namespace
} // namespace zx
