#pragma once
// The loudness of the effects and of the music, as the player sets it: a percentage turned into
// the factor the samples are multiplied by, and effect samples scaled by it.

#include <cstdint>
#include <span>
#include <vector>

namespace zx {

inline constexpr std::int32_t MinVolume = 0;
inline constexpr std::int32_t MaxVolume = 100;

// A percentage within 0..100.
std::int32_t clampVolume(std::int32_t percent);

// The factor for a percentage. The ear hears loudness in steps of amplitude ratios, so the
// slider follows the square of its fraction: 50 % sounds about half as loud, not barely softer.
// 100 % is exactly 1 and 0 % exactly 0; out-of-range percentages are clamped.
float volumeGain(std::int32_t percent);

// Scales PCM samples of 8 (unsigned, centred on 128), 16 or 32 bits (signed, little-endian) by
// the gain into `out`, rounded to the nearest value. A part sample at the end is copied as it is;
// another sample size is copied unchanged.
void scalePcmSamples(std::span<const std::uint8_t> samples, std::uint16_t bitsPerSample, float gain,
                     std::vector<std::uint8_t>& out);

// Scales float samples in place.
void scaleFloatSamples(std::span<float> samples, float gain);

} // namespace zx
