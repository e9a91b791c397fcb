#pragma once
// Missions, the extra life, and the conditions that end a level or a game after a tick.

#include "game/sim/tick_context.h"

namespace zx {

// Run after a counter of a mission kind grew: type 3 padlocks, 2 diamonds (colour c), 1 robots
// (kind k in place of the colour). `counter` is the counter's new value.
void missionTest(TickContext& t, std::uint32_t type, std::int32_t colour, std::int32_t counter);

// Tick step 12: an extra life for every 10000 points.
void checkExtraLife(TickContext& t);
inline constexpr std::int32_t ExtraLifePoints = 10000;

enum class TickEnd { None, Lives, TimeLimit, Exit };

// After a tick, in this order: lives exhausted, time limit exceeded, exit reached. The exit
// counts up once per report and ends the level when it passes 25.
TickEnd checkTickEnd(GameState& g, const SimSettings& settings);

inline constexpr std::int32_t ExitReports = 25;

} // namespace zx
