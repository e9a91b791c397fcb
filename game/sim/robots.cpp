#include "game/sim/robots.h"

// Placeholder while the robot rules are being written: robots stand still.
namespace zx {
bool canRobotEnter(const GameState&, std::int32_t, std::int32_t) { return false; }
void runRobots(TickContext&) {}
} // namespace zx
