/*
 * Checks that fillFreshLevel resizes a level of any earlier size, clears its actors, mission, time
 * limit and designs, gives its border fixed wall values and draws each inner field from the random
 * generator, column by column. A second generator seeded with the same value replays the draws, so
 * both the values and the number of draws can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/fresh_level.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// Width and height passed to fillFreshLevel for one instantiation of the parameterised test.
struct FreshCase {
    std::int32_t width;
    std::int32_t height;
};

class FreshLevelTest : public ::testing::TestWithParam<FreshCase> {};

TEST_P(FreshLevelTest, BorderWallsJoinAndFloorIsDrawnColumnByColumn)
{
    const auto [w, h] = GetParam();
    Level level = test::floorLevel(3, 3); // leftovers of another size must go
    // A nonzero actor, mission, time limit and wall design set beforehand must all be reset by the
    // fill.
    level.actors[4] = 0x1234;
    level.mission = 7;
    level.timeLimitMs = 5000;
    level.wallDesign = designRow(3);
    RandomState random{};
    seedRandom(random, 12345);
    fillFreshLevel(level, w, h, random);

    ASSERT_EQ(level.width, w);
    ASSERT_EQ(level.height, h);
    ASSERT_EQ(level.fields.size(), static_cast<std::size_t>(w * h));
    ASSERT_EQ(level.actors.size(), static_cast<std::size_t>(w * h));

    // The loops run x outer and y inner, so the replayed draws are used column by column, as the
    // fill must use them.
    RandomState expected{};
    seedRandom(expected, 12345);
    for (std::int32_t x = 0; x < w; ++x) {
        for (std::int32_t y = 0; y < h; ++y) {
            Cell want = 0;
            // Corners are tested before edges, so a corner never takes an edge value; each inner
            // field uses exactly one draw, mapped by % 10 into 0x10 to 0x19.
            if (x == 0 && y == 0) want = 0x20;
            else if (x == w - 1 && y == 0) want = 0x22;
            else if (x == 0 && y == h - 1) want = 0x28;
            else if (x == w - 1 && y == h - 1) want = 0x2A;
            else if (y == 0 || y == h - 1) want = 0x2D;
            else if (x == 0 || x == w - 1) want = 0x27;
            else want = 0x10 + static_cast<Cell>(nextRandom(expected) % 10);
            ASSERT_EQ(test::fieldAt(level, x, y), want) << "at " << x << ", " << y;
            ASSERT_EQ(test::actorAt(level, x, y), 0u);
        }
    }
    EXPECT_EQ(random.state, expected.state) << "one draw per inner field, no more";
    EXPECT_EQ(level.wallDesign, 256);
    EXPECT_EQ(level.floorDesign, 256);
    EXPECT_EQ(level.timeLimitMs, -1);
    EXPECT_EQ(level.mission, 0u);
}

// The sizes include non-square levels both ways and a width of 256; the name lambda gives test
// names such as 20x37.
INSTANTIATE_TEST_SUITE_P(Sizes, FreshLevelTest,
                         ::testing::Values(FreshCase{20, 20}, FreshCase{40, 40}, FreshCase{20, 37}, FreshCase{256, 21}),
                         [](const ::testing::TestParamInfo<FreshCase>& p) {
                             // A name like 20x20 names the size; gtest requires test names to be
                             // unique.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

TEST(FreshLevel, RowOrderWouldGiveAnotherFloor)
{
    // Guards the draw order: with rows first the floor of a non-square level differs.
    RandomState random{};
    seedRandom(random, 99);
    Level level;
    fillFreshLevel(level, 22, 20, random);
    RandomState rowOrder{};
    seedRandom(rowOrder, 99);
    bool differs = false;
    // The first inner field that differs from a row-first replay stops the loops; with 22 columns
    // and 20 rows the two orders already visit different fields at the second draw, (1, 2) against
    // (2, 1).
    for (std::int32_t y = 1; y < 19 && !differs; ++y)
        for (std::int32_t x = 1; x < 21 && !differs; ++x)
            differs = test::fieldAt(level, x, y) != 0x10 + static_cast<Cell>(nextRandom(rowOrder) % 10);
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace zx
