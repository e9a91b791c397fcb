#pragma once
// Virtual-key codes, numbered as the window system numbers them. Both programs receive keys as
// these codes, so a key's meaning is decided in the logic, not in the toolkit.

#include <cstdint>

namespace zx {

// Letters and digits are their upper-case ASCII codes ('A', '7'); the rest are named here.
enum VirtualKey : std::int32_t {
    VkBack = 0x08,
    VkTab = 0x09,
    VkReturn = 0x0D,
    VkShift = 0x10,
    VkControl = 0x11,
    VkEscape = 0x1B,
    VkSpace = 0x20,
    VkPrior = 0x21, // Page Up
    VkNext = 0x22,  // Page Down
    VkEnd = 0x23,
    VkHome = 0x24,
    VkLeft = 0x25,
    VkUp = 0x26,
    VkRight = 0x27,
    VkDown = 0x28,
    VkNumpad0 = 0x60,
    VkNumpad2 = 0x62,
    VkNumpad4 = 0x64,
    VkNumpad6 = 0x66,
    VkNumpad8 = 0x68,
    VkF1 = 0x70,
    VkF3 = 0x72,
    VkF11 = 0x7A,
};

} // namespace zx
