/*
 * Builds Level values for tests, from character maps and from items and actors placed by
 * coordinates. levelFromRows takes its height from the number of rows and its width from the first
 * row, sets each field's ground, and chooses each wall's pattern from which of its four neighbours
 * are walls. fieldAt and actorAt throw out_of_range for a field outside the level, so every put
 * with bad coordinates fails loudly. putPlayerStart writes both the field's Start item and the
 * matching actor cell, and the room builders combine these steps into ready-made levels.
 */
#include "tests/support/level_builder.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/level/walls.h"

namespace zx::test {

Level levelFromRows(std::initializer_list<std::string_view> rows)
{
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = height ? static_cast<std::int32_t>(rows.begin()->size()) : 0;
    Level level = makeEmptyLevel(width, height);
    std::vector<std::string_view> map(rows);
    // Anything outside the map counts as no wall, so border walls get no arm pointing outwards.
    // For example, the top-left '#' of "######" above "#....#" has walls to its right and below,
    // giving WallRight | WallDown.
    auto wallAt = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
    };
    for (std::int32_t y = 0; y < height; ++y) {
        // A row whose length differs from the first row's is reported as a test failure.
        EXPECT_EQ(static_cast<std::int32_t>(map[static_cast<std::size_t>(y)].size()), width);
        for (std::int32_t x = 0; x < width; ++x) {
            Cell& c = fieldAt(level, x, y);
            switch (map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case '#': {
                std::uint32_t mask = 0;
                if (wallAt(x + 1, y)) mask |= WallRight;
                if (wallAt(x - 1, y)) mask |= WallLeft;
                if (wallAt(x, y + 1)) mask |= WallDown;
                if (wallAt(x, y - 1)) mask |= WallUp;
                setGroundType(c, GroundWall);
                setVariant(c, WallPatternForMask[mask]);
                break;
            }
            case '.': setGroundType(c, GroundFloor); break;
            // Holes keep the ground that makeEmptyLevel gave them.
            default: break; // a hole
            }
        }
    }
    return level;
}

Level floorLevel(std::int32_t width, std::int32_t height)
{
    Level level = makeEmptyLevel(width, height);
    for (Cell& c : level.fields) setGroundType(c, GroundFloor);
    return level;
}

// A test that names a field the level does not hold is wrong itself: it fails loudly.
static Cell& held(Cell* cell, std::int32_t x, std::int32_t y)
{
    if (cell == nullptr) throw std::out_of_range("no field " + std::to_string(x) + ", " + std::to_string(y));
    return *cell;
}

Cell& fieldAt(Level& level, std::int32_t x, std::int32_t y) { return held(fieldCellIfHeld(level, x, y), x, y); }
Cell& actorAt(Level& level, std::int32_t x, std::int32_t y) { return held(actorCellIfHeld(level, x, y), x, y); }

void putItem(Level& level, std::int32_t x, std::int32_t y, std::uint32_t kind, std::uint32_t attr, std::uint32_t phase)
{
    Cell& c = fieldAt(level, x, y);
    // The old item is cleared before the new one is OR-ed in, so the bits of the two items do not
    // mix; the ground bits are left as they are.
    clearItem(c);
    c |= makeItem(kind, attr, phase);
}

void putPlayerStart(Level& level, std::int32_t x, std::int32_t y, std::int32_t direction)
{
    // The direction is also stored as the Start item's phase.
    putItem(level, x, y, ItemStart, 0, static_cast<std::uint32_t>(direction));
    Cell& a = actorAt(level, x, y);
    setActorKind(a, ActorPlayerStart);
    setActorDir(a, static_cast<std::uint32_t>(direction));
}

void putRobot(Level& level, std::int32_t x, std::int32_t y, std::uint32_t actorKindValue, std::int32_t direction)
{
    Cell& a = actorAt(level, x, y);
    setActorKind(a, actorKindValue);
    setActorDir(a, static_cast<std::uint32_t>(direction));
}

Level roomWithoutExit()
{
    Level level = levelFromRows({
        "######",
        "#....#",
        "######",
    });
    putPlayerStart(level, 1, 1, DirRight);
    return level;
}

Level roomWithTeleports()
{
    Level level = levelFromRows({"#######", "#.....#", "#.....#", "#######"});
    putPlayerStart(level, 1, 1, DirDown);
    putItem(level, 2, 2, ItemTeleport, TeleportIsStart, 0);
    putItem(level, 5, 2, ItemTeleport, TeleportIsDestination, 0);
    // The link lives in the actor cell of the starting teleport at (2, 2) and points to the
    // destination at (5, 2).
    setTeleportDestX(actorAt(level, 2, 2), 5);
    setTeleportDestY(actorAt(level, 2, 2), 2);
    return level;
}

} // namespace zx::test
