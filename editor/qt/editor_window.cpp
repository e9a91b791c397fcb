#include "editor/qt/editor_window.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "common/qt/client_surface_widget.h"
#include "common/qt/model_dialog.h"
#include "common/qt/qt_text.h"
#include "common/qt/virtual_key_qt.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/qt/editor_dialogs.h"
#include "editor/qt/window_templates.h"

#ifndef ZARNIX_VERSION
#define ZARNIX_VERSION "0.0.0"
#endif

namespace zx {

namespace {

std::size_t indexOf(ToolWindow window) { return static_cast<std::size_t>(window); }

// Mouse positions travel as two signed 16-bit values.
std::int16_t messageCoordinate(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                                                static_cast<int>(std::numeric_limits<std::int16_t>::max())));
}

std::uint16_t clientExtent(int value) { return static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF)); }

std::int32_t buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return ButtonLeft;
    case Qt::MiddleButton: return ButtonMiddle;
    case Qt::RightButton: return ButtonRight;
    default: return ButtonNone;
    }
}

} // namespace

// The export's progress window: a modeless window with one bar, centred, without buttons.
class EditorWindow::ProgressWindow final : public BitmapProgressPort {
public:
    explicit ProgressWindow(QWidget& owner) : owner_(owner) {}
    ~ProgressWindow() override { close(); }

    void open(std::int32_t rangeMax) override
    {
        close();
        model_ = std::make_unique<BitmapProgressDialog>(rangeMax);
        DialogOptions options = editorToolWindowOptions();
        options.closeButton = false;
        options.placement = DialogPlacement::Centre;
        window_ = new ModelDialog(*model_, options, &owner_);
        window_->build();
        window_->show();
        bar_ = qobject_cast<QProgressBar*>(window_->controlWidget(BitmapProgressBarId));
        shownStep_ = -1;
        // The export runs without returning to the event loop: let every window finish its painting
        // first, so the screen is whole while it works.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    void setPosition(std::int32_t position) override
    {
        if (!bar_) return;
        bar_->setValue(position);
        // Redrawn at once, but only when the bar has visibly grown: a big level has 8192 rows.
        const std::int32_t range = std::max(bar_->maximum() - bar_->minimum(), 1);
        const std::int64_t step = static_cast<std::int64_t>(position - bar_->minimum()) * 200 / range;
        if (step != shownStep_) {
            shownStep_ = step;
            bar_->repaint();
        }
    }

    void close() override
    {
        if (window_) {
            window_->hide();
            delete window_;
        }
        window_ = nullptr;
        bar_ = nullptr;
        model_.reset();
    }

    ModelDialog* window() const { return window_; }

private:
    QWidget& owner_;
    std::unique_ptr<BitmapProgressDialog> model_;
    ModelDialog* window_ = nullptr;
    QProgressBar* bar_ = nullptr;
    std::int64_t shownStep_ = -1;
};

EditorWindow::EditorWindow() : ProgramWindow(EditorMenu, editorDialogOptions())
{
    setObjectName(QLatin1String(EditorWindowClass));

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The client tracks the mouse: fields being pasted follow the pointer without a button held.
    client_->setObjectName(QStringLiteral("client"));
    grid->addWidget(client_, 0, 0);
    for (const ScrollBarId bar : {ScrollBarId::Horizontal, ScrollBarId::Vertical}) {
        const bool horizontal = bar == ScrollBarId::Horizontal;
        auto* sb = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, central);
        sb->setObjectName(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
        sb->setFocusPolicy(Qt::NoFocus);
        sb->setEnabled(false);
        connect(sb, &QScrollBar::actionTriggered, this, [this, bar](int action) { scrollAction(bar, action); });
        connect(sb, &QScrollBar::sliderReleased, this, [this, bar] { thumbReleased(bar); });
        scrollBars_[static_cast<std::size_t>(bar)] = sb;
        if (horizontal) grid->addWidget(sb, 1, 0);
        else grid->addWidget(sb, 0, 1);
    }
    setCentralWidget(central);
    progress_ = std::make_unique<ProgressWindow>(*this);
}

EditorWindow::~EditorWindow()
{
    progress_.reset();
    dropToolWindows();
}

void EditorWindow::attach(LevelEditor& editor)
{
    editor_ = &editor;
    client_->setSurfaceSource([&editor] { return &editor.view().state().surface; });
}

void EditorWindow::detach()
{
    // The tool windows show models the editor owns.
    dropToolWindows();
    progress_->close();
    editor_ = nullptr;
    client_->setSurfaceSource({});
}

void EditorWindow::dropToolWindows()
{
    for (ModelDialog*& w : toolWindows_) {
        if (!w) continue;
        w->closed = {};
        w->moved = {};
        w->hide();
        delete w;
        w = nullptr;
    }
    teleportPrompt_.reset();
}

QScrollBar& EditorWindow::scrollBar(ScrollBarId bar) const { return *scrollBars_[static_cast<std::size_t>(bar)]; }

ModelDialog* EditorWindow::toolWindow(ToolWindow window) const { return toolWindows_[indexOf(window)]; }

// ---- Painting -----------------------------------------------------------------------------------

void EditorWindow::paintClient(bool) { editor_->onPaint(); }

void EditorWindow::surfaceChanged() { client_->update(); }

// ---- Scroll bars ----------------------------------------------------------------------------------

void EditorWindow::setScrollBar(ScrollBarId bar, const ScrollBarSettings& s)
{
    scrollSettings_[static_cast<std::size_t>(bar)] = s;
    QScrollBar& sb = scrollBar(bar);
    const QSignalBlocker quiet(sb);
    // A Qt bar's maximum is the last position of the page's first line, not the last line.
    sb.setRange(s.min, std::max(s.min, s.max - s.page + 1));
    sb.setPageStep(s.page);
    sb.setSingleStep(1);
    sb.setSliderPosition(s.position);
    sb.setValue(s.position);
    // A bar that cannot scroll stays, greyed.
    sb.setEnabled(s.page < s.max - s.min + 1);
}

void EditorWindow::scrollAction(ScrollBarId bar, int action)
{
    QScrollBar& sb = scrollBar(bar);
    std::int32_t request = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: request = SbLineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: request = SbLineDown; break;
    case QAbstractSlider::SliderPageStepSub: request = SbPageUp; break;
    case QAbstractSlider::SliderPageStepAdd: request = SbPageDown; break;
    case QAbstractSlider::SliderMove:
        // A dragged thumb moves alone; the view follows when it is let go.
        if (sb.isSliderDown()) return;
        request = SbThumbPosition; // the wheel over the bar: a jump to where the thumb went
        break;
    default: request = SbThumbPosition; break;
    }
    if (live()) {
        const auto thumb = static_cast<std::uint16_t>(std::clamp(sb.sliderPosition(), 0, 0xFFFF));
        if (bar == ScrollBarId::Horizontal) editor_->onHScroll(request, thumb);
        else editor_->onVScroll(request, thumb);
    }
    // The editor owns the numbers: the bar shows what it set, not what Qt worked out itself.
    sb.setSliderPosition(scrollSettings_[static_cast<std::size_t>(bar)].position);
}

