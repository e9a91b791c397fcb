/*
 * Turns the bytes of an 8-bit bottom-up bitmap into a GraphicsFile and back. readGraphicsFile
 * reads the fixed-size headers first and checks their size claim against the file's length. It
 * then reads just the claimed bytes and hands them to parseGraphicsFile, which repeats every check
 * on the bytes it actually has. encodeGraphicsFile writes the layout that parseGraphicsFile reads,
 * turning rows and colour channels round the other way.
 */
#include "common/gfx/graphics_file.h"

#include <algorithm>

namespace zx {

namespace {

// Little-endian read of four bytes; the caller makes sure at + 3 lies inside the span.
std::uint32_t u32At(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
}

struct ClaimedSizes {
    std::uint64_t pixelBytes = 0; // file size - pixel offset
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool consistent = false; // pixel offset not beyond the file size
};

// The sizes the headers claim; `header` holds at least the first GraphicsPixelOffset bytes.
ClaimedSizes claimedSizes(std::span<const std::uint8_t> header)
{
    ClaimedSizes c;
    const std::uint32_t fileSizeField = u32At(header, 2);
    const std::uint32_t pixelOffset = u32At(header, 10);
    c.width = static_cast<std::int32_t>(u32At(header, 18));
    c.height = static_cast<std::int32_t>(u32At(header, 22));
    // Both fields are unsigned, so the subtraction is done only when it cannot wrap.
    c.consistent = pixelOffset <= fileSizeField;
    if (c.consistent) c.pixelBytes = fileSizeField - pixelOffset;
    return c;
}

} // namespace

GraphicsFileRead parseGraphicsFile(std::span<const std::uint8_t> bytes, PictureMinimum minimum)
{
    GraphicsFileRead unusable{GraphicsReadStatus::Unusable, {}};
    if (bytes.size() < GraphicsPixelOffset) return unusable;

    const ClaimedSizes claim = claimedSizes(bytes);
    // Pixels always start at byte 1078; the header's pixel offset only enters the claimed byte
    // count.
    const std::uint64_t present = bytes.size() - GraphicsPixelOffset;
    if (!claim.consistent || claim.pixelBytes > present) return unusable;
    // A header width or height of 2^31 or more turns negative in the cast and is refused here by
    // either shown minimum.
    if (claim.width < minimum.width || claim.height < minimum.height) return unusable;
    // Computed in 64 bits so that two large sizes cannot wrap; for example, 1024 × 896 needs
    // 917504 bytes.
    const std::uint64_t needed = static_cast<std::uint64_t>(claim.width) * static_cast<std::uint64_t>(claim.height);
    if (needed > claim.pixelBytes) return unusable;

    GraphicsFileRead read{GraphicsReadStatus::Loaded, {}};
    GraphicsFile& file = read.file;
    std::copy_n(bytes.begin(), BitmapFileHeaderSize, file.fileHeader.begin());
    std::copy_n(bytes.begin() + BitmapFileHeaderSize, BitmapInfoHeaderSize, file.infoHeader.begin());
    const auto table = bytes.subspan(BitmapFileHeaderSize + BitmapInfoHeaderSize, ColourTableSize);
    std::copy(table.begin(), table.end(), file.colourTable.begin());
    // File table entries are blue, green, red, reserved, so entry i's bytes start at 4i.
    for (std::size_t i = 0; i < 256; ++i)
        file.fileColours[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], PC_NOCOLLAPSE};

    // The file stores the bottom row first.
    file.sheet = Sheet(claim.width, claim.height);
    const auto pixels = bytes.subspan(GraphicsPixelOffset);
    const auto stride = static_cast<std::size_t>(claim.width);
    for (std::int32_t y = 0; y < claim.height; ++y) {
        // Sheet row 0 comes from the last file row: with height 896, y = 0 reads file row 895.
        const auto fileRow = static_cast<std::size_t>(claim.height - 1 - y);
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(fileRow * stride), stride, file.sheet.row(y));
    }
    return read;
}

GraphicsFileRead readGraphicsFile(const std::filesystem::path& path, PictureMinimum minimum)
{
    const auto length = fileSize(path);
    if (!length) return {GraphicsReadStatus::CannotOpen, {}};
    const auto header = readFileBytes(path, GraphicsPixelOffset);
    if (!header) return {GraphicsReadStatus::CannotOpen, {}};
    if (header->size() < GraphicsPixelOffset) return {GraphicsReadStatus::Unusable, {}};

    // Check the claim against the real length before reading (and allocating) that much.
    const ClaimedSizes claim = claimedSizes(*header);
    // Refuses a claim larger than what follows the 1078 header bytes on disk.
    if (!claim.consistent || claim.pixelBytes > *length - GraphicsPixelOffset)
        return {GraphicsReadStatus::Unusable, {}};
    const auto whole = readFileBytes(path, GraphicsPixelOffset + claim.pixelBytes);
    if (!whole) return {GraphicsReadStatus::CannotOpen, {}};
    // Parsing checks the minimum size and the width × height claim, which this function has not
    // yet done.
    return parseGraphicsFile(*whole, minimum);
}

Bytes encodeGraphicsFile(const Sheet& sheet, const Palette& colours)
{
    // Rows are written without padding, so the pixel byte count is width × height.
    const auto pixelBytes = static_cast<std::uint32_t>(sheet.pixels().size());
    Bytes out;
    out.reserve(GraphicsPixelOffset + pixelBytes);
    putTag(out, "BM", 2);
    putU32(out, static_cast<std::uint32_t>(GraphicsPixelOffset) + pixelBytes);
    putU32(out, 0);
    putU32(out, static_cast<std::uint32_t>(GraphicsPixelOffset));
    putU32(out, static_cast<std::uint32_t>(BitmapInfoHeaderSize));
    putU32(out, static_cast<std::uint32_t>(sheet.width()));
    putU32(out, static_cast<std::uint32_t>(sheet.height()));
    out.push_back(1); // planes
    out.push_back(0);
    out.push_back(8); // bits per pixel
    out.push_back(0);
    putU32(out, 0); // no compression
    putU32(out, pixelBytes);
    putU32(out, 2835); // 72 dots per inch, both ways
    putU32(out, 2835);
    // 256 colours used; the next field, 0, marks all of them as important.
    putU32(out, 256);
    putU32(out, 0);
    for (const PaletteEntry& c : colours) {
        out.push_back(c.blue);
        out.push_back(c.green);
        out.push_back(c.red);
        out.push_back(0);
    }
    // Bottom row first, matching the flip in parseGraphicsFile.
    for (std::int32_t y = sheet.height() - 1; y >= 0; --y)
        out.insert(out.end(), sheet.row(y), sheet.row(y) + sheet.width());
    return out;
}

} // namespace zx
