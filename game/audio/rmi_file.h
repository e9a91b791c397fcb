#pragma once
// MIDI music may come as a RIFF "RMID" file: a standard MIDI file wrapped in a "data" chunk.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "common/io/file_io.h"

namespace zx {

// The standard MIDI bytes inside the file: the "data" chunk of a RIFF "RMID" form, or the bytes
// themselves when they are not a RIFF file. Nothing when a RIFF file is not an RMID form or has
// no "data" chunk inside the bytes that are really there.
std::optional<std::span<const std::uint8_t>> unwrapRmi(std::span<const std::uint8_t> bytes);

// Whether the bytes start like a standard MIDI file: an "MThd" header of at least six bytes
// and an "MTrk" chunk after it, both within the bytes.
bool looksLikeStandardMidi(std::span<const std::uint8_t> bytes);

// The standard MIDI bytes of a music file: the file itself or the "data" chunk of its RMID form.
// Nothing when the file cannot be read or holds no MIDI; a tune is small, so only the first 16 MiB
// are read. Only the file is looked at: no synthesiser is started to find out.
std::optional<Bytes> readMidiFile(const std::filesystem::path& path);

} // namespace zx
