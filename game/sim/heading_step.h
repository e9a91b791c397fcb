#pragma once
// Where the player is headed, and the cells around him, read without trusting saved values:
// a heading or position from a saved game may be odd, and nothing may read outside the layers.

#include "common/level/direction.h"
#include "game/sim/game_state.h"

namespace zx {

// The direction a heading lies in; turning positions belong to the cardinal heading below them.
constexpr std::int32_t directionOfHeading(std::int32_t heading) { return (heading & 15) / 4; }

constexpr Step headingStep(std::int32_t heading)
{
    return DirectionStep[static_cast<std::size_t>(directionOfHeading(heading))];
}

// A field's cell, or an empty field (a hole) off the level.
inline Cell fieldOrHole(const GameState& g, std::int32_t x, std::int32_t y)
{
    const Cell* field = fieldCellIfHeld(g.level, x, y);
    return field ? *field : 0;
}

// Sets or clears actor-layer flags of a field; off the level there is nothing to mark.
inline void setActorFlag(GameState& g, std::int32_t x, std::int32_t y, Cell flag, bool on)
{
    if (Cell* actor = actorCellIfHeld(g.level, x, y)) setFlag(*actor, flag, on);
}

} // namespace zx
