#pragma once
// The editor's main window as logic: its state (the one current level, its file, the modified
// flag, tool windows, view) and the events the window hands it. The Qt window only translates its
// events into these calls; tests drive the same calls through a scripted host.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/gfx/client_surface.h"
#include "common/gfx/graphics_file.h"
#include "common/gfx/palette.h"
#include "common/level/level.h"
#include "common/level/random.h"
#include "editor/editor_host.h"
#include "editor/editor_view_port.h"
#include "editor/field_drawing.h"
#include "editor/mouse_buttons_dialog.h"
#include "editor/mouse_tools.h"
#include "editor/property_dialogs.h"
#include "editor/element_selection.h"
#include "editor/toolbox_dialog.h"
#include "editor/undo_history.h"

namespace zx {

inline constexpr const char* EditorTitleUntitled = "Level Editor for Zarnix - Untitled";
inline constexpr const char* EditorTitlePrefix = "Level Editor for Zarnix - ";
inline constexpr const char* EditorWindowClass = "ZXLevelEdit";
inline constexpr std::int32_t InitialZoom = 32;
// One notch of a mouse wheel, as the wheel messages count it; finer wheels send parts of it.
inline constexpr std::int32_t WheelDelta = 120;
// Lines (fields) a notch of the plain wheel scrolls.
inline constexpr std::int32_t WheelScrollLines = 3;

// Scroll requests of the scroll bars (their Windows codes).
enum ScrollRequest : std::int32_t {
    SbLineUp = 0,
    SbLineDown = 1,
    SbPageUp = 2,
    SbPageDown = 3,
    SbThumbPosition = 4,
    SbThumbTrack = 5,
};

struct EditorState {
    Level level;
    RandomState random{};
    GraphicsFile graphics;
    ElementSelection selection;

    std::string currentPath; // empty for an untitled level
    std::string fileTitle;   // the name without its directory, shown in the title
    bool modified = false;
    bool modifiedShown = false; // the title's mark of unsaved changes as last shown
    bool saveEnabled = true;    // the "&Save" entry

    std::array<bool, ToolWindowCount> toolWindowOpen{};
    std::array<ScreenPoint, ToolWindowCount> toolWindowPosition{NoRememberedPosition, NoRememberedPosition,
                                                                NoRememberedPosition};

    std::int32_t zoom = InitialZoom; // screen pixels per field
    std::int32_t scrollX = 0;        // level column at the window's left edge
    std::int32_t scrollY = 0;        // level row at the window's top edge
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;

    MouseToolState mouse;
    MoveSettings move; // Move Level Contents remembers its last distance and direction
    std::string bitmapPath; // the export's own file, so its dialog starts at the last one written

    Palette palette{};
    std::uint8_t background = NeutralFieldColour; // the button face, as the window class erases
    ClientSurface surface;                        // what the client area shows
    IndexedImage fieldBuffer{FieldPixels, FieldPixels};

    // Undo and Redo of the changes to the current level; New and Open forget them.
    UndoHistory history;
    bool undoEnabled = false; // the "&Undo" and "&Redo" entries as last shown
    bool redoEnabled = false;

    // Parts of a wheel notch not yet acted on.
    std::int32_t wheelZoomRest = 0;
    std::int32_t wheelScrollRest = 0;
};

class LevelEditor final : public EditorViewPort {
public:
    explicit LevelEditor(EditorHost& host) : host_(host) {}

    // The window is being created: seed the random generator, load the graphics file (a missing
    // one is reported and the editor goes on without), build the palette, make the fresh 40 × 40
    // level.
    void onCreate(std::uint32_t seedSeconds, const std::filesystem::path& graphicsPath,
                  const SystemPalettePort& system = StandardSystemPalette{});
    // The window is shown: open the Toolbox and the Mouse Buttons window.
    void onShown();

    void onCommand(std::int32_t id);
    void onClose();
    void onDestroy();
    void onSize(std::uint16_t clientWidth, std::uint16_t clientHeight);
    // Draws the visible fields into the client surface over the background.
    void onPaint();
    // Draws one field at once, as edits do, and has the host show it.
    void redrawField(std::int32_t x, std::int32_t y) override;
    void onHScroll(std::int32_t request, std::uint16_t thumbPosition = 0);
    void onVScroll(std::int32_t request, std::uint16_t thumbPosition = 0);
    // The view's keys scroll; Escape cancels a mouse gesture.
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

    // The models of the two tool windows, filled when their window opens. The windows show their
    // controls and hand them the user's choices (chooseEntry).
    ToolboxDialog& toolbox() { return toolbox_; }
    MouseButtonsDialog& mouseButtons() { return mouseButtons_; }

    // The scroll bar settings for a scroll position, from the level size, client size and zoom.
    ScrollBarSettings scrollBarSettings(ScrollBarId bar, std::int32_t position) const;
    ViewPosition viewPosition() const { return {state_.zoom, state_.scrollX, state_.scrollY}; }

    const EditorState& state() const { return state_; }
    EditorState& state() { return state_; }

private:
    // Made at the start of an event that may change the level: when the event is over, the
    // title's mark of unsaved changes follows the modified flag.
    class ModifiedMark {
    public:
        explicit ModifiedMark(LevelEditor& editor) : editor_(editor) {}
        ~ModifiedMark() { editor_.showModified(); }
        ModifiedMark(const ModifiedMark&) = delete;
        ModifiedMark& operator=(const ModifiedMark&) = delete;

    private:
        LevelEditor& editor_;
    };
    void showModified();

    bool confirmLosingChanges(const char* caption);
    void newLevel();
    void openLevel();
    void saveLevel();
    void saveLevelAs();
    void writeLevel();
    void makeFreshLevel(std::int32_t width, std::int32_t height);
    void changeLevelSize();
    void moveContents();
    void saveBitmap();
    void runPropertyDialog(EditorDialog& dialog);
    void setZoom(std::int32_t id, std::int32_t zoom);
    void openToolWindow(ToolWindow window);
    void updateScrollBar(ScrollBarId bar, std::int32_t position);
    void updateScrollBars();
    void scroll(ScrollBarId bar, std::int32_t request, std::uint16_t thumbPosition);
    void scrollTo(ScrollBarId bar, std::int32_t value);
    void zoomAround(std::int32_t steps, std::int16_t px, std::int16_t py);
    bool fieldUnderMouse(std::int16_t px, std::int16_t py, FieldPos& field) const;
    void drawFrame(FieldPos a, FieldPos b);
    void fillRectangle();
    void selectCycle(FieldPos f);
    void showDestination();
    void dropPendingPairing();
    // A change of the level that Undo can take back: begun before it, ended after it.
    void beginEdit();
    void endEdit(std::string_view what);
    void clearHistory();
    void undoOrRedo(bool undo);
    void updateUndoMenu(bool always = false);

    EditorHost& host_;
    EditorState state_;
    ToolboxDialog toolbox_{state_.selection};
    MouseButtonsDialog mouseButtons_{state_.mouse,
                                     [this](std::int32_t button, std::int32_t tool) { onMouseButtonToolChosen(button, tool); }};
};

} // namespace zx
