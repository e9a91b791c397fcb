#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/level/walls.h"
#include "editor/edit_context.h"
#include "editor/edit_operations.h"
#include "editor/rectangle_clipboard.h"
#include "editor/teleport_links.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

constexpr Cell StartBit = Cell{TeleportIsStart} << 20;
constexpr Cell DestinationBit = Cell{TeleportIsDestination} << 20;

// The mark every side of every field should carry, worked out from the field it faces.
std::vector<std::uint32_t> marksFromScratch(const Level& level)
{
    std::vector<std::uint32_t> marks;
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            std::uint32_t m = 0;
            const struct {
                std::int32_t dx, dy;
                EdgeSide side;
            } sides[] = {{0, -1, EdgeUp}, {1, 0, EdgeRight}, {0, 1, EdgeDown}, {-1, 0, EdgeLeft}};
            for (const auto& s : sides) {
                std::uint32_t mark = EdgeMarkNone;
                if (inBounds(level, x + s.dx, y + s.dy)) {
                    const std::uint32_t kind = itemKind(fieldCell(level, x + s.dx, y + s.dy));
                    if (kind == ItemStart || kind == ItemExit) mark = EdgeMarkStartOrExit;
                    if (kind == ItemTeleport) mark = EdgeMarkTeleport;
                }
                m |= mark << (2u * s.side);
            }
            marks.push_back(m);
        }
    }
    return marks;
}

std::vector<std::uint32_t> marksOf(const Level& level)
{
    std::vector<std::uint32_t> marks;
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x) marks.push_back(edgeMarks(fieldCell(level, x, y)));
    return marks;
}

// Ground and pattern of every field, as a map of rows would build them.
std::vector<Cell> groundOf(const Level& level)
{
    std::vector<Cell> ground;
    for (const Cell c : level.fields) ground.push_back(c & (GroundTypeMask | VariantMask));
    return ground;
}

// Two rooms side by side on a 20 × 8 level, with the editor's own placements in the left one: a
// teleport pair, an exit, Pelko's start, a robot on a key and an arrow.
class RectangleClipboard : public ::testing::Test {
protected:
    RectangleClipboard()
        : level(test::levelFromRows({
              "##########..........",
              "#........#..........",
              "#........#..........",
              "#........#..........",
              "#........#..........",
              "#........#..........",
              "##########..........",
              "....................",
          }))
    {
        seedRandom(random, 1);
        place(ElementTeleport, 2, 2);
        place(ElementTeleport, 6, 4);
        EXPECT_TRUE(linkTeleport(level, 2, 2, 6, 4));
        place(ElementExit, 7, 2);
        place(ElementStart, 3, 4, 0, 1); // with Pelko facing right
        place(ElementKey, 4, 2, 1);
        place(ElementRobot, 4, 2, 0, 2);
        place(ElementArrow, 5, 5, 3);
    }

    void place(std::int32_t element, std::int32_t x, std::int32_t y, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        selection.element = element;
        setFirstAttribute(selection, element, first);
        setSecondAttribute(selection, element, second);
        ASSERT_TRUE(placeElement(edit, x, y));
    }
    Cell& field(std::int32_t x, std::int32_t y) { return test::fieldAt(level, x, y); }
    Cell& actor(std::int32_t x, std::int32_t y) { return test::actorAt(level, x, y); }

    FieldBlock copy(FieldPos a, FieldPos b)
    {
        const std::optional<FieldBlock> block = copyFields(level, a, b);
        EXPECT_TRUE(block.has_value());
        return block.value_or(FieldBlock{});
    }

    Level level;
    ElementSelection selection;
    RandomState random{};
    EditContext edit{level, selection, random};
};

TEST_F(RectangleClipboard, CopyTakesBothLayersOfTheRectangleInAnyCornerOrderAndOnlyInsideTheLevel)
{
    const FieldBlock block = copy({8, 5}, {1, 1});
    EXPECT_EQ(block.width, 8);
    EXPECT_EQ(block.height, 5);
    EXPECT_EQ(block.originX, 1);
    EXPECT_EQ(block.originY, 1);
    EXPECT_EQ(block.fields[1 * 8 + 3], field(4, 2)); // the key under the robot
    EXPECT_EQ(block.actors[1 * 8 + 3], actor(4, 2));
    EXPECT_EQ(block.actors[3 * 8 + 2], actor(3, 4)); // Pelko

    const FieldBlock corner = copy({18, 6}, {40, 40});
    EXPECT_EQ(corner.width, 2);
    EXPECT_EQ(corner.height, 2);
    EXPECT_FALSE(copyFields(level, {20, 0}, {30, 5}).has_value());
    EXPECT_FALSE(copyFields(level, {-5, -5}, {-1, 3}).has_value());
}

