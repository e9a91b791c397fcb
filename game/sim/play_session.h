#pragma once
// One game being played outside the shell: the game state and everything a tick reads beside it
// (the rule settings, the input flags, the generator and the clock), in one record. Tools,
// tests and benchmarks that play a level hold one of these rather than assembling the pieces.

#include "common/level/random.h"
#include "game/sim/clock.h"
#include "game/sim/game_state.h"
#include "game/sim/input.h"
#include "game/sim/level_start.h"
#include "game/sim/sim_settings.h"
#include "game/sim/tick.h"

namespace zx {

struct PlaySession {
    // A new game (five lives, full energy, no score) under these rule settings.
    explicit PlaySession(const SimSettings& rules = {});
    // A copy is a game that goes on from the same tick on its own: a search copies the session
    // at a branch point. Assigning into a session of the same level reuses its cell storage.

    GameState game;
    SimSettings settings;
    InputState input;
    RandomState random;
    GameClock clock;

    TickContext context() { return {game, input, random, settings}; }

    // Starts the level in game.level, without music.
    void startLevel();
    // Starts the clock as the game does when a level starts; returns whether it changed state.
    bool startClock(ClockPorts& ports);
    // One tick message, as the game's window handles it.
    TickEnd tickMessage(TickDrivers& drivers);
};

} // namespace zx
