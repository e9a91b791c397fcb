// What one tick costs the game window at its largest client area (774 × 568): the game's tick with
// the drawing it does into the client surface, then the conversion the window does to show it
// (palette indices to a 32-bit image, only where the picture changed). The "period_%" counter is the share of the default timer
// period (GameSpeedMS, 16 ms) one tick takes.

#include <benchmark/benchmark.h>

#include "bench/bench_game_window.h"
#include "common/qt/surface_image.h"

namespace zx {
namespace {

using bench::BenchWindow;

constexpr std::int32_t LargestClientWidth = 774;
constexpr std::int32_t LargestClientHeight = 568;

void reportShareOfPeriod(benchmark::State& state, const SimSettings& settings)
{
    // Seconds per iteration divided by the period, in percent.
    state.counters["period_%"] = benchmark::Counter(settings.GameSpeedMS / 1000.0 / 100.0,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// The tick as the game runs it: input, player, robots, contact, and the play field and the panel
// boxes it draws into the client surface.
struct TickingWindow {
    BenchWindow w{LargestClientWidth, LargestClientHeight};
    TickContext context = w.play.context();
    TickDrivers drivers{w.view};

    void tick()
    {
        // A player who has lost his lives ends the game; the benchmark keeps one going.
        if (w.play.game.lives <= 1) w.play.game.lives = 5;
        runTick(context, drivers);
    }
};

void BM_TickWithDrawing(benchmark::State& state)
{
    TickingWindow t;
    for (auto _ : state) {
        t.tick();
        benchmark::DoNotOptimize(t.w.view.surface().pixels.pixels().data());
    }
    reportShareOfPeriod(state, t.w.play.settings);
}
BENCHMARK(BM_TickWithDrawing)->Unit(benchmark::kMicrosecond);

// A frame that changed nowhere: only the comparison with the frame shown before.
void BM_DisplayConversion(benchmark::State& state)
{
    BenchWindow w(LargestClientWidth, LargestClientHeight);
    SurfaceImage image;
    for (auto _ : state) {
        const QImage& shown = image.convert(w.view.surface());
        benchmark::DoNotOptimize(shown.constBits());
    }
    reportShareOfPeriod(state, w.play.settings);
}
BENCHMARK(BM_DisplayConversion)->Unit(benchmark::kMicrosecond);

// Every pixel converted, as after a palette change or a new size.
void BM_DisplayConversionWhole(benchmark::State& state)
{
    BenchWindow w(LargestClientWidth, LargestClientHeight);
    SurfaceImage image;
    for (auto _ : state) {
        w.view.window().surface.palette[255].blue ^= 1;
        const QImage& shown = image.convert(w.view.surface());
        benchmark::DoNotOptimize(shown.constBits());
    }
    reportShareOfPeriod(state, w.play.settings);
}
BENCHMARK(BM_DisplayConversionWhole)->Unit(benchmark::kMicrosecond);

// The whole: what the window spends per tick at its largest.
void BM_TickDrawAndDisplay(benchmark::State& state)
{
    TickingWindow t;
    SurfaceImage image;
    for (auto _ : state) {
        t.tick();
        const QImage& shown = image.convert(t.w.view.surface());
        benchmark::DoNotOptimize(shown.constBits());
    }
    reportShareOfPeriod(state, t.w.play.settings);
}
BENCHMARK(BM_TickDrawAndDisplay)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zx

BENCHMARK_MAIN();
