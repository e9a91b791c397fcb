#include "game/sim/player.h"

// Placeholder while the player rules are being written.
namespace zx {
bool playerIsStanding(const GameState& g)
{
    return g.playerStep == 0 && g.playerHeading == g.playerTargetHeading && g.playerSequence == 0 &&
           g.exitCounter == 0;
}
void runPlayer(TickContext&) {}
void advancePlayerStep(TickContext&) {}
void advancePlayerHeading(GameState& g) { g.playerHeading = (g.playerHeading + g.playerTurnDelta) % 16; }
void advancePlayerSequence(TickContext&) {}
void updateVanishingFields(TickContext&) {}
} // namespace zx
