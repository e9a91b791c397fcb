/*
 * Parses a WAVE file held in memory. The top-level chunks are walked for a RIFF chunk of form
 * WAVE, "fmt " is looked for inside its declared extent, and "data" only after "fmt ". Chunk sizes
 * are read little-endian, and an odd size skips one pad byte. The format record is copied whole,
 * and the readers at the end take fields from it at fixed offsets, returning 0 when the record is
 * too short.
 */
#include "game/audio/wave_file.h"

#include <cstring>

namespace zx {

namespace {

struct Chunk {
    std::size_t dataStart;
    std::uint32_t size; // as stored; the data may be shorter when the file ends early
};

std::uint32_t u32At(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
}

std::uint16_t u16At(const Bytes& b, std::size_t at)
{
    // Returns 0 rather than reading past a record shorter than the field.
    return at + 1 < b.size() ? static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)) : 0;
}

// Finds the chunk with this id among the chunks in [begin, end), each padded to an even size.
std::optional<Chunk> findChunk(std::span<const std::uint8_t> b, std::size_t begin, std::size_t end, const char* id)
{
    std::size_t pos = begin;
    // The test pos + 8 <= end keeps the size read at pos + 4 inside the bytes.
    while (pos + 8 <= end) {
        const std::uint32_t size = u32At(b, pos + 4);
        if (std::memcmp(b.data() + pos, id, 4) == 0) return Chunk{pos + 8, size};
        // A chunk of size 5 at position 12 is followed by the next header at 12 + 8 + 5 + 1 = 26.
        // The sum is done in 64 bits, so a huge stored size cannot wrap.
        const std::uint64_t next = static_cast<std::uint64_t>(pos) + 8 + size + (size & 1u);
        // A chunk that would run past the range ends the search, so nothing after it is examined.
        if (next > end) break;
        pos = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

} // namespace

std::optional<WaveSound> parseWave(std::span<const std::uint8_t> b)
{
    // The RIFF chunk of form type WAVE, among the file's top-level chunks.
    std::size_t pos = 0;
    std::optional<Chunk> riff;
    while (pos + 12 <= b.size()) {
        const std::uint32_t size = u32At(b, pos + 4);
        if (std::memcmp(b.data() + pos, "RIFF", 4) == 0 && std::memcmp(b.data() + pos + 8, "WAVE", 4) == 0) {
            // The RIFF size counts the four-byte form type, so the inner chunks start at pos + 12
            // and span size - 4 bytes. A size under 4 gives an empty form.
            riff = Chunk{pos + 12, size >= 4 ? size - 4 : 0};
            break;
        }
        const std::uint64_t next = static_cast<std::uint64_t>(pos) + 8 + size + (size & 1u);
        if (next > b.size()) break;
        pos = static_cast<std::size_t>(next);
    }
    if (!riff) return std::nullopt;
    // Clamped so that a RIFF size larger than the file limits the searches to the bytes present.
    const std::size_t riffEnd = static_cast<std::size_t>(
        std::min<std::uint64_t>(b.size(), static_cast<std::uint64_t>(riff->dataStart) + riff->size));

    const auto fmt = findChunk(b, riff->dataStart, riffEnd, "fmt ");
    // A format record shorter than 16 bytes, or one that runs past the file, is rejected; a longer
    // record is kept whole.
    if (!fmt || fmt->size < 16 || fmt->dataStart + fmt->size > b.size()) return std::nullopt;
    WaveSound sound;
    sound.format.assign(b.begin() + static_cast<std::ptrdiff_t>(fmt->dataStart),
                        b.begin() + static_cast<std::ptrdiff_t>(fmt->dataStart + fmt->size));
    // Only the PCM tag is accepted; any other encoding makes the file unusable here.
    if (waveFormatTag(sound.format) != WaveFormatPcm) return std::nullopt;

    const std::uint64_t afterFmt = static_cast<std::uint64_t>(fmt->dataStart) + fmt->size + (fmt->size & 1u);
    // The "data" search starts after the padded "fmt " chunk, so a "data" chunk placed before "fmt
    // " is not found.
    if (afterFmt > riffEnd) return std::nullopt;
    const auto data = findChunk(b, static_cast<std::size_t>(afterFmt), riffEnd, "data");
    // A "data" chunk whose stated size runs past the bytes is rejected rather than shortened.
    if (!data || static_cast<std::uint64_t>(data->dataStart) + data->size > b.size()) return std::nullopt;
    sound.samples.assign(b.begin() + static_cast<std::ptrdiff_t>(data->dataStart),
                         b.begin() + static_cast<std::ptrdiff_t>(data->dataStart + data->size));
    return sound;
}

std::uint16_t waveFormatTag(const Bytes& f) { return u16At(f, 0); }
std::uint16_t waveChannels(const Bytes& f) { return u16At(f, 2); }
// The sample rate needs all four bytes at offset 4.
std::uint32_t waveSamplesPerSec(const Bytes& f) { return f.size() >= 8 ? u32At(f, 4) : 0; }
std::uint16_t waveBitsPerSample(const Bytes& f) { return u16At(f, 14); }

} // namespace zx
