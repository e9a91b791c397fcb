/*
 * Flips or turns a rectangle of the level in place, moving each field and actor cell and turning
 * the directions stored in them. turnedDirection and turnCells fix up arrows, start items and
 * directed actors. movedInBlock gives each cell's new place inside the block. Teleport
 * destinations that point into the block follow it, both from outside and from within. Afterwards
 * the seam around the old and new areas is mended, walls in the new area are reshaped, and every
 * teleport link is checked again.
 */
#include "editor/block_transform.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/level/cell.h"
#include "common/level/direction.h"
#include "editor/edit_operations.h"
#include "editor/teleport_links.h"

namespace zx {

namespace {

// Each transform's direction for down, left, up and right, in that order (the order of a turn
// clockwise).
constexpr std::array<std::array<std::uint32_t, DirectionCount>, 3> TurnedDirections{{
    {DirDown, DirRight, DirUp, DirLeft}, // flipped left to right
    {DirUp, DirLeft, DirDown, DirRight}, // flipped top to bottom
    {DirLeft, DirUp, DirRight, DirDown}, // turned clockwise
}};

} // namespace

std::uint32_t turnedDirection(std::uint32_t direction, BlockTransform transform)
{
    // A value outside the four directions is returned unchanged rather than indexing past the
    // table.
    if (direction >= DirectionCount) return direction; // not a direction: left as stored
    return TurnedDirections[static_cast<std::size_t>(transform)][direction];
}

namespace {

// Where a field of a w × h block goes, in the block's own coordinates.
FieldPos movedInBlock(std::int32_t bx, std::int32_t by, std::int32_t w, std::int32_t h, BlockTransform transform)
{
    switch (transform) {
    case BlockTransform::FlipHorizontally: return {w - 1 - bx, by};
    case BlockTransform::FlipVertically: return {bx, h - 1 - by};
    // For a turn, a w × h block becomes h × w. For example, with w 3 and h 2, field (0,0) goes to
    // (1,0) and field (2,1) goes to (0,2).
    case BlockTransform::RotateClockwise: return {h - 1 - by, bx};
    }
    return {bx, by};
}

void turnCells(Cell& field, Cell& actor, BlockTransform transform)
{
    // Only the low two bits of an arrow's attribute are its direction; the other bits are kept.
    if (itemKind(field) == ItemArrow)
        setItemAttr(field, (itemAttr(field) & ~3u) | turnedDirection(itemAttr(field) & 3u, transform));
    if (itemKind(field) == ItemStart) setItemPhase(field, turnedDirection(itemPhase(field), transform));
    const std::uint32_t kind = actorKind(actor);
    // Only actors in this kind range carry a direction; all others keep their value.
    if (kind >= ActorPlayerStart && kind <= ActorGreenRobot)
        setActorDir(actor, turnedDirection(actorDir(actor), transform));
}

} // namespace

FieldRect transformFields(Level& level, FieldPos a, FieldPos b, BlockTransform transform)
{
    const FieldRect r = rectangleInLevel(level, a, b);
    if (r.empty()) return r;
    const std::int32_t w = r.x1 - r.x0 + 1;
    const std::int32_t h = r.y1 - r.y0 + 1;
    const bool turned = transform == BlockTransform::RotateClockwise;
    const std::int32_t newW = turned ? h : w;
    const std::int32_t newH = turned ? w : h;
    // This takes 64-bit coordinates so teleport destination fields can be passed without
    // narrowing. It maps a level position inside r to its position after the transform.
    const auto moved = [&](std::int64_t x, std::int64_t y) {
        const FieldPos m =
            movedInBlock(static_cast<std::int32_t>(x - r.x0), static_cast<std::int32_t>(y - r.y0), w, h, transform);
        return FieldPos{r.x0 + m.x, r.y0 + m.y};
    };
    const auto relink = [&](Cell& actor) {
        // Only destinations inside the old rectangle move; links to anywhere else stay as they
        // are.
        if (!r.contains(teleportDestX(actor), teleportDestY(actor))) return;
        const FieldPos d = moved(teleportDestX(actor), teleportDestY(actor));
        if (d.x > MaxTeleportCoordinate || d.y > MaxTeleportCoordinate) return; // the re-check drops it
        setTeleportDestX(actor, static_cast<std::uint32_t>(d.x));
        setTeleportDestY(actor, static_cast<std::uint32_t>(d.y));
    };

    // Links from outside into the rectangle follow their destination.
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x)
            if (!r.contains(x, y) && isStartTeleport(fieldCell(level, x, y))) relink(actorCell(level, x, y));

    // Every cell of the block is copied out before any is written. Without this, the moved cells
    // would overwrite sources not yet read.
    std::vector<Cell> fields;
    std::vector<Cell> actors;
    fields.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    actors.reserve(fields.capacity());
    for (std::int32_t y = r.y0; y <= r.y1; ++y) {
        for (std::int32_t x = r.x0; x <= r.x1; ++x) {
            fields.push_back(fieldCell(level, x, y));
            actors.push_back(actorCell(level, x, y));
            fieldCell(level, x, y) = Cell{GroundFloor} << 4; // what the turned block leaves uncovered
            actorCell(level, x, y) = 0;
        }
    }
    // i walks the snapshot in the same row order it was filled.
    std::size_t i = 0;
    for (std::int32_t y = r.y0; y <= r.y1; ++y) {
        for (std::int32_t x = r.x0; x <= r.x1; ++x, ++i) {
            const FieldPos to = moved(x, y);
            // A turned block can reach past the level's edge; those cells are dropped.
            if (!holdsCell(level, to.x, to.y)) continue;
            Cell field = fields[i];
            Cell actor = actors[i];
            turnCells(field, actor, transform);
            // A teleport inside the block is relinked only if its destination was in the block
            // too, tested against the old rectangle.
            if (isStartTeleport(field)) relink(actor);
            fieldCell(level, to.x, to.y) = field;
            actorCell(level, to.x, to.y) = actor;
        }
    }

    // The new block, clipped to the level, is what the caller gets back.
    const FieldRect now = rectangleInLevel(level, {r.x0, r.y0}, {r.x0 + newW - 1, r.y0 + newH - 1});
    // Both rectangles start at r.x0, r.y0, so this covers every field the old or new block touched
    // and whose seam may need mending.
    const FieldRect both{r.x0, r.y0, std::max(r.x1, now.x1), std::max(r.y1, now.y1)};
    mendSeam(level, both);
    // A wall's pattern shows which neighbours it joins, and those have moved.
    for (std::int32_t y = now.y0; y <= now.y1; ++y)
        for (std::int32_t x = now.x0; x <= now.x1; ++x)
            if (groundType(fieldCell(level, x, y)) == GroundWall) reshapeWall(level, x, y);
    // Run last, once all cells are in place, so links left invalid, including those skipped in
    // relink, are caught.
    recheckTeleportLinks(level);
    return now;
}

} // namespace zx
