#include "game/shell/display_scale.h"

#include <algorithm>

#include "game/shell/window_geometry.h"

namespace zx {

namespace {

// Of the screen, what an automatically scaled window may take at most, in per cent.
constexpr std::int32_t AutomaticShare = 90;

} // namespace

std::int32_t windowScale(const DisplayOptions& options, const ScreenMetrics& device)
{
    if (options.Scale >= 1 && options.Scale <= MaxDisplayScale) return options.Scale;
    for (std::int32_t k = MaxDisplayScale; k > 1; --k) {
        // The window is laid out for the screen as the shell sees it at k.
        ScreenMetrics seen = device;
        seen.cxScreen = device.cxScreen / k;
        seen.cyScreen = device.cyScreen / k;
        const MainWindowPlacement p = mainWindowPlacement(seen);
        const std::int64_t width = std::int64_t{p.clientWidth} * k + (p.frame.width - p.clientWidth);
        const std::int64_t height = std::int64_t{p.clientHeight} * k + (p.frame.height - p.clientHeight);
        if (width * 100 <= std::int64_t{device.cxScreen} * AutomaticShare &&
            height * 100 <= std::int64_t{device.cyScreen} * AutomaticShare)
            return k;
    }
    return 1;
}

std::int32_t fullScreenScale(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t surfaceWidth,
                             std::int32_t surfaceHeight)
{
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return 1;
    return std::max(1, std::min(screenWidth / surfaceWidth, screenHeight / surfaceHeight));
}

} // namespace zx
