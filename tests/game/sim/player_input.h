#pragma once
// Pressing and releasing keys the way the window does it for the rule tests.

#include <vector>

#include "common/level/direction.h"
#include "tests/support/sim_harness.h"

namespace zx::test {

inline bool& directionKey(InputState& input, std::int32_t direction)
{
    switch (direction) {
    case DirDown: return input.keyDown;
    case DirLeft: return input.keyLeft;
    case DirUp: return input.keyUp;
    default: return input.keyRight;
    }
}

// A fresh press of a direction key also lifts the walk block.
inline void press(SimHarness& h, std::int32_t direction)
{
    directionKey(h.input, direction) = true;
    h.g.walkBlocked = 0;
}

inline void release(SimHarness& h, std::int32_t direction) { directionKey(h.input, direction) = false; }

inline void releaseAll(SimHarness& h)
{
    const bool armed = h.input.joyFireArmed;
    h.input = InputState{};
    h.input.joyFireArmed = armed;
}

} // namespace zx::test

namespace zx::test {

// Presses a direction and runs ticks until Pelko has arrived on the next field (turning first
// if he faces elsewhere); releases the key. Returns the ticks it took, or the limit.
inline int walkOneField(SimHarness& h, std::int32_t direction, int limit = 40)
{
    const std::int32_t x = h.g.playerX;
    const std::int32_t y = h.g.playerY;
    press(h, direction);
    int ticks = 0;
    while ((h.g.playerX == x && h.g.playerY == y) && ticks < limit) {
        h.tick();
        ++ticks;
    }
    release(h, direction);
    return ticks;
}

inline int countOf(const std::vector<std::int32_t>& sounds, std::int32_t sound)
{
    int n = 0;
    for (std::int32_t s : sounds) n += s == sound ? 1 : 0;
    return n;
}

} // namespace zx::test
