#include "common/ui/dialog_rect.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(DialogRect, UnitsBecomePixelsWithTheSystemsRounding)
{
    struct Case {
        std::int32_t units, base, divisor, pixels;
    };
    // Halves round away from zero, as multiply-then-divide does.
    constexpr Case cases[] = {
        {148, 6, 4, 222}, {180, 13, 8, 293}, {1, 6, 4, 2},   {1, 13, 8, 2},
        {3, 13, 8, 5},    {0, 13, 8, 0},     {-1, 6, 4, -2}, {7, 7, 4, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mulDivRound(c.units, c.base, c.divisor), c.pixels) << c.units << "*" << c.base << "/" << c.divisor;
    }
    EXPECT_EQ(mulDivRound(1'000'000'000, 13, 8), 1'625'000'000); // no overflow in the product
}

TEST(DialogRect, RectangleScalesEachAxisByItsOwnBase)
{
    const DialogBaseUnits base{6, 13};
    EXPECT_EQ(dialogRectToPixels({10, 16, 50, 14}, base), (DialogRect{15, 26, 75, 23}));
}

TEST(DialogRect, AverageWidthOfTheAlphabet)
{
    EXPECT_EQ(averageCharWidthOfAlphabet(312), 6); // 12 per pair of letters → 6
    EXPECT_EQ(averageCharWidthOfAlphabet(300), 6); // 11.5 rounds up
    EXPECT_EQ(averageCharWidthOfAlphabet(285), 5);
}

} // namespace
} // namespace zx
