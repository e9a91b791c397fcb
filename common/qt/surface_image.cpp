#include "common/qt/surface_image.h"

#include <algorithm>
#include <cstring>

namespace zx {

namespace {

// Pixels compared and converted together: a tick changes the picture in sprite-sized pieces.
constexpr std::int32_t Run = 32;

// One row of a run, each pixel K times: the common factors get a loop the compiler unrolls.
template <std::int32_t K>
void widen(const XrgbTable& table, const std::uint8_t* src, QRgb* dst, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i, dst += K) {
        const QRgb colour = table[src[i]];
        for (std::int32_t j = 0; j < K; ++j) dst[j] = colour;
    }
}

} // namespace

void SurfaceImage::convertRun(const std::uint8_t* src, QRgb* dst, std::int32_t count) const
{
    static_assert(sizeof(QRgb) == sizeof(std::uint32_t));
    toXrgb32(table_, src, dst, static_cast<std::size_t>(count));
}

void SurfaceImage::convertScaledRun(const std::uint8_t* src, std::int32_t x, std::int32_t y, std::int32_t count)
{
    const std::int32_t k = scale_;
    auto* first = reinterpret_cast<QRgb*>(image_.scanLine(y * k)) + static_cast<std::ptrdiff_t>(x) * k;
    switch (k) {
    case 2: widen<2>(table_, src, first, count); break;
    case 3: widen<3>(table_, src, first, count); break;
    case 4: widen<4>(table_, src, first, count); break;
    default: {
        QRgb* dst = first;
        for (std::int32_t i = 0; i < count; ++i) {
            const QRgb colour = table_[src[i]];
            for (std::int32_t j = 0; j < k; ++j) *dst++ = colour;
        }
    }
    }
    const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(k) * sizeof(QRgb);
    for (std::int32_t r = 1; r < k; ++r)
        std::memcpy(reinterpret_cast<QRgb*>(image_.scanLine(y * k + r)) + static_cast<std::ptrdiff_t>(x) * k, first, bytes);
}

const QImage& SurfaceImage::convert(const ClientSurface& surface, std::int32_t scale)
{
    const std::int32_t w = surface.width();
    const std::int32_t h = surface.height();
    changed_.clear();
    if (w <= 0 || h <= 0) {
        image_ = QImage();
        shown_.clear();
        return image_;
    }
    const std::span<const std::uint8_t> in = surface.pixels.pixels();
    bool whole = false;
    scale = std::max(scale, 1);
    if (scale != scale_ || image_.width() != w * scale || image_.height() != h * scale) {
        image_ = QImage(w * scale, h * scale, QImage::Format_RGB32);
        scale_ = scale;
        whole = true;
    }
    if (!haveTable_ || surface.palette != palette_) {
        table_ = xrgbTable(surface.palette);
        palette_ = surface.palette;
        haveTable_ = true;
        whole = true;
    }
    if (shown_.size() != in.size()) whole = true;

    const auto width = static_cast<std::size_t>(w);
    if (whole) {
        for (std::int32_t y = 0; y < h; ++y) {
            const std::uint8_t* src = in.data() + static_cast<std::size_t>(y) * width;
            if (scale_ == 1)
                convertRun(src, reinterpret_cast<QRgb*>(image_.scanLine(y)), w);
            else
                convertScaledRun(src, 0, y, w);
        }
        shown_.assign(in.begin(), in.end());
        changed_.push_back(image_.rect());
        return image_;
    }
    // A run changed in consecutive rows grows one strip; the strip ends at the first row where
    // that run is unchanged.
    const std::int32_t columns = (w + Run - 1) / Run;
    stripTop_.assign(static_cast<std::size_t>(columns), -1);
    const auto closeStrip = [&](std::int32_t column, std::int32_t endRow) {
        std::int32_t& top = stripTop_[static_cast<std::size_t>(column)];
        if (top < 0) return;
        const std::int32_t x = column * Run;
        const std::int32_t n = std::min(Run, w - x);
        changed_.emplace_back(x * scale_, top * scale_, n * scale_, (endRow - top) * scale_);
        top = -1;
    };
    for (std::int32_t y = 0; y < h; ++y) {
        const std::uint8_t* src = in.data() + static_cast<std::size_t>(y) * width;
        std::uint8_t* old = shown_.data() + static_cast<std::size_t>(y) * width;
        if (std::memcmp(src, old, width) == 0) {
            for (std::int32_t c = 0; c < columns; ++c) closeStrip(c, y);
            continue;
        }
        auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (std::int32_t x = 0, c = 0; x < w; x += Run, ++c) {
            const std::int32_t n = std::min(Run, w - x);
            if (std::memcmp(src + x, old + x, static_cast<std::size_t>(n)) == 0) {
                closeStrip(c, y);
                continue;
            }
            if (scale_ == 1)
                convertRun(src + x, dst + x, n);
            else
                convertScaledRun(src + x, x, y, n);
            std::memcpy(old + x, src + x, static_cast<std::size_t>(n));
            std::int32_t& top = stripTop_[static_cast<std::size_t>(c)];
            if (top < 0) top = y;
        }
    }
    for (std::int32_t c = 0; c < columns; ++c) closeStrip(c, h);
    return image_;
}

} // namespace zx
