#pragma once
// The Mouse Buttons window ("MOUSEBUTTONS"): one drop-down list of the tools per button.
// The window mirrors this model's controls and calls chooseEntry when the user picks a tool.

#include <array>
#include <cstdint>
#include <functional>

#include "common/ui/dialog_model.h"
#include "editor/mouse_tool_state.h"

namespace zx {

inline constexpr const char* MouseButtonsTemplate = "MOUSEBUTTONS";
inline constexpr const char* MouseButtonsTitle = "Mouse Buttons";
inline constexpr std::array<const char*, 3> MouseButtonsCaptions{"Left Button:", "Middle Button:", "Right Button:"};

class MouseButtonsDialog final : public DialogModel {
public:
    // toolChosen(button 1..3, tool) makes the choice; the lists then show the tools again.
    MouseButtonsDialog(const MouseToolState& mouse, std::function<void(std::int32_t, std::int32_t)> toolChosen);

    // Opening: every tool name in every list, each showing its button's tool.
    void init() override;
    // Each list shows the name of its button's tool.
    void showTools();

protected:
    void onSelectionChange(std::int32_t id) override;

private:
    const MouseToolState& mouse_;
    std::function<void(std::int32_t, std::int32_t)> toolChosen_;
};

} // namespace zx