void EditorWindow::thumbReleased(ScrollBarId bar)
{
    QScrollBar& sb = scrollBar(bar);
    if (!live()) return;
    const auto thumb = static_cast<std::uint16_t>(std::clamp(sb.sliderPosition(), 0, 0xFFFF));
    if (bar == ScrollBarId::Horizontal) editor_->onHScroll(SbThumbPosition, thumb);
    else editor_->onVScroll(SbThumbPosition, thumb);
}

// ---- Events of the client area --------------------------------------------------------------------

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != client_ || !live()) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        // A menu, another window or a dialog took the focus: with it goes the mouse, and the
        // release of a button held now would reach someone else.
        editor_->onCancelMode();
        break;
    case QEvent::Resize: editor_->onSize(clientExtent(client_->width()), clientExtent(client_->height())); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the window class takes no double clicks: a second press
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const std::int32_t button = buttonNumber(mouse->button());
        if (button == ButtonNone) break;
        const QPoint p = mouse->position().toPoint();
        if (event->type() == QEvent::MouseButtonRelease)
            editor_->onButtonUp(button, messageCoordinate(p.x()), messageCoordinate(p.y()));
        else editor_->onButtonDown(button, messageCoordinate(p.x()), messageCoordinate(p.y()));
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        editor_->onMouseMove(messageCoordinate(p.x()), messageCoordinate(p.y()));
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Steps of 120 per notch, as the wheel message counts; a tilt wheel turns sideways.
        const QPoint angle = wheel->angleDelta();
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        const QPoint p = wheel->position().toPoint();
        const bool sideways = angle.y() == 0 && angle.x() != 0;
        editor_->onMouseWheel(delta, messageCoordinate(p.x()), messageCoordinate(p.y()),
                              (wheel->modifiers() & Qt::ControlModifier) != 0,
                              sideways || (wheel->modifiers() & Qt::ShiftModifier) != 0);
        return true;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool EditorWindow::event(QEvent* event)
{
    // Another window came to the front (the client may not have held the focus).
    if (event->type() == QEvent::WindowDeactivate && live()) editor_->onCancelMode();
    return QMainWindow::event(event);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    const std::int32_t vk = virtualKeyFor(event->key(), event->modifiers());
    if (vk == 0 || !live()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    editor_->onKeyDown(vk);
}

// ---- Menu, title, window life ----------------------------------------------------------------------

// Qt shows "*" in place of "[*]" while the window is marked modified.
void EditorWindow::setWindowTitle(std::string_view title)
{
    QMainWindow::setWindowTitle(QStringLiteral("[*]") + qtText(title));
}

void EditorWindow::showModified(bool modified) { setWindowModified(modified); }

void EditorWindow::menuCommand(std::int32_t id) { editor_->onCommand(id); }

void EditorWindow::windowTimer(std::int32_t id) { editor_->onWindowTimer(id); }

void EditorWindow::closeRequested() { editor_->onClose(); }

void EditorWindow::beforeDestroy()
{
    // The tool windows belong to the main window and go with it.
    dropToolWindows();
    progress_->close();
}

void EditorWindow::windowDestroyed() { editor_->onDestroy(); }

// ---- Tool windows ------------------------------------------------------------------------------------

void EditorWindow::openToolWindow(ToolWindow window, ScreenPoint position)
{
    if (!editor_ || toolWindows_[indexOf(window)]) return;
    DialogModel* model = nullptr;
    switch (window) {
    case ToolWindow::Toolbox: model = &editor_->toolbox(); break;
    case ToolWindow::MouseButtons: model = &editor_->mouseButtons(); break;
    case ToolWindow::TeleportPrompt:
        teleportPrompt_ = std::make_unique<TeleportPromptDialog>();
        model = teleportPrompt_.get();
        break;
    }
    auto* w = new ModelDialog(*model, editorToolWindowOptions(), this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->build();
    if (position == NoRememberedPosition) {
        // Where the templates put them: the Toolbox and the Mouse Buttons at the top right of the
        // main window, one under the other; the prompt near the top left, over the level.
        const QRect area = geometry();
        const int right = area.x() + area.width() - 24;
        switch (window) {
        case ToolWindow::Toolbox: w->move(right - w->width(), area.y() + 40); break;
        case ToolWindow::MouseButtons: {
            const ModelDialog* toolbox = toolWindows_[indexOf(ToolWindow::Toolbox)];
            const int top = toolbox ? toolbox->frameGeometry().bottom() + 16 : area.y() + 40;
            w->move(right - w->width(), top);
            break;
        }
        case ToolWindow::TeleportPrompt: w->move(area.x() + 40, area.y() + 80); break;
        }
    } else {
        w->move(position.x, position.y);
    }
    w->moved = [this, window](QPoint p) {
        if (live()) editor_->onToolWindowMoved(window, ScreenPoint{p.x(), p.y()});
    };
    w->closed = [this, window](QPoint p) {
        toolWindows_[indexOf(window)] = nullptr;
        if (live()) editor_->onToolWindowClosed(window, ScreenPoint{p.x(), p.y()});
    };
    toolWindows_[indexOf(window)] = w;
    w->show();
}

void EditorWindow::closeToolWindow(ToolWindow window)
{
    if (ModelDialog* w = toolWindows_[indexOf(window)]) w->close();
}

void EditorWindow::refreshToolbox()
{
    if (ModelDialog* w = toolWindows_[indexOf(ToolWindow::Toolbox)]) w->refresh();
}

// ---- Message boxes, dialogs, help ------------------------------------------------------------------

// The editor's boxes come before its window shows (recovery at start): those centre on the screen.
QWidget* EditorWindow::messageParent(MessageOwner owner)
{
    if (owner == MessageOwner::MainWindow && !isVisible()) return nullptr;
    return ProgramWindow::messageParent(owner);
}

BitmapProgressPort& EditorWindow::bitmapProgress() { return *progress_; }

void EditorWindow::showAbout()
{
    AboutDialog about(ZARNIX_VERSION);
    runDialog(about);
}

} // namespace zx
