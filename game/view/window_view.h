#pragma once
// The game's main window as the view sees it: the layout recomputed on every size or move, the
// back buffer that goes with it, the client area (an 8-bit surface shown through the game
// palette), the frame pens and the start screen's buttons; and the painting of the whole window.

#include <cstdint>

#include "common/gfx/client_surface.h"
#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"
#include "common/gfx/system_colours.h"
#include "game/sim/game_state.h"
#include "game/sim/sim_settings.h"
#include "game/view/frames.h"
#include "game/view/start_screen.h"
#include "game/view/view_surfaces.h"
#include "game/view/window_layout.h"

namespace zx {

struct WindowView {
    const Sheet* sheet = nullptr; // never null once constructed; an empty sheet draws nothing
    Palette palette{};            // the game palette
    WindowLayout layout;
    bool hasBackBuffer = false; // set by the first layout (the window device context exists)
    IndexedImage backBuffer;
    ClientSurface surface;
    FramePens pens;
    StartButtons buttons;

    WindowView(const Sheet& sheetIn, const Palette& gamePalette) : sheet(&sheetIn), palette(gamePalette)
    {
        surface.palette = gamePalette;
    }

    ViewSurfaces surfaces() { return {*sheet, backBuffer, surface, layout}; }
};

// ---- Layout -------------------------------------------------------------------------------------

// A size or a move, as far as the window's pictures go: the border, the panels, the key slots, the
// client surface and the back buffer. A minimised window changes nothing but the border. Returns
// the fields the play field shows. Pausing, the menu, the repaint and the big-window warning that
// go with it are the shell's.
ViewFields layOutWindow(WindowView& w, const LayoutEvent& event);

// ---- Painting -----------------------------------------------------------------------------------

// Draws the play field into the view (RenderPlayField).
class PlayFieldRenderer {
public:
    virtual ~PlayFieldRenderer() = default;
    virtual void renderPlayField(const ViewSurfaces& v) = 0;
};

// What the window shows of a running game.
struct RunningGame {
    const GameState& game;
    const SimSettings& settings;
    PlayFieldRenderer& playField;
};

// WM_PAINT: the pens made anew from the current system colours, the background erased when the
// invalidation asked for it, the frames, then the game (`game` set) or the start screen.
void PaintWindow(WindowView& w, const SystemColours& colours, bool erase, const RunningGame* game);

// Frames around the play field and both panels, as every paint draws them.
void DrawWindowFrames(WindowView& w, std::uint8_t black);
// The sunken frames around the panel's boxes and key slots while a game runs.
void DrawPanelBoxFrames(WindowView& w);

// WM_QUERYNEWPALETTE and WM_PALETTECHANGED from another window: the game palette is realised
// again. Returns whether the client area was shown in other colours and wants repainting.
bool RealizeGamePalette(WindowView& w);

} // namespace zx
