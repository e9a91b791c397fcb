/*
 * Keeps the teleport start and destination bits in line with the links stored in actor cells.
 * recheckTeleportLinks wipes every destination bit and rebuilds the set from each start teleport's
 * stored coordinates. linkTeleport writes one link and then runs that full recheck.
 */
#include "editor/teleport_links.h"

namespace zx {

namespace {

// The cell count is computed in size_t. Both layers must hold at least width × height cells,
// otherwise the recheck does nothing, so indexing by x and y stays inside the vectors.
bool layersHoldLevel(const Level& level)
{
    if (level.width <= 0 || level.height <= 0) return false;
    const auto cells = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    return level.fields.size() >= cells && level.actors.size() >= cells;
}

} // namespace

void recheckTeleportLinks(Level& level)
{
    if (!layersHoldLevel(level)) return;
    // Clearing first means a teleport that no start targets any longer loses its mark. A teleport
    // targeted by several starts simply gets the same bit set again.
    for (Cell& field : level.fields)
        if (isTeleport(field)) field &= ~TeleportDestinationBit;

    for (std::int32_t x = 0; x < level.width; ++x) {
        for (std::int32_t y = 0; y < level.height; ++y) {
            Cell& field = fieldCell(level, x, y);
            if (!isStartTeleport(field)) continue;
            const Cell actor = actorCell(level, x, y);
            const auto dx = static_cast<std::int32_t>(teleportDestX(actor));
            const auto dy = static_cast<std::int32_t>(teleportDestY(actor));
            // If the destination is not held or is not a teleport, the start loses its start bit.
            // Its coordinates stay in the actor cell.
            if (Cell* destination = fieldCellIfHeld(level, dx, dy); destination && isTeleport(*destination))
                *destination |= TeleportDestinationBit;
            else field &= ~TeleportStartBit;
        }
    }
}

bool linkTeleport(Level& level, std::int32_t startX, std::int32_t startY, std::int32_t destX, std::int32_t destY)
{
    // Every condition is checked before anything is written, so a refused link leaves the level
    // untouched. The coordinate limit keeps the destination within what the actor cell can store.
    const bool linkable = holdsCell(level, startX, startY) && holdsCell(level, destX, destY) &&
                          destX <= MaxTeleportCoordinate && destY <= MaxTeleportCoordinate &&
                          isTeleport(fieldCell(level, startX, startY)) && isTeleport(fieldCell(level, destX, destY));
    if (!linkable) return false;
    fieldCell(level, startX, startY) |= TeleportStartBit;
    Cell& actor = actorCell(level, startX, startY);
    setTeleportDestX(actor, static_cast<std::uint32_t>(destX));
    setTeleportDestY(actor, static_cast<std::uint32_t>(destY));
    // The recheck marks the new destination and drops the bit from an old target that no other
    // start still names.
    recheckTeleportLinks(level);
    return true;
}

} // namespace zx
