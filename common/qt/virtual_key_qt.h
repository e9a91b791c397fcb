#pragma once
// Qt keys as virtual-key codes, for every window of both programs.

#include <cstdint>

#include <Qt>

namespace zx {

// The virtual key of a Qt key; 0 for keys without one. Keypad digits are the numeric-keypad keys
// (with Num Lock off the keypad sends the arrows and page keys, which are those keys here too).
std::int32_t virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace zx
