/*
 * Turns a Qt key and its modifiers into the editor's virtual-key code, or 0 for a key the view
 * ignores.
 */
#include "editor/qt/editor_keys.h"

#include "editor/level_editor.h"

namespace zx {

std::int32_t editorVirtualKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only keypad 2, 4, 6 and 8 get codes of their own here; other keypad keys fall through to the
    // main switch.
    if (modifiers & Qt::KeypadModifier) {
        switch (key) {
        case Qt::Key_2: return EdVkNumpad2;
        case Qt::Key_4: return EdVkNumpad4;
        case Qt::Key_6: return EdVkNumpad6;
        case Qt::Key_8: return EdVkNumpad8;
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_Escape: return EdVkEscape;
    case Qt::Key_PageUp: return EdVkPrior;
    case Qt::Key_PageDown: return EdVkNext;
    case Qt::Key_End: return EdVkEnd;
    case Qt::Key_Home: return EdVkHome;
    case Qt::Key_Left: return EdVkLeft;
    case Qt::Key_Up: return EdVkUp;
    case Qt::Key_Right: return EdVkRight;
    case Qt::Key_Down: return EdVkDown;
    default: return 0;
    }
}

} // namespace zx
