/*
 * Turns a Qt key into a virtual-key code: keypad digits, letters, digits and F keys by offset
 * within their ranges, a few named keys through a switch, and 0 for anything else.
 */
#include "common/qt/virtual_key_qt.h"

#include "common/ui/virtual_keys.h"

namespace zx {

std::int32_t virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // This is checked before the plain digit range, or keypad digits would come back as their
    // ASCII codes; keypad 3 gives VkNumpad0 + 3.
    if (modifiers.testFlag(Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VkNumpad0 + (qtKey - Qt::Key_0);
    // Letters and digits share their codes with upper-case ASCII.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // Both ranges are taken as consecutive, so Qt::Key_F5 gives VkF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VkF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Shift: return VkShift;
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Space: return VkSpace;
    case Qt::Key_PageUp: return VkPrior;
    case Qt::Key_PageDown: return VkNext;
    case Qt::Key_End: return VkEnd;
    case Qt::Key_Home: return VkHome;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    // The main Return key and the keypad Enter map to the same code.
    case Qt::Key_Return:
    case Qt::Key_Enter: return VkReturn;
    case Qt::Key_Tab: return VkTab;
    case Qt::Key_Backspace: return VkBack;
    case Qt::Key_Control: return VkControl;
    default: return 0;
    }
}

} // namespace zx
