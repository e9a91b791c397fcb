/*
 * Tests the game clock that paces the simulation. startClock and stopClock drive the timer, the
 * joystick probe, messages and reports. The timer callback onTimer posts at most one tick at a
 * time and records how late each post was in a ten-slot ring. onTickMessage runs one tick on the
 * main thread, reports a level end to the shell, and then counts the tick as handled. The state
 * shared between callback and handler is ticksInFlight, guarded by clock.lock: it is nonzero while
 * a posted tick is unhandled, and the handler lowers it under the lock.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/ui/recording_messages.h"
#include "game/sim/clock.h"
#include "tests/support/level_builder.h"
#include "tests/support/sim_harness.h"

namespace zx {
namespace {

// ---- Fakes --------------------------------------------------------------------------------------

class FakeTimer final : public TickTimer {
public:
    TimerCaps getDevCaps() override { return caps; }
    // Records each requested period and resolution and answers with startSucceeds; a refused start
    // writes a different log line.
    bool start(std::int32_t periodMs, std::int32_t resolutionMs) override
    {
        starts.push_back({periodMs, resolutionMs});
        if (log) log->push_back(startSucceeds ? "timer start" : "timer refused");
        return startSucceeds;
    }
    void stop() override
    {
        ++stops;
        if (log) log->push_back("timer stop");
    }

    std::vector<std::string>* log = nullptr; // where the starts and stops go beside the reports
    // The default capabilities accept any period from 1 to 1000000.
    TimerCaps caps{1, 1000000};
    bool startSucceeds = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> starts; // period, resolution
    int stops = 0;
};

class FakeJoystick final : public JoystickPort {
public:
    std::int32_t numDevs() override { return devices; }
    // Logs every probed id and answers only for ids that have an entry in answers, so a missing
    // entry acts as a silent device.
    bool getPos(std::int32_t id, JoystickPosition& p) override
    {
        probed.push_back(id);
        if (!answers.contains(id)) return false;
        p = answers[id];
        return true;
    }
    bool getRanges(std::int32_t id, JoystickRanges& r) override
    {
        rangesRead.push_back(id);
        r = ranges;
        return true;
    }

    std::int32_t devices = 0;
    std::map<std::int32_t, JoystickPosition> answers;
    JoystickRanges ranges{100, 400, 1000, 1600};
    std::vector<std::int32_t> probed;
    std::vector<std::int32_t> rangesRead;
};

// Keeps one log of what the clock reported, in order, with the timer's starts and stops.
class ReportLog final : public ClockReportPort {
public:
    // Turns each report into a line of text in the log.
    void clockReport(ClockReport report) override
    {
        switch (report) {
        case ClockReport::FellBackToKeyboard: log.push_back("fell back to the keyboard"); break;
        case ClockReport::Starting: log.push_back("starting"); break;
        case ClockReport::StartFailed: log.push_back("start failed"); break;
        case ClockReport::Stopped: log.push_back("stopped"); break;
        }
    }

    std::vector<std::string> log;
};

class CountingPoster final : public TickPoster {
public:
    // Counts posted ticks; the tests judge the clock by how this count changes across callbacks.
    void postTick() override { ++posted; }
    int posted = 0;
};

class Clock : public ::testing::Test {
protected:
    // Points the timer's log at the report log, so starts and stops fall in one sequence with the
    // reports.
    Clock() { timer.log = &devices.log; }
    // Builds the ports from the members on each call, so replacing a fake's fields between calls
    // takes effect.
    ClockPorts ports() { return {timer, joystick, messages, devices}; }
    bool start(bool gameRunning = true)
    {
        ClockPorts p = ports();
        return startClock(clock, gameRunning, settings, input, p);
    }
    bool stop(bool notice, bool gameRunning = true)
    {
        ClockPorts p = ports();
        return stopClock(clock, gameRunning, notice, p);
    }

    GameClock clock;
    SimSettings settings;
    InputState input;
    FakeTimer timer;
    FakeJoystick joystick;
    ReportLog devices;
    RecordingMessages messages;
};

// ---- Starting and stopping ------------------------------------------------------------------------

TEST_F(Clock, DoesNothingWhileNoGameRuns)
{
    // Set to 0 to show that a stop without a running game leaves it alone; the clock starts out
    // stopped.
    clock.pausedByUser = 0;
    EXPECT_FALSE(start(false));
    EXPECT_FALSE(stop(true, false));
    EXPECT_EQ(clock.clockStopped, 1);
    EXPECT_EQ(clock.pausedByUser, 0);
    EXPECT_TRUE(timer.starts.empty());
    EXPECT_TRUE(devices.log.empty());
}

TEST_F(Clock, StartReportsItselfBeforeTheTimerStartsAndClearsTheInput)
{
    settings.GameSpeedMS = 24;
    // Every key and button is set, and joyFireArmed cleared, to show that start clears the first
    // group and arms the fire button again.
    input.keyUp = input.keySpace = input.keyEscape = input.joyFirePressed = input.joyButton2 = true;
    input.joyFireArmed = false;
    input.joyLastDirection = 2;

    ASSERT_TRUE(start());
    EXPECT_EQ(clock.clockStopped, 0);
    ASSERT_EQ(timer.starts.size(), 1u);
    // The timer period is the settings' GameSpeedMS.
    EXPECT_EQ(timer.starts[0].first, 24);
    // The shell opens the sound output before the first tick can come.
    EXPECT_EQ(devices.log, (std::vector<std::string>{"starting", "timer start"}));
    EXPECT_FALSE(input.keyUp || input.keySpace || input.keyEscape || input.joyFirePressed || input.joyButton2);
    EXPECT_TRUE(input.joyFireArmed);
    EXPECT_EQ(input.joyLastDirection, 2) << "only the joystick probe resets the last direction";
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_FALSE(start()) << "a running clock does not start again";
    EXPECT_EQ(timer.starts.size(), 1u);
}

TEST_F(Clock, StopKillsTheTimerReportsItAndRemembersTheNotice)
{
    ASSERT_TRUE(start());
    // Cleared so that only the entries written by the stop are compared.
    devices.log.clear();

    EXPECT_TRUE(stop(true));
    EXPECT_EQ(clock.clockStopped, 1);
    // pausedByUser takes the value of the notice argument.
    EXPECT_EQ(clock.pausedByUser, 1);
    EXPECT_EQ(timer.stops, 1);
    EXPECT_EQ(devices.log, (std::vector<std::string>{"timer stop", "stopped"}));

    // Stopping a stopped clock changes nothing but the notice, and reports nothing.
    EXPECT_FALSE(stop(false));
    EXPECT_EQ(clock.pausedByUser, 0);
    EXPECT_EQ(timer.stops, 1);
    EXPECT_EQ(devices.log.size(), 2u);
}

TEST_F(Clock, TimerResolutionIsAtLeastFiveMillisecondsWithinTheDevicesRange)
{
    const struct {
        std::int32_t periodMin, periodMax, resolution;
    } cases[] = {{1, 1000000, 5}, {10, 1000000, 10}, {1, 3, 3}, {5, 5, 5}};
    for (const auto& c : cases) {
        // A fresh clock and timer in each case, so each start is the first.
        GameClock fresh;
        FakeTimer t;
        t.caps = {c.periodMin, c.periodMax};
        ClockPorts p{t, joystick, messages, devices};
        ASSERT_TRUE(startClock(fresh, true, settings, input, p));
        ASSERT_EQ(t.starts.size(), 1u);
        EXPECT_EQ(t.starts[0].second, c.resolution) << c.periodMin << ".." << c.periodMax;
        EXPECT_EQ(fresh.timerResolution, c.resolution);
    }
}

TEST_F(Clock, ATimerThatCannotBeCreatedIsReportedAndTheClockStaysStopped)
{
    // A refused timer start must leave the clock stopped and show one error message.
    timer.startSucceeds = false;
    input.keyUp = true;

    EXPECT_FALSE(start());
    EXPECT_EQ(clock.clockStopped, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error on creating a timer!");
    EXPECT_EQ(messages.shown[0].caption, "Error");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(input.keyUp) << "the input is left alone";
    // The shell puts back what the start opened, and nothing shows a pause.
    EXPECT_EQ(devices.log, (std::vector<std::string>{"starting", "timer refused", "start failed"}));
}

// ---- The joystick probe ---------------------------------------------------------------------------

TEST_F(Clock, JoystickProbeChoosesTheFirstThatAnswersOrFallsBackToTheKeyboard)
{
    const struct {
        const char* name;
        std::int32_t devices;
        bool oneAnswers, twoAnswers;
        std::vector<std::int32_t> probed;
        std::int32_t chosen; // −1: none, keyboard
    } cases[] = {
        {"no device", 0, true, true, {}, -1},
        {"one device that answers", 1, true, false, {0}, 0},
        {"one device that is silent", 1, false, true, {0}, -1},
        {"two devices, the first answers", 2, true, true, {0, 1}, 0},
        {"two devices, only the second answers", 2, false, true, {0, 1}, 1},
        {"two devices, both silent", 2, false, false, {0, 1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameClock fresh;
        FakeJoystick js;
        ReportLog log;
        RecordingMessages shown;
        js.devices = c.devices;
        // An entry in answers, even an empty position, makes that id answer the probe.
        if (c.oneAnswers) js.answers[0] = {};
        if (c.twoAnswers) js.answers[1] = {};
        SimSettings s;
        s.Joystick = 1;
        InputState in;
        // Set to 3 to show that the fallback leaves it and a chosen joystick resets it to −1.
        in.joyLastDirection = 3;
        ClockPorts p{timer, js, shown, log};

        ASSERT_TRUE(startClock(fresh, true, s, in, p)) << "no joystick never stops the game";
        EXPECT_EQ(js.probed, c.probed);
        if (c.chosen >= 0) {
            EXPECT_EQ(s.Joystick, 1);
            EXPECT_EQ(fresh.joystick.port, &js);
            EXPECT_EQ(fresh.joystick.id, c.chosen);
            EXPECT_EQ(js.rangesRead, std::vector<std::int32_t>{c.chosen});
            EXPECT_EQ(fresh.joystick.ranges.xmin, 100);
            EXPECT_EQ(fresh.joystick.ranges.ymax, 1600);
            EXPECT_EQ(in.joyLastDirection, -1);
            EXPECT_TRUE(shown.shown.empty());
        } else {
            // With no answering device the setting switches to keyboard and one message is shown.
            // The fallback report comes before the start report.
            EXPECT_EQ(s.Joystick, 0);
            EXPECT_EQ(fresh.joystick.port, nullptr);
            EXPECT_EQ(in.joyLastDirection, 3);
            ASSERT_EQ(shown.shown.size(), 1u);
            EXPECT_EQ(shown.shown[0].text, "You have no joystick driver installed or no joystick "
                                           "connected!\nControl Pelko with the keyboard!");
            EXPECT_EQ(shown.shown[0].caption, "Zarnix");
            EXPECT_EQ(shown.shown[0].icon, MessageIcon::Information);
            EXPECT_EQ(log.log, (std::vector<std::string>{"fell back to the keyboard", "starting"}));
        }
    }
}

TEST_F(Clock, NoJoystickIsReportedOnceAndTheKeyboardStaysChosen)
{
    // No device is present, so the first start switches the setting to keyboard. The second start
    // then neither shows the message again nor probes.
    settings.Joystick = 1;
    ASSERT_TRUE(start());
    ASSERT_TRUE(stop(true));
    ASSERT_TRUE(start());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(joystick.probed.empty());
}

TEST_F(Clock, KeyboardControlDoesNotProbeTheJoystick)
{
    // The setting is left at its default, so devices that would answer are never probed.
    joystick.devices = 2;
    joystick.answers[0] = {};
    ASSERT_TRUE(start());
    EXPECT_TRUE(joystick.probed.empty());
    EXPECT_EQ(clock.joystick.port, nullptr);
}

// ---- The timer callback ---------------------------------------------------------------------------

// Runs callbacks as the timer thread would, with the main thread handling each posted tick
// after a chosen number of further callbacks.
class TimerDrive {
public:
    // Sets callbacksPerTick directly on its own clock, without startClock, so the callback can be
    // driven alone.
    explicit TimerDrive(std::int32_t callbacksPerTick) { clock.callbacksPerTick = callbacksPerTick; }

    // One callback; returns whether it posted a tick.
    bool callback()
    {
        ++callbacks;
        const int before = poster.posted;
        // A post is detected only by the poster's count changing, and the callback number is
        // recorded for the comparison.
        onTimer(clock, poster);
        if (poster.posted == before) return false;
        postedAt.push_back(callbacks);
        return true;
    }
    // Handles the tick in flight, as onTickMessage ends.
    void handleTick()
    {
        // Lowers ticksInFlight under the clock's lock, as the main thread does when it finishes a
        // tick.
        const std::lock_guard<std::mutex> guard(clock.lock);
        --clock.ticksInFlight;
    }
    // Callbacks until n ticks were posted, each handled after `hold` further callbacks.
    void run(int n, int hold = 0)
    {
        // Only posting callbacks advance the count. With hold above 0, each of the hold callbacks
        // must post nothing while the tick is unhandled.
        for (int posted = 0; posted < n;) {
            if (!callback()) continue;
            ++posted;
            for (int i = 0; i < hold; ++i) EXPECT_FALSE(callback()) << "a tick is in flight";
            handleTick();
        }
    }

    GameClock clock;
    CountingPoster poster;
    int callbacks = 0;
    std::vector<int> postedAt;
};

TEST(ClockTimer, AnIdleMainThreadGetsATickEveryGameSpeedUTCallbacks)
{
    const struct {
        std::int32_t perTick;
        std::vector<int> postedAt;
    } cases[] = {
        {1, {2, 3, 4, 5}},
        {2, {3, 5, 7, 9}},
        {3, {4, 7, 10, 13}},
        {0, {2, 3, 4, 5}}, // a setting of 0 counts as one callback per tick instead of dividing by it
    };
    for (const auto& c : cases) {
        TimerDrive drive(c.perTick);
        drive.run(4);
        EXPECT_EQ(drive.postedAt, c.postedAt) << "GameSpeedUT " << c.perTick;
        const LatenessRecord lateness = readLateness(drive.clock);
        // No tick was held, so every slot stays 0, and four posts leave the position at 4.
        for (const std::int32_t value : lateness.latenessRing) EXPECT_EQ(value, 0);
        EXPECT_EQ(lateness.latenessPos, 4);
    }
}

TEST(ClockTimer, ATickStillInFlightDelaysTheNextAndTheRingRecordsIt)
{
    // The first tick is held while `extra` callbacks pass beyond the one when the next was due.
    const struct {
        std::int32_t perTick;
        int extra;
        std::int32_t lateness;
    } cases[] = {
        {3, 1, 4}, {3, 2, 8}, {2, 1, 6}, {2, 2, 12}, {1, 1, 12}, {1, 2, 18}, {1, 5, 18}, {3, 6, 18},
    };
    for (const auto& c : cases) {
        TimerDrive drive(c.perTick);
        // Holding the first tick for perTick − 1 + extra callbacks keeps it in flight for extra
        // callbacks past the moment the next post falls due.
        drive.run(1, c.perTick - 1 + c.extra);
        const int firstPost = drive.postedAt[0];
        drive.run(1);
        EXPECT_EQ(drive.postedAt[1], firstPost + c.perTick + c.extra);
        const LatenessRecord lateness = readLateness(drive.clock);
        EXPECT_EQ(lateness.latenessPos, 2);
        // Slot 1 holds the first post's 0 and slot 2 the second post's lateness; the position
        // names the newest slot.
        EXPECT_EQ(lateness.latenessRing[1], 0);
        EXPECT_EQ(lateness.latenessRing[2], c.lateness) << c.perTick << " per tick, " << c.extra << " late";
    }
}

TEST(ClockTimer, AMainThreadHeldUpForDaysCountsWithoutOverflow)
{
    // Callbacks counted while one tick stays in flight (about 25 days at 1 ms, or far more).
    for (const std::int32_t waited : {200000000, INT32_MAX - 1, INT32_MAX}) {
        TimerDrive drive(3);
        // Runs until the first post, so a tick is in flight.
        while (!drive.callback()) {
        }
        // The counter is set near its limit. One more callback raises it but stops at INT32_MAX
        // instead of wrapping, and the post that follows records LatenessMax.
        drive.clock.callbacksSincePost = waited;
        EXPECT_FALSE(drive.callback()) << "still in flight";
        EXPECT_EQ(drive.clock.callbacksSincePost, waited == INT32_MAX ? INT32_MAX : waited + 1);
        drive.handleTick();
        EXPECT_TRUE(drive.callback());
        EXPECT_EQ(readLateness(drive.clock).latenessRing[2], LatenessMax) << waited;
    }
}

TEST(ClockTimer, PeriodsOutsideTheDevicesRangeAreRefused)
{
    const TimerCaps caps{1, 1000000};
    const struct {
        std::int32_t period;
        bool accepted;
    } cases[] = {{0, false}, {-16, false}, {1, true}, {16, true}, {1000000, true}, {1000001, false}};
    // A period is accepted only between the two capabilities, both ends included; 0 and negative
    // periods are refused.
    for (const auto& c : cases) EXPECT_EQ(acceptsPeriod(caps, c.period), c.accepted) << c.period;
}

TEST(ClockTimer, TheRingKeepsTheLastTenValuesNewestAtItsPosition)
{
    TimerDrive drive(3);
    for (int i = 0; i < 12; ++i) drive.run(1, 2 + (i % 4)); // lateness 0, 4, 8, 12, 0, ...
    const LatenessRecord lateness = readLateness(drive.clock);
    EXPECT_EQ(lateness.latenessPos, 2);
    // Post k lands in slot k mod 10 with the lateness of the hold before it; posts 10 to 12
    // overwrote slots 0 to 2.
    const std::array<std::int32_t, 10> expected{0, 4, 8, 4, 8, 12, 0, 4, 8, 12};
    // Worked: posts 1 to 9 fill slots 1 to 9 with the cycle 4, 8, 12, 0, …; posts 10, 11 and 12
    // write 12, 0 and 4 over slots 0 to 2.
    EXPECT_EQ(lateness.latenessRing, expected);
}

TEST(ClockTimer, CallbacksCountOnAcrossAStopAndStart)
{
    NullClockPorts quiet;
    ClockPorts ports = quiet.ports();
    SimSettings settings;
    InputState input;
    TimerDrive drive(3);
    ASSERT_TRUE(startClock(drive.clock, true, settings, input, ports));
    drive.callback();
    drive.callback();
    ASSERT_TRUE(stopClock(drive.clock, true, true, ports));
    ASSERT_TRUE(startClock(drive.clock, true, settings, input, ports));
    // startClock does not reset the callback count. With 3 per tick the first post is due at
    // callback 4, so the first callback after the restart posts nothing and the second posts.
    EXPECT_FALSE(drive.callback());
    EXPECT_TRUE(drive.callback()) << "the two callbacks before the stop still count";
}

// ---- The tick message -----------------------------------------------------------------------------

// Records the shell's reaction and what the clock looked like at that moment.
class ShellReaction final : public TickEndPort {
public:
    // Records each end and the in-flight count at the moment the shell reacts, to show the end is
    // handled before the tick counts as done.
    explicit ShellReaction(GameClock& c) : clock(c) {}
    void handleTickEnd(TickEnd end) override
    {
        ends.push_back(end);
        inFlightDuringReaction.push_back(clock.ticksInFlight);
    }
    GameClock& clock;
    std::vector<TickEnd> ends;
    std::vector<std::int32_t> inFlightDuringReaction;
};

class TickMessage : public ::testing::Test {
protected:
    TickMessage() : sim(makeLevel()) {}
    static Level makeLevel()
    {
        // A walled level with three floor fields in each of two rows; Pelko starts at (1, 1)
        // facing right.
        Level level = test::levelFromRows({"#####", "#...#", "#...#", "#####"});
        test::putPlayerStart(level, 1, 1, DirRight);
        return level;
    }
    // One tick message, as posted by the timer.
    TickEnd handle()
    {
        {
            const std::lock_guard<std::mutex> guard(clock.lock);
            // Sets one tick in flight under the lock, as the timer's post would, before handling
            // it.
            clock.ticksInFlight = 1;
        }
        TickContext t = sim.context();
        // Only the sound output is given; the other two drivers are null.
        TickDrivers drivers{sim.output, nullptr, nullptr};
        return onTickMessage(clock, t, drivers, shell);
    }
    void runClock()
    {
        NullClockPorts quiet;
        ClockPorts ports = quiet.ports();
        // Starts the clock with quiet ports, so ticks run their rules.
        ASSERT_TRUE(startClock(clock, true, sim.settings, sim.input, ports));
    }

    test::SimHarness sim;
    GameClock clock;
    ShellReaction shell{clock};
};

TEST_F(TickMessage, RunsTheTickOnlyWhileTheClockRuns)
{
    // With the clock stopped no rules run, but the in-flight count still drops to 0.
    EXPECT_EQ(handle(), TickEnd::None);
    EXPECT_EQ(sim.g.tickCount, 0) << "a message that arrives after a stop runs no rules";
    EXPECT_EQ(clock.ticksInFlight, 0);

    runClock();
    EXPECT_EQ(handle(), TickEnd::None);
    EXPECT_EQ(sim.g.tickCount, 1);
    // elapsedMs grows by the settings' game speed, 48 here.
    EXPECT_EQ(sim.g.elapsedMs, 48);
    EXPECT_EQ(clock.ticksInFlight, 0);
    EXPECT_TRUE(shell.ends.empty());
}

TEST_F(TickMessage, EndsAreCheckedInOrderAndHandledBeforeTheTickCountsAsDone)
{
    const struct {
        const char* name;
        std::int32_t lives;
        std::int32_t timeLimitMs;
        std::int32_t elapsedMs;
        std::int32_t zeitlimit;
        std::int32_t exitCounter;
        TickEnd end;
    } cases[] = {
        {"lives before the time limit", 0, 1000, 5000, 1, 1, TickEnd::Lives},
        {"time limit before the exit", 3, 1000, 1000, 1, 25, TickEnd::TimeLimit},
        {"time limits switched off", 3, 1000, 5000, 0, 25, TickEnd::Exit},
        {"any switch value but 0 is on", 3, 1000, 1000, 2, 25, TickEnd::TimeLimit},
        {"no time limit", 3, -1, 5000, 1, 0, TickEnd::None},
        {"exit still counting", 3, -1, 0, 1, 24, TickEnd::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell.ends.clear();
        shell.inFlightDuringReaction.clear();
        sim.g.lives = c.lives;
        sim.g.level.timeLimitMs = c.timeLimitMs;
        sim.g.elapsedMs = c.elapsedMs;
        sim.settings.ZeitlimitEinAus = c.zeitlimit;
        sim.g.exitCounter = c.exitCounter;

        EXPECT_EQ(handle(), c.end); // clock stopped: only the report
        if (c.end == TickEnd::None) {
            EXPECT_TRUE(shell.ends.empty());
        } else {
            EXPECT_EQ(shell.ends, std::vector<TickEnd>{c.end});
            // The shell sees the end while the tick is still in flight, at 1; the count drops to 0
            // only afterward.
            EXPECT_EQ(shell.inFlightDuringReaction, std::vector<std::int32_t>{1});
        }
        EXPECT_EQ(clock.ticksInFlight, 0);
    }
}

TEST_F(TickMessage, TheLevelEndsInTheTwentyFifthReportCountingTheOneThatReachedTheExit)
{
    sim.g.exitCounter = 1; // as the tick sets it on the exit
    int reports = 0;
    TickEnd end = TickEnd::None;
    while (end == TickEnd::None && reports < 100) {
        end = handle();
        ++reports;
    }
    EXPECT_EQ(end, TickEnd::Exit);
    EXPECT_EQ(reports, 25);
    // The counter went from 1 to 26 in 25 reports.
    EXPECT_EQ(sim.g.exitCounter, 26);
}

TEST_F(TickMessage, ALongGameKeepsItsTimeAndTicksWithinTheirRange)
{
    runClock();
    const struct {
        std::int32_t tickCount, elapsedMs, gameSpeed;
        std::int32_t ticksAfter, elapsedAfter;
    } cases[] = {
        {100, 4800, 48, 101, 4848},
        {1000, INT32_MAX - 10, 48, 1001, INT32_MAX}, // the time stops at its end instead of turning negative
        {1000, INT32_MAX, 10000, 1001, INT32_MAX},
        {INT32_MAX, 1000, 48, 0, 1048}, // the tick count starts again at 0
    };
    for (const auto& c : cases) {
        sim.g.tickCount = c.tickCount;
        sim.g.elapsedMs = c.elapsedMs;
        sim.settings.GameSpeed = c.gameSpeed;
        handle();
        EXPECT_EQ(sim.g.tickCount, c.ticksAfter) << c.tickCount;
        EXPECT_EQ(sim.g.elapsedMs, c.elapsedAfter) << c.elapsedMs;
    }
}

TEST_F(TickMessage, TheTimeLimitEndsTheGameOnTheTickThatReachesIt)
{
    sim.g.level.timeLimitMs = 480;
    runClock();
    int reports = 0;
    TickEnd end = TickEnd::None;
    while (end == TickEnd::None && reports < 100) {
        end = handle();
        ++reports;
    }
    EXPECT_EQ(end, TickEnd::TimeLimit);
    // 48 ms per tick reaches 480 on the tenth tick, and that tick ends the game.
    EXPECT_EQ(reports, 10);
    EXPECT_EQ(sim.g.elapsedMs, 480);
}

TEST_F(TickMessage, SamplesTheJoystickTheClockChose)
{
    FakeJoystick js;
    // Only the second device answers, so startClock chooses id 1 and reads its ranges of 0 to 300
    // on both axes.
    js.devices = 2;
    js.answers[1] = {};
    js.ranges = {0, 300, 0, 300};
    sim.settings.Joystick = 1;
    NullClockPorts quiet;
    ClockPorts ports{quiet.timer, js, quiet.messages, quiet.report};
    ASSERT_TRUE(startClock(clock, true, sim.settings, sim.input, ports));

    js.answers[1] = {50, 150, false, false}; // the left third
    handle();
    EXPECT_TRUE(sim.input.joyLeft);
    // Left is recorded as direction 0 in place of the −1 the probe set.
    EXPECT_EQ(sim.input.joyLastDirection, 0);
    // The tick samples the chosen device, id 1.
    EXPECT_EQ(js.probed.back(), 1);
}

TEST_F(TickMessage, AStrayMessageDoesNotStopLaterTicks)
{
    TickContext t = sim.context();
    TickDrivers drivers{sim.output, nullptr, nullptr};
    // Handling a tick that was never posted must leave the in-flight count at 0, not below it.
    onTickMessage(clock, t, drivers); // nothing was posted
    EXPECT_EQ(clock.ticksInFlight, 0);

    CountingPoster poster;
    for (int i = 0; i < 4; ++i) onTimer(clock, poster);
    // Only one of the four callbacks posts; after it, the tick stays in flight and holds back the
    // rest.
    EXPECT_EQ(poster.posted, 1);
}

} // namespace
} // namespace zx
