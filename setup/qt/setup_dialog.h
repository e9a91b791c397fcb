#pragma once
// SETUP: asks where the product is to be installed. OK takes the edit's text, Cancel nothing.

#include <QDialog>

#include "setup/setup_dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zx {

class SetupDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(const SetupDialogModel& model, QWidget* parent = nullptr);

    // The model as the user left it: the edit's text when OK was pressed.
    const SetupDialogModel& model() const { return model_; }

    QLabel& prompt() const { return *prompt_; }
    QLineEdit& destination() const { return *destination_; }
    QPushButton& okButton() const { return *ok_; }
    QPushButton& cancelButton() const { return *cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pressOk();

    SetupDialogModel model_;
    QLabel* prompt_ = nullptr;
    QLineEdit* destination_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace zx
