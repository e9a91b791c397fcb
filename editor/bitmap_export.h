#pragma once
// The level as an 8-bit Windows bitmap, every field at full size: written as the file is made,
// in bands of a bounded size, so memory stays small whatever the level's size.

#include <cstdint>
#include <filesystem>

#include "common/gfx/graphics_file.h"
#include "common/level/level.h"
#include "common/ui/message_box.h"

namespace zx {

inline constexpr std::int32_t BitmapProgressBarId = 110;
inline constexpr const char* BitmapProgressTemplate = "BMPSAVEPROG";
inline constexpr const char* BitmapProgressTitle = "Save As Bitmap File";

// The small window that shows how far the export is.
class BitmapProgressPort {
public:
    virtual ~BitmapProgressPort() = default;
    virtual void open(std::int32_t rangeMax) = 0; // the bar runs from 0 to rangeMax
    virtual void setPosition(std::int32_t position) = 0;
    virtual void close() = 0;
};

class NullBitmapProgress final : public BitmapProgressPort {
public:
    void open(std::int32_t) override {}
    void setPosition(std::int32_t) override {}
    void close() override {}
};

inline constexpr const char* LevelTooLargeForBitmap = "The level is too large for a bitmap file!";
inline constexpr const char* NotEnoughMemoryForBitmap = "Not enough memory to save the bitmap file!";

// Size of the file for a level of width × height fields.
std::uint64_t levelBitmapFileSize(std::int32_t width, std::int32_t height);

// Whether that size fits the 32-bit sizes of the bitmap's header.
bool levelFitsBitmap(std::int32_t width, std::int32_t height);

// Writes the level's picture to `path` through a temporary file that replaces `path` only when
// complete. Without a loaded graphics file nothing is written and "Error on opening a file!" is
// shown; a level too large for the format is refused before anything is written; a file that
// cannot be created or written is reported with "Cannot create file!", and memory running out
// with its own message, the temporary file removed. The header is the graphics file's with the
// picture's own width, height and image size.
bool exportLevelBitmap(const Level& level, const GraphicsFile& graphics, const std::filesystem::path& path,
                       BitmapProgressPort& progress, MessageBoxPort& messages);

} // namespace zx
