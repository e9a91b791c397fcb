/*
 * Keeps the list of fields waiting to vanish. markFieldToVanish flags a field's actor cell and
 * stores its index in the first free slot of vanishList; updateVanishingFields clears each listed
 * field to 0 once no player, target, robot or fading player holds it, and frees the slot.
 * vanishCount counts the filled slots, so a tick with none skips the scan.
 */
#include "game/sim/vanishing.h"

#include <algorithm>

#include "game/sim/player.h"
#include "game/sim/sounds.h"

namespace zx {
namespace {

inline constexpr std::int32_t FreeSlot = -1;

} // namespace

void markFieldToVanish(GameState& g, std::int32_t x, std::int32_t y)
{
    Cell* actor = actorCellIfHeld(g.level, x, y);
    if (actor == nullptr) return;
    setVanishPending(*actor, true);
    const std::int32_t index = cellIndex(g.level, x, y);
    for (std::int32_t& slot : g.vanishList) {
        if (slot == FreeSlot) {
            slot = index;
            ++g.vanishCount;
            return;
        }
    }
}

void updateVanishingFields(TickContext& t)
{
    GameState& g = t.g;
    if (g.vanishCount <= 0) return;
    // The smaller of the two arrays bounds the index, so a slot must fit both before either is
    // read.
    const std::size_t fieldCount = std::min(g.level.fields.size(), g.level.actors.size());
    for (std::int32_t& slot : g.vanishList) {
        // A slot from a saved game may hold anything; one that names no field is left alone.
        if (slot < 0 || static_cast<std::size_t>(slot) >= fieldCount) continue;
        const auto i = static_cast<std::size_t>(slot);
        if (g.level.actors[i] & (PlayerFade | RobotTarget | RobotHere)) continue;
        const std::int32_t x = slot % g.level.width;
        const std::int32_t y = slot / g.level.width;
        if ((x == g.playerX && y == g.playerY) || (x == g.targetX && y == g.targetY)) continue;

        g.soundToPlay = SoundVanish;
        g.level.fields[i] = 0;
        setVanishPending(g.level.actors[i], false);
        --g.vanishCount;
        slot = FreeSlot;
    }
}

} // namespace zx
