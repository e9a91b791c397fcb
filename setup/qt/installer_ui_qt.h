#pragma once
// The installer's dialogs and cursor on Qt, and its message boxes. Unattended, the first dialog
// is answered with OK (with a given directory or the proposed one) and message boxes with their
// default button, each message printed on standard error instead.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/message_box.h"
#include "setup/installer_ui.h"

class QWidget;

namespace zx {

class SetupProgressDialog;

struct UnattendedAnswers {
    std::optional<std::string> destination; // nothing: keep the proposed directory
};

class QtInstallerUi final : public InstallerUi {
public:
    explicit QtInstallerUi(std::optional<UnattendedAnswers> unattended = std::nullopt);
    ~QtInstallerUi() override;

    bool runSetupDialog(SetupDialogModel& model) override;
    void openProgressDialog(const SetupProgressModel& model) override;
    void updateProgressDialog(const SetupProgressModel& model) override;
    void closeProgressDialog() override;
    void setWaitCursor(bool waiting) override;

    SetupProgressDialog* progressDialog() const { return progress_.get(); }

    // Called with a dialog once it is on the screen (pictures for the manual, tests).
    std::function<void(QWidget&)> setupDialogShown;
    std::function<void(QWidget&, const SetupProgressModel&)> progressShown;

private:
    std::optional<UnattendedAnswers> unattended_;
    std::unique_ptr<SetupProgressDialog> progress_;
    bool waiting_ = false;
};

// Message boxes owned by whichever window is active when they open.
class ActiveWindowMessageBox final : public MessageBoxPort {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override;
};

// Prints "caption: text" on standard error and answers with the default button.
class UnattendedMessageBox final : public MessageBoxPort {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override;
};

} // namespace zx
