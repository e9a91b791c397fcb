#pragma once
// What every program's logic asks of its main window, whichever program it is: message boxes,
// modal dialogs, the open and save dialogs, the title, menu marks, repaints, window timers, help,
// mouse capture and quitting. Each program's host extends it with what only that program has
// (GameHost, EditorHost); features of their own have small ports of their own.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/io/dialog_folders.h"
#include "common/ui/message_box.h"

namespace zx {

class DialogModel;

// Whose child a message box is: none, the main window, or the dialog that asked.
enum class MessageOwner { None, MainWindow, Dialog };

// An open or save dialog, as the program asks for it.
struct FileDialogRequest {
    bool save = false; // a save dialog, else an open dialog
    const char* title = "";
    const char* filterDescription = ""; // "Zarnix Level (*.zxl)": the part before the bracket is shown
    const char* filterPattern = "";     // "*.mid;*.rmi"
    const char* defaultExtension = "";  // without the dot
    bool fileMustExist = false;
    bool overwritePrompt = false;               // a save dialog asks before it replaces a file
    bool ownedByDialog = false;                 // the dialog that asked owns it, else the main window
    DialogPlace place = DialogPlace::Unchanged; // where it opens when it is given no file
};

// The help window: a page by keyword, the contents, how to use help, or closing it.
enum class HelpCommand { Contents, HelpOnHelp, Key, Quit };

class ProgramHost : public MessageBoxPort {
public:
    virtual MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons, MessageOwner owner) = 0;
    // The readers' and writers' boxes (MessageBoxPort) belong to the main window.
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) final
    {
        return messageBox(text, caption, icon, buttons, MessageOwner::MainWindow);
    }

    // Runs a modal dialog: the host calls the model's init() once the dialog is placed, hands it
    // the user's actions and returns the result it ended with.
    virtual std::int32_t runDialog(DialogModel& dialog) = 0;

    // An open or save dialog. `file` is the file buffer: the dialog opens with it and receives the
    // chosen path; `fileName`, when given, receives the name without its directory. False on
    // Cancel, with both untouched.
    virtual bool fileDialog(const FileDialogRequest& request, std::string& file, std::string* fileName) = 0;

    virtual void setWindowTitle(std::string_view title) = 0;
    // The menu, by command id.
    virtual void checkMenuItem(std::int32_t id, bool checked) = 0;
    virtual void enableMenuItem(std::int32_t id, bool enabled) = 0; // false greys it

    // The whole client area is to be painted again (the host then asks the program to paint);
    // `erase`: its background first.
    virtual void invalidate(bool erase) = 0;
    virtual void captureMouse(bool capture) = 0;

    // A window timer: the program hears of it every `milliseconds` until it is killed; setting
    // it again starts the period anew.
    virtual void setTimer(std::int32_t id, std::int32_t milliseconds) = 0;
    virtual void killTimer(std::int32_t id) = 0;

    // `keyword` counts only for HelpCommand::Key.
    virtual void help(HelpCommand command, std::string_view keyword) = 0;

    virtual void destroyMainWindow() = 0;
    virtual void postQuit(std::int32_t exitCode) = 0;
};

} // namespace zx
