/*
 * Wraps a GameView that exists only after setGraphics, so every call before then does nothing,
 * layOut returns an empty ViewFields and tickOutput hands back an idle port. showGame rebuilds the
 * play field for each game shown, and the nested Buttons turns the start screen's requests for
 * mouse capture and posted commands into calls on the host.
 */
#include "game/shell/game_view_adapter.h"

namespace zx {

// What the start screen's buttons ask of the window.
class GameViewAdapter::Buttons final : public StartScreenPort {
public:
    explicit Buttons(GameHost& host) : host_(host) {}
    void setCapture() override { host_.captureMouse(true); }
    void releaseCapture() override { host_.captureMouse(false); }
    void postCommand(std::int32_t commandId) override { host_.postCommand(commandId); }

private:
    GameHost& host_;
};

GameViewAdapter::GameViewAdapter(GameHost& host, const SystemColoursPort& colours)
    : buttons_(std::make_unique<Buttons>(host)), colours_(colours)
{
}

GameViewAdapter::~GameViewAdapter() = default;

void GameViewAdapter::setGraphics(const GraphicsFile& graphics, const Palette& palette)
{
    // The shell keeps the sheet for the whole run, so the view may hold on to it.
    view_ = std::make_unique<GameView>(graphics.sheet, palette, colours_);
}

ViewFields GameViewAdapter::layOut(const LayoutEvent& event)
{
    if (!view_) return {};
    return view_->layOut(event);
}

void GameViewAdapter::paintWindow(bool erase)
{
    if (view_) view_->paintWindow(erase);
}

bool GameViewAdapter::realizeGamePalette() { return view_ && RealizeGamePalette(view_->window()); }

void GameViewAdapter::showGame(const ShownGame& game)
{
    if (!view_) return;
    demoMode_ = game.demonstration ? 1 : 0;
    view_->showStartScreen(); // lets go of the play field it is about to lose
    // The play field is rebuilt from scratch for every game shown, and the view is then pointed at
    // the new one.
    playField_.emplace(game.game, game.settings, game.clock, game.random, demoMode_, game.perfDisplay);
    view_->showGame(game.game, game.settings, *playField_);
}

void GameViewAdapter::showStartScreen()
{
    // The view is told first, so it lets go of the play field before the play field is destroyed
    // on the next line.
    if (view_) view_->showStartScreen();
    playField_.reset();
}

void GameViewAdapter::startMouseMove(std::int32_t x, std::int32_t y)
{
    if (view_) view_->startMouseMove(x, y);
}

void GameViewAdapter::startButtonDown(std::int32_t x, std::int32_t y)
{
    if (view_) view_->startButtonDown(x, y, *buttons_);
}

void GameViewAdapter::startButtonUp(std::int32_t x, std::int32_t y)
{
    if (view_) view_->startButtonUp(x, y, *buttons_);
}

TickOutputPort& GameViewAdapter::tickOutput()
{
    // The view itself is the tick's drawing port. Without it, the adapter's own plain
    // TickOutputPort is returned, so callers always get a port.
    if (view_) return *view_;
    return nothing_;
}

} // namespace zx
