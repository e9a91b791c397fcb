/*
 * Turns the level document into pixels on a client surface and keeps the zoom, the scroll
 * position, the host's scroll bars and the zoom menu in step. Size, paint, scroll, key and wheel
 * events arrive from the host. Each event that moves the view clamps the scroll position into the
 * level, refreshes the affected scroll bar and asks the host to invalidate, after which onPaint
 * redraws every visible field. Document notifications take two paths: edited fields are drawn into
 * the surface at once and shown through surfaceChanged, while whole-level changes go through
 * invalidation. Positions are counted in fields, and each field covers zoom by zoom screen pixels.
 */
#include "editor/editor_view.h"

#include <algorithm>
#include <array>

#include "common/ui/virtual_keys.h"
#include "editor/editor_menu.h"

namespace zx {

namespace {

// Keeps a scroll position on an existing row or column, 0..count-1; with a count of 0 or less the
// result is 0. For example, value 7 with count 5 gives 4.
std::int32_t clampScroll(std::int32_t value, std::int32_t count) { return std::max(0, std::min(value, count - 1)); }

} // namespace

void EditorView::setPalette(const Palette& palette, std::uint8_t background)
{
    state_.palette = palette;
    state_.background = background;
    // The surface gets the palette too, so the indexes already drawn show in the new colours.
    state_.surface.palette = palette;
}

void EditorView::setZoom(std::int32_t id, std::int32_t zoom)
{
    state_.zoom = zoom;
    // Ticks the chosen entry and unticks every other one; the scroll bars follow because their
    // page size depends on the zoom.
    for (const ZoomEntry& z : ZoomCommands) host_.checkMenuItem(z.id, z.id == id);
    updateScrollBars();
    host_.invalidate(false);
}

ScrollBarSettings EditorView::scrollBarSettings(ScrollBarId bar, std::int32_t position) const
{
    const bool horizontal = bar == ScrollBarId::Horizontal;
    const Level& level = document_.level();
    const std::int32_t n = horizontal ? level.width : level.height;
    const std::int32_t v = (horizontal ? state_.clientWidth : state_.clientHeight) / state_.zoom;
    const std::int32_t s = horizontal ? state_.scrollX : state_.scrollY;
    // Page counts the visible fields that still lie inside the level. With 40 columns, client
    // width 800, zoom 32 and scrollX 20, v is 25 and page is min(39, 44) - 20 + 1 = 20. A position
    // beyond the level would give 0 or less, so the page is held at 1.
    const std::int32_t page = std::min(n - 1, s + v - 1) - s + 1;
    return ScrollBarSettings{0, n - 1, page >= 1 ? page : 1, position};
}

void EditorView::updateScrollBar(ScrollBarId bar, std::int32_t position)
{
    host_.setScrollBar(bar, scrollBarSettings(bar, position));
}

void EditorView::updateScrollBars()
{
    updateScrollBar(ScrollBarId::Horizontal, state_.scrollX);
    updateScrollBar(ScrollBarId::Vertical, state_.scrollY);
}

void EditorView::onSize(std::uint16_t clientWidth, std::uint16_t clientHeight)
{
    state_.clientWidth = clientWidth;
    state_.clientHeight = clientHeight;
    // The surface is resized before the bars are updated, and both happen before the invalidation,
    // so the repaint fills the new size.
    resizeSurface(state_.surface, clientWidth, clientHeight, state_.background);
    updateScrollBars();
    host_.invalidate(false);
}

void EditorView::onPaint()
{
    FillRect(state_.surface, 0, 0, state_.surface.width(), state_.surface.height(), state_.background);
    // Only the fields under the client area are drawn; the background fill covers the space beyond
    // the level's edges.
    const FieldRange r = visibleFields(document_.level(), viewPosition(), state_.clientWidth, state_.clientHeight);
    drawFields(r.x0, r.y0, r.x1, r.y1);
}

void EditorView::repaintNow()
{
    onPaint();
    host_.surfaceChanged();
}

void EditorView::drawFields(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    // Draws into the surface only; callers tell the host once after a batch, as redrawField and
    // fieldsChanged do.
    redrawFields(state_.surface, document_.level(), graphics_.sheet, state_.fieldBuffer, viewPosition(), x0, y0, x1,
                 y1);
}

void EditorView::redrawField(std::int32_t x, std::int32_t y)
{
    drawFields(x, y, x, y);
    host_.surfaceChanged();
}

void EditorView::fieldsChanged(std::span<const FieldPos> fields)
{
    // A field shows the upper half of the figure standing below it.
    for (const FieldPos& f : fields) {
        drawFields(f.x, f.y, f.x, f.y);
        if (f.y > 0) drawFields(f.x, f.y - 1, f.x, f.y - 1);
    }
    host_.surfaceChanged();
}

void EditorView::levelChanged(LevelChange change)
{
    // Another level shows from its top left; a new size keeps the scroll position, even beyond it.
    if (change == LevelChange::Replaced) {
        state_.scrollX = 0;
        state_.scrollY = 0;
    }
    // A Contents change keeps the level size, so only the other kinds of change reach the scroll
    // bars.
    if (change != LevelChange::Contents) updateScrollBars();
    host_.invalidate(false);
}

bool EditorView::fieldAt(std::int16_t px, std::int16_t py, FieldPos& field) const
{
    if (px < 0 || px >= state_.clientWidth || py < 0 || py >= state_.clientHeight) return false;
    // Whole fields by integer division: zoom 32, px 70 and scrollX 5 give column 2 + 5 = 7.
    field = FieldPos{px / state_.zoom + state_.scrollX, py / state_.zoom + state_.scrollY};
    return true;
}

void EditorView::drawFrame(FieldPos a, FieldPos b)
{
    const std::int32_t z = state_.zoom;
    // Pixel corners come from the fields' corners whatever the order of a and b. Fields 3..5 with
    // scrollX 2 and zoom 32 span pixels 32 to (5 - 2 + 1) * 32 - 1 = 127.
    InvertFrame(state_.surface, (std::min(a.x, b.x) - state_.scrollX) * z, (std::min(a.y, b.y) - state_.scrollY) * z,
                (std::max(a.x, b.x) - state_.scrollX + 1) * z - 1, (std::max(a.y, b.y) - state_.scrollY + 1) * z - 1);
    host_.surfaceChanged();
}

void EditorView::scroll(ScrollBarId bar, std::int32_t request, std::uint16_t thumbPosition)
{
    const bool horizontal = bar == ScrollBarId::Horizontal;
    std::int32_t& p = horizontal ? state_.scrollX : state_.scrollY;
    const std::int32_t n = horizontal ? document_.level().width : document_.level().height;
    // A page is the whole number of fields the client shows, at least 1, so page requests still
    // move on a window smaller than one field.
    const std::int32_t page = std::max(1, (horizontal ? state_.clientWidth : state_.clientHeight) / state_.zoom);
    std::int32_t next = p;
    switch (request) {
    case SbLineUp: next = p - 1; break;
    case SbLineDown: next = p + 1; break;
    case SbPageUp: next = p - page; break;
    case SbPageDown: next = p + page; break;
    case SbThumbPosition: next = thumbPosition; break;
    default: return; // dragging the thumb changes the view only when it is let go
    }
    next = clampScroll(next, n);
    const bool changed = next != p;
    p = next;
    // The bar is set even when nothing moved, so a thumb let go beyond the range, or a request at
    // an end, snaps back to the clamped position.
    updateScrollBar(bar, p);
    if (changed) host_.invalidate(false);
}

void EditorView::scrollTo(ScrollBarId bar, std::int32_t value)
{
    const bool horizontal = bar == ScrollBarId::Horizontal;
    std::int32_t& p = horizontal ? state_.scrollX : state_.scrollY;
    // Like scroll, but to an absolute position, as the wheel needs when it moves several lines at
    // once.
    const std::int32_t next = clampScroll(value, horizontal ? document_.level().width : document_.level().height);
    const bool changed = next != p;
    p = next;
    updateScrollBar(bar, p);
    if (changed) host_.invalidate(false);
}

void EditorView::zoomAround(std::int32_t steps, std::int16_t px, std::int16_t py)
{
    static constexpr std::array<std::int32_t, 7> Factors{4, 8, 16, 32, 64, 128, 256};
    const auto at = std::find(Factors.begin(), Factors.end(), state_.zoom);
    // A zoom missing from the table counts as 32, index 3; the steps then move through the table
    // and stop at its ends.
    const std::int32_t from = at == Factors.end() ? 3 : static_cast<std::int32_t>(at - Factors.begin());
    const std::int32_t to = std::clamp(from + steps, 0, static_cast<std::int32_t>(Factors.size()) - 1);
    const std::int32_t zoom = Factors[static_cast<std::size_t>(to)];
    if (zoom == state_.zoom) return;

    // The field under the pointer stays under it: whole fields, so exactly unless a scroll range
    // stops it. A pointer outside the client area counts at its nearest edge.
    const std::int32_t ax = std::clamp<std::int32_t>(px, 0, std::max(0, state_.clientWidth - 1));
    const std::int32_t ay = std::clamp<std::int32_t>(py, 0, std::max(0, state_.clientHeight - 1));
    const std::int32_t fieldX = ax / state_.zoom + state_.scrollX;
    const std::int32_t fieldY = ay / state_.zoom + state_.scrollY;
    // Example: at zoom 32 with scrollX 10, a pointer at 100 lies on field 100 / 32 + 10 = 13. At
    // zoom 64 the scroll becomes 13 - 100 / 64 = 12, and 100 / 64 + 12 is again 13.
    state_.scrollX = clampScroll(fieldX - ax / zoom, document_.level().width);
    state_.scrollY = clampScroll(fieldY - ay / zoom, document_.level().height);
    // Goes through the menu entry of the new factor so that setZoom ticks it; setZoom then updates
    // both bars with the scroll set above and invalidates.
    for (const ZoomEntry& z : ZoomCommands)
        if (z.zoom == zoom) setZoom(z.id, zoom);
}

void EditorView::onMouseWheel(std::int32_t delta, std::int16_t px, std::int16_t py, bool ctrl, bool shift)
{
    // No wheel turns this far at once; the bound keeps the sums below in range.
    delta = std::clamp(delta, -WheelDelta * 1000, WheelDelta * 1000);
    if (ctrl) {
        state_.wheelZoomRest += delta;
        const std::int32_t steps = state_.wheelZoomRest / WheelDelta;
        // Integer division truncates toward zero and the rest keeps its sign, so small turns add
        // up in each direction. Three turns of -50 give a rest of -150, one step down and a new
        // rest of -30.
        state_.wheelZoomRest %= WheelDelta;
        if (steps != 0) zoomAround(steps, px, py);
        return;
    }
    // Lines are multiplied in before dividing, so a fine wheel sending 40 still scrolls: 40 * 3 =
    // 120 gives one line.
    state_.wheelScrollRest += delta * WheelScrollLines;
    const std::int32_t lines = state_.wheelScrollRest / WheelDelta;
    state_.wheelScrollRest %= WheelDelta;
    if (lines == 0) return;
    // Turned away from the user the wheel shows what lies above (or left).
    if (shift) scrollTo(ScrollBarId::Horizontal, state_.scrollX - lines);
    else scrollTo(ScrollBarId::Vertical, state_.scrollY - lines);
}

void EditorView::onKeyDown(std::int32_t virtualKey)
{
    // The old positions let only a bar whose position changed be updated, and the view is
    // invalidated only then.
    const std::int32_t beforeX = state_.scrollX;
    const std::int32_t beforeY = state_.scrollY;
    switch (virtualKey) {
    case VkPrior: scroll(ScrollBarId::Vertical, SbPageUp, 0); break;
    case VkNext: scroll(ScrollBarId::Vertical, SbPageDown, 0); break;
    case VkEnd: scroll(ScrollBarId::Horizontal, SbPageDown, 0); break;
    case VkHome: scroll(ScrollBarId::Horizontal, SbPageUp, 0); break;
    case VkLeft: scroll(ScrollBarId::Horizontal, SbLineUp, 0); break;
    case VkUp: scroll(ScrollBarId::Vertical, SbLineUp, 0); break;
    case VkRight: scroll(ScrollBarId::Horizontal, SbLineDown, 0); break;
    case VkDown: scroll(ScrollBarId::Vertical, SbLineDown, 0); break;
    // The numpad keys move five fields directly, without scroll(); the clamp below brings the
    // result back inside the level.
    case VkNumpad2: state_.scrollY += 5; break;
    case VkNumpad4: state_.scrollX -= 5; break;
    case VkNumpad6: state_.scrollX += 5; break;
    case VkNumpad8: state_.scrollY -= 5; break;
    default: break;
    }
    state_.scrollX = clampScroll(state_.scrollX, document_.level().width);
    state_.scrollY = clampScroll(state_.scrollY, document_.level().height);
    if (state_.scrollX != beforeX) {
        updateScrollBar(ScrollBarId::Horizontal, state_.scrollX);
        host_.invalidate(false);
    }
    if (state_.scrollY != beforeY) {
        updateScrollBar(ScrollBarId::Vertical, state_.scrollY);
        host_.invalidate(false);
    }
}

} // namespace zx
