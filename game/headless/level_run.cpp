/*
 * Drives one headless level: start() starts the level and the clock through quiet ports and, given
 * a view, opens a window on the game; each tick() then hands one tick message to the session,
 * drawn into that window or into a silent output.
 */
#include "game/headless/level_run.h"

namespace zx {

HeadlessLevelRun::HeadlessLevelRun(const SimSettings& settings) : session_(settings) {}

void HeadlessLevelRun::start(const std::optional<HeadlessView>& view, std::int32_t perfDisplay,
                             MessageBoxPort& messages)
{
    perfDisplay_ = perfDisplay;
    session_.startLevel();
    ClockPorts ports{quiet_.timer, quiet_.joystick, messages, quiet_.report};
    session_.startClock(ports);

    // Without a view only the rules run and window_ stays null.
    if (!view) return;
    window_ = std::make_unique<HeadlessWindow>(view->graphicsFile, view->client, messages);
    window_->showGame(session_.game, session_.settings, session_.clock, session_.random, demoMode_, perfDisplay_);
}

TickEnd HeadlessLevelRun::tick()
{
    // With no window the tick draws into silent_; the second driver is left null and demo_ is
    // passed as the third.
    TickDrivers drivers{window_ ? window_->output() : silent_, nullptr, demo_.get()};
    return session_.tickMessage(drivers);
}

DrawingInputs HeadlessLevelRun::drawingInputs()
{
    DrawingInputs d;
    d.lateness = readLateness(session_.clock);
    d.clockStopped = session_.clock.clockStopped;
    d.pausedByUser = session_.clock.pausedByUser;
    d.DemoMode = demoMode_;
    d.MissionenEinAus = session_.settings.MissionenEinAus;
    d.ZeitlimitEinAus = session_.settings.ZeitlimitEinAus;
    d.PerfDisplay = perfDisplay_;
    d.DispFrames = session_.settings.DispFrames;
    d.randomState = session_.random.state;
    return d;
}

} // namespace zx
