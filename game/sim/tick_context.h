#pragma once
// What one tick of the rules works on.

#include "common/level/random.h"
#include "game/sim/game_state.h"
#include "game/sim/input.h"
#include "game/sim/sim_settings.h"

namespace zx {

struct TickContext {
    GameState& g;
    InputState& input;
    RandomState& random;
    const SimSettings& settings;
};

// The cell of a field; callers check the bounds first.
inline Cell& fieldCell(GameState& g, std::int32_t x, std::int32_t y)
{
    return g.level.fields[static_cast<std::size_t>(cellIndex(g.level, x, y))];
}
inline Cell& actorCell(GameState& g, std::int32_t x, std::int32_t y)
{
    return g.level.actors[static_cast<std::size_t>(cellIndex(g.level, x, y))];
}

} // namespace zx
