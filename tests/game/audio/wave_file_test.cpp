/*
 * Checks parseWave, which reads a RIFF WAVE file into its format record and its samples, and the
 * readers used on that record. The helpers build chunks with optional false sizes and pad odd
 * bodies, so the cases cover skipping unknown chunks, the order fmt then data, a PCM tag of 1, a
 * format of at least 16 bytes, and sizes that stay inside the file.
 */
#include <gtest/gtest.h>

#include "game/audio/wave_file.h"

namespace zx {
namespace {

// UINT32_MAX means use the true length, so that one value cannot be claimed.
Bytes chunk(const char* id, const Bytes& data, std::uint32_t claimed = UINT32_MAX)
{
    Bytes out;
    putTag(out, id, 4);
    putU32(out, claimed == UINT32_MAX ? static_cast<std::uint32_t>(data.size()) : claimed);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1u) out.push_back(0);
    return out;
}

// Builds the 16-byte record for 8-bit mono at 22050; size cuts it short or pads it with zeros.
Bytes pcmFormat(std::uint16_t tag = 1, std::size_t size = 16)
{
    Bytes f;
    f.push_back(static_cast<std::uint8_t>(tag));
    f.push_back(0);
    f.insert(f.end(), {1, 0}); // mono
    putU32(f, 22050);
    putU32(f, 22050);
    f.insert(f.end(), {1, 0, 8, 0}); // block align 1, 8 bits
    f.resize(size, 0);
    return f;
}

Bytes riff(std::initializer_list<Bytes> chunks, const char* form = "WAVE")
{
    Bytes body;
    putTag(body, form, 4);
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    // The RIFF size covers the form tag plus the chunks.
    return chunk("RIFF", body);
}

TEST(WaveFile, FindsFormatAndSamples)
{
    const Bytes samples{1, 2, 3};
    // The 5-byte LIST body gets a pad byte, so the parser must step over it to reach fmt.
    const auto sound = parseWave(riff({chunk("LIST", {9, 9, 9, 9, 9}), chunk("fmt ", pcmFormat()),
                                       chunk("fact", {0, 0, 0, 0}), chunk("data", samples)}));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->samples, samples);
    EXPECT_EQ(sound->format, pcmFormat());
    EXPECT_EQ(waveSamplesPerSec(sound->format), 22050u);
    EXPECT_EQ(waveBitsPerSample(sound->format), 8u);
}

TEST(WaveFile, RefusesWhatIsNotAPcmWave)
{
    // Claims 4000 bytes of data with 4 present.
    Bytes truncatedData = riff({chunk("fmt ", pcmFormat()), chunk("data", {1, 2, 3, 4}, 4000)});
    // The last case claims 0xFFFFFFF0 bytes of format, near the top of the range.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", chunk("RIFX", {})},
        {"form AVI", riff({chunk("fmt ", pcmFormat()), chunk("data", {1})}, "AVI ")},
        {"no fmt", riff({chunk("data", {1})})},
        {"fmt shorter than 16", riff({chunk("fmt ", pcmFormat(1, 14)), chunk("data", {1})})},
        {"not PCM", riff({chunk("fmt ", pcmFormat(2)), chunk("data", {1})})},
        {"data before fmt", riff({chunk("data", {1}), chunk("fmt ", pcmFormat())})},
        {"no data", riff({chunk("fmt ", pcmFormat())})},
        {"data longer than the file", truncatedData},
        {"fmt longer than the file", riff({chunk("fmt ", pcmFormat(), 0xFFFFFFF0)})},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseWave(c.bytes).has_value()) << c.name;
}

} // namespace
} // namespace zx
