/*
 * Builds the two dialog models from the script's product names: the setup prompt with its proposed
 * directory, and the progress title.
 */
#include "setup/setup_dialogs.h"

namespace zx {

SetupDialogModel makeSetupDialog(std::string_view productName2, std::string_view destinationInput)
{
    return {std::string(SetupWindowTitle),
            std::string(productName2) + "\nwill be installed in:", std::string(destinationInput)};
}

SetupProgressModel makeProgressDialog(std::string_view productName)
{
    SetupProgressModel model;
    model.title = std::string(productName) + " Setup";
    return model;
}

} // namespace zx
