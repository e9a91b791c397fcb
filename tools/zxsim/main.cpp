// zxsim: runs a level headless, tick by tick, exactly as the game's rules play it, and prints
// the game state as JSON.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/headless/game_script.h"
#include "game/headless/level_run.h"
#include "game/shell/game_files.h"
#include "game/sim/demo_file.h"
#include "tools/common/stderr_messages.h"
#include "tools/zxsim/game_command.h"
#include "tools/zxsim/graphics_path.h"
#include "tools/zxsim/png_output.h"
#include "tools/zxsim/run_options.h"
#include "tools/zxsim/shot.h"

namespace {

// Printed by "zxsim run" for help and after a wrong command line, together with the shot and game
// usage texts on help.
constexpr const char* Usage =
    "Usage: zxsim run LEVEL.zxl [options]\n"
    "\n"
    "Runs one level like a demonstration in the game: a new game (5 lives, energy 15, score 0),\n"
    "the level read with the game's checks, the generator seeded, the level started, then one\n"
    "tick report after another with the clock running, until the report that ends the run\n"
    "(lives 0, the time limit, or the 25th report counting the one in which the exit was\n"
    "reached) or until the tick limit. Options may stand before or after LEVEL.\n"
    "\n"
    "Options:\n"
    "  --demo FILE.dmo     The demonstration to play. Default: the level's path with \".dmo\" in\n"
    "                      place of its last four characters, if that file exists; otherwise\n"
    "                      no input at all, with seed 1.\n"
    "  --input HEX         Input bytes as hexadecimal pairs, one byte per tick, in place of a\n"
    "                      file: 1 right, 2 left, 4 up, 8 down, 16 act without moving (Shift),\n"
    "                      32 drop a bomb (Space), 64 walkBlocked, 128 give up a life (Escape).\n"
    "  --seed N            The seed for the generator with --input, or alone for a run\n"
    "                      without input (default 1).\n"
    "  --set KEY=VALUE     A setting of the settings file. The rules read GameSpeed (48),\n"
    "                      GameSpeedUT (3), GameSpeedMS (16), DispFrames (1), Joystick (0),\n"
    "                      MissionenEinAus (1) and ZeitlimitEinAus (1); the drawing reads\n"
    "                      DispFrames, MissionenEinAus and PerfDisplay (0); SizeMessage,\n"
    "                      ColorMessage, QuickHelp, SoundEffects, SoundEffWhen, Music, MidiFile,\n"
    "                      StartTrack and EndTrack are accepted and change nothing headless.\n"
    "  --lives N, --energy N, --score N\n"
    "                      Start values in place of the new game's.\n"
    "  --ticks N           Stop after at most N tick reports (default 20000, the most input a\n"
    "                      demonstration holds).\n"
    "  --trace             Print one JSON object per tick report; without it only the last.\n"
    "  --layers            Every object also holds width, height, the layers fields and actors\n"
    "                      as row-major arrays of unsigned cell values, wallDesign,\n"
    "                      floorDesign, timeLimitMs and mission.\n"
    "  --gfx FILE          The graphics file to draw with (default: Zarnix.gfx in the data\n"
    "                      directory: $ZARNIX_DATA_DIR, else ../share/zarnix beside zxsim's\n"
    "                      bin/, else the build's). A missing or unusable file is reported\n"
    "                      as the game reports it, and nothing is drawn.\n"
    "  --view WxH          The play field's size in fields (default 12x11, the start-up\n"
    "                      window's); the window is laid out as the game lays out a window\n"
    "                      showing that view.\n"
    "  --client WxH        The client area's size in pixels, in place of --view (576x432 is\n"
    "                      the start-up window's); laid out as the game lays out a window of\n"
    "                      that size. From 1 to 4096 each way.\n"
    "  --png DIR           Save the whole client area of the window, as the game shows it, after\n"
    "                      tick reports: RGB PNG files named by the report's number with five\n"
    "                      digits (DIR/00040.png). The window is painted whole before the first\n"
    "                      tick, as the game paints it when a level starts; then each tick draws\n"
    "                      what the game's tick draws (play field, flagged panel boxes, time).\n"
    "  --every N           With --png: only after every N-th report (default 1, each one).\n"
    "  --no-draw           Run the rules alone: nothing is drawn, so the drawing takes no\n"
    "                      random numbers. (The game draws the play field on every\n"
    "                      DispFrames-th tick, and while Pelko teleports his dissolving picture\n"
    "                      draws one random number per visible pixel.)\n"
    "  --help              Show this text.\n"
    "\n"
    "Each JSON object holds tick (the report's number, from 1), end (null, \"lives\",\n"
    "\"timelimit\" or \"exit\"), soundToPlay, levelKind, scoreAtTickStart, panelChanged, every\n"
    "field of the game state under its own name, robots as a list of objects, and what the\n"
    "drawing reads besides: the clock's latenessRing, latenessPos, clockStopped and\n"
    "pausedByUser, DemoMode (always 1: the run is played like a demonstration, and the play\n"
    "field shows the demonstration sign), the settings MissionenEinAus, ZeitlimitEinAus,\n"
    "PerfDisplay and DispFrames, and randomState, the generator's 64-bit state after the report.\n"
    "\n"
    "A level or demonstration that cannot be read prints the game's message on stderr and the\n"
    "exit code is the game's load result: 3 the file cannot be opened, 2 it is no level or\n"
    "demonstration or holds wrong data. A wrong command line exits with 1, a finished run with 0.\n";

int usageError(const std::string& what)
{
    // Always returns 1, the exit code for a wrong command line; load failures use 2 and 3 instead.
    std::cerr << "zxsim: " << what << "\n\n" << Usage;
    return 1;
}

// Loads the run's input into `demo` and seeds the generator. Returns the load result.
zx::LevelLoadResult loadInput(const zx::RunOptions& o, zx::MessageBoxPort& messages, zx::DemoInput& demo,
                              zx::RandomState& random)
{
    // The generator is seeded before any input source is chosen, so --input runs and runs without
    // input both use --seed or 1; the demonstration loaders also receive `random`.
    zx::seedRandom(random, o.seed.value_or(1));
    if (o.input) {
        // Each input byte serves one tick; the count of bytes becomes the demonstration's length.
        std::copy(o.input->begin(), o.input->end(), demo.bytes.begin());
        demo.length = static_cast<std::int32_t>(o.input->size());
        return zx::LevelLoadResult::Loaded;
    }
    zx::LevelLoadResult result = zx::LevelLoadResult::Loaded;
    std::filesystem::path file;
    // An explicit --demo wins over looking for a file beside the level.
    if (o.demoPath) {
        file = *o.demoPath;
        result = zx::loadDemonstrationFile(file, true, messages, demo, random);
    } else if (!o.seed) {
        const auto beside = zx::demonstrationPathFor(o.levelPath);
        std::error_code ec;
        // No path can be derived from the level's path, or the file does not exist: the run goes
        // ahead with no input and seed 1, reported as Loaded.
        if (!beside || !std::filesystem::exists(*beside, ec)) return result;
        file = *beside;
        // This loader is given the level's path, not `file`; `file` is kept only for the message
        // below.
        result = zx::loadDemonstration(o.levelPath, true, messages, demo, random);
    }
    // The game fails silently on a wrong magic; a tool should still say why it stopped.
    if (result == zx::LevelLoadResult::WrongData)
        std::cerr << "zxsim: " << file.string() << " is no demonstration file\n";
    // Loaded, WrongData or a failure to open; anything but Loaded becomes the exit code in run.
    return result;
}

int run(const zx::RunOptions& o)
{
    zx::StderrMessages messages;
    zx::HeadlessLevelRun run(o.settings);
    zx::GameState& g = run.game();
    // Overrides replace the new game's start values before the level is read and started.
    if (o.lives) g.lives = *o.lives;
    if (o.energy) g.energy = *o.energy;
    if (o.score) g.score = *o.score;

    // The level is read with the game's checks straight into the game state; a failed read returns
    // the load result (3 or 2) as the exit code.
    const zx::GameLevelRead read = zx::readLevelForGame(o.levelPath, true, messages, g.level);
    if (read.result != zx::LevelLoadResult::Loaded) return static_cast<int>(read.result);
    // The kind the file was read as is kept in the state and reported as levelKind.
    g.levelKind = static_cast<std::int32_t>(read.kind);

    const zx::LevelLoadResult demoResult = loadInput(o, messages, run.demo(), run.random());
    if (demoResult != zx::LevelLoadResult::Loaded) return static_cast<int>(demoResult);

    std::optional<zx::HeadlessView> view;
    // With --no-draw no view is asked for, so the drawing takes no random numbers; otherwise the
    // graphics path follows --gfx, the environment and the data directory.
    if (!o.noDraw) view = zx::HeadlessView{zx::graphicsFileFor(o.gfxPath), {o.clientWidth, o.clientHeight}};
    run.start(view, o.PerfDisplay, messages);
    zx::HeadlessWindow* window = run.window();
    // A graphics file without a sheet is only reported; the run continues and the rules play the
    // same.
    if (window && !window->hasSheet())
        std::cerr << "zxsim: drawing without a sheet: " << view->graphicsFile.string() << '\n';

    std::optional<zx::PngOutput> png;
    // PNG output needs a window, so --png has no effect together with --no-draw.
    if (o.pngDir && window) {
        png.emplace(*o.pngDir, o.pngEvery);
        std::string problem;
        // The directory is prepared before the first tick; if that fails the run stops with 1
        // before any tick is played.
        if (!png->prepare(problem)) {
            std::cerr << "zxsim: " << problem << '\n';
            return 1;
        }
        // The game paints its whole window when a level starts.
        window->view().paintWindow(true);
    }
    // The lambda reads the game state and drawing inputs as they are when it is called, so each
    // report shows the state after that tick.
    const auto report = [&](std::int32_t number, zx::TickEnd how, bool layers) {
        zx::writeStateJson(std::cout, g, zx::ReportInfo{number, how, layers, run.drawingInputs()});
    };

    // The timer only paces the game; here each tick message is handled as soon as it is due.
    std::int32_t reports = 0;
    zx::TickEnd end = zx::TickEnd::None;
    // Stops at the tick limit or at the first report whose end is not None. Example: --ticks 3
    // with no end gives reports 1, 2 and 3 and end null.
    while (reports < o.ticks && end == zx::TickEnd::None) {
        end = run.tick();
        ++reports;
        if (o.trace) report(reports, end, o.layers);
        // The report's number is passed so PngOutput can keep only every N-th report; a failed
        // save stops the run with 1.
        if (std::string problem; png && !png->afterReport(reports, window->view().surface(), problem)) {
            std::cerr << "zxsim: " << problem << '\n';
            return 1;
        }
    }
    // Without --trace only the last object is printed; with --ticks 0 the loop never runs, and one
    // object with tick 0 and end null is printed even with --trace.
    if (!o.trace || reports == 0) report(reports, end, o.layers);
    std::cout.flush();
    // A failed write to stdout turns a finished run into exit code 1.
    return std::cout ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The first argument selects among run, shot and game.
    if (argc < 2) return usageError("no command given");
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage << "\n" << zx::ShotUsage << "\n" << zx::GameCommandUsage << zx::GameScriptHelp;
        return 0;
    }
    // shot and game parse their own arguments and return their own exit codes.
    if (command == "shot") return zx::runShot(std::vector<std::string>(argv + 2, argv + argc));
    if (command == "game") return zx::runGameCommand(std::vector<std::string>(argv + 2, argv + argc));
    if (command != "run") return usageError("unknown command " + std::string(command));

    const std::vector<std::string> args(argv + 2, argv + argc);
    zx::RunOptions options;
    // parseRunOptions returns a problem text for a wrong command line, which becomes a usage error
    // with exit code 1.
    if (const auto problem = zx::parseRunOptions(args, options)) return usageError(*problem);
    // --help among the run options is handled only after the whole command line has parsed without
    // a problem.
    if (options.help) {
        std::cout << Usage << "\n" << zx::ShotUsage << "\n" << zx::GameCommandUsage << zx::GameScriptHelp;
        return 0;
    }
    return run(options);
}
