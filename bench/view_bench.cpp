// Speed of the play field: one frame of RenderPlayField's composition with robots around Pelko,
// at the start-up view (12 × 11 fields) and the largest (18 × 15), with and without the overlays
// and while Pelko dissolves in a teleport (one random number per visible pixel). The whole frame
// with the panel and its conversion for display has to stay well under 0.48 ms (1% of a tick).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_sheet.h"
#include "common/gfx/back_buffer.h"
#include "common/gfx/sheet_map.h"
#include "game/view/play_field.h"

namespace {

using namespace zx;

using bench::benchSheet;

// A 40 × 40 level of floor and walls with holes, items on every third field, and 20 robots of all
// kinds in the fields around Pelko (walking, turning, one destroyed), Pelko walking right in the
// middle.
GameState benchGame()
{
    GameState g;
    g.level = makeEmptyLevel(40, 40);
    for (std::int32_t y = 0; y < 40; ++y) {
        for (std::int32_t x = 0; x < 40; ++x) {
            Cell& c = fieldCell(g.level, x, y);
            const std::int32_t n = (x * 7 + y * 11) % 23;
            if (n == 0) continue; // a hole
            setGroundType(c, n == 1 ? GroundWall : GroundFloor);
            setVariant(c, static_cast<std::uint32_t>(n % 10));
            if (n % 3 == 0 && n != 1)
                c |= makeItem(static_cast<std::uint32_t>(1 + n % 11), 0, static_cast<std::uint32_t>(n));
            if (n == 5) setEdgeMark(c, EdgeUp, EdgeMarkTeleport);
        }
    }
    g.playerX = 20;
    g.playerY = 20;
    g.playerHeading = 12;
    g.playerTargetHeading = 12;
    g.playerStep = 3;
    updatePlayerPixels(g);
    for (std::int32_t i = 0; i < 20; ++i) {
        Robot r;
        r.kind = 1 + i % 3;
        if (i == 7) r.kind += 16 + (4 << 16);
        r.x = r.targetX = 14 + (i * 5) % 13;
        r.y = r.targetY = 15 + (i * 3) % 11;
        r.heading = r.targetHeading = (i * 4) % 16 + (i % 5 == 0 ? 1 : 0);
        r.step = i % 8;
        g.robots.push_back(r);
        actorCell(g.level, r.x, r.y) = RobotHere | static_cast<Cell>(i);
    }
    g.robotCount = static_cast<std::int32_t>(g.robots.size());
    g.tickCount = 1234;
    return g;
}

void composeFrames(benchmark::State& state, const GameState& g, const PlayFieldInputs& in)
{
    const auto viewWidth = static_cast<std::int32_t>(state.range(0));
    const auto viewHeight = static_cast<std::int32_t>(state.range(1));
    const BackBufferSize size = backBufferSize(viewWidth, viewHeight, 0, 0);
    IndexedImage back(size.width, size.height);
    const BlitParams params = blitParams(benchSheet(), back);
    RandomState random{1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComposePlayField(params, viewWidth, viewHeight, g, in, random));
        benchmark::DoNotOptimize(back.row(0)[0]);
    }
}

void BM_PlayFieldWithRobots(benchmark::State& state) { composeFrames(state, benchGame(), PlayFieldInputs{}); }
BENCHMARK(BM_PlayFieldWithRobots)->Args({12, 11})->Args({18, 15});

void BM_PlayFieldWithOverlays(benchmark::State& state)
{
    PlayFieldInputs in;
    in.DemoMode = 1;
    in.PerfDisplay = 1;
    in.lateness = {{0, 4, 8, 12, 18, 0, 4, 8, 12, 18}, 3};
    in.clockStopped = 1;
    in.pausedByUser = 1;
    composeFrames(state, benchGame(), in);
}
BENCHMARK(BM_PlayFieldWithOverlays)->Args({12, 11})->Args({18, 15});

void BM_PlayFieldTeleporting(benchmark::State& state)
{
    GameState g = benchGame();
    g.playerStep = 0;
    updatePlayerPixels(g);
    g.playerSequence = makeSequence(SequenceTeleport, 5);
    composeFrames(state, g, PlayFieldInputs{});
}
BENCHMARK(BM_PlayFieldTeleporting)->Args({12, 11})->Args({18, 15});

} // namespace

BENCHMARK_MAIN();
