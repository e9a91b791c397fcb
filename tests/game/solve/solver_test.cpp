#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "game/solution/solution_player.h"
#include "game/solve/solver.h"
#include "tests/support/level_builder.h"
#include "tests/support/param_name.h"

namespace zx {
namespace {

SolveOptions quick()
{
    SolveOptions options;
    options.seconds = 20; // tiny levels take milliseconds; the bound only keeps a fault from hanging
    return options;
}

SolveResult solve(const Level& level, std::uint32_t seed = 1)
{
    const std::atomic<bool> cancel{false};
    return solveLevel(level, seed, quick(), cancel);
}

// The solver's text, read back and played by the solution player, must end the level by the exit.
void expectReplaysToTheExit(const Level& level, const SolveResult& r)
{
    ASSERT_EQ(r.outcome, SolveOutcome::Found) << r.note;
    const SolutionParse parse = parseSolution(r.text);
    ASSERT_TRUE(parse.errors.empty()) << r.text;
    EXPECT_EQ(parse.solution.seed, r.seed);
    const SolutionRecording run = recordSolution(level, parse.solution);
    EXPECT_TRUE(run.reachedExit()) << r.text << (run.failure ? run.failure->message : std::string());
    EXPECT_EQ(run.reports, r.ticks) << r.text;
    EXPECT_EQ(r.moves, static_cast<std::int32_t>(parse.solution.steps.size()));
}

// The padlock bars the corridor to the exit; the key lies at the end of the other corridor.
Level keyBeforePadlock()
{
    Level level = test::levelFromRows({
        "#########",
        "#.......#",
        "#.#######",
        "#.#######",
        "#.......#",
        "#########",
    });
    test::putPlayerStart(level, 1, 1, DirDown);
    test::putItem(level, 7, 1, ItemKey, 2);
    test::putItem(level, 2, 4, ItemPadlock, 2);
    test::putItem(level, 6, 4, ItemExit);
    return level;
}

// A pink robot runs up and down the only corridor to the exit; Pelko can only go in behind it.
Level robotInTheCorridor()
{
    Level level = test::levelFromRows({
        "###########",
        "#.........#",
        "#.........#",
        "######.####",
        "######.####",
        "######.####",
        "######.####",
        "######.####",
        "#####...###",
        "###########",
    });
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putRobot(level, 6, 6, ActorPinkRobot, DirUp);
    test::putItem(level, 5, 8, ItemExit);
    return level;
}

// The exit opens once the pink robot is destroyed: the bomb in the room has to go in its way.
Level robotToBomb()
{
    Level level = test::levelFromRows({
        "##########",
        "#........#",
        "#........#",
        "##.#######",
        "#........#",
        "##########",
    });
    level.mission = makeMission(MissionDestroyRobots, RobotPink, 1);
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 4, 2, ItemBomb, 0);
    test::putItem(level, 8, 1, ItemExit);
    test::putRobot(level, 8, 4, ActorPinkRobot, DirLeft);
    return level;
}

// Walls all round the start room: only the teleport leads to the room with the exit.
Level behindATeleport()
{
    Level level = test::levelFromRows({
        "#########",
        "#...#...#",
        "#...#...#",
        "#########",
    });
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 3, 2, ItemTeleport, TeleportIsStart);
    test::putItem(level, 5, 1, ItemTeleport, TeleportIsDestination);
    setTeleportDestX(test::actorAt(level, 3, 2), 5);
    setTeleportDestY(test::actorAt(level, 3, 2), 1);
    test::putItem(level, 7, 2, ItemExit);
    return level;
}

struct WinCase {
    const char* name;
    std::function<Level()> make;
    std::uint32_t seed;
};

class SolverWins : public ::testing::TestWithParam<WinCase> {};

