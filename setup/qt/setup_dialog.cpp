/*
 * Builds the modal dialog that asks for the install directory: an etched frame with the icon and
 * prompt, an edit prefilled with the proposed destination, and OK and Cancel buttons. OK copies
 * the edit's text into the dialog's own copy of the model and ends with result 1; Cancel ends with
 * 0 and leaves the proposed destination in the model.
 */
#include "setup/qt/setup_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/qt/centre_on_screen.h"
#include "common/qt/dialog_units.h"
#include "common/qt/qt_text.h"
#include "setup/qt/control_name.h"
#include "setup/qt/setup_icon.h"
#include "setup/setup_script.h"

namespace zx {

namespace {

// The template's controls, in dialog units.
constexpr DialogRect FrameRect{7, 7, 186, 48};
constexpr DialogRect IconRect{14, 14, 21, 20};
constexpr DialogRect PromptRect{44, 14, 142, 18};
constexpr DialogRect DestinationRect{44, 35, 142, 12};
constexpr DialogRect OkRect{46, 63, 50, 14};
constexpr DialogRect CancelRect{104, 63, 50, 14};

} // namespace

SetupDialog::SetupDialog(const SetupDialogModel& model, QWidget* parent)
    // A modal frame with a caption and no system menu: no close button either.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model)
{
    setObjectName(qtText(SetupDialogName));
    setWindowTitle(qtText(model_.title));
    setModal(true);
    setDialogSize(*this, SetupDialogWidth, SetupDialogHeight);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken); // etched
    placeControl(*frame, FrameRect);

    auto* icon = new QLabel(this);
    icon->setPixmap(setupIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeControl(*icon, IconRect);

    prompt_ = new QLabel(qtText(model_.prompt), this);
    prompt_->setObjectName(controlName(SetupPromptId));
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeControl(*prompt_, PromptRect);

    destination_ = new QLineEdit(qtText(model_.destination), this);
    destination_->setObjectName(controlName(SetupDestinationId));
    // At most 259 characters, one less than the buffer, which keeps room for its terminator.
    destination_->setMaxLength(static_cast<int>(DialogPathBuffer) - 1);
    placeControl(*destination_, DestinationRect);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(controlName(SetupOkId));
    // Enter in the edit presses OK.
    ok_->setDefault(true);
    placeControl(*ok_, OkRect);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(controlName(SetupCancelId));
    placeControl(*cancel_, CancelRect);

    connect(ok_, &QPushButton::clicked, this, [this] { pressOk(); });
    // Cancel leaves model_.destination as it was proposed.
    connect(cancel_, &QPushButton::clicked, this, [this] { done(0); });
    // The caret starts in the edit, so the user can type at once.
    destination_->setFocus();
}

void SetupDialog::pressOk()
{
    // The edit's text is converted to UTF-8 bytes for the model.
    model_.destination = utf8Bytes(destination_->text());
    done(1);
}

void SetupDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreDialogOnScreen(*this);
}

} // namespace zx
