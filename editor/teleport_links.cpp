#include "editor/teleport_links.h"

namespace zx {

namespace {

constexpr Cell DestinationBit = Cell{TeleportIsDestination} << 20;
constexpr Cell StartBit = Cell{TeleportIsStart} << 20;
constexpr std::int32_t MaxStoredCoordinate = 255; // teleportDestX and teleportDestY are 8 bits

bool layersHoldLevel(const Level& level)
{
    if (level.width <= 0 || level.height <= 0) return false;
    const auto cells = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    return level.fields.size() >= cells && level.actors.size() >= cells;
}

bool isTeleport(Cell field) { return itemKind(field) == ItemTeleport; }

} // namespace

void recheckTeleportLinks(Level& level)
{
    if (!layersHoldLevel(level)) return;
    for (Cell& field : level.fields)
        if (isTeleport(field)) field &= ~DestinationBit;

    for (std::int32_t x = 0; x < level.width; ++x) {
        for (std::int32_t y = 0; y < level.height; ++y) {
            Cell& field = fieldCell(level, x, y);
            if (!isTeleport(field) || (field & StartBit) == 0) continue;
            const Cell actor = actorCell(level, x, y);
            const auto dx = static_cast<std::int32_t>(teleportDestX(actor));
            const auto dy = static_cast<std::int32_t>(teleportDestY(actor));
            if (Cell* destination = fieldCellIfHeld(level, dx, dy); destination && isTeleport(*destination))
                *destination |= DestinationBit;
            else
                field &= ~StartBit;
        }
    }
}

bool linkTeleport(Level& level, std::int32_t startX, std::int32_t startY, std::int32_t destX, std::int32_t destY)
{
    // A coordinate that does not fit its 8 bits would be stored cut short and name another field.
    const bool linkable = holdsCell(level, startX, startY) && holdsCell(level, destX, destY) &&
                          destX <= MaxStoredCoordinate && destY <= MaxStoredCoordinate &&
                          isTeleport(fieldCell(level, startX, startY)) &&
                          isTeleport(fieldCell(level, destX, destY));
    if (!linkable) return false;
    fieldCell(level, startX, startY) |= StartBit;
    Cell& actor = actorCell(level, startX, startY);
    actor = (actor & ActorLowHalfMask) | (static_cast<Cell>(destY) << 24) | (static_cast<Cell>(destX) << 16);
    recheckTeleportLinks(level);
    return true;
}

} // namespace zx
