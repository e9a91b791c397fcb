/*
 * Turns a Qt key and its modifiers into the shell's virtual-key code by testing ranges first, then
 * single keys in a switch, giving 0 for anything else.
 */
#include "game/shell/qt/key_mapping.h"

#include "game/shell/key_table.h"

namespace zx {

std::int32_t virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Tested before the plain digit range, which would otherwise pass keypad digits through as
    // top-row digits; keypad 5 gives 0x60 + 5 = 0x65.
    if (modifiers.testFlag(Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 0x60 + (qtKey - Qt::Key_0); // VK_NUMPAD0..9
    // Letters and digits share their codes with upper-case ASCII.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // Relies on Qt's F1..F24 codes being consecutive: F3 gives 0x70 + 2 = 0x72.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Shift: return VkShift;
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Space: return VkSpace;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    // Return and the keypad's Enter give the same code.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Control: return 0x11;
    default: return 0;
    }
}

} // namespace zx
