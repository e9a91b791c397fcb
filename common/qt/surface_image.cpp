#include "common/qt/surface_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QPaintEngine>
#include <QPainter>

namespace zx {

namespace {

// Pixels compared together: a tick changes the picture in sprite-sized pieces.
constexpr std::int32_t Run = 32;
// Rows whose changed runs are reported together, neighbouring runs joined, so that a region takes
// a band's pieces at once; taller bands would repaint more that did not change.
constexpr std::int32_t Band = 8;
// The most of the enlarged picture drawn at once: small enough to stay in the cache between
// being written and being copied to the painter's device.
constexpr std::int32_t StripeBytes = 128 * 1024;

// One row of colours, each pixel K times: the common factors get a loop the compiler unrolls.
template <std::int32_t K>
void widen(const XrgbTable& table, const std::uint8_t* src, QRgb* dst, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i, dst += K) {
        const QRgb colour = table[src[i]];
        for (std::int32_t j = 0; j < K; ++j) dst[j] = colour;
    }
}

} // namespace

void SurfaceImage::takeFrame(const ClientSurface& surface, std::int32_t scale)
{
    const std::int32_t w = surface.width();
    const std::int32_t h = surface.height();
    scale = std::max(scale, 1);
    changed_.clear();
    if (w <= 0 || h <= 0) {
        width_ = height_ = 0;
        shown_.clear();
        return;
    }
    bool whole = scale != scale_ || w != width_ || h != height_;
    width_ = w;
    height_ = h;
    scale_ = scale;
    if (!haveTable_ || surface.palette != palette_) {
        table_ = xrgbTable(surface.palette);
        palette_ = surface.palette;
        haveTable_ = true;
        whole = true;
    }
    const std::span<const std::uint8_t> in = surface.pixels.pixels();
    if (whole || shown_.size() != in.size()) {
        shown_.assign(in.begin(), in.end());
        changed_.emplace_back(QPoint(0, 0), size());
        return;
    }
    const auto width = static_cast<std::size_t>(w);
    const std::int32_t columns = (w + Run - 1) / Run;
    bandColumns_.resize(static_cast<std::size_t>(columns));
    for (std::int32_t top = 0; top < h; top += Band) {
        std::int32_t first = -1;
        std::int32_t last = -1;
        for (std::int32_t y = top; y < std::min(top + Band, h); ++y) {
            const std::uint8_t* src = in.data() + static_cast<std::size_t>(y) * width;
            std::uint8_t* old = shown_.data() + static_cast<std::size_t>(y) * width;
            if (std::memcmp(src, old, width) == 0) continue;
            if (first < 0) {
                first = y;
                std::fill(bandColumns_.begin(), bandColumns_.end(), std::uint8_t{0});
            }
            last = y;
            for (std::int32_t x = 0, c = 0; x < w; x += Run, ++c) {
                const auto n = static_cast<std::size_t>(std::min(Run, w - x));
                if (std::memcmp(src + x, old + x, n) == 0) continue;
                std::memcpy(old + x, src + x, n);
                bandColumns_[static_cast<std::size_t>(c)] = 1;
            }
        }
        if (first < 0) continue;
        // Each span of neighbouring changed runs, as tall as the band's changed rows.
        for (std::int32_t c = 0; c < columns;) {
            if (!bandColumns_[static_cast<std::size_t>(c)]) {
                ++c;
                continue;
            }
            std::int32_t end = c;
            while (end < columns && bandColumns_[static_cast<std::size_t>(end)]) ++end;
            const std::int32_t left = c * Run;
            const std::int32_t right = std::min(end * Run, w);
            changed_.emplace_back(left * scale_, first * scale_, (right - left) * scale_, (last + 1 - first) * scale_);
            c = end;
        }
    }
}

void SurfaceImage::widenRow(std::int32_t x, std::int32_t y, std::int32_t count, QRgb* out) const
{
    static_assert(sizeof(QRgb) == sizeof(std::uint32_t));
    const std::uint8_t* src = shown_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x;
    switch (scale_) {
    case 1: toXrgb32(table_, src, out, static_cast<std::size_t>(count)); break;
    case 2: widen<2>(table_, src, out, count); break;
    case 3: widen<3>(table_, src, out, count); break;
    case 4: widen<4>(table_, src, out, count); break;
    default:
        for (std::int32_t i = 0; i < count; ++i) out = std::fill_n(out, scale_, table_[src[i]]);
    }
}

