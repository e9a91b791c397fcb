#pragma once
// What the shell needs from the game's view: the graphics it loaded, the frame pens, the layout
// of the client area, painting, the palette, what the window shows (a game or the start screen),
// the start screen's buttons and the tick's drawing. The view only draws and measures; pausing,
// repainting and the dialogs that go with a window event are the shell's.

#include <cstdint>

#include "common/gfx/graphics_file.h"
#include "common/gfx/palette.h"
#include "common/level/random.h"
#include "game/sim/clock.h"
#include "game/sim/game_state.h"
#include "game/sim/sim_settings.h"
#include "game/sim/tick.h"
#include "game/view/window_layout.h"

namespace zx {

// A running game as the window shows it. All of it outlives the game, and the view reads it at
// every frame.
struct ShownGame {
    const GameState& game;
    const SimSettings& settings;
    GameClock& clock;                // the pause state and the lateness the meter shows
    RandomState& random;             // a teleport's dissolve draws from the game's generator
    bool demonstration = false;      // the demonstration sign is shown
    const std::int32_t& perfDisplay; // the PerfDisplay setting, which may change during the game
};

class ShellViewPort {
public:
    virtual ~ShellViewPort() = default;

    // Once at start-up: the sheet and the game palette (kept by the shell for the whole run).
    virtual void setGraphics(const GraphicsFile& /*graphics*/, const Palette& /*palette*/) {}
    virtual void createFramePens() {}
    virtual void deleteFramePens() {}

    // The border, the panels, the key slots and the back buffer for a size or move. A minimised
    // window changes nothing but the border. Returns the view in fields.
    virtual ViewFields layOut(const LayoutEvent& /*event*/) { return {}; }
    // `erase`: the invalidation asked for the background to be erased.
    virtual void paintWindow(bool /*erase*/) {}
    // Returns whether the client area was shown in other colours and wants repainting.
    virtual bool realizeGamePalette() { return false; }

    // From a game's start to its end the window shows it; before and after, the start screen.
    virtual void showGame(const ShownGame& /*game*/) {}
    virtual void showStartScreen() {}

    // The start screen's buttons (client coordinates); called only while no game runs.
    virtual void startMouseMove(std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void startButtonDown(std::int32_t /*x*/, std::int32_t /*y*/) {}
    virtual void startButtonUp(std::int32_t /*x*/, std::int32_t /*y*/) {}

    // What a tick draws (the play field and the panel); playEffect is not the view's.
    virtual TickOutputPort& tickOutput() = 0;
};

// Draws nothing: for headless runs.
class NullShellView final : public ShellViewPort {
public:
    TickOutputPort& tickOutput() override { return output_; }

private:
    TickOutputPort output_;
};

} // namespace zx
