#pragma once
// The events of the field under a standing player: restart point, exit, death, fall, arrow and
// teleport. They decide whether he may still walk or drop a bomb in this tick.

#include "game/sim/tick_context.h"

namespace zx {

inline constexpr std::int32_t NoArrow = -1;

// What a standing player may still do in this tick.
struct StandingChoice {
    bool mayWalk = true;
    bool mayDrop = true;
    std::int32_t arrowUnderPlayer = NoArrow; // the Direction of an arrow under him
};

void runFieldEvents(TickContext& t, StandingChoice& choice);

} // namespace zx
