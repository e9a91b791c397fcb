#pragma once
// Qt keys as the virtual-key codes the shell's key table uses.

#include <cstdint>

#include <Qt>

namespace zx {

// The virtual key of a Qt key; 0 for keys without one. Keypad digits are the numeric-keypad keys
// (with Num Lock off the keypad sends the arrows, which are the arrow keys here too).
std::int32_t virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace zx
