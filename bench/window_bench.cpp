// One whole frame of the game window as a tick that changes everything draws it: the play field
// with robots, every panel box and every key slot, at the start-up client size and at the largest;
// and the conversion of the client area to RGB, which the display does for every frame shown.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_game_window.h"

namespace zx {
namespace {

using bench::BenchWindow;

void BM_FullFrame(benchmark::State& state)
{
    BenchWindow w(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state) {
        w.drawFrame();
        benchmark::DoNotOptimize(w.view.surface().pixels.pixels().data());
    }
}
BENCHMARK(BM_FullFrame)->Args({576, 432})->Args({774, 568})->Unit(benchmark::kMicrosecond);

// The panel's share: every box and key slot.
void BM_PanelBoxes(benchmark::State& state)
{
    BenchWindow w(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state) {
        DrawStatusPanel(w.view.window().surfaces(), w.play.game, w.play.settings);
        benchmark::DoNotOptimize(w.view.surface().pixels.pixels().data());
    }
}
BENCHMARK(BM_PanelBoxes)->Args({576, 432})->Args({774, 568})->Unit(benchmark::kMicrosecond);

void BM_ClientToRgb(benchmark::State& state)
{
    BenchWindow w(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(state.range(0) * state.range(1) * 3));
    for (auto _ : state) {
        toRgb(w.view.surface(), rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_ClientToRgb)->Args({576, 432})->Args({774, 568})->Unit(benchmark::kMicrosecond);

// The same as 32-bit pixels, the form a display widget takes most readily.
void BM_ClientToXrgb32(benchmark::State& state)
{
    BenchWindow w(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    std::vector<std::uint32_t> xrgb(static_cast<std::size_t>(state.range(0) * state.range(1)));
    for (auto _ : state) {
        toXrgb32(w.view.surface(), xrgb);
        benchmark::DoNotOptimize(xrgb.data());
    }
}
BENCHMARK(BM_ClientToXrgb32)->Args({576, 432})->Args({774, 568})->Unit(benchmark::kMicrosecond);

// The goal: a full frame and its conversion within 1% of the default tick period (48 ms).
void BM_FullFrameAndRgb(benchmark::State& state)
{
    BenchWindow w(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(state.range(0) * state.range(1) * 3));
    for (auto _ : state) {
        w.drawFrame();
        toRgb(w.view.surface(), rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_FullFrameAndRgb)->Args({576, 432})->Args({774, 568})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zx

BENCHMARK_MAIN();
