#pragma once
// Recorded input of a demonstration: one byte per tick.

#include <array>
#include <cstdint>

#include "game/sim/tick_context.h"

namespace zx {

inline constexpr std::int32_t DemoInputSize = 20000;

enum DemoInputBit : std::uint8_t {
    DemoRight = 1,
    DemoLeft = 2,
    DemoUp = 4,
    DemoDown = 8,
    DemoShift = 16,
    DemoSpace = 32,
    DemoWalkBlocked = 64,
    DemoEscape = 128,
};

struct DemoInput {
    std::array<std::uint8_t, DemoInputSize> bytes{};
    std::int32_t length = 0; // bytes recorded; input is 0 beyond them
};

// Tick step 3: the recorded byte at tickCount replaces the input flags.
void applyDemoInput(TickContext& t, const DemoInput& demo);

} // namespace zx
