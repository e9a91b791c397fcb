#include "editor/bitmap_export.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "common/io/file_writer.h"
#include "editor/field_drawing.h"

namespace zx {

namespace {

// The pixels go out in bands of at most this many bytes: as many whole pixel rows as fit, which
// is all 32 rows of a field row for a level up to 256 fields wide (each field is then drawn once),
// or a piece of one pixel row for a picture wider than a band. Whatever the level's size, the
// memory stays the band and the field buffer.
constexpr std::size_t BandBytes = 256 * 1024;
constexpr std::size_t FieldRowBytes = FieldPixels; // one pixel row of one field

void putU32At(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::array<std::uint8_t, GraphicsPixelOffset> bitmapHeader(const GraphicsFile& graphics, std::int32_t W, std::int32_t H)
{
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
    return header;
}

// The progress window is closed however the export ends.
class ProgressShown {
public:
    ProgressShown(BitmapProgressPort& progress, std::int32_t rangeMax) : progress_(progress)
    {
        progress_.open(rangeMax);
    }
    ~ProgressShown() { close(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

    void close()
    {
        if (open_) progress_.close();
        open_ = false;
    }

private:
    BitmapProgressPort& progress_;
    bool open_ = true;
};

// Writes the picture rows, bottom row first. A band holds rows [lo, hi) of field row fy (counted
// from the field's top) for fields [x0, x1), stored bottom row first as they go to the file.
bool writePixels(const Level& level, const Sheet& sheet, FileWriter& writer, BitmapProgressPort& progress)
{
    const std::int32_t W = std::max(level.width, 0);
    const std::int32_t H = std::max(level.height, 0);
    const std::int32_t pictureRows = FieldPixels * H;
    const std::size_t rowBytes = static_cast<std::size_t>(W) * FieldRowBytes;
    const bool rowFits = rowBytes <= BandBytes;
    const std::size_t rowsThatFit = rowFits && rowBytes > 0 ? BandBytes / rowBytes : 1;
    const auto bandRows = static_cast<std::int32_t>(std::min<std::size_t>(FieldPixels, rowsThatFit));
    const std::int32_t bandFields = rowFits ? W : static_cast<std::int32_t>(BandBytes / FieldRowBytes);

    IndexedImage fieldBuffer(FieldPixels, FieldPixels);
    std::vector<std::uint8_t> band(static_cast<std::size_t>(bandRows) * static_cast<std::size_t>(bandFields) *
                                   FieldRowBytes);
    for (std::int32_t fy = H - 1; fy >= 0; --fy) {
        for (std::int32_t hi = FieldPixels; hi > 0;) {
            const std::int32_t lo = std::max(hi - bandRows, 0);
            std::int32_t x0 = 0;
            do {
                const std::int32_t x1 = std::min(W, x0 + bandFields);
                const std::size_t pieceBytes = static_cast<std::size_t>(x1 - x0) * FieldRowBytes;
                for (std::int32_t x = x0; x < x1; ++x) {
                    drawField(level, sheet, fieldBuffer, x, fy);
                    const std::size_t column = static_cast<std::size_t>(x - x0) * FieldRowBytes;
                    for (std::int32_t r = lo; r < hi; ++r)
                        std::memcpy(band.data() + static_cast<std::size_t>(hi - 1 - r) * pieceBytes + column,
                                    fieldBuffer.row(r), FieldRowBytes);
                }
                for (std::int32_t r = hi - 1; r >= lo; --r) {
                    if (x0 == 0) progress.setPosition(pictureRows - 1 - (fy * FieldPixels + r));
                    const std::uint8_t* row = band.data() + static_cast<std::size_t>(hi - 1 - r) * pieceBytes;
                    if (!writer.write({row, pieceBytes})) return false;
                }
                x0 = x1;
            } while (x0 < W);
            hi = lo;
        }
    }
    return true;
}

bool cannotCreate(MessageBoxPort& messages)
{
    messages.notify("Cannot create file!", "Error", MessageIcon::Stop);
    return false;
}

} // namespace

std::uint64_t levelBitmapFileSize(std::int32_t width, std::int32_t height)
{
    return static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0)) * 1024u +
           GraphicsPixelOffset;
}

bool levelFitsBitmap(std::int32_t width, std::int32_t height)
{
    return levelBitmapFileSize(width, height) <= std::numeric_limits<std::uint32_t>::max();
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
    if (!levelFitsBitmap(W, H)) {
        messages.notify(LevelTooLargeForBitmap, "Error", MessageIcon::Stop);
        return false;
    }
    try {
        FileWriter writer(path);
        if (!writer.ok()) return cannotCreate(messages);
        ProgressShown shown(progress, FieldPixels * H - 1);
        const auto header = bitmapHeader(graphics, W, H);
        const bool written = writer.write(header) && writePixels(level, graphics.sheet, writer, progress);
        shown.close();
        if (!written || !writer.commit()) return cannotCreate(messages);
        return true;
    } catch (const std::bad_alloc&) {
        // The writer has removed its temporary file and the level is untouched.
        messages.notify(NotEnoughMemoryForBitmap, "Error", MessageIcon::Stop);
        return false;
    }
}

} // namespace zx
