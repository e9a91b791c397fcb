#pragma once
// Copy, Cut and Paste of the Edit menu. Copy and Cut take the rectangle chosen with the mouse tool
// "Select rectangle" and put it on the system clipboard; Paste takes it from there and shows it
// as a frame that follows the pointer until a click places it (the right button or Escape gives
// up). Cut and each paste are one step to undo.

#include <cstdint>
#include <optional>

#include "editor/editor_host.h"
#include "editor/editor_view.h"
#include "editor/field_pos.h"
#include "editor/fields_clipboard_port.h"
#include "editor/level_document.h"
#include "editor/mouse_tools.h"
#include "editor/rectangle_clipboard.h"

namespace zx {

inline constexpr const char* NoSelectionText =
    "Choose the fields first: drag a rectangle with the mouse tool \"Select rectangle\".";
inline constexpr const char* NothingToPasteText = "The clipboard holds no fields of a level.";
inline constexpr const char* DamagedClipboardText = "The fields on the clipboard are damaged and cannot be pasted.";

class ClipboardCommands final {
public:
    ClipboardCommands(EditorHost& host, FieldsClipboardPort& clipboard, LevelDocument& document, EditorView& view,
                      MouseTools& mouse)
        : host_(host), clipboard_(clipboard), document_(document), view_(view), mouse_(mouse)
    {
    }
    ClipboardCommands(const ClipboardCommands&) = delete;
    ClipboardCommands& operator=(const ClipboardCommands&) = delete;

    void copy();
    void cut();
    // Starts placing the clipboard's fields where the pointer was last seen.
    void paste();

    bool previewing() const { return block_.has_value(); }
    // Where the pasted rectangle's top left field would go, while previewing.
    FieldPos previewAt() const { return at_; }
    // The pointer moved (with or without a button held).
    void pointerMoved(std::int16_t px, std::int16_t py);
    // A press while previewing: the left or middle button places the fields, the right one gives
    // up. A click beyond the level keeps the preview.
    void buttonDown(std::int32_t button, std::int16_t px, std::int16_t py);
    // Gives up placing; false when nothing was being placed.
    bool cancelPreview();
    // The client surface was painted anew: the frame is drawn on it again.
    void redrawPreview();

private:
    bool copySelection(const char* caption);
    void drawPreview();
    void place(FieldPos at);
    void reportLinks(const PasteOutcome& outcome);

    EditorHost& host_;
    FieldsClipboardPort& clipboard_;
    LevelDocument& document_;
    EditorView& view_;
    MouseTools& mouse_;
    std::optional<FieldBlock> block_; // the fields being placed
    FieldPos at_;
    FieldPos pointer_{0, 0};
};

} // namespace zx
