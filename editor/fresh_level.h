#pragma once
// The level the editor starts with and falls back to: walls around a random floor.

#include "common/level/level.h"
#include "common/level/random.h"

namespace zx {

inline constexpr std::int32_t FreshLevelSize = 40;

// Fills a level of width × height fields (its layers are made to match that size): border walls
// joined to each other, every inner field a floor with a random pattern drawn column by column,
// designs 1, no time limit, no mission.
void fillFreshLevel(Level& level, std::int32_t width, std::int32_t height, RandomState& random);

} // namespace zx
