#include "common/gfx/png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zx {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> CrcTable = makeCrcTable();

std::uint32_t crcUpdate(std::uint32_t crc, std::span<const std::uint8_t> bytes)
{
    for (std::uint8_t b : bytes) crc = CrcTable[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc;
}

void putU32BigEndian(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// length, type, data, CRC of type and data
void putChunk(Bytes& out, std::string_view type, std::span<const std::uint8_t> data)
{
    putU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t crc =
        crcUpdate(0xFFFFFFFFu, std::span<const std::uint8_t>(out).subspan(typeAt)) ^ 0xFFFFFFFFu;
    putU32BigEndian(out, crc);
}

// A zlib stream of stored blocks: header, blocks of at most 65535 bytes, Adler-32.
Bytes storedZlib(std::span<const std::uint8_t> data)
{
    constexpr std::size_t MaxBlock = 65535;
    Bytes out;
    out.reserve(data.size() + data.size() / MaxBlock * 5 + 16);
    out.push_back(0x78); // deflate, 32 KiB window
    out.push_back(0x01); // no preset dictionary, check bits so that 0x7801 is a multiple of 31
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(MaxBlock, data.size() - at);
        const bool last = at + n == data.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n));
        out.push_back(static_cast<std::uint8_t>(~n >> 8));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < data.size());
    putU32BigEndian(out, adler32(data));
    return out;
}

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes)
{
    return crcUpdate(0xFFFFFFFFu, bytes) ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes)
{
    constexpr std::uint32_t Mod = 65521;
    constexpr std::size_t Run = 5552; // the most bytes before the sums could overflow 32 bits
    std::uint32_t a = 1, b = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = std::min(bytes.size(), at + Run);
        for (; at < end; ++at) {
            a += bytes[at];
            b += a;
        }
        a %= Mod;
        b %= Mod;
    }
    return (b << 16) | a;
}

Bytes encodePng(const RgbImage& image)
{
    if (image.width <= 0 || image.height <= 0) return {};
    const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
    if (image.rgb.size() != rowBytes * static_cast<std::size_t>(image.height)) return {};

    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    putU32BigEndian(header, static_cast<std::uint32_t>(image.width));
    putU32BigEndian(header, static_cast<std::uint32_t>(image.height));
    header.push_back(8); // bits per sample
    header.push_back(2); // colour type: RGB
    header.push_back(0); // compression: deflate
    header.push_back(0); // filter method 0
    header.push_back(0); // no interlace
    putChunk(out, "IHDR", header);

    // Each scanline starts with its filter type, 0 (none).
    Bytes scanlines;
    scanlines.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (std::int32_t y = 0; y < image.height; ++y) {
        scanlines.push_back(0);
        const auto row = image.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        scanlines.insert(scanlines.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    putChunk(out, "IDAT", storedZlib(scanlines));
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const std::filesystem::path& path, const RgbImage& image)
{
    const Bytes png = encodePng(image);
    if (png.empty()) return false;
    return writeFileReplacing(path, png);
}

} // namespace zx
