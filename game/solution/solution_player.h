#pragma once
// Plays a solution at the keyboard, tick by tick, exactly as the game runs a level, and records
// each tick's input byte the way a demonstration stores it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/level/level.h"
#include "game/sim/game_state.h"
#include "game/sim/missions.h"
#include "game/sim/play_session.h"
#include "game/sim/sim_settings.h"
#include "game/solution/solution_text.h"

namespace zx {

struct SolutionRecording {
    std::uint32_t seed = 1;
    // One byte per tick: the keys as they are when the tick starts, and walkBlocked, which a
    // demonstration forces every tick. Trailing zero bytes are left out: the game plays 0 there.
    std::vector<std::uint8_t> input;
    TickEnd end = TickEnd::None;
    std::int32_t reports = 0; // tick reports run, the one that ended the level included
    // The first step that could not be carried out, or the end that was not the exit; the
    // recording stops there.
    std::optional<SolutionError> failure;

    bool reachedExit() const { return !failure && end == TickEnd::Exit; }
};

// A player at the keyboard: carries out one step of a solution at a time on a running level.
// It is a plain value, so a search copies it at a branch point and tries each step on a copy;
// what one step does is then exactly what the recording of the finished solution does.
class KeyboardPlayer {
public:
    // The keys held down during one tick.
    struct Keys {
        bool right = false;
        bool left = false;
        bool up = false;
        bool down = false;
        bool shift = false;
        bool space = false;

        static Keys direction(std::int32_t dir);
        bool holds(std::int32_t dir) const;
        bool operator==(const Keys&) const = default;
    };

    // Starts a new game on the level (already read and checked as the game does), seeds the
    // generator, starts the level and the clock. Without recordInput no input bytes are kept.
    KeyboardPlayer(const Level& level, std::uint32_t seed, const SimSettings& settings, bool recordInput = true);

    const GameState& state() const { return play_.game; }
    const PlaySession& session() const { return play_; }
    const Keys& held() const { return held_; }
    TickEnd end() const { return end_; }
    std::int32_t reports() const { return reports_; }
    const std::vector<std::uint8_t>& input() const { return bytes_; }
    const std::optional<std::string>& failure() const { return failure_; }

    // One step as the solution text names it; false (with failure() saying why) when it could
    // not be carried out.
    bool play(const SolutionStep& step);
    bool walk(std::int32_t dir, std::int32_t count);
    bool face(std::int32_t dir);
    bool grab(std::int32_t dir);
    bool drop();
    bool wait(std::int32_t ticks);
    bool stand();
    // After the last step: the report that ends the level must come while he leaves.
    bool finish();

private:
    bool tick(const Keys& keys);
    bool fail(std::string message);
    void pressKeys(const Keys& keys);
    std::uint8_t inputByte() const;
    bool releaseIfBlocked(std::int32_t dir);

    struct PlayerBefore {
        std::int32_t x, y, step, heading;
        bool standing;
    };
    PlayerBefore snapshot() const;
    bool moved(const PlayerBefore& before) const;
    bool arrivedNow(const PlayerBefore& before) const;

    PlaySession play_;
    Keys held_;
    bool recordInput_ = true;
    std::vector<std::uint8_t> bytes_;
    TickEnd end_ = TickEnd::None;
    std::int32_t reports_ = 0;
    std::optional<std::string> failure_;
};

// Called after every step with the state it left.
using StepObserver = std::function<void(const SolutionStep&, const GameState&)>;

// Starts a new game on the level (already read and checked as the game does), seeds the
// generator with the solution's seed, starts the level and the clock, then plays the steps. After
// the last step it lets the ticks run until the level ends, which must be by the exit.
SolutionRecording recordSolution(const Level& level, const Solution& solution, const SimSettings& settings = {},
                                 const StepObserver& observer = {});

} // namespace zx
