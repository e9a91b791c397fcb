#pragma once
// Reads a PNG file's pixels back, so tests compare what a picture shows rather than how its
// encoder packed it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "common/gfx/rgb_image.h"

namespace zx::test {

// Every pixel as RGBA (opaque pictures get alpha 255); nothing if the bytes are not a PNG.
std::optional<RgbaImage> decodePng(std::span<const std::uint8_t> png);
std::optional<RgbaImage> readPng(const std::filesystem::path& file);

// The colour type byte of the header (2 RGB, 6 RGBA, ...), or -1 if the bytes are not a PNG.
int pngColourType(std::span<const std::uint8_t> png);

} // namespace zx::test
