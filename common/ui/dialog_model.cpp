/*
 * Runs a dialog as plain logic: a list of controls in the order they were added, and the user
 * actions that check the target control before changing it. Each action resolves its id through
 * target() or control(), so the first control carrying an id decides, and NoId never matches.
 * Actions that get through hand off to the virtual hooks onCommand, onSlide and onSelectionChange.
 * Once end() stores a result, every user action does nothing.
 */
#include "common/ui/dialog_model.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/text/utf8.h"

namespace zx {

const DialogControl* DialogModel::control(std::int32_t id) const
{
    // Linear search, first match wins. Texts and frames given NoId can never be found, even when
    // NoId is asked for.
    for (const DialogControl& c : controls_)
        if (c.id == id && id != NoId) return &c;
    return nullptr;
}

DialogControl& DialogModel::add(std::int32_t id, ControlKind kind, std::string text, TextAlign align)
{
    // The returned reference lives in the vector, so it is valid only until the next add() grows
    // it.
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.align = align;
    controls_.push_back(std::move(c));
    return controls_.back();
}

DialogControl& DialogModel::at(std::int32_t id)
{
    for (DialogControl& c : controls_)
        if (c.id == id && id != NoId) return c;
    // The message names the template so a wrong id in a dialog's own code can be traced.
    throw std::out_of_range("no control " + std::to_string(id) + " in " + templateName_);
}

DialogControl* DialogModel::target(std::int32_t id, ControlKind kind)
{
    if (ended()) return nullptr;
    for (DialogControl& c : controls_)
        if (c.id == id && id != NoId) return c.enabled && c.kind == kind ? &c : nullptr;
    return nullptr;
}

void DialogModel::checkRadio(std::int32_t first, std::int32_t last, std::int32_t checked)
{
    // Every id in first..last must exist or at() throws. A `checked` outside the range clears them
    // all.
    for (std::int32_t id = first; id <= last; ++id) at(id).checked = id == checked;
}

void DialogModel::click(std::int32_t id)
{
    if (ended()) return;
    const DialogControl* c = control(id);
    if (!c || !c->enabled || c->kind == ControlKind::Static || c->kind == ControlKind::Frame) return;
    onCommand(id);
}

void DialogModel::typeText(std::int32_t id, const std::string& text)
{
    DialogControl* edit = target(id, ControlKind::Edit);
    if (!edit) return;
    // A maxBytes of zero or less means no limit.
    edit->text = edit->maxBytes > 0 ? std::string(cutUtf8(text, edit->maxBytes)) : text;
}

void DialogModel::slide(std::int32_t id, std::int32_t position)
{
    DialogControl* bar = target(id, ControlKind::TrackBar);
    if (!bar) return;
    // For example, with a range of 0..10 a position of 15 stores 10 and -3 stores 0.
    bar->value = std::clamp(position, bar->rangeMin, bar->rangeMax);
    onSlide(id);
}

void DialogModel::chooseEntry(std::int32_t id, std::int32_t index)
{
    DialogControl* list = target(id, ControlKind::ComboBox);
    if (!list || index < 0 || index >= static_cast<std::int32_t>(list->entries.size())) return;
    list->selected = index;
    list->text = list->entries[static_cast<std::size_t>(index)];
    onSelectionChange(id);
}

void DialogModel::pressDefault()
{
    // Only the first default button counts, and click() still applies its enabled and ended
    // checks.
    for (const DialogControl& c : controls_)
        if (c.kind == ControlKind::DefaultButton) {
            click(c.id);
            return;
        }
}

void DialogModel::fillList(std::int32_t id, const std::vector<std::string>& entries)
{
    DialogControl& c = at(id);
    c.entries = entries;
    // The old selection and text are dropped, because the index could point at a different entry
    // in the new list.
    c.selected = -1;
    c.text.clear();
}

void DialogModel::selectText(std::int32_t id, std::string_view text)
{
    DialogControl& c = at(id);
    c.selected = -1;
    c.text.clear();
    // On a miss, the list is left showing no selection and empty text.
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        if (c.entries[i] == text) {
            c.selected = static_cast<std::int32_t>(i);
            c.text = c.entries[i];
            return;
        }
    }
}

void DialogModel::onCommand(std::int32_t id)
{
    // Any other id is ignored here and is left for overriding dialogs.
    if (id == IdOk) end(1);
    else if (id == IdCancel) end(0);
}

} // namespace zx
