#pragma once
// A modal Qt dialog that mirrors a dialog model: one widget per control, each at the model's
// rectangle in dialog units, the dialog's client area exactly the model's size. Every user action
// goes to the model, and the widgets are refreshed from it afterwards; the dialog closes when the
// model has ended.

#include <cstdint>
#include <map>
#include <vector>

#include <QDialog>

#include "common/ui/dialog_model.h"

class QButtonGroup;

namespace zx {

class ModelDialog final : public QDialog {
    Q_OBJECT
public:
    ModelDialog(DialogModel& model, QWidget* parent);

    // Fills the model from the settings and makes the widgets; run() does both itself.
    void prepare();
    // Runs the dialog modally; returns the model's result.
    std::int32_t run();

    // The widget of a control id (for tests), or nullptr.
    QWidget* controlWidget(std::int32_t id) const;
    // The widget of every control of the model, in the model's order, frames and texts included.
    const std::vector<QWidget*>& controlWidgets() const { return all_; }

protected:
    void reject() override; // Escape: what Cancel does
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QWidget* makeWidget(const DialogControl& c, std::int32_t lastEdit);
    void refresh();
    void afterAction();

    DialogModel& model_;
    bool built_ = false;
    std::vector<QWidget*> all_;
    std::map<std::int32_t, QWidget*> widgets_;
    std::map<std::int32_t, std::int32_t> buddies_; // up-down control -> the edit it steps
    std::vector<QButtonGroup*> radioGroups_;
    bool refreshing_ = false;
};

} // namespace zx