TEST_F(RectangleClipboard, APastedRoomIsTheSameRoomWithItsTeleportLinkMovedAndOnePelko)
{
    const Level before = level;
    const FieldBlock room = copy({0, 0}, {9, 6});
    const PasteOutcome out = pasteFields(level, room, {10, 0});
    EXPECT_EQ(out.area, (FieldRect{10, 0, 19, 6}));
    EXPECT_FALSE(out.clipped);
    EXPECT_EQ(out.linksDropped, 0);
    EXPECT_EQ(out.linksBroken, 0);

    // Robots, items and arrows are as they were, ten fields to the right.
    EXPECT_EQ(field(14, 2), before.fields[2 * 20 + 4]);
    EXPECT_EQ(actor(14, 2), before.actors[2 * 20 + 4]);
    EXPECT_EQ(field(15, 5), before.fields[5 * 20 + 5]);
    // The copy's teleport leads to the copy's destination; the original link stays.
    EXPECT_EQ(teleportDestX(actor(12, 2)), 16u);
    EXPECT_EQ(teleportDestY(actor(12, 2)), 4u);
    EXPECT_NE(field(12, 2) & StartBit, 0u);
    EXPECT_NE(field(16, 4) & DestinationBit, 0u);
    EXPECT_EQ(teleportDestX(actor(2, 2)), 6u);
    EXPECT_NE(field(6, 4) & DestinationBit, 0u);
    // The pasted start keeps Pelko; the old one is a restart point now.
    EXPECT_EQ(actorKind(actor(13, 4)), ActorPlayerStart);
    EXPECT_EQ(actor(3, 4), 0u);
    EXPECT_EQ(itemKind(field(3, 4)), ItemStart);
    EXPECT_EQ(itemAttr(field(3, 4)), 1u);
    // The two rooms share no wall, so the pasted walls keep their patterns; every mark is right.
    EXPECT_EQ(groundOf(level), groundOf(test::levelFromRows({
                                   "####################",
                                   "#........##........#",
                                   "#........##........#",
                                   "#........##........#",
                                   "#........##........#",
                                   "#........##........#",
                                   "####################",
                                   "....................",
                               })));
    EXPECT_EQ(marksOf(level), marksFromScratch(level));
}

