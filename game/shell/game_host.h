#pragma once
// What the game shell asks of the window system beyond what every program asks
// (common/ui/program_host.h): the main window's life, place and size, full screen, queued
// commands and screen facts. The Qt window answers it for real; the scripted host answers it from
// a script; the null host does nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/ui/program_host.h"
#include "game/shell/display_options.h"

namespace zx {

// The sizes the window placement uses, in pixels.
struct ScreenMetrics {
    std::int32_t cxScreen = 640;
    std::int32_t cyScreen = 480;
    std::int32_t cxFrame = 4;
    std::int32_t cyFrame = 4;
    std::int32_t cyCaption = 19;
    std::int32_t cyMenu = 19;
};

struct WindowRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const WindowRect&) const = default;
};

// The main window as it is created.
struct MainWindowPlacement {
    WindowRect frame; // outer rectangle on the screen
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    bool maximizeBox = true; // wide screens get none: the window cannot grow past its limits
};

inline constexpr FileDialogRequest StartAtLevelFileDialog{.title = "Start At Level",
                                                          .filterDescription = "Zarnix Level (*.zxl)",
                                                          .filterPattern = "*.zxl",
                                                          .defaultExtension = "zxl",
                                                          .fileMustExist = true,
                                                          .place = DialogPlace::GameLevels};
inline constexpr FileDialogRequest LoadGameFileDialog{.title = "Load Game",
                                                      .filterDescription = "Zarnix Saved Game (*.zxs)",
                                                      .filterPattern = "*.zxs",
                                                      .defaultExtension = "zxs",
                                                      .fileMustExist = true,
                                                      .place = DialogPlace::UserSaves};
inline constexpr FileDialogRequest SaveGameFileDialog{.save = true,
                                                      .title = "Save Game",
                                                      .filterDescription = "Zarnix Saved Game (*.zxs)",
                                                      .filterPattern = "*.zxs",
                                                      .defaultExtension = "zxs",
                                                      .overwritePrompt = true,
                                                      .place = DialogPlace::UserSaves};
// Recorded games are the player's own files, kept with his saved games.
inline constexpr FileDialogRequest RecordDemoFileDialog{.save = true,
                                                        .title = "Record Demonstration",
                                                        .filterDescription = "Zarnix Demonstration (*.dmo)",
                                                        .filterPattern = "*.dmo",
                                                        .defaultExtension = "dmo",
                                                        .overwritePrompt = true,
                                                        .place = DialogPlace::UserSaves};
inline constexpr FileDialogRequest PlayDemoFileDialog{.title = "Play Demonstration",
                                                      .filterDescription = "Zarnix Demonstration (*.dmo)",
                                                      .filterPattern = "*.dmo",
                                                      .defaultExtension = "dmo",
                                                      .fileMustExist = true,
                                                      .place = DialogPlace::UserSaves};
// A demonstration file does not name its level, so playing one asks for the level too.
inline constexpr FileDialogRequest DemoLevelFileDialog{.title = "Level of the Demonstration",
                                                       .filterDescription = "Zarnix Level (*.zxl)",
                                                       .filterPattern = "*.zxl",
                                                       .defaultExtension = "zxl",
                                                       .fileMustExist = true,
                                                       .place = DialogPlace::GameLevels};
inline constexpr FileDialogRequest MidiSearchFileDialog{.title = "Search",
                                                        .filterDescription = "MIDI Files (*.mid;*.rmi)",
                                                        .filterPattern = "*.mid;*.rmi",
                                                        .defaultExtension = "mid",
                                                        .fileMustExist = true,
                                                        .ownedByDialog = true};

inline constexpr const char* HelpFileName = "Zarnix.hlp";
inline constexpr const char* HelpKeyNewGame = "New Game";

// The main window's window timers: the game's two, and ours for a start named on the command line.
inline constexpr std::int32_t AttractTimerId = 10999;
inline constexpr std::int32_t DemoLimitTimerId = 10998;
inline constexpr std::int32_t CommandLineStartTimerId = 10997;

class GameHost : public virtual ProgramHost {
public:
    // The main window.
    virtual void createMainWindow(const MainWindowPlacement& placement) = 0;
    virtual void showMainWindow() = 0; // with the show command the program was given, then updated
    virtual WindowRect mainWindowRect() = 0;
    virtual void moveMainWindow(const WindowRect& rect) = 0; // and repaint it
    virtual bool isMainWindowActive() = 0;
    // A menu of the main window is open: the keys go to it, not to the game.
    virtual bool menuLoopActive() { return false; }
    // Shows the game over the whole screen, or in its window again. Asked before the main window
    // is shown, the window is shown so.
    virtual void setFullScreen(bool) {}

    virtual void updateWindow() = 0; // paints now what is invalid

    // Queues a menu command for the main window; it arrives after the current event.
    virtual void postCommand(std::int32_t id) = 0;

    virtual ScreenMetrics screenMetrics() = 0;
    virtual std::int32_t displayBitsPerPixel() = 0;
    // Today's date in the user's short date format.
    virtual std::string shortDate() = 0;
    // How the window shows the game: given before the main window is created and whenever the
    // options change. Sizes and positions the shell sees stay in surface pixels whatever the
    // scale; a host without a screen has nothing to do.
    virtual void applyDisplay(const DisplayOptions&) {}
};

// Shows nothing and answers as the default button would; dialogs are closed with their default
// button as soon as they open.
class NullGameHost : public GameHost {
public:
    using ProgramHost::messageBox;
    MessageAnswer messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons,
                             MessageOwner) override;
    std::int32_t runDialog(DialogModel& dialog) override;
    bool fileDialog(const FileDialogRequest&, std::string&, std::string*) override { return false; }
    void createMainWindow(const MainWindowPlacement& placement) override { rect_ = placement.frame; }
    void showMainWindow() override {}
    void destroyMainWindow() override {}
    void setWindowTitle(std::string_view) override {}
    WindowRect mainWindowRect() override { return rect_; }
    void moveMainWindow(const WindowRect& rect) override { rect_ = rect; }
    bool isMainWindowActive() override { return true; }
    void checkMenuItem(std::int32_t, bool) override {}
    void enableMenuItem(std::int32_t, bool) override {}
    void invalidate(bool) override {}
    void updateWindow() override {}
    void captureMouse(bool) override {}
    void setTimer(std::int32_t, std::int32_t) override {}
    void killTimer(std::int32_t) override {}
    void postCommand(std::int32_t) override {}
    void postQuit(std::int32_t) override {}
    void help(HelpCommand, std::string_view) override {}
    ScreenMetrics screenMetrics() override { return {}; }
    std::int32_t displayBitsPerPixel() override { return 8; }
    std::string shortDate() override { return {}; }

private:
    WindowRect rect_;
};

// The message boxes of the file readers and writers, shown through the host with one owner.
class HostMessages final : public MessageBoxPort {
public:
    HostMessages(ProgramHost& host, MessageOwner owner) : host_(host), owner_(owner) {}
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override
    {
        return host_.messageBox(text, caption, icon, buttons, owner_);
    }

private:
    ProgramHost& host_;
    MessageOwner owner_;
};

} // namespace zx
