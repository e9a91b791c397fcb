#pragma once
// The joystick as the tick samples it.

#include <cstdint>
#include <vector>

#include "game/sim/tick_context.h"

namespace zx {

struct JoystickPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool button1 = false;
    bool button2 = false;
};

struct JoystickRanges {
    std::int32_t xmin = 0;
    std::int32_t xmax = 65535;
    std::int32_t ymin = 0;
    std::int32_t ymax = 65535;
};

// What happened on a game pad's Start and Back buttons, or to the pad itself, since the last poll.
enum class PadEvent { StartDown, StartUp, BackDown, BackUp, Unplugged };

// The platform's joystick service.
class JoystickPort {
public:
    virtual ~JoystickPort() = default;
    virtual std::int32_t numDevs() = 0;
    // False when the device does not answer (unplugged, no driver).
    virtual bool getPos(std::int32_t id, JoystickPosition& position) = 0;
    virtual bool getRanges(std::int32_t id, JoystickRanges& ranges) = 0;
    // The pads' Start and Back presses and releases and their unplugging, in the order they
    // happened. The tick samples only while the clock runs, so these are polled apart; a device
    // without such buttons has none.
    virtual std::vector<PadEvent> pollPads() { return {}; }
};

class NoJoystick final : public JoystickPort {
public:
    std::int32_t numDevs() override { return 0; }
    bool getPos(std::int32_t, JoystickPosition&) override { return false; }
    bool getRanges(std::int32_t, JoystickRanges&) override { return false; }
};

// The joystick chosen when the clock started.
struct JoystickInUse {
    JoystickPort* port = nullptr;
    std::int32_t id = 0;
    JoystickRanges ranges;
};

// Tick step 2: reads the position into the joystick flags.
void sampleJoystick(TickContext& t, JoystickInUse& joystick);

} // namespace zx
