#include "common/qt/centre_on_screen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zx {

void centreOnScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = window.frameGeometry();
    const int x = std::max((area.width() - frame.width()) / 2, 0);
    const int y = std::max((area.height() - frame.height()) / 2 - 10, 0);
    window.move(area.x() + x, area.y() + y);
}

} // namespace zx
