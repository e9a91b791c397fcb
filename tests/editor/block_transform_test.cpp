/*
 * Checks transformFields, which flips or turns a rectangle of fields in place and returns the area
 * the block covers afterwards. Arrows and robots turn their directions with the block, and
 * teleport links are re-aimed both inside it and from outside into it. Each parameterised case
 * transforms the same furnished room, checks where each piece landed, and checks that nothing was
 * duplicated, lost or left as a hole.
 */
#include <gtest/gtest.h>

#include "common/level/cell.h"
#include "common/level/direction.h"
#include "editor/block_transform.h"
#include "editor/teleport_links.h"
#include "tests/support/level_builder.h"
#include "tests/support/param_name.h"

namespace zx {
namespace {

// A floor room with a block at (2, 2)..(4, 3): an arrow pointing left at its top left, a robot
// heading down at its bottom right, a linked pair of teleports inside, and one outside the block
// linked into it.
Level furnished()
{
    Level level = test::levelFromRows({"##########", //
                                       "#........#", //
                                       "#........#", //
                                       "#........#", //
                                       "#........#", //
                                       "#........#", //
                                       "##########"});
    test::putItem(level, 2, 2, ItemArrow, DirLeft);
    test::putRobot(level, 4, 3, ActorGreenRobot, DirDown);
    test::putItem(level, 3, 2, ItemTeleport, 0);
    test::putItem(level, 2, 3, ItemTeleport, 0);
    test::putItem(level, 7, 5, ItemTeleport, 0);
    EXPECT_TRUE(linkTeleport(level, 3, 2, 2, 3));
    EXPECT_TRUE(linkTeleport(level, 7, 5, 3, 2));
    return level;
}

// The destination is read from the actor cell at the teleport's position, not from its field cell.
FieldPos destinationOf(const Level& level, std::int32_t x, std::int32_t y)
{
    const Cell a = actorCell(level, x, y);
    return {static_cast<std::int32_t>(teleportDestX(a)), static_cast<std::int32_t>(teleportDestY(a))};
}

// Where each piece furnished() places inside the block should be after the transform, with its
// direction.
struct TransformCase {
    const char* name;
    BlockTransform transform;
    FieldRect area; // what the block covers afterwards
    FieldPos arrow; // where the arrow went
    std::uint32_t arrowDir;
    FieldPos robot;
    std::uint32_t robotDir;
    FieldPos source;      // the start teleport inside
    FieldPos destination; // its destination, moved with it
};

class BlockTransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(BlockTransformTest, FieldsMoveAndWhatPointsTurnsWithThem)
{
    const TransformCase& c = GetParam();
    Level level = furnished();
    // The corners are given bottom right first; an area of {2, 2, 4, 3} shows they are put in
    // order as left, top, right, bottom.
    const FieldRect area = transformFields(level, {4, 3}, {2, 2}, c.transform);
    EXPECT_EQ(area, c.area);
    EXPECT_EQ(itemKind(fieldCell(level, c.arrow.x, c.arrow.y)), ItemArrow);
    EXPECT_EQ(itemAttr(fieldCell(level, c.arrow.x, c.arrow.y)), c.arrowDir);
    EXPECT_EQ(actorKind(actorCell(level, c.robot.x, c.robot.y)), ActorGreenRobot);
    EXPECT_EQ(actorDir(actorCell(level, c.robot.x, c.robot.y)), c.robotDir);
    ASSERT_TRUE(isStartTeleport(fieldCell(level, c.source.x, c.source.y)));
    EXPECT_EQ(destinationOf(level, c.source.x, c.source.y), c.destination);
    EXPECT_TRUE(isStartTeleport(fieldCell(level, 7, 5))) << "the link from outside follows its destination";
    EXPECT_EQ(destinationOf(level, 7, 5), c.source);

