#pragma once
// The game state after a tick report as one JSON object on one line, every field under the
// game's own name.

#include <cstdint>
#include <ostream>

#include "game/sim/clock.h"
#include "game/sim/game_state.h"
#include "game/sim/missions.h"

namespace zx {

// What the drawing reads besides the game state, so that a frame can be drawn again from a trace,
// and the generator's state after the report (which a teleport's dissolve advances).
struct DrawingInputs {
    LatenessRecord lateness;
    std::int32_t clockStopped = 0;
    std::int32_t pausedByUser = 0;
    std::int32_t DemoMode = 0;
    std::int32_t MissionenEinAus = 1;
    std::int32_t ZeitlimitEinAus = 1;
    std::int32_t PerfDisplay = 0;
    std::int32_t DispFrames = 1;
    std::uint64_t randomState = 0;
};

struct ReportInfo {
    std::int32_t tick = 0; // the report's number, from 1 (0 before any report)
    TickEnd end = TickEnd::None;
    bool layers = false; // also the level's size, both layers and the level properties
    DrawingInputs drawing;
};

void writeStateJson(std::ostream& out, const GameState& g, const ReportInfo& report);

} // namespace zx
