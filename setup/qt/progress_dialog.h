#pragma once
// SETUPPROGRESS: the file being copied, where it goes, and how many files are done. Modeless; the
// installer shows each change at once, as it runs no event loop while copying.

#include <QDialog>

#include "setup/setup_dialogs.h"

class QLabel;
class QProgressBar;

namespace zx {

class SetupProgressDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SetupProgressDialog(const SetupProgressModel& model, QWidget* parent = nullptr);

    // Shows the model's title, paths and progress.
    void display(const SetupProgressModel& model);

    QLabel& sourceFile() const { return *source_; }
    QLabel& destinationFile() const { return *destination_; }
    QProgressBar& progressBar() const { return *bar_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* source_ = nullptr;
    QLabel* destination_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

} // namespace zx
