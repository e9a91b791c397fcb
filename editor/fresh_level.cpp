/*
 * Resets a level to width × height fields: a wall on every border field, chosen by which edges it
 * touches, and a floor with a random pattern on every inner field. The loops visit the fields
 * column by column, so the random draws follow that order. Both designs, the time limit and the
 * mission are reset as well.
 */
#include "editor/fresh_level.h"

#include <cstddef>

namespace zx {

namespace {

constexpr Cell WallDownRight = 0x20;
constexpr Cell WallDownLeft = 0x22;
constexpr Cell WallUpRight = 0x28;
constexpr Cell WallUpLeft = 0x2A;
constexpr Cell WallLeftRight = 0x2D;
constexpr Cell WallUpDown = 0x27;
constexpr Cell FloorBase = 0x10;
constexpr std::int32_t FloorPatterns = 10;

} // namespace

void fillFreshLevel(Level& level, std::int32_t width, std::int32_t height, RandomState& random)
{
    // Negative sizes become 0, which leaves empty layers and skips both loops.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    level.width = width;
    level.height = height;
    // Both layers are sized before fieldCell writes into them.
    level.actors.assign(count, 0);
    level.fields.assign(count, 0);

    // Column by column: the random floor patterns are drawn in this order.
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) {
            const bool left = x == 0;
            const bool right = x == width - 1;
            const bool top = y == 0;
            const bool bottom = y == height - 1;
            Cell c = 0;
            // Corners are tested before plain edges, so a 1-wide level takes the corner cell
            // wherever top or bottom applies.
            if (left && top) c = WallDownRight;
            else if (right && top) c = WallDownLeft;
            else if (left && bottom) c = WallUpRight;
            else if (right && bottom) c = WallUpLeft;
            else if (top || bottom) c = WallLeftRight;
            else if (left || right) c = WallUpDown;
            else c = FloorBase + static_cast<Cell>(nextRandom(random) % FloorPatterns);
            fieldCell(level, x, y) = c;
        }
    }
    level.wallDesign = designRow(1);
    level.floorDesign = designRow(1);
    level.timeLimitMs = NoTimeLimit;
    level.mission = 0;
}

} // namespace zx
