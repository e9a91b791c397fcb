/*
 * Lays out and paints the game's main window from one WindowView that holds its layout, back
 * buffer, client surface, pens and start buttons. layOutWindow runs on each size or move: it takes
 * the border, resizes the client surface so the overlap is kept, recomputes the layout and
 * recreates the back buffer, then sets hasBackBuffer. PaintWindow depends on that flag, and until
 * the first layout it draws only the outer frames. Each paint rebuilds the pens and plain colours
 * from the system colours, then draws either a running game through its renderer and status panel
 * or the start screen.
 */
#include "game/view/window_view.h"

#include "game/view/status_panel.h"

namespace zx {

namespace {

// A window keeps what it showed where the old and new sizes overlap; the rest is undefined until
// the next paint (here index 0).
void resizeClientArea(ClientSurface& surface, std::int32_t width, std::int32_t height)
{
    if (surface.width() == width && surface.height() == height) return;
    // The new surface takes the old palette, and the whole old extent is copied to the top-left
    // corner, so the overlapping part keeps its place.
    ClientSurface resized(width, height, surface.palette);
    BitBlt(resized, 0, 0, surface.width(), surface.height(), surface.pixels, 0, 0);
    surface = std::move(resized);
}

} // namespace

ViewFields layOutWindow(WindowView& w, const LayoutEvent& event)
{
    // The border is taken even from a minimising message, as the window's position goes with it.
    w.layout.m = frameBorder(event.clientScreenX);
    // A minimise leaves the layout, surface and back buffer as they were, so the fields returned
    // are those of the last layout.
    if (!(event.isSize && event.windowSize == WindowSize::Minimized)) {
        // A move keeps the current client size, and only a size message brings new dimensions.
        std::int32_t width = w.layout.clientWidth;
        std::int32_t height = w.layout.clientHeight;
        if (event.isSize) {
            width = event.clientWidth;
            height = event.clientHeight;
            resizeClientArea(w.surface, width, height);
        }
        // computeLayout is passed the border that was just taken from the event, so that must be
        // set first.
        w.layout = computeLayout(width, height, w.layout.m);
        CreateBackBuffer(w.backBuffer, w.layout.backBuffer);
        w.hasBackBuffer = true;
    }
    return {w.layout.viewWidth, w.layout.viewHeight};
}

void DrawWindowFrames(WindowView& w, std::uint8_t black)
{
    const WindowLayout& l = w.layout;
    // Each field is 32 pixels square, so a view of 10 by 8 fields gives a 320 by 256 play area
    // with the border m on each side.
    const std::int32_t fieldW = 32 * l.viewWidth;
    const std::int32_t fieldH = 32 * l.viewHeight;
    DrawRaisedFrame(w.surface, w.pens, 0, 0, fieldW + 2 * l.m, fieldH + 2 * l.m);
    // The sunken frame sits 3 pixels outside the field and the black outline 1 pixel outside it,
    // so both fit within the border.
    DrawSunkenFrame(w.surface, w.pens, l.m - 3, l.m - 3, fieldW + 6, fieldH + 6);
    DrawOutline(w.surface, l.m - 1, l.m - 1, fieldW + 2, fieldH + 2, black);

    DrawRaisedFrame(w.surface, w.pens, l.rx, l.ry, l.rw, l.rh);
    // Each nested frame is inset 4 pixels on every side, which makes it 8 narrower and 8 lower.
    DrawRaisedFrame(w.surface, w.pens, l.rx + 4, l.ry + 4, l.rw - 8, l.rh - 8);
    DrawRaisedFrame(w.surface, w.pens, l.bx, l.by, l.bw, l.bh);
    DrawRaisedFrame(w.surface, w.pens, l.bx + 4, l.by + 4, l.bw - 8, l.bh - 8);
}

void DrawPanelBoxFrames(WindowView& w)
{
    const WindowLayout& l = w.layout;
    if (l.T == 88) DrawSunkenFrame(w.surface, w.pens, l.rx + 10, l.ry + 10, l.rw - 20, 84);
    for (std::int32_t i = 0; i < 4; ++i)
        DrawSunkenFrame(w.surface, w.pens, l.rx + 10, l.ry + l.T + 10 + 42 * i, l.rw - 20, 38);
    DrawSunkenFrame(w.surface, w.pens, l.rx + 10, l.ry + l.T + 178, l.rw - 20, l.M + 4);
    for (std::size_t i = 0; i < KeySlotCount; ++i)
        DrawSunkenFrame(w.surface, w.pens, l.slotX[i] - 2, l.slotY - 2, l.slotWidth[i] + 4, l.slotHeight + 4);
}

void PaintWindow(WindowView& w, const SystemColours& colours, bool erase, const RunningGame* game)
{
    // The user may have changed the colour scheme since the last paint.
    w.pens = CreateFramePens(w.palette, colours);
    const PlainColours plain = plainColours(w.palette, colours);
    w.surface.palette = w.palette;
    if (erase) FillRect(w.surface, 0, 0, w.surface.width(), w.surface.height(), plain.background);

    DrawWindowFrames(w, plain.black);
    // Without a back buffer there is nothing to draw the contents from, so only the frames show.
    if (!w.hasBackBuffer) return;

    const WindowLayout& l = w.layout;
    const ViewSurfaces v = w.surfaces();
    if (game != nullptr) {
        DrawPanelBoxFrames(w);
        game->playField.renderPlayField(v);
        DrawStatusPanel(v, game->game, game->settings);
        return;
    }
    DrawSunkenFrame(w.surface, w.pens, l.rx + 10, l.ry + 10, l.rw - 20, l.rh - 20);
    DrawSunkenFrame(w.surface, w.pens, l.bx + 10, l.by + 10, l.bw - 20, l.bh - 20);
    DrawStartPicture(v, plain.white);
    // A repaint forgets a press in progress.
    w.buttons = {};
    DrawStartMenu(v, w.buttons);
    DrawNoticeLine(v);
}

bool RealizeGamePalette(WindowView& w)
{
    // Returns true only when the surface showed another palette, so one palette change asks for at
    // most one repaint.
    if (w.surface.palette == w.palette) return false;
    w.surface.palette = w.palette;
    return true;
}

} // namespace zx
