#pragma once
// The main window's size and place at start, its tracking limits, and the centring that the main
// window and every dialog share.

#include <cstdint>

#include "game/shell/game_host.h"

namespace zx {

inline constexpr std::int32_t InitialClientWidth = 576;
inline constexpr std::int32_t TallPlayAreaHeight = 352; // screens more than 480 pixels high
inline constexpr std::int32_t ShortPlayAreaHeight = 320;
inline constexpr std::int32_t ExtraClientHeight = 80;
inline constexpr std::int32_t TrackMinClientWidth = 442;
inline constexpr std::int32_t TrackMinClientHeight = 332;
inline constexpr std::int32_t TrackMaxClientWidth = 774; // only on screens more than 800 pixels wide
inline constexpr std::int32_t TrackMaxClientHeight = 568;
inline constexpr std::int32_t CentreUpwardOffset = 10;

MainWindowPlacement mainWindowPlacement(const ScreenMetrics& m);

struct TrackingLimits {
    std::int32_t minWidth = 0;
    std::int32_t minHeight = 0;
    std::int32_t maxWidth = 0;
    std::int32_t maxHeight = 0;

    bool operator==(const TrackingLimits&) const = default;
};

// The limits for a window whose proposed limits are `proposed`.
TrackingLimits trackingLimits(const ScreenMetrics& m, TrackingLimits proposed);

// Where CenterOnScreen puts a window of this size: centred, 10 pixels above the middle, never
// left of or above the screen.
WindowRect centredOnScreen(const ScreenMetrics& m, WindowRect window);

} // namespace zx
