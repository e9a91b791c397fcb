#pragma once
// The settings the rules read (the settings file holds them, with these defaults).

#include <cstdint>

namespace zx {

struct SimSettings {
    std::int32_t GameSpeed = 48;      // game time per tick in ms
    std::int32_t GameSpeedUT = 3;     // timer callbacks per tick
    std::int32_t GameSpeedMS = 16;    // timer period in ms
    std::int32_t DispFrames = 1;      // the play field is drawn on every DispFrames-th tick
    std::int32_t Joystick = 0;        // 1: joystick control
    std::int32_t MissionenEinAus = 1; // 1: missions are played
    std::int32_t ZeitlimitEinAus = 1; // not 0: time limits are played
};

} // namespace zx
