#pragma once
// The shell's view port answered by the game's real view: the window layout, painting, the start
// screen's buttons and the tick's drawing of the play field and the panel.

#include <cstdint>
#include <memory>
#include <optional>

#include "common/gfx/system_colours.h"
#include "game/shell/game_host.h"
#include "game/shell/shell_view_port.h"
#include "game/view/game_play_field.h"
#include "game/view/game_view.h"

namespace zx {

class GameShell;

class GameViewAdapter final : public ShellViewPort {
public:
    GameViewAdapter(GameHost& host, const SystemColoursPort& colours);
    ~GameViewAdapter() override;

    // The shell whose game the view shows; before the shell starts up.
    void attach(GameShell& shell) { shell_ = &shell; }

    // The view, once the graphics are loaded; nullptr before.
    GameView* view() { return view_.get(); }

    void setGraphics(const GraphicsFile& graphics, const Palette& palette) override;
    ViewFields updateLayout(const ShellLayoutEvent& event) override;
    void paintWindow(bool erase) override;
    void realizeGamePalette() override;
    void startMouseMove(std::int32_t x, std::int32_t y) override;
    void startButtonDown(std::int32_t x, std::int32_t y) override;
    void startButtonUp(std::int32_t x, std::int32_t y) override;
    TickOutputPort& tickOutput() override;

private:
    class Ports;

    // The view shows the game exactly while one runs.
    void follow();

    GameHost& host_;
    const SystemColoursPort& colours_;
    GameShell* shell_ = nullptr;
    std::unique_ptr<Ports> ports_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<GamePlayField> playField_;
    std::int32_t demoMode_ = 0; // the shell's DemoMode, as the play field reads it
    TickOutputPort nothing_;    // before the graphics are loaded
};

} // namespace zx
