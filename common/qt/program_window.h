#pragma once
// The main window every program shows, as far as it is the same for all: it answers the common
// ProgramHost (message boxes, dialogs, file dialogs, title, menu marks, repaints, timers, help,
// mouse capture, quitting) with Qt and holds the client surface's widget and the menu bar. A
// program's window derives from it, adds what only that program has and translates Qt's events
// into its logic's event calls.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <QMainWindow>

#include "common/qt/dialog_options.h"
#include "common/qt/menu_bar_qt.h"
#include "common/qt/window_timers.h"
#include "common/ui/program_host.h"

class QAction;

namespace zx {

class ClientSurfaceWidget;
class DialogFolders;
class HelpWindow;

// Stand-ins for the modal parts, for tests and for a start that already knows its answer; unset,
// the real dialogs and message boxes show.
struct ProgramWindowHooks {
    std::function<MessageAnswer(std::string_view, std::string_view, MessageIcon, MessageButtons)> messageResponder;
    std::function<std::int32_t(DialogModel&)> dialogRunner;
    std::function<bool(const FileDialogRequest&, std::string&, std::string*)> fileChooser;
};

class ProgramWindow : public QMainWindow, public virtual ProgramHost {
    Q_OBJECT
public:
    // `menu` fills the menu bar; `dialogs` is how the program's modal dialogs look and take keys.
    ProgramWindow(std::span<const MenuItem> menu, DialogOptions dialogs);
    ~ProgramWindow() override;

    // Where the file dialogs open; until set, the user's folders of the environment at start.
    void setDialogFolders(DialogFolders folders);

    ClientSurfaceWidget& client() { return *client_; }
    QAction* menuAction(std::int32_t id) const { return menu_->action(id); }
    // The help window once a help request made it, else nullptr.
    HelpWindow* helpWindow() const { return helpWindow_; }
    std::optional<std::int32_t> quitCode() const { return quitCode_; }

    // Ends the message loop once the program has quit (after the current event); unset: the quit
    // is only recorded, as tests want it.
    std::function<void(int)> quit;
    ProgramWindowHooks hooks;

    // ---- ProgramHost ----
    using ProgramHost::messageBox;
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon, MessageButtons buttons,
                             MessageOwner owner) override;
    std::int32_t runDialog(DialogModel& dialog) override;
    bool fileDialog(const FileDialogRequest& request, std::string& file, std::string* fileName) override;
    void setWindowTitle(std::string_view title) override;
    void checkMenuItem(std::int32_t id, bool checked) override;
    void enableMenuItem(std::int32_t id, bool enabled) override;
    void invalidate(bool erase) override;
    void captureMouse(bool capture) override;
    void setTimer(std::int32_t id, std::int32_t milliseconds) override;
    void killTimer(std::int32_t id) override;
    void help(HelpCommand command, std::string_view keyword) override;
    void destroyMainWindow() override;
    void postQuit(std::int32_t exitCode) override;

protected:
    // What the program's window tells its logic. Each is called only while live().
    virtual bool attached() const = 0;             // a logic is there to hear events
    virtual void menuCommand(std::int32_t id) = 0; // an item of the menu bar was chosen
    virtual void menuOpened() {}                   // a menu of the bar opens
    virtual void paintClient(bool erase) = 0;      // the invalid client area is to be painted
    virtual void windowTimer(std::int32_t id) = 0;
    virtual void closeRequested() = 0;  // the user closes the window: the logic decides
    virtual void windowDestroyed() = 0; // the window has gone
    // Called whether or not a logic is there.
    virtual void clientPainted() {}                          // after every paint of the client area
    virtual void beforeDestroy() {}                          // the window is about to go
    virtual std::filesystem::path helpDirectory() const = 0; // asked as help first opens
    // The widget that owns a message box of this owner.
    virtual QWidget* messageParent(MessageOwner owner);

    bool live() const { return attached() && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    // Part of the client area waits for its paint.
    bool invalid() const { return invalid_; }
    void markInvalid()
    {
        invalid_ = true;
        eraseWanted_ = true;
    }
    void closeEvent(QCloseEvent* event) override;

    ClientSurfaceWidget* client_ = nullptr;
    WindowTimers timers_{this, [this](std::int32_t id) {
                             if (live()) windowTimer(id);
                         }};

private:
    void paintHook();

    std::unique_ptr<TableMenuBar> menu_;
    DialogOptions dialogs_;
    std::unique_ptr<DialogFolders> folders_;
    HelpWindow* helpWindow_ = nullptr; // made by the first help request; a child of this window
    bool invalid_ = true;
    bool eraseWanted_ = true;
    bool destroyed_ = false;
    std::optional<std::int32_t> quitCode_;
};

} // namespace zx
