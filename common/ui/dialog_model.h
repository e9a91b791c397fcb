#pragma once
// A dialog as logic: its template name, title and size, its controls with their ids and texts,
// and what clicking, typing, sliding and choosing do. The Qt dialogs mirror a model's controls;
// the scripted hosts act on it directly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/dialog_control.h"

namespace zx {

class DialogModel {
public:
    // A dialog whose client area is width x height dialog units; without a size (0 x 0) the
    // window fits itself to the controls.
    DialogModel(const char* templateName, const char* title, std::int32_t width = 0, std::int32_t height = 0)
        : templateName_(templateName), title_(title), width_(width), height_(height)
    {
    }
    virtual ~DialogModel() = default;

    const std::string& templateName() const { return templateName_; }
    const std::string& title() const { return title_; }
    std::int32_t width() const { return width_; } // dialog units, 0 when the controls decide
    std::int32_t height() const { return height_; }

    const std::vector<DialogControl>& controls() const { return controls_; }
    const DialogControl* control(std::int32_t id) const;

    // The dialog has been placed: fill the controls.
    virtual void init() {}

    // The user's actions. Each is ignored once the dialog has ended, and on an id no control
    // carries, a disabled control or a control of another kind.
    // A click on a button, check box or radio button:
    void click(std::int32_t id);
    // Text typed into an edit control (it holds exactly this afterwards, but an edit with a byte
    // limit takes only the whole characters that fit, as a keyboard typing on would fill it):
    void typeText(std::int32_t id, const std::string& text);
    // A track bar moved to a position (kept within its range):
    void slide(std::int32_t id, std::int32_t position);
    // An entry chosen in a drop-down list (ignored outside the list); the dialog then reacts to
    // the selection change.
    void chooseEntry(std::int32_t id, std::int32_t index);
    // What Enter does: the default button.
    void pressDefault();

    bool ended() const { return result_.has_value(); }
    std::int32_t result() const { return result_.value_or(0); }

protected:
    DialogControl& add(std::int32_t id, ControlKind kind, std::string text = {}, TextAlign align = TextAlign::Left);
    // The control the dialog's own code names; a miss is a fault in that code.
    DialogControl& at(std::int32_t id);
    void setText(std::int32_t id, const std::string& text) { at(id).text = text; }
    const std::string& textOf(std::int32_t id) { return at(id).text; }
    void setChecked(std::int32_t id, bool checked) { at(id).checked = checked; }
    // A check box bound to a 0/1 setting: flips the setting and shows it.
    void toggle(std::int32_t id, std::int32_t& setting)
    {
        setting = setting != 0 ? 0 : 1;
        setChecked(id, setting != 0);
    }
    void setEnabled(std::int32_t id, bool enabled) { at(id).enabled = enabled; }
    // Checks one radio button of the range first..last and clears the others.
    void checkRadio(std::int32_t first, std::int32_t last, std::int32_t checked);
    // Puts the entries into a drop-down list and shows the one with exactly this text (none when
    // no entry carries it).
    void fillList(std::int32_t id, const std::vector<std::string>& entries);
    void selectText(std::int32_t id, std::string_view text);
    void end(std::int32_t result) { result_ = result; }

    // A click that passed the checks above. Unless the dialog says otherwise, OK ends it with 1
    // and Cancel with 0.
    virtual void onCommand(std::int32_t id);
    virtual void onSlide(std::int32_t /*id*/) {}
    // The user chose an entry in the drop-down list `id` (its text already shows it).
    virtual void onSelectionChange(std::int32_t /*id*/) {}

private:
    // The control of a user action: present, enabled, of this kind and the dialog still open.
    DialogControl* target(std::int32_t id, ControlKind kind);

    std::string templateName_;
    std::string title_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<DialogControl> controls_;
    std::optional<std::int32_t> result_;
};

} // namespace zx
