#include "common/qt/centre_on_screen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zx {

namespace {

// Moves the window by its frame so that its top-left is where place() puts it within the
// screen's area; integer halves round toward zero, also for a window wider than the screen.
template <typename Place>
void placeOnScreen(QWidget& window, Place place)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = window.frameGeometry();
    const QPoint offset = place((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
    window.move(area.topLeft() + offset);
}

} // namespace

void centreOnScreen(QWidget& window)
{
    placeOnScreen(window, [](int x, int y) { return QPoint(std::max(x, 0), std::max(y - 10, 0)); });
}

void centreDialogOnScreen(QWidget& dialog)
{
    placeOnScreen(dialog, [](int x, int y) { return QPoint(x, y); });
}

} // namespace zx
