/*
 * Implements the byte helpers declared in the header: a yes/no wrapper around the atomic writer,
 * and little-endian appending and reading. ByteReader reads through a cursor over a span it does
 * not own.
 */
#include "common/io/file_io.h"

#include "common/io/file_writer.h"

#include <cstring>

namespace zx {

bool writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    // Reduces the writer's failure reason to success or not.
    return writeFileAtomically(path, bytes) == WriteFailure::None;
}

void putU32(Bytes& out, std::uint32_t value)
{
    // Least significant byte first: 0x11223344 appends 44 33 22 11.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(Bytes& out, const char* tag, std::size_t length) { out.insert(out.end(), tag, tag + length); }

bool ByteReader::take(std::size_t n, std::span<const std::uint8_t>& out)
{
    // A short read consumes nothing, and pos_ stays where it was.
    if (remaining() < n) return false;
    out = bytes_.subspan(pos_, n);
    pos_ += n;
    return true;
}

bool ByteReader::u32(std::uint32_t& out)
{
    std::span<const std::uint8_t> b;
    if (!take(4, b)) return false;
    out = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
    return true;
}

bool ByteReader::i32(std::int32_t& out)
{
    std::uint32_t v = 0;
    if (!u32(v)) return false;
    // The value converts modulo 2^32, so 0xFFFFFFFF reads as -1.
    out = static_cast<std::int32_t>(v);
    return true;
}

bool ByteReader::expect(const void* data, std::size_t n)
{
    std::span<const std::uint8_t> b;
    if (!take(n, b)) return false;
    // The bytes are consumed before they are compared, so a mismatch still advances the cursor.
    return std::memcmp(b.data(), data, n) == 0;
}

} // namespace zx
