/*
 * Drives a PlaySession as a player at the keyboard would. Each solution step becomes a loop of
 * ticks with chosen keys held, ending when the game reaches the state the step aims at, or in a
 * failure message when a tick limit runs out or something goes wrong. tick turns key changes into
 * input flags, records the demonstration byte and runs one tick report. The step methods compare
 * snapshots taken before each tick to tell arrival, turning back and being stuck. recordSolution
 * plays a parsed Solution this way, lets the level end, and packs the bytes, the end and any
 * failure with its place.
 */
#include "game/solution/solution_player.h"

#include <optional>
#include <string>

#include "common/level/direction.h"
#include "common/level/random.h"
#include "game/sim/clock.h"
#include "game/sim/demo_input.h"
#include "game/sim/heading_step.h"

namespace zx {

namespace {

// Generous bounds for one step, so a solution that can never finish stops with a message.
inline constexpr std::int32_t TicksPerFieldLimit = 100;
inline constexpr std::int32_t TurnLimit = 40;
inline constexpr std::int32_t SettleLimit = 2000;
// The exit takes ExitReports reports; anything beyond that is a level that does not end.
inline constexpr std::int32_t LeavingLimit = ExitReports + 5;

// Standing means no step under way, the heading at its target, no sequence and no exit count
// running; every step method waits on this.
bool standing(const GameState& g)
{
    return g.playerStep == 0 && g.playerHeading == g.playerTargetHeading && g.playerSequence == 0 && g.exitCounter == 0;
}

const char* directionWord(std::int32_t dir)
{
    switch (dir) {
    case DirDown: return "down";
    case DirLeft: return "left";
    case DirUp: return "up";
    default: return "right";
    }
}

// Appended to every failure message, so it names the tick and the field where the failure was
// seen.
std::string where(const GameState& g)
{
    return "tick " + std::to_string(g.tickCount) + ", Pelko at " + std::to_string(g.playerX) + " " +
           std::to_string(g.playerY);
}

} // namespace

KeyboardPlayer::Keys KeyboardPlayer::Keys::direction(std::int32_t dir)
{
    Keys k;
    k.down = dir == DirDown;
    k.left = dir == DirLeft;
    k.up = dir == DirUp;
    k.right = dir == DirRight;
    return k;
}

bool KeyboardPlayer::Keys::holds(std::int32_t dir) const
{
    return (dir == DirDown && down) || (dir == DirLeft && left) || (dir == DirUp && up) || (dir == DirRight && right);
}

KeyboardPlayer::KeyboardPlayer(const Level& level, std::uint32_t seed, const SimSettings& settings, bool recordInput)
    : play_(settings), recordInput_(recordInput)
{
    play_.game.level = level;
    seedRandom(play_.random, seed);
    play_.startLevel();
    NullClockPorts quiet;
    ClockPorts ports = quiet.ports();
    play_.startClock(ports);
}

// One tick with these keys held: the window's key messages since the last tick, the byte as
// the tick will find the input, then the tick report itself. False when the solution failed.
bool KeyboardPlayer::tick(const Keys& keys)
{
    if (end_ != TickEnd::None) return fail("the level is over already");
    if (reports_ >= DemoInputSize)
        return fail("the solution needs more than 20000 ticks, more than a demonstration holds");
    pressKeys(keys);
    // The byte is taken after the key changes and before the tick, so it holds the flags the tick
    // will read, walkBlocked included.
    if (recordInput_) bytes_.push_back(inputByte());
    TickOutputPort output;
    // A do-nothing output port and no joystick or demonstration: the tick only advances the rules.
    TickDrivers drivers{output, nullptr, nullptr};
    end_ = play_.tickMessage(drivers);
    ++reports_;
    if (end_ == TickEnd::Lives) return fail("the last life is lost");
    if (end_ == TickEnd::TimeLimit) return fail("the time limit is exceeded");
    // A sequence shows 2 first: it was set in this tick.
    if (play_.game.playerSequence != 0 && sequenceTicks(play_.game.playerSequence) == 2) {
        if (sequenceType(play_.game.playerSequence) == SequenceFall) return fail("Pelko fell into a hole");
        if (sequenceType(play_.game.playerSequence) == SequenceDeath) return fail("Pelko lost a life");
    }
    return true;
}

bool KeyboardPlayer::play(const SolutionStep& step)
{
    switch (step.action) {
    case SolutionAction::Walk: return walk(step.direction, step.count);
    case SolutionAction::Face: return face(step.direction);
    case SolutionAction::Grab: return grab(step.direction);
    case SolutionAction::Drop: return drop();
    case SolutionAction::Wait: return wait(step.count);
    case SolutionAction::Stand: return stand();
    }
    return fail("an unknown step");
}

// Holds the direction key until count arrivals are seen. It fails when the exit takes him
// mid-walk, after 100 ticks per field (R3 gets 300), when a negative step delta shows the walk
// being undone, or when a tick starts and ends with him standing, facing that way, on the same
// field.
bool KeyboardPlayer::walk(std::int32_t dir, std::int32_t count)
{
    if (!releaseIfBlocked(dir)) return false;
    const Keys keys = Keys::direction(dir);
    const std::int32_t heading = headingOf(dir);
    std::int32_t arrived = 0;
    for (std::int32_t ticks = 0; arrived < count; ++ticks) {
        if (play_.game.exitCounter != 0)
            return fail("Pelko is leaving by the exit after " + std::to_string(arrived) + " of " +
                        std::to_string(count) + " fields");
        if (ticks >= TicksPerFieldLimit * count) return fail("Pelko does not get on");
        const PlayerBefore before = snapshot();
        if (!tick(keys)) return false;
        if (arrivedNow(before)) ++arrived;
        if (play_.game.playerStepDelta < 0)
            return fail("the walk was turned back (a locked padlock, or a robot in the way)");
        if (before.standing && standing(play_.game) && before.heading == heading && !moved(before))
            return fail(std::string("Pelko cannot walk ") + directionWord(dir) + " (a wall or the edge of the level)");
    }
    // What kills him on the next tick is the walk's fault, not the next step's.
    const Cell under = fieldOrHole(play_.game, play_.game.playerX, play_.game.playerY);
    if (groundType(under) == GroundEmpty) return fail("Pelko fell into a hole");
    if (isExplosiveBomb(under)) return fail("Pelko stepped on a mine");
    return true;
}

// A heading already right and standing needs no tick; 40 ticks without reaching it is a failure.
bool KeyboardPlayer::face(std::int32_t dir)
{
    const Keys keys = Keys::direction(dir);
    for (std::int32_t ticks = 0; !(standing(play_.game) && play_.game.playerHeading == headingOf(dir)); ++ticks) {
        if (ticks >= TurnLimit) return fail(std::string("Pelko does not turn ") + directionWord(dir));
        if (!tick(keys)) return false;
    }
    return true;
}

// Shift with the direction makes him reach into the next field without entering it. reached is set
// once a step has begun; the grab succeeds when he stands again on his first field, and fails if
// he stands before reaching out or arrives on the next field.
bool KeyboardPlayer::grab(std::int32_t dir)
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
            return fail(std::string("Pelko cannot reach ") + directionWord(dir) + " (a wall or the edge of the level)");
        if (reached && standing(play_.game) && play_.game.playerX == x && play_.game.playerY == y) return true;
    }
}

