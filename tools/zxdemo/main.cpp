// zxdemo: plays a level's solution (content/solutions/README.md) at the keyboard and records it:
// as the input bytes zxsim replays, as a demonstration file for the game, or as the end state
// its replay reaches.

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/io/file_io.h"
#include "game/headless/end_state.h"
#include "game/shell/game_files.h"
#include "game/sim/demo_file.h"
#include "game/solution/solution_player.h"
#include "game/solution/solution_text.h"
#include "tools/common/stderr_messages.h"

namespace {

// Printed on stdout for --help, and on stderr after a usage error.
constexpr const char* Usage =
    "Usage: zxdemo COMMAND LEVEL.zxl SOLUTION.txt [OUT.dmo] [--verbose]\n"
    "\n"
    "Plays the solution on the level as a player at the keyboard would, with the game's rules\n"
    "and default settings (missions and time limits on), and records the input of every tick as\n"
    "a demonstration stores it: the keys held and walkBlocked.\n"
    "\n"
    "Commands:\n"
    "  input LEVEL.zxl SOLUTION.txt         Print the options that make zxsim replay the\n"
    "                                       solution: --seed N --input HEX\n"
    "  record LEVEL.zxl SOLUTION.txt OUT.dmo\n"
    "                                       Write the recording as a demonstration file.\n"
    "  end LEVEL.zxl SOLUTION.txt           Print how the recording ends when it is replayed with\n"
    "                                       the rules alone: the text kept beside the solution as\n"
    "                                       LevelNN.end (scripts/solution-ends.sh writes them all).\n"
    "  --help                               Show this text.\n"
    "\n"
    "  --verbose    After every step print on stderr where Pelko stands and what he carries.\n"
    "  --partial    Print or write the input recorded up to a step that fails, too (to replay\n"
    "               it with zxsim --trace while a solution is being written).\n"
    "\n"
    "Without --partial nothing is printed or written unless Pelko reaches the exit and the level\n"
    "ends there. A step that cannot be carried out is reported as SOLUTION.txt:LINE:COLUMN:\n"
    "message, with the tick and Pelko's field, and the exit code is 1. A level that cannot be\n"
    "read prints the game's message; the exit code is then the game's load result (3 cannot be\n"
    "opened, 2 no level or wrong data).\n";

// Every usage error exits with 1, the same code as a failed step.
int usageError(const std::string& what)
{
    std::cerr << "zxdemo: " << what << "\n\n" << Usage;
    return 1;
}

// Observer for --verbose, called after each step that succeeds. It prints the step's place and
// text in the solution file, then Pelko's state, and skips robot entries of kind 0.
void printStep(const zx::SolutionStep& step, const zx::GameState& g)
{
    std::cerr << step.at.line << ':' << step.at.column << ' ' << step.text << ": tick " << g.tickCount << ", Pelko at "
              << g.playerX << ' ' << g.playerY << " heading " << g.playerHeading << ", energy " << g.energy
              << ", lives " << g.lives << ", bombs " << g.bombs << ", repair sets " << g.repairSets << ", keys";
    for (const std::int32_t k : g.keys) std::cerr << ' ' << k;
    std::cerr << ", robots";
    for (const zx::Robot& r : g.robots)
        if (r.kind != 0) std::cerr << " [" << r.kind << ' ' << r.x << ' ' << r.y << ']';
    std::cerr << '\n';
}

// Each byte becomes two lowercase digits, so {0x0a, 0xff} becomes 0aff; pair holds the two digits
// and the terminating NUL.
std::string hex(const std::vector<std::uint8_t>& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    char pair[3];
    for (const std::uint8_t b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        out += pair;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool verbose = false;
    bool partial = false;
    // Flags may stand anywhere among the arguments. The lambda returns true for the two flags, so
    // they are removed and only positional arguments are counted below. --help is not removed, so
    // it works only as the command.
    std::erase_if(args, [&](const std::string& a) {
        if (a == "--verbose") return verbose = true;
        if (a == "--partial") return partial = true;
        return false;
    });
    if (args.empty()) return usageError("no command given");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage;
        return 0;
    }
    const bool record = command == "record";
    const bool end = command == "end";
    if (command != "input" && !record && !end) return usageError("unknown command " + command);
    // record takes the output path as a fourth argument; input and end take exactly three.
    if (args.size() != (record ? 4u : 3u)) return usageError("wrong number of arguments for " + command);
    const std::string& levelPath = args[1];
    const std::string& solutionPath = args[2];

    zx::StderrMessages messages;
    zx::Level level;
    const zx::GameLevelRead read = zx::readLevelForGame(levelPath, true, messages, level);
    // The load result doubles as the exit code; readLevelForGame has already reported the reason
    // through messages.
    if (read.result != zx::LevelLoadResult::Loaded) return static_cast<int>(read.result);

    const auto source = zx::readFileBytes(solutionPath);
    if (!source) {
        std::cerr << solutionPath << ": cannot be read\n";
        return 1;
    }
    // The bytes are viewed as text in place. All parse errors are printed before giving up, so one
    // run shows every mistake.
    const zx::SolutionParse parse =
        zx::parseSolution(std::string_view(reinterpret_cast<const char*>(source->data()), source->size()));
    for (const zx::SolutionError& e : parse.errors) std::cerr << zx::formatSolutionError(solutionPath, e) << '\n';
    if (!parse.errors.empty()) return 1;

    // Without --verbose an empty StepObserver is passed, and recordSolution calls the observer
    // only when one is set.
    const zx::SolutionRecording run =
        zx::recordSolution(level, parse.solution, {}, verbose ? zx::StepObserver(printStep) : zx::StepObserver());
    // A failure is reported even with --partial.
    if (run.failure) std::cerr << zx::formatSolutionError(solutionPath, *run.failure) << '\n';
    else if (verbose) std::cerr << "the level ends by the exit in tick report " << run.reports << '\n';
    // With --partial a failed run goes on to print or write what was recorded, but it still exits
    // with 1 at the end.
    if (run.failure && !partial) return 1;

    if (end) {
        // end never replays a partial recording.
        if (run.failure) return 1;
        // The end text comes from replaying the recorded seed and input bytes with the level's
        // kind, not from the state the recording left.
        std::cout << zx::replayEndState(level, static_cast<std::int32_t>(read.kind), run.seed, run.input);
        std::cout.flush();
        // Flushing before testing the stream makes a failed write end with exit code 1.
        return std::cout ? 0 : 1;
    }
    if (record) {
        // The input given here is already trimmed, so trailing ticks without keys are not stored.
        if (!zx::writeDemonstration(args[3], run.seed, run.input)) {
            std::cerr << args[3] << ": cannot be written\n";
            return 1;
        }
    } else {
        std::cout << "--seed " << run.seed << " --input " << hex(run.input) << '\n';
        std::cout.flush();
        if (!std::cout) return 1;
    }
    return run.failure ? 1 : 0;
}
