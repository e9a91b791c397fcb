#pragma once
// The programs' open and save dialogs as Qt file dialogs, opening where the user's files are.

#include <string>

#include "common/io/dialog_folders.h"
#include "common/ui/program_host.h"

class QWidget;

namespace zx {

// A modal file dialog owned by `owner`. It opens at `file` when that names one, else where
// `folders` says for the request's place. On OK `file` receives the chosen path and `fileName`,
// when given, the name without its directory, and `folders` remembers where the user was; false
// on Cancel, with both untouched.
bool runFileDialog(QWidget* owner, const FileDialogRequest& request, DialogFolders& folders, std::string& file,
                   std::string* fileName);

} // namespace zx