// Waits with no keys until he stands, then holds Space for one tick; a drop counts only if the
// bomb count changed in that tick.
bool KeyboardPlayer::drop()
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

// Stops early without failing once the level has ended, so a wait past the end of the level is not
// an error.
bool KeyboardPlayer::wait(std::int32_t ticks)
{
    for (std::int32_t i = 0; i < ticks && end_ == TickEnd::None; ++i)
        if (!tick(Keys{})) return false;
    return true;
}

// No keys until a tick starts and ends with Pelko standing on the same field: arrows and
// teleports have let go of him, a sequence has ended. While he leaves by the exit, until
// the level ends.
bool KeyboardPlayer::stand()
{
    for (std::int32_t ticks = 0; end_ == TickEnd::None; ++ticks) {
        if (ticks >= SettleLimit) return fail("Pelko does not come to rest");
        const PlayerBefore before = snapshot();
        if (!tick(Keys{})) return false;
        if (play_.game.playerStepDelta < 0) return fail("a robot turned Pelko back");
        if (before.standing && standing(play_.game) && !moved(before)) return true;
    }
    // Reached when the level ended during the wait, which counts as success here.
    return true;
}

// One keyless tick lets him start leaving if he is on an open exit; a still-zero exitCounter then
// shows he is not. Up to LeavingLimit more ticks must end the level. Any end is accepted here;
// callers check that it was the exit.
bool KeyboardPlayer::finish()
{
    if (end_ != TickEnd::None) return true;
    // Standing on the exit, he leaves in the next tick.
    if (play_.game.exitCounter == 0 && !tick(Keys{})) return false;
    if (play_.game.exitCounter == 0) return fail("the moves are over and Pelko has not reached an open exit");
    for (std::int32_t i = 0; i < LeavingLimit && end_ == TickEnd::None; ++i)
        if (!tick(Keys{})) return false;
    if (end_ == TickEnd::None) return fail("the level does not end after the exit was reached");
    return true;
}

