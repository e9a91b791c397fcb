// What one tick costs the game window at its largest client area (774 × 568): the game's tick with
// the drawing it does into the client surface, then the conversion the window does to show it
// (palette indices to a 32-bit image, only where the picture changed), at 1 × and enlarged 3 ×.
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

// The whole: what the window spends per tick at its largest, with the picture enlarged by the
// argument (each surface pixel k × k pixels of the image the window copies to the screen).
void BM_TickDrawAndDisplay(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    TickingWindow t;
    SurfaceImage image;
    for (auto _ : state) {
        t.tick();
        const QImage& shown = image.convert(t.w.view.surface(), scale);
        benchmark::DoNotOptimize(shown.constBits());
    }
    reportShareOfPeriod(state, t.w.play.settings);
}
BENCHMARK(BM_TickDrawAndDisplay)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The display's own share at a factor: one tick's changes converted and enlarged.
void BM_DisplayOfATick(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    TickingWindow t;
    SurfaceImage image;
    for (auto _ : state) {
        state.PauseTiming();
        t.tick();
        state.ResumeTiming();
        const QImage& shown = image.convert(t.w.view.surface(), scale);
        benchmark::DoNotOptimize(shown.constBits());
    }
    reportShareOfPeriod(state, t.w.play.settings);
}
BENCHMARK(BM_DisplayOfATick)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Every pixel converted and enlarged, as after a palette change, a new size or a new factor.
void BM_DisplayConversionWholeScaled(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    BenchWindow w(LargestClientWidth, LargestClientHeight);
    SurfaceImage image;
    for (auto _ : state) {
        w.view.window().surface.palette[255].blue ^= 1;
        const QImage& shown = image.convert(w.view.surface(), scale);
        benchmark::DoNotOptimize(shown.constBits());
    }
    reportShareOfPeriod(state, w.play.settings);
}
BENCHMARK(BM_DisplayConversionWholeScaled)->Arg(3)->Unit(benchmark::kMicrosecond);

// What the paint then copies: the enlarged picture drawn whole into a window-sized image, as
// Qt's raster back buffer receives it (the copy to the X server is the system's, not measured).
void BM_PaintCopy(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    BenchWindow w(LargestClientWidth, LargestClientHeight);
    SurfaceImage image;
    const QImage& shown = image.convert(w.view.surface(), scale);
    QImage backBuffer(shown.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&backBuffer);
        painter.drawImage(0, 0, shown);
        painter.end();
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    reportShareOfPeriod(state, w.play.settings);
}
BENCHMARK(BM_PaintCopy)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The display's whole share of a tick as the window does it: the tick's changes converted and
// enlarged, then the changed pieces (or, on a busy tick, the whole picture) copied into the back
// buffer.
void BM_DisplayAndPaintOfATick(benchmark::State& state)
{
    const auto scale = static_cast<std::int32_t>(state.range(0));
    TickingWindow t;
    SurfaceImage image;
    QImage backBuffer(image.convert(t.w.view.surface(), scale).size(), QImage::Format_RGB32);
    double copied = 0;
    double pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.tick();
        state.ResumeTiming();
        const QImage& shown = image.convert(t.w.view.surface(), scale);
        QPainter painter(&backBuffer);
        // As the window asks for them: past 16 pieces, the whole picture.
        const std::vector<QRect> whole{shown.rect()};
        const std::vector<QRect>& shownPieces = image.changed().size() > 16 ? whole : image.changed();
        for (const QRect& piece : shownPieces) {
            painter.drawImage(piece.topLeft(), shown, piece);
            copied += static_cast<double>(piece.width()) * piece.height();
        }
        pieces += static_cast<double>(image.changed().size());
        painter.end();
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    reportShareOfPeriod(state, t.w.play.settings);
    // How much of the picture a tick changes, in percent.
    state.counters["copied_%"] = benchmark::Counter(
        copied * 100.0 / (static_cast<double>(backBuffer.width()) * backBuffer.height()), benchmark::Counter::kAvgIterations);
    state.counters["pieces"] = benchmark::Counter(pieces, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DisplayAndPaintOfATick)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zx

BENCHMARK_MAIN();
