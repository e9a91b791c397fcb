#pragma once
// The input flags a tick reads: keyboard flags set by the window, the joystick sampled by the
// tick itself, or recorded input during a demonstration.

#include <cstdint>

namespace zx {

struct InputState {
    bool keyUp = false;
    bool keyDown = false;
    bool keyLeft = false;
    bool keyRight = false;
    bool keySpace = false;
    bool keyShift = false;
    bool keyEscape = false;
    bool joyLeft = false;
    bool joyRight = false;
    bool joyUp = false;
    bool joyDown = false;
    bool joyFirePressed = false;
    bool joyFireArmed = false;
    bool joyFireHeld = false;
    bool joyButton2 = false;
    std::int32_t joyLastDirection = -1; // 0 left, 1 right, 2 up, 3 down, −1 none

    // What the rules ask of the input.
    bool up() const { return keyUp || joyUp; }
    bool down() const { return keyDown || joyDown; }
    bool left() const { return keyLeft || joyLeft; }
    bool right() const { return keyRight || joyRight; }
    bool dropBomb() const { return keySpace || joyFirePressed; }
    bool actInPlace() const { return keyShift || joyButton2; }
};

} // namespace zx
