#include "editor/qt/editor_program.h"

#include <cstdlib>
#include <ctime>

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "common/help/help_index.h"
#include "common/io/dialog_folders.h"
#include "common/qt/client_surface_widget.h"
#include "common/qt/program_icon.h"

namespace zx {

EditorProgram::EditorProgram(std::filesystem::path dataDirectory, const UserFolderEnvironment& userFolders)
    : dataDirectory_(std::move(dataDirectory))
{
    window_.attach(editor_);
    // Recovery copies only where the user's state folder is known: never into the data, never
    // into a folder the user did not name.
    if (const auto state = userFolder(UserFolder::State, userFolders)) editor_.setRecoveryFolder(*state / "recovery");
    window_.setDialogFolders(DialogFolders(userFolders, dataDirectory_));
    window_.setHelpDirectory(helpDirectoryOf(dataDirectory_));
    const char* searchPath = std::getenv("PATH");
    editor_.playTest().setPlaces({userFolder(UserFolder::State, userFolders),
                                  QCoreApplication::applicationDirPath().toStdString(), searchPath ? searchPath : "",
                                  ZARNIX_GAME_IN_BUILD});
    const QIcon icon = programIcon(dataDirectory_, "zxledit");
    if (!icon.isNull()) {
        window_.setWindowIcon(icon);
        QApplication::setWindowIcon(icon); // the tool windows and dialogs carry it too
    }
}

EditorProgram::~EditorProgram() { window_.detach(); }

void EditorProgram::startUp(bool maximise)
{
    editor_.onCreate(static_cast<std::uint32_t>(std::time(nullptr)), dataDirectory_ / "Zarnix.gfx");
    // At the top left with the screen's size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window_.move(area.topLeft());
        window_.resize(area.size());
    }
    if (maximise) window_.showMaximized();
    else window_.show();
    window_.client().setFocus();
    editor_.onShown();
    // Asked before anything queued for the start (a level to open, commands) runs, so a restored
    // level never replaces one the user asked for without the usual question.
    editor_.offerRecovery();
}

} // namespace zx
