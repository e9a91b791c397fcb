#pragma once
// A picture in 24-bit colour, red, green, blue per pixel, top row first: what a window or a PNG
// file shows.

#include <cstdint>
#include <vector>

namespace zx {

struct RgbImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgb; // width × height × 3 bytes
};

} // namespace zx
