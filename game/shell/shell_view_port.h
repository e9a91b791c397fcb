#pragma once
// What the shell needs from the game's view: the graphics it loaded, the frame pens, the layout
// of the client area, painting, the palette, the start screen's buttons and the tick's drawing.

#include <cstdint>

#include "common/gfx/graphics_file.h"
#include "common/gfx/palette.h"
#include "game/sim/tick.h"

namespace zx {

enum class WindowSize { Restored, Minimized, Maximized };

// A size or move of the main window, as the layout receives it.
struct ShellLayoutEvent {
    bool isSize = false;          // WM_SIZE, else WM_MOVE
    WindowSize windowSize = WindowSize::Restored;
    std::int32_t clientWidth = 0; // WM_SIZE only
    std::int32_t clientHeight = 0;
    std::int32_t clientScreenX = 0; // the client area's top-left corner on the screen
    std::int32_t clientScreenY = 0;
};

// Fields of the level the play field shows across and down after a layout.
struct ViewFields {
    std::int32_t width = 0;
    std::int32_t height = 0;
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
    virtual ViewFields updateLayout(const ShellLayoutEvent& /*event*/) { return {}; }
    // `erase`: the invalidation asked for the background to be erased.
    virtual void paintWindow(bool /*erase*/) {}
    virtual void realizeGamePalette() {}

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
