/*
 * Makes single-field edits on a level's two cell planes. The field cell holds ground, edge marks
 * and item; the actor cell holds Pelko, robots and a teleport destination. placeElement clears the
 * marks the field gave its neighbours and removes Pelko, plus robots for ground elements.
 * applyElement then writes the element and sets edge marks again where the new item needs them.
 * Afterwards the neighbouring walls are reshaped and teleport links re-checked when asked for.
 * reshapeWall derives a wall pattern from the four neighbours; deleteItem and deleteRobot strip
 * the item or the robot and leave the ground in place.
 */
#include "editor/edit_operations.h"

#include "common/level/walls.h"
#include "editor/neighbours.h"
#include "editor/teleport_links.h"

namespace zx {

using namespace editor_detail;

namespace {

constexpr Cell GroundBits = 0xFFFF;         // variant, groundType, edge marks
constexpr Cell GroundAndKindBits = 0xFFFFF; // ... and itemKind
// Sits on bit 20, just above the bits GroundAndKindBits keeps.
constexpr Cell RestartPointAttr = Cell{1} << 20;

// Fields beyond the level count as no wall, so a border wall has no joins toward the outside.
bool isWall(const Level& level, std::int32_t x, std::int32_t y)
{
    return holdsCell(level, x, y) && groundType(fieldCell(level, x, y)) == GroundWall;
}

// Clears the marks the field has given its neighbours; it may no longer be what they point at.
void clearFacingMarks(Level& level, std::int32_t x, std::int32_t y)
{
    // Resets each neighbour's mark on the side facing this field; the field's own marks stay.
    for (const Neighbour& n : Neighbours)
        if (holdsCell(level, x + n.dx, y + n.dy))
            setEdgeMark(fieldCell(level, x + n.dx, y + n.dy), n.facingSide, EdgeMarkNone);
}

void markNeighbours(Level& level, std::int32_t x, std::int32_t y, EdgeMark mark)
{
    for (const Neighbour& n : Neighbours)
        if (holdsCell(level, x + n.dx, y + n.dy)) setEdgeMark(fieldCell(level, x + n.dx, y + n.dy), n.facingSide, mark);
}

// A level has at most one start field with Pelko: every start field becomes a restart point.
void demoteStartFields(Level& level)
{
    // A demoted field keeps its ground and item kind, loses its other item bits and its actor, and
    // gains the restart point bit. The new start field is written after this, so it keeps its
    // start.
    for (std::int32_t x = 0; x < level.width; ++x) {
        for (std::int32_t y = 0; y < level.height; ++y) {
            if (!holdsCell(level, x, y)) return;
            Cell& field = fieldCell(level, x, y);
            if (itemKind(field) != ItemStart) continue;
            actorCell(level, x, y) = 0;
            field = (field & GroundAndKindBits) | RestartPointAttr;
        }
    }
}

// Step "apply the element" of a placement; a1 and a2 are the element's attributes.
void applyElement(EditContext& edit, std::int32_t e, std::uint32_t a1, std::uint32_t a2, std::int32_t x, std::int32_t y)
{
    Level& level = edit.level;
    Cell& field = fieldCell(level, x, y);
    Cell& actor = actorCell(level, x, y);

    switch (e) {
    // Only the edge marks stay; ground, item and every other bit of the field go.
    case ElementEmpty: field &= EdgeMarksMask; return;
    case ElementFloor: {
        // Attribute 0 asks for a random pattern from 0 to 9; any other value picks pattern a1 - 1,
        // so a1 = 3 gives pattern 2.
        const std::uint32_t pattern = a1 == 0 ? static_cast<std::uint32_t>(nextRandom(edit.random)) % 10u : a1 - 1;
        field = (field & EdgeMarksMask) | (Cell{GroundFloor} << 4) | pattern;
        return;
    }
    case ElementWall:
        // Attribute 0 shapes the wall from its neighbours; any other value indexes
        // ConnectionsPattern directly.
        if (a1 == 0) reshapeWall(level, x, y);
        else field = (field & EdgeMarksMask) | (Cell{GroundWall} << 4) | ConnectionsPattern[a1];
        return;
    default: break;
    }

    // Items and robots go on floors only.
    if (groundType(field) != GroundFloor) return;

    const std::uint32_t kind = Elements[static_cast<std::size_t>(e)].itemKind;
    switch (e) {
    case ElementPadlock:
    case ElementKey:
    case ElementDiamond:
    case ElementHeart:
    case ElementBomb:
    case ElementNumber:
    case ElementRepairSet: {
        // The new item replaces any previous one and keeps ground and edge marks; its phase comes
        // from the selection and the random generator.
        field = (field & GroundBits) | makeItem(kind, a1, 0);
        setItemPhase(field, choosePhase(edit.selection, e, edit.random));
        return;
    }
    case ElementStart:
        // Only a start with Pelko (a1 == 0) demotes the others. Its actor holds direction a2 times
        // 16 plus the Pelko kind, so a2 = 2 gives 32 + ActorPlayerStart; other start fields get an
        // empty actor.
        if (a1 == 0) demoteStartFields(level);
        field = (field & GroundBits) | makeItem(ItemStart, a1, a2);
        markNeighbours(level, x, y, EdgeMarkStartOrExit);
        actor = a1 == 0 ? a2 * 16 + ActorPlayerStart : 0;
        return;
    case ElementExit:
        field = (field & GroundBits) | makeItem(ItemExit, 0, 0);
        markNeighbours(level, x, y, EdgeMarkStartOrExit);
        actor = 0;
        return;
    case ElementRobot: {
        // The robot kind is a1 counted from ActorPinkRobot, and its direction a2 goes in the bits
        // from 4 upward.
        actor = (a1 + ActorPinkRobot) | (a2 << 4);
        const std::uint32_t under = itemKind(field);
        // A robot may not stand on a start field or an exit, and would hide a teleport.
        if (under == ItemStart || under == ItemExit || under == ItemTeleport) field &= GroundBits;
        return;
    }
    case ElementArrow: field = (field & GroundBits) | makeItem(ItemArrow, a1, 0); return;
    case ElementTeleport:
        field = (field & GroundBits) | makeItem(ItemTeleport, 0, 0);
        setItemPhase(field, choosePhase(edit.selection, e, edit.random));
        markNeighbours(level, x, y, EdgeMarkTeleport);
        actor &= ~TeleportDestMask; // a robot standing here stays
        return;
    default: return;
    }
}

} // namespace

bool placeElement(EditContext& edit, std::int32_t x, std::int32_t y)
{
    Level& level = edit.level;
    if (!holdsCell(level, x, y)) return false;

    const std::int32_t e = currentElement(edit.selection);
    const std::uint32_t a1 = firstAttribute(edit.selection, e);
    const std::uint32_t a2 = secondAttribute(edit.selection, e);
    // Read before the change, since the new element replaces a teleport there.
    const bool wasTeleport = isTeleport(fieldCell(level, x, y));
    const bool ground = e == ElementEmpty || e == ElementFloor || e == ElementWall;

    // The old marks go first because the field may stop being a start, exit or teleport;
    // applyElement sets them again when it still is one.
    clearFacingMarks(level, x, y);
    Cell& actor = actorCell(level, x, y);
    // Only the teleport destination bits survive. Ground elements remove any robot or Pelko, and
    // Pelko is removed whatever element comes.
    if (ground || actorKind(actor) == ActorPlayerStart) actor &= TeleportDestMask;

    applyElement(edit, e, a1, a2, x, y);

    // The neighbours are reshaped after the field itself has changed, so they join a new wall or
    // let go of a removed one.
    if (ground && a2 == AdjoiningAdjust) {
        for (const Neighbour& n : Neighbours)
            if (isWall(level, x + n.dx, y + n.dy)) reshapeWall(level, x + n.dx, y + n.dy);
    }
    if (wasTeleport) recheckTeleportLinks(level);
    return true;
}

void reshapeWall(Level& level, std::int32_t x, std::int32_t y)
{
    if (!holdsCell(level, x, y)) return;
    // Each wall neighbour sets one bit. Walls to the right and below give WallRight | WallDown as
    // the index into WallPatternForMask.
    std::uint32_t mask = 0;
    if (isWall(level, x + 1, y)) mask |= WallRight;
    if (isWall(level, x - 1, y)) mask |= WallLeft;
    if (isWall(level, x, y + 1)) mask |= WallDown;
    if (isWall(level, x, y - 1)) mask |= WallUp;
    Cell& field = fieldCell(level, x, y);
    // Edge marks stay; variant and item bits give way to the derived pattern.
    field = (field & EdgeMarksMask) | (Cell{GroundWall} << 4) | WallPatternForMask[mask];
}

bool deleteItem(Level& level, std::int32_t x, std::int32_t y)
{
    if (!holdsCell(level, x, y)) return false;
    clearFacingMarks(level, x, y);
    Cell& actor = actorCell(level, x, y);
    // Clears the whole actor cell, teleport destination included, when Pelko stands here.
    if (actorKind(actor) == ActorPlayerStart) actor = 0;
    // Keeps ground and edge marks, so only the item goes.
    fieldCell(level, x, y) &= GroundBits;
    return true;
}

bool deleteRobot(Level& level, std::int32_t x, std::int32_t y)
{
    if (!holdsCell(level, x, y)) return false;
    Cell& actor = actorCell(level, x, y);
    // Robot kinds are those from ActorPinkRobot upward; the teleport destination bits stay.
    if (actorKind(actor) >= ActorPinkRobot) actor &= TeleportDestMask;
    return true;
}

} // namespace zx
