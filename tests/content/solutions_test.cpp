#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "common/io/file_io.h"
#include "game/headless/end_state.h"
#include "game/shell/game_files.h"
#include "game/sim/demo_file.h"
#include "game/solution/solution_player.h"
#include "game/solution/solution_text.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// The attract mode ends a demonstration after 60 seconds; at 48 ms a tick, with room for late
// ticks, the level must be over by this report.
constexpr int AttractModeReports = 1150;

fs::path dataDir()
{
    const char* dir = std::getenv("ZARNIX_DATA_DIR");
    return dir ? fs::path(dir) : fs::path();
}

std::string levelName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", number);
    return name;
}

struct ZxsimEnd {
    int exitCode = -1;
    std::string end;  // "exit", "lives", "timelimit" or "null"
    int reports = -1; // the report that ended the run
    std::string output;
};

// Runs zxsim and reads how its last report ended.
ZxsimEnd runZxsim(const std::string& args)
{
    const test::ToolRun run = test::runTool(ZXSIM_PATH, "run " + args);
    ZxsimEnd out;
    out.exitCode = run.exitCode;
    out.output = run.out;
    // Each report starts {"tick":N,"end":null or {"tick":N,"end":"exit" and so on.
    const std::string head = "{\"tick\":";
    if (out.output.rfind(head, 0) != 0) return out;
    std::size_t pos = head.size();
    const std::size_t comma = out.output.find(',', pos);
    if (comma == std::string::npos) return out;
    out.reports = std::stoi(out.output.substr(pos, comma - pos));
    const std::string endKey = ",\"end\":";
    if (out.output.compare(comma, endKey.size(), endKey) != 0) return out;
    pos = comma + endKey.size();
    const std::size_t after = out.output.find(',', pos);
    if (after == std::string::npos) return out;
    out.end = out.output.substr(pos, after - pos);
    if (out.end.size() >= 2 && out.end.front() == '"') out.end = out.end.substr(1, out.end.size() - 2);
    return out;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Line by line: "  " for a line both have, "-" for the kept one, "+" for the one now.
std::string lineDiff(const std::string& kept, const std::string& now)
{
    const std::vector<std::string> a = lines(kept);
    const std::vector<std::string> b = lines(now);
    std::string out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) {
            out += "  " + a[i] + "\n";
            continue;
        }
        if (i < a.size()) out += "- " + a[i] + "\n";
        if (i < b.size()) out += "+ " + b[i] + "\n";
    }
    return out;
}

// The end state kept beside the solution against the one the replay reaches now.
void expectEndAsKept(const std::string& name, const std::string& now)
{
    const fs::path kept = fs::path(ZX_SOLUTIONS_DIR) / (name + ".end");
    const auto bytes = readFileBytes(kept);
    const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    if (text == now) return;
    ADD_FAILURE() << name << " ends otherwise than " << kept.string() << (bytes ? "" : " (missing)")
                  << " keeps (- kept, + now):\n"
                  << lineDiff(text, now)
                  << "If the change to the rules is meant, write the texts again with scripts/solution-ends.sh "
                     "and review their diff.";
}

// Every level text in the source tree: the build writes each one, and each must have a solution.
std::vector<int> levelNumbers()
{
    std::vector<int> out;
    for (int n = 1; n <= 99; ++n)
        if (fs::exists(fs::path(ZX_LEVELS_DIR) / (levelName(n) + ".txt"))) out.push_back(n);
    return out;
}

class Solutions : public ::testing::TestWithParam<int> {};

