/*
 * Pins the generator behind RandomState: seeding with 1 must reproduce a fixed sequence of five
 * values, and reseeding must reset the state to the seed alone, so equal seeds give equal,
 * non-negative sequences.
 */
#include <gtest/gtest.h>

#include "common/level/random.h"

namespace zx {
namespace {

TEST(Random, SeedOneGivesTheKnownSequence)
{
    RandomState r;
    seedRandom(r, 1);
    for (std::int32_t expected : {5540, 221838220, 695693412, 1410949376, 822182988})
        EXPECT_EQ(nextRandom(r), expected);
}

TEST(Random, SeedingClearsTheHighWordAndRepeats)
{
    RandomState a;
    RandomState b;
    seedRandom(a, 0xDEADBEEF);
    for (int i = 0; i < 10; ++i) nextRandom(a);
    seedRandom(a, 0xDEADBEEF);
    // The seed is stored unchanged, so bits left by the ten earlier draws are gone.
    EXPECT_EQ(a.state, 0xDEADBEEFull);
    seedRandom(b, 0xDEADBEEF);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = nextRandom(a);
        ASSERT_EQ(v, nextRandom(b));
        ASSERT_GE(v, 0);
    }
}

} // namespace
} // namespace zx
