#include "common/qt/client_surface_widget.h"

#include <QImage>
#include <QPainter>

namespace zx {

ClientSurfaceWidget::ClientSurfaceWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel is ours: no background fill by Qt before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientSurfaceWidget::paintEvent(QPaintEvent*)
{
    if (hook_) hook_();
    QPainter painter(this);
    const ClientSurface* surface = source_ ? source_() : nullptr;
    std::int32_t w = 0;
    std::int32_t h = 0;
    if (surface && surface->width() > 0 && surface->height() > 0) {
        w = surface->width();
        h = surface->height();
        painter.drawImage(0, 0, image_.convert(*surface));
    }
    if (w < width()) painter.fillRect(w, 0, width() - w, height(), background_);
    if (h < height()) painter.fillRect(0, h, std::min(w, width()), height() - h, background_);
}

} // namespace zx
