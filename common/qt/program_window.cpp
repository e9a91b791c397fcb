/*
 * Answers the shared ProgramHost calls with Qt widgets, or with the test hooks when they are set,
 * and passes menu choices, timers and paints to the derived window's virtual calls only while
 * live(). Repaints are gathered in two flags: invalidate() sets them, and paintHook() clears them
 * before paintClient() runs. Closing takes two steps. closeEvent() only asks the program, and
 * destroyMainWindow() later stops the timers, hides the window and sets destroyed_, after which
 * every close is accepted.
 */
#include "common/qt/program_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "common/qt/client_surface_widget.h"
#include "common/qt/file_dialog_qt.h"
#include "common/qt/help_window.h"
#include "common/qt/message_box_qt.h"
#include "common/qt/model_dialog.h"
#include "common/qt/qt_text.h"

namespace zx {

ProgramWindow::ProgramWindow(std::span<const MenuItem> menu, DialogOptions dialogs)
    : dialogs_(std::move(dialogs)), folders_(std::make_unique<DialogFolders>(currentUserFolderEnvironment(), "."))
{
    client_ = new ClientSurfaceWidget(this);
    client_->setBackground(palette().color(QPalette::Button));
    // Strong focus and mouse tracking let the client area take keys and mouse moves with no button
    // held; the event filter shows its events to this window first.
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    client_->setPaintHook([this] { paintHook(); });
    menu_ = std::make_unique<TableMenuBar>(
        *menuBar(), menu,
        [this](std::int32_t id) {
            // Menu choices that arrive with no logic attached, or after destruction, are dropped.
            if (live()) menuCommand(id);
        },
        [this] {
            if (live()) menuOpened();
        });
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::setDialogFolders(DialogFolders folders)
{
    folders_ = std::make_unique<DialogFolders>(std::move(folders));
}

// ---- Painting -----------------------------------------------------------------------------------

void ProgramWindow::paintHook()
{
    // The flags are cleared before paintClient runs, so an invalidate made during the paint sets
    // them again and schedules another paint instead of being lost.
    if (invalid_ && live()) {
        const bool erase = eraseWanted_;
        invalid_ = false;
        eraseWanted_ = false;
        paintClient(erase);
    }
    // Runs after every paint, even when nothing was invalid or no logic is attached.
    clientPainted();
}

void ProgramWindow::invalidate(bool erase)
{
    invalid_ = true;
    // Erase requests add up: one invalidate(true) among several invalidate(false) calls still
    // erases on the next paint.
    eraseWanted_ = eraseWanted_ || erase;
    client_->update();
}

void ProgramWindow::captureMouse(bool capture)
{
    if (capture) client_->grabMouse();
    else client_->releaseMouse();
}

// ---- Title, menu, timers --------------------------------------------------------------------------

void ProgramWindow::setWindowTitle(std::string_view title) { QMainWindow::setWindowTitle(qtText(title)); }

void ProgramWindow::checkMenuItem(std::int32_t id, bool checked) { menu_->check(id, checked); }

void ProgramWindow::enableMenuItem(std::int32_t id, bool enabled) { menu_->enable(id, enabled); }

void ProgramWindow::setTimer(std::int32_t id, std::int32_t milliseconds) { timers_.set(id, milliseconds); }

void ProgramWindow::killTimer(std::int32_t id) { timers_.kill(id); }

// ---- Window life ----------------------------------------------------------------------------------

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    if (!live()) {
        event->accept();
        return;
    }
    // The program decides; it destroys the window itself when it agrees.
    event->ignore();
    closeRequested();
}

void ProgramWindow::destroyMainWindow()
{
    // A second call does nothing, so windowDestroyed is reported at most once.
    if (destroyed_) return;
    timers_.stopAll();
    beforeDestroy();
    hide();
    // The logic hears windowDestroyed while destroyed_ is still false; only after it do events
    // stop reaching the logic.
    if (attached()) windowDestroyed();
    destroyed_ = true;
}

void ProgramWindow::postQuit(std::int32_t exitCode)
{
    // The code is recorded even without a quit function; queuing the quit on the application lets
    // the current event finish before the loop ends.
    quitCode_ = exitCode;
    if (quit)
        QMetaObject::invokeMethod(
            qApp, [q = quit, exitCode] { q(exitCode); }, Qt::QueuedConnection);
}

// ---- Message boxes, dialogs, help ------------------------------------------------------------------

QWidget* ProgramWindow::messageParent(MessageOwner owner)
{
    switch (owner) {
    case MessageOwner::None: return nullptr;
    case MessageOwner::MainWindow: return this;
    // A box owned by a dialog sits on the open modal window, or on the main window when none is
    // open.
    case MessageOwner::Dialog: return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    }
    return this;
}

MessageAnswer ProgramWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                        MessageButtons buttons, MessageOwner owner)
{
    if (hooks.messageResponder) return hooks.messageResponder(text, caption, icon, buttons);
    return showMessageBox(messageParent(owner), text, caption, icon, buttons);
}

std::int32_t ProgramWindow::runDialog(DialogModel& dialog)
{
    if (hooks.dialogRunner) return hooks.dialogRunner(dialog);
    // The window lives only for this call; run() builds it from the model, shows it modally and
    // returns the model's result.
    ModelDialog window(dialog, dialogs_, this);
    return window.run();
}

bool ProgramWindow::fileDialog(const FileDialogRequest& request, std::string& file, std::string* fileName)
{
    if (hooks.fileChooser) return hooks.fileChooser(request, file, fileName);
    // A request from a dialog is owned by the active modal window when one exists.
    QWidget* owner =
        request.ownedByDialog && QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    return runFileDialog(owner, request, *folders_, file, fileName);
}

void ProgramWindow::help(HelpCommand command, std::string_view keyword)
{
    if (command == HelpCommand::Quit) {
        // Quit closes an existing help window but never creates one.
        if (helpWindow_) helpWindow_->closeHelp();
        return;
    }
    // One help window for the program; as our child it closes when the main window goes.
    if (!helpWindow_) {
        // The help window is created by the first request other than Quit and then reused; the
        // event filter lets this window see its events.
        helpWindow_ = new HelpWindow(helpDirectory(), this);
        helpWindow_->installEventFilter(this);
    }
    switch (command) {
    case HelpCommand::Contents: helpWindow_->showContents(); break;
    case HelpCommand::HelpOnHelp: helpWindow_->showUsingHelp(); break;
    case HelpCommand::Key: helpWindow_->showKeyword(keyword); break;
    case HelpCommand::Quit: break;
    }
}

} // namespace zx
