/*
 * Carries the selected fields through the clipboard as bytes. copySelection encodes the
 * selection's block and hands it to the clipboard port. Cut follows that by clearing the same
 * rectangle in one document step. Paste decodes the bytes into block_ and starts a preview. While
 * block_ holds a value, pointer moves shift the frame, and a left or middle click inside the level
 * hands it to place, which pastes in one step and then reports the teleport links that went.
 * Showing and taking away the frame are both done by drawPreview, so each frame drawn is drawn
 * once more before at_ or block_ changes.
 */
#include "editor/clipboard_commands.h"

#include <string>

namespace zx {

namespace {

constexpr const char* PasteCaption = "Paste";

// Chooses the word by count: countOf(1, "link", "links") gives "1 link" and countOf(3, "link",
// "links") gives "3 links".
std::string countOf(std::int32_t n, const char* one, const char* many)
{
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

} // namespace

bool ClipboardCommands::copySelection(const char* caption)
{
    const MouseToolState& m = mouse_.state();
    // When no selection frame is shown, nothing is copied, as if the block were empty; copyFields,
    // returning an optional, can also yield no block.
    const std::optional<FieldBlock> block =
        m.selectionShown ? copyFields(document_.level(), m.selection0, m.selection1) : std::nullopt;
    if (!block) {
        host_.notify(NoSelectionText, caption, MessageIcon::Information);
        return false;
    }
    clipboard_.putFields(encodeFieldBlock(*block));
    return true;
}

void ClipboardCommands::copy()
{
    // Commands are ignored while a mouse gesture is under way.
    if (mouse_.gestureActive()) return;
    copySelection("Copy");
}

void ClipboardCommands::cut()
{
    if (mouse_.gestureActive()) return;
    cancelPreview();
    if (!copySelection("Cut")) return;
    // The corners are copied out before dropSelection, because that call may change the state m
    // refers to.
    const MouseToolState& m = mouse_.state();
    const FieldPos a = m.selection0;
    const FieldPos b = m.selection1;
    mouse_.dropSelection();
    // editFields is told whether anything changed; a rectangle holding no field of the level
    // leaves nothing to clear.
    document_.step("Cut",
                   [&] { document_.editFields([&](Level& level) { return !clearFields(level, a, b).empty(); }); });
}

void ClipboardCommands::paste()
{
    if (mouse_.gestureActive()) return;
    cancelPreview();
    const std::optional<std::vector<std::uint8_t>> bytes = clipboard_.fields();
    if (!bytes) {
        host_.notify(NothingToPasteText, PasteCaption, MessageIcon::Information);
        return;
    }
    block_ = decodeFieldBlock(*bytes);
    if (!block_) {
        host_.notify(DamagedClipboardText, PasteCaption, MessageIcon::Stop);
        return;
    }
    // pointer_ starts at 0,0, so a paste before any pointer move previews at the level's top left
    // field.
    at_ = pointer_;
    drawPreview();
}

void ClipboardCommands::drawPreview() { view_.drawFrame(at_, {at_.x + block_->width - 1, at_.y + block_->height - 1}); }

void ClipboardCommands::redrawPreview()
{
    if (block_) drawPreview();
}

bool ClipboardCommands::cancelPreview()
{
    if (!block_) return false;
    drawPreview();
    block_.reset();
    return true;
}

void ClipboardCommands::pointerMoved(std::int16_t px, std::int16_t py)
{
    FieldPos f;
    if (!view_.fieldAt(px, py, f)) return;
    pointer_ = f;
    // pointer_ follows the pointer even without a preview, so a later paste starts there. An
    // unchanged field skips the erase-and-redraw pair.
    if (!block_ || f == at_) return;
    drawPreview();
    at_ = f;
    drawPreview();
}

void ClipboardCommands::buttonDown(std::int32_t button, std::int16_t px, std::int16_t py)
{
    if (!block_) return;
    if (button == ButtonRight) {
        cancelPreview();
        return;
    }
    FieldPos f;
    if (!view_.fieldAt(px, py, f) || !holdsCell(document_.level(), f.x, f.y)) return;
    // Takes the frame away before the pasted fields are drawn beneath it.
    drawPreview();
    place(f);
}

void ClipboardCommands::place(FieldPos at)
{
    // block_ is emptied before the edit, so previewing() is false while the document changes.
    // outcome is filled inside the step and read after it.
    const FieldBlock block = std::move(*block_);
    block_.reset();
    mouse_.dropSelection(); // the pasted fields are drawn over its frame
    PasteOutcome outcome;
    document_.step(PasteCaption, [&] {
        document_.editFields([&](Level& level) {
            outcome = pasteFields(level, block, at);
            return !outcome.area.empty();
        });
    });
    reportLinks(outcome);
}

void ClipboardCommands::reportLinks(const PasteOutcome& outcome)
{
    if (outcome.linksDropped == 0 && outcome.linksBroken == 0) return;
    std::string text;
    if (outcome.linksDropped > 0)
        text = countOf(outcome.linksDropped, "teleport link", "teleport links") +
               " led outside the pasted fields and went.";
    if (outcome.linksBroken > 0) {
        // When links were both dropped and broken, the message holds two lines.
        if (!text.empty()) text += '\n';
        text += countOf(outcome.linksBroken, "teleport link", "teleport links") +
                " into the pasted fields found no teleport there and went.";
    }
    host_.notify(text, PasteCaption, MessageIcon::Information);
}

} // namespace zx
