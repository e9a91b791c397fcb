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

class GameViewAdapter final : public ShellViewPort {
public:
    GameViewAdapter(GameHost& host, const SystemColoursPort& colours);
    ~GameViewAdapter() override;

    // The view, once the graphics are loaded; nullptr before.
    GameView* view() { return view_.get(); }

    void setGraphics(const GraphicsFile& graphics, const Palette& palette) override;
    ViewFields layOut(const LayoutEvent& event) override;
    void paintWindow(bool erase) override;
    bool realizeGamePalette() override;
    void showGame(const ShownGame& game) override;
    void showStartScreen() override;
    void startMouseMove(std::int32_t x, std::int32_t y) override;
    void startButtonDown(std::int32_t x, std::int32_t y) override;
    void startButtonUp(std::int32_t x, std::int32_t y) override;
    TickOutputPort& tickOutput() override;

private:
    class Buttons;

    std::unique_ptr<Buttons> buttons_;
    const SystemColoursPort& colours_;
    std::unique_ptr<GameView> view_;
    std::optional<GamePlayField> playField_; // while a game is shown
    std::int32_t demoMode_ = 0;              // the play field's demonstration sign
    TickOutputPort nothing_;                 // before the graphics are loaded
};

} // namespace zx
