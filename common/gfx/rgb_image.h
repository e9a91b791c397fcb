#pragma once
// Pictures in 24-bit colour (red, green, blue per pixel) and in 32-bit colour with coverage (red,
// green, blue, alpha, not premultiplied), top row first: what a window, an icon or a PNG file shows.

#include <cstdint>
#include <vector>

namespace zx {

struct RgbImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgb; // width × height × 3 bytes
};

struct RgbaImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgba; // width × height × 4 bytes; alpha 0 is transparent
};

} // namespace zx
