#pragma once
// A small PNG writer: 8-bit RGB, no interlacing, the image data in uncompressed ("stored") zlib
// blocks. The files are large but need no compression library, and any PNG reader opens them.

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/gfx/rgb_image.h"
#include "common/io/file_io.h"

namespace zx {

std::uint32_t crc32(std::span<const std::uint8_t> bytes);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

// The whole PNG file; an image without pixels (or whose rgb does not match its size) gives nothing.
Bytes encodePng(const RgbImage& image);

// Writes the PNG through a temporary file; false if the image is empty or writing fails.
bool writePng(const std::filesystem::path& path, const RgbImage& image);

} // namespace zx
