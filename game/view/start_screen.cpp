/*
 * Draws the start screen and runs its menu as push buttons. Each drawing routine composes its
 * picture at the back buffer's top-left corner and copies that block to its place in the client
 * area. The mouse routines keep one StartButtons value between calls and redraw the menu from it.
 * startHitTest maps client points onto the rows where drawHighlight and DrawStartMenu put each
 * item, so those offsets must change together.
 */
#include "game/view/start_screen.h"

#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"
#include "game/view/panel_background.h"

namespace zx {

namespace {

void opaque(const BlitParams& p, SheetRect r, std::int32_t x, std::int32_t y)
{
    BlitOpaque(p, r.x, r.y, r.w, r.h, x, y);
}

// A 1-pixel closed rectangle drawn with a pen into the back buffer, clipped to it.
void outline(IndexedImage& image, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::uint8_t colour)
{
    const auto plot = [&](std::int32_t px, std::int32_t py) {
        if (image.contains(px, py)) image.at(px, py) = colour;
    };
    for (std::int32_t i = x; i < x + w; ++i) {
        plot(i, y);
        plot(i, y + h - 1);
    }
    for (std::int32_t j = y; j < y + h; ++j) {
        plot(x, j);
        plot(x + w - 1, j);
    }
}

// The highlight of item 1..6 in one of its two looks (column 0 normal, 110 pressed).
void drawHighlight(const BlitParams& p, std::int32_t item, std::int32_t sx, std::int32_t x, std::int32_t y0)
{
    using namespace sheet;
    const std::int32_t w = ButtonHighlightWidth;
    const bool twoLines = item <= 3;
    // Each highlight starts 3 rows above its item's text: two-line items sit 51 rows apart,
    // one-line items 31 apart from y0 + 150. For item 2 the top is y0 + 48, the middle pieces run
    // from y0 + 52 to y0 + 82 and the bottom edge is at y0 + 92.
    const std::int32_t top = twoLines ? y0 + 51 * (item - 1) - 3 : y0 + 150 + 31 * (item - 4);
    const std::int32_t middles = twoLines ? 4 : 2;
    BlitTransparent(p, sx, ButtonTopEdgeY, w, ButtonTopEdgeHeight, x, top);
    for (std::int32_t k = 0; k < middles; ++k)
        BlitTransparent(p, sx, ButtonMiddleY, w, ButtonMiddleHeight, x, top + 4 + 10 * k);
    BlitTransparent(p, sx, ButtonBottomEdgeY, w, ButtonBottomEdgeHeight, x, top + 4 + 10 * middles);
}

} // namespace

void DrawStartPicture(const ViewSurfaces& v, std::uint8_t white)
{
    const WindowLayout& l = v.layout;
    const BlitParams p = v.blitParams();
    const std::int32_t W = 32 * l.viewWidth;
    const std::int32_t H = 32 * l.viewHeight;

    if (l.viewWidth >= 12 && l.viewHeight >= 10) {
        // The backdrop strip, each row shifted 16 pixels left of the one above: diagonal stripes.
        const SheetRect strip = sheet::StartBackdropStrip;
        for (std::int32_t y = 0; y < H; y += strip.h)
            for (std::int32_t x = -(y % strip.w); x < W; x += strip.w) opaque(p, strip, x, y);
        // Here only a view exactly 10 fields high gets the short picture; in the stretched case
        // below, every view under 10 fields high gets it.
        const SheetRect picture = l.viewHeight == 10 ? sheet::StartPictureShort : sheet::StartPicture;
        const std::int32_t px = (W - picture.w) / 2;
        const std::int32_t py = (H - picture.h) / 2;
        opaque(p, picture, px, py);
        outline(v.backBuffer, px - 1, py - 1, picture.w + 2, picture.h + 2, white);
        BitBlt(v.surface, l.m, l.m, W, H, v.backBuffer, 0, 0);
    } else {
        // Too small for the picture: shrink (or stretch) it into the play-field area.
        const SheetRect picture = l.viewHeight < 10 ? sheet::StartPictureShort : sheet::StartPicture;
        opaque(p, picture, 0, 0);
        StretchBlt(v.surface, l.m, l.m, W, H, v.backBuffer, 0, 0, picture.w, picture.h);
    }
}

void DrawStartMenu(const ViewSurfaces& v, const StartButtons& buttons)
{
    const WindowLayout& l = v.layout;
    const BlitParams p = v.blitParams();
    // Centres a 272-row menu in the panel's height.
    const std::int32_t y0 = (l.rh - 272) / 2;
    drawPanelBackground(p, l.rw - 24, l.rh - 24);

    if (buttons.item >= 1 && buttons.item <= 6 && buttons.state >= StartHovering && buttons.state <= StartPressedAway) {
        // Only a press with the pointer still on the button looks pressed.
        const std::int32_t sx =
            buttons.state == StartPressed ? sheet::ButtonHighlightPressedX : sheet::ButtonHighlightNormalX;
        drawHighlight(p, buttons.item, sx, (l.rw - 134) / 2, y0);
    }

    // The box is copied to rx + 12, so the panel's centre lies at rw / 2 - 12 in the back buffer.
    const std::int32_t cx = l.rw / 2 - 12;
    for (std::int32_t i = 1; i <= 6; ++i) {
        const StartMenuItem& item = StartMenuItems[static_cast<std::size_t>(i - 1)];
        if (i <= 3) {
            DrawFontTextCentred(p, item.firstLine, y0 + 51 * (i - 1), cx);
            DrawFontTextCentred(p, item.secondLine, y0 + 51 * (i - 1) + 20, cx);
        } else {
            DrawFontTextCentred(p, item.firstLine, y0 + 153 + 31 * (i - 4), cx);
        }
    }
    BitBlt(v.surface, l.rx + 12, l.ry + 12, l.rw - 24, l.rh - 24, v.backBuffer, 0, 0);
}

void DrawNoticeLine(const ViewSurfaces& v)
{
    const WindowLayout& l = v.layout;
    const BlitParams p = v.blitParams();
    drawPanelBackground(p, l.bw - 24, l.slotHeight);
    DrawFontTextCentred(p, StartNotice, (l.slotHeight - 22) / 2, (l.bw - 24) / 2 + 1);
    BitBlt(v.surface, l.bx + 12, l.by + 12, l.bw - 24, l.slotHeight, v.backBuffer, 0, 0);
}

std::int32_t startHitTest(const WindowLayout& layout, std::int32_t x, std::int32_t y)
{
    // e + 12 is the highlight's left edge in client coordinates: it is drawn at (rw - 134) / 2 in
    // a block copied to rx + 12. The hit area spans 110 pixels from there.
    const std::int32_t e = layout.rx + (layout.rw - 134) / 2;
    if (x < e + 12 || x > e + 121) return 0;
    // r is 0 at the first highlight's top: back-buffer row y0 - 3, copied 12 rows down with ry 0.
    // Rows between bands, like r = 48..50, hit nothing; y = y0 + 70 gives r = 61, which is item 2.
    const std::int32_t r = y - (layout.rh - 272) / 2 - 9;
    if (r >= 0 && r < 48) return 1;
    if (r >= 51 && r <= 98) return 2;
    if (r >= 102 && r < 150) return 3;
    if (r >= 153 && r <= 180) return 4;
    if (r >= 184 && r <= 211) return 5;
    if (r >= 215 && r <= 242) return 6;
    return 0;
}

void StartMouseMove(const ViewSurfaces& v, StartButtons& buttons, std::int32_t x, std::int32_t y)
{
    const StartButtons before = buttons;
    const std::int32_t hit = startHitTest(v.layout, x, y);
    // While nothing is pressed the item follows the pointer; once pressed the item stays fixed and
    // only its look flips.
    if (buttons.state < StartPressed) {
        buttons.item = hit;
        buttons.state = hit != 0 ? StartHovering : StartIdle;
    } else {
        buttons.state = hit == buttons.item ? StartPressed : StartPressedAway;
    }
    // Motion that changes neither item nor state redraws nothing.
    if (buttons != before) DrawStartMenu(v, buttons);
}

void StartButtonDown(const ViewSurfaces& v, StartButtons& buttons, StartScreenPort& port, std::int32_t x,
                     std::int32_t y)
{
    buttons.item = startHitTest(v.layout, x, y);
    if (buttons.item == 0) {
        buttons.state = StartIdle;
        return;
    }
    buttons.state = StartPressed;
    DrawStartMenu(v, buttons);
    port.setCapture();
}

void StartButtonUp(const ViewSurfaces& v, StartButtons& buttons, StartScreenPort& port, std::int32_t x, std::int32_t y)
{
    // Only a release that follows a press on an item counts.
    if (buttons.state < StartPressed) return;
    port.releaseCapture();
    // A fired item stays highlighted as hovered, since the pointer is still on it.
    buttons.state = StartHovering;
    if (startHitTest(v.layout, x, y) == buttons.item && buttons.item >= 1 && buttons.item <= 6) {
        port.postCommand(StartMenuItems[static_cast<std::size_t>(buttons.item - 1)].commandId);
    } else {
        buttons.item = 0;
        buttons.state = StartIdle;
    }
    DrawStartMenu(v, buttons);
}

} // namespace zx
