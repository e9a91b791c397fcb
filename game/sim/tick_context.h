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

} // namespace zx
