#pragma once
// Level-wide changes of the Properties and Edit menus: a new size, moving everything by a number
// of fields, and the counts Level Information shows.

#include <array>
#include <cstdint>

#include "common/level/level.h"

namespace zx {

enum MoveDirection : std::int32_t { MoveDown = 0, MoveLeft = 1, MoveUp = 2, MoveRight = 3 };

// Both layers rebuilt for width × height fields: the fields both sizes share keep both cells, all
// others become Empty fields with nothing on them. Nothing else is adjusted.
void resizeLevel(Level& level, std::int32_t width, std::int32_t height);

// Moves every field `distance` fields in the direction; fields whose source lies outside the
// level become Empty. Stored teleport destinations move along, edge marks that would point out of
// the level are cleared on the far border. Teleport links are not re-checked here. Distances
// below 1 change nothing; any distance up to the largest 32-bit value is handled.
void moveLevelContents(Level& level, std::int64_t distance, std::int32_t direction);

struct LevelCounts {
    std::array<std::int32_t, 6> padlocks{};
    std::array<std::int32_t, 6> keys{};
    std::array<std::int32_t, 6> diamonds{};
    std::array<std::int32_t, 3> robots{}; // pink, yellow, green
    std::int32_t bombs = 0;
    std::int32_t repairSets = 0;
};

// Counts over all fields; colours and robot kinds outside their lists are not counted.
LevelCounts countLevel(const Level& level);

} // namespace zx
