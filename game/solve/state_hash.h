#pragma once
// Hashes of a game in progress for the solver: one over everything the rules read (two games
// with the same hash play on alike for every input), and a coarse one over the player's place
// and the level's items only, which tells how often the search has been "here" already.

#include <cstdint>

#include "game/solution/solution_player.h"

namespace zx {

// What the rules read from the game, the generator, the input flags and the keys held, without
// the clock (tickCount, elapsedMs) and the per-tick outputs: a game reached later but otherwise
// the same is the same state, only worse.
std::uint64_t ruleStateHash(const KeyboardPlayer& player);

// The player's field, heading and energy, what he carries, the counters and the field layer;
// not the robots, the actor layer or the generator.
std::uint64_t placeHash(const KeyboardPlayer& player);

} // namespace zx
