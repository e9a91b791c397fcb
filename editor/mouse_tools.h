#pragma once
// The mouse tools of the editor's main window: what a gesture of each tool does to the document
// and shows in the view, and the tool windows that go with them (the Toolbox, the Mouse Buttons
// window and the teleport prompt), which ones are open and where they were last seen.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/level/random.h"
#include "editor/editor_host.h"
#include "editor/editor_view.h"
#include "editor/element_selection.h"
#include "editor/field_pos.h"
#include "editor/level_document.h"
#include "editor/mouse_buttons_dialog.h"
#include "editor/mouse_tool_state.h"
#include "editor/toolbox_dialog.h"

namespace zx {

// The fields a straight line from the centre of `from` to the centre of `to` passes through, in
// order, `from` left out and `to` last. Each field shares a side with the one before it, as the
// fields under a mouse moved slowly along that line would; where the line runs exactly through a
// corner the horizontal neighbour comes first.
std::vector<FieldPos> fieldsAlong(FieldPos from, FieldPos to);

class MouseTools final {
public:
    // Edits the document's level with the element chosen in `selection` (the Toolbox's model) and
    // the editor's random generator, and draws its frames into `view`; all of them outlive it.
    MouseTools(EditorHost& host, LevelDocument& document, EditorView& view, ElementSelection& selection,
               RandomState& random, ToolboxDialog& toolbox);
    MouseTools(const MouseTools&) = delete;
    MouseTools& operator=(const MouseTools&) = delete;

    // A gesture is one step to undo: the press begins it, the release ends it and returns whether
    // it recorded a step.
    void buttonDown(std::int32_t button, std::int16_t px, std::int16_t py);
    void mouseMove(std::int16_t px, std::int16_t py);
    bool buttonUp(std::int32_t button);
    // The gesture ends without its release: what it showed goes from the screen, what it changed
    // goes back, and the modified flag is as it was at the press.
    void cancel();
    bool gestureActive() const { return state_.activeButton != ButtonNone; }

    // A tool chosen for a button (1 left .. 3 right); anything else is ignored.
    void chooseTool(std::int32_t button, std::int32_t tool);
    // A source teleport chosen and waiting for its destination is forgotten, with its prompt.
    void dropPendingPairing();

    // The selection's frame goes from the screen and the selection with it.
    void dropSelection();
    // The fields between the corners become the selection, its frame shown.
    void showSelection(FieldPos a, FieldPos b);
    // The client surface was painted anew: the selection's frame is drawn on it again.
    void redrawSelection();

    void openToolWindow(ToolWindow window);
    void toolWindowClosed(ToolWindow window, ScreenPoint position);
    void toolWindowMoved(ToolWindow window, ScreenPoint position);
    bool toolWindowOpen(ToolWindow window) const { return toolWindowOpen_[static_cast<std::size_t>(window)]; }

    const MouseToolState& state() const { return state_; }
    MouseButtonsDialog& mouseButtons() { return mouseButtons_; }

private:
    void fillRectangle();
    void selectCycle(FieldPos f);
    void showDestination();

    EditorHost& host_;
    LevelDocument& document_;
    EditorView& view_;
    ElementSelection& selection_;
    RandomState& random_;
    ToolboxDialog& toolbox_;
    MouseToolState state_;
    MouseButtonsDialog mouseButtons_{state_,
                                     [this](std::int32_t button, std::int32_t tool) { chooseTool(button, tool); }};
    std::array<bool, ToolWindowCount> toolWindowOpen_{};
    std::array<ScreenPoint, ToolWindowCount> toolWindowPosition_{NoRememberedPosition, NoRememberedPosition,
                                                                 NoRememberedPosition};
};

} // namespace zx
