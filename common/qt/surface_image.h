#pragma once
// The client surface as the screen shows it: 8-bit pixels through their palette, enlarged by a
// whole factor k so that each surface pixel becomes k × k pixels. A frame only finds out which
// runs of pixels changed since the last one; the colours are looked up (once per pixel, the
// palette turned into a table once per change) when a part of the picture is drawn, straight
// into the painter's device. An enlarged copy of the whole picture would be written and then
// copied again on every tick, which at k = 3 costs more than the tick itself.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include "common/gfx/client_surface.h"

class QPainter;

namespace zx {

class SurfaceImage {
public:
    // Takes the surface as the frame to show, enlarged by `scale`, and finds what changed.
    void takeFrame(const ClientSurface& surface, std::int32_t scale = 1);
    // The enlarged picture's size.
    QSize size() const { return {width_ * scale_, height_ * scale_}; }
    // Where the last call changed the picture, in its pixels: all of it after a new size, factor
    // or palette; else, in bands of rows, the spans of changed runs, each band as tall as its
    // changed rows. They come sorted by top, then left, and do not touch within a band.
    const std::vector<QRect>& changed() const { return changed_; }

    // Draws `area` of the enlarged picture (in its pixels) with the picture's corner at `origin`,
    // a plain copy if the painter's transform is one to one on whole pixels.
    void draw(QPainter& painter, QPointF origin, QRect area);

private:
    // The colours of the surface row y from column x, `count` of them, each k times.
    void widenRow(std::int32_t x, std::int32_t y, std::int32_t count, QRgb* out) const;
    // Writes `area` of the enlarged picture into rows `stride` pixels apart, from `out`.
    void fill(QRect area, QRgb* out, qsizetype stride);
    struct Target {
        QImage* image = nullptr;
        QPoint corner;
        QRect bounds;
    };
    static Target directTarget(QPainter& painter, QPointF origin);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t scale_ = 1;
    Palette palette_{};
    bool haveTable_ = false;
    XrgbTable table_{};               // the same 0xFFRRGGBB form as QRgb
    std::vector<std::uint8_t> shown_; // the indices the picture shows
    std::vector<QRect> changed_;
    std::vector<std::uint8_t> bandColumns_; // per run column, whether it changed in the open band
    std::vector<QRgb> scratch_;             // rows of the enlarged picture on their way to the painter
    std::vector<QRgb> row_;                 // one surface row, widened
};

// The region of a widget that `pieces` of a picture (in device pixels, from SurfaceImage::changed)
// cover when the picture's corner is at `origin` device pixels and a widget unit is `ratio` of
// them: each piece grown to whole units. Built band by band, since joining hundreds of rectangles
// one at a time costs more than copying the whole picture.
QRegion pieceRegion(const std::vector<QRect>& pieces, QPointF origin, qreal ratio);

} // namespace zx
