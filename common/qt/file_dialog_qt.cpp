#include "common/qt/file_dialog_qt.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zx {

bool runFileDialog(QWidget* owner, const FileDialogRequest& request, DialogFolders& folders, std::string& file,
                   std::string* fileName)
{
    QFileDialog dialog(owner, request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt separates the patterns of one filter with spaces.
    const QString patterns = QString(request.patterns).replace(QLatin1Char(';'), QLatin1Char(' '));
    dialog.setNameFilter(request.filterDescription.section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (") +
                         patterns + QLatin1Char(')'));
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!file.empty()) {
        dialog.selectFile(QString::fromLocal8Bit(file.c_str()));
    } else if (const auto folder = folders.startFolder(request.place)) {
        dialog.setDirectory(QString::fromStdString(folder->string()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().front();
    file = chosen.toLocal8Bit().toStdString();
    if (fileName) *fileName = QFileInfo(chosen).fileName().toLocal8Bit().toStdString();
    folders.chosen(request.place, file);
    return true;
}

} // namespace zx
