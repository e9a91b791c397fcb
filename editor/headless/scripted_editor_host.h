#pragma once
// The editor's host without a screen, for tests and tools: records what the editor asks of the
// window system and answers with queued answers (message boxes), scripts (dialogs and the level
// check list) and queued choices (file dialogs). It starts no program; it notes them.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/program_starter.h"
#include "common/ui/recording_messages.h"
#include "editor/editor_features.h"
#include "editor/editor_host.h"
#include "editor/level_editor.h"

namespace zx {

struct FileChoice {
    std::string path;
    std::string title;
};

class ScriptedEditorHost final : public EditorHost,
                                 public FieldsClipboardPort,
                                 public LevelCheckView,
                                 public ProgramStarter {
public:
    // The feature ports, all answered here.
    EditorFeatures features() { return {progress, *this, *this, *this}; }

    using ProgramHost::messageBox;
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon, MessageButtons buttons,
                             MessageOwner) override
    {
        return messages.messageBox(text, caption, icon, buttons);
    }

    // Each dialog runs the next script (which acts on the model); without one, it is cancelled.
    std::int32_t runDialog(DialogModel& dialog) override;
    // Each file dialog takes the next queued choice; std::nullopt (or none queued) cancels.
    bool fileDialog(const FileDialogRequest& request, std::string& file, std::string* fileTitle) override;

    void setWindowTitle(std::string_view t) override { title = t; }
    void showModified(bool modified) override { modifiedMarks.push_back(modified); }
    void enableMenuItem(std::int32_t id, bool enabled) override { enabledItems.emplace_back(id, enabled); }
    void checkMenuItem(std::int32_t id, bool checked) override { checkedItems.emplace_back(id, checked); }
    void setScrollBar(ScrollBarId bar, const ScrollBarSettings& s) override
    {
        (bar == ScrollBarId::Horizontal ? horizontal : vertical) = s;
        ++scrollBarUpdates;
    }
    void invalidate(bool) override { ++invalidations; }
    void surfaceChanged() override { ++surfaceChanges; }
    void openToolWindow(ToolWindow window, ScreenPoint position) override
    {
        toolWindows.emplace_back(window, position);
    }
    void closeToolWindow(ToolWindow window) override;
    void refreshToolbox() override { ++toolboxRefreshes; }
    void captureMouse(bool capture) override
    {
        captured = capture;
        ++captureCalls;
    }
    void putFields(std::span<const std::uint8_t> bytes) override { clipboard.emplace(bytes.begin(), bytes.end()); }
    std::optional<std::vector<std::uint8_t>> fields() override { return clipboard; }
    void setTimer(std::int32_t id, std::int32_t milliseconds) override { timers[id] = {milliseconds, 0}; }
    void killTimer(std::int32_t id) override { timers.erase(id); }
    // Lets `milliseconds` pass: each timer that comes due reaches the editor, as often as it does.
    void advanceTime(std::int32_t milliseconds);
    void showAbout() override { ++aboutShown; }
    void help(HelpCommand command, std::string_view keyword) override
    {
        helpCalls.emplace_back(command, std::string(keyword));
    }
    void destroyMainWindow() override { destroyed = true; }
    void postQuit(std::int32_t exitCode) override { quitCode = exitCode; }
    // Each list runs the next script (which acts on the list); without one it goes on where it
    // can, as saving did before there was a list.
    void showLevelCheck(LevelCheckList& list) override;
    bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) override
    {
        programsStarted.push_back({program, arguments});
        return programStarts;
    }

    struct CheckListShown {
        CheckPurpose purpose;
        std::vector<std::string> rows;
        std::string proceedText;
        bool proceeded;
    };
    struct ProgramStart {
        std::filesystem::path program;
        std::vector<std::string> arguments;
    };

    struct WindowTimer {
        std::int32_t period = 0;
        std::int32_t elapsed = 0; // since it was set or last fired
    };

    struct FileDialogCall {
        bool save;
        std::string initialFile;
    };

    struct RecordingProgress final : BitmapProgressPort {
        void open(std::int32_t max) override
        {
            opened = true;
            rangeMax = max;
        }
        void setPosition(std::int32_t p) override { positions.push_back(p); }
        void close() override { closed = true; }
        bool opened = false;
        bool closed = false;
        std::int32_t rangeMax = -1;
        std::vector<std::int32_t> positions;
    };

    RecordingMessages messages;
    RecordingProgress progress;
    std::vector<std::function<void(DialogModel&)>> dialogScripts;
    std::vector<std::string> dialogsShown;
    std::vector<std::optional<FileChoice>> fileChoices;
    std::vector<FileDialogCall> fileDialogs;
    std::string title;
    std::vector<bool> modifiedMarks; // each change of the title's mark, in order
    std::vector<std::pair<std::int32_t, bool>> enabledItems;
    std::vector<std::pair<std::int32_t, bool>> checkedItems;
    ScrollBarSettings horizontal{-1, -1, -1, -1};
    ScrollBarSettings vertical{-1, -1, -1, -1};
    int scrollBarUpdates = 0;
    int invalidations = 0;
    int surfaceChanges = 0;
    std::vector<std::pair<ToolWindow, ScreenPoint>> toolWindows;
    std::map<std::int32_t, WindowTimer> timers; // the running ones
    int aboutShown = 0;
    std::vector<ToolWindow> closedWindows;
    int toolboxRefreshes = 0;
    bool captured = false;
    int captureCalls = 0;
    // Set to report closed tool windows back and fire timers, as a real window does.
    LevelEditor* editor = nullptr;
    std::vector<std::pair<HelpCommand, std::string>> helpCalls;
    bool destroyed = false;
    std::optional<std::int32_t> quitCode;
    std::vector<std::function<void(LevelCheckList&)>> checkListScripts;
    std::vector<CheckListShown> checkLists;
    std::vector<ProgramStart> programsStarted;
    bool programStarts = true; // the answer of startProgram
    // The system clipboard's fields; shared between two editors by copying it across.
    std::optional<std::vector<std::uint8_t>> clipboard;
};

} // namespace zx
