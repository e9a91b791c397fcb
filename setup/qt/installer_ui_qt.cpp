/*
 * Shows the installer's dialogs on Qt and drives its wait cursor, and implements the two message
 * box ports. The installer opens, updates and closes the progress dialog in that order, and the
 * owned dialog lives from open to close. Because no event loop runs between these calls, each one
 * ends by painting pending events while it ignores the user's input. In unattended mode the setup
 * dialog is filled in and confirmed by code.
 */
#include "setup/qt/installer_ui_qt.h"

#include <cstdio>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>

#include "common/qt/message_box_qt.h"
#include "common/qt/qt_text.h"
#include "setup/qt/progress_dialog.h"
#include "setup/qt/setup_dialog.h"

namespace zx {

namespace {

// The installer runs no event loop between its dialogs: let the windows paint what changed
// without taking the user's input.
void paintPending() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

QtInstallerUi::QtInstallerUi(std::optional<UnattendedAnswers> unattended) : unattended_(std::move(unattended)) {}

QtInstallerUi::~QtInstallerUi()
{
    // setWaitCursor pushes at most one override cursor, so the destructor pops it only when it is
    // still pushed.
    if (waiting_) QApplication::restoreOverrideCursor();
}

bool QtInstallerUi::runSetupDialog(SetupDialogModel& model)
{
    SetupDialog dialog(model, QApplication::activeWindow());
    if (!unattended_) {
        if (setupDialogShown)
            QMetaObject::invokeMethod(
                &dialog, [this, &dialog] { setupDialogShown(dialog); }, Qt::QueuedConnection);
        // exec() returns 1 for an accepted dialog; after a cancel the caller's model keeps its
        // values.
        const bool ok = dialog.exec() == 1;
        if (ok) model = dialog.model();
        return ok;
    }
    if (unattended_->destination) dialog.destination().setText(qtText(*unattended_->destination));
    // The dialog is shown and painted only for the callback; OK is clicked either way and the
    // model is read back, so the unattended path always returns true.
    if (setupDialogShown) {
        dialog.show();
        paintPending();
        setupDialogShown(dialog);
    }
    dialog.okButton().click();
    model = dialog.model();
    return true;
}

void QtInstallerUi::openProgressDialog(const SetupProgressModel& model)
{
    // Opening again destroys the previous progress dialog, and updates made before any open are
    // ignored.
    progress_ = std::make_unique<SetupProgressDialog>(model, QApplication::activeWindow());
    progress_->show();
    paintPending();
}

void QtInstallerUi::updateProgressDialog(const SetupProgressModel& model)
{
    if (!progress_) return;
    progress_->display(model);
    paintPending();
    if (progressShown) progressShown(*progress_, model);
}

void QtInstallerUi::closeProgressDialog()
{
    progress_.reset();
    paintPending();
}

void QtInstallerUi::setWaitCursor(bool waiting)
{
    // Repeated calls with the same state do nothing, which keeps the override cursor stack at most
    // one deep.
    if (waiting == waiting_) return;
    waiting_ = waiting;
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
    paintPending();
}

MessageAnswer ActiveWindowMessageBox::messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                                 MessageButtons buttons)
{
    return showMessageBox(QApplication::activeWindow(), text, caption, icon, buttons);
}

MessageAnswer UnattendedMessageBox::messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                               MessageButtons buttons)
{
    // "%.*s" prints a string_view with its length, since its data need not end in a null
    // character.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
    return SilentMessageBox().messageBox(text, caption, icon, buttons);
}

} // namespace zx
