#pragma once
// The game clock: a periodic timer on its own thread counts callbacks and hands the main thread
// one tick at a time; the main thread runs the tick and checks whether the level or game ended.

#include <array>
#include <cstdint>
#include <mutex>

#include "common/ui/message_box.h"
#include "game/sim/joystick.h"
#include "game/sim/missions.h"
#include "game/sim/tick.h"

namespace zx {

// ---- Ports --------------------------------------------------------------------------------------

struct TimerCaps {
    std::int32_t periodMin = 1;
    std::int32_t periodMax = 1000000;
};

// A periodic timer is created only for a period within the device's range; any other (a 0 ms
// period above all) is refused, and the clock reports that it has no timer.
constexpr bool acceptsPeriod(const TimerCaps& caps, std::int32_t periodMs)
{
    return periodMs >= caps.periodMin && periodMs <= caps.periodMax;
}

// The periodic timer. Its thread calls onTimer for every period that passes.
class TickTimer {
public:
    virtual ~TickTimer() = default;
    virtual TimerCaps getDevCaps() = 0;
    // Sets the timer resolution, then starts a periodic timer. Returns false, with nothing left
    // running and the resolution given back, when the timer cannot be created.
    virtual bool start(std::int32_t periodMs, std::int32_t resolutionMs) = 0;
    // Kills the timer (no callback runs once this returns), then gives the resolution back.
    virtual void stop() = 0;
};

// Hands one tick to the main thread (the tick message). Called on the timer thread, under the
// clock lock.
class TickPoster {
public:
    virtual ~TickPoster() = default;
    virtual void postTick() = 0;
};

// What changed as the clock started or stopped, told the moment it happens so that the shell's
// answer (its devices, menu and window) keeps its place among the clock's own steps.
enum class ClockReport {
    FellBackToKeyboard, // the joystick chosen did not answer: the keyboard steers from now on
    Starting,           // the timer is about to start: the sound output opens, the music goes on
    StartFailed,        // no timer could be created: what Starting opened goes back
    Stopped,            // the timer stopped: the sound output closes, the music pauses, the pause shows
};

class ClockReportPort {
public:
    virtual ~ClockReportPort() = default;
    virtual void clockReport(ClockReport report) = 0;
};

// The shell's reaction to a tick that ended the game or the level (dialogs, the next level).
// It runs before the tick is counted as done, so no further tick is posted meanwhile.
class TickEndPort {
public:
    virtual ~TickEndPort() = default;
    virtual void handleTickEnd(TickEnd end) = 0;
};

class NullTickTimer final : public TickTimer {
public:
    TimerCaps getDevCaps() override { return {}; }
    bool start(std::int32_t, std::int32_t) override { return true; }
    void stop() override {}
};

class NullTickPoster final : public TickPoster {
public:
    void postTick() override {}
};

class NullClockReport final : public ClockReportPort {
public:
    void clockReport(ClockReport) override {}
};

class NullTickEnd final : public TickEndPort {
public:
    void handleTickEnd(TickEnd) override {}
};

struct ClockPorts {
    TickTimer& timer;
    JoystickPort& joystick;
    MessageBoxPort& messages;
    ClockReportPort& report;
};

// Ports that do nothing: a timer that always starts, no joystick, silent messages.
struct NullClockPorts {
    NullTickTimer timer;
    NoJoystick joystick;
    SilentMessageBox messages;
    NullClockReport report;

    ClockPorts ports() { return {timer, joystick, messages, report}; }
};

// ---- State --------------------------------------------------------------------------------------

inline constexpr std::size_t LatenessSlots = 10;
inline constexpr std::int32_t LatenessMax = 18; // 12 units are one tick period
inline constexpr std::int32_t MinTimerResolution = 5;

struct LatenessRecord {
    std::array<std::int32_t, LatenessSlots> latenessRing{};
    std::int32_t latenessPos = 0;
};

struct GameClock {
    GameClock() = default;
    // A copy (a headless session copied at a branch point) takes the values; every clock keeps
    // its own lock.
    GameClock(const GameClock& other) { copyFrom(other); }
    GameClock& operator=(const GameClock& other)
    {
        if (this != &other) copyFrom(other);
        return *this;
    }

    // Main thread only.
    std::int32_t clockStopped = 1;
    std::int32_t pausedByUser = 0;
    std::int32_t timerResolution = 0;
    JoystickInUse joystick; // the joystick chosen when the clock started

    // Shared with the timer thread: touch only while holding `lock`.
    mutable std::mutex lock;
    std::int32_t ticksInFlight = 0;
    std::int32_t callbacksSincePost = 0;
    std::int32_t callbacksPerTick = 3; // GameSpeedUT as the clock last started with it
    std::array<std::int32_t, LatenessSlots> latenessRing{};
    std::int32_t latenessPos = 0;

private:
    void copyFrom(const GameClock& other)
    {
        clockStopped = other.clockStopped;
        pausedByUser = other.pausedByUser;
        timerResolution = other.timerResolution;
        joystick = other.joystick;
        const std::scoped_lock guard(lock, other.lock);
        ticksInFlight = other.ticksInFlight;
        callbacksSincePost = other.callbacksSincePost;
        callbacksPerTick = other.callbacksPerTick;
        latenessRing = other.latenessRing;
        latenessPos = other.latenessPos;
    }
};

// ---- Operations ---------------------------------------------------------------------------------

// Both return whether the clock changed state; with no game running they do nothing.
// startClock may set settings.Joystick to 0 when no joystick answers.
bool startClock(GameClock& clock, bool gameRunning, SimSettings& settings, InputState& input, ClockPorts& ports);
bool stopClock(GameClock& clock, bool gameRunning, bool pauseNotice, ClockPorts& ports);

// The timer callback (timer thread).
void onTimer(GameClock& clock, TickPoster& poster);

// A tick message that arrived with no game left to check (it was on its way when the game
// ended): it only counts as done.
void dropTickMessage(GameClock& clock);

// The tick message (main thread): the tick if the clock runs, the end checks in their order
// (with the shell's reaction), then the tick counts as done. Returns what ended, if anything.
// The joystick sampled is the one the clock chose.
TickEnd onTickMessage(GameClock& clock, TickContext& t, TickDrivers& drivers, TickEndPort& shell);
TickEnd onTickMessage(GameClock& clock, TickContext& t, TickDrivers& drivers);

// The lateness ring as the performance meter reads it (main thread).
LatenessRecord readLateness(GameClock& clock);

} // namespace zx
