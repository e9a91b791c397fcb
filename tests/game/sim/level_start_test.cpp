/*
 * Checks how a game and a level are prepared for play. newGame resets lives, energy and score.
 * startLevel reads the level's actor layer to build the robot table and place the player, clears
 * the per-level counters, and starts the music through a LevelMusicPort. The tests build small
 * floor levels with the level_builder helpers. They seed a second RandomState the same way as the
 * one passed in, so both the values drawn and the number of draws can be compared.
 */
#include <gtest/gtest.h>

#include "game/sim/level_start.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// Music port that only counts startMusic calls, so a test can tell that starting a level asks for
// music exactly once.
class CountingMusic final : public LevelMusicPort {
public:
    void startMusic() override { ++starts; }
    int starts = 0;
};

TEST(NewGame, SetsLivesEnergyAndScore)
{
    GameState g;
    g.score = 1234;
    newGame(g);
    EXPECT_EQ(g.lives, 5);
    EXPECT_EQ(g.energy, 15);
    EXPECT_EQ(g.score, 0);
}

TEST(StartLevel, BuildsTheRobotTableColumnByColumnWithOneDrawEach)
{
    GameState g;
    g.level = test::floorLevel(20, 20);
    // The robots are placed out of order on purpose. The expected table below is sorted by column
    // x and then by row y, so (0,2), placed second, comes before (0,5), placed first.
    test::putRobot(g.level, 0, 5, ActorPinkRobot, DirLeft);
    test::putRobot(g.level, 0, 2, ActorYellowRobot, DirUp);
    test::putRobot(g.level, 0, 9, ActorGreenRobot, DirRight);
    test::putRobot(g.level, 1, 0, ActorPinkRobot, DirDown);
    setTeleportDestX(test::actorAt(g.level, 0, 9), 7); // leftover high bits survive
    test::putPlayerStart(g.level, 3, 4, DirUp);

    RandomState random;
    seedRandom(random, 1);
    CountingMusic music;
    startLevel(g, random, music);

    // A twin generator with the same seed replays the draws. Each robot's wait must be the next
    // draw modulo 8, taken in table order, so a draw made out of order or an extra draw shows up
    // here.
    RandomState expected;
    seedRandom(expected, 1);
    const struct {
        std::int32_t x, y, kind, heading;
    } order[] = {{0, 2, RobotYellow, HeadingUp},
                 {0, 5, RobotPink, HeadingLeft},
                 {0, 9, RobotGreen, HeadingRight},
                 {1, 0, RobotPink, HeadingDown}};
    ASSERT_EQ(g.robotCount, 4);
    ASSERT_EQ(g.robots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Robot& r = g.robots[i];
        EXPECT_EQ(r.x, order[i].x);
        EXPECT_EQ(r.y, order[i].y);
        EXPECT_EQ(r.targetX, r.x);
        EXPECT_EQ(r.targetY, r.y);
        EXPECT_EQ(r.kind, order[i].kind);
        EXPECT_EQ(r.heading, order[i].heading);
        EXPECT_EQ(r.targetHeading, order[i].heading);
        EXPECT_EQ(r.wait, nextRandom(expected) % 8);
        // Only the low 16 bits hold the registration: RobotHere combined with the table index, for
        // example index 2 for the robot at (0,9). The high bits of that cell are checked
        // separately below.
        EXPECT_EQ(test::actorAt(g.level, r.x, r.y) & 0xFFFFu, RobotHere | i);
    }
    EXPECT_EQ(test::actorAt(g.level, 0, 9) >> 16, 7u);
    EXPECT_EQ(random.state, expected.state) << "exactly one draw per robot";

    EXPECT_EQ(g.playerX, 3);
    EXPECT_EQ(g.playerY, 4);
    EXPECT_EQ(g.restartX, 3);
    EXPECT_EQ(g.restartY, 4);
    EXPECT_EQ(g.playerHeading, HeadingUp);
    EXPECT_EQ(g.playerTargetHeading, HeadingUp);
    // Pixel positions are 32 per field: the start (3,4) gives 96 and 128.
    EXPECT_EQ(g.playerPixelX, 96);
    EXPECT_EQ(g.playerPixelY, 128);
    EXPECT_EQ(test::actorAt(g.level, 3, 4), 0u) << "the start cell's low half is cleared";
    EXPECT_EQ(music.starts, 1);
}

