// The installer program: shows its background, asks for the directory, installs the files named
// in SETUP.INI beside it and makes the Start Menu entries. See `setup --help`.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "setup/drive_table.h"
#include "setup/file_system_std.h"
#include "setup/installer.h"
#include "setup/mspack/lz_expander_mspack.h"
#include "setup/qt/installer_ui_qt.h"
#include "setup/qt/setup_background_window.h"
#include "setup/xdg/program_manager_xdg.h"

namespace {

constexpr const char* Usage =
    "Usage: setup [--unattended [DIR]] [--screenshots DIR]\n"
    "\n"
    "Installs the product described by SETUP.INI, which lies beside this program, together with\n"
    "the files it names: shows the background, asks for the destination directory (a drive path\n"
    "such as C:\\Games\\Zarnix), checks it and the free space, creates it, copies and expands the\n"
    "files into it and creates the Start Menu entries (desktop menu entries under the user's\n"
    "XDG data and config directories). The background picture Setup.gfx is read from the\n"
    "current directory.\n"
    "\n"
    "Options:\n"
    "  --unattended [DIR]  answer the first dialog with OK, with DIR (a drive path) or the proposed\n"
    "                      directory, answer every message with its default button and print it on\n"
    "                      standard error as \"caption: text\" (tests and scripted installs)\n"
    "  --screenshots DIR   save pictures of the screen into DIR: the background, the first dialog\n"
    "                      and the progress dialog (setup-background.png, setup-dialog.png,\n"
    "                      setup-progress.png)\n"
    "  --help              show this text\n"
    "\n"
    "Drive letters: C: is the home directory and Z: the root directory.\n"
    "\n"
    "Environment:\n"
    "  ZARNIX_SETUP_DRIVES   drive letters mapped to directories, e.g. \"C:/tmp/home;D:/mnt/cd;Z:\"\n"
    "                        (a letter with nothing after its colon removes that drive)\n"
    "  ZARNIX_SETUP_NO_MENU  1: no Start Menu service can be reached (the files are installed and\n"
    "                        a message tells how to start the program)\n"
    "  HOME, XDG_DATA_HOME, XDG_CONFIG_HOME  where drive C: and the menu entries are\n"
    "\n"
    "Exit codes: 99 when SETUP.INI is missing or incomplete or the first dialog was cancelled;\n"
    "0 otherwise, also when the installation failed (a message has said why).\n";

struct Options {
    bool help = false;
    bool unattended = false;
    std::optional<std::string> destination;
    std::optional<std::string> screenshots;
    std::optional<std::string> error;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0;
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--unattended") {
            options.unattended = true;
            if (hasValue) options.destination = argv[++i];
        } else if (a == "--screenshots" && hasValue) {
            options.screenshots = argv[++i];
        } else if (a.starts_with("-platform") || a.starts_with("-display") || a.starts_with("-style")) {
            ++i; // Qt's own options and their values
        } else {
            options.error = "unknown option: " + std::string(a);
        }
    }
    return options;
}

void saveScreen(const std::string& directory, const char* name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QString file = QDir(QString::fromStdString(directory)).filePath(QString::fromLatin1(name));
    if (!screen->grabWindow(0).save(file)) std::fprintf(stderr, "setup: cannot save %s\n", qPrintable(file));
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (options.error) {
        std::fprintf(stderr, "setup: %s\n\n%s", options.error->c_str(), Usage);
        return zx::SetupNotStartedExitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));

    const char* home = std::getenv("HOME");
    zx::DriveTable drives =
        zx::defaultDriveTable(std::filesystem::path(home && *home ? std::string(home) : QDir::homePath().toStdString()));
    if (const char* overrides = std::getenv("ZARNIX_SETUP_DRIVES"); overrides && *overrides) {
        if (!zx::overrideDrives(drives, overrides)) {
            std::fprintf(stderr, "setup: ZARNIX_SETUP_DRIVES is malformed: %s\n", overrides);
            return zx::SetupNotStartedExitCode;
        }
    }

    const zx::StandardSystemPalette systemPalette;
    zx::SetupBackgroundWindow background(zx::loadSetupBackground("Setup.gfx", systemPalette));
    if (QScreen* screen = QGuiApplication::primaryScreen()) background.setGeometry(screen->geometry());
    background.showMaximized();
    background.update();
    QApplication::processEvents();
    if (options.screenshots) saveScreen(*options.screenshots, "setup-background.png");

    zx::InstallerOptions installerOptions;
    // A program outside every drive has no SETUP.INI the installer could name.
    installerOptions.programPath =
        drives.toDos(QApplication::applicationFilePath().toStdString()).value_or(std::string());

    zx::StdInstallerFileSystem files(drives);
    zx::MspackLzExpander expander(drives);
    zx::XdgProgramManager programManager = zx::XdgProgramManager::fromEnvironment(drives);

    std::optional<zx::UnattendedAnswers> answers;
    if (options.unattended) answers = zx::UnattendedAnswers{options.destination};
    zx::QtInstallerUi ui(answers);
    if (options.screenshots) {
        const std::string dir = *options.screenshots;
        ui.setupDialogShown = [dir](QWidget&) { saveScreen(dir, "setup-dialog.png"); };
        // Once the second file's paths show: both statics are filled and the bar has moved.
        ui.progressShown = [dir, lastPosition = -1, saved = false](QWidget&, const zx::SetupProgressModel& model) mutable {
            const bool pathsOfThisFile = model.position == lastPosition;
            lastPosition = model.position;
            if (saved || !pathsOfThisFile || (model.position < 2 && model.position < model.rangeMaximum)) return;
            saved = true;
            saveScreen(dir, "setup-progress.png");
        };
    }
    zx::ActiveWindowMessageBox shownMessages;
    zx::UnattendedMessageBox printedMessages;
    zx::MessageBoxPort& messages =
        options.unattended ? static_cast<zx::MessageBoxPort&>(printedMessages) : shownMessages;

    return zx::runInstaller(std::move(installerOptions), {files, expander, programManager, ui, messages});
}
