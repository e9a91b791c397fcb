/*
 * Converts between the input flags and one byte per tick. applyDemoInput replaces the flags with
 * the recorded byte for the current tickCount during playback, demoInputByte packs the flags the
 * rules read into such a byte, and recordDemoInput appends that byte in tick order until the
 * recording holds DemoInputSize bytes.
 */
#include "game/sim/demo_input.h"

namespace zx {

void applyDemoInput(TickContext& t, const DemoInput& demo)
{
    InputState& in = t.input;
    // Every movement and joystick flag is cleared so that live keys or a joystick cannot mix into
    // playback; keyEscape is not touched.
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

std::uint8_t demoInputByte(const InputState& in, std::int32_t walkBlocked)
{
    std::uint8_t byte = 0;
    if (in.right()) byte |= DemoRight;
    if (in.left()) byte |= DemoLeft;
    if (in.up()) byte |= DemoUp;
    if (in.down()) byte |= DemoDown;
    if (in.actInPlace()) byte |= DemoShift;
    if (in.dropBomb()) byte |= DemoSpace;
    if (walkBlocked != 0) byte |= DemoWalkBlocked;
    // Escape is kept because runFieldEvents treats it as giving up the life, so playback must
    // repeat it.
    if (in.keyEscape) byte |= DemoEscape;
    return byte;
}

void recordDemoInput(const TickContext& t, DemoRecording& recording)
{
    if (recording.full()) return;
    recording.input.push_back(demoInputByte(t.input, t.g.walkBlocked));
}

} // namespace zx
