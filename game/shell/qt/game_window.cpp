#include "game/shell/qt/game_window.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include "common/help/help_index.h"
#include "common/qt/client_surface_widget.h"
#include "common/qt/help_window.h"
#include "common/qt/qt_text.h"
#include "common/qt/virtual_key_qt.h"
#include "game/shell/display_scale.h"
#include "game/shell/game_shell.h"
#include "game/shell/menu_commands.h"
#include "game/shell/qt/game_dialogs.h"

namespace zx {

namespace {

// Qt's sizes times a fractional pixel ratio land a hair beside whole device pixels.
constexpr qreal Slack = 1e-6;

} // namespace

GameWindow::GameWindow() : ProgramWindow(GameMenu, gameDialogOptions())
{
    setObjectName(QStringLiteral("Zarnix"));
    QMainWindow::setWindowTitle(QStringLiteral("Zarnix"));
    client_->setInDevicePixels(true);
    setCentralWidget(client_);
    // Alt alone arms the menu bar without opening a menu: the menu loop has begun all
    // the same, and its keys no longer reach the game.
    menuBar()->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (!live()) return;
        shell_->onActivateApp(state == Qt::ApplicationActive);
        shell_->releaseAllKeys(); // their releases go to the program in front
    });
}

GameWindow::~GameWindow() = default;

void GameWindow::attach(GameShell& shell, std::function<const ClientSurface*()> surface)
{
    shell_ = &shell;
    surface_ = surface;
    client_->setSurfaceSource(std::move(surface));
}

void GameWindow::detach()
{
    timers_.stopAll();
    shell_ = nullptr;
    surface_ = {};
    client_->setSurfaceSource({});
}

// ---- Painting -----------------------------------------------------------------------------------

void GameWindow::paintClient(bool erase) { shell_->onPaint(erase); }

void GameWindow::clientPainted()
{
    ++paints_;
    if (paints_ == 1 && firstPaint) firstPaint();
}

void GameWindow::updateWindow()
{
    if (invalid() && isVisible()) client_->repaint();
}

void GameWindow::deliverTick()
{
    if (!live()) return;
    shell_->onTickMessage();
    // The tick drew straight into the client surface: show what it changed.
    client_->showChanges();
}

void GameWindow::pollPads()
{
    if (live()) shell_->pollPads();
}

// ---- Window life ----------------------------------------------------------------------------------

void GameWindow::createMainWindow(const MainWindowPlacement& placement)
{
    if (!placement.maximizeBox) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    }
    resize(toQt(placement.clientWidth), toQt(placement.clientHeight) + menuBar()->sizeHint().height());
    move(toQt(placement.frame.x), toQt(placement.frame.y));
    created_ = true;
    applyTrackingLimits();
    if (!shell_) return;
    // The window's creation reports its size and place before anything else happens.
    shell_->onSize(WindowSize::Restored, placement.clientWidth, placement.clientHeight);
    const ScreenMetrics m = screenMetrics();
    shell_->onMove(placement.frame.x + m.cxFrame, placement.frame.y + m.cyFrame + m.cyCaption + m.cyMenu);
}

