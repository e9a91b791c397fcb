#pragma once
// Shows a window's client surface: the 8-bit picture goes through its palette on every paint.
// Whoever owns the surface may redraw it first (the program's own paint work) through a hook.
// The picture may be enlarged by a whole factor k: each surface pixel is then k × k pixels (of
// the device, whatever its pixel ratio, if asked), from the top left corner or centred in the window.

#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>
#include <QRegion>
#include <QWidget>

#include "common/gfx/client_surface.h"
#include "common/qt/surface_image.h"

namespace zx {

class ClientSurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClientSurfaceWidget(QWidget* parent = nullptr);

    // The surface to show, asked for on every paint (it may be replaced or not exist yet).
    void setSurfaceSource(std::function<const ClientSurface*()> source) { source_ = std::move(source); }
    // Runs at the start of every paint, before the surface is shown.
    void setPaintHook(std::function<void()> hook) { hook_ = std::move(hook); }
    // Shown where the surface does not reach.
    void setBackground(QColor colour) { background_ = colour; }

    // Counts the scale and the places below in pixels of the device rather than in Qt's units,
    // so that a surface pixel stays a whole block at a fractional desktop scale. Off by default.
    void setInDevicePixels(bool on);
    void setScale(std::int32_t scale);
    std::int32_t scale() const { return scale_; }
    // Centred in the whole window (full screen) rather than shown from this widget's corner.
    void setCentred(bool centred);

    // Where the surface's top left corner is, in device pixels from this widget's: always on a
    // whole pixel of the device.
    QPointF surfaceOrigin() const;
    // The surface pixel under a point of this widget (in Qt's units); outside the surface too.
    QPoint surfacePoint(QPointF position) const;
    // How many whole surface pixels this widget has room for.
    QSize surfaceRoom() const;

    // Asks for a paint of only what changed in the surface since it was last shown: a tick
    // changes a few sprites, and copying the whole enlarged picture each time would cost more
    // than the tick itself.
    void showChanges();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const ClientSurface*()> source_;
    std::function<void()> hook_;
    QColor background_{192, 192, 192};
    qreal ratio() const { return inDevicePixels_ ? devicePixelRatioF() : 1.0; }
    QPointF cornerInWindow() const;
    // Asks for a paint of what the last conversion changed outside `covered`.
    void askForChanges(const QRegion& covered);

    std::int32_t scale_ = 1;
    bool centred_ = false;
    bool inDevicePixels_ = false;
    SurfaceImage image_; // kept between paints: a tick repaints many times a second
};

} // namespace zx
