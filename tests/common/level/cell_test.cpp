/*
 * Tests the bit layout of a level cell: which bits each accessor reads and writes, single-bit
 * run-time flags, per-side edge marks, item clearing and combined item tests, the teleport role
 * and destination bits, direction steps, and the two wall tables. Fields and actors use the same
 * Cell type, so masks from the two layers overlap in the table below.
 */
#include <gtest/gtest.h>

#include "common/level/cell.h"
#include "common/level/direction.h"
#include "common/level/walls.h"

namespace zx {
namespace {

// One accessor pair with the mask it must own; the table test works the same way for every field.
struct FieldCase {
    const char* name;
    std::uint32_t (*get)(Cell);
    void (*set)(Cell&, std::uint32_t);
    // The bits this field occupies inside the cell.
    Cell mask;
};

// Every accessor pair reads and writes exactly its own bits.
TEST(CellAccessors, EachFieldOwnsExactlyItsMask)
{
    const FieldCase cases[] = {
        {"variant", variant, setVariant, 0xF},
        {"groundType", groundType, setGroundType, 0xF0},
        {"edgeMarks", edgeMarks, setEdgeMarks, 0xFF00},
        {"itemKind", itemKind, setItemKind, 0xF0000},
        {"itemAttr", itemAttr, setItemAttr, 0xF00000},
        {"itemPhase", itemPhase, setItemPhase, 0xFF000000},
        {"actorKind", actorKind, setActorKind, 0xF},
        {"actorDir", actorDir, setActorDir, 0xF0},
        {"teleportDestX", teleportDestX, setTeleportDestX, 0xFF0000},
        {"teleportDestY", teleportDestY, setTeleportDestY, 0xFF000000},
        {"robotIndex", robotIndex, setRobotIndex, 0xFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cell cell = 0xFFFFFFFF;
        // Starting from all ones, writing 0 may clear only this field's bits.
        c.set(cell, 0);
        EXPECT_EQ(cell, ~c.mask);
        c.set(cell, 0xFFFFFFFF); // wider values are cut to the field
        EXPECT_EQ(cell, 0xFFFFFFFFu);
        // Reading returns the mask shifted down to bit 0, e.g. 0xFF00 reads back as 0xFF.
        EXPECT_EQ(c.get(cell), c.mask >> std::countr_zero(c.mask));
        cell = 0;
        c.set(cell, 1);
        // mask & (~mask + 1) isolates the lowest set bit, e.g. 0xF0 gives 0x10, which is where the
        // value 1 must land.
        EXPECT_EQ(cell, c.mask & (~c.mask + 1)) << "lowest bit of the mask";
        EXPECT_EQ(c.get(cell), 1u);
    }
}

TEST(CellAccessors, RunTimeFlagsAreSingleBits)
{
    const std::pair<Cell, std::pair<bool (*)(Cell), void (*)(Cell&, bool)>> flags[] = {
        {0x1000, {vanishPending, setVanishPending}},
        {0x2000, {playerFade, setPlayerFade}},
        {0x4000, {robotTarget, setRobotTarget}},
        {0x8000, {robotHere, setRobotHere}},
    };
    for (const auto& [bit, accessors] : flags) {
        // 0x12340FFF has bits 12 to 15 clear and others set, so each flag must change only its own
        // bit.
        Cell c = 0x12340FFF;
        accessors.second(c, true);
        EXPECT_EQ(c, 0x12340FFFu | bit);
        EXPECT_TRUE(accessors.first(c));
        accessors.second(c, false);
        EXPECT_EQ(c, 0x12340FFFu);
        EXPECT_FALSE(accessors.first(c));
    }
}

TEST(CellAccessors, EdgeMarksPerSide)
{
    Cell c = 0;
    setEdgeMark(c, EdgeUp, EdgeMarkStartOrExit);
    setEdgeMark(c, EdgeRight, EdgeMarkTeleport);
    setEdgeMark(c, EdgeLeft, EdgeMarkTeleport);
    // Each side has its own bits inside the 0xFF00 edge-mark field; Down stays unmarked.
    EXPECT_EQ(c, 0x0100u | 0x0800u | 0x8000u);
    EXPECT_EQ(edgeMark(c, EdgeDown), EdgeMarkNone);
    setEdgeMark(c, EdgeRight, EdgeMarkNone);
    // Clearing the right side's mark removes 0x0800 and leaves the other two.
    EXPECT_EQ(c, 0x8100u);
}

TEST(CellAccessors, ClearingAnItemKeepsGroundAndMarks)
{
    Cell c = 0x17A3C513; // phase 0x17, teleport-ish item, marks, floor variant 3
    clearItem(c);
    // Everything from bit 16 up is cleared; the low 16 bits survive.
    EXPECT_EQ(c, 0xC513u);
    EXPECT_EQ(itemKind(c), 0u);
}

TEST(CellAccessors, CombinedItemTests)
{
    // Attribute 1 makes a bomb explosive; attribute 0 makes it one to pick up.
    EXPECT_TRUE(isExplosiveBomb(makeItem(ItemBomb, 1, 7)));
    EXPECT_FALSE(isExplosiveBomb(makeItem(ItemBomb, 0, 7)));
    EXPECT_TRUE(isPickupBomb(makeItem(ItemBomb, 0, 23)));
    // Attributes 2 and 3 both count as a start teleport; attribute 1 does not.
    EXPECT_TRUE(isStartTeleport(makeItem(ItemTeleport, 2, 0)));
    EXPECT_TRUE(isStartTeleport(makeItem(ItemTeleport, 3, 5)));
    EXPECT_FALSE(isStartTeleport(makeItem(ItemTeleport, 1, 0)));
    EXPECT_FALSE(isStartTeleport(makeItem(ItemNumber, 2, 0))); // kind 10 with bit 1 set
}

TEST(CellAccessors, TeleportRoleBitsAreTheItemAttributeBits)
{
    const Cell plain = makeItem(ItemTeleport, 0, 9);
    EXPECT_TRUE(isTeleport(plain));
    EXPECT_FALSE(isTeleport(makeItem(ItemExit, 0, 9)));
    // ORing the role bits into a plain teleport gives the same cell as making the item with that
    // attribute.
    EXPECT_EQ(plain | TeleportStartBit, makeItem(ItemTeleport, TeleportIsStart, 9));
    EXPECT_EQ(plain | TeleportDestinationBit, makeItem(ItemTeleport, TeleportIsDestination, 9));
    EXPECT_TRUE(isStartTeleport(plain | TeleportStartBit));
    EXPECT_FALSE(isStartTeleport(plain | TeleportDestinationBit));

    Cell actor = ActorPinkRobot;
    setTeleportDestX(actor, MaxTeleportCoordinate);
    setTeleportDestY(actor, MaxTeleportCoordinate);
    // The maximum coordinate fills each 8-bit destination field.
    EXPECT_EQ(teleportDestX(actor), 255u);
    EXPECT_EQ(teleportDestY(actor), 255u);
    // The destination bits sit above the actor kind, so masking them off gives back the bare
    // figure.
    EXPECT_EQ(actor & ~TeleportDestMask, Cell{ActorPinkRobot}) << "the destination leaves the figure alone";
}

TEST(Directions, StepsAndHeadings)
{
    // y grows downward: Down steps +1, Up steps -1.
    EXPECT_EQ(DirectionStep[DirDown].dy, 1);
    EXPECT_EQ(DirectionStep[DirLeft].dx, -1);
    EXPECT_EQ(DirectionStep[DirUp].dy, -1);
    EXPECT_EQ(DirectionStep[DirRight].dx, 1);
    EXPECT_EQ(headingOf(DirUp), HeadingUp);
    EXPECT_EQ(headingOf(DirRight), HeadingRight);
}

TEST(WallConnections, BothDirectionsAgree)
{
    // Sides per pattern as the tile grid lays them out.
    const std::uint32_t sides[16] = {WallDown | WallRight,
                                     WallDown | WallLeft | WallRight,
                                     WallDown | WallLeft,
                                     WallDown,
                                     WallUp | WallDown | WallRight,
                                     15,
                                     WallUp | WallDown | WallLeft,
                                     WallUp | WallDown,
                                     WallUp | WallRight,
                                     WallUp | WallLeft | WallRight,
                                     WallUp | WallLeft,
                                     WallUp,
                                     WallRight,
                                     WallLeft | WallRight,
                                     WallLeft,
                                     0};
    // The 16 side sets above are all different, so this loop proves each table is the exact
    // inverse of the other.
    for (std::uint32_t pattern = 0; pattern < 16; ++pattern) {
        EXPECT_EQ(WallSidesForPattern[pattern], sides[pattern]) << pattern;
        EXPECT_EQ(WallPatternForMask[sides[pattern]], pattern) << pattern;
    }
}

} // namespace
} // namespace zx
