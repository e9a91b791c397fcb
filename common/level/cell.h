#pragma once
// The bit layout of the two cell layers of a level. Every reader and writer of cells goes through
// these accessors, so the masks live in exactly one place.

#include <cstdint>

namespace zx {

using Cell = std::uint32_t;

template <Cell Mask>
constexpr unsigned maskShift()
{
    unsigned shift = 0;
    while (((Mask >> shift) & 1u) == 0u) ++shift;
    return shift;
}

template <Cell Mask>
constexpr std::uint32_t getBits(Cell c)
{
    return (c & Mask) >> maskShift<Mask>();
}

template <Cell Mask>
constexpr void setBits(Cell& c, std::uint32_t v)
{
    c = (c & ~Mask) | ((v << maskShift<Mask>()) & Mask);
}

// ---- Field layer ----------------------------------------------------------------------------

enum GroundType : std::uint32_t { GroundEmpty = 0, GroundFloor = 1, GroundWall = 2 };

enum ItemKind : std::uint32_t {
    ItemNone = 0,
    ItemPadlock = 1,
    ItemKey = 2,
    ItemDiamond = 3,
    ItemHeart = 4,
    ItemStart = 5,
    ItemExit = 6,
    ItemArrow = 7,
    ItemBomb = 8,
    ItemTeleport = 9,
    ItemNumber = 10,
    ItemRepairSet = 11,
};
inline constexpr std::uint32_t ItemKindCount = 12;

// Sides of a field as the edge marks store them.
enum EdgeSide : unsigned { EdgeUp = 0, EdgeRight = 1, EdgeDown = 2, EdgeLeft = 3 };
enum EdgeMark : std::uint32_t { EdgeMarkNone = 0, EdgeMarkStartOrExit = 1, EdgeMarkTeleport = 2 };

inline constexpr Cell VariantMask = 0xF;
inline constexpr Cell GroundTypeMask = 0xF0;
inline constexpr Cell EdgeMarksMask = 0xFF00;
inline constexpr Cell ItemKindMask = 0xF0000;
inline constexpr Cell ItemAttrMask = 0xF00000;
inline constexpr Cell ItemPhaseMask = 0xFF000000;
inline constexpr Cell ItemMask = 0xFFFF0000; // everything an item owns; clearing it keeps the ground

// Combined item bytes (bits 16-23) that the rules test in one go.
inline constexpr Cell ExplosiveBombByte = 0x18;
inline constexpr Cell PickupBombByte = 0x08;
inline constexpr Cell StartTeleportTestMask = 0x2F0000;
inline constexpr Cell StartTeleportTestValue = 0x290000;

// Teleport attribute bits.
inline constexpr std::uint32_t TeleportIsDestination = 1;
inline constexpr std::uint32_t TeleportIsStart = 2;

constexpr std::uint32_t variant(Cell c) { return getBits<VariantMask>(c); }
constexpr void setVariant(Cell& c, std::uint32_t v) { setBits<VariantMask>(c, v); }
constexpr std::uint32_t groundType(Cell c) { return getBits<GroundTypeMask>(c); }
constexpr void setGroundType(Cell& c, std::uint32_t v) { setBits<GroundTypeMask>(c, v); }
constexpr std::uint32_t edgeMarks(Cell c) { return getBits<EdgeMarksMask>(c); }
constexpr void setEdgeMarks(Cell& c, std::uint32_t v) { setBits<EdgeMarksMask>(c, v); }
constexpr std::uint32_t itemKind(Cell c) { return getBits<ItemKindMask>(c); }
constexpr void setItemKind(Cell& c, std::uint32_t v) { setBits<ItemKindMask>(c, v); }
constexpr std::uint32_t itemAttr(Cell c) { return getBits<ItemAttrMask>(c); }
constexpr void setItemAttr(Cell& c, std::uint32_t v) { setBits<ItemAttrMask>(c, v); }
constexpr std::uint32_t itemPhase(Cell c) { return getBits<ItemPhaseMask>(c); }
constexpr void setItemPhase(Cell& c, std::uint32_t v) { setBits<ItemPhaseMask>(c, v); }

// One side's 2-bit edge mark.
constexpr std::uint32_t edgeMark(Cell c, EdgeSide side) { return (c >> (8u + 2u * side)) & 3u; }
constexpr void setEdgeMark(Cell& c, EdgeSide side, std::uint32_t mark)
{
    const unsigned shift = 8u + 2u * side;
    c = (c & ~(Cell{3} << shift)) | ((mark & 3u) << shift);
}

// Bits 16-23 as one byte: kind in the low nibble, attribute in the high one.
constexpr std::uint32_t itemByte(Cell c) { return (c >> 16) & 0xFFu; }

constexpr void clearItem(Cell& c) { c &= ~ItemMask; }

constexpr Cell makeItem(std::uint32_t kind, std::uint32_t attr, std::uint32_t phase)
{
    Cell c = 0;
    setItemKind(c, kind);
    setItemAttr(c, attr);
    setItemPhase(c, phase);
    return c;
}

constexpr bool isExplosiveBomb(Cell c) { return itemByte(c) == ExplosiveBombByte; }
constexpr bool isPickupBomb(Cell c) { return itemByte(c) == PickupBombByte; }
constexpr bool isStartTeleport(Cell c) { return (c & StartTeleportTestMask) == StartTeleportTestValue; }

// A teleport's roles as bits of the whole field cell: a start names its destination in the actor
// cell, and the link re-check marks the teleport it names as a destination.
inline constexpr Cell TeleportStartBit = Cell{TeleportIsStart} << 20;
inline constexpr Cell TeleportDestinationBit = Cell{TeleportIsDestination} << 20;

constexpr bool isTeleport(Cell field) { return itemKind(field) == ItemTeleport; }

// ---- Actor layer as stored in a file ---------------------------------------------------------

enum ActorKind : std::uint32_t {
    ActorNone = 0,
    ActorPlayerStart = 1,
    ActorPinkRobot = 2,
    ActorYellowRobot = 3,
    ActorGreenRobot = 4,
};

inline constexpr Cell ActorKindMask = 0xF;
inline constexpr Cell ActorDirMask = 0xF0;
inline constexpr Cell ActorStoredZeroMask = 0xFF00; // must be 0 in a file
inline constexpr Cell TeleportDestXMask = 0xFF0000;
inline constexpr Cell TeleportDestYMask = 0xFF000000;
inline constexpr Cell ActorLowHalfMask = 0xFFFF;

constexpr std::uint32_t actorKind(Cell c) { return getBits<ActorKindMask>(c); }
constexpr void setActorKind(Cell& c, std::uint32_t v) { setBits<ActorKindMask>(c, v); }
constexpr std::uint32_t actorDir(Cell c) { return getBits<ActorDirMask>(c); }
constexpr void setActorDir(Cell& c, std::uint32_t v) { setBits<ActorDirMask>(c, v); }
constexpr std::uint32_t teleportDestX(Cell c) { return getBits<TeleportDestXMask>(c); }
constexpr void setTeleportDestX(Cell& c, std::uint32_t v) { setBits<TeleportDestXMask>(c, v); }
constexpr std::uint32_t teleportDestY(Cell c) { return getBits<TeleportDestYMask>(c); }
constexpr void setTeleportDestY(Cell& c, std::uint32_t v) { setBits<TeleportDestYMask>(c, v); }

inline constexpr Cell TeleportDestMask = TeleportDestXMask | TeleportDestYMask;
// The largest coordinate a destination holds: a larger one would be stored cut short and name
// another field.
inline constexpr std::int32_t MaxTeleportCoordinate = static_cast<std::int32_t>(TeleportDestXMask >> 16);

// ---- Actor layer at run time (bits 0-15 rewritten by the level start) ------------------------

inline constexpr Cell RobotIndexMask = 0xFFF;
inline constexpr Cell VanishPending = 0x1000;
inline constexpr Cell PlayerFade = 0x2000;
inline constexpr Cell RobotTarget = 0x4000;
inline constexpr Cell RobotHere = 0x8000;

constexpr std::uint32_t robotIndex(Cell c) { return getBits<RobotIndexMask>(c); }
constexpr void setRobotIndex(Cell& c, std::uint32_t v) { setBits<RobotIndexMask>(c, v); }

constexpr bool hasFlag(Cell c, Cell flag) { return (c & flag) != 0; }
constexpr void setFlag(Cell& c, Cell flag, bool on) { c = on ? (c | flag) : (c & ~flag); }

constexpr bool vanishPending(Cell c) { return hasFlag(c, VanishPending); }
constexpr void setVanishPending(Cell& c, bool on) { setFlag(c, VanishPending, on); }
constexpr bool playerFade(Cell c) { return hasFlag(c, PlayerFade); }
constexpr void setPlayerFade(Cell& c, bool on) { setFlag(c, PlayerFade, on); }
constexpr bool robotTarget(Cell c) { return hasFlag(c, RobotTarget); }
constexpr void setRobotTarget(Cell& c, bool on) { setFlag(c, RobotTarget, on); }
constexpr bool robotHere(Cell c) { return hasFlag(c, RobotHere); }
constexpr void setRobotHere(Cell& c, bool on) { setFlag(c, RobotHere, on); }

} // namespace zx