// Each level's solution, played at the keyboard and recorded, then replayed by zxsim as a
// demonstration with the rules alone: it must end the level by the exit.
TEST_P(Solutions, ReachTheExit)
{
    const std::string name = levelName(GetParam());
    const fs::path levelPath = dataDir() / (name + ".zxl");
    const fs::path solutionPath = fs::path(ZX_SOLUTIONS_DIR) / (name + ".txt");

    SilentMessageBox silent;
    Level level;
    const GameLevelRead read = readLevelForGame(levelPath, true, silent, level);
    ASSERT_EQ(read.result, LevelLoadResult::Loaded)
        << levelPath << " is missing or broken: the build writes it (target zx_levels)";
    const auto text = readFileBytes(solutionPath);
    ASSERT_TRUE(text) << solutionPath;
    const SolutionParse parse =
        parseSolution(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    for (const SolutionError& e : parse.errors) ADD_FAILURE() << formatSolutionError(solutionPath.string(), e);
    ASSERT_TRUE(parse.errors.empty());

    const SolutionRecording run = recordSolution(level, parse.solution);
    ASSERT_FALSE(run.failure) << name << " cannot be finished by its solution: "
                              << formatSolutionError(solutionPath.string(), *run.failure);
    ASSERT_TRUE(run.reachedExit());

    test::TempDir dir;
    const fs::path demo = dir / (name + ".dmo");
    ASSERT_TRUE(writeDemonstration(demo, run.seed, run.input));
    const ZxsimEnd replay = runZxsim(levelPath.string() + " --no-draw --demo " + demo.string());
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(replay.end, "exit") << name << " replayed by zxsim: " << replay.output;
    EXPECT_EQ(replay.reports, run.reports) << name;

    expectEndAsKept(name, replayEndState(level, static_cast<std::int32_t>(read.kind), run.seed, run.input));
}

INSTANTIATE_TEST_SUITE_P(Levels, Solutions, ::testing::ValuesIn(levelNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) { return levelName(p.param); });

class Demonstrations : public ::testing::TestWithParam<int> {};

// The demonstration beside its level, as the attract mode plays it.
TEST_P(Demonstrations, ReachTheExitWithinTheAttractModesMinute)
{
    const std::string name = levelName(GetParam());
    const fs::path levelPath = dataDir() / (name + ".zxl");
    ASSERT_TRUE(fs::exists(dataDir() / (name + ".dmo"))) << "the build writes it (target zx_levels)";

    const ZxsimEnd rules = runZxsim(levelPath.string() + " --no-draw");
    ASSERT_EQ(rules.exitCode, 0) << rules.output;
    EXPECT_EQ(rules.end, "exit") << rules.output;
    EXPECT_LE(rules.reports, AttractModeReports);
}

// The demonstration is its level's solution recorded, so it ends as the solution does.
TEST_P(Demonstrations, EndAsKeptBesideTheSolution)
{
    const std::string name = levelName(GetParam());
    SilentMessageBox silent;
    HeadlessLevelRun run(SimSettings{});
    const GameLevelRead read = readLevelForGame(dataDir() / (name + ".zxl"), true, silent, run.game().level);
    ASSERT_EQ(read.result, LevelLoadResult::Loaded);
    run.game().levelKind = static_cast<std::int32_t>(read.kind);
    ASSERT_EQ(loadDemonstrationFile(dataDir() / (name + ".dmo"), true, silent, run.demo(), run.random()),
              LevelLoadResult::Loaded);
    run.start(std::nullopt, 0, silent);
    expectEndAsKept(name, playToEnd(run, DemoInputSize));
}

// Drawn with the shipped graphics in the start-up window's view: the play field's random draws
// (a teleporting Pelko dissolves) then take part, as in the game.
TEST_P(Demonstrations, ReachTheExitDrawnWithTheShippedGraphics)
{
    const fs::path gfx = dataDir() / "Zarnix.gfx";
    if (!fs::exists(gfx)) GTEST_SKIP() << gfx << " is not built";
    const std::string name = levelName(GetParam());
    const fs::path levelPath = dataDir() / (name + ".zxl");

    const ZxsimEnd drawn = runZxsim(levelPath.string() + " --gfx " + gfx.string() + " --view 12x11");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
    EXPECT_EQ(drawn.end, "exit") << drawn.output;
    EXPECT_LE(drawn.reports, AttractModeReports);
}

INSTANTIATE_TEST_SUITE_P(Levels, Demonstrations, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) { return levelName(p.param); });

} // namespace
} // namespace zx
