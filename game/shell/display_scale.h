#pragma once
// The whole factor k the window enlarges the client surface by. The window's size rules stay in
// surface pixels: the host gives the shell a screen k times smaller, and shows every surface pixel
// as k × k pixels of the device.

#include <cstdint>

#include "game/shell/display_options.h"
#include "game/shell/game_host.h"

namespace zx {

// The factor the options ask for on a screen of these metrics, in device pixels: Automatic is the
// largest factor whose start-up window fits into 90 % of the screen, and never less than 1.
std::int32_t windowScale(const DisplayOptions& options, const ScreenMetrics& device);

// The largest whole factor at which a surface of this size fits the screen, at least 1.
std::int32_t fullScreenScale(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t surfaceWidth,
                             std::int32_t surfaceHeight);

} // namespace zx
