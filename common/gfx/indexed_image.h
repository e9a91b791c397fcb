#pragma once
// An 8-bit picture of palette indices: the sheet, the back buffer, the editor's field buffer, the
// installer's picture buffer and the window's client area are all one of these. Rows are kept top
// row first with no padding (row y starts at byte y × width); the bitmap files on disk are bottom-up,
// and the readers and writers turn them round.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zx {

class IndexedImage {
public:
    IndexedImage() = default;
    // A picture of the given size filled with `fill`; a size of 0 or less in either direction gives
    // an empty picture (0 × 0), so width × height always matches the bytes held.
    IndexedImage(std::int32_t width, std::int32_t height, std::uint8_t fill = 0)
    {
        if (width <= 0 || height <= 0) return;
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    }

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    bool contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked access; callers stay inside the picture.
    std::uint8_t at(std::int32_t x, std::int32_t y) const { return pixels_[offset(x, y)]; }
    std::uint8_t& at(std::int32_t x, std::int32_t y) { return pixels_[offset(x, y)]; }

    std::uint8_t* row(std::int32_t y) { return pixels_.data() + offset(0, y); }
    const std::uint8_t* row(std::int32_t y) const { return pixels_.data() + offset(0, y); }

    std::span<std::uint8_t> pixels() { return pixels_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    void fill(std::uint8_t value) { pixels_.assign(pixels_.size(), value); }

    friend bool operator==(const IndexedImage&, const IndexedImage&) = default;

private:
    std::size_t offset(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// The graphics file's picture in memory. Drawing addresses it by the fixed coordinates of
// sheet_map.h; an empty sheet (no file, or a file we could not trust) draws nothing.
using Sheet = IndexedImage;

} // namespace zx
