#pragma once
// The editor's main window as logic: the document (the one current level, its file, the modified
// flag, Undo), the view, the mouse tools with their tool windows, and the events the window hands
// it. The Qt window only translates its events into these calls; tests drive the same calls
// through a scripted host.
//
// Commands change the document; the view, the title and menu entries (TitleAndMenus) and the
// recovery copy listen to it, so no command shows a change itself.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/gfx/graphics_file.h"
#include "common/gfx/palette.h"
#include "common/io/file_io.h"
#include "common/level/level.h"
#include "common/level/random.h"
#include "editor/block_transform.h"
#include "editor/clipboard_commands.h"
#include "editor/editor_features.h"
#include "editor/editor_host.h"
#include "editor/editor_view.h"
#include "editor/element_selection.h"
#include "editor/level_document.h"
#include "editor/mouse_tools.h"
#include "editor/play_test.h"
#include "editor/property_dialogs.h"
#include "editor/recovery.h"
#include "editor/title_and_menus.h"
#include "editor/toolbox_dialog.h"

namespace zx {

inline constexpr const char* EditorWindowClass = "ZXLevelEdit";

struct EditorState {
    RandomState random{};
    GraphicsFile graphics;
    ElementSelection selection;

    MoveSettings move;      // Move Level Contents remembers its last distance and direction
    std::string bitmapPath; // the export's own file, so its dialog starts at the last one written
};

class LevelEditor final {
public:
    LevelEditor(EditorHost& host, EditorFeatures features) : host_(host), features_(features)
    {
        document_.addListener(view_);
        document_.addListener(titleAndMenus_);
        document_.addListener(recovery_);
        // The game may bring the machine down with it: the work is kept first.
        playTest_.beforeStart = [this] { writeRecoveryCopy(); };
    }
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    // The window is being created: seed the random generator, load the graphics file (a missing
    // one is reported and the editor goes on without), build the palette, make the fresh 40 × 40
    // level, and show the title and the Undo entries as they stand.
    void onCreate(std::uint32_t seedSeconds, const std::filesystem::path& graphicsPath,
                  const SystemPalettePort& system = StandardSystemPalette{});
    // The window is shown: open the Toolbox and the Mouse Buttons window.
    void onShown();

    void onCommand(std::int32_t id);
    void onWindowTimer(std::int32_t id);
    void onClose();
    void onDestroy();
    void onSize(std::uint16_t clientWidth, std::uint16_t clientHeight) { view_.onSize(clientWidth, clientHeight); }
    // Draws the visible fields into the client surface over the background, and the frames of
    // the selection and of fields being pasted over them.
    void onPaint();
    void onHScroll(std::int32_t request, std::uint16_t thumbPosition = 0);
    void onVScroll(std::int32_t request, std::uint16_t thumbPosition = 0);
    // The view's keys scroll; Escape cancels a mouse gesture, else the fields being pasted, else
    // the selection.
    void onKeyDown(std::int32_t virtualKey);
    // Mouse messages with the client position as the message carries it (signed 16-bit values).
    void onButtonDown(std::int32_t button, std::int16_t px, std::int16_t py);
    void onMouseMove(std::int16_t px, std::int16_t py);
    void onButtonUp(std::int32_t button, std::int16_t px, std::int16_t py);
    // The window lost the mouse in the middle of a gesture: a menu opened, another window came to
    // the front, the focus went elsewhere, or the user pressed Escape. The release will not come
    // here, so the gesture ends now, taking back what it showed and what it changed.
    void onCancelMode();
    // The mouse wheel turned by `delta` (WheelDelta per notch, positive away from the user) with
    // the pointer at the client position (px, py). With Ctrl it zooms one factor per notch, in when
    // turned away, keeping the field under the pointer where it is as far as the scroll ranges
    // allow; otherwise it scrolls WheelScrollLines rows per notch, or columns with Shift. Ignored
    // while a mouse button is held.
    void onMouseWheel(std::int32_t delta, std::int16_t px, std::int16_t py, bool ctrl, bool shift);
    // A tool chosen in the Mouse Buttons window for a button (1 left .. 3 right).
    void onMouseButtonToolChosen(std::int32_t button, std::int32_t tool);
    // A tool window was closed (by its user or at the editor's request), last seen at `position`.
    void onToolWindowClosed(ToolWindow window, ScreenPoint position);
    // A tool window was moved: it opens there again next time.
    void onToolWindowMoved(ToolWindow window, ScreenPoint position);

    // Recovery copies go to `folder` (see recovery.h); without one the editor keeps none.
    void setRecoveryFolder(std::optional<std::filesystem::path> folder, RecoveryClock clock = {})
    {
        recovery_.setFolder(std::move(folder), std::move(clock));
    }
    void setRecoveryPeriod(std::int32_t milliseconds) { recovery_.setPeriod(milliseconds); }
    // At start, once the window is up: offers the copies crashed editors left; a restored one
    // becomes the current level, unsaved, under its own file name.
    void offerRecovery();
    // Writes the recovery copy now if the level has unsaved changes: before a command that might
    // take the editor down with it (an export, starting the game). False when it could not.
    bool writeRecoveryCopy();
    const EditorRecovery& recovery() const { return recovery_; }

    // The models of the two tool windows, filled when their window opens. The windows show their
    // controls and hand them the user's choices (chooseEntry).
    ToolboxDialog& toolbox() { return toolbox_; }
    MouseButtonsDialog& mouseButtons() { return mouse_.mouseButtons(); }

    const EditorState& state() const { return state_; }
    EditorState& state() { return state_; }
    const LevelDocument& document() const { return document_; }
    LevelDocument& document() { return document_; }
    const EditorView& view() const { return view_; }
    EditorView& view() { return view_; }
    const MouseTools& mouseTools() const { return mouse_; }
    // Play This Level; its beforeStart runs just before the game is started.
    PlayTest& playTest() { return playTest_; }
    const ClipboardCommands& clipboard() const { return clipboard_; }

private:
    bool confirmLosingChanges(const char* caption);
    // The level New leaves: walls around a random floor.
    Level freshLevel(std::int32_t width, std::int32_t height);
    void newLevel();
    void openLevel();
    void saveLevel();
    void saveLevelAs();
    void writeLevel();
    void changeLevelSize();
    void moveContents();
    void saveBitmap();
    void runPropertyDialog(DialogModel& dialog);
    void undoOrRedo(bool undo);
    // The commands on the selected rectangle; without one they tell how to choose it.
    bool hasSelection(const char* caption);
    void selectAll();
    void deleteSelection();
    void transformSelection(BlockTransform transform, const char* what);

    EditorHost& host_;
    EditorFeatures features_;
    LevelDocument document_;
    EditorState state_;
    EditorView view_{host_, document_, state_.graphics};
    ToolboxDialog toolbox_{state_.selection};
    MouseTools mouse_{host_, document_, view_, state_.selection, state_.random, toolbox_};
    PlayTest playTest_{host_, features_.levelCheck, features_.programs, document_, view_};
    ClipboardCommands clipboard_{host_, features_.clipboard, document_, view_, mouse_};
    TitleAndMenus titleAndMenus_{host_, document_};
    EditorRecovery recovery_{host_, document_};
    // The level's file as it was last read or written here; Save asks before writing over another.
    std::optional<FileStamp> diskStamp_;
};

} // namespace zx
