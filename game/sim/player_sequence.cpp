// The player's timed sequences: teleporting, dying and falling, and the restart after a lost life.

#include "game/sim/heading_step.h"
#include "game/sim/level_start.h"
#include "game/sim/player.h"

namespace zx {
namespace {

inline constexpr std::int32_t TeleportSwitchTick = 12; // faded out: he moves to the destination
inline constexpr std::int32_t TeleportEndTick = 22;    // faded in: he stands again
inline constexpr std::int32_t RestartTick = 31;

void restart(GameState& g)
{
    g.playerX = g.targetX;
    g.playerY = g.targetY;
    // The Start field stores the direction he faces; only its low two bits make a direction.
    const auto direction = static_cast<std::int32_t>(itemPhase(fieldOrHole(g, g.playerX, g.playerY)) & 3u);
    g.playerHeading = headingOf(direction);
    g.playerTargetHeading = g.playerHeading;
    g.playerSequence = 0;
    g.walkBlocked = 0;
    g.energy = FullEnergy;
}

void loseLife(GameState& g, bool clearFade)
{
    // The last life ends the game instead: the sequence runs on until the tick report ends it.
    if (g.lives > 1) {
        if (clearFade) setActorFlag(g, g.playerX, g.playerY, PlayerFade, false);
        restart(g);
    }
    --g.lives;
    g.panelChanged |= PanelEnergyLives;
}

} // namespace

void advancePlayerSequence(TickContext& t)
{
    GameState& g = t.g;
    if (g.playerSequence == 0) return;
    // Counted without overflow: a saved game may hold any value here.
    g.playerSequence = static_cast<std::int32_t>(static_cast<std::uint32_t>(g.playerSequence) + 1u);
    const std::int32_t ticks = sequenceTicks(g.playerSequence);
    switch (sequenceType(g.playerSequence)) {
    case SequenceTeleport:
        if (ticks == TeleportSwitchTick) {
            setActorFlag(g, g.playerX, g.playerY, PlayerFade, false);
            g.playerX = g.targetX;
            g.playerY = g.targetY;
        } else if (ticks == TeleportEndTick) {
            g.playerSequence = 0;
            setActorFlag(g, g.playerX, g.playerY, PlayerFade, false);
            g.walkBlocked = 0;
        }
        break;
    case SequenceDeath:
        if (ticks == RestartTick) loseLife(g, true);
        break;
    case SequenceFall:
        if (ticks == RestartTick) loseLife(g, false);
        break;
    default: break;
    }
}

} // namespace zx
