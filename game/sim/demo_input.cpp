#include "game/sim/demo_input.h"

namespace zx {

void applyDemoInput(TickContext& t, const DemoInput& demo)
{
    InputState& in = t.input;
    in.joyRight = in.joyLeft = in.joyUp = in.joyDown = false;
    in.joyButton2 = in.joyFirePressed = false;
    in.keyRight = in.keyLeft = in.keyUp = in.keyDown = false;
    in.keyShift = in.keySpace = false;

    const std::int32_t tick = t.g.tickCount;
    const std::uint8_t byte =
        tick >= 0 && tick < demo.length && tick < DemoInputSize ? demo.bytes[static_cast<std::size_t>(tick)] : 0;
    in.keyRight = (byte & DemoRight) != 0;
    in.keyLeft = (byte & DemoLeft) != 0;
    in.keyUp = (byte & DemoUp) != 0;
    in.keyDown = (byte & DemoDown) != 0;
    in.keyShift = (byte & DemoShift) != 0;
    in.keySpace = (byte & DemoSpace) != 0;
    t.g.walkBlocked = (byte & DemoWalkBlocked) != 0 ? 1 : 0;
    if (byte & DemoEscape) in.keyEscape = true; // set, never cleared, here
}

} // namespace zx
