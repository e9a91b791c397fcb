#pragma once
// Tick step 8: every robot in table order, with its random draws.

#include "game/sim/tick_context.h"

namespace zx {

bool canRobotEnter(const GameState& g, std::int32_t x, std::int32_t y);

void runRobots(TickContext& t);

} // namespace zx
