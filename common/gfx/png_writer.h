#pragma once
// PNG files through libpng: 8-bit RGB or RGBA, deflate-compressed with adaptive filters, marked
// as sRGB. The same pixels give the same bytes on every run.

#include <filesystem>

#include "common/gfx/rgb_image.h"
#include "common/io/file_io.h"

namespace zx {

// The whole PNG file; an image without pixels (or whose bytes do not match its size) gives nothing.
Bytes encodePng(const RgbImage& image);
Bytes encodePng(const RgbaImage& image);

// Writes the PNG through a temporary file; false if the image is empty or writing fails.
bool writePng(const std::filesystem::path& path, const RgbImage& image);
bool writePng(const std::filesystem::path& path, const RgbaImage& image);

} // namespace zx
