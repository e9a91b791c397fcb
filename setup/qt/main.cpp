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
#include <QTimer>

#include "common/qt/picture_file.h"
#include "common/qt/qt_text.h"
#include "setup/copy_interruption.h"
#include "setup/drive_table.h"
#include "setup/file_system_std.h"
#include "setup/installation_record_std.h"
#include "setup/installer.h"
#include "setup/mspack/lz_expander_mspack.h"
#include "setup/qt/installer_ui_qt.h"
#include "setup/qt/setup_background_window.h"
#include "setup/xdg/program_manager_xdg.h"

namespace {

// Printed on standard output for --help, and on standard error after an unknown option.
constexpr const char* Usage =
    "Usage: setup [--unattended [DIR]] [--screenshots DIR]\n"
    "       setup --remove [FOLDER]\n"
    "       setup --uninstall FOLDER\n"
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
    "  --remove [FOLDER]   remove the installation in FOLDER (by default the folder of this\n"
    "                      program, as the menu's \"Uninstall Zarnix\" item runs it) after asking\n"
    "  --uninstall FOLDER  the same without a window or question; the report goes to standard output\n"
    "  --help              show this text\n"
    "\n"
    "Drive letters: C: is the home directory and Z: the root directory.\n"
    "Setup records what it made in the installation folder (setup-manifest.txt); removing the\n"
    "installation takes away exactly that, never files or folders of the user's.\n"
    "\n"
    "Environment:\n"
    "  ZARNIX_SETUP_DRIVES   drive letters mapped to directories, e.g. \"C:/tmp/home;D:/mnt/cd;Z:\"\n"
    "                        (a letter with nothing after its colon removes that drive)\n"
    "  ZARNIX_SETUP_NO_MENU  1: no Start Menu service can be reached (the files are installed and\n"
    "                        a message tells how to start the program)\n"
    "  HOME, XDG_DATA_HOME, XDG_CONFIG_HOME  where drive C: and the menu entries are\n"
    "\n"
    "Exit codes: 99 when SETUP.INI is missing or incomplete, the first dialog was cancelled or\n"
    "setup was interrupted (SIGINT, SIGTERM) while it copied; 0 otherwise, also when the\n"
    "installation failed (a message has said why). Removal: 0 when removed, 99 when not.\n";

struct Options {
    bool help = false;
    bool unattended = false;
    bool remove = false;
    // Holds --remove's optional folder or --uninstall's required one; the two flags tell them
    // apart.
    std::optional<std::string> removeFolder; // --remove's folder or --uninstall's
    bool uninstall = false;
    std::optional<std::string> destination;
    std::optional<std::string> screenshots;
    // Only the last unknown option is kept, because each one overwrites the one before it.
    std::optional<std::string> error;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // The next argument counts as a value unless it begins with "--". So "--unattended
        // --screenshots out" leaves the destination empty, while a value such as "-x" would still
        // be taken.
        const bool hasValue = i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0;
        if (a == "--help" || a == "-h") {
            options.help = true;
        } else if (a == "--unattended") {
            options.unattended = true;
            if (hasValue) options.destination = argv[++i];
        } else if (a == "--remove") {
            options.remove = true;
            if (hasValue) options.removeFolder = argv[++i];
        } else if (a == "--uninstall" && hasValue) {
            options.uninstall = true;
            options.removeFolder = argv[++i];
        } else if (a == "--screenshots" && hasValue) {
            options.screenshots = argv[++i];
        } else if (a.starts_with("-platform") || a.starts_with("-display") || a.starts_with("-style")) {
            // Qt's own options and their values are skipped here; QApplication reads them from
            // argv later.
            ++i; // Qt's own options and their values
        } else {
            options.error = "unknown option: " + std::string(a);
        }
    }
    return options;
}

