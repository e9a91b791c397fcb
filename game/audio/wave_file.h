#pragma once
// PCM sounds in RIFF WAVE files: the "fmt " and "data" chunks, found the way multimedia file I/O
// finds them (the WAVE form, then "fmt ", then "data" after it).

#include <cstdint>
#include <optional>
#include <span>

#include "common/io/file_io.h"

namespace zx {

struct WaveSound {
    Bytes format;  // the "fmt " chunk as stored (a PCM wave format record, at least 16 bytes)
    Bytes samples; // the "data" chunk
};

inline constexpr std::uint16_t WaveFormatPcm = 1;

// The sound in the bytes of a WAVE file, or nothing when it is not a PCM wave. Every chunk is
// bounded by the bytes that are really there.
std::optional<WaveSound> parseWave(std::span<const std::uint8_t> bytes);

// Fields of a format record.
std::uint16_t waveFormatTag(const Bytes& format);
std::uint16_t waveChannels(const Bytes& format);
std::uint32_t waveSamplesPerSec(const Bytes& format);
std::uint16_t waveBitsPerSample(const Bytes& format);

} // namespace zx
