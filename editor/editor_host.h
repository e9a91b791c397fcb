#pragma once
// What the editor's logic asks of its window system beyond what every program asks
// (common/ui/program_host.h): the title's mark of unsaved changes, scroll bars, the tool windows
// and the About box. Features with needs of their own have their own ports (editor_features.h).
// The Qt program implements it; tests script it; the null host shows nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ui/dialog_model.h"
#include "common/ui/program_host.h"

namespace zx {

inline constexpr FileDialogRequest OpenLevelFileDialog{.title = "Open",
                                                       .filterDescription = "Zarnix Level (*.zxl)",
                                                       .filterPattern = "*.zxl",
                                                       .defaultExtension = "zxl",
                                                       .fileMustExist = true,
                                                       .place = DialogPlace::UserLevels};
inline constexpr FileDialogRequest SaveLevelFileDialog{.save = true,
                                                       .title = "Save As",
                                                       .filterDescription = "Zarnix Level (*.zxl)",
                                                       .filterPattern = "*.zxl",
                                                       .defaultExtension = "zxl",
                                                       .overwritePrompt = true,
                                                       .place = DialogPlace::UserLevels};
inline constexpr FileDialogRequest SaveBitmapFileDialog{.save = true,
                                                        .title = "Save As",
                                                        .filterDescription = "Bitmap Files (*.bmp)",
                                                        .filterPattern = "*.bmp",
                                                        .defaultExtension = "bmp",
                                                        .overwritePrompt = true,
                                                        .place = DialogPlace::LevelPictures};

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

class EditorHost : public virtual ProgramHost {
public:
    // The title marks unsaved changes (with a leading "*") while `modified` is true.
    virtual void showModified(bool modified) = 0;
    virtual void setScrollBar(ScrollBarId bar, const ScrollBarSettings& settings) = 0;
    // The client surface was drawn outside a paint (single fields after an edit): show it.
    virtual void surfaceChanged() = 0;

    // Opens a modeless tool window, at `position` unless that is NoRememberedPosition.
    virtual void openToolWindow(ToolWindow window, ScreenPoint position) = 0;
    // Closes it as the editor asks (the host then reports onToolWindowClosed).
    virtual void closeToolWindow(ToolWindow window) = 0;
    // The Toolbox shows the selection anew.
    virtual void refreshToolbox() = 0;

    virtual void showAbout() = 0;
};

// Shows nothing; dialogs end with Cancel, file dialogs are cancelled, questions answered OK.
class NullEditorHost : public EditorHost {
public:
    using ProgramHost::messageBox;
    MessageAnswer messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons,
                             MessageOwner) override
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
    bool fileDialog(const FileDialogRequest&, std::string&, std::string*) override { return false; }
    void setWindowTitle(std::string_view) override {}
    void showModified(bool) override {}
    void enableMenuItem(std::int32_t, bool) override {}
    void checkMenuItem(std::int32_t, bool) override {}
    void setScrollBar(ScrollBarId, const ScrollBarSettings&) override {}
    void invalidate(bool) override {}
    void surfaceChanged() override {}
    void openToolWindow(ToolWindow, ScreenPoint) override {}
    void closeToolWindow(ToolWindow) override {}
    void refreshToolbox() override {}
    void captureMouse(bool) override {}
    void setTimer(std::int32_t, std::int32_t) override {}
    void killTimer(std::int32_t) override {}
    void showAbout() override {}
    void help(HelpCommand, std::string_view) override {}
    void destroyMainWindow() override {}
    void postQuit(std::int32_t) override {}
};

} // namespace zx
