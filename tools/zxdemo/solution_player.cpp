/*
 * Drives a play session the way a keyboard player would. KeyboardPlayer turns each solution step
 * (walk, face, grab, drop, wait, stand) into a run of ticks with chosen keys held. Between ticks
 * it compares Pelko's field, step and heading to tell when the step is done or has failed. Each
 * tick first applies key presses and releases, then records the input byte, then runs the tick
 * report. recordSolution plays the steps in order and stops at the first failure, otherwise lets
 * the level end by the exit, and returns the bytes with trailing zeros trimmed.
 */
#include "tools/zxdemo/solution_player.h"

#include <memory>
#include <optional>
#include <string>

#include "common/level/direction.h"
#include "common/level/random.h"
#include "game/sim/clock.h"
#include "game/sim/demo_input.h"
#include "game/sim/heading_step.h"
#include "game/sim/play_session.h"

namespace zx {

namespace {

// Generous bounds for one step, so a solution that can never finish stops with a message.
inline constexpr std::int32_t TicksPerFieldLimit = 100;
// Bounds, in ticks, the turning in face and the reaching out and back in grab.
inline constexpr std::int32_t TurnLimit = 40;
// Bounds how long drop and stand wait for Pelko to come to rest.
inline constexpr std::int32_t SettleLimit = 2000;
// The exit takes ExitReports reports; anything beyond that is a level that does not end.
inline constexpr std::int32_t LeavingLimit = ExitReports + 5;

// The keys held down during one tick.
struct Keys {
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool shift = false;
    bool space = false;

    // At most one direction flag is set, and none for a value that is no direction; shift and
    // space stay up.
    static Keys direction(std::int32_t dir)
    {
        Keys k;
        k.down = dir == DirDown;
        k.left = dir == DirLeft;
        k.up = dir == DirUp;
        k.right = dir == DirRight;
        return k;
    }
    bool holds(std::int32_t dir) const
    {
        return (dir == DirDown && down) || (dir == DirLeft && left) || (dir == DirUp && up) ||
               (dir == DirRight && right);
    }
};

// True only when no field step is in progress, the turn to the target heading is finished, no
// sequence runs and he is not leaving by the exit. The step methods wait for this or test it.
bool standing(const GameState& g)
{
    return g.playerStep == 0 && g.playerHeading == g.playerTargetHeading && g.playerSequence == 0 &&
           g.exitCounter == 0;
}

// Any value other than down, left and up reads as right; used only in messages.
const char* directionWord(std::int32_t dir)
{
    switch (dir) {
    case DirDown: return "down";
    case DirLeft: return "left";
    case DirUp: return "up";
    default: return "right";
    }
}

// Where Pelko was before a tick, to tell what the tick did to him.
struct PlayerBefore {
    std::int32_t x, y, step, heading;
    bool standing;
};

// Owns the play session and the record of the run. Each step method runs ticks until its step is
// done and returns false on failure, with the reason then in failure(). recordSolution stops at
// the first false.
class KeyboardPlayer {
public:
    // The generator is seeded before startLevel and startClock run, so anything they draw from it
    // follows the solution's seed.
    KeyboardPlayer(const Level& level, std::uint32_t seed, const SimSettings& settings)
        : play_(settings)
    {
        play_.game.level = level;
        seedRandom(play_.random, seed);
        play_.startLevel();
        ClockPorts ports = quiet_.ports();
        play_.startClock(ports);
    }

    const GameState& state() const { return play_.game; }
    TickEnd end() const { return end_; }
    std::int32_t reports() const { return reports_; }
    const std::vector<std::uint8_t>& input() const { return bytes_; }
    const std::optional<std::string>& failure() const { return failure_; }

