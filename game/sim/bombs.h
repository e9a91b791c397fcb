#pragma once
// Bombs dropped by the player, and contact between the player and robots.

#include "game/sim/tick_context.h"

namespace zx {

// Standing step 3: tries to drop a bomb onto the field ahead. Returns whether one was dropped.
// The caller clears the request either way.
bool tryDropBomb(TickContext& t);

// Tick step 10: robots within 20 pixels cost energy and push the walker back.
void testContact(TickContext& t);

} // namespace zx
