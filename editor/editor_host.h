#pragma once
// What the editor's logic asks of its window system: message boxes, modal dialogs, file dialogs,
// the main window's title, menu, scroll bars and repaints, the tool windows, help and quitting.
// The Qt program implements it; tests script it; the null host shows nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/io/dialog_folders.h"
#include "common/ui/message_box.h"
#include "editor/bitmap_export.h"
#include "common/ui/dialog_model.h"
#include "editor/level_check.h"

namespace zx {

struct EditorFileDialogSpec {
    bool save;
    const char* filter;
    const char* pattern;
    const char* defaultExtension;
    bool overwritePrompt;
    bool fileMustExist;
    DialogPlace place; // where it opens when it is given no file
};

inline constexpr EditorFileDialogSpec OpenLevelFileDialog{false, "Zarnix Level (*.zxl)", "*.zxl", "zxl", false, true,
                                                          DialogPlace::UserLevels};
inline constexpr EditorFileDialogSpec SaveLevelFileDialog{true, "Zarnix Level (*.zxl)", "*.zxl", "zxl", true, false,
                                                          DialogPlace::UserLevels};
inline constexpr EditorFileDialogSpec SaveBitmapFileDialog{true, "Bitmap Files (*.bmp)", "*.bmp", "bmp", true, false,
                                                           DialogPlace::LevelPictures};

enum class EditorHelpCommand { Key, Contents, HelpOnHelp, Quit };
inline constexpr const char* EditorHelpFile = "Zarnix.hlp";
inline constexpr const char* EditorHelpKeyword = "Level Editor";

enum class ToolWindow { Toolbox = 0, MouseButtons = 1, TeleportPrompt = 2 };
inline constexpr std::size_t ToolWindowCount = 3;

struct ScreenPoint {
    std::int32_t x = -1;
    std::int32_t y = -1;
    bool operator==(const ScreenPoint&) const = default;
};
inline constexpr ScreenPoint NoRememberedPosition{-1, -1};

enum class ScrollBarId { Horizontal = 0, Vertical = 1 };

// What a scroll bar is set to; a bar that cannot scroll stays visible, disabled.
struct ScrollBarSettings {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t page = 1;
    std::int32_t position = 0;
    bool operator==(const ScrollBarSettings&) const = default;
};

class EditorHost : public MessageBoxPort {
public:
    // Message boxes come through MessageBoxPort::messageBox.

    // Runs a modal dialog centred on the screen: the host calls init() once it is placed, hands
    // the model the user's actions and returns the result it ended with.
    virtual std::int32_t runDialog(DialogModel& dialog) = 0;

    // An open or save dialog starting at `file`. On OK `file` receives the chosen path and
    // `fileTitle` the name without its directory; false on Cancel, with both untouched.
    virtual bool fileDialog(const EditorFileDialogSpec& spec, std::string& file, std::string& fileTitle) = 0;

    virtual void setWindowTitle(std::string_view title) = 0;
    // The title marks unsaved changes (with a leading "*") while `modified` is true.
    virtual void showModified(bool modified) = 0;
    virtual void enableMenuItem(std::int32_t id, bool enabled) = 0; // false greys it
    virtual void checkMenuItem(std::int32_t id, bool checked) = 0;
    virtual void setScrollBar(ScrollBarId bar, const ScrollBarSettings& settings) = 0;
    virtual void invalidate() = 0; // the whole client area: the host then calls onPaint
    // The client surface was drawn outside a paint (single fields after an edit): show it.
    virtual void surfaceChanged() = 0;

    // Opens a modeless tool window, at `position` unless that is NoRememberedPosition.
    virtual void openToolWindow(ToolWindow window, ScreenPoint position) = 0;
    // Closes it as the editor asks (the host then reports onToolWindowClosed).
    virtual void closeToolWindow(ToolWindow window) = 0;
    // The Toolbox shows the selection anew.
    virtual void refreshToolbox() = 0;
    virtual void captureMouse(bool capture) = 0;
    // The export's progress window ("BMPSAVEPROG").
    virtual BitmapProgressPort& bitmapProgress() = 0;

    // Copied fields on the system clipboard, in the editor's own byte form (rectangle_clipboard.h),
    // so that another editor window can paste them. Reading gives nothing when the clipboard holds
    // no such fields.
    virtual void putFieldsOnClipboard(std::span<const std::uint8_t> bytes) = 0;
    virtual std::optional<std::vector<std::uint8_t>> fieldsOnClipboard() = 0;
    // A window timer: onWindowTimer(id) every `milliseconds` until it is killed; setting it again
    // starts the period anew.
    virtual void setTimer(std::int32_t id, std::int32_t milliseconds) = 0;
    virtual void killTimer(std::int32_t id) = 0;

    virtual void showAbout() = 0;
    virtual void help(EditorHelpCommand command, std::string_view keyword) = 0;
    virtual void destroyMainWindow() = 0;
    virtual void postQuit(std::int32_t exitCode) = 0;

    // The level check list, modal: the user may have the view show a problem's field
    // (list.showField) and goes on with list.proceed(), or closes it without.
    virtual void showLevelCheck(LevelCheckList& list) = 0;
    // Starts a program without waiting for it; false when it could not be started.
    virtual bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};

// Shows nothing; dialogs end with Cancel, file dialogs are cancelled, questions answered OK, the
// level check list goes on; no program starts.
class NullEditorHost : public EditorHost {
public:
    MessageAnswer messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                           : MessageAnswer::Ok;
    }
    std::int32_t runDialog(DialogModel& dialog) override
    {
        dialog.init();
        dialog.click(IdCancel);
        return dialog.result();
    }
    bool fileDialog(const EditorFileDialogSpec&, std::string&, std::string&) override { return false; }
    void setWindowTitle(std::string_view) override {}
    void showModified(bool) override {}
    void enableMenuItem(std::int32_t, bool) override {}
    void checkMenuItem(std::int32_t, bool) override {}
    void setScrollBar(ScrollBarId, const ScrollBarSettings&) override {}
    void invalidate() override {}
    void surfaceChanged() override {}
    void openToolWindow(ToolWindow, ScreenPoint) override {}
    void closeToolWindow(ToolWindow) override {}
    void refreshToolbox() override {}
    void captureMouse(bool) override {}
    BitmapProgressPort& bitmapProgress() override { return progress_; }
    void putFieldsOnClipboard(std::span<const std::uint8_t>) override {}
    std::optional<std::vector<std::uint8_t>> fieldsOnClipboard() override { return std::nullopt; }
    void setTimer(std::int32_t, std::int32_t) override {}
    void killTimer(std::int32_t) override {}
    void showAbout() override {}
    void help(EditorHelpCommand, std::string_view) override {}
    void destroyMainWindow() override {}
    void postQuit(std::int32_t) override {}
    void showLevelCheck(LevelCheckList& list) override { list.proceed(); }
    bool startProgram(const std::filesystem::path&, const std::vector<std::string>&) override { return false; }

private:
    NullBitmapProgress progress_;
};

} // namespace zx