TEST_F(RectangleClipboard, TeleportLinksThatLeaveThePastedFieldsAreDroppedAndCounted)
{
    struct Case {
        const char* name;
        FieldPos copyA, copyB, at;
        std::int32_t dropped, broken;
    };
    const Case cases[] = {
        // Only the start teleport is copied: its destination stays behind.
        {"destination left behind", {1, 1}, {3, 3}, {11, 1}, 1, 0},
        // Both are copied, but the destination falls beyond the level's bottom edge.
        {"destination clipped off", {2, 2}, {6, 4}, {12, 6}, 1, 0},
        // Floor pasted over the destination: the original start teleport has none any more.
        {"destination pasted over", {11, 1}, {11, 1}, {6, 4}, 0, 1},
        // Both pasted next to themselves, the start over the old destination.
        {"pair moved by itself", {2, 2}, {6, 4}, {6, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level saved = level;
        const FieldBlock block = copy(c.copyA, c.copyB);
        const PasteOutcome out = pasteFields(level, block, c.at);
        EXPECT_EQ(out.linksDropped, c.dropped);
        EXPECT_EQ(out.linksBroken, c.broken);
        // Whatever went, every start teleport left leads to a teleport, and the marks agree.
        for (std::int32_t x = 0; x < level.width; ++x)
            for (std::int32_t y = 0; y < level.height; ++y)
                if (itemKind(field(x, y)) == ItemTeleport && (field(x, y) & StartBit) != 0) {
                    EXPECT_EQ(itemKind(field(static_cast<std::int32_t>(teleportDestX(actor(x, y))),
                                             static_cast<std::int32_t>(teleportDestY(actor(x, y))))),
                              ItemTeleport)
                        << x << ", " << y;
                }
        EXPECT_EQ(marksOf(level), marksFromScratch(level));
        level = std::move(saved);
    }
}

TEST_F(RectangleClipboard, ADroppedLinkLosesItsStartMarkAndItsCoordinates)
{
    const PasteOutcome out = pasteFields(level, copy({2, 2}, {2, 2}), {12, 3});
    EXPECT_EQ(out.linksDropped, 1);
    EXPECT_EQ(itemKind(field(12, 3)), ItemTeleport);
    EXPECT_EQ(field(12, 3) & StartBit, 0u);
    EXPECT_EQ(actor(12, 3) & (TeleportDestXMask | TeleportDestYMask), 0u);
    EXPECT_FALSE(isStartTeleport(field(12, 3)));
}

TEST_F(RectangleClipboard, APelkoStartClippedOffReplacesNothing)
{
    // The start at (3, 4) falls below the level's last row when pasted at (12, 4).
    const PasteOutcome out = pasteFields(level, copy({1, 1}, {4, 4}), {12, 5});
    EXPECT_TRUE(out.clipped);
    EXPECT_EQ(out.area, (FieldRect{12, 5, 15, 7}));
    EXPECT_EQ(actorKind(actor(3, 4)), ActorPlayerStart);
    // Restart points are left alone when Pelko moves.
    Level withRestart = level;
    test::putItem(withRestart, 12, 7, ItemStart, 1, 2);
    pasteFields(withRestart, copy({3, 4}, {3, 4}), {15, 7});
    EXPECT_EQ(itemAttr(test::fieldAt(withRestart, 12, 7)), 1u);
    EXPECT_EQ(itemPhase(test::fieldAt(withRestart, 12, 7)), 2u);
    EXPECT_EQ(actorKind(test::actorAt(withRestart, 15, 7)), ActorPlayerStart);
    EXPECT_EQ(test::actorAt(withRestart, 3, 4), 0u);
}

TEST_F(RectangleClipboard, ClippingKeepsTheLevelSizeAndTouchesNothingOutsideTheArea)
{
    const Level before = level;
    const PasteOutcome out = pasteFields(level, copy({0, 0}, {9, 6}), {15, 4});
    EXPECT_TRUE(out.clipped);
    EXPECT_EQ(out.area, (FieldRect{15, 4, 19, 7}));
    EXPECT_EQ(level.width, 20);
    EXPECT_EQ(level.fields.size(), before.fields.size());
    for (std::int32_t x = 0; x < 20; ++x)
        for (std::int32_t y = 0; y < 8; ++y)
            if (!FieldRect{14, 3, 19, 7}.contains(x, y)) { // the area and the ring whose marks may change
                EXPECT_EQ(field(x, y), before.fields[static_cast<std::size_t>(y * 20 + x)]) << x << ", " << y;
            }
    EXPECT_EQ(field(15, 4), before.fields[0]);

    const Level kept = level;
    for (const FieldPos at : {FieldPos{20, 0}, FieldPos{0, 8}, FieldPos{-10, -7}}) {
        const PasteOutcome none = pasteFields(level, copy({0, 0}, {9, 6}), at);
        EXPECT_TRUE(none.area.empty());
        EXPECT_EQ(level, kept);
    }
    const PasteOutcome corner = pasteFields(level, copy({0, 0}, {9, 6}), {-9, -6});
    EXPECT_EQ(corner.area, (FieldRect{0, 0, 0, 0}));
    // The room's bottom right corner, pasted into its top left one, joins the walls it meets there.
    EXPECT_EQ(groundType(field(0, 0)), GroundWall);
    EXPECT_EQ(field(0, 0) & (GroundTypeMask | VariantMask), before.fields[0] & (GroundTypeMask | VariantMask));
    EXPECT_NE(before.fields[6 * 20 + 9] & VariantMask, before.fields[0] & VariantMask);
}

TEST_F(RectangleClipboard, WallsAlongTheSeamJoinAndMarksAcrossItFollowTheFieldsTheyFace)
{
    // A wall stub pasted against the room's right wall, and a floor pasted over the exit.
    Level stub = test::levelFromRows({"###"});
    pasteFields(level, *copyFields(stub, {0, 0}, {2, 0}), {10, 3});
    pasteFields(level, copy({1, 1}, {1, 1}), {7, 2});
    EXPECT_EQ(groundOf(level), groundOf(test::levelFromRows({
                                   "##########..........",
                                   "#........#..........",
                                   "#........#..........",
                                   "#........####.......",
                                   "#........#..........",
                                   "#........#..........",
                                   "##########..........",
                                   "....................",
                               })));
    EXPECT_EQ(itemKind(field(7, 2)), ItemNone);
    EXPECT_EQ(marksOf(level), marksFromScratch(level));

    // Pasted next to an exit, a field gets the exit's mark; stale marks inside the block go.
    Cell& stale = test::fieldAt(stub, 1, 0);
    setEdgeMark(stale, EdgeUp, EdgeMarkTeleport);
    pasteFields(level, *copyFields(stub, {1, 0}, {1, 0}), {8, 2});
    EXPECT_EQ(edgeMark(field(8, 2), EdgeUp), EdgeMarkNone);
    place(ElementExit, 7, 2);
    pasteFields(level, copy({1, 1}, {1, 1}), {8, 2});
    EXPECT_EQ(edgeMark(field(8, 2), EdgeLeft), EdgeMarkStartOrExit);
    EXPECT_EQ(marksOf(level), marksFromScratch(level));
}

TEST_F(RectangleClipboard, CutLeavesEmptyFieldsWithTheSeamMended)
{
    const FieldRect area = clearFields(level, {9, 3}, {5, 1});
    EXPECT_EQ(area, (FieldRect{5, 1, 9, 3}));
    for (std::int32_t x = 5; x <= 9; ++x)
        for (std::int32_t y = 1; y <= 3; ++y) {
            EXPECT_EQ(field(x, y) & ~EdgeMarksMask, 0u);
            EXPECT_EQ(actor(x, y), 0u);
        }
    // The teleport at (2, 2) led to (6, 4), which stays; the exit's marks went with it.
    EXPECT_NE(field(2, 2) & StartBit, 0u);
    EXPECT_EQ(marksOf(level), marksFromScratch(level));
    // The walls that lost their neighbours no longer join toward them.
    EXPECT_EQ(groundOf(level), groundOf(test::levelFromRows({
                                   "##########..........",
                                   "#....     ..........",
                                   "#....     ..........",
                                   "#....     ..........",
                                   "#........#..........",
                                   "#........#..........",
                                   "##########..........",
                                   "....................",
                               })));
    EXPECT_TRUE(clearFields(level, {20, 0}, {25, 3}).empty());
}

TEST_F(RectangleClipboard, TheBytesCarryABlockUnchanged)
{
    const FieldBlock block = copy({1, 1}, {8, 5});
    const std::vector<std::uint8_t> bytes = encodeFieldBlock(block);
    EXPECT_EQ(bytes.size(), 24u + 8u * 40u);
    EXPECT_EQ(decodeFieldBlock(bytes), block);
}

TEST_F(RectangleClipboard, MalformedBytesAreRefused)
{
    const std::vector<std::uint8_t> good = encodeFieldBlock(copy({1, 1}, {3, 2}));
    auto with = [&](std::size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> b = good;
        for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    const Case cases[] = {
        {"nothing", {}},
        {"another tag", with(0, 0x42465858)},
        {"another version", with(4, 2)},
        {"no width", with(8, 0)},
        {"negative height", with(12, 0xFFFFFFFF)},
        {"width beyond any level", with(8, 0x10000)},
        {"size larger than the cells", with(12, 3)},
        {"size smaller than the cells", with(8, 2)},
        {"negative origin", with(16, 0x80000000)},
        {"a byte after the cells", longer},
    };
    for (const Case& c : cases) EXPECT_FALSE(decodeFieldBlock(c.bytes).has_value()) << c.name;

    // Every cut short block is refused, and every change of one header byte either is refused or
    // still gives a block whose layers match its size.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(decodeFieldBlock(std::span(good).first(n)).has_value()) << n << " bytes";
    for (std::size_t i = 0; i < 24; ++i) {
        for (const int flip : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> b = good;
            b[i] = static_cast<std::uint8_t>(b[i] ^ flip);
            if (const auto block = decodeFieldBlock(b)) {
                const auto cells = static_cast<std::size_t>(block->width) * static_cast<std::size_t>(block->height);
                EXPECT_EQ(block->fields.size(), cells);
                EXPECT_EQ(block->actors.size(), cells);
            }
        }
    }
}

} // namespace
} // namespace zx
