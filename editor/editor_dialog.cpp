/*
 * Keeps a dialog's controls in a vector looked up by id and routes user actions to them. click
 * passes the commands of enabled controls to onCommand, whose default ends the dialog on OK or
 * Cancel. chooseEntry updates a drop-down list before calling onSelectionChange.
 */
#include "editor/editor_dialog.h"

#include <stdexcept>
#include <utility>

namespace zx {

const DialogControl* EditorDialog::control(std::int32_t id) const
{
    // The first control with the id wins; nullptr when there is none.
    for (const DialogControl& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

DialogControl& EditorDialog::add(std::int32_t id, ControlKind kind, std::string text)
{
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    controls_.push_back(std::move(c));
    // The reference stays valid only until the next add, which may move the vector's elements.
    return controls_.back();
}

DialogControl& EditorDialog::at(std::int32_t id)
{
    for (DialogControl& c : controls_)
        if (c.id == id) return c;
    // Unlike control, a missing id here is an error rather than nullptr.
    throw std::out_of_range("no such control in " + templateName_);
}

void EditorDialog::click(std::int32_t id)
{
    const DialogControl* c = control(id);
    // An id with no control still reaches onCommand, so OK and Cancel end the dialog even without
    // buttons added.
    if (c && !c->enabled) return;
    onCommand(id);
}

void EditorDialog::typeText(std::int32_t id, const std::string& text)
{
    DialogControl& c = at(id);
    if (c.kind == ControlKind::Edit && c.enabled) c.text = text;
}

void EditorDialog::chooseEntry(std::int32_t id, std::int32_t index)
{
    DialogControl& c = at(id);
    // Other kinds, disabled lists and indexes outside 0..size-1 are ignored, and no selection
    // change is reported.
    if (c.kind != ControlKind::ComboBox || !c.enabled || index < 0 ||
        index >= static_cast<std::int32_t>(c.entries.size()))
        return;
    c.selected = index;
    c.text = c.entries[static_cast<std::size_t>(index)];
    onSelectionChange(id);
}

void EditorDialog::fillList(std::int32_t id, const std::vector<std::string>& entries)
{
    DialogControl& c = at(id);
    c.entries = entries;
    // The old choice may not be among the new entries, so nothing is shown selected.
    c.selected = -1;
    c.text.clear();
}

void EditorDialog::selectText(std::int32_t id, std::string_view text)
{
    DialogControl& c = at(id);
    c.selected = -1;
    c.text.clear();
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        if (c.entries[i] == text) {
            c.selected = static_cast<std::int32_t>(i);
            c.text = c.entries[i];
            return;
        }
    }
}

void EditorDialog::onCommand(std::int32_t id)
{
    // Any other id leaves the dialog open.
    if (id == IdOk) end(1);
    else if (id == IdCancel) end(0);
}

} // namespace zx
