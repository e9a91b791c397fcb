#pragma once
// The client surface as a 32-bit image for the screen. The 256 colours are converted once per
// palette change, and a frame converts only the runs of pixels that changed since the last one
// (one table look-up per pixel) into an image kept between frames.

#include <cstdint>
#include <vector>

#include <QImage>

#include "common/gfx/client_surface.h"

namespace zx {

class SurfaceImage {
public:
    // The surface as the screen shows it. The image stays valid until the next call.
    const QImage& convert(const ClientSurface& surface);

private:
    void convertRun(const std::uint8_t* src, QRgb* dst, std::int32_t count) const;

    QImage image_;
    Palette palette_{};
    bool haveTable_ = false;
    XrgbTable table_{}; // the same 0xFFRRGGBB form as QRgb
    std::vector<std::uint8_t> shown_; // the indices the image shows
};

} // namespace zx
