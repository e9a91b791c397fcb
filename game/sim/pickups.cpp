/*
 * Handles what the walking player meets on the field ahead. meetNextField finds that field from
 * his heading, and meetItem takes or opens the item there and reports whether it should be
 * cleared. A hole is then filled if he carries a repair set. Both write the tick's sound, panel
 * flags and counters in GameState.
 */
#include "game/sim/pickups.h"

#include <algorithm>

#include "game/sim/heading_step.h"
#include "game/sim/level_start.h"
#include "game/sim/missions.h"
#include "game/sim/sounds.h"

namespace zx {
namespace {

inline constexpr std::int32_t ColourCount = 6;
inline constexpr std::int32_t SilverHeartEnergy = 3;
inline constexpr std::uint32_t HeartGold = 1;
inline constexpr std::uint32_t FloorPatterns = 10;

// Keys, padlock and diamond counters are arrays indexed by colour, so only 0 to 5 may index them.
constexpr bool isColour(std::int32_t c) { return c >= 0 && c < ColourCount; }

// Takes or opens the item; returns whether it is gone from the field.
bool meetItem(TickContext& t, Cell field)
{
    GameState& g = t.g;
    const auto colour = static_cast<std::int32_t>(itemAttr(field));
    const auto c = static_cast<std::size_t>(colour);
    switch (itemKind(field)) {
    case ItemPadlock:
        // A colour no key can have stays locked.
        if (!isColour(colour) || g.keys[c] == 0) {
            g.soundToPlay = SoundPadlockClosed;
            // A stepDelta of -1 reverses the walk, so he backs out of the padlock's field.
            g.playerStepDelta = -1;
            return false;
        }
        g.soundToPlay = SoundPadlockOpen;
        --g.keys[c];
        g.panelChanged |= panelKeyBit(colour);
        ++g.padlocksOpened[c];
        missionTest(t, MissionOpenPadlocks, colour, g.padlocksOpened[c]);
        return true;
    case ItemKey:
        if (!isColour(colour)) return false;
        g.soundToPlay = SoundKey;
        ++g.keys[c];
        g.panelChanged |= panelKeyBit(colour);
        return true;
    case ItemDiamond:
        if (!isColour(colour)) return false;
        g.soundToPlay = SoundDiamond;
        ++g.diamondsCollected[c];
        missionTest(t, MissionCollectDiamonds, colour, g.diamondsCollected[c]);
        // Points grow with colour: colour 0 gives 10, colour 5 gives 35.
        g.score = saturatingAdd(g.score, 5 * colour + 10);
        g.panelChanged |= PanelScore;
        return true;
    case ItemHeart:
        g.soundToPlay = SoundEnergy;
        // A gold heart refills energy to 15. A silver one adds 3 capped at 15, so 14 becomes 15.
        g.energy = itemAttr(field) == HeartGold ? FullEnergy : std::min(g.energy + SilverHeartEnergy, FullEnergy);
        g.panelChanged |= PanelEnergyLives;
        return true;
    case ItemBomb:
        if (!isPickupBomb(field)) return false; // an armed bomb lies where it is
        g.soundToPlay = SoundBomb;
        ++g.bombs;
        g.panelChanged |= PanelItems;
        return true;
    case ItemRepairSet:
        g.soundToPlay = SoundRepairSet;
        ++g.repairSets;
        g.panelChanged |= PanelItems;
        return true;
    default: return false;
    }
}

} // namespace

void meetNextField(TickContext& t)
{
    GameState& g = t.g;
    const Step step = headingStep(g.playerHeading);
    g.targetX = g.playerX + step.dx;
    g.targetY = g.playerY + step.dy;
    if (Cell* cell = fieldCellIfHeld(g.level, g.targetX, g.targetY)) {
        Cell& field = *cell;
        // The item is cleared only when meetItem says it is taken, so a closed padlock or an item
        // with an unusable colour stays.
        if (itemKind(field) != ItemNone && meetItem(t, field)) clearItem(field);

        // Runs after the item check. A hole becomes Floor with a pattern 0 to 9, replacing the
        // whole cell and using one random draw, which shifts every later draw.
        if (groundType(field) == GroundEmpty && g.repairSets > 0) {
            g.soundToPlay = SoundRepair;
            --g.repairSets;
            g.panelChanged |= PanelItems;
            field = (GroundFloor << 4) + static_cast<Cell>(nextRandom(t.random)) % FloorPatterns;
        }
    }
    // Acting in place: he reaches into the field and steps back.
    if (t.input.actInPlace()) g.playerStepDelta = -1;
}

} // namespace zx
