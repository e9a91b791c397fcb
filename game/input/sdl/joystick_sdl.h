#pragma once
// The joystick over SDL's joystick API: joystick id n is SDL's device n. Positions run from 0 to
// 65535 on both axes (the first two), with buttons 1 and 2 the device's first two.

#include <cstdint>
#include <map>

#include "game/sdl/sdl_session.h"
#include "game/sim/joystick.h"

struct _SDL_Joystick;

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

private:
    // The open device for the id, opened on first use and again after it was unplugged.
    _SDL_Joystick* device(std::int32_t id);

    const SdlSession& sdl_;
    std::map<std::int32_t, _SDL_Joystick*> open_;
};

// An SDL axis value (-32768..32767) as a joystick position (0..65535).
constexpr std::int32_t joystickAxisPosition(std::int16_t value) { return std::int32_t{value} + 32768; }

} // namespace zx
