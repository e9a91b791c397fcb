#pragma once
// The player's side of a tick: the standing player's decisions and field events, the walk with
// its pick-ups, arrival, turning, the timed sequences (teleport, death, fall), vanishing fields.

#include "game/sim/tick_context.h"

namespace zx {

bool playerIsStanding(const GameState& g);

// Tick step 4: a standing player meets his field's events, may drop a bomb and chooses a
// direction; a walking player at step 2 meets the item on the next field.
void runPlayer(TickContext& t);
// Tick step 5: playerStep += playerStepDelta; arrival at 8.
void advancePlayerStep(TickContext& t);
// Tick step 6.
void advancePlayerHeading(GameState& g);
// Tick step 7: a running teleport, death or fall sequence.
void advancePlayerSequence(TickContext& t);
// Tick step 11.
void updateVanishingFields(TickContext& t);

} // namespace zx
