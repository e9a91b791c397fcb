/*
 * Model of the Mouse Buttons window, reading the shared MouseToolState and reporting each pick
 * through a callback. The constructor lays out a caption and a combo box per button. init fills
 * the lists and selects each button's tool. Every selection change calls the callback and then
 * reselects from the state, so the lists show whatever the callback left there.
 */
#include "editor/mouse_buttons_dialog.h"

#include <string>
#include <utility>
#include <vector>

namespace zx {

namespace {

constexpr std::array<std::int32_t, 3> ListOfButton{MouseButtonsListLeft, MouseButtonsListMiddle, MouseButtonsListRight};

} // namespace

MouseButtonsDialog::MouseButtonsDialog(const MouseToolState& mouse,
                                       std::function<void(std::int32_t, std::int32_t)> toolChosen)
    : DialogModel(MouseButtonsTemplate, MouseButtonsTitle), mouse_(mouse), toolChosen_(std::move(toolChosen))
{
    for (std::size_t b = 0; b < ListOfButton.size(); ++b) {
        add(NoId, ControlKind::Static, MouseButtonsCaptions[b]);
        add(ListOfButton[b], ControlKind::ComboBox);
    }
}

void MouseButtonsDialog::init()
{
    const std::vector<std::string> names(MouseToolNames.begin(), MouseToolNames.end());
    for (const std::int32_t list : ListOfButton) fillList(list, names);
    showTools();
}

void MouseButtonsDialog::showTools()
{
    for (std::size_t b = 0; b < ListOfButton.size(); ++b) {
        const std::int32_t tool = mouse_.toolOf[b];
        // A tool outside 0..MouseToolCount − 1 selects empty text.
        selectText(ListOfButton[b], tool >= 0 && tool < MouseToolCount ? MouseToolNames[static_cast<std::size_t>(tool)]
                                                                       : std::string_view{});
    }
}

void MouseButtonsDialog::onSelectionChange(std::int32_t id)
{
    for (std::size_t b = 0; b < ListOfButton.size(); ++b) {
        if (ListOfButton[b] != id) continue;
        const DialogControl* list = control(id);
        // Index 0..2 becomes button 1..3, matching ButtonLeft..ButtonRight.
        if (toolChosen_) toolChosen_(static_cast<std::int32_t>(b) + 1, list->selected);
    }
    showTools();
}

} // namespace zx
