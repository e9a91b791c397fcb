#pragma once
// Fields that vanish once nobody stands on them: a number field left while it shows "1".

#include "game/sim/game_state.h"

namespace zx {

// Flags the field and lists it in the first free slot. With all slots taken the field keeps its
// flag (robots keep away from it) but never vanishes.
void markFieldToVanish(GameState& g, std::int32_t x, std::int32_t y);

} // namespace zx
