#include "game/shell/game_view_adapter.h"

#include "game/shell/game_shell.h"

namespace zx {

// What the view asks of the window. The shell itself stops the clock, greys Center Window and
// shows the big-window warning around every layout, and updates the window after it, so those
// requests of the layout are not passed on.
class GameViewAdapter::Ports final : public LayoutPort, public StartScreenPort {
public:
    explicit Ports(GameHost& host) : host_(host) {}
    void stopClockWithPauseNotice() override {}
    void greyCenterWindow(bool) override {}
    void invalidateClient(bool erase) override { host_.invalidate(erase); }
    void updateWindow() override {}
    void showBigWindowWarning() override {}
    void setCapture() override { host_.captureMouse(true); }
    void releaseCapture() override { host_.captureMouse(false); }
    void postCommand(std::int32_t commandId) override { host_.postCommand(commandId); }

private:
    GameHost& host_;
};

GameViewAdapter::GameViewAdapter(GameHost& host, const SystemColoursPort& colours)
    : host_(host), colours_(colours), ports_(std::make_unique<Ports>(host))
{
}

GameViewAdapter::~GameViewAdapter() = default;

void GameViewAdapter::setGraphics(const GraphicsFile& graphics, const Palette& palette)
{
    // The shell keeps the sheet for the whole run, so the view may hold on to it.
    view_ = std::make_unique<GameView>(graphics.sheet, palette, colours_);
    if (shell_)
        playField_ = std::make_unique<GamePlayField>(shell_->game(), shell_->simSettings(), shell_->clock(),
                                                     shell_->random(), demoMode_, shell_->settings().PerfDisplay);
}

void GameViewAdapter::follow()
{
    if (!view_ || !shell_) return;
    demoMode_ = shell_->state().DemoMode ? 1 : 0;
    const bool running = shell_->state().GameRunning && playField_;
    if (running && !view_->showsGame()) view_->showGame(shell_->game(), shell_->simSettings(), *playField_);
    else if (!running && view_->showsGame()) view_->showStartScreen();
}

ViewFields GameViewAdapter::updateLayout(const ShellLayoutEvent& event)
{
    if (!view_) return {};
    LayoutEvent e;
    e.message = event.isSize ? LayoutMessage::Size : LayoutMessage::Move;
    e.sizeKind = event.windowSize == WindowSize::Minimized   ? SizeMinimized
                 : event.windowSize == WindowSize::Maximized ? SizeMaximized
                                                             : SizeRestored;
    e.clientWidth = event.clientWidth;
    e.clientHeight = event.clientHeight;
    e.clientScreenX = event.clientScreenX;
    // Not ready and no warning wanted: the shell invalidates and warns itself.
    view_->updateLayout(e, *ports_, false, false);
    return {view_->layout().viewWidth, view_->layout().viewHeight};
}

void GameViewAdapter::paintWindow(bool erase)
{
    follow();
    if (view_) view_->paintWindow(erase);
}

void GameViewAdapter::realizeGamePalette()
{
    if (view_) RealizeGamePalette(view_->window(), *ports_);
}

void GameViewAdapter::startMouseMove(std::int32_t x, std::int32_t y)
{
    follow();
    if (view_) view_->startMouseMove(x, y);
}

void GameViewAdapter::startButtonDown(std::int32_t x, std::int32_t y)
{
    follow();
    if (view_) view_->startButtonDown(x, y, *ports_);
}

void GameViewAdapter::startButtonUp(std::int32_t x, std::int32_t y)
{
    follow();
    if (view_) view_->startButtonUp(x, y, *ports_);
}

TickOutputPort& GameViewAdapter::tickOutput()
{
    follow();
    if (view_) return *view_;
    return nothing_;
}

} // namespace zx
