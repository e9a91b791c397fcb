// Any bytes given to the level reader must either fail cleanly or give a level whose layers
// match its size; a level that reads must also survive the game's checks and a write back.

#include <cstdint>
#include <cstdlib>

#include "common/level/level_checks.h"
#include "common/level/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = zx::parseLevel({data, size});
    if (read.status != zx::LevelReadStatus::Ok) return 0;
    const auto cells = static_cast<std::size_t>(read.level.width) * static_cast<std::size_t>(read.level.height);
    if (read.level.fields.size() != cells || read.level.actors.size() != cells) std::abort();
    (void)zx::checkLevelForGame(read.level);
    const auto again = zx::parseLevel(zx::encodeLevel(read.level));
    if (again.status != zx::LevelReadStatus::Ok || !(again.level == read.level)) std::abort();
    return 0;
}