    // Counting over the whole level checks that fields are moved, not copied, and that fields the
    // block leaves when its shape changes are not left empty.
    int robots = 0, arrows = 0;
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            robots += actorKind(actorCell(level, x, y)) == ActorGreenRobot;
            arrows += itemKind(fieldCell(level, x, y)) == ItemArrow;
            EXPECT_NE(groundType(fieldCell(level, x, y)), GroundEmpty) << "no holes left: " << x << ", " << y;
        }
    }
    EXPECT_EQ(robots, 1);
    EXPECT_EQ(arrows, 1);
}

// Flipping horizontally maps x to 6 − x within 2..4, so the arrow at (2, 2) goes to (4, 2)
// pointing right and the destination (2, 3) goes to (4, 3), while the source in the middle column
// stays at (3, 2). Turning clockwise sends the arrow at block (0, 0) to (1, 0), field (3, 2), with
// left becoming up.
INSTANTIATE_TEST_SUITE_P(
    EachTransform, BlockTransformTest,
    ::testing::Values(TransformCase{"flip horizontally",
                                    BlockTransform::FlipHorizontally,
                                    {2, 2, 4, 3},
                                    {4, 2},
                                    DirRight,
                                    {2, 3},
                                    DirDown,
                                    {3, 2},
                                    {4, 3}},
                      TransformCase{"flip vertically",
                                    BlockTransform::FlipVertically,
                                    {2, 2, 4, 3},
                                    {2, 3},
                                    DirLeft,
                                    {4, 2},
                                    DirUp,
                                    {3, 3},
                                    {2, 2}},
                      // 3 × 2 turned about its top left corner: 2 × 3; (bx, by) goes to (h - 1 - by, bx).
                      TransformCase{"rotate clockwise",
                                    BlockTransform::RotateClockwise,
                                    {2, 2, 3, 4},
                                    {3, 2},
                                    DirUp,
                                    {2, 4},
                                    DirLeft,
                                    {3, 3},
                                    {2, 2}}),
    [](const ::testing::TestParamInfo<TransformCase>& p) { return test::paramName(p.param.name); });

TEST(BlockTransform, FourQuarterTurnsOfASquareGiveTheLevelBack)
{
    // (3, 2)..(4, 3) holds the robot and a teleport whose destination lies outside the square.
    // Flipped twice first, so that its edge marks are the ones the editor works out.
    Level level = furnished();
    transformFields(level, {3, 2}, {4, 3}, BlockTransform::FlipVertically);
    transformFields(level, {3, 2}, {4, 3}, BlockTransform::FlipVertically);
    const Level before = level;
    ASSERT_EQ(destinationOf(level, 3, 2), (FieldPos{2, 3}));
    // The 2 × 2 square keeps its shape under each turn, so four turns must put every field,
    // direction and link back exactly, including the destination (2, 3) outside it.
    for (int i = 0; i < 4; ++i) transformFields(level, {3, 2}, {4, 3}, BlockTransform::RotateClockwise);
    EXPECT_EQ(level, before);
}

TEST(BlockTransform, WhatATurnPushesOutOfTheLevelIsLeftOutAndNothingOutsideIsTouched)
{
    Level level = test::levelFromRows({"#####", //
                                       "#...#", //
                                       "#####"});
    // The 5 × 2 block becomes 2 × 5, but only rows 0..2 exist, so the returned area is clipped and
    // the level keeps its size.
    const FieldRect area = transformFields(level, {0, 0}, {4, 1}, BlockTransform::RotateClockwise);
    EXPECT_EQ(area, (FieldRect{0, 0, 1, 2})); // 2 × 5 wanted, 3 rows held
    EXPECT_EQ(level.width, 5);
    EXPECT_EQ(level.height, 3);
    EXPECT_EQ(turnedDirection(7, BlockTransform::RotateClockwise), 7u) << "not a direction: kept";
    // A rectangle wholly outside the level gives an empty area.
    EXPECT_TRUE(transformFields(level, {-5, -5}, {-1, -1}, BlockTransform::FlipVertically).empty());
}

} // namespace
} // namespace zx
