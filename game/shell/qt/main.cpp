// The game program. Debug options for looking at the window without a person at the keyboard:
//   --command ID      send a menu command once the window is up (may repeat; in order)
//   --timing          print how long start-up took until the window's first paint
//   --press-p MS      press and release the pause key P that many milliseconds after start-up
//   --screenshot FILE save a picture of the window after --after milliseconds (default 3000), and of
//                     an open dialog as FILE-dialog.png, then exit
//   --help-window     show only the help window at its contents (the menu's help item: it needs
//                     no browser or other help program)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>

#include "game/shell/game_shell.h"
#include "common/help/help_index.h"
#include "common/io/data_directory.h"
#include "common/io/user_folders.h"
#include "common/qt/help_window.h"
#include "game/shell/qt/game_program.h"
#include "game/shell/settings_location.h"

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnix"));
    // Relative places in the environment mean what they meant where the game was started.
    const zx::UserFolderEnvironment userFolders = zx::currentUserFolderEnvironment();

    std::vector<int> commands;
    QString screenshot;
    int after = 3000;
    int pressP = -1;
    bool timing = false;
    bool helpOnly = false;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--command") && hasValue) {
            commands.push_back(args[++i].toInt());
        } else if (a == QStringLiteral("--screenshot") && hasValue) {
            screenshot = args[++i];
        } else if (a == QStringLiteral("--timing")) {
            timing = true;
        } else if (a == QStringLiteral("--press-p") && hasValue) {
            pressP = args[++i].toInt();
        } else if (a == QStringLiteral("--after") && hasValue) {
            after = args[++i].toInt();
        } else if (a == QStringLiteral("--help-window")) {
            helpOnly = true;
        }
    }

    zx::DataDirectoryPlaces places;
    std::error_code ec;
    places.currentDirectory = std::filesystem::current_path(ec);
    places.executableDirectory = QApplication::applicationDirPath().toStdString();
    if (const char* env = std::getenv("ZARNIX_DATA_DIR"); env && *env) places.environment = env;
    // Without data the program still starts and says that it found no graphics.
    if (const auto data = zx::findDataDirectory(places)) std::filesystem::current_path(*data, ec);

    if (helpOnly) {
        zx::HelpWindow help(zx::helpDirectoryOf(std::filesystem::current_path(ec)), nullptr);
        help.showContents();
        if (!screenshot.isEmpty())
            QTimer::singleShot(after, &help, [&help, screenshot] {
                help.grab().save(screenshot);
                QApplication::exit(0);
            });
        return QApplication::exec();
    }

    zx::ProgramOptions options;
    options.programDirectory = std::filesystem::current_path(ec).string();
    options.settingsFile = zx::settingsFilePath(zx::currentConfigEnvironment());
    options.userFolders = userFolders;
    zx::GameProgram program(std::move(options));
    if (timing) {
        program.window().firstPaint = [&sinceStart] {
            std::printf("start-up to first paint: %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
        };
    }
    program.window().quit = [](int code) { QApplication::exit(code); };
    // Armed before start-up, whose first-run notices are modal: the picture is taken (with the
    // notice beside it) even when nobody is there to close them.
    bool shotTaken = false;
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(after, &program.window(), [&program, &shotTaken, screenshot] {
            program.window().grab().save(screenshot);
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->grab().save(screenshot + QStringLiteral("-dialog.png"));
            shotTaken = true;
            QApplication::exit(0);
        });
    }
    program.startUp();
    if (shotTaken) return 0;

    for (const int id : commands) program.window().postCommand(id);
    if (pressP >= 0) {
        QTimer::singleShot(pressP, &program.window(), [&program] {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
            QApplication::sendEvent(&program.window(), &down);
            QApplication::sendEvent(&program.window(), &up);
        });
    }
    if (program.window().quitCode()) return *program.window().quitCode();
    return QApplication::exec();
}
