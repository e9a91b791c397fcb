#pragma once
// The keys of the editor's main window as the view knows them (virtual-key codes).

#include <cstdint>

#include <Qt>

namespace zx {

// The code of a key the view reacts to, or 0. The digits of the numeric keypad count only as
// keypad keys (with Num Lock off the keypad sends the arrows and page keys instead).
std::int32_t editorVirtualKey(int key, Qt::KeyboardModifiers modifiers);

} // namespace zx
