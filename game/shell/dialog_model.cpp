/*
 * Keeps a dialog's controls in a vector in the order they were added and routes the user's actions
 * through them. click, typeText and slide first look the control up read-only. They drop the
 * action when the dialog has ended, the id is unknown, the control is disabled or it is of the
 * wrong kind. Only then do they change it through at or hand it to the subclass's onCommand or
 * onSlide. Lookups are linear, the first match wins, and NoId never matches, so unnamed frames and
 * labels cannot be reached by id.
 */
#include "game/shell/dialog_model.h"

#include <algorithm>
#include <cassert>

namespace zx {

const DialogControl* DialogModel::control(std::int32_t id) const
{
    for (const DialogControl& c : controls_)
        if (c.id == id && id != NoId) return &c;
    return nullptr;
}

DialogControl& DialogModel::add(std::int32_t id, ControlKind kind, std::string text, TextAlign align)
{
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.align = align;
    controls_.push_back(std::move(c));
    // The reference points into the vector, so it is valid only until the next add may grow it.
    return controls_.back();
}

DialogControl& DialogModel::at(std::int32_t id)
{
    for (DialogControl& c : controls_)
        if (c.id == id && id != NoId) return c;
    // Only the models' own code names ids, so a miss is a fault in that code; in a release build
    // the write goes to a scratch control nobody shows.
    assert(!"dialog control id not in the model");
    scratch_ = DialogControl{};
    return scratch_;
}

void DialogModel::checkRadio(std::int32_t first, std::int32_t last, std::int32_t checked)
{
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
    if (ended()) return;
    const DialogControl* c = control(id);
    if (!c || !c->enabled || c->kind != ControlKind::Edit) return;
    at(id).text = text;
}

void DialogModel::slide(std::int32_t id, std::int32_t position)
{
    if (ended()) return;
    const DialogControl* c = control(id);
    if (!c || !c->enabled || c->kind != ControlKind::TrackBar) return;
    DialogControl& bar = at(id);
    // Out-of-range positions are pinned: with a range of 0..100, 150 becomes 100 before onSlide
    // sees it.
    bar.value = std::clamp(position, bar.rangeMin, bar.rangeMax);
    onSlide(id);
}

void DialogModel::pressDefault()
{
    for (const DialogControl& c : controls_)
        if (c.kind == ControlKind::DefaultButton) {
            // Goes through click, so a disabled default button makes Enter do nothing; only the
            // first DefaultButton in the list counts.
            click(c.id);
            return;
        }
}

} // namespace zx
