// What the solver lives on: ticks of a headless game, with and without a copy of the game at
// every move (as the search copies it at each branch point), the copy alone on a small level and
// on the largest one, and the whole search on three of our levels for seed 1.
//
// The levels are read from the build's data directory (ZARNIX_DATA_DIR or the path compiled in).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/level/level_file.h"
#include "game/solution/solution_player.h"
#include "game/solve/solver.h"
#include "game/solve/state_hash.h"

namespace zx {
namespace {

std::filesystem::path dataDirectory()
{
    const char* fromEnvironment = std::getenv("ZARNIX_DATA_DIR");
    return fromEnvironment != nullptr ? fromEnvironment : ZARNIX_BENCH_DATA_DIR;
}

Level shippedLevel(int number)
{
    const std::string name = (number < 10 ? "Level0" : "Level") + std::to_string(number) + ".zxl";
    LevelReadOutcome read = readLevelFile(dataDirectory() / name);
    return read.status == LevelReadStatus::Ok ? std::move(read.level) : Level{};
}

// The largest level: floor all over, a wall border, the player in the middle.
Level largestLevel()
{
    Level level = makeEmptyLevel(256, 256);
    for (std::int32_t y = 0; y < 256; ++y)
        for (std::int32_t x = 0; x < 256; ++x)
            setGroundType(fieldCell(level, x, y), x == 0 || y == 0 || x == 255 || y == 255 ? GroundWall : GroundFloor);
    setItemKind(fieldCell(level, 128, 128), ItemStart);
    setActorKind(actorCell(level, 128, 128), ActorPlayerStart);
    return level;
}

bool skipWithoutLevel(benchmark::State& state, const Level& level)
{
    if (level.width > 0) return false;
    state.SkipWithError("the level is not built: build the target zx_levels first");
    return true;
}

// A move of eight ticks (one field's walk) with no key: the robots go on as in a search.
void ticks(benchmark::State& state, int number, bool copyAtEachMove)
{
    const Level level = shippedLevel(number);
    if (skipWithoutLevel(state, level)) return;
    KeyboardPlayer player(level, 1, {}, false);
    std::int64_t played = 0;
    for (auto _ : state) {
        const std::int32_t before = player.reports();
        if (copyAtEachMove) {
            KeyboardPlayer next = player;
            next.wait(8);
            benchmark::DoNotOptimize(next.state().robots.data());
            player = std::move(next);
        } else {
            player.wait(8);
        }
        played += player.reports() - before;
        // A robot may take his lives, and a demonstration holds 20000 ticks: start again.
        if (player.end() != TickEnd::None || player.reports() > 19000) {
            state.PauseTiming();
            player = KeyboardPlayer(level, 1, {}, false);
            state.ResumeTiming();
        }
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}

void BM_Ticks(benchmark::State& state) { ticks(state, static_cast<int>(state.range(0)), false); }
void BM_TicksCopyingEachMove(benchmark::State& state) { ticks(state, static_cast<int>(state.range(0)), true); }
BENCHMARK(BM_Ticks)->Arg(3)->Arg(8)->Arg(12);
BENCHMARK(BM_TicksCopyingEachMove)->Arg(3)->Arg(8)->Arg(12);

void copyGame(benchmark::State& state, const Level& level)
{
    if (skipWithoutLevel(state, level)) return;
    const KeyboardPlayer player(level, 1, {}, false);
    for (auto _ : state) {
        KeyboardPlayer copy = player;
        benchmark::DoNotOptimize(copy.state().level.fields.data());
    }
    state.counters["cells"] = static_cast<double>(level.fields.size());
}

void BM_CopyGameLevel12(benchmark::State& state) { copyGame(state, shippedLevel(12)); }
void BM_CopyGameLargest(benchmark::State& state) { copyGame(state, largestLevel()); }
BENCHMARK(BM_CopyGameLevel12);
BENCHMARK(BM_CopyGameLargest);

void BM_RuleStateHashLevel12(benchmark::State& state)
{
    const Level level = shippedLevel(12);
    if (skipWithoutLevel(state, level)) return;
    const KeyboardPlayer player(level, 1, {}, false);
    for (auto _ : state) benchmark::DoNotOptimize(ruleStateHash(player));
}
BENCHMARK(BM_RuleStateHashLevel12);

// The whole search for seed 1; states/s is the solver's own speed.
void BM_Solve(benchmark::State& state)
{
    const Level level = shippedLevel(static_cast<int>(state.range(0)));
    if (skipWithoutLevel(state, level)) return;
    SolveOptions options;
    options.seconds = 60;
    const std::atomic<bool> cancel{false};
    SolveResult r;
    for (auto _ : state) r = solveLevel(level, 1, options, cancel);
    state.counters["found"] = r.outcome == SolveOutcome::Found ? 1 : 0;
    state.counters["states"] = static_cast<double>(r.states);
    state.counters["states/s"] = r.seconds > 0 ? static_cast<double>(r.states) / r.seconds : 0;
}
BENCHMARK(BM_Solve)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace zx

BENCHMARK_MAIN();
