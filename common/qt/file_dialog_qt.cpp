/*
 * Runs a Qt file dialog for a program's open or save request and writes the user's choice back.
 * The request's title, filter, extension and flags set the dialog up; the folders object gives the
 * start folder for the request's place and is told the chosen path afterwards.
 */
#include "common/qt/file_dialog_qt.h"

#include <filesystem>

#include <QFileDialog>
#include <QFileInfo>

#include "common/qt/qt_text.h"

namespace zx {

bool runFileDialog(QWidget* owner, const FileDialogRequest& request, DialogFolders& folders, std::string& file,
                   std::string* fileName)
{
    QFileDialog dialog(owner, QString::fromUtf8(request.title));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt separates the patterns of one filter with spaces.
    const QString patterns = QString::fromUtf8(request.filterPattern).replace(QLatin1Char(';'), QLatin1Char(' '));
    // Only the description's text before any "(" is kept, and the patterns are put in Qt's own
    // parentheses: "Maps (*.map)" with "*.map;*.bak" becomes "Maps (*.map *.bak)".
    dialog.setNameFilter(QString::fromUtf8(request.filterDescription).section(QLatin1Char('('), 0, 0).trimmed() +
                         QStringLiteral(" (") + patterns + QLatin1Char(')'));
    dialog.setDefaultSuffix(QString::fromUtf8(request.defaultExtension));
    // Qt's option is the reverse of overwritePrompt.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    // A bare name (a proposal) opens in the place's folder, as no name at all does.
    const bool bareName = !file.empty() && !std::filesystem::path(file).has_parent_path();
    if (file.empty() || bareName) {
        if (const auto folder = folders.startFolder(request.place)) dialog.setDirectory(qtText(folder->string()));
    }
    // The name is preselected as it stands, whether bare or with its folders.
    if (!file.empty()) dialog.selectFile(qtText(file));
    // An accepted dialog with no file selected also counts as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().front();
    file = utf8Bytes(chosen);
    if (fileName) *fileName = utf8Bytes(QFileInfo(chosen).fileName());
    // The folders are told only after `file` holds the chosen path.
    folders.chosen(request.place, file);
    return true;
}

} // namespace zx
