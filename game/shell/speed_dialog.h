#pragma once
// The speed dialog: the game speed on a slider, the timer resolution and the display controls.
// Cancel puts back what it changed.

#include <cstdint>
#include <string>

#include "game/shell/game_host.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/settings.h"

namespace zx {

inline constexpr std::int32_t SpeedSliderPositions = 8; // 0 "slow" .. 8 "fast"

// The game speed for a slider position, and the position that shows a speed.
constexpr std::int32_t gameSpeedForPosition(std::int32_t p) { return (SpeedSliderPositions - p) * 6 + 24; }
constexpr std::int32_t positionForGameSpeed(std::int32_t speed) { return SpeedSliderPositions - (speed - 24) / 6; }

std::string framesPerSecondText(std::int32_t gameSpeed);                  // "%ld Frames/Sec."
std::string timingText(std::int32_t gameSpeed, std::int32_t gameSpeedUT); // "Timing: %ld ms/%ld ms"

class SpeedDialog final : public DisplayOptionsDialog {
public:
    enum : std::int32_t {
        Slider = 101,
        High = 102,
        Medium = 103,
        Low = 104,
        FramesText = 112,
        TimingText = 113,
    };
    SpeedDialog(Settings& settings, GameHost& host);
    void init() override;

private:
    void onCommand(std::int32_t id) override;
    void onSlide(std::int32_t id) override;
    void writeTexts();

    GameHost& host_;
    Settings kept_;
};

} // namespace zx
