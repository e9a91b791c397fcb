#pragma once
// Tick step 8: every robot in table order, with its random draws.

#include "game/sim/tick_context.h"

namespace zx {

// Whether a robot may walk into (x, y): a Floor inside the level without a padlock, not the
// player's restart point, and no vanishing field, fading player or other robot there.
bool canRobotEnter(const GameState& g, std::int32_t x, std::int32_t y);

// Every robot waits, decides, turns and walks; destroyed ones explode and are removed.
void runRobots(TickContext& t);

// The robot registered on (x, y), or nullptr when there is none. The index stored in the actor
// layer is checked against the table, so a damaged cell never reaches outside it.
Robot* robotRegisteredOn(GameState& g, std::int32_t x, std::int32_t y);

} // namespace zx
