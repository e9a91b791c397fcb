#pragma once
// The command line of `zxsim run`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/sim/sim_settings.h"

namespace zx {

// Without --ticks a run stops after this many reports: the most input a demonstration holds.
inline constexpr std::int32_t DefaultTickLimit = 20000;

struct RunOptions {
    std::string levelPath;
    std::optional<std::string> demoPath;           // --demo
    std::optional<std::vector<std::uint8_t>> input; // --input
    std::optional<std::uint32_t> seed;              // --seed
    SimSettings settings;                           // --set
    std::optional<std::int32_t> lives;
    std::optional<std::int32_t> energy;
    std::optional<std::int32_t> score;
    std::int32_t ticks = DefaultTickLimit;
    bool trace = false;
    bool layers = false;
    bool noDraw = false;
    bool help = false;
};

// Parses the arguments after "run"; options may stand before or after the level. Returns a
// description of the first problem, or nothing when the line is good.
std::optional<std::string> parseRunOptions(const std::vector<std::string>& args, RunOptions& out);

} // namespace zx
