#pragma once
// Plays a solution at the keyboard, tick by tick, exactly as the game runs a level, and records
// each tick's input byte the way a demonstration stores it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/level/level.h"
#include "game/sim/game_state.h"
#include "game/sim/missions.h"
#include "game/sim/sim_settings.h"
#include "tools/zxdemo/solution_text.h"

namespace zx {

struct SolutionRecording {
    std::uint32_t seed = 1;
    // One byte per tick: the keys as they are when the tick starts, and walkBlocked, which a
    // demonstration forces every tick. Trailing zero bytes are left out: the game plays 0 there.
    std::vector<std::uint8_t> input;
    TickEnd end = TickEnd::None;
    std::int32_t reports = 0; // tick reports run, the one that ended the level included
    // The first step that could not be carried out, or the end that was not the exit; the
    // recording stops there.
    std::optional<SolutionError> failure;

    bool reachedExit() const { return !failure && end == TickEnd::Exit; }
};

// Called after every step with the state it left.
using StepObserver = std::function<void(const SolutionStep&, const GameState&)>;

// Starts a new game on the level (already read and checked as the game does), seeds the
// generator with the solution's seed, starts the level and the clock, then plays the steps. After
// the last step it lets the ticks run until the level ends, which must be by the exit.
SolutionRecording recordSolution(const Level& level, const Solution& solution,
                                 const SimSettings& settings = {}, const StepObserver& observer = {});

} // namespace zx
