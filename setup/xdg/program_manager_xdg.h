#pragma once
// The Program Manager on a freedesktop desktop: the command texts the installer sends are carried
// out on the user's menu. A group is a menu folder (a directory entry in
// $XDG_DATA_HOME/desktop-directories and a menu file merged into the applications menu from
// $XDG_CONFIG_HOME/menus/applications-merged), an item a desktop entry in
// $XDG_DATA_HOME/applications.
//
// Commands: CreateGroup(name) makes the group the current one; AddItem(command line[, name]) and
// DeleteItem(name) work on the current group. A transaction runs all its commands and fails when
// any of them failed.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/drive_table.h"
#include "setup/program_manager.h"

namespace zx {

// Setting this to 1 makes the service unreachable, as on a system without Program Manager.
inline constexpr const char* NoMenuVariable = "ZARNIX_SETUP_NO_MENU";

// DDE errors as the conversation reports them.
inline constexpr std::uint32_t DdeNotProcessedError = 0x4009;
inline constexpr std::uint32_t DdeNoConversationError = 0x400A;

struct XdgMenuDirectories {
    std::filesystem::path dataHome;   // $XDG_DATA_HOME, by default ~/.local/share
    std::filesystem::path configHome; // $XDG_CONFIG_HOME, by default ~/.config
};

// From the environment; nothing without an absolute HOME (there is no desktop session then to
// show a menu, whatever the XDG variables say).
std::optional<XdgMenuDirectories> xdgMenuDirectoriesFromEnvironment();
// Whether ZARNIX_SETUP_NO_MENU asks for no menu (any value but empty and "0").
bool menuSwitchedOffInEnvironment();

class XdgProgramManager final : public ProgramManager {
public:
    // Without directories, or switched off, nobody answers the connection.
    XdgProgramManager(std::optional<XdgMenuDirectories> directories, DriveTable drives, bool switchedOff = false);

    // The directories and the switch from the environment.
    static XdgProgramManager fromEnvironment(DriveTable drives);

    bool initialize(std::function<void(DdeNotice)> callback) override;
    bool createStringHandles() override;
    bool connect() override;
    DdeResult execute(std::string_view commands) override;
    void disconnect() override;
    void freeStringHandles() override;
    void uninitialize() override;

    std::filesystem::path applicationsDirectory() const;
    std::filesystem::path desktopDirectoriesDirectory() const;
    std::filesystem::path mergedMenusDirectory() const;

    // What the service made on the disk, for the record of the installation: the files it
    // wrote (also those it replaced) and the folders it created, parents first.
    const std::vector<std::filesystem::path>& writtenFiles() const { return writtenFiles_; }
    const std::vector<std::filesystem::path>& createdFolders() const { return createdFolders_; }

private:
    bool createGroup(const std::vector<std::string>& parameters);
    bool addItem(const std::vector<std::string>& parameters);
    bool deleteItem(const std::vector<std::string>& parameters);
    bool writeGroupMenu();
    bool writeText(const std::filesystem::path& path, const std::string& text);

    std::optional<XdgMenuDirectories> directories_;
    DriveTable drives_;
    bool switchedOff_;
    bool connected_ = false;
    // Our conversations never break off, so the callback is kept but never called.
    std::function<void(DdeNotice)> callback_;
    std::optional<std::string> currentGroup_;
    std::vector<std::filesystem::path> writtenFiles_;
    std::vector<std::filesystem::path> createdFolders_;
};

} // namespace zx