// The limits are the window's own, so the window manager keeps every resize and a maximised
// window within them. Qt's window sizes leave out the frame and the caption but hold the menu bar.
// The shell's limits are in surface pixels: the client area's are those times the scale, the
// smallest rounded up and the largest down, so that the surface keeps within them.
void GameWindow::applyTrackingLimits()
{
    if (!shell_ || fullScreen_) return;
    const ScreenMetrics m = screenMetrics();
    const std::int32_t frameW = 2 * m.cxFrame;
    const std::int32_t frameH = 2 * m.cyFrame + m.cyCaption + m.cyMenu;
    const TrackingLimits proposed{0, 0, m.cxScreen + frameW, m.cyScreen + frameH};
    const TrackingLimits limits = shell_->onGetMinMaxInfo(proposed);
    const QSize clientMin(toQt(std::max(limits.minWidth - frameW, 0)), toQt(std::max(limits.minHeight - frameH, 0)));
    client_->setMinimumSize(clientMin);
    setMinimumSize(clientMin + QSize(0, m.cyMenu));
    if (limits.maxWidth < proposed.maxWidth || limits.maxHeight < proposed.maxHeight) {
        const auto down = [this](std::int32_t surfacePixels) {
            return std::max(1, static_cast<std::int32_t>(std::floor(surfacePixels * scale_ / ratio() + Slack)));
        };
        const QSize clientMax(down(limits.maxWidth - frameW), down(limits.maxHeight - frameH));
        client_->setMaximumSize(clientMax);
        setMaximumSize(clientMax + QSize(0, m.cyMenu));
    } else {
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

std::int32_t GameWindow::toQt(std::int32_t surfacePixels) const
{
    return static_cast<std::int32_t>(std::ceil(surfacePixels * scale_ / ratio() - Slack));
}

std::int32_t GameWindow::toSurface(std::int32_t qtPixels) const
{
    return static_cast<std::int32_t>(std::floor(qtPixels * ratio() / scale_ + Slack));
}

// ---- Scale and full screen ------------------------------------------------------------------------

void GameWindow::applyDisplay(const DisplayOptions& options)
{
    setWindowScale(zx::windowScale(options, deviceScreen()));
}

// A new factor keeps the surface's size: the window grows or shrinks around it.
void GameWindow::setWindowScale(std::int32_t scale)
{
    const QSize surface = client_->surfaceRoom();
    scale_ = std::max(scale, 1);
    if (fullScreen_ || !created_) {
        if (!fullScreen_) client_->setScale(scale_);
        return;
    }
    client_->setScale(scale_);
    applyTrackingLimits();
    resize(toQt(surface.width()), toQt(surface.height()) + menuBar()->sizeHint().height());
    invalidate(true);
}

void GameWindow::setFullScreen(bool on)
{
    if (!isVisible() && !destroyed()) {
        fullScreenWhenShown_ = on;
        return;
    }
    if (on == fullScreen_ || destroyed() || !created_) return;
    if (on) {
        normalGeometry_ = geometry();
        normalScale_ = scale_;
        fullScreen_ = true;
        // The limits are the window's; the screen is not bound by them.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        client_->setBackground(Qt::black);
        client_->setCentred(true);
        menuBar()->hide();
        showFullScreen();
        fitFullScreen();
    } else {
        // The surface kept its size all along: the window takes back its size and place, or, if
        // the factor changed meanwhile, the surface's size at the new one.
        const QSize surface =
            reportedSize_ ? QSize(std::get<1>(*reportedSize_), std::get<2>(*reportedSize_)) : client_->surfaceRoom();
        fullScreen_ = false;
        client_->setCentred(false);
        client_->setScale(scale_);
        client_->setBackground(palette().color(QPalette::Button));
        menuBar()->show();
        showNormal();
        applyTrackingLimits();
        if (scale_ == normalScale_) setGeometry(normalGeometry_);
        else
            setGeometry(normalGeometry_.x(), normalGeometry_.y(), toQt(surface.width()),
                        toQt(surface.height()) + menuBar()->sizeHint().height());
    }
    invalidate(true);
}

void GameWindow::fitFullScreen()
{
    const ClientSurface* surface = surface_ ? surface_() : nullptr;
    if (!surface) return;
    const auto device = [this](std::int32_t qt) { return static_cast<std::int32_t>(std::floor(qt * ratio() + Slack)); };
    client_->setScale(fullScreenScale(device(width()), device(height()), surface->width(), surface->height()));
    client_->update();
}

void GameWindow::revealMenuBar(bool shown)
{
    if (menuBar()->isVisible() == shown) return;
    menuBar()->setVisible(shown);
}

void GameWindow::showMainWindow()
{
    show();
    if (fullScreenWhenShown_) {
        fullScreenWhenShown_ = false;
        setFullScreen(true);
    }
    client_->setFocus();
    markInvalid();
    updateWindow();
}

void GameWindow::windowDestroyed() { shell_->onDestroy(); }

WindowRect GameWindow::mainWindowRect()
{
    const QRect r = frameGeometry();
    return {toSurface(r.x()), toSurface(r.y()), toSurface(r.width()), toSurface(r.height())};
}

void GameWindow::moveMainWindow(const WindowRect& rect)
{
    move(toQt(rect.x), toQt(rect.y));
    invalidate(true);
}

bool GameWindow::isMainWindowActive() { return isActiveWindow() && QApplication::activeModalWidget() == nullptr; }

bool GameWindow::menuLoopActive() { return QApplication::activePopupWidget() != nullptr; }

void GameWindow::closeRequested() { shell_->onClose(); }

void GameWindow::postCommand(std::int32_t id)
{
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (live()) shell_->onCommand(id);
        },
        Qt::QueuedConnection);
}

void GameWindow::menuCommand(std::int32_t id) { shell_->onCommand(id); }

void GameWindow::menuOpened() { shell_->onMenuSelect(); }

// ---- Sizes, moves and input ---------------------------------------------------------------------

void GameWindow::reportClientPosition()
{
    if (!live()) return;
    const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
    shell_->onMove(toSurface(origin.x()), toSurface(origin.y()));
}

