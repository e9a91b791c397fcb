/*
 * Checks how teleports are linked. linkTeleport sets a start bit on one teleport and a destination
 * bit on another, and it stores the destination's row and column in the start's actor cell.
 * recheckTeleportLinks later clears any mark whose link no longer leads to a teleport inside the
 * level. Before each test the fixture places teleport A at (1, 1) and teleport B at (4, 3).
 * Placing elements over linked teleports drops their links, but deleteItem alone does not. A
 * seeded random run checks that the marks are consistent after every recheck.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor/edit_operations.h"
#include "editor/teleport_links.h"
#include "tests/editor/edit_fixture.h"

namespace zx {
namespace {

// These are field-cell bits that the link code sets; the tests read them directly to see the
// marks.
constexpr Cell DestinationBit = 0x100000;
constexpr Cell StartBit = 0x200000;

class TeleportLinks : public test::EditFixture {
protected:
    void SetUp() override
    {
        place(ElementTeleport, 1, 1); // A
        place(ElementTeleport, 4, 3); // B
    }
    bool isStart(std::int32_t x, std::int32_t y) { return (field(x, y) & StartBit) != 0; }
    bool isDestination(std::int32_t x, std::int32_t y) { return (field(x, y) & DestinationBit) != 0; }
};

TEST_F(TeleportLinks, LinkingMarksStartAndDestination)
{
    EXPECT_TRUE(linkTeleport(level, 1, 1, 4, 3));
    EXPECT_TRUE(isStart(1, 1));
    EXPECT_TRUE(isDestination(4, 3));
    EXPECT_FALSE(isDestination(1, 1));
    EXPECT_EQ(teleportDestX(actor(1, 1)), 4u);
    EXPECT_EQ(teleportDestY(actor(1, 1)), 3u);
    EXPECT_TRUE(isStartTeleport(field(1, 1)));
}

TEST_F(TeleportLinks, ATeleportMayLeadToItself)
{
    linkTeleport(level, 4, 3, 4, 3);
    // Linking a teleport to itself puts both marks on the one field.
    EXPECT_EQ(itemAttr(field(4, 3)), TeleportIsStart | TeleportIsDestination);
}

TEST_F(TeleportLinks, LinkingKeepsARobotOnTheStartTeleport)
{
    actor(1, 1) = 0x32;
    linkTeleport(level, 1, 1, 4, 3);
    // The destination goes into the high half as row 3 << 24 | column 4 << 16, and the robot's
    // 0x32 in the low half stays.
    EXPECT_EQ(actor(1, 1), 0x03040032u);
}

TEST_F(TeleportLinks, ReplacingTheDestinationDropsTheLinkButDeletingItWaitsForTheNextRecheck)
{
    linkTeleport(level, 1, 1, 4, 3);
    deleteItem(level, 4, 3);
    EXPECT_TRUE(isStart(1, 1)) << "deleteItem does not re-check";

    place(ElementTeleport, 4, 3);
    linkTeleport(level, 1, 1, 4, 3);
    place(ElementFloor, 4, 3);
    EXPECT_FALSE(isStart(1, 1));
    // Floor placed over the destination clears the start mark, but it leaves the stored
    // coordinates in the actor cell.
    EXPECT_EQ(teleportDestX(actor(1, 1)), 4u) << "the coordinates stay";
}

TEST_F(TeleportLinks, ReplacingAStartTeleportFreesItsDestination)
{
    linkTeleport(level, 1, 1, 4, 3);
    place(ElementTeleport, 1, 1);
    EXPECT_FALSE(isStart(1, 1));
    // Re-placing the start teleport clears its actor cell and also frees B, which no other start
    // leads to.
    EXPECT_EQ(actor(1, 1), 0u);
    EXPECT_FALSE(isDestination(4, 3));
}

TEST_F(TeleportLinks, ARobotPlacedOnATeleportTakesItAndItsLinksAway)
{
    linkTeleport(level, 1, 1, 4, 3);
    place(ElementRobot, 4, 3, 2, DirLeft);
    EXPECT_EQ(field(4, 3), 0x10u);
    EXPECT_EQ(actor(4, 3), 0x14u);
    EXPECT_FALSE(isStart(1, 1)) << "its destination is gone";
    EXPECT_EQ(edgeMark(field(3, 3), EdgeRight), 0u);
}

TEST_F(TeleportLinks, RecheckDropsLinksLeadingOutsideOrToOtherFields)
{
    const struct {
        Cell destination; // actor-cell high half: row << 24 | column << 16
        bool keeps;
    } cases[] = {
        {0x03040000, true},  // (4, 3), a teleport
        {0x03030000, false}, // (3, 3), a floor
        {0x03070000, false}, // column 7: outside
        {0x06010000, false}, // row 6: outside
        {0xFFFF0000, false},
    };
    // Each round sets the start mark again and stores one destination. The recheck keeps the marks
    // only when that destination is B, and it leaves the actor cell exactly as stored.
    for (const auto& c : cases) {
        field(1, 1) |= StartBit;
        actor(1, 1) = c.destination;
        recheckTeleportLinks(level);
        EXPECT_EQ(isStart(1, 1), c.keeps) << std::hex << c.destination;
        EXPECT_EQ(isDestination(4, 3), c.keeps) << std::hex << c.destination;
        EXPECT_EQ(actor(1, 1), c.destination);
    }
}

TEST_F(TeleportLinks, RecheckTouchesOnlyTeleports)
{
    place(ElementKey, 2, 2, 1); // a yellow key: itemAttr 1 has the destination bit's position
    place(ElementArrow, 3, 2, DirUp);
    const Cell key = field(2, 2);
    const Cell arrow = field(3, 2);
    // A lone destination mark with no start leading to it is cleared. The key and arrow keep their
    // bits even where those bits match the mark's position.
    field(4, 3) |= DestinationBit; // no start teleport leads here
    recheckTeleportLinks(level);
    EXPECT_EQ(field(2, 2), key);
    EXPECT_EQ(field(3, 2), arrow);
    EXPECT_FALSE(isDestination(4, 3));
}

TEST_F(TeleportLinks, OnlyTeleportsInsideTheLevelCanBeLinked)
{
    // A refused link must leave the whole level untouched; this is checked once after all the
    // attempts.
    const Level before = level;
    const struct {
        std::int32_t sx, sy, dx, dy;
    } refused[] = {
        {1, 1, 3, 3},                 // destination is a floor
        {3, 3, 4, 3},                 // start is a floor
        {1, 1, 7, 3},                 // destination outside
        {1, 1, -1, 3}, {-5, 1, 4, 3}, // start outside
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(linkTeleport(level, r.sx, r.sy, r.dx, r.dy))
            << r.sx << ", " << r.sy << " to " << r.dx << ", " << r.dy;
    }
    EXPECT_EQ(level, before);
}

TEST_F(TeleportLinks, DestinationsThatDoNotFitTheActorCellAreRefused)
{
    Level wide = test::floorLevel(300, 2);
    EditContext e{wide, selection, random};
    selection.element = ElementTeleport;
    placeElement(e, 0, 0);
    placeElement(e, 260, 1);
    placeElement(e, 4, 1);
    EXPECT_FALSE(linkTeleport(wide, 0, 0, 260, 1)); // 260 would be stored as 4
    // Neither A nor the teleport at (4, 1), where the truncated column would point, gets a mark.
    EXPECT_EQ(itemAttr(test::fieldAt(wide, 0, 0)), 0u);
    EXPECT_EQ(itemAttr(test::fieldAt(wide, 4, 1)), 0u);
}

// After a re-check, start marks sit only on teleports whose destination is a teleport inside
// the level, and destination marks exactly on those destinations.
void expectLinksConsistent(const Level& level)
{
    // The first pass collects each destination that a start mark leads to. A failed ASSERT returns
    // from this helper only, not from the calling test.
    std::set<std::pair<std::uint32_t, std::uint32_t>> destinations;
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const Cell f = fieldCell(level, x, y);
            const Cell a = actorCell(level, x, y);
            if (itemKind(f) != ItemTeleport || (f & StartBit) == 0) continue;
            const auto dx = static_cast<std::int32_t>(teleportDestX(a));
            const auto dy = static_cast<std::int32_t>(teleportDestY(a));
            ASSERT_TRUE(inBounds(level, dx, dy)) << x << ", " << y;
            ASSERT_EQ(itemKind(fieldCell(level, dx, dy)), ItemTeleport);
            destinations.emplace(dx, dy);
        }
    }
    // The second pass checks that a teleport carries the destination mark exactly when some start
    // leads to it. A destination reached from two starts is in the set once.
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const Cell f = fieldCell(level, x, y);
            if (itemKind(f) != ItemTeleport) continue;
            EXPECT_EQ((f & DestinationBit) != 0, destinations.count({x, y}) == 1) << x << ", " << y;
        }
    }
}

TEST_F(TeleportLinks, RandomLinksEndConsistent)
{
    RandomState values{};
    seedRandom(values, 3);
    // Each of twenty rounds rebuilds every cell. The low 16 bits of the field stay, and about one
    // cell in three becomes a teleport with a random attribute. Every actor cell gets column 0..7
    // and row 0..6, so some links lead outside the level or to non-teleports.
    for (int round = 0; round < 20; ++round) {
        for (std::int32_t y = 0; y < level.height; ++y) {
            for (std::int32_t x = 0; x < level.width; ++x) {
                Cell& f = field(x, y);
                const auto r = static_cast<std::uint32_t>(nextRandom(values));
                f = (f & 0xFFFF) | (r % 3 == 0 ? makeItem(ItemTeleport, (r >> 8) & 3, 0) : 0);
                actor(x, y) = static_cast<Cell>((r >> 4) % 8) << 16 | static_cast<Cell>((r >> 12) % 7) << 24;
            }
        }
        recheckTeleportLinks(level);
        expectLinksConsistent(level);
    }
}

} // namespace
} // namespace zx
