#pragma once
// Shows a window's client surface: the 8-bit picture goes through its palette on every paint.
// Whoever owns the surface may redraw it first (the program's own paint work) through a hook.

#include <functional>
#include <vector>

#include <QColor>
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const ClientSurface*()> source_;
    std::function<void()> hook_;
    QColor background_{192, 192, 192};
    SurfaceImage image_; // kept between paints: a tick repaints many times a second
};

} // namespace zx
