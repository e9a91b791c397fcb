#pragma once
// Links between teleports: a start teleport (item attribute bit 1) names its destination in its
// actor cell; the destination carries bit 0. The re-check keeps both bits true to the level.

#include <cstdint>

#include "common/level/level.h"

namespace zx {

// Clears every destination mark, then marks the destination of every start teleport whose stored
// destination is a Teleport inside the level; a start teleport whose destination is not loses its
// start mark (the coordinates stay).
void recheckTeleportLinks(Level& level);

// Makes the start teleport point to the destination and re-checks all links. Only a Teleport can
// be linked, and only to a Teleport inside the level whose coordinates fit the actor cell;
// anything else changes nothing in the level and returns false.
bool linkTeleport(Level& level, std::int32_t startX, std::int32_t startY, std::int32_t destX, std::int32_t destY);

} // namespace zx
