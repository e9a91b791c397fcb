#pragma once
// One tick of the game: the rules in their fixed order, then drawing, sound and the panel.

#include "game/sim/demo_input.h"
#include "game/sim/joystick.h"
#include "game/sim/tick_context.h"

namespace zx {

// What a tick shows and plays. Each call does nothing until a renderer or sound device is
// attached, so headless runs use this class as it is.
class TickOutputPort {
public:
    virtual ~TickOutputPort() = default;
    virtual void drawPlayField() {}
    virtual void playEffect(std::int32_t /*sound*/) {}
    virtual void drawLivesBox() {}
    virtual void drawScoreBox() {}
    virtual void drawKeySlot(std::int32_t /*colour*/) {}
    virtual void drawTimeBox() {}
    virtual void drawItemsBox() {}
    virtual void drawMissionBox() {}
};

struct TickDrivers {
    TickOutputPort& output;
    JoystickInUse* joystick = nullptr;  // used when the Joystick setting is 1
    const DemoInput* demo = nullptr;    // set in demonstration mode
    DemoRecording* recording = nullptr; // set while the game is recorded
};

void runTick(TickContext& t, TickDrivers& drivers);

} // namespace zx