    // One tick with these keys held: the window's key messages since the last tick, the byte as
    // the tick will find the input, then the tick report itself. False when the solution failed.
    bool tick(const Keys& keys)
    {
        // Once any tick report has returned an end, no more ticks run, so a step after the level
        // ended fails here.
        if (end_ != TickEnd::None) return fail("the level is over already");
        // Tested before the byte is pushed, so bytes_ never holds more than DemoInputSize bytes.
        if (bytes_.size() >= static_cast<std::size_t>(DemoInputSize))
            return fail("the solution needs more than 20000 ticks, more than a demonstration holds");
        // Key edges come first, because a fresh direction press clears walkBlocked. The byte is
        // taken afterwards, so it matches the flags and walkBlocked the tick will read.
        pressKeys(keys);
        bytes_.push_back(inputByte());
        TickOutputPort output;
        TickDrivers drivers{output, nullptr, nullptr};
        end_ = play_.tickMessage(drivers);
        // Counts every tick run, including the one that returns an end.
        ++reports_;
        if (end_ == TickEnd::Lives) return fail("the last life is lost");
        if (end_ == TickEnd::TimeLimit) return fail("the time limit is exceeded");
        // A sequence shows 2 first: it was set in this tick.
        if (play_.game.playerSequence != 0 && sequenceTicks(play_.game.playerSequence) == 2) {
            // Only the tick that set the sequence is tested, so each fall or death is reported
            // once, on the tick it begins.
            if (sequenceType(play_.game.playerSequence) == SequenceFall) return fail("Pelko fell into a hole");
            if (sequenceType(play_.game.playerSequence) == SequenceDeath) return fail("Pelko lost a life");
        }
        return true;
    }

    // Holds the direction until step.count arrivals are counted. The budget is 100 ticks per
    // field, so walking 3 fields may take up to 300 ticks. The walk fails if Pelko is turned back,
    // stays standing on the same field while already facing the way, or starts to leave by the
    // exit before all fields are walked.
    bool walk(const SolutionStep& step)
    {
        // A direction key still held from a blocked walk is released for one tick first, so the
        // walk begins with a fresh press.
        if (!releaseIfBlocked(step.direction)) return false;
        const Keys keys = Keys::direction(step.direction);
        const std::int32_t heading = headingOf(step.direction);
        const std::string progress = " of " + std::to_string(step.count) + " fields";
        std::int32_t arrived = 0;
        for (std::int32_t ticks = 0; arrived < step.count; ++ticks) {
            if (play_.game.exitCounter != 0)
                return fail("Pelko is leaving by the exit after " + std::to_string(arrived) + progress);
            if (ticks >= TicksPerFieldLimit * step.count) return fail("Pelko does not get on");
            const PlayerBefore before = snapshot();
            if (!tick(keys)) return false;
            if (arrivedNow(before)) ++arrived;
            if (play_.game.playerStepDelta < 0)
                return fail("the walk was turned back (a locked padlock, or a robot in the way)");
            // A tick counts as blocked only if it starts with him standing and already facing the
            // direction, and ends with him standing on the same field. Ticks spent turning toward
            // the direction do not count.
            if (before.standing && standing(play_.game) && before.heading == heading && !moved(before))
                return fail(std::string("Pelko cannot walk ") + directionWord(step.direction) +
                            " (a wall or the edge of the level)");
        }
        // What kills him on the next tick is the walk's fault, not the next step's.
        const Cell under = fieldOrHole(play_.game, play_.game.playerX, play_.game.playerY);
        if (groundType(under) == GroundEmpty) return fail("Pelko fell into a hole");
        if (isExplosiveBomb(under)) return fail("Pelko stepped on a mine");
        return true;
    }

    // Holds the direction until he stands facing it; if he already does, no tick runs.
    bool face(std::int32_t dir)
    {
        const Keys keys = Keys::direction(dir);
        for (std::int32_t ticks = 0; !(standing(play_.game) && play_.game.playerHeading == headingOf(dir)); ++ticks) {
            if (ticks >= TurnLimit) return fail(std::string("Pelko does not turn ") + directionWord(dir));
            if (!tick(keys)) return false;
        }
        return true;
    }

    // Faces the direction, then holds it with shift so Pelko reaches into the next field and comes
    // back. Success needs playerStep to have gone above 0 and him standing again on his starting
    // field. Standing again before any reach means the way was closed; arriving on another field
    // means he walked instead.
    bool grab(std::int32_t dir)
    {
        if (!face(dir) || !releaseIfBlocked(dir)) return false;
        Keys keys = Keys::direction(dir);
        keys.shift = true;
        const std::int32_t x = play_.game.playerX;
        const std::int32_t y = play_.game.playerY;
        bool reached = false;
        for (std::int32_t ticks = 0;; ++ticks) {
            if (ticks >= TurnLimit) return fail("Pelko does not come back from reaching out");
            const PlayerBefore before = snapshot();
            if (!tick(keys)) return false;
            if (arrivedNow(before)) return fail("Pelko walked into the field instead of reaching into it");
            if (play_.game.playerStep > 0) reached = true;
            if (!reached && standing(play_.game))
                return fail(std::string("Pelko cannot reach ") + directionWord(dir) +
                            " (a wall or the edge of the level)");
            if (reached && standing(play_.game) && play_.game.playerX == x && play_.game.playerY == y) return true;
        }
    }

