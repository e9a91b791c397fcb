/*
 * Prepares GameState for play. newGame sets lives, energy and score once for a whole game;
 * startLevel scans the actor layer to place the player and build the robot table, resets the
 * per-level counters and starts the music. updatePlayerPixels derives the player's screen position
 * from field, step and heading.
 */
#include "game/sim/level_start.h"

#include "common/level/direction.h"

namespace zx {

void updatePlayerPixels(GameState& g)
{
    // Example: playerX 3, heading right, step 2 gives 96 + 8 = 104; any other heading leaves X at
    // 96.
    const std::int32_t walked = 4 * g.playerStep;
    g.playerPixelX =
        g.playerX * 32 + (g.playerHeading == HeadingRight ? walked : 0) - (g.playerHeading == HeadingLeft ? walked : 0);
    g.playerPixelY =
        g.playerY * 32 + (g.playerHeading == HeadingDown ? walked : 0) - (g.playerHeading == HeadingUp ? walked : 0);
}

void newGame(GameState& g)
{
    g.lives = StartLives;
    g.energy = FullEnergy;
    g.score = 0;
}

void startLevel(GameState& g, RandomState& random, LevelMusicPort& music)
{
    Level& level = g.level;
    g.robotCount = 0;
    g.robots.clear();

    // Columns outer, rows inner: the robot table's order and the draws depend on it.
    for (std::int32_t x = 0; x < level.width; ++x) {
        for (std::int32_t y = 0; y < level.height; ++y) {
            Cell& cell = actorCell(level, x, y);
            const std::uint32_t kind = actorKind(cell);
            // With more than one start marker, the last in column order sets the position and
            // restart point.
            if (kind == ActorPlayerStart) {
                g.restartX = g.playerX = x;
                g.restartY = g.playerY = y;
                g.playerStep = 0;
                g.playerHeading = headingOf(static_cast<std::int32_t>(actorDir(cell)));
                g.playerPixelX = 32 * x;
                g.playerPixelY = 32 * y;
                g.playerTargetHeading = g.playerHeading;
                g.playerStepDelta = 0;
                g.playerTurnDelta = 0;
                g.playerSequence = 0;
                cell &= ~ActorLowHalfMask;
            } else if (kind != ActorNone) {
                Robot robot;
                // The actor kind is one above the robot kind that Robot and RobotKind use.
                robot.kind = static_cast<std::int32_t>(kind) - 1;
                robot.x = robot.targetX = x;
                robot.y = robot.targetY = y;
                robot.heading = robot.targetHeading = headingOf(static_cast<std::int32_t>(actorDir(cell)));
                // Each robot takes exactly one draw in scan order, so the same seed gives the same
                // waits.
                robot.wait = nextRandom(random) % 8;
                // The cell now carries RobotHere and the robot's index, equal to its position in
                // g.robots, because robotCount is raised only after the push.
                cell = (cell & ~ActorLowHalfMask) | RobotHere | static_cast<Cell>(g.robotCount);
                g.robots.push_back(robot);
                ++g.robotCount;
            }
        }
    }

    g.keys.fill(0);
    g.padlocksOpened.fill(0);
    g.diamondsCollected.fill(0);
    g.robotsDestroyed.fill(0);
    g.bombs = 0;
    g.repairSets = 0;
    g.vanishList.fill(-1);
    g.vanishCount = 0;
    g.tickCount = 0;
    g.elapsedMs = 0;

    // A level without a mission counts as done from the start, so runFieldEvents lets the exit
    // work at once.
    g.missionDone = level.mission == 0 ? 1 : 0;
    g.exitCounter = 0;

    music.startMusic();
}

} // namespace zx