TEST(StartLevel, ResetsTheLevelCountersAndKeepsScoreEnergyLives)
{
    GameState g;
    g.level = test::floorLevel(20, 20);
    test::putPlayerStart(g.level, 1, 1, DirDown);
    g.level.mission = makeMission(MissionOpenPadlocks, 2, 3);
    g.keys = {1, 2, 3, 4, 5, 6};
    g.padlocksOpened[2] = 3;
    g.diamondsCollected[5] = 1;
    g.robotsDestroyed[1] = 9;
    g.bombs = 4;
    g.repairSets = 2;
    g.vanishList[3] = 77;
    g.vanishCount = 1;
    g.tickCount = 500;
    g.elapsedMs = 24000;
    g.exitCounter = 7;
    g.playerSequence = makeSequence(SequenceDeath, 3);
    g.score = 4321;
    g.energy = 3;
    g.lives = 2;

    RandomState random;
    NullLevelMusic music;
    startLevel(g, random, music);

    EXPECT_EQ(g.keys, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(g.padlocksOpened, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(g.diamondsCollected, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(g.robotsDestroyed, (std::array<std::int32_t, 3>{}));
    EXPECT_EQ(g.bombs, 0);
    EXPECT_EQ(g.repairSets, 0);
    // Vanish slots are emptied to -1, not to 0, because a slot value names a field index and 0 is
    // a real field.
    for (auto slot : g.vanishList) EXPECT_EQ(slot, -1);
    EXPECT_EQ(g.vanishCount, 0);
    EXPECT_EQ(g.tickCount, 0);
    EXPECT_EQ(g.elapsedMs, 0);
    EXPECT_EQ(g.exitCounter, 0);
    EXPECT_EQ(g.playerSequence, 0);
    EXPECT_EQ(g.missionDone, 0);
    EXPECT_EQ(g.score, 4321);
    EXPECT_EQ(g.energy, 3);
    EXPECT_EQ(g.lives, 2);

    // Running startLevel again on the same state with the mission cleared shows that missionDone
    // is derived from the mission on each start, not left over from the first run.
    g.level.mission = 0;
    startLevel(g, random, music);
    EXPECT_EQ(g.missionDone, 1) << "no mission: the exit works at once";
}

TEST(StartLevel, TheLastOfSeveralStartsWinsAndAllAreCleared)
{
    GameState g;
    g.level = test::floorLevel(20, 20);
    // The three starts are placed in the order (5,1), (2,7), (5,0), and the winner is (5,1). This
    // matches a column-by-column, then row, scan that overwrites the player position at each start
    // it meets.
    test::putPlayerStart(g.level, 5, 1, DirDown);
    test::putPlayerStart(g.level, 2, 7, DirLeft);
    test::putPlayerStart(g.level, 5, 0, DirRight);
    RandomState random;
    NullLevelMusic music;
    startLevel(g, random, music);
    EXPECT_EQ(g.playerX, 5);
    EXPECT_EQ(g.playerY, 1);
    EXPECT_EQ(g.playerHeading, HeadingDown);
    // Every actor cell is zero, so each start marker is cleared, not only the one that won.
    for (Cell a : g.level.actors) EXPECT_EQ(a, 0u);
}

TEST(PlayerPixels, FollowTheStepOnlyAlongTheHeading)
{
    const struct {
        std::int32_t heading, step, px, py;
    } cases[] = {{HeadingRight, 3, 172, 64},
                 {HeadingLeft, 3, 148, 64},
                 {HeadingDown, 8, 160, 96},
                 {HeadingUp, 1, 160, 60},
                 {6, 2, 160, 64}};
    // Player (5,2) gives a base of (160,64). Headings 0, 4, 8 and 12 are down, left, up and right,
    // and each step adds 4 pixels along that axis only. For example, right with step 3 gives 160 +
    // 12 = 172, and up with step 1 gives 64 - 4 = 60. Heading 6 lies between two directions, so
    // the step is ignored and the base position is kept.
    for (const auto& c : cases) {
        GameState g;
        g.playerX = 5;
        g.playerY = 2;
        g.playerHeading = c.heading;
        g.playerStep = c.step;
        updatePlayerPixels(g);
        EXPECT_EQ(g.playerPixelX, c.px) << c.heading;
        EXPECT_EQ(g.playerPixelY, c.py) << c.heading;
    }
}

} // namespace
} // namespace zx