void SurfaceImage::fill(QRect area, QRgb* out, qsizetype stride)
{
    const std::int32_t k = scale_;
    // The surface columns the area reaches, and how far into the first one it starts.
    const std::int32_t column = area.left() / k;
    const std::int32_t columns = area.right() / k + 1 - column;
    const std::int32_t skip = area.left() - column * k;
    const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    row_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(k));
    // The k rows of a surface row are one widened row, then copies of it.
    std::int32_t widened = -1;
    const QRgb* source = nullptr;
    for (std::int32_t y = area.top(); y <= area.bottom(); ++y, out += stride) {
        if (y / k != widened) {
            widened = y / k;
            widenRow(column, widened, columns, row_.data());
            source = row_.data() + skip;
        }
        std::memcpy(out, source, rowBytes);
    }
}

// The painter's own image, when the picture can be written straight into it as a plain copy
// would put it there: with where the picture's corner at `origin` lands in it, and the part of
// it the painter may paint (a widget's, at most). Going through a temporary image and drawImage
// writes every pixel twice, and at k = 3 that second copy is the largest part of a busy tick's
// display.
SurfaceImage::Target SurfaceImage::directTarget(QPainter& painter, QPointF origin)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() < 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return {};
    auto* image = static_cast<QImage*>(device);
    // Opaque 0xFFRRGGBB pixels are the same in all three.
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return {};
    // One to one, give or take the rounding of a scale and its inverse, onto a whole pixel.
    constexpr qreal Slack = 1e-6;
    const QTransform t = painter.deviceTransform();
    if (t.isRotating() || t.type() == QTransform::TxProject || std::abs(t.m11() - 1) > Slack ||
        std::abs(t.m22() - 1) > Slack)
        return {};
    const QPointF at = t.map(origin);
    const QPoint corner = at.toPoint();
    if (std::abs(at.x() - corner.x()) > Slack || std::abs(at.y() - corner.y()) > Slack) return {};
    // Qt clips to the region being painted; its outline is as good here, where every pixel
    // inside it is the picture's own.
    const QRegion clip = engine->systemClip();
    return {image, corner, clip.isEmpty() ? image->rect() : image->rect() & clip.boundingRect()};
}

void SurfaceImage::draw(QPainter& painter, QPointF origin, QRect area)
{
    area &= QRect(QPoint(0, 0), size());
    if (area.isEmpty()) return;
    if (const Target target = directTarget(painter, origin); target.image) {
        const QRect into = area.translated(target.corner) & target.bounds;
        if (into.isEmpty()) return;
        const qsizetype stride = target.image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        fill(into.translated(-target.corner), reinterpret_cast<QRgb*>(target.image->scanLine(into.top())) + into.left(),
             stride);
        return;
    }
    const std::int32_t w = area.width();
    const std::int32_t stripeRows =
        std::clamp(StripeBytes / (w * static_cast<std::int32_t>(sizeof(QRgb))), 1, area.height());
    scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(stripeRows));
    for (std::int32_t top = area.top(); top <= area.bottom(); top += stripeRows) {
        const std::int32_t rows = std::min(stripeRows, area.bottom() + 1 - top);
        fill(QRect(area.left(), top, w, rows), scratch_.data(), w);
        const QImage stripe(reinterpret_cast<const uchar*>(scratch_.data()), w, rows,
                            static_cast<qsizetype>(w) * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32);
        painter.drawImage(origin + QPointF(area.left(), top), stripe);
    }
}

QRegion pieceRegion(const std::vector<QRect>& pieces, QPointF origin, qreal ratio)
{
    // A band's pieces share their rows, so grown to whole units they still do, and a band goes
    // into a region at once; those that now touch or overlap are joined first.
    QRegion region;
    std::vector<QRect> band;
    const auto addBand = [&region, &band] {
        if (band.empty()) return;
        QRegion rows;
        rows.setRects(band.data(), static_cast<int>(band.size()));
        region += rows;
        band.clear();
    };
    for (const QRect& piece : pieces) {
        const QRect r = QRectF((origin.x() + piece.x()) / ratio, (origin.y() + piece.y()) / ratio,
                               piece.width() / ratio, piece.height() / ratio)
                            .toAlignedRect();
        if (!band.empty() && band.back().top() == r.top() && band.back().bottom() == r.bottom()) {
            if (r.left() <= band.back().right() + 1) {
                band.back().setRight(std::max(band.back().right(), r.right()));
                continue;
            }
        } else {
            addBand();
        }
        band.push_back(r);
    }
    addBand();
    return region;
}

} // namespace zx
