// zxsolve: searches for moves that win a level, playing the game's rules, and prints them as a
// solution (content/solutions/README.md), or the figures of many seeds for tools.

#include <atomic>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "common/level/level_checks.h"
#include "common/level/level_file.h"
#include "game/shell/game_files.h"
#include "game/solve/solver.h"
#include "tools/common/stderr_messages.h"
#include "tools/zxsolve/solve_report.h"
#include "tools/zxsolve/terminal.h"

namespace {

constexpr const char* Usage =
    "Usage: zxsolve LEVEL.zxl [--seed N | --seeds N] [--time-limit S] [--json]\n"
    "\n"
    "Searches for moves that win the level, with the game's rules and default settings\n"
    "(missions and time limits on): Pelko reaches the exit with the mission done, within the\n"
    "time limit, without losing a life. The moves are the steps of a solution (walk, grab,\n"
    "face, drop, wait, stand); the robots follow the random generator, so a level is won for\n"
    "one seed at a time.\n"
    "\n"
    "  --seed N          Solve for seed N (default 1) and print the solution, which\n"
    "                    zxdemo record and zxdemo end take as it is.\n"
    "  --seeds N         Solve for the seeds 1 to N on both cores and print one line of\n"
    "                    figures per seed and \"won on X of N seeds (median T ticks)\".\n"
    "  --time-limit S    The search's budget per seed in seconds (default 30).\n"
    "  --json            Print the figures as JSON instead (with the solutions).\n"
    "  --help            Show this text.\n"
    "\n"
    "A seed is \"found\" (with a solution checked by playing it again), \"not found\" when the\n"
    "budget ran out or the search could not try everything, or \"unsolvable\" only when every\n"
    "state its moves reach was tried without a win. Progress is shown on standard error when\n"
    "it is a terminal.\n"
    "\n"
    "JSON: an object with\n"
    "  level          the level's path as given\n"
    "  time_limit_s   the budget per seed\n"
    "  seeds          one object per seed, in order:\n"
    "    seed           the seed\n"
    "    result         \"found\", \"not found\", \"unsolvable\" or \"cancelled\"\n"
    "    ticks          tick reports until the level ends by the exit (25 reports of\n"
    "                   leaving included), as zxdemo end counts them; null unless found\n"
    "    moves          steps in the solution; null unless found\n"
    "    wait_ticks     ticks the solution spends in wait steps; null unless found\n"
    "    slack_ms       the time limit left at the end in ms; null without a time limit\n"
    "    states         games the search tried\n"
    "    seconds        the search's time\n"
    "    note           why a seed was not found (empty otherwise)\n"
    "    solution       the solution text; null unless found\n"
    "  won            seeds found\n"
    "  of             seeds tried\n"
    "  median_ticks   the median ticks of the seeds found (the lower middle one); null if none\n"
    "\n"
    "Exit code: 0 when a win was found for every seed asked, 1 when not, 2 for wrong options\n"
    "or a level the game refuses (with the game's message).\n";

// The returned 2 becomes the exit code the usage text gives for wrong options.
int usageError(const std::string& what)
{
    std::cerr << "zxsolve: " << what << "\n\n" << Usage;
    return 2;
}

// The whole text must be one number that fits uint32; empty text, a sign or spaces are refused.
bool readNumber(const std::string& text, std::uint32_t& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// stod skips leading spaces and accepts forms like "1e2" (100). `used` refuses trailing text, and
// 0 < value < 1e7 refuses zero, negatives, infinity and NaN. Out-of-range text throws, and that
// ends in false.
bool readSeconds(const std::string& text, double& value)
{
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && value > 0 && value < 1e7;
    } catch (...) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string levelPath;
    std::uint32_t seed = 1;
    std::uint32_t seedCount = 0;
    bool json = false;
    bool seedGiven = false;
    zx::SolveOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // There is no KEY=VALUE form here: --seed=3 is reported as an unknown option. The value is
        // whatever argument follows, even one starting with '-'.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::cout << Usage;
            return 0;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v || !readNumber(*v, seed)) return usageError("--seed needs a number");
            seedGiven = true;
        } else if (a == "--seeds") {
            const std::string* v = value();
            // seedCount 0 stands for single-seed mode, so --seeds 0 is refused with the
            // out-of-range counts.
            if (!v || !readNumber(*v, seedCount) || seedCount == 0 || seedCount > 100000)
                return usageError("--seeds needs a number from 1 to 100000");
        } else if (a == "--time-limit") {
            const std::string* v = value();
            if (!v || !readSeconds(*v, options.seconds)) return usageError("--time-limit needs a number of seconds");
        } else if (a.starts_with("-")) {
            return usageError("unknown option " + a);
        } else if (levelPath.empty()) {
            levelPath = a;
        } else {
            return usageError("more than one level given");
        }
    }
    if (levelPath.empty()) return usageError("no level given");
    // Refused in either order, since seedCount is nonzero only after a valid --seeds.
    if (seedGiven && seedCount > 0) return usageError("--seed and --seeds cannot be combined");

    zx::StderrMessages messages;
    zx::Level level;
    const zx::GameLevelRead read = zx::readLevelForGame(levelPath, true, messages, level);
    if (read.result != zx::LevelLoadResult::Loaded) {
        // The game's message is all it says; the reason it refused the level helps a designer.
        const zx::LevelReadOutcome file = zx::readLevelFile(levelPath);
        // The file is read again only to describe the refusal. If it cannot be read, or
        // checkLevelForGame names no problem, only the game's own message stands, and the exit
        // code is 2 either way.
        if (file.status == zx::LevelReadStatus::Ok)
            if (const auto problem = zx::checkLevelForGame(file.level))
                std::cerr << "zxsolve: " << levelPath << ": " << zx::describe(*problem) << '\n';
        return 2;
    }

    // For --seeds N the list is 1..N; otherwise it holds the one seed, 1 unless --seed gave
    // another.
    std::vector<std::uint32_t> seeds;
    if (seedCount > 0)
        for (std::uint32_t s = 1; s <= seedCount; ++s) seeds.push_back(s);
    else seeds.push_back(seed);

    const bool showProgress = zx::stderrIsTerminal();
    // The leading \r returns to the start of the line, so each report overwrites the previous one.
    const zx::SolveProgressCallback progress = [](const zx::SolveProgress& p) {
        std::cerr << "\rzxsolve: " << p.seedsDone << " of " << p.seedCount << " seeds done; seed " << p.seed << ": "
                  << p.states << " states, " << static_cast<std::int64_t>(p.seconds) << " s   " << std::flush;
    };
    // `cancel` is const and stays false, so nothing here stops the search early.
    const std::atomic<bool> cancel{false};
    zx::SolveReport report;
    report.level = levelPath;
    report.seconds = options.seconds;
    report.results =
        zx::solveSeeds(level, seeds, options, 2, cancel, showProgress ? progress : zx::SolveProgressCallback());
    // \033[K clears the rest of the progress line, so later output starts on an empty line.
    if (showProgress) std::cerr << "\r\033[K" << std::flush;

    bool allFound = true;
    // `seeds` is never empty, so allFound is true only when every result was Found.
    for (const zx::SolveResult& r : report.results) allFound = allFound && r.outcome == zx::SolveOutcome::Found;

    if (json) {
        std::cout << zx::reportJson(report);
    } else if (seedCount == 0) {
        // In single-seed mode the one result is front(). A found solution goes to standard output
        // after a "; " figures line, while a miss goes to standard error only.
        const zx::SolveResult& r = report.results.front();
        if (r.outcome == zx::SolveOutcome::Found) std::cout << "; " << zx::seedLine(r) << '\n' << r.text;
        else std::cerr << "zxsolve: " << zx::seedLine(r) << '\n';
    } else {
        for (const zx::SolveResult& r : report.results) std::cout << zx::seedLine(r) << '\n';
        std::cout << zx::summaryLine(report.results) << '\n';
    }
    std::cout.flush();
    // A failed write to standard output gives exit code 2, even when every seed was found.
    if (!std::cout) return 2;
    return allFound ? 0 : 1;
}
