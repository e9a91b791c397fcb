#include "editor/qt/window_templates.h"

#include <array>

#include "editor/mouse_buttons_dialog.h"
#include "editor/toolbox_dialog.h"

namespace zx {

namespace {

// The Toolbox: three lists side by side, each under its caption (caption, list, caption, ...).
constexpr std::array<DialogRect, 6> ToolboxRects{{
    {7, 5, 76, 8},
    {7, 15, 76, 14},
    {88, 5, 76, 8},
    {88, 15, 76, 14},
    {169, 5, 76, 8},
    {169, 15, 76, 14},
}};

// Mouse Buttons: one row per button, its caption left of its list of tools.
constexpr std::array<DialogRect, 6> MouseButtonsRects{{
    {7, 9, 50, 8},
    {60, 6, 124, 14},
    {7, 27, 50, 8},
    {60, 24, 124, 14},
    {7, 45, 50, 8},
    {60, 42, 124, 14},
}};

} // namespace

DialogRect toolWindowControlRect(std::string_view templateName, std::size_t index)
{
    if (templateName == ToolboxTemplate && index < ToolboxRects.size()) return ToolboxRects[index];
    if (templateName == MouseButtonsTemplate && index < MouseButtonsRects.size()) return MouseButtonsRects[index];
    return {};
}

} // namespace zx
