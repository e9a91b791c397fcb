// Any bytes given to the saved-game reader must fail cleanly or give a state that writes back
// to the same bytes' meaning.

#include <cstdint>
#include <cstdlib>

#include "game/shell/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zx::SavedGameRead read = zx::parseSavedGame({data, size});
    if (read.status != zx::SavedGameStatus::Ok) return 0;
    const zx::SavedGameRead again = zx::parseSavedGame(zx::encodeSavedGame(read.game.names, read.game.state));
    if (again.status != zx::SavedGameStatus::Ok || !(again.game.state.level == read.game.state.level)) std::abort();
    return 0;
}
