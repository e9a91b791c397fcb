#include <gtest/gtest.h>

#include "game/sim/play_session.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// A copy taken mid-game goes on exactly as the original would, and on its own.
TEST(PlaySession, ACopyPlaysOnAloneAsTheOriginalWould)
{
    Level level = test::levelFromRows({"##########", "#........#", "#........#", "#........#", "##########"});
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putRobot(level, 8, 3, ActorYellowRobot, DirLeft);
    test::putRobot(level, 5, 2, ActorGreenRobot, DirUp);
    PlaySession play;
    play.game.level = level;
    seedRandom(play.random, 7);
    play.startLevel();
    NullClockPorts quiet;
    ClockPorts ports = quiet.ports();
    ASSERT_TRUE(play.startClock(ports));
    TickOutputPort output;
    TickDrivers drivers{output, nullptr, nullptr};
    for (int i = 0; i < 40; ++i) play.tickMessage(drivers);

    PlaySession copy = play;
    EXPECT_NE(copy.game.level.actors.data(), play.game.level.actors.data());
    EXPECT_EQ(copy.clock.clockStopped, 0) << "the copy's clock runs too";
    for (int i = 0; i < 200; ++i) {
        play.tickMessage(drivers);
        copy.tickMessage(drivers);
    }
    EXPECT_EQ(copy.game.robots, play.game.robots);
    EXPECT_EQ(copy.game.level, play.game.level);
    EXPECT_EQ(copy.random.state, play.random.state);
    EXPECT_EQ(copy.game.tickCount, play.game.tickCount);

    // Played on alone, the copy leaves the original where it was.
    const std::vector<Robot> robots = play.game.robots;
    for (int i = 0; i < 50; ++i) copy.tickMessage(drivers);
    EXPECT_NE(copy.game.robots, robots);
    EXPECT_EQ(play.game.robots, robots);
    EXPECT_EQ(copy.game.tickCount, play.game.tickCount + 50);

    // Assigning over a session of the same level takes the other's game whole.
    play = copy;
    EXPECT_EQ(play.game.level, copy.game.level);
    EXPECT_EQ(play.game.robots, copy.game.robots);
    EXPECT_EQ(play.game.tickCount, copy.game.tickCount);
}

} // namespace
} // namespace zx
