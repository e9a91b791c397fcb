// The game program. `zarnix --help` lists its options (for looking at the window without a person
// at the keyboard) and the environment variables it reads.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>

#include "common/help/help_index.h"
#include "common/io/data_directory.h"
#include "common/io/user_folders.h"
#include "common/qt/help_window.h"
#include "common/qt/picture_file.h"
#include "game/shell/game_shell.h"
#include "game/shell/qt/game_program.h"
#include "game/shell/settings_location.h"

namespace {

constexpr const char* Usage =
    "Usage: zarnix [options] [LEVEL.zxl]\n"
    "       zarnix --demo FILE.dmo LEVEL.zxl\n"
    "\n"
    "  LEVEL.zxl          start a new game at that level, as Start at Level does with the file\n"
    "  --demo FILE.dmo LEVEL.zxl  play a recorded demonstration on its level (Game menu,\n"
    "                     \"Record Demonstration ...\" makes one)\n"
    "\n"
    "Options (for looking at the window without a person at the keyboard):\n"
    "  --command ID       send a menu command once the window is up (may repeat; in order)\n"
    "  --timing           print how long start-up took until the window's first paint\n"
    "  --press-p MS       press and release the pause key P that many milliseconds after start-up\n"
    "  --screenshot FILE  save a picture of the window after --after MS milliseconds (default 3000),\n"
    "                     and of an open dialog as FILE-dialog.png, then exit\n"
    "  --help-window      show only the help window at its contents\n"
    "  --help             print this text\n"
    "\n"
    "Environment:\n"
    "  ZARNIX_DATA_DIR    the game's data (graphics, sounds, levels, music, help) when it is neither\n"
    "                     in the current directory nor beside the program\n"
    "  ZARNIX_CONFIG_DIR  the folder of the settings file QuorvelSoft.ini (options and high\n"
    "                     scores); by default $XDG_CONFIG_HOME/zarnix, else ~/.config/zarnix\n"
    "  XDG_CONFIG_HOME, HOME  where that default folder is; a settings file an earlier version\n"
    "                     left in $XDG_CONFIG_HOME or ~/.config is read until the new one exists\n"
    "  ZARNIX_SOUNDFONT   the General MIDI sound font for the MIDI music\n"
    "  ZARNIX_CD_DIR      the folder of ripped tracks (Track01.wav, ...) played as the audio CD\n"
    "                     when no drive has a disc; by default cd/ in the data directory\n"
    "Relative folders are taken from the directory the game was started in.\n";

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
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Taken before the game moves into its data directory, so relative folders mean what the user meant.
    const zx::UserFolderEnvironment userFolders = zx::currentUserFolderEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarnix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zarnix.Zarnix"));

    std::vector<int> commands;
    QString screenshot;
    int after = 3000;
    int pressP = -1;
    bool timing = false;
    bool helpOnly = false;
    std::optional<std::pair<std::string, std::string>> demo; // the demonstration file and its level
    QString levelFile;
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
        } else if (a == QStringLiteral("--demo") && i + 2 < args.size()) {
            // Named from where the user started the game, not from its data directory.
            const auto fromStart = [&userFolders](const QString& path) {
                return (userFolders.startDirectory / path.toStdString()).string();
            };
            demo.emplace(fromStart(args[i + 1]), fromStart(args[i + 2]));
            i += 2;
        } else if (a == QStringLiteral("--demo")) {
            // Too few names after it: say what is missing rather than call the option unknown.
            const char* missing = hasValue ? "the level the demonstration plays on (LEVEL.zxl)"
                                           : "a demonstration file and its level (FILE.dmo LEVEL.zxl)";
            std::fprintf(stderr, "zarnix: --demo needs %s\n%s", missing, Usage);
            return 2;
        } else if (a == QStringLiteral("--help-window")) {
            helpOnly = true;
        } else if (!a.startsWith(QLatin1Char('-')) && levelFile.isEmpty()) {
            levelFile = a;
        } else {
            std::fprintf(stderr, "zarnix: unknown option %s\n%s", qPrintable(a), Usage);
            return 2;
        }
    }

    std::error_code ec;
    // Named from where the game was started, before it moves into its data directory.
    const std::string levelPath =
        levelFile.isEmpty() ? std::string() : std::filesystem::absolute(levelFile.toStdString(), ec).string();
    zx::DataDirectoryPlaces places;
    places.currentDirectory = std::filesystem::current_path(ec);
    places.executableDirectory = QApplication::applicationDirPath().toStdString();
    if (const char* env = std::getenv("ZARNIX_DATA_DIR"); env && *env) places.environment = env;
    // The audio devices read these once the game is in its data directory: a relative one must
    // still name what it named where the user started the game.
    for (const char* name : {"ZARNIX_SOUNDFONT", "ZARNIX_CD_DIR"})
        if (const char* env = std::getenv(name); env && *env && std::filesystem::path(env).is_relative())
            setenv(name, (userFolders.startDirectory / env).c_str(), 1);
    // Without data the program still starts and says that it found no graphics.
    if (const auto data = zx::findDataDirectory(places)) std::filesystem::current_path(*data, ec);

    if (helpOnly) {
        zx::HelpWindow help(zx::helpDirectoryOf(std::filesystem::current_path(ec)), nullptr);
        help.showContents();
        if (!screenshot.isEmpty())
            QTimer::singleShot(after, &help, [&help, screenshot] {
                zx::savePicture(help.grab(), screenshot);
                QApplication::exit(0);
            });
        return QApplication::exec();
    }

    zx::ProgramOptions options;
    options.programDirectory = std::filesystem::current_path(ec).string();
    options.settings = zx::settingsPlace(userFolders);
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
            zx::savePicture(program.window().grab(), screenshot);
            if (QWidget* dialog = QApplication::activeModalWidget())
                zx::savePicture(dialog->grab(), screenshot + QStringLiteral("-dialog.png"));
            shotTaken = true;
            QApplication::exit(0);
        });
    }
    program.startUp();
    if (shotTaken) return 0;

    // The shell holds them until the window is first activated.
    if (!levelPath.empty()) program.shell().queueStart({levelPath, std::nullopt});
    for (const int id : commands) program.window().postCommand(id);
    if (demo) program.shell().queueStart({demo->second, demo->first});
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
