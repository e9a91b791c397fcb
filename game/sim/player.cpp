#include "game/sim/player.h"

#include "game/sim/bombs.h"
#include "game/sim/field_events.h"
#include "game/sim/heading_step.h"
#include "game/sim/pickups.h"
#include "game/sim/sounds.h"
#include "game/sim/vanishing.h"

namespace zx {
namespace {

inline constexpr std::int32_t StepsPerField = 8;
inline constexpr std::int32_t PickupStep = 2; // 8 pixels into the next field
inline constexpr std::int32_t NoDirection = -1;

bool directionHeld(const InputState& input, std::int32_t direction)
{
    switch (direction) {
    case DirDown: return input.down();
    case DirLeft: return input.left();
    case DirUp: return input.up();
    case DirRight: return input.right();
    default: return false;
    }
}

// Down, left, up, right: the first held one wins. An arrow under him allows only its own.
std::int32_t chooseDirection(const InputState& input, std::int32_t arrow)
{
    for (std::int32_t direction = DirDown; direction < DirectionCount; ++direction) {
        const bool applies = arrow == NoArrow ? directionHeld(input, direction) : arrow == direction;
        if (applies) return direction;
    }
    return NoDirection;
}

void turnOrStep(GameState& g, std::int32_t direction)
{
    const std::int32_t h = headingOf(direction);
    if (g.playerHeading == h) {
        g.playerStepDelta = 1;
        return;
    }
    g.playerTargetHeading = h;
    // The shorter way round; a half turn goes by +1.
    g.playerTurnDelta = (g.playerHeading + HeadingCount - h) % HeadingCount >= 8 ? 1 : 15;
}

// A walk starts only toward a field inside the level that is not a wall, and only once per
// direction key press: after a bump he waits for a fresh press.
void startWalk(GameState& g)
{
    if (g.walkBlocked == 1) {
        g.playerStepDelta = 0;
        return;
    }
    const Step step = headingStep(g.playerHeading);
    g.targetX = g.playerX + step.dx;
    g.targetY = g.playerY + step.dy;
    const Cell* target = fieldCellIfHeld(g.level, g.targetX, g.targetY);
    if (target == nullptr || groundType(*target) == GroundWall) {
        g.playerStepDelta = 0;
        return;
    }
    g.walkBlocked = 1;
}

void runStandingPlayer(TickContext& t)
{
    GameState& g = t.g;
    StandingChoice choice;
    g.playerStepDelta = 0;
    g.playerTurnDelta = 0;

    runFieldEvents(t, choice);

    // Without mayDrop the request waits (the flags stay set) and does not hinder walking.
    if (t.input.dropBomb() && choice.mayDrop) {
        tryDropBomb(t);
        t.input.keySpace = false;
        t.input.joyFirePressed = false;
        choice.mayWalk = false;
    }

    if (choice.mayWalk) {
        const std::int32_t direction = chooseDirection(t.input, choice.arrowUnderPlayer);
        if (direction != NoDirection) turnOrStep(g, direction);
    }

    if (g.playerStepDelta == 1) startWalk(g);
}

// The field he leaves counts down if it is a number field; at "1" it is left to vanish.
void leaveField(GameState& g)
{
    Cell* cell = fieldCellIfHeld(g.level, g.playerX, g.playerY);
    if (cell == nullptr || itemKind(*cell) != ItemNumber) return;
    Cell& field = *cell;
    if (itemAttr(field) > 0) {
        g.soundToPlay = SoundCountDown;
        setItemAttr(field, itemAttr(field) - 1);
    } else {
        markFieldToVanish(g, g.playerX, g.playerY);
    }
}

} // namespace

bool playerIsStanding(const GameState& g)
{
    return g.playerStep == 0 && g.playerHeading == g.playerTargetHeading && g.playerSequence == 0 && g.exitCounter == 0;
}

void runPlayer(TickContext& t)
{
    if (playerIsStanding(t.g)) {
        runStandingPlayer(t);
    } else if (t.g.playerStep == PickupStep) {
        meetNextField(t);
    }
}

void advancePlayerStep(TickContext& t)
{
    GameState& g = t.g;
    g.playerStep += g.playerStepDelta;
    // At or past the end: a saved game may hold a step beyond 8, which must still arrive.
    if (g.playerStep < StepsPerField) return;

    leaveField(g);
    g.playerStep = 0;
    g.walkBlocked = 0;
    const Step step = headingStep(g.playerHeading);
    g.playerX += step.dx;
    g.playerY += step.dy;
    g.teleportArmed = 1;
}

void advancePlayerHeading(GameState& g)
{
    // & 15 is mod 16 for negative sums too, so an odd saved heading comes back into range.
    g.playerHeading = (g.playerHeading + g.playerTurnDelta) & (HeadingCount - 1);
}

} // namespace zx
