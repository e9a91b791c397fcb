#include "game/audio/rmi_file.h"

#include <algorithm>
#include <cstring>

namespace zx {

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint32_t be32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// A MIDI file of ours is a few kilobytes; one this large is not music.
constexpr std::uint64_t MaxMidiFileBytes = 16u * 1024u * 1024u;

} // namespace

std::optional<std::span<const std::uint8_t>> unwrapRmi(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4 || !tagIs(bytes.data(), "RIFF")) return bytes;
    if (bytes.size() < 12 || !tagIs(bytes.data() + 8, "RMID")) return std::nullopt;

    // The form ends where its size says or where the bytes end, whichever is first: a file cut
    // short may still hold its whole "data" chunk.
    const auto formEnd =
        static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), std::uint64_t{8} + le32(bytes.data() + 4)));
    std::size_t pos = 12;
    while (pos <= formEnd && formEnd - pos >= 8) {
        const std::uint8_t* header = bytes.data() + pos;
        const std::uint32_t size = le32(header + 4);
        const std::size_t body = pos + 8;
        if (size > formEnd - body) return std::nullopt; // the chunk claims more than there is
        if (tagIs(header, "data")) return bytes.subspan(body, size);
        // Chunks are padded to an even length.
        pos = body + size + (size & 1u);
        if (pos > formEnd) break;
    }
    return std::nullopt;
}

bool looksLikeStandardMidi(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 14 || !tagIs(bytes.data(), "MThd")) return false;
    const std::uint32_t headerSize = be32(bytes.data() + 4);
    if (headerSize < 6 || headerSize > bytes.size() - 8) return false;
    const std::size_t track = 8 + static_cast<std::size_t>(headerSize);
    return bytes.size() - track >= 8 && tagIs(bytes.data() + track, "MTrk");
}

std::optional<Bytes> readMidiFile(const std::filesystem::path& path)
{
    const std::optional<Bytes> bytes = readFileBytes(path, MaxMidiFileBytes);
    if (!bytes) return std::nullopt;
    const auto midi = unwrapRmi(*bytes);
    if (!midi || !looksLikeStandardMidi(*midi)) return std::nullopt;
    return Bytes(midi->begin(), midi->end());
}

} // namespace zx
