#pragma once
// The programs' open and save dialogs as Qt file dialogs, opening where the user's files are.

#include <string>

#include <QString>

#include "common/io/dialog_folders.h"

class QWidget;

namespace zx {

struct FileDialogRequest {
    QString title;
    bool save = false;            // a save dialog, else an open dialog
    bool fileMustExist = false;
    bool overwritePrompt = false; // a save dialog asks before it replaces a file
    QString filterDescription;    // "Zarnix Level (*.zxl)": the part before the bracket is shown
    QString patterns;             // "*.mid;*.rmi"
    QString defaultExtension;     // without the dot
    DialogPlace place = DialogPlace::Unchanged;
};

// A modal file dialog owned by `owner`. It opens at `file` when that names one, else where
// `folders` says for the request's place. On OK `file` receives the chosen path and `fileName`,
// when given, the name without its directory, and `folders` remembers where the user was; false
// on Cancel, with both untouched.
bool runFileDialog(QWidget* owner, const FileDialogRequest& request, DialogFolders& folders, std::string& file,
                   std::string* fileName);

} // namespace zx
