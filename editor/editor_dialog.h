#pragma once
// An editor dialog as logic: its template name and title, its controls by id, and what OK,
// Cancel and typing do. The Qt dialogs mirror a model's controls; tests act on it directly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/dialog_control.h"

namespace zx {

class EditorDialog {
public:
    EditorDialog(const char* templateName, const char* title) : templateName_(templateName), title_(title) {}
    virtual ~EditorDialog() = default;

    const std::string& templateName() const { return templateName_; }
    const std::string& title() const { return title_; }
    const std::vector<DialogControl>& controls() const { return controls_; }
    const DialogControl* control(std::int32_t id) const;

    // The dialog has been placed: fill the controls.
    virtual void init() {}

    // The user's actions: a button (OK, Cancel or another), and text typed into an edit field
    // (it holds exactly this afterwards).
    void click(std::int32_t id); // a disabled control takes no clicks
    void typeText(std::int32_t id, const std::string& text);
    // An entry chosen in a drop-down list (ignored outside the list); the dialog then reacts to
    // the selection change.
    void chooseEntry(std::int32_t id, std::int32_t index);

    bool ended() const { return result_.has_value(); }
    std::int32_t result() const { return result_.value_or(0); }

protected:
    DialogControl& add(std::int32_t id, ControlKind kind, std::string text = {});
    DialogControl& at(std::int32_t id);
    void end(std::int32_t result) { result_ = result; }
    virtual void onCommand(std::int32_t id);
    // The user chose an entry in the drop-down list `id` (its text already shows it).
    virtual void onSelectionChange(std::int32_t /*id*/) {}
    // Puts the entries into a drop-down list and shows the one with exactly this text (none when
    // no entry carries it).
    void fillList(std::int32_t id, const std::vector<std::string>& entries);
    void selectText(std::int32_t id, std::string_view text);

private:
    std::string templateName_;
    std::string title_;
    std::vector<DialogControl> controls_;
    std::optional<std::int32_t> result_;
};

} // namespace zx
