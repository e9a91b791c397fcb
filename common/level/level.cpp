/*
 * Builds a level whose two cell layers hold width × height zeros, other properties left at their
 * defaults.
 */
#include "common/level/level.h"

namespace zx {

Level makeEmptyLevel(std::int32_t width, std::int32_t height)
{
    Level level;
    level.width = width;
    level.height = height;
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    level.fields.assign(cells, 0);
    level.actors.assign(cells, 0);
    return level;
}

} // namespace zx