    // Lets him settle with no keys, then presses space for one tick. Success is judged only by the
    // bomb count changing during that tick.
    bool drop()
    {
        for (std::int32_t ticks = 0; !standing(play_.game); ++ticks) {
            if (ticks >= SettleLimit) return fail("Pelko does not come to rest");
            if (!tick(Keys{})) return false;
        }
        if (held_.space && !tick(Keys{})) return false; // a fresh press: the key must come up first
        const std::int32_t bombs = play_.game.bombs;
        Keys keys;
        keys.space = true;
        if (!tick(keys)) return false;
        if (play_.game.bombs == bombs)
            return fail("no bomb was dropped (none carried, the field in front is not free floor, or a "
                        "robot is in the way)");
        return true;
    }

    // Ticks with no keys. It stops early without failing when the level ends, and a count of 0
    // runs no tick.
    bool wait(std::int32_t ticks)
    {
        for (std::int32_t i = 0; i < ticks && end_ == TickEnd::None; ++i)
            if (!tick(Keys{})) return false;
        return true;
    }

    // No keys until a tick starts and ends with Pelko standing on the same field: arrows and
    // teleports have let go of him, a sequence has ended. While he leaves by the exit, until
    // the level ends.
    bool stand()
    {
        // Also returns true once the level has ended, which is how a stand over the exit finishes.
        for (std::int32_t ticks = 0; end_ == TickEnd::None; ++ticks) {
            if (ticks >= SettleLimit) return fail("Pelko does not come to rest");
            const PlayerBefore before = snapshot();
            if (!tick(Keys{})) return false;
            if (play_.game.playerStepDelta < 0) return fail("a robot turned Pelko back");
            if (before.standing && standing(play_.game) && !moved(before)) return true;
        }
        return true;
    }

    // After the last step: the report that ends the level must come while he leaves.
    bool finish()
    {
        // An end already reached during the steps is accepted as it is; tick has already failed on
        // Lives and TimeLimit ends.
        if (end_ != TickEnd::None) return true;
        // Standing on the exit, he leaves in the next tick.
        if (play_.game.exitCounter == 0 && !tick(Keys{})) return false;
        if (play_.game.exitCounter == 0) return fail("the moves are over and Pelko has not reached an open exit");
        // At most LeavingLimit more ticks run; a Lives or TimeLimit end among them fails through
        // tick.
        for (std::int32_t i = 0; i < LeavingLimit && end_ == TickEnd::None; ++i)
            if (!tick(Keys{})) return false;
        if (end_ == TickEnd::None) return fail("the level does not end after the exit was reached");
        return true;
    }

private:
    // Replaces any earlier message and returns false, so callers can write return fail(...).
    bool fail(std::string message)
    {
        failure_ = std::move(message);
        return false;
    }

    // The window turns key presses and releases into the input flags; a fresh press of a
    // direction key lets a walk start again.
    void pressKeys(const Keys& keys)
    {
        // Only a press (down now, up on the last tick) sets the flag and, for a direction key,
        // clears walkBlocked. Only a release clears the flag. A key held on both ticks leaves the
        // flag as the game left it.
        auto key = [&](bool now, bool was, bool& flag, bool direction) {
            if (now && !was) {
                flag = true;
                if (direction) play_.game.walkBlocked = 0;
            } else if (!now && was) {
                flag = false;
            }
        };
        key(keys.up, held_.up, play_.input.keyUp, true);
        key(keys.down, held_.down, play_.input.keyDown, true);
        key(keys.left, held_.left, play_.input.keyLeft, true);
        key(keys.right, held_.right, play_.input.keyRight, true);
        key(keys.shift, held_.shift, play_.input.keyShift, false);
        key(keys.space, held_.space, play_.input.keySpace, false);
        // held_ becomes the baseline for the next tick's edges, and is also read by
        // releaseIfBlocked and drop.
        held_ = keys;
    }

