/*
 * Turns a volume percentage into a squared gain and applies it to raw PCM bytes or float samples.
 * scalePcmSamples decodes each little-endian sample to a signed integer, multiplies and rounds it,
 * then writes it back at the same width.
 */
#include "game/audio/volume.h"

#include <algorithm>
#include <cmath>

namespace zx {

std::int32_t clampVolume(std::int32_t percent) { return std::clamp(percent, MinVolume, MaxVolume); }

float volumeGain(std::int32_t percent)
{
    // For example, 50 gives fraction 0.5 and gain 0.25; 150 is clamped to 100 and gives exactly 1.
    const float fraction = static_cast<float>(clampVolume(percent)) / static_cast<float>(MaxVolume);
    return fraction * fraction;
}

namespace {

std::int64_t scaled(std::int64_t sample, float gain)
{
    // llround rounds halves away from zero, so 3 at gain 0.5 becomes 2 and -3 becomes -2.
    return static_cast<std::int64_t>(std::llround(static_cast<double>(sample) * static_cast<double>(gain)));
}

} // namespace

void scalePcmSamples(std::span<const std::uint8_t> samples, std::uint16_t bitsPerSample, float gain,
                     std::vector<std::uint8_t>& out)
{
    out.assign(samples.begin(), samples.end());
    // At gain 1 the output is an exact copy, with no rounding pass.
    if (gain == 1.0f) return;
    const std::size_t bytes = bitsPerSample / 8u;
    if (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 32) return;
    const std::size_t whole = samples.size() - samples.size() % bytes;
    for (std::size_t at = 0; at < whole; at += bytes) {
        std::uint8_t* p = out.data() + at;
        if (bytes == 1) {
            // With gain 0.25, an 8-bit sample of 200 becomes 128 + round(72 * 0.25) = 146.
            p[0] = static_cast<std::uint8_t>(128 + scaled(static_cast<std::int64_t>(p[0]) - 128, gain));
            continue;
        }
        std::uint32_t raw = 0;
        for (std::size_t b = 0; b < bytes; ++b) raw |= static_cast<std::uint32_t>(p[b]) << (8 * b);
        // The narrowing cast supplies the sign: bytes 00 80 read as raw 0x8000, which as int16 is
        // -32768.
        const std::int64_t value = bytes == 2 ? static_cast<std::int64_t>(static_cast<std::int16_t>(raw))
                                              : static_cast<std::int64_t>(static_cast<std::int32_t>(raw));
        // A gain never above 1 keeps every sample within its range.
        const auto result = static_cast<std::uint32_t>(scaled(value, gain));
        // The low bytes of the two's-complement result are stored, so -8192 at 16 bits is written
        // as 00 E0.
        for (std::size_t b = 0; b < bytes; ++b) p[b] = static_cast<std::uint8_t>(result >> (8 * b));
    }
}

void scaleFloatSamples(std::span<float> samples, float gain)
{
    if (gain == 1.0f) return;
    for (float& s : samples) s *= gain;
}

} // namespace zx
