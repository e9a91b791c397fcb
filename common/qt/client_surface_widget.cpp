#include "common/qt/client_surface_widget.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

namespace zx {

namespace {

// Qt's sizes times a fractional pixel ratio land a hair beside whole device pixels.
constexpr qreal Slack = 1e-6;

std::int32_t devicePixels(qreal logical, qreal ratio)
{
    return static_cast<std::int32_t>(std::floor(logical * ratio + Slack));
}

} // namespace

ClientSurfaceWidget::ClientSurfaceWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is ours: no background fill by Qt before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientSurfaceWidget::setInDevicePixels(bool on)
{
    inDevicePixels_ = on;
    update();
}

void ClientSurfaceWidget::setScale(std::int32_t scale)
{
    scale = std::max(scale, 1);
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

void ClientSurfaceWidget::setCentred(bool centred)
{
    if (centred == centred_) return;
    centred_ = centred;
    update();
}

// This widget's corner in the window, in device pixels: at a fractional pixel ratio it may fall
// between two of them.
QPointF ClientSurfaceWidget::cornerInWindow() const
{
    const QPoint corner = mapTo(window(), QPoint(0, 0));
    return QPointF(corner) * ratio();
}

QPointF ClientSurfaceWidget::surfaceOrigin() const
{
    const QPointF corner = cornerInWindow();
    // The first whole device pixel of this widget, or the middle of the window.
    QPointF at(std::ceil(corner.x() - Slack), std::ceil(corner.y() - Slack));
    const ClientSurface* surface = source_ ? source_() : nullptr;
    if (centred_ && surface) {
        const qreal r = ratio();
        const QWidget* top = window();
        at.setX(std::max(0, (devicePixels(top->width(), r) - surface->width() * scale_) / 2));
        at.setY(std::max(0, (devicePixels(top->height(), r) - surface->height() * scale_) / 2));
    }
    return at - corner;
}

QPoint ClientSurfaceWidget::surfacePoint(QPointF position) const
{
    const QPointF device = position * ratio() - surfaceOrigin();
    const auto along = [this](qreal d) { return static_cast<std::int32_t>(std::floor(d / scale_ + Slack)); };
    return {along(device.x()), along(device.y())};
}

QSize ClientSurfaceWidget::surfaceRoom() const
{
    const qreal r = ratio();
    const QPointF corner = cornerInWindow();
    const auto room = [this, r](qreal from, std::int32_t length) {
        return (devicePixels(from / r + length, r) - static_cast<std::int32_t>(std::ceil(from - Slack))) / scale_;
    };
    return {room(corner.x(), width()), room(corner.y(), height())};
}

void ClientSurfaceWidget::showChanges()
{
    const ClientSurface* surface = source_ ? source_() : nullptr;
    if (!surface || surface->width() <= 0 || surface->height() <= 0) {
        update();
        return;
    }
    image_.takeFrame(*surface, scale_);
    askForChanges(QRegion());
}

void ClientSurfaceWidget::askForChanges(const QRegion& covered)
{
    if (image_.changed().empty()) return;
    QRegion missed = pieceRegion(image_.changed(), surfaceOrigin(), ratio());
    if (!covered.isEmpty()) missed -= covered;
    if (!missed.isEmpty()) update(missed);
}

void ClientSurfaceWidget::paintEvent(QPaintEvent* event)
{
    if (hook_) hook_();
    QPainter painter(this);
    const ClientSurface* surface = source_ ? source_() : nullptr;
    if (!surface || surface->width() <= 0 || surface->height() <= 0) {
        painter.fillRect(rect(), background_);
        return;
    }
    const qreal ratio = this->ratio();
    image_.takeFrame(*surface, scale_);
    // The paint hook or a change nobody announced may have touched the surface outside the area
    // this paint covers: it is shown by the next one.
    askForChanges(event->region());
    const QPointF origin = surfaceOrigin();
    const QSize size = image_.size();
    const QRectF shown(origin.x() / ratio, origin.y() / ratio, size.width() / ratio, size.height() / ratio);
    // Around it the background, overlapping it by a hair at most: the picture is drawn over that.
    const QRectF all(rect());
    if (shown.top() > 0) painter.fillRect(QRectF(0, 0, all.width(), shown.top()), background_);
    if (shown.bottom() < all.height())
        painter.fillRect(QRectF(0, shown.bottom(), all.width(), all.height() - shown.bottom()), background_);
    if (shown.left() > 0) painter.fillRect(QRectF(0, shown.top(), shown.left(), shown.height()), background_);
    if (shown.right() < all.width())
        painter.fillRect(QRectF(shown.right(), shown.top(), all.width() - shown.right(), shown.height()), background_);
    // Drawn in the device's own pixels: a plain copy to a whole pixel, never a resampling; only
    // the pieces this paint covers.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& piece : event->region()) {
        // The piece in the picture's pixels, grown to whole ones.
        const QRectF inPicture(QPointF(piece.topLeft()) * ratio - origin, QSizeF(piece.size()) * ratio);
        image_.draw(painter, origin, inPicture.toAlignedRect());
    }
}

} // namespace zx
