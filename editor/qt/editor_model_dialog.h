#pragma once
// The editor's dialogs and tool windows in Qt: one widget per control of an DialogModel model,
// each at its rectangle in dialog units and named by its id. Every user action goes to the model,
// and the widgets are shown anew from it afterwards. Modal dialogs close when the model has ended;
// modeless ones (the tool windows, the export's progress) live until their owner closes them.

#include <cstdint>
#include <functional>
#include <map>

#include <QDialog>

#include "common/ui/dialog_model.h"

class QLineEdit;

namespace zx {

// The dialog's client size in dialog units: its controls with a margin of 7 units right and below,
// as the templates keep them from the left and top.
struct DialogSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
DialogSize dialogSizeOf(const DialogModel& model);

class EditorModelDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Modal, Modeless };

    EditorModelDialog(DialogModel& model, Mode mode, QWidget* owner);

    // Makes the widgets from the model's controls as they are now (the model is filled already).
    void build();
    // Runs a modal dialog: fills the model, builds, centres and waits; returns the model's result.
    std::int32_t run();
    // Shows the model's controls anew (after the model changed behind the window's back).
    void refresh();
    // Centres the window on the screen, as every dialog but the tool windows opens.
    void centre();
    bool centreWhenShown;

    // The widget of a control id, or nullptr.
    QWidget* controlWidget(std::int32_t id) const;
    DialogModel& model() { return model_; }

    // A modeless window was moved or closed by its user: its top-left screen position.
    std::function<void(QPoint)> moved;
    std::function<void(QPoint)> closed;

protected:
    void reject() override; // Escape and the close button
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterAction();
    void step(std::int32_t upDown, std::int32_t delta);

    DialogModel& model_;
    Mode mode_;
    std::map<std::int32_t, QWidget*> widgets_;
    std::map<QObject*, std::int32_t> upDownOfEdit_; // an edit field -> the up-down bound to it
    bool refreshing_ = false;
    bool built_ = false;
};

} // namespace zx
