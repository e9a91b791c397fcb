/*
 * Builds a whole WAVE file in memory: a 44-byte header made of the RIFF, fmt and data chunk
 * headers, then one 16-bit sample for each signal value.
 */
#include "tools/soundgen/wave_writer.h"

#include <algorithm>
#include <cmath>

namespace zx::soundgen {

namespace {

void putU16(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

Bytes encodeWave(const Signal& signal)
{
    constexpr std::uint16_t blockAlign = WaveChannels * WaveBitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(signal.size() * blockAlign);

    Bytes out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF", 4);
    // The RIFF size counts everything after it: the 4-byte WAVE tag, plus both chunks with their
    // 8-byte headers.
    putU32(out, 4 + (8 + 16) + (8 + dataSize));
    putTag(out, "WAVE", 4);

    putTag(out, "fmt ", 4);
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, WaveChannels);
    putU32(out, static_cast<std::uint32_t>(SampleRate));
    putU32(out, static_cast<std::uint32_t>(SampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, WaveBitsPerSample);

    putTag(out, "data", 4);
    putU32(out, dataSize);
    for (float v : signal) {
        // Out-of-range values are clipped first. For example 0.5 gives lround(16383.5) = 16384,
        // and -1 gives -32767.
        const long s = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    return out;
}

} // namespace zx::soundgen
