#include "game/sim/field_events.h"

#include "game/sim/heading_step.h"
#include "game/sim/sounds.h"

namespace zx {
namespace {

// Death and falling both end in a restart at the restart point, 30 ticks later.
void startDying(TickContext& t, StandingChoice& choice, SequenceType type, std::int32_t sound)
{
    GameState& g = t.g;
    g.soundToPlay = sound;
    g.playerSequence = makeSequence(type, 1);
    g.energy = 0;
    g.panelChanged |= PanelEnergyLives;
    g.targetX = g.restartX;
    g.targetY = g.restartY;
    choice.mayWalk = false;
    choice.mayDrop = false;
}

void die(TickContext& t, StandingChoice& choice)
{
    startDying(t, choice, SequenceDeath, SoundDie);
    t.input.keyEscape = false; // the life is given up; holding Escape must not cost another
}

void tryTeleport(TickContext& t, StandingChoice& choice)
{
    GameState& g = t.g;
    const Cell actor = actorCell(g.level, g.playerX, g.playerY);
    const auto destX = static_cast<std::int32_t>(teleportDestX(actor));
    const auto destY = static_cast<std::int32_t>(teleportDestY(actor));
    // A destination off the level never fires; the editor cannot make one, a damaged file can.
    const Cell* destination = actorCellIfHeld(g.level, destX, destY);
    if (destination == nullptr) return;
    // A robot on the destination, or on its way there, keeps him waiting; the test repeats
    // every tick he stands here.
    if (*destination & (RobotHere | RobotTarget)) return;

    g.soundToPlay = SoundTeleport;
    g.teleportArmed = 0;
    g.playerSequence = makeSequence(SequenceTeleport, 1);
    g.targetX = destX;
    g.targetY = destY;
    setActorFlag(g, g.playerX, g.playerY, PlayerFade, true);
    setActorFlag(g, destX, destY, PlayerFade, true);
    choice.mayWalk = false;
    choice.mayDrop = false;
}

} // namespace

void runFieldEvents(TickContext& t, StandingChoice& choice)
{
    GameState& g = t.g;
    Cell* field = fieldCellIfHeld(g.level, g.playerX, g.playerY);
    // Off the level (only a damaged saved game puts him there) he stands over nothing.
    const Cell f = field ? *field : 0;

    if (itemKind(f) == ItemStart) {
        g.restartX = g.playerX;
        g.restartY = g.playerY;
    } else if (itemKind(f) == ItemExit && (g.missionDone == 1 || t.settings.MissionenEinAus == 0)) {
        g.soundToPlay = SoundExit;
        g.exitCounter = 1;
        setActorFlag(g, g.playerX, g.playerY, PlayerFade, true);
        choice.mayWalk = false;
        choice.mayDrop = false;
    }

    if (g.energy < 1 || t.input.keyEscape) {
        die(t, choice);
    } else if (isExplosiveBomb(f)) {
        die(t, choice);
        clearItem(*field);
    } else if (groundType(f) == GroundEmpty) {
        startDying(t, choice, SequenceFall, SoundFall);
    } else if (itemKind(f) == ItemArrow) {
        choice.arrowUnderPlayer = static_cast<std::int32_t>(itemAttr(f));
        // Freshly arrived on an arrow he is carried on at once, with no time to drop a bomb.
        if (g.walkBlocked == 0) choice.mayDrop = false;
    } else if (isStartTeleport(f) && g.teleportArmed == 1) {
        tryTeleport(t, choice);
    }
}

} // namespace zx
