/*
 * Tests the editor's level operations: resizing, shifting contents and counting. Each test builds
 * a level with numberedLevel or the support builders, changes it with resizeLevel or
 * moveLevelContents, and compares every cell with where its field and actor should have come from.
 * The MoveContents suite runs once per direction, and each case's step (dx, dy) lets one formula
 * cover all four moves. countLevel is checked against a hand-placed mix of items and actors.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/level/cell.h"
#include "editor/level_properties.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// Every field a distinct value in both layers (actor high halves kept clear for the moves).
Level numberedLevel(std::int32_t w, std::int32_t h)
{
    Level level = makeEmptyLevel(w, h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            // The 0x10 bit keeps every field non-zero, so an emptied cell can never be mistaken
            // for a copied one; e.g. (2, 3) gets 0x03030010 and actor 203.
            test::fieldAt(level, x, y) = 0x10u | static_cast<Cell>((x + 1) << 24) | static_cast<Cell>(y << 16);
            // Masking to 16 bits leaves the actor's high half zero, so after a move that half
            // holds only the shift the move added.
            test::actorAt(level, x, y) = static_cast<Cell>(x * 100 + y) & 0xFFFFu;
        }
    return level;
}

TEST(ResizeLevel, KeepsTheSharedFieldsAndEmptiesTheRest)
{
    const Level original = numberedLevel(40, 40);
    Level level = original;
    // Width shrinks from 40 to 30 while height grows from 40 to 50: rows 0–39 keep their first 30
    // columns at the same coordinates, and rows 40–49 are zero.
    resizeLevel(level, 30, 50);
    ASSERT_EQ(level.fields.size(), 1500u);
    for (std::int32_t y = 0; y < 50; ++y)
        for (std::int32_t x = 0; x < 30; ++x) {
            const Cell want = y < 40 ? original.fields[static_cast<std::size_t>(y * 40 + x)] : 0u;
            ASSERT_EQ(test::fieldAt(level, x, y), want) << x << ", " << y;
        }
    // Widening again brings columns 30–39 back empty rather than restored, while (29, 39), inside
    // every size used, keeps its original field and actor.
    resizeLevel(level, 40, 50);
    EXPECT_EQ(test::fieldAt(level, 35, 5), 0u);
    EXPECT_EQ(test::actorAt(level, 35, 5), 0u);
    EXPECT_EQ(test::fieldAt(level, 29, 39), original.fields[39 * 40 + 29]);
    EXPECT_EQ(test::actorAt(level, 29, 39), original.actors[39 * 40 + 29]);
}

// With a distance d, the contents of (x, y) land at (x + dx·d, y + dy·d); e.g. MoveLeft is (-1,
// 0), so with d = 3, (5, 4) goes to (2, 4).
struct MoveCase {
    std::int32_t direction;
    std::int32_t dx, dy; // where a field's contents go
};

class MoveContents : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveContents, FieldsComeFromDistanceAgainstTheDirection)
{
    const MoveCase c = GetParam();
    for (std::int64_t d : {1, 3, 7}) {
        const Level original = numberedLevel(12, 9);
        Level level = original;
        moveLevelContents(level, d, c.direction);
        for (std::int32_t y = 0; y < 9; ++y)
            for (std::int32_t x = 0; x < 12; ++x) {
                // For MoveDown with d = 3, (4, 5) is filled from (4, 2), and rows 0–2 have no
                // source, so they must be zero.
                const std::int64_t sx = x - c.dx * d;
                const std::int64_t sy = y - c.dy * d;
                const bool inside = sx >= 0 && sx < 12 && sy >= 0 && sy < 9;
                const auto si = static_cast<std::size_t>(sy * 12 + sx);
                ASSERT_EQ(test::fieldAt(level, x, y), inside ? original.fields[si] : 0u) << d << ": " << x << ", " << y;
                // Every copied actor cell carries its stored destination along, teleport or not.
                const std::uint32_t shift =
                    (static_cast<std::uint32_t>(c.dy * d) << 24) + (static_cast<std::uint32_t>(c.dx * d) << 16);
                // The shift is summed in unsigned 32 bits, so negative steps wrap: MoveLeft with d
                // = 1 adds 0xFFFF0000 to an actor whose high half was clear.
                ASSERT_EQ(test::actorAt(level, x, y), inside ? original.actors[si] + shift : 0u);
            }
    }
}

TEST_P(MoveContents, DistancesAsLargeAsTheLevelOrLargerEmptyIt)
{
    // 12 equals the level's side, 256 exceeds it, and 2147483647 is the largest 32-bit signed
    // value; each must leave both layers all zero.
    for (std::int64_t d : {std::int64_t{12}, std::int64_t{256}, std::int64_t{2147483647}}) {
        Level level = numberedLevel(12, 12);
        moveLevelContents(level, d, GetParam().direction);
        EXPECT_EQ(level, makeEmptyLevel(12, 12)) << d;
    }
}

TEST_P(MoveContents, EdgeMarksPointingOutOfTheLevelAreCleared)
{
    const MoveCase c = GetParam();
    Level level = test::floorLevel(6, 6);
    for (Cell& f : level.fields) f |= 0xFF00u; // every mark on every side
    moveLevelContents(level, 1, c.direction);
    // far is the side facing the direction of travel; e.g. after MoveDown only row 5 loses its
    // Down mark, and every other non-empty cell keeps 3 on all sides.
    const EdgeSide far = c.direction == MoveDown   ? EdgeDown
                         : c.direction == MoveLeft ? EdgeLeft
                         : c.direction == MoveUp   ? EdgeUp
                                                   : EdgeRight;
    for (std::int32_t y = 0; y < 6; ++y)
        for (std::int32_t x = 0; x < 6; ++x) {
            const Cell f = test::fieldAt(level, x, y);
            if (f == 0) continue; // emptied
            const bool onFarBorder = (far == EdgeDown && y == 5) || (far == EdgeUp && y == 0) ||
                                     (far == EdgeLeft && x == 0) || (far == EdgeRight && x == 5);
            EXPECT_EQ(edgeMark(f, far), onFarBorder ? 0u : 3u) << x << ", " << y;
            for (EdgeSide other : {EdgeUp, EdgeRight, EdgeDown, EdgeLeft})
                if (other != far) {
                    EXPECT_EQ(edgeMark(f, other), 3u);
                }
        }
}

std::string directionName(std::int32_t direction)
{
    // The direction is used directly as an index, so it must be 0–3 in the order Down, Left, Up,
    // Right; the result names each instantiation.
    constexpr const char* names[] = {"Down", "Left", "Up", "Right"};
    return names[direction];
}

INSTANTIATE_TEST_SUITE_P(Directions, MoveContents,
                         ::testing::Values(MoveCase{MoveDown, 0, 1}, MoveCase{MoveLeft, -1, 0}, MoveCase{MoveUp, 0, -1},
                                           MoveCase{MoveRight, 1, 0}),
                         [](const ::testing::TestParamInfo<MoveCase>& p) { return directionName(p.param.direction); });

// The expectations show the stored destination wrapping across its two bytes: Left 5 from X 2
// borrows (X 253, Y 9), Right 1 from X 255 carries (X 0, Y 8), and Up 3 from Y 1 wraps alone
// (254).
TEST(MoveContentsTeleports, StoredDestinationsMoveInThirtyTwoBitsUnsigned)
{
    struct Case {
        std::int32_t direction;
        std::int64_t distance;
        std::uint32_t destX, destY;
        std::uint32_t wantX, wantY;
    };
    for (const Case& c :
         {Case{MoveDown, 3, 10, 20, 10, 23}, Case{MoveUp, 2, 10, 20, 10, 18}, Case{MoveRight, 4, 10, 20, 14, 20},
          Case{MoveLeft, 5, 2, 10, 253, 9}, Case{MoveUp, 3, 4, 1, 4, 254}, Case{MoveRight, 1, 255, 7, 0, 8}}) {
        Level level = test::floorLevel(30, 30);
        Cell& a = test::actorAt(level, 15, 15);
        a = 0x0002; // a robot too: the low half moves unchanged
        setTeleportDestX(a, c.destX);
        setTeleportDestY(a, c.destY);
        // Distances go no higher than 5, so the target (tx, ty) stays inside the 30 by 30 level.
        const std::int32_t tx = 15 + (c.direction == MoveRight  ? 1
                                      : c.direction == MoveLeft ? -1
                                                                : 0) *
                                         static_cast<std::int32_t>(c.distance);
        const std::int32_t ty = 15 + (c.direction == MoveDown ? 1
                                      : c.direction == MoveUp ? -1
                                                              : 0) *
                                         static_cast<std::int32_t>(c.distance);
        moveLevelContents(level, c.distance, c.direction);
        const Cell moved = test::actorAt(level, tx, ty);
        EXPECT_EQ(moved & 0xFFFFu, 2u);
        EXPECT_EQ(teleportDestX(moved), c.wantX) << c.direction << " " << c.distance;
        EXPECT_EQ(teleportDestY(moved), c.wantY) << c.direction << " " << c.distance;
    }
}

TEST(MoveContentsTeleports, OnlyTheLowByteOfTheDistanceReachesTheRowOnATallLevel)
{
    Level level = test::floorLevel(2, 300);
    Cell& a = test::actorAt(level, 0, 10);
    setTeleportDestX(a, 1);
    setTeleportDestY(a, 20);
    // The 300-row level leaves room for row 269, and of the shift 259 << 24 only 3 survives in 32
    // bits.
    moveLevelContents(level, 259, MoveDown);
    EXPECT_EQ(teleportDestY(test::actorAt(level, 0, 269)), 23u) << "20 + 259 in the top byte wraps to 23";
}

TEST(MoveContentsTeleports, DistanceBelowOneChangesNothing)
{
    const Level original = numberedLevel(5, 5);
    Level level = original;
    moveLevelContents(level, 0, MoveDown);
    moveLevelContents(level, -4, MoveLeft);
    EXPECT_EQ(level, original);
}

TEST(CountLevel, ItemsByColourRobotsBombsAndRepairSets)
{
    Level level = test::floorLevel(8, 2);
    test::putItem(level, 0, 0, ItemPadlock, 0);
    test::putItem(level, 1, 0, ItemPadlock, 5);
    test::putItem(level, 2, 0, ItemKey, 3);
    test::putItem(level, 3, 0, ItemDiamond, 2);
    test::putItem(level, 4, 0, ItemDiamond, 2);
    test::putItem(level, 5, 0, ItemDiamond, 9); // no such colour: not counted
    test::putItem(level, 6, 0, ItemBomb, 1);
    test::putItem(level, 7, 0, ItemRepairSet);
    // Bombs go into a single total whatever their second argument: this 0 and the 1 at (6, 0) give
    // 2.
    test::putItem(level, 0, 1, ItemBomb, 0);
    test::actorAt(level, 1, 1) = 0x02;
    test::actorAt(level, 2, 1) = 0x34;
    test::actorAt(level, 3, 1) = 0x01; // Pelko: not counted
    test::actorAt(level, 4, 1) = 0x07; // no robot kind: not counted
    const LevelCounts c = countLevel(level);
    // The colour indexes the six slots directly, so padlock colours 0 and 5 land at the two ends.
    EXPECT_EQ(c.padlocks, (std::array<std::int32_t, 6>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(c.keys, (std::array<std::int32_t, 6>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(c.diamonds, (std::array<std::int32_t, 6>{0, 0, 2, 0, 0, 0}));
    // Of the four actors placed, only 0x02 and 0x34 are counted, in the first and third robot
    // slots.
    EXPECT_EQ(c.robots, (std::array<std::int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(c.bombs, 2);
    EXPECT_EQ(c.repairSets, 1);
}

} // namespace
} // namespace zx
