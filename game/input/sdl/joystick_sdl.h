#pragma once
// The joystick over SDL: joystick id n is SDL's device n. A game pad that SDL knows a mapping for
// is read as one: the d-pad and the left stick steer, A is button 1, B is button 2, and Start and
// Back are reported apart (pollPads), for the shell to make them keys. Any other device is read
// raw, its first two axes (or its first hat) steering and its first two buttons the buttons.
// Positions run from 0 to 65535 on both axes.

#include <cstdint>
#include <map>
#include <vector>

#include "game/sdl/sdl_session.h"
#include "game/sim/joystick.h"

struct _SDL_Joystick;
struct _SDL_GameController;

namespace zx {

class JoystickSdl final : public JoystickPort {
public:
    explicit JoystickSdl(const SdlSession& sdl) : sdl_(sdl) {}
    ~JoystickSdl() override;
    JoystickSdl(const JoystickSdl&) = delete;
    JoystickSdl& operator=(const JoystickSdl&) = delete;

    std::int32_t numDevs() override;
    bool getPos(std::int32_t id, JoystickPosition& position) override;
    bool getRanges(std::int32_t id, JoystickRanges& ranges) override;

    // The presses and releases of Start and Back on the devices in use, in the order they
    // happened per pad, and the unplugging of any of them.
    std::vector<PadEvent> pollPads() override;

private:
    struct Device {
        _SDL_GameController* pad = nullptr; // null: read raw
        _SDL_Joystick* joystick = nullptr;
        bool start = false;
        bool back = false;
    };

    // The open device for the id, opened on first use and again after it was unplugged.
    const Device* device(std::int32_t id);
    // Closes the devices that were unplugged and remembers that they were.
    void dropUnplugged();

    const SdlSession& sdl_;
    std::map<std::int32_t, Device> open_;
    std::vector<PadEvent> unplugged_; // noticed by the tick before the next poll
};

// An SDL axis value (-32768..32767) as a joystick position (0..65535).
constexpr std::int32_t joystickAxisPosition(std::int16_t value) { return std::int32_t{value} + 32768; }

// How far a pad's stick must leave the centre before it counts, in SDL's axis units: sticks rest
// a little off centre, more so once worn.
inline constexpr std::int32_t PadStickDeadZone = 8000;

struct StickPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const StickPosition&) const = default;
};

// Where a pad's stick starts to walk Pelko, in SDL's axis units: just past the third of the travel
// at which the game takes a joystick as pushed.
inline constexpr std::int32_t PadStickWalk = 11000;

// The stick with the dead zone taken out: centred inside it; outside it, pushed along the axis it
// leans to most, the rest of its travel laid over the part of the range that walks. A stick
// walks as soon as it leaves the dead zone, the way it points, and pushed further it stays pushed.
StickPosition withoutDeadZone(StickPosition stick);

} // namespace zx
