#pragma once
// A Qt window that mirrors a dialog model: one widget per control, each at the model's rectangle
// in dialog units and named by its id. Every user action goes to the model, and the widgets are
// shown anew from it afterwards. A modal dialog closes when its model has ended; a modeless one
// (a tool window, a progress window) lives until its owner closes it. The options say how the
// program that opens it wants it to look and behave.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <QDialog>

#include "common/qt/dialog_options.h"
#include "common/ui/dialog_model.h"

class QButtonGroup;

namespace zx {

// The client size in dialog units: the model's own, or when it gives none its controls with a
// margin of 7 units right and below, as the templates keep them from the left and top.
struct DialogSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
DialogSize dialogSizeOf(const DialogModel& model, const DialogOptions& options);

class ModelDialog final : public QDialog {
    Q_OBJECT
public:
    ModelDialog(DialogModel& model, const DialogOptions& options, QWidget* owner);

    // Makes the widgets from the model's controls as they are now (the model is filled already).
    void build();
    // Fills the model (its init) and builds; run() does both itself.
    void prepare();
    // Runs a modal dialog: prepares, shows and waits; returns the model's result.
    std::int32_t run();
    // Shows the model's controls anew (after the model changed behind the window's back).
    void refresh();

    // The widget of a control id, or nullptr.
    QWidget* controlWidget(std::int32_t id) const;
    // The widget of every control of the model, in the model's order, frames and texts included.
    const std::vector<QWidget*>& controlWidgets() const { return all_; }
    DialogModel& model() { return model_; }

    // A modeless window was moved or closed by its user: its top-left screen position.
    std::function<void(QPoint)> moved;
    std::function<void(QPoint)> closed;

protected:
    void reject() override; // Escape and the close button
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeWidget(const DialogControl& c);
    void bindUpDown(std::size_t index, std::int32_t editBefore);
    void connectShortcuts();
    void afterAction();

    DialogModel& model_;
    DialogOptions options_;
    bool built_ = false;
    bool refreshing_ = false;
    std::vector<QWidget*> all_;
    std::map<std::int32_t, QWidget*> widgets_;
    std::vector<QButtonGroup*> radioGroups_;
};

} // namespace zx