TEST_P(SolverWins, FindsAWinThatTheSolutionPlayerReplaysToTheExit)
{
    const Level level = GetParam().make();
    const SolveResult r = solve(level, GetParam().seed);
    expectReplaysToTheExit(level, r);
    EXPECT_GT(r.states, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolverWins,
                         ::testing::Values(WinCase{"KeyBeforePadlock", keyBeforePadlock, 1},
                                           WinCase{"RobotInTheCorridor", robotInTheCorridor, 1},
                                           WinCase{"RobotInTheCorridorSeed7", robotInTheCorridor, 7},
                                           WinCase{"RobotToBomb", robotToBomb, 1},
                                           WinCase{"RobotToBombSeed3", robotToBomb, 3},
                                           WinCase{"BehindATeleport", behindATeleport, 1}),
                         [](const ::testing::TestParamInfo<WinCase>& p) { return test::paramName(p.param.name); });

TEST(Solver, BombsTheRobotAndWaitsForIt)
{
    const SolveResult r = solve(robotToBomb());
    ASSERT_EQ(r.outcome, SolveOutcome::Found);
    EXPECT_NE(r.text.find("drop"), std::string::npos) << r.text;
    EXPECT_GT(r.waitTicks, 0) << r.text;
}

TEST(Solver, ReportsTheTimeLimitLeftOver)
{
    Level level = keyBeforePadlock();
    level.timeLimitMs = 60000;
    const SolveResult r = solve(level);
    ASSERT_EQ(r.outcome, SolveOutcome::Found);
    EXPECT_EQ(r.slackMs, 60000 - r.ticks * SimSettings{}.GameSpeed);
    EXPECT_EQ(solve(keyBeforePadlock()).slackMs, -1);
}

TEST(Solver, AWinOutsideTheTimeLimitIsNoWin)
{
    Level level = keyBeforePadlock();
    level.timeLimitMs = 2000; // some 40 ticks: not even the key
    const SolveResult r = solve(level);
    EXPECT_EQ(r.outcome, SolveOutcome::Unsolvable);
}

struct NoWinCase {
    const char* name;
    std::function<void(Level&)> change;
};

class SolverNoWin : public ::testing::TestWithParam<NoWinCase> {};

// Robot-free levels are searched to the end, so the search may say that there is no win.
TEST_P(SolverNoWin, SaysUnsolvableOnlyAfterACompleteSearch)
{
    Level level = keyBeforePadlock();
    GetParam().change(level);
    const SolveResult r = solve(level);
    EXPECT_EQ(r.outcome, SolveOutcome::Unsolvable) << r.text;
    EXPECT_GT(r.states, 0);
    EXPECT_TRUE(r.text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SolverNoWin,
    ::testing::Values(NoWinCase{"KeyOfAnotherColour", [](Level& l) { test::putItem(l, 7, 1, ItemKey, 3); }},
                      NoWinCase{"ExitWalledIn", [](Level& l) { setGroundType(test::fieldAt(l, 4, 4), GroundWall); }},
                      NoWinCase{"MissionCannotBeDone",
                                [](Level& l) { l.mission = makeMission(MissionCollectDiamonds, 1, 1); }}),
    [](const ::testing::TestParamInfo<NoWinCase>& p) { return test::paramName(p.param.name); });

TEST(Solver, WithRobotsNoWinIsNotCalledUnsolvable)
{
    // The exit is walled in; the search samples the robot's moves through its waits, so it can
    // never say that no win exists.
    Level level = robotInTheCorridor();
    setGroundType(test::fieldAt(level, 6, 3), GroundWall);
    SolveOptions options = quick();
    options.seconds = 0.5;
    const std::atomic<bool> cancel{false};
    const SolveResult r = solveLevel(level, 1, options, cancel);
    EXPECT_EQ(r.outcome, SolveOutcome::NotFound);
    EXPECT_FALSE(r.note.empty());
}

TEST(Solver, StopsAtItsBudgetOrWhenCancelled)
{
    const Level level = robotToBomb();
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(solveLevel(level, 1, quick(), cancelled).outcome, SolveOutcome::Cancelled);

    SolveOptions none = quick();
    none.seconds = 1e-9;
    const std::atomic<bool> cancel{false};
    const SolveResult r = solveLevel(level, 1, none, cancel);
    EXPECT_EQ(r.outcome, SolveOutcome::NotFound);
    EXPECT_NE(r.note.find("not found in"), std::string::npos);
}

TEST(Solver, SolvesSeedsOnTwoWorkersInTheirOrder)
{
    const Level level = robotInTheCorridor();
    const std::atomic<bool> cancel{false};
    std::int32_t reports = 0;
    const std::vector<SolveResult> results =
        solveSeeds(level, {3, 1, 2}, quick(), 2, cancel, [&](const SolveProgress&) { ++reports; });
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].seed, 3u);
    EXPECT_EQ(results[1].seed, 1u);
    EXPECT_EQ(results[2].seed, 2u);
    for (const SolveResult& r : results) expectReplaysToTheExit(level, r);
    // The same seed alone finds the same win: the workers share nothing.
    EXPECT_EQ(solve(level, 3).text, results[0].text);
}

TEST(Solver, FormatsAllStepsAsTheSolutionTextReadsThem)
{
    const char* text = "seed 4\nR3 face L grab U drop wait 12 stand D\n";
    const SolutionParse parse = parseSolution(text);
    ASSERT_TRUE(parse.errors.empty());
    EXPECT_EQ(formatSolution(parse.solution), text);
}

} // namespace
} // namespace zx
