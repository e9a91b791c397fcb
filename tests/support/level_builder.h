#pragma once
// Small levels built in code for tests: a map of characters for the ground, then items and
// actors placed by coordinates.

#include <initializer_list>
#include <string_view>

#include "common/level/direction.h"
#include "common/level/level.h"

namespace zx::test {

// '#' wall (patterns joined to neighbouring walls), '.' floor (variant 0), ' ' or '_' hole.
// All rows must have the same length.
Level levelFromRows(std::initializer_list<std::string_view> rows);

// A floor-only level of the given size, surrounded by nothing.
Level floorLevel(std::int32_t width, std::int32_t height);

Cell& fieldAt(Level& level, std::int32_t x, std::int32_t y);
Cell& actorAt(Level& level, std::int32_t x, std::int32_t y);

// Puts an item on a field, keeping its ground.
void putItem(Level& level, std::int32_t x, std::int32_t y, std::uint32_t kind, std::uint32_t attr = 0,
             std::uint32_t phase = 0);
// The player's start: a Start field with Pelko facing `direction`.
void putPlayerStart(Level& level, std::int32_t x, std::int32_t y, std::int32_t direction);
// actorKind 2 pink, 3 yellow, 4 green.
void putRobot(Level& level, std::int32_t x, std::int32_t y, std::uint32_t actorKindValue, std::int32_t direction);

// A room of four floor fields in a row without an exit, Pelko on the first facing right: a game
// there goes on until it is stopped.
Level roomWithoutExit();
// A room small enough to read: walls around two rows of floor, Pelko's start, a teleport at
// (2, 2) leading to the one at (5, 2).
Level roomWithTeleports();

} // namespace zx::test