void GameWindow::reportClientSize()
{
    const QSize size = client_->surfaceRoom();
    const WindowSize kind = isMinimized()   ? WindowSize::Minimized
                            : isMaximized() ? WindowSize::Maximized
                                            : WindowSize::Restored;
    const auto now = std::tuple{kind, size.width(), size.height()};
    if (reportedSize_ == now) {
        client_->update();
        return;
    }
    reportedSize_ = now;
    shell_->onSize(kind, size.width(), size.height());
    invalidate(true); // the window class redraws all of it on every size change
}

void GameWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    reportClientPosition();
}

// The palette messages. Being activated is where the system asked a window to realise its palette
// again; a change of the desktop's colours is where another window had changed the palette. The
// client surface's colours are the game's own, so realising them puts back what a change took,
// and the whole area is shown again: the frames take the new system colours at the next paint.
bool GameWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (!live()) return handled;
    switch (event->type()) {
    case QEvent::WindowActivate:
        shell_->onQueryNewPalette();
        client_->update();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        client_->setBackground(palette().color(QPalette::Button));
        shell_->onPaletteChanged(false);
        invalidate(true);
        break;
    default: break;
    }
    return handled;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!live()) return QMainWindow::eventFilter(watched, event);
    if (watched == menuBar() && event->type() == QEvent::FocusIn) shell_->onMenuSelect();
    // Help was a program of its own: going over to it deactivated the game, and the keys held
    // then are let go where the game does not hear it.
    if (watched == helpWindow() && event->type() == QEvent::WindowActivate) {
        shell_->onActivateApp(false);
        shell_->releaseAllKeys();
    }
    if (watched != client_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        // In full screen the surface keeps the window's size and is only shown larger.
        if (fullScreen_) fitFullScreen();
        else reportClientSize();
        break;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // In full screen the menu bar comes down while the pointer touches the top edge and goes
        // once it is back over the game.
        if (fullScreen_) revealMenuBar(mouse->position().y() < 1 && !menuBar()->isVisible());
        const QPoint p = client_->surfacePoint(mouse->position());
        shell_->onMouseMove(p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        const QPoint p = client_->surfacePoint(mouse->position());
        if (event->type() == QEvent::MouseButtonPress) shell_->onButtonDown(p.x(), p.y());
        else shell_->onButtonUp(p.x(), p.y());
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (fullScreen_ && event->key() == Qt::Key_Alt) revealMenuBar(true);
    const std::int32_t vk = virtualKeyFor(event->key(), event->modifiers());
    if (vk == 0 || !live()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::AltModifier) shell_->onSysKeyDown(vk, event->isAutoRepeat());
    else shell_->onKeyDown(vk, event->isAutoRepeat());
}

void GameWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Qt reports a held key as release/press pairs; only the real release counts.
    const std::int32_t vk = virtualKeyFor(event->key(), event->modifiers());
    if (vk == 0 || event->isAutoRepeat() || !live()) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    shell_->onKeyUp(vk);
}

// ---- Timers and help ------------------------------------------------------------------------------

void GameWindow::windowTimer(std::int32_t id) { shell_->onWindowTimer(id); }

// The help pages are read beside the game's other data.
std::filesystem::path GameWindow::helpDirectory() const
{
    return helpDirectoryOf(shell_ ? shell_->state().ProgramDirectory : std::string("."));
}

// ---- Facts about the screen --------------------------------------------

// The screen in device pixels, with the frame's sizes as the shell knows them.
ScreenMetrics GameWindow::deviceScreen() const
{
    ScreenMetrics m;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m.cxScreen =
            static_cast<std::int32_t>(std::floor(screen->geometry().width() * screen->devicePixelRatio() + Slack));
        m.cyScreen =
            static_cast<std::int32_t>(std::floor(screen->geometry().height() * screen->devicePixelRatio() + Slack));
    }
    // Qt tells a frame's size only once the window is shown; these are the classic ones.
    m.cxFrame = 4;
    m.cyFrame = 4;
    m.cyCaption = 19;
    m.cyMenu = menuBar()->sizeHint().height();
    return m;
}

// The shell sees the screen in surface pixels: k times smaller than the device's.
ScreenMetrics GameWindow::screenMetrics()
{
    ScreenMetrics m = deviceScreen();
    m.cxScreen /= scale_;
    m.cyScreen /= scale_;
    return m;
}

std::int32_t GameWindow::displayBitsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 8;
}

std::string GameWindow::shortDate()
{
    return utf8Bytes(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

} // namespace zx
