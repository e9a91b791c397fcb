#include "game/sim/clock.h"

#include <algorithm>

namespace zx {

namespace {

// Joystick ids as the platform numbers them: joystick 1 is id 0.
constexpr std::int32_t JoystickOne = 0;
constexpr std::int32_t JoystickTwo = 1;

constexpr const char* NoJoystickText =
    "You have no joystick driver installed or no joystick connected!\nControl Pelko with the keyboard!";
constexpr const char* NoTimerText = "Error on creating a timer!";

// Picks the joystick to sample, or turns joystick control off when none answers.
void probeJoystick(GameClock& clock, SimSettings& settings, InputState& input, ClockPorts& ports)
{
    if (settings.Joystick != 1) return;
    JoystickPort& port = ports.joystick;
    const std::int32_t devices = port.numDevs();
    std::int32_t chosen = -1;
    if (devices > 0) {
        JoystickPosition position;
        const bool oneAnswered = port.getPos(JoystickOne, position);
        const bool twoAnswered = devices >= 2 && port.getPos(JoystickTwo, position);
        if (oneAnswered) chosen = JoystickOne;
        else if (twoAnswered) chosen = JoystickTwo;
    }
    if (chosen >= 0) {
        clock.joystick.port = &port;
        clock.joystick.id = chosen;
        clock.joystick.ranges = {};
        port.getRanges(chosen, clock.joystick.ranges);
        input.joyLastDirection = -1;
        return;
    }
    settings.Joystick = 0;
    clock.joystick.port = nullptr;
    ports.report.clockReport(ClockReport::FellBackToKeyboard);
    ports.messages.notify(NoJoystickText, "Zarnix", MessageIcon::Information);
}

void clearInputFlags(InputState& input)
{
    const std::int32_t lastDirection = input.joyLastDirection;
    input = InputState{};
    input.joyLastDirection = lastDirection;
    input.joyFireArmed = true;
}

} // namespace

bool startClock(GameClock& clock, bool gameRunning, SimSettings& settings, InputState& input, ClockPorts& ports)
{
    if (!gameRunning || clock.clockStopped == 0) return false;

    probeJoystick(clock, settings, input, ports);

    ports.report.clockReport(ClockReport::Starting);

    const TimerCaps caps = ports.timer.getDevCaps();
    clock.timerResolution = std::min(std::max(caps.periodMin, MinTimerResolution), caps.periodMax);
    {
        // The speed can only change while the clock is stopped; the timer thread reads this copy.
        const std::lock_guard<std::mutex> guard(clock.lock);
        clock.callbacksPerTick = settings.GameSpeedUT;
    }
    if (!ports.timer.start(settings.GameSpeedMS, clock.timerResolution)) {
        ports.messages.notify(NoTimerText, "Error", MessageIcon::Stop);
        // The clock stays stopped, so the devices it opened go back to their stopped state.
        ports.report.clockReport(ClockReport::StartFailed);
        return false;
    }

    clearInputFlags(input);
    clock.clockStopped = 0;
    return true;
}

bool stopClock(GameClock& clock, bool gameRunning, bool pauseNotice, ClockPorts& ports)
{
    if (!gameRunning) return false;
    clock.pausedByUser = pauseNotice ? 1 : 0;
    if (clock.clockStopped == 1) return false;

    ports.timer.stop();
    clock.clockStopped = 1;
    ports.report.clockReport(ClockReport::Stopped);
    return true;
}

void onTimer(GameClock& clock, TickPoster& poster)
{
    const std::lock_guard<std::mutex> guard(clock.lock);
    // A setting of 0 or less would divide by zero below; it counts as one callback per tick.
    const std::int32_t perTick = std::max(clock.callbacksPerTick, 1);
    if (clock.ticksInFlight == 0 && clock.callbacksSincePost >= perTick) {
        poster.postTick();
        clock.ticksInFlight = 1;
        clock.latenessPos = (clock.latenessPos + 1) % static_cast<std::int32_t>(LatenessSlots);
        // In 64 bits: a main thread held up for days leaves a count that 12 times would overflow.
        const std::int64_t late = (std::int64_t{clock.callbacksSincePost} - perTick) * 12 / perTick;
        clock.latenessRing[static_cast<std::size_t>(clock.latenessPos)] =
            static_cast<std::int32_t>(std::min<std::int64_t>(LatenessMax, late));
        clock.callbacksSincePost = 1;
    } else {
        clock.callbacksSincePost = saturatingAdd(clock.callbacksSincePost, 1);
    }
}

void dropTickMessage(GameClock& clock)
{
    const std::lock_guard<std::mutex> guard(clock.lock);
    if (clock.ticksInFlight > 0) --clock.ticksInFlight;
}

TickEnd onTickMessage(GameClock& clock, TickContext& t, TickDrivers& drivers, TickEndPort& shell)
{
    if (clock.clockStopped == 0) {
        TickDrivers withJoystick{drivers.output, &clock.joystick, drivers.demo, drivers.recording};
        runTick(t, withJoystick);
    }

    const TickEnd end = checkTickEnd(t.g, t.settings);
    if (end != TickEnd::None) shell.handleTickEnd(end);

    const std::lock_guard<std::mutex> guard(clock.lock);
    // Every tick message was posted with ticksInFlight 1; a stray one must not wedge the clock.
    if (clock.ticksInFlight > 0) --clock.ticksInFlight;
    return end;
}

TickEnd onTickMessage(GameClock& clock, TickContext& t, TickDrivers& drivers)
{
    NullTickEnd none;
    return onTickMessage(clock, t, drivers, none);
}

LatenessRecord readLateness(GameClock& clock)
{
    const std::lock_guard<std::mutex> guard(clock.lock);
    return {clock.latenessRing, clock.latenessPos};
}

} // namespace zx
