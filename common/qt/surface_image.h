#pragma once
// The client surface as a 32-bit image for the screen. The 256 colours are converted once per
// palette change, and a frame converts only the runs of pixels that changed since the last one
// (one table look-up per pixel) into an image kept between frames. Enlarged by a whole factor k,
// each surface pixel becomes k × k image pixels, repeated as the runs are converted.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>

#include "common/gfx/client_surface.h"

namespace zx {

class SurfaceImage {
public:
    // The surface as the screen shows it, enlarged by `scale`. The image stays valid until the
    // next call.
    const QImage& convert(const ClientSurface& surface, std::int32_t scale = 1);
    // Where the last call changed the image, in its pixels: all of it after a new size, factor or
    // palette; else strips of whole runs, each as tall as the rows it changed in a row.
    const std::vector<QRect>& changed() const { return changed_; }

private:
    void convertRun(const std::uint8_t* src, QRgb* dst, std::int32_t count) const;
    // The run of a surface row at (x, y), into the k image rows it becomes.
    void convertScaledRun(const std::uint8_t* src, std::int32_t x, std::int32_t y, std::int32_t count);

    QImage image_;
    Palette palette_{};
    bool haveTable_ = false;
    XrgbTable table_{}; // the same 0xFFRRGGBB form as QRgb
    std::vector<std::uint8_t> shown_; // the indices the image shows
    std::int32_t scale_ = 1;
    std::vector<QRect> changed_;
    std::vector<std::int32_t> stripTop_; // per run column, the first changed row of its open strip
};

} // namespace zx
