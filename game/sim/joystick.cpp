/*
 * Turns the chosen joystick's position into InputState's direction and fire flags once per tick.
 * Only one direction is set, checked in the order left, right, up, down, so the x axis wins over
 * y.
 */
#include "game/sim/joystick.h"

namespace zx {

void sampleJoystick(TickContext& t, JoystickInUse& joystick)
{
    InputState& in = t.input;
    JoystickPosition pos;
    const bool answered = joystick.port->getPos(joystick.id, pos);
    in.joyLeft = in.joyRight = in.joyUp = in.joyDown = false;
    in.joyFireHeld = false;
    in.joyButton2 = false;
    // A device that does not answer reads as centred with no buttons, which also re-arms fire.
    if (!answered) pos = {};

    const JoystickRanges& r = joystick.ranges;
    // Example: with the range 0 to 65535, rx is 21845, so x below 21845 is left and above 43690 is
    // right; the middle third is no direction.
    const std::int32_t rx = (r.xmax - r.xmin) / 3;
    const std::int32_t ry = (r.ymax - r.ymin) / 3;
    std::int32_t direction = -1;
    if (answered) {
        if (pos.x < r.xmin + rx) direction = 0;
        else if (pos.x > r.xmax - rx) direction = 1;
        else if (pos.y < r.ymin + ry) direction = 2;
        else if (pos.y > r.ymax - ry) direction = 3;
    }
    in.joyLeft = direction == 0;
    in.joyRight = direction == 1;
    in.joyUp = direction == 2;
    in.joyDown = direction == 3;
    // Any change of direction, letting go included, clears walkBlocked.
    if (direction != in.joyLastDirection) t.g.walkBlocked = 0;
    in.joyLastDirection = direction;

    // joyFirePressed turns true only on a press that follows a release and stays true until the
    // button is let go.
    if (pos.button1) {
        in.joyFireHeld = true;
        if (in.joyFireArmed) {
            in.joyFirePressed = true;
            in.joyFireArmed = false;
        }
    } else {
        in.joyFireArmed = true;
        in.joyFirePressed = false;
    }
    if (pos.button2) in.joyButton2 = true;
}

} // namespace zx
