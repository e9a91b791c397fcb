// A game recorded in the game program replays exactly: Level03 played at the keyboard through the
// scripted host with its recording on, then its file played by zxsim, state by state.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/io/file_io.h"
#include "game/headless/game_script.h"
#include "game/headless/state_json.h"
#include "game/shell/game_files.h"
#include "game/sim/demo_file.h"
#include "game/solution/solution_player.h"
#include "game/solution/solution_text.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

fs::path dataDir()
{
    const char* dir = std::getenv("ZARNIX_DATA_DIR");
    return dir ? fs::path(dir) : fs::path();
}

// A report without what only the window shows (the clock's lateness, the demonstration sign):
// the game state, the level's layers and the generator.
std::string gameStateOf(const std::string& report)
{
    std::string out = report;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const std::size_t from = out.find(",\"latenessRing\"");
    const std::size_t to = out.find(",\"randomState\"");
    if (from != std::string::npos && to != std::string::npos && to > from) out.erase(from, to - from);
    // The report's number and end are the runner's, not the game's.
    const std::size_t state = out.find("\"soundToPlay\"");
    if (state != std::string::npos) out.erase(0, state);
    return out;
}

// The keys of a solution's input byte, as the script names them, each with its bit.
struct KeyBit {
    std::uint8_t bit;
    const char* key;
};
constexpr KeyBit Keys[] = {{DemoRight, "RIGHT"}, {DemoLeft, "LEFT"},   {DemoUp, "UP"},        {DemoDown, "DOWN"},
                           {DemoShift, "SHIFT"}, {DemoSpace, "SPACE"}, {DemoEscape, "ESCAPE"}};

TEST(RecordedGame, Level03PlayedAndRecordedReplaysInZxsimTickForTick)
{
    const fs::path levelSource = dataDir() / "Level03.zxl";
    SilentMessageBox silent;
    Level level;
    ASSERT_EQ(readLevelForGame(levelSource, true, silent, level).result, LevelLoadResult::Loaded)
        << levelSource << " is missing: the build writes it (target zx_levels)";
    const auto text = readFileBytes(fs::path(ZX_SOLUTIONS_DIR) / "Level03.txt");
    ASSERT_TRUE(text);
    const SolutionParse parse =
        parseSolution(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    ASSERT_TRUE(parse.errors.empty());
    // The keys a player presses to solve the level; the recorded game has its own seed, so the
    // robots may run otherwise and the run may end otherwise: what matters is that it replays.
    const std::vector<std::uint8_t> keys = recordSolution(level, parse.solution).input;
    ASSERT_FALSE(keys.empty());

    // A program directory with the level alone, so the game ends with it.
    test::TempDir dir;
    fs::copy_file(levelSource, dir / "Level03.zxl");
    fs::copy_file(dataDir() / "Zarnix.gfx", dir / "Zarnix.gfx");

    ScriptedGame game(ScriptOptions{dir.path().string(), std::nullopt});
    const auto run = [&game](const std::string& script) {
        const std::vector<std::string> problems = game.run(script);
        ASSERT_TRUE(problems.empty()) << problems.front();
    };
    // Start the level, then record it: the game asks before it starts the level again.
    run("time 4711\nfile Level03.zxl\ncommand start-at-level\ntick 7\nanswer yes\nfile played.dmo\ncommand record\n");
    ASSERT_TRUE(game.shell()->recording());

    std::vector<std::string> played;
    std::uint8_t held = 0;
    for (std::size_t tick = 0; game.shell()->recording() && tick < 4000; ++tick) {
        const std::uint8_t wanted = tick < keys.size() ? keys[tick] : 0;
        std::string script;
        for (const KeyBit& k : Keys) {
            if ((wanted & k.bit) && !(held & k.bit)) script += std::string("keydown ") + k.key + "\n";
            if (!(wanted & k.bit) && (held & k.bit)) script += std::string("keyup ") + k.key + "\n";
        }
        held = wanted;
        run(script + "tick 1\n");
        std::ostringstream report;
        DrawingInputs drawing;
        drawing.randomState = game.shell()->random().state;
        writeStateJson(report, game.shell()->game(),
                       ReportInfo{static_cast<std::int32_t>(tick + 1), TickEnd::None, true, drawing});
        played.push_back(report.str());
    }
    ASSERT_FALSE(game.shell()->recording()) << "the level did not end within the ticks given";

    const test::ToolRun replay = test::runTool(
        ZXSIM_PATH, "run " + (dir / "Level03.zxl").string() + " --demo " + (dir / "played.dmo").string() + " --gfx " +
                        (dir / "Zarnix.gfx").string() + " --trace --layers --ticks " + std::to_string(played.size()));
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    std::vector<std::string> replayed;
    std::istringstream lines(replay.out);
    for (std::string line; std::getline(lines, line);) replayed.push_back(line);

    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        const std::string want = gameStateOf(played[i]);
        const std::string got = gameStateOf(replayed[i]);
        if (want == got) continue;
        std::size_t at = 0;
        while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
        const std::size_t from = at > 80 ? at - 80 : 0;
        FAIL() << "report " << i + 1 << " differs:\n  played   ..." << want.substr(from, 160) << "\n  replayed ..."
               << got.substr(from, 160);
    }
    // The player reached the exit, and zxsim's run ends with the report in which the game's did.
    EXPECT_EQ(replayed.back().rfind("{\"tick\":" + std::to_string(played.size()) + ",\"end\":\"exit\"", 0), 0u)
        << replayed.back().substr(0, 40);
}

} // namespace
} // namespace zx
