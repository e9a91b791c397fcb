/*
 * Builds the modeless copy-progress dialog: two etched frames with a centred caption and a centred
 * path label each, over a progress bar, all placed in dialog units. The constructor creates the
 * controls, then fills them through display, which can be called again with each new model;
 * showEvent centres the window.
 */
#include "setup/qt/progress_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include "common/qt/centre_on_screen.h"
#include "common/qt/dialog_units.h"
#include "common/qt/qt_text.h"
#include "setup/qt/control_name.h"

namespace zx {

namespace {

// The template's controls, in dialog units.
constexpr DialogRect SourceFrameRect{7, 5, 202, 28};
constexpr DialogRect SourceLabelRect{11, 9, 194, 8};
constexpr DialogRect SourceFileRect{11, 20, 194, 8};
constexpr DialogRect DestinationFrameRect{7, 37, 202, 28};
constexpr DialogRect DestinationLabelRect{11, 41, 194, 8};
constexpr DialogRect DestinationFileRect{11, 52, 194, 8};
constexpr DialogRect ProgressBarRect{7, 70, 202, 12};

// Creates a label owned by the dialog, centred across its rectangle and set to its top; callers
// that need to change the label later keep the returned pointer.
QLabel* centredStatic(QWidget* dialog, const QString& text, DialogRect rect)
{
    auto* label = new QLabel(text, dialog);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeControl(*label, rect);
    return label;
}

// Created before the labels it surrounds, so as an earlier sibling it stays beneath them.
void etchedFrame(QWidget* dialog, DialogRect rect)
{
    auto* frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    placeControl(*frame, rect);
}

} // namespace

// CustomizeWindowHint with only the title hint gives a caption with no close button.
SetupProgressDialog::SetupProgressDialog(const SetupProgressModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(qtText(ProgressDialogName));
    setModal(false);
    setDialogSize(*this, ProgressDialogWidth, ProgressDialogHeight);

    etchedFrame(this, SourceFrameRect);
    centredStatic(this, QStringLiteral("Source file:"), SourceLabelRect);
    source_ = centredStatic(this, QString(), SourceFileRect);
    source_->setObjectName(controlName(ProgressSourceId));
    etchedFrame(this, DestinationFrameRect);
    centredStatic(this, QStringLiteral("Destination file:"), DestinationLabelRect);
    destination_ = centredStatic(this, QString(), DestinationFileRect);
    destination_->setObjectName(controlName(ProgressDestinationId));

    bar_ = new QProgressBar(this);
    bar_->setObjectName(controlName(ProgressBarId));
    // No percentage text is drawn over the bar.
    bar_->setTextVisible(false);
    placeControl(*bar_, ProgressBarRect);

    // Filling from the model here means the dialog shows its content the first time it appears.
    display(model);
}

void SetupProgressDialog::display(const SetupProgressModel& model)
{
    setWindowTitle(qtText(model.title));
    source_->setText(qtText(model.sourceFile));
    destination_->setText(qtText(model.destinationFile));
    // The range is set before the value because QProgressBar ignores a value outside its current
    // range.
    bar_->setRange(model.rangeMinimum, model.rangeMaximum);
    bar_->setValue(model.position);
}

void SetupProgressDialog::showEvent(QShowEvent* event)
{
    // Centred after the base handler runs, each time the dialog is shown.
    QDialog::showEvent(event);
    centreDialogOnScreen(*this);
}

} // namespace zx
