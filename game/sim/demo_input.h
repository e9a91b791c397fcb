#pragma once
// Recorded input of a demonstration: one byte per tick.

#include <array>
#include <cstdint>
#include <vector>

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

// A game being recorded: the seed the level was started with and the byte playback will apply
// at each tick, at most DemoInputSize of them.
struct DemoRecording {
    std::uint32_t seed = 0;
    std::vector<std::uint8_t> input;

    bool full() const { return input.size() >= static_cast<std::size_t>(DemoInputSize); }
};

// The byte that makes playback see this input: keyboard and joystick alike, as the rules read them.
std::uint8_t demoInputByte(const InputState& in, std::int32_t walkBlocked);

// Tick step 3 of a recorded game: keeps the input as the tick is about to use it; nothing once full.
void recordDemoInput(const TickContext& t, DemoRecording& recording);

} // namespace zx
