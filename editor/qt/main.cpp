// The level editor; `zxledit LEVEL.zxl` opens that level. Debug options for looking at the window
// without a person at the keyboard:
//   --open FILE        open a level file once the window is up
//   --zoom N:M         choose a zoom from the View menu (1:1, 2:1, 4:1, 8:1, 1:2, 1:4, 1:8)
//   --command ID       send a menu command once the window is up (may repeat; in order)
//   --screenshot FILE  save a picture of the screen after --after milliseconds (default 2000), then exit
//   --toolbox          with --screenshot: also save each open tool window as FILE-toolbox.png and
//                      FILE-mousebuttons.png
//   --recovery-period MS  write the recovery copy every MS milliseconds instead of every minute
//   --help             print these options

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "common/io/data_directory.h"
#include "common/io/user_folders.h"
#include "common/qt/model_dialog.h"
#include "common/qt/picture_file.h"
#include "common/qt/qt_text.h"
#include "editor/editor_menu.h"
#include "editor/qt/editor_program.h"

namespace {

constexpr const char* Usage =
    "Usage: zxledit [options] [LEVEL.zxl]\n"
    "  LEVEL.zxl          open that level file (as --open does)\n"
    "  --open FILE        open a level file once the window is up\n"
    "  --zoom N:M         zoom as the View menu offers it: 1:1, 2:1, 4:1, 8:1, 1:2, 1:4, 1:8\n"
    "  --command ID       send a menu command once the window is up (may repeat)\n"
    "  --screenshot FILE  save a picture of the screen after --after MS milliseconds (default 2000),\n"
    "                     then exit\n"
    "  --toolbox          with --screenshot: also save the Toolbox and Mouse Buttons windows\n"
    "                     as FILE-toolbox.png and FILE-mousebuttons.png\n"
    "  --recovery-period MS  write the recovery copy of unsaved changes every MS milliseconds\n"
    "                     (default 60000)\n"
    "  --help             print this text\n"
    "\n"
    "Environment:\n"
    "  ZARNIX_DATA_DIR    the game's data when it is neither beside the program nor in the\n"
    "                     current directory\n";

// The View menu's command for a zoom written as on the menu, or 0.
int zoomCommand(const QString& text)
{
    static const std::vector<std::pair<QString, int>> zooms{
        {QStringLiteral("1:1"), zx::EdCmdZoom1To1}, {QStringLiteral("2:1"), zx::EdCmdZoom2To1},
        {QStringLiteral("4:1"), zx::EdCmdZoom4To1}, {QStringLiteral("8:1"), zx::EdCmdZoom8To1},
        {QStringLiteral("1:2"), zx::EdCmdZoom1To2}, {QStringLiteral("1:4"), zx::EdCmdZoom1To4},
        {QStringLiteral("1:8"), zx::EdCmdZoom1To8}};
    for (const auto& [name, id] : zooms)
        if (name == text) return id;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before Qt looks for a display, so it works on any terminal.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Level Editor for Zarnix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zarnix.Zxledit"));
    // Relative places in the environment mean what they meant where the editor was started.
    const zx::UserFolderEnvironment userFolders = zx::currentUserFolderEnvironment();

    std::vector<int> commands;
    QString openFile;
    QString screenshot;
    int after = 2000;
    int recoveryPeriod = 0;
    bool toolWindows = false;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--open") && hasValue) {
            openFile = args[++i];
        } else if (a == QStringLiteral("--zoom") && hasValue) {
            const int id = zoomCommand(args[++i]);
            if (id == 0) {
                std::fprintf(stderr, "zxledit: unknown zoom %s\n%s", qPrintable(args[i]), Usage);
                return 2;
            }
            commands.push_back(id);
        } else if (a == QStringLiteral("--command") && hasValue) {
            commands.push_back(args[++i].toInt());
        } else if (a == QStringLiteral("--screenshot") && hasValue) {
            screenshot = args[++i];
        } else if (a == QStringLiteral("--after") && hasValue) {
            after = args[++i].toInt();
        } else if (a == QStringLiteral("--recovery-period") && hasValue) {
            recoveryPeriod = args[++i].toInt();
            if (recoveryPeriod <= 0) {
                std::fprintf(stderr, "zxledit: --recovery-period wants milliseconds\n%s", Usage);
                return 2;
            }
        } else if (a == QStringLiteral("--toolbox")) {
            toolWindows = true;
        } else if (!a.startsWith(QLatin1Char('-')) && openFile.isEmpty()) {
            openFile = a;
        } else {
            std::fprintf(stderr, "zxledit: unknown option %s\n%s", qPrintable(a), Usage);
            return 2;
        }
    }
    // The file is named from where the editor was started, before it moves to its data.
    std::error_code ec;
    if (!openFile.isEmpty())
        openFile = QString::fromStdString(std::filesystem::absolute(openFile.toStdString(), ec).string());

    // The graphics file is read from the current directory: move to the data when it is elsewhere
    // (the file dialogs still open in the user's own folders).
    // Without data the editor still starts and says that it found no graphics.
    zx::DataDirectoryPlaces places;
    places.currentDirectory = std::filesystem::current_path(ec);
    places.executableDirectory = QApplication::applicationDirPath().toStdString();
    if (const char* env = std::getenv("ZARNIX_DATA_DIR"); env && *env) places.environment = env;
    const std::filesystem::path data = zx::findDataDirectory(places).value_or(std::filesystem::path());
    if (!data.empty()) std::filesystem::current_path(data, ec);

    zx::EditorProgram program(data.empty() ? std::filesystem::current_path(ec) : data, userFolders);
    program.window().quit = [](int code) { QApplication::exit(code); };
    if (recoveryPeriod > 0) program.editor().setRecoveryPeriod(recoveryPeriod);
    program.startUp();

    if (!openFile.isEmpty()) {
        QTimer::singleShot(0, &program.window(), [&program, openFile] {
            // The Open command with its file dialog answered by the option.
            program.window().hooks.fileChooser = [openFile](const zx::FileDialogRequest&, std::string& file,
                                                            std::string* title) {
                file = zx::utf8Bytes(openFile);
                if (title) *title = std::filesystem::path(file).filename().string();
                return true;
            };
            program.editor().onCommand(zx::EdCmdOpen);
            program.window().hooks.fileChooser = {};
        });
    }
    for (const int id : commands)
        QTimer::singleShot(0, &program.window(), [&program, id] { program.editor().onCommand(id); });

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(after, &program.window(), [&program, screenshot, toolWindows] {
            // The whole screen as the window system shows it where there is one, else the window.
            QPixmap shot;
            if (QGuiApplication::platformName() == QStringLiteral("xcb"))
                if (QScreen* screen = QGuiApplication::primaryScreen()) shot = screen->grabWindow(0);
            if (shot.isNull()) shot = program.window().grab();
            zx::savePicture(shot, screenshot);
            if (toolWindows) {
                const QString stem = screenshot.endsWith(QStringLiteral(".png")) ? screenshot.chopped(4) : screenshot;
                if (auto* w = program.window().toolWindow(zx::ToolWindow::Toolbox))
                    zx::savePicture(w->grab(), stem + QStringLiteral("-toolbox.png"));
                if (auto* w = program.window().toolWindow(zx::ToolWindow::MouseButtons))
                    zx::savePicture(w->grab(), stem + QStringLiteral("-mousebuttons.png"));
            }
            QApplication::exit(0);
        });
    }
    if (program.window().quitCode()) return *program.window().quitCode();
    return QApplication::exec();
}
