#pragma once
// A modal dialog as logic: its resource name, title and size, its controls with their ids and
// texts, and what clicking, typing and sliding do. The Qt dialogs mirror a model's controls;
// the scripted host acts on them directly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/dialog_control.h"

namespace zx {

class DialogModel {
public:
    DialogModel(const char* resourceName, const char* title, std::int32_t width, std::int32_t height)
        : resourceName_(resourceName), title_(title), width_(width), height_(height)
    {
    }
    virtual ~DialogModel() = default;

    const std::string& resourceName() const { return resourceName_; }
    const std::string& title() const { return title_; }
    std::int32_t width() const { return width_; }   // dialog units
    std::int32_t height() const { return height_; }

    const std::vector<DialogControl>& controls() const { return controls_; }
    const DialogControl* control(std::int32_t id) const;

    // The dialog has been placed: fill the controls from the settings.
    virtual void init() {}

    // The user's actions. A click on a button, check box or radio button:
    void click(std::int32_t id);
    // Text typed into an edit control (it holds exactly this afterwards):
    void typeText(std::int32_t id, const std::string& text);
    // A track bar moved to a position (kept within its range):
    void slide(std::int32_t id, std::int32_t position);
    // What Enter does: the default button.
    void pressDefault();

    bool ended() const { return result_.has_value(); }
    std::int32_t result() const { return result_.value_or(0); }

protected:
    DialogControl& add(std::int32_t id, ControlKind kind, std::string text = {}, TextAlign align = TextAlign::Left);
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
    void end(std::int32_t result) { result_ = result; }

    virtual void onCommand(std::int32_t /*id*/) {}
    virtual void onSlide(std::int32_t /*id*/) {}

private:
    std::string resourceName_;
    std::string title_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<DialogControl> controls_;
    std::optional<std::int32_t> result_;
    DialogControl scratch_;
};

} // namespace zx
