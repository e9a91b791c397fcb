#pragma once
// The game state after a tick report as one JSON object on one line, every field under the
// game's own name.

#include <cstdint>
#include <ostream>

#include "game/sim/game_state.h"
#include "game/sim/missions.h"

namespace zx {

struct ReportInfo {
    std::int32_t tick = 0; // the report's number, from 1 (0 before any report)
    TickEnd end = TickEnd::None;
    bool layers = false; // also the level's size and both layers
};

void writeStateJson(std::ostream& out, const GameState& g, const ReportInfo& report);

} // namespace zx
