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

enum class LayoutMessage { Size, Move };

// wParam of WM_SIZE.
enum SizeKind : std::int32_t { SizeRestored = 0, SizeMinimized = 1, SizeMaximized = 2 };

struct LayoutEvent {
    LayoutMessage message = LayoutMessage::Size;
    std::int32_t sizeKind = SizeRestored; // WM_SIZE only
    std::int32_t clientWidth = 0;         // WM_SIZE only; WM_MOVE keeps the last size
    std::int32_t clientHeight = 0;
    std::int32_t clientScreenX = 0; // screen x of the client area's top-left corner
};

// What a layout change asks of the window and the game.
class LayoutPort {
public:
    virtual ~LayoutPort() = default;
    // Stops the game clock with the pause notice; nothing when no game runs.
    virtual void stopClockWithPauseNotice() = 0;
    // Greys (maximised window) or enables the Center Window command.
    virtual void greyCenterWindow(bool grey) = 0;
    virtual void invalidateClient(bool erase) = 0;
    // Paints now what is invalid (UpdateWindow).
    virtual void updateWindow() = 0;
    // The big-window warning dialog WINSIZED, modal.
    virtual void showBigWindowWarning() = 0;
};

class NullLayoutPort final : public LayoutPort {
public:
    void stopClockWithPauseNotice() override {}
    void greyCenterWindow(bool) override {}
    void invalidateClient(bool) override {}
    void updateWindow() override {}
    void showBigWindowWarning() override {}
};

// WM_SIZE and WM_MOVE. `windowReady` is the shell's WindowReady, `sizeMessage` the setting
// SizeMessage (whether the big-window warning is wanted).
void UpdateLayout(WindowView& w, const LayoutEvent& event, LayoutPort& port, bool windowReady, bool sizeMessage);

// The view beyond which the window counts as big: the start-up window shows 12 × 11 fields.
constexpr bool isBigView(const WindowLayout& l) { return l.viewWidth > 12 || l.viewHeight > 11; }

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
// again; a client area that was shown in other colours is repainted. Returns whether it was.
bool RealizeGamePalette(WindowView& w, LayoutPort& port);

} // namespace zx
