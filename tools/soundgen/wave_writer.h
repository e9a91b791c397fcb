#pragma once
// Writes a mono signal as a RIFF WAVE file with 16-bit PCM samples: the one format every
// sound of the game shares, since the device is opened once with the first sound's format.

#include <cstdint>

#include "common/io/file_io.h"
#include "tools/soundgen/synth.h"

namespace zx::soundgen {

inline constexpr std::uint16_t WaveChannels = 1;
inline constexpr std::uint16_t WaveBitsPerSample = 16;

Bytes encodeWave(const Signal& signal);

} // namespace zx::soundgen
