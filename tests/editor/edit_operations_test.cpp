/*
 * Checks the level-editing operations on raw level cells: placing each Toolbox element with its
 * attributes, deleting items and robots, and reshaping walls to join their neighbours. Most tests
 * start from the fixture's walled 7 × 6 room, set cells directly and call placeElement through the
 * fixture's selection and random generator. They then compare whole cell values, or parts such as
 * the phase, edge marks and wall pattern. Other tests feed coordinates outside the level, a level
 * whose width claims more than its layers hold, and random cell values, to show that the
 * operations stay within the layers and report no edit outside.
 */
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "common/level/walls.h"
#include "editor/edit_operations.h"
#include "tests/editor/edit_fixture.h"

namespace zx {
namespace {

using test::EditFixture;

using EditOperations = EditFixture;

TEST_F(EditOperations, ItemsAndRobotsComposeTheirBitsOnAFloor)
{
    // Each row gives the element, its two attribute choices, and the exact field and actor cells
    // expected at (3, 2).
    const struct {
        std::int32_t element;
        std::uint32_t first;
        std::uint32_t second;
        Cell field;
        Cell actor;
    } cases[] = {
        {ElementPadlock, 3, FirstFixedPhase + 17, 0x11310010, 0},
        {ElementKey, 5, FirstFixedPhase + 9, 0x09520010, 0},
        {ElementDiamond, 0, FirstFixedPhase + 5, 0x05030010, 0},
        {ElementHeart, 1, FirstFixedPhase, 0x00140010, 0},
        {ElementArrow, DirRight, 0, 0x00370010, 0},
        {ElementBomb, 0, FirstFixedPhase + 23, 0x17080010, 0},
        {ElementBomb, 1, FirstFixedPhase + 11, 0x0B180010, 0},
        {ElementTeleport, 0, FirstFixedPhase + 15, 0x0F090010, 0},
        {ElementNumber, 2, FirstFixedPhase + 23, 0x172A0010, 0},
        {ElementRepairSet, 0, FirstFixedPhase + 17, 0x110B0010, 0},
        {ElementExit, 0, 0, 0x00060010, 0},
        {ElementStart, 0, DirLeft, 0x01050010, 0x11},
        {ElementStart, 1, DirRight, 0x03150010, 0},
        {ElementRobot, 2, DirUp, 0x00000010, 0x24},
    };
    for (const auto& c : cases) {
        // Reset before each case so that no case sees what an earlier one placed.
        field(3, 2) = 0x10;
        actor(3, 2) = 0;
        place(c.element, 3, 2, c.first, c.second);
        // The element's name labels a failing case.
        EXPECT_EQ(field(3, 2), c.field) << Elements[static_cast<std::size_t>(c.element)].name;
        EXPECT_EQ(actor(3, 2), c.actor) << Elements[static_cast<std::size_t>(c.element)].name;
    }
}

TEST_F(EditOperations, ItemsOnAWallOrAHoleChangeNothingButTheFacingMarksGo)
{
    // (0, 2) is the room's left wall and (2, 2) is made a hole, so the loop covers both grounds
    // that take no item.
    field(2, 2) = 0; // a hole inside the room
    for (const auto& [x, y] : {std::pair{0, 2}, std::pair{2, 2}}) {
        // Marks are set on the right neighbour's left side and the upper neighbour's down side,
        // the sides that face (x, y).
        setEdgeMark(field(x + 1, y), EdgeLeft, EdgeMarkStartOrExit);
        setEdgeMark(field(x, y - 1), EdgeDown, EdgeMarkTeleport);
        const Cell before = field(x, y);
        // A copy of the generator shows whether any number was drawn.
        const RandomState draws = random;
        EXPECT_TRUE(place(ElementKey, x, y)) << "an edit all the same";
        EXPECT_EQ(field(x, y), before);
        EXPECT_EQ(edgeMark(field(x + 1, y), EdgeLeft), 0u);
        EXPECT_EQ(edgeMark(field(x, y - 1), EdgeDown), 0u);
        EXPECT_EQ(random.state, draws.state) << "no phase is drawn for an item not placed";
    }
}

TEST_F(EditOperations, ARandomPhaseIsOneDrawPerPlacedItem)
{
    // Drawing from a copy predicts the one draw the diamond takes: its phase is that number modulo
    // 6.
    RandomState expected = random;
    place(ElementDiamond, 2, 2);
    EXPECT_EQ(itemPhase(field(2, 2)), static_cast<std::uint32_t>(nextRandom(expected)) % 6u);
    EXPECT_EQ(random.state, expected.state);
}

TEST_F(EditOperations, AscendingKeysTakePhasesInPlacementOrder)
{
    // Keys are placed five to a row, so the 11th goes to (1, 3) and its phase wraps from 9 back to
    // 0.
    select(ElementKey, 0, PhaseAscending);
    for (std::int32_t i = 0; i < 11; ++i) placeElement(edit, 1 + i % 5, 1 + i / 5);
    for (std::int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(itemPhase(field(1 + i % 5, 1 + i / 5)), static_cast<std::uint32_t>(i % 10)) << i;
}

TEST_F(EditOperations, OnlyOneStartFieldKeepsPelko)
{
    place(ElementStart, 1, 1, 0, DirRight);
    // The second start field takes Pelko. The first keeps its item as a restart point without an
    // actor.
    place(ElementStart, 4, 3, 0, DirUp);
    EXPECT_EQ(field(1, 1), 0x00150010u) << "restart point, phase 0";
    EXPECT_EQ(actor(1, 1), 0u);
    EXPECT_EQ(itemAttr(field(4, 3)), 0u);
    EXPECT_EQ(itemPhase(field(4, 3)), static_cast<std::uint32_t>(DirUp));
    EXPECT_EQ(actor(4, 3), 0x21u);
    EXPECT_EQ(edgeMark(field(1, 2), EdgeUp), EdgeMarkStartOrExit) << "the demoted field is still a start field";
}

TEST_F(EditOperations, StartFieldWithoutPelkoKeepsTheDirectionInItsPhase)
{
    actor(3, 2) = ActorPinkRobot;
    // First attribute 1 removes the robot and places no Pelko, while the direction is kept in the
    // phase.
    place(ElementStart, 3, 2, 1, DirLeft);
    EXPECT_EQ(actor(3, 2), 0u) << "the robot goes, no Pelko comes";
    EXPECT_EQ(itemAttr(field(3, 2)), 1u);
    EXPECT_EQ(itemPhase(field(3, 2)), static_cast<std::uint32_t>(DirLeft));
}

TEST_F(EditOperations, StartFieldsExitsAndTeleportsMarkTheSidesOfTheirNeighbours)
{
    // An exit marks the facing side of each of its four neighbours.
    place(ElementExit, 3, 2);
    EXPECT_EQ(edgeMark(field(2, 2), EdgeRight), EdgeMarkStartOrExit);
    EXPECT_EQ(edgeMark(field(3, 1), EdgeDown), EdgeMarkStartOrExit);
    EXPECT_EQ(edgeMark(field(4, 2), EdgeLeft), EdgeMarkStartOrExit);
    EXPECT_EQ(edgeMark(field(3, 3), EdgeUp), EdgeMarkStartOrExit);

    // A teleport on the same field turns those marks into teleport marks.
    place(ElementTeleport, 3, 2);
    EXPECT_EQ(edgeMark(field(2, 2), EdgeRight), EdgeMarkTeleport);
    EXPECT_EQ(edgeMark(field(3, 3), EdgeUp), EdgeMarkTeleport);

    // A key on the field clears all four marks again.
    place(ElementKey, 3, 2);
    for (const auto& [x, y, side] : {std::tuple{2, 2, EdgeRight}, std::tuple{3, 1, EdgeDown},
                                     std::tuple{4, 2, EdgeLeft}, std::tuple{3, 3, EdgeUp}})
        EXPECT_EQ(edgeMark(field(x, y), side), 0u);
    EXPECT_EQ(edgeMarks(field(3, 2)), 0u) << "the field's own marks were never set";
}

TEST_F(EditOperations, MarksReachWallsAndStopAtTheLevelEdge)
{
    // In a 2 × 2 level without walls, an exit at the corner (0, 0) has only two neighbours inside,
    // so only these two marks can be set.
    Level edge = test::levelFromRows({"..", ".."});
    EditContext e{edge, selection, random};
    selection.element = ElementExit;
    placeElement(e, 0, 0);
    EXPECT_EQ(edgeMark(test::fieldAt(edge, 1, 0), EdgeLeft), EdgeMarkStartOrExit);
    EXPECT_EQ(edgeMark(test::fieldAt(edge, 0, 1), EdgeUp), EdgeMarkStartOrExit);
    place(ElementExit, 1, 1); // the room's wall above gets marked too
    EXPECT_EQ(edgeMark(field(1, 0), EdgeDown), EdgeMarkStartOrExit);
}

TEST_F(EditOperations, RobotsRemoveStartFieldsExitsAndTeleportsButStandOnOtherItems)
{
    place(ElementExit, 2, 2);
    // A robot on an exit clears the field back to 0x10 and takes the exit's marks away.
    place(ElementRobot, 2, 2, 1, DirLeft);
    EXPECT_EQ(field(2, 2), 0x10u);
    EXPECT_EQ(actor(2, 2), 0x13u);
    EXPECT_EQ(edgeMark(field(3, 2), EdgeLeft), 0u) << "the exit's marks went with it";

    place(ElementKey, 4, 2, 3, FirstFixedPhase + 1);
    // A robot on a key leaves the key's field as it was.
    place(ElementRobot, 4, 2, 0, DirDown);
    EXPECT_EQ(field(4, 2), 0x01320010u);
    EXPECT_EQ(actor(4, 2), 0x02u);
}

TEST_F(EditOperations, ExitsAndGroundsRemoveRobotsGroundsKeepTheTeleportDestination)
{
    const struct {
        std::int32_t element;
        Cell actorAfter;
    } cases[] = {
        {ElementExit, 0},          {ElementEmpty, 0x05040000}, {ElementFloor, 0x05040000},
        {ElementWall, 0x05040000}, {ElementKey, 0x05040023},
    };
    // Each case starts from the same actor cell. An exit clears it, grounds clear only its low
    // byte (0x05040023 becomes 0x05040000), and a key leaves it whole.
    for (const auto& c : cases) {
        field(3, 2) = 0x10;
        actor(3, 2) = 0x05040023;
        place(c.element, 3, 2);
        EXPECT_EQ(actor(3, 2), c.actorAfter) << Elements[static_cast<std::size_t>(c.element)].name;
    }
}

TEST_F(EditOperations, TeleportsKeepARobotAndDropAStaleDestination)
{
    // A teleport keeps only the low byte 0x33 and clears the rest.
    actor(3, 2) = 0x01020033;
    place(ElementTeleport, 3, 2);
    EXPECT_EQ(actor(3, 2), 0x33u);
}

TEST_F(EditOperations, ItemsReplacePelkoButNotRobots)
{
    place(ElementStart, 2, 2, 0, DirDown);
    // A heart placed on Pelko's start field removes Pelko.
    place(ElementHeart, 2, 2);
    EXPECT_EQ(actor(2, 2), 0u);
    EXPECT_EQ(itemKind(field(2, 2)), ItemHeart);
}

TEST_F(EditOperations, AutomaticWallsJoinTheWallsAroundThem)
{
    const struct {
        std::initializer_list<std::string_view> rows;
        std::int32_t x;
        std::int32_t y;
        std::uint32_t pattern;
    } cases[] = {
        {{".#.", "##.", "..."}, 1, 1, 10}, // up and left
        {{".#.", "###", ".#."}, 1, 1, 5},  // all four
        {{"...", "...", "..."}, 1, 1, 15}, // none
        {{"#.", ".."}, 0, 0, 15},          // the level edge is no wall, nor a diagonal wall
        {{"##", "#."}, 0, 0, 0},           // down and right
    };
    // Each layout is a fresh level, and only the field at (x, y) is reshaped.
    for (const auto& c : cases) {
        Level l = test::levelFromRows(c.rows);
        reshapeWall(l, c.x, c.y);
        EXPECT_EQ(groundType(test::fieldAt(l, c.x, c.y)), GroundWall);
        EXPECT_EQ(variant(test::fieldAt(l, c.x, c.y)), c.pattern) << *c.rows.begin();
    }
}

TEST_F(EditOperations, ReshapingKeepsEdgeMarksAndDropsTheItem)
{
    // From 0x1234A510 the upper half goes, the A5 byte stays, and the low byte becomes the wall
    // with its pattern.
    field(2, 0) = 0x1234A510;
    reshapeWall(level, 2, 0);
    EXPECT_EQ(field(2, 0), 0x0000A520u + 13u) << "walls left and right: pattern 13";
}

TEST_F(EditOperations, ConnectionsEntriesGiveWallsJoinedToTheNamedSides)
{
    // First-attribute entries are named by their text. WallSidesForPattern maps the placed wall's
    // pattern back to its joined sides.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"none", 0},
        {"up", WallUp},
        {"down+right", WallDown | WallRight},
        {"up.+le.+ri.", WallUp | WallLeft | WallRight},
        {"up.+do.+le.+ri.", WallUp | WallDown | WallLeft | WallRight},
    };
    for (const auto& [word, sides] : cases) {
        selection.element = ElementWall;
        ASSERT_TRUE(chooseFirstAttribute(selection, word));
        placeElement(edit, 3, 2);
        EXPECT_EQ(WallSidesForPattern[variant(field(3, 2))], sides) << word;
    }
}

TEST_F(EditOperations, GroundsAdjustTheWallsAroundThemUnlessAskedNotTo)
{
    // The wall (0, 2) joins up and down; a wall placed at (1, 2) makes it join right too.
    place(ElementWall, 1, 2);
    EXPECT_EQ(variant(field(0, 2)), 4u) << "up, down and right";
    EXPECT_EQ(variant(field(1, 2)), 14u) << "left only";

    place(ElementFloor, 1, 2, 0, 1); // "do not adjust"
    // With adjusting off, replacing the wall at (1, 2) leaves (0, 2) still joined right.
    EXPECT_EQ(variant(field(0, 2)), 4u);

    place(ElementFloor, 1, 2, 3, 0); // pattern "03", "adjust"
    EXPECT_EQ(field(1, 2), 0x12u);
    EXPECT_EQ(variant(field(0, 2)), 7u) << "up and down again";
}

TEST_F(EditOperations, FloorAndEmptyKeepOnlyTheEdgeMarks)
{
    // Empty keeps only the edge-mark bits of 0x1234A51F and removes the actor.
    field(3, 2) = 0x1234A51F;
    actor(3, 2) = 0x00000011;
    place(ElementEmpty, 3, 2);
    EXPECT_EQ(field(3, 2), 0x0000A500u);
    EXPECT_EQ(actor(3, 2), 0u);
    // Floor with first attribute 10 keeps those marks and sets its pattern.
    place(ElementFloor, 3, 2, 10);
    EXPECT_EQ(field(3, 2), 0x0000A519u);
}

TEST_F(EditOperations, DeleteItemTakesItemAndPelkoAndLeavesGroundAndRobots)
{
    place(ElementStart, 2, 2, 0, DirUp);
    // Deleting a start field also removes Pelko and the marks around it.
    deleteItem(level, 2, 2);
    EXPECT_EQ(field(2, 2), 0x10u);
    EXPECT_EQ(actor(2, 2), 0u);
    EXPECT_EQ(edgeMark(field(3, 2), EdgeLeft), 0u);

    place(ElementKey, 4, 3);
    actor(4, 3) = 0x00070014;
    // The item goes, but the robot's cell is left untouched.
    EXPECT_TRUE(deleteItem(level, 4, 3));
    EXPECT_EQ(field(4, 3), 0x10u);
    EXPECT_EQ(actor(4, 3), 0x00070014u);
}

TEST_F(EditOperations, DeleteRobotLeavesPelkoAndTheStoredDestination)
{
    actor(2, 2) = 0x03040032;
    actor(3, 3) = 0x00000021;
    // deleteRobot clears the low byte and keeps the rest, while Pelko's cell 0x21 stays. The call
    // counts as an edit either way.
    EXPECT_TRUE(deleteRobot(level, 2, 2));
    EXPECT_TRUE(deleteRobot(level, 3, 3)) << "an edit though no robot stands there";
    EXPECT_EQ(actor(2, 2), 0x03040000u);
    EXPECT_EQ(actor(3, 3), 0x21u);
}

TEST_F(EditOperations, CoordinatesOutsideTheLevelChangeNothing)
{
    const Level before = level;
    // The cases include negatives, the first positions past the 7 × 6 size, and INT_MIN and
    // INT_MAX. Each must be refused and leave the level equal to before.
    const std::pair<std::int32_t, std::int32_t> outside[] = {
        {-1, 0}, {0, -1}, {7, 0}, {0, 6}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MAX, 0}};
    for (const auto& [x, y] : outside) {
        EXPECT_FALSE(place(ElementExit, x, y)) << x << ", " << y;
        EXPECT_FALSE(deleteItem(level, x, y));
        EXPECT_FALSE(deleteRobot(level, x, y));
        // reshapeWall returns nothing, so only the final level comparison checks it.
        reshapeWall(level, x, y);
    }
    EXPECT_EQ(level, before);
}

TEST_F(EditOperations, ALevelWhoseLayersAreShortIsNeverReadBeyondThem)
{
    // Width 50 makes (30, 3) and (40, 5) look inside the level, while the 42 field cells and 10
    // actor cells end far sooner.
    level.width = 50; // the layers still hold 7 × 6 cells, the actors only 10
    level.actors.resize(10);
    // (2, 0) becomes floor so the start field there is placed, and its Pelko lands in actor cell
    // 2.
    level.fields[2] = 0x10;
    place(ElementStart, 30, 3, 0, DirUp);
    place(ElementStart, 2, 0, 0, DirUp); // visits the level for other start fields
    deleteItem(level, 40, 5);
    deleteRobot(level, 5, 0);
    EXPECT_EQ(level.fields.size(), 42u);
    EXPECT_EQ(level.actors.size(), 10u);
    EXPECT_EQ(level.actors[2], 0x21u);
}

TEST_F(EditOperations, EveryOperationOnAnyCellsStaysInsideTheLevel)
{
    // Cells of any value, every element, every attribute: the sanitizers complain of any access
    // outside.
    RandomState values{};
    // A separate generator fills the cells, so the fixture's generator is left for placing.
    seedRandom(values, 7);
    for (Cell& c : level.fields) c = static_cast<Cell>(nextRandom(values)) * 2u + 1u;
    for (Cell& c : level.actors) c = static_cast<Cell>(nextRandom(values)) * 3u;
    for (std::int32_t e = 0; e < ElementCount; ++e) {
        for (std::uint32_t a = 0; a < 3; ++a) {
            // Every element is tried with attribute indices up to 2, falling back to 0 where a
            // list is shorter.
            select(e, a < firstEntries(selection, e).size() ? a : 0, a < secondEntries(selection, e).size() ? a : 0);
            for (std::int32_t x = -1; x <= 7; ++x)
                for (std::int32_t y = -1; y <= 6; ++y) {
                    // Coordinates run one past each border on every side, and placeElement must
                    // report an edit exactly for the positions in bounds.
                    EXPECT_EQ(placeElement(edit, x, y), inBounds(level, x, y)) << x << ", " << y;
                    if ((x + y) % 5 == 0) deleteItem(level, x, y);
                    if ((x + y) % 7 == 0) deleteRobot(level, x, y);
                }
        }
    }
    // No operation resized either layer.
    EXPECT_EQ(level.fields.size(), 42u);
    EXPECT_EQ(level.actors.size(), 42u);
}

} // namespace
} // namespace zx
