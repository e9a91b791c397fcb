/*
 * Derives each area of the main window from the client size and border m: the view's fields first,
 * then the right panel, the bottom panel and the six key slots.
 */
#include "game/view/window_layout.h"

namespace zx {

WindowLayout computeLayout(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t m)
{
    WindowLayout l;
    l.clientWidth = clientWidth;
    l.clientHeight = clientHeight;
    l.m = m;

    // For 576 × 432 with m = 12: (576 - 24 - 156) / 32 = 12 and (432 - 24 - 46) / 32 = 11 fields.
    l.viewWidth = (clientWidth - 2 * m - 156) / 32;
    if (l.viewWidth < 1) l.viewWidth = 1;
    l.viewHeight = (clientHeight - 2 * m - 46) / 32;
    if (l.viewHeight < 1) l.viewHeight = 1;
    const std::int32_t fieldW = 32 * l.viewWidth;
    const std::int32_t fieldH = 32 * l.viewHeight;

    l.rx = fieldW + 2 * m + 2;
    l.ry = 0;
    l.rw = clientWidth - fieldW - 2 * m - 2;
    l.rh = fieldH + 2 * m;

    l.T = l.rh >= 360 ? 88 : 0;
    l.M = l.rh - l.T - 192;
    // A tall panel gets the compact mission box, not the tallest one.
    if (l.M > 110) l.M = 80;

    l.bx = 0;
    l.by = fieldH + 2 * m + 2;
    l.bw = fieldW + 2 * m + l.rw + 2;
    l.bh = clientHeight - fieldH - 2 * m - 2;

    // Six slots share bw less 104 (12-pixel margins, five 16-pixel gaps); leftover pixels widen
    // the first slots by one, so 472 gives four slots of 79 and two of 78.
    const std::int32_t w = (l.bw - 104) / 6;
    const std::int32_t wider = l.bw - 104 - 6 * w;
    for (std::int32_t i = 0; i < KeySlotCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        l.slotWidth[s] = i < wider ? w + 1 : w;
        l.slotX[s] = i == 0 ? 12 : l.slotX[s - 1] + l.slotWidth[s - 1] + 16;
    }
    l.slotY = l.by + 12;
    l.slotHeight = l.bh - 24;

    l.backBuffer = backBufferSize(l.viewWidth, l.viewHeight, l.bw, l.rh);
    return l;
}

} // namespace zx
