#pragma once
// What the game shell asks of the window system: message boxes, modal dialogs, file dialogs, the
// window title, the menu, repaints, window timers and screen facts. The Qt window answers it for
// real; the scripted host answers it from a script; the null host does nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/io/dialog_folders.h"
#include "common/ui/message_box.h"
#include "game/shell/display_options.h"

namespace zx {

class DialogModel;

// Whose child a message box is: none, the main window, or the dialog that asked.
enum class MessageOwner { None, MainWindow, Dialog };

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
    WindowRect frame;            // outer rectangle on the screen
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    bool maximizeBox = true;     // wide screens get none: the window cannot grow past its limits
};

// The common file dialogs' flags, with the platform's values.
enum FileDialogFlag : std::uint32_t {
    OfnOverwritePrompt = 0x2,
    OfnHideReadOnly = 0x4,
    OfnNoChangeDir = 0x8,
    OfnPathMustExist = 0x800,
    OfnFileMustExist = 0x1000,
};

struct FileDialogSpec {
    bool save = false;               // a save dialog, else an open dialog
    const char* title = "";
    const char* filterDescription = "";
    const char* filterPattern = "";
    const char* defaultExtension = "";
    std::uint32_t flags = 0;
    bool ownedByDialog = false;      // the dialog that asked owns it, else the main window
    DialogPlace place = DialogPlace::Unchanged; // where it opens when its buffer names no file
};

inline constexpr FileDialogSpec StartAtLevelFileDialog{
    false, "Start At Level", "Zarnix Level (*.zxl)", "*.zxl", "zxl",
    OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist, false, DialogPlace::GameLevels};
inline constexpr FileDialogSpec LoadGameFileDialog{
    false, "Load Game", "Zarnix Saved Game (*.zxs)", "*.zxs", "zxs",
    OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist | OfnNoChangeDir, false, DialogPlace::UserSaves};
inline constexpr FileDialogSpec SaveGameFileDialog{
    true, "Save Game", "Zarnix Saved Game (*.zxs)", "*.zxs", "zxs",
    OfnOverwritePrompt | OfnHideReadOnly | OfnNoChangeDir | OfnPathMustExist, false, DialogPlace::UserSaves};
// Recorded games are the player's own files, kept with his saved games.
inline constexpr FileDialogSpec RecordDemoFileDialog{
    true, "Record Demonstration", "Zarnix Demonstration (*.dmo)", "*.dmo", "dmo",
    OfnOverwritePrompt | OfnHideReadOnly | OfnNoChangeDir | OfnPathMustExist, false, DialogPlace::UserSaves};
inline constexpr FileDialogSpec PlayDemoFileDialog{
    false, "Play Demonstration", "Zarnix Demonstration (*.dmo)", "*.dmo", "dmo",
    OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist | OfnNoChangeDir, false, DialogPlace::UserSaves};
// A demonstration file does not name its level, so playing one asks for the level too.
inline constexpr FileDialogSpec DemoLevelFileDialog{
    false, "Level of the Demonstration", "Zarnix Level (*.zxl)", "*.zxl", "zxl",
    OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist | OfnNoChangeDir, false, DialogPlace::GameLevels};
inline constexpr FileDialogSpec MidiSearchFileDialog{
    false, "Search", "MIDI Files (*.mid;*.rmi)", "*.mid;*.rmi", "mid",
    OfnHideReadOnly | OfnNoChangeDir | OfnPathMustExist | OfnFileMustExist, true};

enum class HelpCommand { Contents, HelpOnHelp, Key };
inline constexpr const char* HelpFileName = "Zarnix.hlp";
inline constexpr const char* HelpKeyNewGame = "New Game";

// The main window's window timers: the game's two, and ours for a start named on the command line.
inline constexpr std::int32_t AttractTimerId = 10999;
inline constexpr std::int32_t DemoLimitTimerId = 10998;
inline constexpr std::int32_t CommandLineStartTimerId = 10997;

class GameHost {
public:
    virtual ~GameHost() = default;

    virtual MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageOwner owner) = 0;

    // Runs a modal dialog: the host calls the model's init() once the dialog is placed, hands it
    // the user's actions and returns the result it ended with.
    virtual std::int32_t runDialog(DialogModel& dialog) = 0;

    // An open or save dialog. `file` is the file buffer: the dialog opens with it and receives the
    // chosen path; `fileName`, when given, receives the name without its directory. False on Cancel.
    virtual bool fileDialog(const FileDialogSpec& spec, std::string& file, std::string* fileName) = 0;

    // The main window.
    virtual void createMainWindow(const MainWindowPlacement& placement) = 0;
    virtual void showMainWindow() = 0; // with the show command the program was given, then updated
    virtual void destroyMainWindow() = 0;
    virtual void setWindowTitle(std::string_view title) = 0;
    virtual WindowRect mainWindowRect() = 0;
    virtual void moveMainWindow(const WindowRect& rect) = 0; // and repaint it
    virtual bool isMainWindowActive() = 0;
    // A menu of the main window is open: the keys go to it, not to the game.
    virtual bool menuLoopActive() { return false; }
    // Shows the game over the whole screen, or in its window again. Asked before the main window
    // is shown, the window is shown so.
    virtual void setFullScreen(bool) {}

    // The menu, by command id.
    virtual void checkMenuItem(std::int32_t id, bool checked) = 0;
    virtual void enableMenuItem(std::int32_t id, bool enabled) = 0; // false greys it

    virtual void invalidate(bool erase) = 0; // the whole client area
    virtual void updateWindow() = 0;          // paints now what is invalid
    virtual void captureMouse(bool capture) = 0;

    virtual void setTimer(std::int32_t id, std::int32_t milliseconds) = 0;
    virtual void killTimer(std::int32_t id) = 0;

    // Queues a menu command for the main window; it arrives after the current event.
    virtual void postCommand(std::int32_t id) = 0;
    virtual void postQuit(std::int32_t exitCode) = 0;

    virtual void help(HelpCommand command, std::string_view keyword) = 0;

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
    MessageAnswer messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons,
                             MessageOwner) override;
    std::int32_t runDialog(DialogModel& dialog) override;
    bool fileDialog(const FileDialogSpec&, std::string&, std::string*) override { return false; }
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
    HostMessages(GameHost& host, MessageOwner owner) : host_(host), owner_(owner) {}
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override
    {
        return host_.messageBox(text, caption, icon, buttons, owner_);
    }

private:
    GameHost& host_;
    MessageOwner owner_;
};

} // namespace zx
