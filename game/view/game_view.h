#pragma once
// The game window's pictures, as the tick and the window messages ask for them: the play field
// on every DispFrames-th tick, the panel boxes a tick flagged, the whole window on a paint, and the
// start screen's buttons while no game runs. Everything is drawn into the window's client surface.

#include <cstdint>

#include "common/gfx/palette.h"
#include "common/gfx/system_colours.h"
#include "game/sim/tick.h"
#include "game/view/window_view.h"

namespace zx {

class GameView final : public TickOutputPort {
public:
    GameView(const Sheet& sheet, const Palette& gamePalette, const SystemColoursPort& colours);

    // From now on the window shows this game (its state, the settings the panel reads and the
    // play field's renderer), until showStartScreen. All three must outlive that.
    void showGame(const GameState& game, const SimSettings& settings, PlayFieldRenderer& playField);
    void showStartScreen();
    bool showsGame() const { return game_ != nullptr; }

    // A size or a move; returns the fields the play field shows.
    ViewFields layOut(const LayoutEvent& event) { return layOutWindow(window_, event); }
    void paintWindow(bool erase);

    // The start screen's mouse; ignored while a game is shown (the window passes it on then).
    void startMouseMove(std::int32_t x, std::int32_t y);
    void startButtonDown(std::int32_t x, std::int32_t y, StartScreenPort& port);
    void startButtonUp(std::int32_t x, std::int32_t y, StartScreenPort& port);

    // The tick's drawing; nothing while no game is shown or before the first layout.
    void drawPlayField() override;
    void drawLivesBox() override;
    void drawScoreBox() override;
    void drawKeySlot(std::int32_t colour) override;
    void drawTimeBox() override;
    void drawItemsBox() override;
    void drawMissionBox() override;

    const ClientSurface& surface() const { return window_.surface; }
    const WindowLayout& layout() const { return window_.layout; }
    WindowView& window() { return window_; }

private:
    bool canDrawGame() const { return game_ != nullptr && window_.hasBackBuffer; }

    WindowView window_;
    const SystemColoursPort& colours_;
    const GameState* game_ = nullptr;
    const SimSettings* settings_ = nullptr;
    PlayFieldRenderer* playField_ = nullptr;
};

} // namespace zx
