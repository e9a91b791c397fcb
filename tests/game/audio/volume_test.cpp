/*
 * Checks volumeGain, which turns a 0 to 100 slider into a gain, and the sample scalers that apply
 * that gain. The checked gains match the square of the percentage over 100, clamped at both ends,
 * and rise strictly with each step. scalePcmSamples writes scaled copies of 8, 16 or 32-bit
 * samples into out, and scaleFloatSamples scales a float vector in place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "game/audio/volume.h"
#include "tests/support/param_name.h"

namespace zx {
namespace {

TEST(Volume, TheSliderFollowsLoudnessAndStaysWithinItsRange)
{
    EXPECT_EQ(volumeGain(100), 1.0f);
    EXPECT_EQ(volumeGain(0), 0.0f);
    EXPECT_FLOAT_EQ(volumeGain(50), 0.25f);
    EXPECT_FLOAT_EQ(volumeGain(10), 0.01f);
    EXPECT_EQ(volumeGain(250), 1.0f);
    EXPECT_EQ(volumeGain(-5), 0.0f);
    // Each step up must be strictly louder, so no two settings give the same gain.
    for (std::int32_t p = 1; p <= 100; ++p) EXPECT_GT(volumeGain(p), volumeGain(p - 1)) << p;
}

struct ScaleCase {
    const char* name;
    std::uint16_t bits;
    std::int32_t percent;
    std::vector<std::uint8_t> in;
    std::vector<std::uint8_t> out;
};

// gtest prints a ScaleCase by its name in failure messages.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleSamples : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSamples, EverySampleIsScaledAroundItsSilence)
{
    const ScaleCase& c = GetParam();
    std::vector<std::uint8_t> out;
    scalePcmSamples(c.in, c.bits, volumeGain(c.percent), out);
    EXPECT_EQ(out, c.out);
}

// At 50 the gain is 0.25: in u8_half 255 gives 128 + 127 × 0.25 = 159.75, rounded to 160, and 0
// gives 128 − 32 = 96; in s16_half 0x7FFF gives 8191.75, rounded to 0x2000, and 1000 gives 250.
// Test names come from each case's name through paramName.
INSTANTIATE_TEST_SUITE_P(Volume, ScaleSamples,
                         ::testing::Values(
                             // 8 bits are unsigned: 128 is silence, 0 the lowest, 255 the highest.
                             ScaleCase{"u8_half", 8, 50, {128, 255, 0, 132, 124}, {128, 160, 96, 129, 127}},
                             ScaleCase{"u8_full_keeps_every_byte", 8, 100, {0, 7, 128, 255}, {0, 7, 128, 255}},
                             ScaleCase{"u8_zero_is_silence", 8, 0, {0, 7, 128, 255}, {128, 128, 128, 128}},
                             // 16 bits little-endian signed: 0x7FFF, -0x8000, 1000, -1000.
                             ScaleCase{"s16_half",
                                       16,
                                       50,
                                       {0xFF, 0x7F, 0x00, 0x80, 0xE8, 0x03, 0x18, 0xFC},
                                       {0x00, 0x20, 0x00, 0xE0, 0xFA, 0x00, 0x06, 0xFF}},
                             // A part sample at the end is not a sample: it stays as it was.
                             ScaleCase{"s16_part_sample_at_the_end", 16, 0, {0xE8, 0x03, 0x55}, {0x00, 0x00, 0x55}},
                             // 32 bits: 0x40000000 and -0x40000000 at a quarter.
                             ScaleCase{"s32_half",
                                       32,
                                       50,
                                       {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xC0},
                                       {0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0xF0}},
                             ScaleCase{"unknown_size_is_left_alone", 24, 0, {1, 2, 3}, {1, 2, 3}}),
                         [](const auto& param) { return test::paramName(param.param.name); });

TEST(Volume, FloatSamplesAreScaledInPlace)
{
    std::vector<float> samples{0.5f, -1.0f, 0.0f};
    scaleFloatSamples(samples, volumeGain(50));
    // 0.5 × 0.25 = 0.125 and −1 × 0.25 = −0.25, while 0 stays 0.
    EXPECT_EQ(samples, (std::vector<float>{0.125f, -0.25f, 0.0f}));
}

} // namespace
} // namespace zx
