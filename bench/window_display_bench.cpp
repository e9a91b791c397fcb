// What one tick costs the game window at its largest client area (774 × 568): the game's tick with
// the drawing it does into the client surface, then what the window does to show it (finds where
// the picture changed, and draws only there, palette indices to 32-bit pixels), at 1 × and
// enlarged 3 ×.
// The "period_%" counter is the share of the default timer period (GameSpeedMS, 16 ms) one tick
// takes; a whole tick (GameSpeed, 48 ms) is three of them.

#include <benchmark/benchmark.h>

#include "bench/bench_game_window.h"
#include "common/qt/surface_image.h"

#include <QPainter>

namespace zx {
namespace {

using bench::BenchWindow;

constexpr std::int32_t LargestClientWidth = 774;
constexpr std::int32_t LargestClientHeight = 568;

void reportShareOfPeriod(benchmark::State& state, const SimSettings& settings)
{
    // Seconds per iteration divided by the period, in percent.
    state.counters["period_%"] =
        benchmark::Counter(settings.GameSpeedMS / 1000.0 / 100.0,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

// What the window's paint does with a frame: the region its changed pieces make, then each
// rectangle of it drawn into a window-sized image, as Qt's raster back buffer receives it (the
// copy to the X server is the system's, not measured). Returns the pixels drawn.
double paintChanges(SurfaceImage& image, QImage& backBuffer, double& rectangles)
{
    const QRegion region = pieceRegion(image.changed(), QPointF(0, 0), 1.0);
    QPainter painter(&backBuffer);
    double drawn = 0;
    for (const QRect& piece : region) {
        image.draw(painter, QPoint(0, 0), piece);
        drawn += static_cast<double>(piece.width()) * piece.height();
    }
    rectangles += region.rectCount();
    return drawn;
}

// A frame that changed nowhere: only the comparison with the frame shown before.
void BM_DisplayOfAnUnchangedFrame(benchmark::State& state)
{
    BenchWindow w(LargestClientWidth, LargestClientHeight);
    SurfaceImage image;
    for (auto _ : state) {
        image.takeFrame(w.view.surface());
        benchmark::DoNotOptimize(image.changed().data());
    }
    reportShareOfPeriod(state, w.play.settings);
}
BENCHMARK(BM_DisplayOfAnUnchangedFrame)->Unit(benchmark::kMicrosecond);

// Every pixel drawn, as after a palette change, a new size or a new factor, at 1 × and enlarged.
void BM_DisplayWhole(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    BenchWindow w(LargestClientWidth, LargestClientHeight);
    SurfaceImage image;
    image.takeFrame(w.view.surface(), scale);
    QImage backBuffer(image.size(), QImage::Format_RGB32);
    double rectangles = 0;
    for (auto _ : state) {
        w.view.window().surface.palette[255].blue ^= 1;
        image.takeFrame(w.view.surface(), scale);
        paintChanges(image, backBuffer, rectangles);
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    reportShareOfPeriod(state, w.play.settings);
}
BENCHMARK(BM_DisplayWhole)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The whole: what the window spends per tick at its largest, with the picture enlarged by the
// argument (each surface pixel k × k pixels of the device).
void BM_TickDrawAndDisplay(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    TickingWindow t;
    SurfaceImage image;
    image.takeFrame(t.w.view.surface(), scale);
    QImage backBuffer(image.size(), QImage::Format_RGB32);
    double rectangles = 0;
    for (auto _ : state) {
        t.tick();
        image.takeFrame(t.w.view.surface(), scale);
        paintChanges(image, backBuffer, rectangles);
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    reportShareOfPeriod(state, t.w.play.settings);
}
BENCHMARK(BM_TickDrawAndDisplay)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Finding a tick's changes alone.
void BM_DisplayOfATick(benchmark::State& state)
{
    TickingWindow t;
    SurfaceImage image;
    for (auto _ : state) {
        state.PauseTiming();
        t.tick();
        state.ResumeTiming();
        image.takeFrame(t.w.view.surface(), 3);
        benchmark::DoNotOptimize(image.changed().data());
    }
    reportShareOfPeriod(state, t.w.play.settings);
}
BENCHMARK(BM_DisplayOfATick)->Unit(benchmark::kMicrosecond);

// The display's whole share of a tick as the window does it: the tick's changes found, then the
// region they make drawn, enlarged by the argument.
void BM_DisplayAndPaintOfATick(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    TickingWindow t;
    SurfaceImage image;
    image.takeFrame(t.w.view.surface(), scale);
    QImage backBuffer(image.size(), QImage::Format_RGB32);
    double drawn = 0;
    double rectangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.tick();
        state.ResumeTiming();
        image.takeFrame(t.w.view.surface(), scale);
        drawn += paintChanges(image, backBuffer, rectangles);
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    reportShareOfPeriod(state, t.w.play.settings);
    // How much of the picture a tick draws, in percent, and in how many rectangles.
    state.counters["drawn_%"] =
        benchmark::Counter(drawn * 100.0 / (static_cast<double>(backBuffer.width()) * backBuffer.height()),
                           benchmark::Counter::kAvgIterations);
    state.counters["rectangles"] = benchmark::Counter(rectangles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DisplayAndPaintOfATick)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zx

BENCHMARK_MAIN();
