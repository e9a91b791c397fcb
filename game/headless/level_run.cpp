#include "game/headless/level_run.h"

#include "game/sim/level_start.h"

namespace zx {

HeadlessLevelRun::HeadlessLevelRun(const SimSettings& settings) : settings_(settings) { newGame(game_); }

void HeadlessLevelRun::start(const std::optional<HeadlessView>& view, std::int32_t perfDisplay,
                             MessageBoxPort& messages)
{
    perfDisplay_ = perfDisplay;
    NullLevelMusic music;
    startLevel(game_, random_, music);

    ClockPorts ports{quiet_.timer, quiet_.joystick, quiet_.window, messages, quiet_.sound, quiet_.music};
    startClock(clock_, true, settings_, input_, ports);

    if (!view) return;
    window_ = std::make_unique<HeadlessWindow>(view->graphicsFile, view->viewWidth, view->viewHeight, messages);
    window_->showGame(game_, settings_, clock_, random_, demoMode_, perfDisplay_);
}

TickEnd HeadlessLevelRun::tick()
{
    TickContext t{game_, input_, random_, settings_};
    TickDrivers drivers{window_ ? window_->output() : silent_, nullptr, demo_.get()};
    return onTickMessage(clock_, t, drivers);
}

DrawingInputs HeadlessLevelRun::drawingInputs()
{
    DrawingInputs d;
    d.lateness = readLateness(clock_);
    d.clockStopped = clock_.clockStopped;
    d.pausedByUser = clock_.pausedByUser;
    d.DemoMode = demoMode_;
    d.MissionenEinAus = settings_.MissionenEinAus;
    d.ZeitlimitEinAus = settings_.ZeitlimitEinAus;
    d.PerfDisplay = perfDisplay_;
    d.DispFrames = settings_.DispFrames;
    d.randomState = random_.state;
    return d;
}

} // namespace zx
