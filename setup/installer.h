#pragma once
// The installer's run from reading its script to the last message: choose the directory, check
// it and the free space, create it, copy and expand the files, make the Start Menu entries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/profile/profile.h"
#include "common/ui/message_box.h"
#include "setup/installer_file_system.h"
#include "setup/installer_ui.h"
#include "setup/lz_expander.h"
#include "setup/program_manager.h"
#include "setup/setup_dialogs.h"

namespace zx {

// 99 when nothing was installed because the script is missing or short or the user cancelled; 0
// otherwise, also after a failed installation (its message has been shown).
inline constexpr int SetupNotStartedExitCode = 99;
inline constexpr int SetupRanExitCode = 0;

// The "Windows directory" that items of the script may name: where the system's programs live.
inline constexpr std::string_view DefaultWindowsDirectory = "Z:\\usr\\bin";

struct InstallerState {
    std::string SourceDirectory;
    std::string ScriptPath;
    std::string ProductName;
    std::string ProductName2;
    std::string ProductShortName;
    std::string ProgramFileName;
    std::string DestinationInput;
    std::string DestinationDrive;
    std::string DestinationDirectory; // with leading and trailing backslash
    std::string DestinationPath;      // drive and directory without the trailing backslash
    bool StartMenuMessageShown = false;
    // What this run made, as drive paths, so that it can be removed again: folders it created
    // (parents first) and files it wrote.
    std::vector<std::string> CreatedDirectories;
    std::vector<std::string> WrittenFiles;
};

struct InstallerPorts {
    InstallerFileSystem& files;
    LzExpander& expander;
    ProgramManager& programManager;
    InstallerUi& ui;
    MessageBoxPort& messages;
};

struct InstallerOptions {
    std::string programPath; // the installer's own file, as a drive path ("Z:\media\setup")
    std::string windowsDirectory = std::string(DefaultWindowsDirectory);
};

struct DestinationSplit {
    std::string drive;
    std::string directory;
};

// Appends a backslash unless there is one and splits; nothing unless both drive and directory
// are there ("C:\Games" and "C:" do, "\Games" and "Games" do not).
std::optional<DestinationSplit> splitDestination(std::string_view destinationInput);

// available clusters × sectors per cluster × bytes per sector, held at the largest value rather
// than wrapped.
std::uint64_t freeBytes(const DiskFree& free);

// The directories to create, from the top, when a path's parent is missing: the text before every
// backslash after the first character that does not follow a colon.
std::vector<std::string> parentDirectories(std::string_view path);

class Installer {
public:
    Installer(InstallerOptions options, InstallerPorts ports);

    // The whole run; returns the exit code.
    int run();

    const InstallerState& state() const { return state_; }

private:
    bool checkDirectory();
    bool checkFreeSpace();
    bool createDirectory();
    bool copyFiles();
    MakeDirectoryResult makeDirectory(const std::string& path);
    bool createSubfolders(const std::string& key);
    bool copyOrExpand(const std::string& key, std::int32_t index, std::int32_t count);
    bool copyFile(const std::string& key);
    bool expandFile(const std::string& key);
    bool createStartMenuEntries();
    bool createGroupAndItems();
    void endConversation();

    void showError(std::string_view text);
    void showStatus(std::string_view text);

    InstallerOptions options_;
    InstallerPorts ports_;
    InstallerState state_;
    ProfileFile script_;
    SetupProgressModel progress_;
    bool ddeInitialized_ = false;
    bool stringHandlesCreated_ = false;
    bool conversationOpen_ = false;
};

inline int runInstaller(InstallerOptions options, InstallerPorts ports)
{
    return Installer(std::move(options), ports).run();
}

} // namespace zx