    // pressKeys never sets escape, but it is copied from the input like the other flags.
    std::uint8_t inputByte() const
    {
        std::uint8_t b = 0;
        if (play_.input.keyRight) b |= DemoRight;
        if (play_.input.keyLeft) b |= DemoLeft;
        if (play_.input.keyUp) b |= DemoUp;
        if (play_.input.keyDown) b |= DemoDown;
        if (play_.input.keyShift) b |= DemoShift;
        if (play_.input.keySpace) b |= DemoSpace;
        if (play_.game.walkBlocked != 0) b |= DemoWalkBlocked;
        if (play_.input.keyEscape) b |= DemoEscape;
        return b;
    }

    PlayerBefore snapshot() const
    {
        return {play_.game.playerX, play_.game.playerY, play_.game.playerStep, play_.game.playerHeading, standing(play_.game)};
    }
    bool moved(const PlayerBefore& before) const { return play_.game.playerX != before.x || play_.game.playerY != before.y; }
    // One field crossed: in the same tick the step goes from 7 to 0 and his field changes.
    bool arrivedNow(const PlayerBefore& before) const
    {
        return before.step == 7 && play_.game.playerStep == 0 && moved(before);
    }

    // Holding a key does not start another walk once one was turned back: a real player lets
    // go and presses it again.
    bool releaseIfBlocked(std::int32_t dir)
    {
        // One tick with no keys releases the key, so the following tick's press clears walkBlocked
        // in pressKeys.
        if (held_.holds(dir) && play_.game.walkBlocked != 0) return tick(Keys{});
        return true;
    }

    // play_ holds both the game state and the key flags the ticks read; held_ is the set of keys
    // held on the last tick.
    PlaySession play_;
    NullClockPorts quiet_;
    Keys held_;
    std::vector<std::uint8_t> bytes_;
    TickEnd end_ = TickEnd::None;
    std::int32_t reports_ = 0;
    std::optional<std::string> failure_;
};

// The place of a failure, appended to its message.
std::string where(const GameState& g)
{
    return "tick " + std::to_string(g.tickCount) + ", Pelko at " + std::to_string(g.playerX) + " " +
           std::to_string(g.playerY);
}

} // namespace

// Plays the steps in order and calls the observer only after steps that succeed; finish runs only
// when every step succeeded. A failure message names the step's text and position, or "after the
// last step" with a default position when finish failed. The reason, tick and field follow. The
// input recorded up to a failure is returned as well.
SolutionRecording recordSolution(const Level& level, const Solution& solution, const SimSettings& settings,
                                 const StepObserver& observer)
{
    SolutionRecording out;
    out.seed = solution.seed;
    auto player = std::make_unique<KeyboardPlayer>(level, solution.seed, settings);

    const SolutionStep* failedStep = nullptr;
    for (const SolutionStep& step : solution.steps) {
        bool ok = true;
        // An action outside these cases leaves ok true and plays nothing.
        switch (step.action) {
        case SolutionAction::Walk: ok = player->walk(step); break;
        case SolutionAction::Face: ok = player->face(step.direction); break;
        case SolutionAction::Grab: ok = player->grab(step.direction); break;
        case SolutionAction::Drop: ok = player->drop(); break;
        case SolutionAction::Wait: ok = player->wait(step.count); break;
        case SolutionAction::Stand: ok = player->stand(); break;
        }
        if (!ok) {
            failedStep = &step;
            break;
        }
        if (observer) observer(step, player->state());
    }
    if (!failedStep) player->finish();

    if (player->failure()) {
        const SolutionPos at = failedStep ? failedStep->at : SolutionPos{};
        const std::string doing = failedStep ? failedStep->text : std::string("after the last step");
        out.failure = SolutionError{at, doing + ": " + *player->failure() + " (" + where(player->state()) + ")"};
    }
    // Trailing zero bytes are dropped: 05 00 04 00 00 becomes 05 00 04, and a run of only zeros
    // becomes empty.
    out.input = player->input();
    while (!out.input.empty() && out.input.back() == 0) out.input.pop_back();
    out.end = player->end();
    out.reports = player->reports();
    return out;
}

} // namespace zx