// Keeps only the latest message; every failure path returns this false.
bool KeyboardPlayer::fail(std::string message)
{
    failure_ = std::move(message);
    return false;
}

// The window turns key presses and releases into the input flags; a fresh press of a
// direction key lets a walk start again.
void KeyboardPlayer::pressKeys(const Keys& keys)
{
    // Only a change of a key touches its flag, as press and release messages would; a key held on
    // leaves the flag as it is.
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
    held_ = keys;
}

std::uint8_t KeyboardPlayer::inputByte() const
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

KeyboardPlayer::PlayerBefore KeyboardPlayer::snapshot() const
{
    return {play_.game.playerX, play_.game.playerY, play_.game.playerStep, play_.game.playerHeading,
            standing(play_.game)};
}

bool KeyboardPlayer::moved(const PlayerBefore& before) const
{
    return play_.game.playerX != before.x || play_.game.playerY != before.y;
}

bool KeyboardPlayer::arrivedNow(const PlayerBefore& before) const
{
    // A step counter at 7 before and 0 after, on a different field, is the last step of a walk
    // completing: one arrival.
    return before.step == 7 && play_.game.playerStep == 0 && moved(before);
}

// Holding a key does not start another walk once one was turned back: a real player lets
// go and presses it again.
bool KeyboardPlayer::releaseIfBlocked(std::int32_t dir)
{
    // One keyless tick lets the key come up, so the next press is a fresh one and clears
    // walkBlocked.
    if (held_.holds(dir) && play_.game.walkBlocked != 0) return tick(Keys{});
    return true;
}

// Stops at the first failing step and then skips finish; the observer sees the state after each
// step that worked.
SolutionRecording recordSolution(const Level& level, const Solution& solution, const SimSettings& settings,
                                 const StepObserver& observer)
{
    SolutionRecording out;
    out.seed = solution.seed;
    KeyboardPlayer player(level, solution.seed, settings);

    const SolutionStep* failedStep = nullptr;
    for (const SolutionStep& step : solution.steps) {
        if (!player.play(step)) {
            failedStep = &step;
            break;
        }
        if (observer) observer(step, player.state());
    }
    if (!failedStep) player.finish();

    if (player.failure()) {
        const SolutionPos at = failedStep ? failedStep->at : SolutionPos{};
        const std::string doing = failedStep ? failedStep->text : std::string("after the last step");
        out.failure = SolutionError{at, doing + ": " + *player.failure() + " (" + where(player.state()) + ")"};
    }
    out.input = player.input();
    while (!out.input.empty() && out.input.back() == 0) out.input.pop_back();
    out.end = player.end();
    out.reports = player.reports();
    return out;
}

} // namespace zx
