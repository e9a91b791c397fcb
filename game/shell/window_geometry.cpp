/*
 * Computes the main window's starting frame, its resize limits and the centring shared with
 * dialogs from the screen metrics. Every frame size is a client size plus the border on both
 * sides, and for height also the caption and menu.
 */
#include "game/shell/window_geometry.h"

#include <algorithm>

namespace zx {

namespace {

std::int32_t nonClientHeight(const ScreenMetrics& m) { return 2 * m.cyFrame + m.cyCaption + m.cyMenu; }

} // namespace

MainWindowPlacement mainWindowPlacement(const ScreenMetrics& m)
{
    MainWindowPlacement p;
    p.clientWidth = InitialClientWidth;
    // A screen 768 pixels high gives a client area of 576 by 432; one 480 or less high gives 576
    // by 400.
    p.clientHeight = (m.cyScreen > 480 ? TallPlayAreaHeight : ShortPlayAreaHeight) + ExtraClientHeight;
    p.frame.width = p.clientWidth + 2 * m.cxFrame;
    p.frame.height = p.clientHeight + nonClientHeight(m);
    // Not clamped: on a tiny screen the window may start partly off it.
    p.frame.x = (m.cxScreen - p.frame.width) / 2;
    p.frame.y = (m.cyScreen - p.frame.height) / 2 - CentreUpwardOffset;
    // Maximising is offered only on screens 800 pixels wide or less, where trackingLimits keeps
    // the proposed maximum.
    p.maximizeBox = m.cxScreen <= 800;
    return p;
}

TrackingLimits trackingLimits(const ScreenMetrics& m, TrackingLimits proposed)
{
    TrackingLimits t = proposed;
    t.minWidth = 2 * m.cxFrame + TrackMinClientWidth;
    t.minHeight = nonClientHeight(m) + TrackMinClientHeight;
    if (m.cxScreen > 800) {
        t.maxWidth = std::min(proposed.maxWidth, 2 * m.cxFrame + TrackMaxClientWidth);
        t.maxHeight = std::min(proposed.maxHeight, nonClientHeight(m) + TrackMaxClientHeight);
    }
    return t;
}

WindowRect centredOnScreen(const ScreenMetrics& m, WindowRect window)
{
    // Unlike the start placement, clamped at 0 so a window larger than the screen keeps its
    // top-left corner on it.
    window.x = std::max(0, (m.cxScreen - window.width) / 2);
    window.y = std::max(0, (m.cyScreen - window.height) / 2 - CentreUpwardOffset);
    return window;
}

} // namespace zx
