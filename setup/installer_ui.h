#pragma once
// The installer's windows as the run sees them: the modal SETUP dialog, the modeless progress
// dialog and the cursor. Message boxes go through MessageBoxPort.

#include "setup/setup_dialogs.h"

namespace zx {

class InstallerUi {
public:
    virtual ~InstallerUi() = default;
    // Shows SETUP until OK (true; model.destination holds the edit's text) or Cancel (false).
    virtual bool runSetupDialog(SetupDialogModel& model) = 0;
    virtual void openProgressDialog(const SetupProgressModel& model) = 0;
    // Called whenever a control of the open progress dialog changes.
    virtual void updateProgressDialog(const SetupProgressModel& model) = 0;
    virtual void closeProgressDialog() = 0;
    virtual void setWaitCursor(bool waiting) = 0;
};

} // namespace zx
