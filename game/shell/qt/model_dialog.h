#pragma once
// A modal Qt dialog that mirrors a dialog model: one widget per control, in the model's order,
// with the buttons in a row at the bottom. Every user action goes to the model, and the widgets
// are refreshed from it afterwards; the dialog closes when the model has ended.

#include <cstdint>
#include <map>

#include <QDialog>

#include "game/shell/dialog_model.h"

namespace zx {

class ModelDialog final : public QDialog {
    Q_OBJECT
public:
    ModelDialog(DialogModel& model, QWidget* parent);

    // Runs the dialog modally; returns the model's result.
    std::int32_t run();

    // The widget of a control id (for tests), or nullptr.
    QWidget* controlWidget(std::int32_t id) const;

protected:
    void reject() override; // Escape and the close button: what Cancel does
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void refresh();
    void afterAction();

    DialogModel& model_;
    std::map<std::int32_t, QWidget*> widgets_;
    std::map<std::int32_t, std::int32_t> buddies_; // up-down control -> the edit it steps
    bool refreshing_ = false;
};

} // namespace zx
