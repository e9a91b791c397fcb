#pragma once
// The level solver: searches for moves of a player at the keyboard (walk, grab, drop, wait,
// stand) that win a level for one seed of the random generator, playing the real rules on
// copies of the game. What it finds is a solution in the solutions' own text, checked by
// playing it once more from the start with the solution player.
//
// Runs on any thread; a tool or the editor cancels it through the flag it passes.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/level/level.h"
#include "game/sim/sim_settings.h"
#include "game/solution/solution_text.h"

namespace zx {

inline constexpr double DefaultSolveSeconds = 30.0;

struct SolveOptions {
    double seconds = DefaultSolveSeconds; // the budget for one seed
    // The games kept waiting to be tried may take this much memory; beyond it the least
    // promising are dropped (the search is then no longer complete).
    std::size_t memoryBytes = std::size_t{1} << 30;
    SimSettings settings; // the rules as the game's defaults play them: missions and time limits on
};

enum class SolveOutcome {
    Found,      // a win, checked by the solution player
    NotFound,   // the budget ran out, or the search gave up on moves it could not try
    Unsolvable, // every state the moves reach was tried: no win for this seed
    Cancelled,
};

struct SolveResult {
    std::uint32_t seed = 1;
    SolveOutcome outcome = SolveOutcome::NotFound;
    Solution solution;          // the steps, for Found
    std::string text;           // the solution as a solution file holds it, for Found
    std::int32_t ticks = 0;     // tick reports until the level ended by the exit
    std::int32_t moves = 0;     // steps in the solution
    std::int32_t waitTicks = 0; // ticks the solution spends in `wait` steps
    std::int32_t slackMs = -1;  // the time limit left over at the exit; -1 without a time limit
    std::int64_t states = 0;    // games tried (after the moves that could be carried out)
    double seconds = 0;
    std::string note; // for NotFound: why the search stopped
};

struct SolveProgress {
    std::uint32_t seed = 1;
    std::int64_t states = 0;    // of this seed so far
    double seconds = 0;         // of this seed so far
    std::int32_t seedsDone = 0; // by solveSeeds: seeds finished, and how many there are
    std::int32_t seedCount = 1;
};
// Called now and then from the thread that searches.
using SolveProgressCallback = std::function<void(const SolveProgress&)>;

// One seed. The level must be one the game accepts (checkLevelForGame).
SolveResult solveLevel(const Level& level, std::uint32_t seed, const SolveOptions& options,
                       const std::atomic<bool>& cancel, const SolveProgressCallback& progress = {});

// Several seeds on `workers` threads; the results come in the order of `seeds`. The callback
// is called by one thread at a time.
std::vector<SolveResult> solveSeeds(const Level& level, const std::vector<std::uint32_t>& seeds,
                                    const SolveOptions& options, std::int32_t workers, const std::atomic<bool>& cancel,
                                    const SolveProgressCallback& progress = {});

// The steps as a solution file writes them: "seed N" on the first line, then the moves.
std::string formatSolution(const Solution& solution);

const char* outcomeWord(SolveOutcome outcome);

} // namespace zx