// A folder given on the command line: a drive path ("C:\\Games\\Zarnix") or a native one.
std::filesystem::path folderArgument(const std::string& text, const zx::DriveTable& drives)
{
    // A drive path is tried first, so "C:\\Games" resolves through the drive table; any other text
    // is made absolute from the current directory.
    if (const auto native = zx::resolveDosPath(drives, text)) return *native;
    std::error_code ec;
    return std::filesystem::absolute(text, ec).lexically_normal();
}

zx::DriveTable drivesFromEnvironment(const std::filesystem::path& home, bool& malformed)
{
    // An empty or unset ZARNIX_SETUP_DRIVES keeps the default table built on `home`. A malformed
    // one leaves the table partly changed and only sets the flag.
    zx::DriveTable drives = zx::defaultDriveTable(home);
    malformed = false;
    if (const char* overrides = std::getenv("ZARNIX_SETUP_DRIVES"); overrides && *overrides) {
        if (!zx::overrideDrives(drives, overrides)) {
            std::fprintf(stderr, "setup: ZARNIX_SETUP_DRIVES is malformed: %s\n", overrides);
            malformed = true;
        }
    }
    return drives;
}

// What this run made, written into the installation folder so that it can be removed again.
void recordInstallation(const zx::InstallerState& state, const zx::DriveTable& drives,
                        const zx::XdgProgramManager& menu)
{
    // Without a chosen destination, for example after a cancelled first dialog, nothing is
    // recorded.
    if (state.DestinationPath.empty()) return;
    const auto folder = zx::resolveDosPath(drives, state.DestinationPath);
    std::error_code ec;
    // The manifest is written inside the installation folder, so that folder must exist as a
    // directory.
    if (!folder || !std::filesystem::is_directory(*folder, ec)) return;
    zx::InstallManifest made;
    // Drive paths that no longer resolve are left out of the record without notice; the menu's own
    // paths are native already.
    for (const std::string& dos : state.CreatedDirectories)
        if (const auto native = zx::resolveDosPath(drives, dos)) made.addFolder(native->string());
    for (const std::filesystem::path& path : menu.createdFolders()) made.addFolder(path.string());
    for (const std::string& dos : state.WrittenFiles)
        if (const auto native = zx::resolveDosPath(drives, dos)) made.addFile(native->string());
    for (const std::filesystem::path& path : menu.writtenFiles()) made.addFile(path.string());
    // A run that made nothing leaves no manifest behind, so nothing is offered for removal.
    if (made.folders.empty() && made.files.empty()) return;
    if (!zx::writeManifest(*folder, made))
        std::fprintf(stderr, "setup: cannot write the record of the installation into %s\n", folder->c_str());
}

