// Qt keys become the virtual keys both programs' logic reacts to.

#include <gtest/gtest.h>

#include "common/qt/virtual_key_qt.h"
#include "common/ui/virtual_keys.h"

namespace zx {
namespace {

// Letters and digits are expected as their upper-case character codes, so Shift+P still gives 'P'.
// A key with no counterpart, such as Insert, gives 0.
TEST(VirtualKeyQt, QtKeysBecomeTheVirtualKeysTheProgramsUse)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::int32_t vk;
    };
    // The same Qt key can map two ways. Key_8 with KeypadModifier becomes VkNumpad8, but '8'
    // without it. Keypad navigation keys carry KeypadModifier and still map to the ordinary
    // VkLeft, VkPrior and VkEnd.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, VkLeft},
        {Qt::Key_Up, Qt::NoModifier, VkUp},
        {Qt::Key_Right, Qt::NoModifier, VkRight},
        {Qt::Key_Down, Qt::NoModifier, VkDown},
        {Qt::Key_Left, Qt::KeypadModifier, VkLeft}, // keypad with Num Lock off
        {Qt::Key_PageUp, Qt::KeypadModifier, VkPrior},
        {Qt::Key_End, Qt::KeypadModifier, VkEnd},
        {Qt::Key_PageUp, Qt::NoModifier, VkPrior},
        {Qt::Key_PageDown, Qt::NoModifier, VkNext},
        {Qt::Key_Home, Qt::NoModifier, VkHome},
        {Qt::Key_End, Qt::NoModifier, VkEnd},
        {Qt::Key_8, Qt::KeypadModifier, VkNumpad8},
        {Qt::Key_2, Qt::KeypadModifier, VkNumpad2},
        {Qt::Key_4, Qt::KeypadModifier, VkNumpad4},
        {Qt::Key_6, Qt::KeypadModifier, VkNumpad6},
        {Qt::Key_8, Qt::NoModifier, '8'},
        {Qt::Key_P, Qt::NoModifier, 'P'},
        {Qt::Key_P, Qt::ShiftModifier, 'P'},
        {Qt::Key_D, Qt::NoModifier, 'D'},
        {Qt::Key_X, Qt::NoModifier, 'X'},
        {Qt::Key_F3, Qt::NoModifier, VkF3},
        {Qt::Key_Space, Qt::NoModifier, VkSpace},
        {Qt::Key_Shift, Qt::ShiftModifier, VkShift},
        {Qt::Key_Escape, Qt::NoModifier, VkEscape},
        {Qt::Key_Insert, Qt::NoModifier, 0},
    };
    // The message gives the Qt key code, so a failing case can be found among cases that share a
    // virtual key.
    for (const Case& c : cases) EXPECT_EQ(virtualKeyFor(c.key, c.modifiers), c.vk) << "Qt key " << c.key;
}

} // namespace
} // namespace zx
