#pragma once
// The keyboard: which virtual keys steer Pelko, drop bombs, act in place, give up a life or pause;
// the pad buttons that stand for keys, and the keys of our own full screen.

#include <array>
#include <cstdint>

#include "common/ui/virtual_keys.h"

namespace zx {

enum class KeyAction { Pause, Up, Down, Left, Right, Space, Shift, Escape };

struct KeyBinding {
    std::int32_t vk;
    KeyAction action;
};

inline constexpr std::array<KeyBinding, 18> KeyTable{{
    {'P', KeyAction::Pause},
    {VkF3, KeyAction::Pause},
    {VkUp, KeyAction::Up},
    {VkNumpad8, KeyAction::Up},
    {'D', KeyAction::Up},
    {VkDown, KeyAction::Down},
    {VkNumpad2, KeyAction::Down},
    {'C', KeyAction::Down},
    {'X', KeyAction::Down},
    {VkLeft, KeyAction::Left},
    {VkNumpad4, KeyAction::Left},
    {'S', KeyAction::Left},
    {VkRight, KeyAction::Right},
    {VkNumpad6, KeyAction::Right},
    {'F', KeyAction::Right},
    {VkSpace, KeyAction::Space},
    {VkShift, KeyAction::Shift},
    {VkEscape, KeyAction::Escape},
}};

// A game pad's Start is the pause key and its Back is Escape.
inline constexpr std::int32_t PadStartKey = 'P';
inline constexpr std::int32_t PadBackKey = VkEscape;

// F11, and Return with Alt held, switch full screen; the game's own keys use neither.
constexpr bool isFullScreenKey(std::int32_t vk, bool altHeld) { return vk == VkF11 || (altHeld && vk == VkReturn); }

// The binding of a virtual key, or nullptr for a key the game does not use.
constexpr const KeyBinding* keyBindingFor(std::int32_t vk)
{
    for (const KeyBinding& k : KeyTable)
        if (k.vk == vk) return &k;
    return nullptr;
}

} // namespace zx
