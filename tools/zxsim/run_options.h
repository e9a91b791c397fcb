#pragma once
// The command line of `zxsim run`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/sim_settings.h"
#include "game/view/window_layout.h"

namespace zx {

// The largest view --view accepts, in fields either way, and the largest client area --client
// accepts, in pixels.
inline constexpr std::int32_t MaxViewFields = 256;
inline constexpr std::int32_t MaxClientPixels = 4096;

// Without --ticks a run stops after this many reports: the most input a demonstration holds.
inline constexpr std::int32_t DefaultTickLimit = 20000;

struct RunOptions {
    std::string levelPath;
    std::optional<std::string> demoPath;            // --demo
    std::optional<std::vector<std::uint8_t>> input; // --input
    std::optional<std::uint32_t> seed;              // --seed
    SimSettings settings;                           // --set
    std::int32_t PerfDisplay = 0;                   // --set PerfDisplay=1: the performance meter
    std::optional<std::int32_t> lives;
    std::optional<std::int32_t> energy;
    std::optional<std::int32_t> score;
    std::int32_t ticks = DefaultTickLimit;
    bool trace = false;
    bool layers = false;
    bool noDraw = false;
    std::optional<std::string> gfxPath; // --gfx; default: the data directory's graphics file
    // The client area, in pixels: the start-up window's; --view gives it as the size that shows
    // a view of so many fields, --client as it is.
    std::int32_t clientWidth = StartClientWidth;
    std::int32_t clientHeight = StartClientHeight;
    std::optional<std::string> pngDir; // --png: the whole client area as PNG files
    std::int32_t pngEvery = 1;         // --every: after every N-th report
    bool help = false;
};

// Parses the arguments after "run"; options may stand before or after the level. Returns a
// description of the first problem, or nothing when the line is good.
std::optional<std::string> parseRunOptions(const std::vector<std::string>& args, RunOptions& out);

// "WxH", each a number from 1 to `most`.
bool parseSize(std::string_view text, std::int32_t most, std::int32_t& width, std::int32_t& height);

} // namespace zx