void saveScreen(const std::string& directory, const char* name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QString file = QDir(zx::qtText(directory)).filePath(QString::fromUtf8(name));
    // grabWindow(0) takes the whole screen, not one window.
    if (!zx::savePicture(screen->grabWindow(0), file))
        std::fprintf(stderr, "setup: cannot save %s\n", qPrintable(file));
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    // --help wins over every other option, even an unknown one.
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (options.error) {
        std::fprintf(stderr, "setup: %s\n\n%s", options.error->c_str(), Usage);
        return zx::SetupNotStartedExitCode;
    }

    const char* home = std::getenv("HOME");
    const std::filesystem::path homeFolder = home && *home ? std::filesystem::path(home) : std::filesystem::path();
    // Uninstalling runs before QApplication exists, so it needs no display. Without HOME, drive C:
    // falls back to "/", and a malformed ZARNIX_SETUP_DRIVES is reported but does not stop the
    // removal.
    if (options.uninstall) {
        bool malformed = false;
        const zx::DriveTable drives = drivesFromEnvironment(homeFolder.empty() ? "/" : homeFolder, malformed);
        // Dereferencing is sound because parseOptions sets uninstall only together with its
        // folder.
        const std::filesystem::path folder = folderArgument(*options.removeFolder, drives);
        const zx::RemovalReport report = zx::removeInstallation(folder);
        std::printf("%s\n", zx::removalReportText(folder, report).c_str());
        // The exit code tells only whether a record was found, not whether every recorded entry
        // went away.
        return report.recordFound ? 0 : zx::SetupNotStartedExitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));
    // A stop while a file is being written takes the half-written file away.
    zx::handleCopyInterruption(zx::SetupNotStartedExitCode);

    bool malformed = false;
    // With QApplication up, an unset HOME falls back to Qt's home path instead of "/".
    const zx::DriveTable drives = drivesFromEnvironment(
        homeFolder.empty() ? std::filesystem::path(zx::utf8Bytes(QDir::homePath())) : homeFolder, malformed);
    // In the window paths a malformed drive table ends the run with the not-started code.
    if (malformed) return zx::SetupNotStartedExitCode;

    zx::ActiveWindowMessageBox shownMessages;
    zx::UnattendedMessageBox printedMessages;
    // The unattended choice applies to --remove too, whose question is then answered with its
    // default button.
    zx::MessageBoxPort& messages =
        options.unattended ? static_cast<zx::MessageBoxPort&>(printedMessages) : shownMessages;

    if (options.remove) {
        const std::filesystem::path folder =
            options.removeFolder ? folderArgument(*options.removeFolder, drives)
                                 : std::filesystem::path(zx::utf8Bytes(QApplication::applicationDirPath()));
        if (options.screenshots) {
            const std::string dir = *options.screenshots;
            // The timer can fire only while the removal's code is processing events.
            QTimer::singleShot(1000, [dir] { saveScreen(dir, "setup-remove.png"); });
        }
        return zx::removeAfterAsking(folder, messages);
    }

    const zx::StandardSystemPalette systemPalette;
    zx::SetupBackgroundWindow background(zx::loadSetupBackground("Setup.gfx", systemPalette));
    if (QScreen* screen = QGuiApplication::primaryScreen()) background.setGeometry(screen->geometry());
    background.showMaximized();
    background.update();
    // The background is painted before the first screenshot and before the installer's dialogs
    // open over it.
    QApplication::processEvents();
    if (options.screenshots) saveScreen(*options.screenshots, "setup-background.png");

    zx::InstallerOptions installerOptions;
    // A program outside every drive has no SETUP.INI the installer could name.
    installerOptions.programPath =
        drives.toDos(zx::utf8Bytes(QApplication::applicationFilePath())).value_or(std::string());

    zx::StdInstallerFileSystem files(drives);
    zx::MspackLzExpander expander(drives);
    zx::XdgProgramManager programManager = zx::XdgProgramManager::fromEnvironment(drives);

    std::optional<zx::UnattendedAnswers> answers;
    // Only an unattended run gets answers, and the destination may still be empty, which keeps the
    // proposed directory.
    if (options.unattended) answers = zx::UnattendedAnswers{options.destination};
    zx::QtInstallerUi ui(answers);
    if (options.screenshots) {
        const std::string dir = *options.screenshots;
        ui.setupDialogShown = [dir](QWidget&) { saveScreen(dir, "setup-dialog.png"); };
        // Once the second file's paths show: both statics are filled and the bar has moved.
        ui.progressShown = [dir, lastPosition = -1, saved = false](QWidget&,
                                                                   const zx::SetupProgressModel& model) mutable {
            // lastPosition starts at -1, so the first update is never a repeat. A repeat at the
            // same position means that file's paths are now shown. Positions 0,0,1,1,2,2 save at
            // the second 2; with a maximum of 1 the second 1 already saves.
            const bool pathsOfThisFile = model.position == lastPosition;
            lastPosition = model.position;
            if (saved || !pathsOfThisFile || (model.position < 2 && model.position < model.rangeMaximum)) return;
            saved = true;
            saveScreen(dir, "setup-progress.png");
        };
    }
    // The installer holds these services, which are locals declared before it, so they outlive the
    // run.
    zx::Installer installer(std::move(installerOptions), {files, expander, programManager, ui, messages});
    const int exitCode = installer.run();
    // The record is written whatever run returned; recordInstallation itself skips runs that chose
    // no destination or made nothing.
    recordInstallation(installer.state(), drives, programManager);
    return exitCode;
}
