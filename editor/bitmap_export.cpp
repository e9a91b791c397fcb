#include "editor/bitmap_export.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "editor/field_drawing.h"

namespace zx {

namespace {

void putU32At(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::uint64_t levelBitmapFileSize(std::int32_t width, std::int32_t height)
{
    return static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0)) * 1024u +
           GraphicsPixelOffset;
}

bool exportLevelBitmap(const Level& level, const GraphicsFile& graphics, const std::filesystem::path& path,
                       BitmapProgressPort& progress, MessageBoxPort& messages)
{
    if (!graphics.hasSheet()) {
        // Without the graphics file there is neither a colour table nor pictures to export.
        messages.notify("Error on opening a file!", "Error", MessageIcon::Stop);
        return false;
    }
    const std::int32_t W = std::max(level.width, 0);
    const std::int32_t H = std::max(level.height, 0);
    const auto rowBytes = static_cast<std::size_t>(W) * FieldPixels;
    const std::int32_t pictureRows = FieldPixels * H;

    std::array<std::uint8_t, GraphicsPixelOffset> header{};
    header[0] = 'B';
    header[1] = 'M';
    putU32At(&header[2], static_cast<std::uint32_t>(levelBitmapFileSize(W, H)));
    std::memcpy(&header[6], &graphics.fileHeader[6], 4); // the reserved words
    putU32At(&header[10], static_cast<std::uint32_t>(GraphicsPixelOffset));
    std::memcpy(&header[BitmapFileHeaderSize], graphics.infoHeader.data(), BitmapInfoHeaderSize);
    std::uint8_t* info = &header[BitmapFileHeaderSize];
    putU32At(info + 0, static_cast<std::uint32_t>(BitmapInfoHeaderSize));
    putU32At(info + 4, static_cast<std::uint32_t>(rowBytes));
    putU32At(info + 8, static_cast<std::uint32_t>(pictureRows));
    putU32At(info + 16, 0); // uncompressed, as the rows are written
    putU32At(info + 20, static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(pictureRows)));
    info[12] = 1; // one plane of 8 bits
    info[13] = 0;
    info[14] = 8;
    info[15] = 0;
    std::memcpy(&header[BitmapFileHeaderSize + BitmapInfoHeaderSize], graphics.colourTable.data(), ColourTableSize);

    std::filesystem::path temp = path;
    temp += ".zxtmp";
    auto fail = [&] {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        messages.notify("Cannot create file!", "Error", MessageIcon::Stop);
        return false;
    };
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return fail();

    progress.open(pictureRows - 1);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));

    // One field row at a time: each field is composed once in the field buffer and its 32 pixel
    // rows copied into the band, which is then written bottom row first.
    IndexedImage fieldBuffer(FieldPixels, FieldPixels);
    std::vector<std::uint8_t> band(rowBytes * FieldPixels);
    for (std::int32_t fy = H - 1; fy >= 0 && out; --fy) {
        for (std::int32_t x = 0; x < W; ++x) {
            drawField(level, graphics.sheet, fieldBuffer, x, fy);
            for (std::int32_t r = 0; r < FieldPixels; ++r)
                std::memcpy(&band[static_cast<std::size_t>(r) * rowBytes + static_cast<std::size_t>(x) * FieldPixels],
                            fieldBuffer.row(r), FieldPixels);
        }
        for (std::int32_t r = FieldPixels - 1; r >= 0; --r) {
            const std::int32_t n = fy * FieldPixels + r;
            progress.setPosition(pictureRows - 1 - n);
            out.write(reinterpret_cast<const char*>(&band[static_cast<std::size_t>(r) * rowBytes]),
                      static_cast<std::streamsize>(rowBytes));
        }
    }
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    progress.close();
    if (!written) return fail();
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) return fail();
    return true;
}

} // namespace zx
