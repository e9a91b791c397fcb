#include "setup/qt/setup_background_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>

#include "setup/qt/setup_icon.h"

namespace zx {

SetupBackgroundWindow::SetupBackgroundWindow(SetupBackground background, QWidget* parent)
    : ClientSurfaceWidget(parent), background_(std::move(background))
{
    setObjectName(QStringLiteral("QuorvelSetup"));
    setWindowTitle(QStringLiteral("Quorvel Setup"));
    setWindowIcon(setupIcon());
    setCursor(Qt::ArrowCursor);
    // Without a picture the window shows its class background, the desktop's button face, in
    // true colour rather than the nearest palette entry.
    setBackground(QApplication::palette().color(QPalette::Button));
    setSurfaceSource([this]() -> const ClientSurface* { return hasPicture() ? &surface_ : nullptr; });
    setPaintHook([this] { paintTiles(); });
}

void SetupBackgroundWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void SetupBackgroundWindow::paintTiles()
{
    if (!hasPicture()) return;
    if (surface_.width() != width() || surface_.height() != height()) resizeSurface(surface_, width(), height(), 0);
    paintSetupBackground(surface_, background_, 0);
}

} // namespace zx
