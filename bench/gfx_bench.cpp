// Speed of the blit primitives, the font, boxes and the client surface (copies from the back buffer
// and the conversion to RGB for display). Goal for the game: a whole frame and its conversion in
// well under 1% of the default tick period (0.48 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_sheet.h"
#include "common/gfx/back_buffer.h"
#include "common/gfx/blit.h"
#include "common/gfx/box.h"
#include "common/gfx/client_surface.h"
#include "common/gfx/font.h"
#include "common/gfx/sheet_map.h"

namespace {

using namespace zx;

using bench::benchSheet;

IndexedImage startUpBackBuffer() { return IndexedImage(556, 384); }

void BM_BlitOpaqueTile(benchmark::State& state)
{
    IndexedImage back = startUpBackBuffer();
    const BlitParams params = blitParams(benchSheet(), back);
    for (auto _ : state) {
        BlitOpaque(params, 544, 256, 32, 32, 100, 100);
        benchmark::DoNotOptimize(back.row(100)[100]);
    }
}
BENCHMARK(BM_BlitOpaqueTile);

void BM_BlitTransparentFigure(benchmark::State& state)
{
    IndexedImage back = startUpBackBuffer();
    const BlitParams params = blitParams(benchSheet(), back);
    for (auto _ : state) {
        BlitTransparent(params, 64, 64, 32, 64, 100, 100);
        benchmark::DoNotOptimize(back.row(100)[100]);
    }
}
BENCHMARK(BM_BlitTransparentFigure);

void BM_BlitDissolveFigure(benchmark::State& state)
{
    IndexedImage back = startUpBackBuffer();
    const BlitParams params = blitParams(benchSheet(), back);
    RandomState random{};
    for (auto _ : state) {
        BlitDissolve(params, 64, 0, 32, 64, 100, 100, 5, random);
        benchmark::DoNotOptimize(back.row(100)[100]);
    }
}
BENCHMARK(BM_BlitDissolveFigure);

void BM_DrawFontTextCentred(benchmark::State& state)
{
    IndexedImage back = startUpBackBuffer();
    const BlitParams params = blitParams(benchSheet(), back);
    for (auto _ : state) {
        DrawFontTextCentred(params, "Continue with F3", 100, 200);
        benchmark::DoNotOptimize(back.row(100)[200]);
    }
}
BENCHMARK(BM_DrawFontTextCentred);

void BM_DrawBoxFilled(benchmark::State& state)
{
    IndexedImage back = startUpBackBuffer();
    const BlitParams params = blitParams(benchSheet(), back);
    for (auto _ : state) {
        DrawBox(params, 100, 100, 224, 128, 1, 0, true);
        benchmark::DoNotOptimize(back.row(100)[100]);
    }
}
BENCHMARK(BM_DrawBoxFilled);

// What a play-field frame costs in blits: one tile per field of the view plus the scroll column
// and row, an item on every third field, edge marks on every fifth, twelve figures, then the copy
// to the window. (The real frame is composed by the play-field renderer; this measures the
// primitives under the same load.) Arguments: view width and height in fields.
void BM_PlayFieldBlitLoad(benchmark::State& state)
{
    const auto viewW = static_cast<std::int32_t>(state.range(0));
    const auto viewH = static_cast<std::int32_t>(state.range(1));
    const BackBufferSize size = backBufferSize(viewW, viewH, 0, 0);
    IndexedImage back(size.width, size.height);
    ClientSurface client(viewW * 32 + 180, viewH * 32 + 70, Palette{});
    const BlitParams params = blitParams(benchSheet(), back);
    for (auto _ : state) {
        BlitOpaque(params, 864, 352, 32, 32, 0, 0);
        int n = 0;
        for (std::int32_t c = 0; c <= viewW; ++c) {
            for (std::int32_t r = 0; r <= viewH; ++r, ++n) {
                BlitOpaque(params, 544 + 32 * (n % 10), 256, 32, 32, 32 * c, 32 * r);
                if (n % 5 == 0) BlitTransparent(params, 896, 256, 32, 8, 32 * c, 32 * r);
                if (n % 3 == 0) BlitTransparent(params, 144 + 24 * (n % 10), 416, 24, 24, 32 * c + 4, 32 * r + 4);
            }
        }
        for (int f = 0; f < 12; ++f)
            BlitTransparent(params, 64 + 32 * (f % 4), 64 * (f % 4), 32, 64, 40 * f, 32 * (f % 8));
        BitBlt(client, 12, 12, 32 * viewW, 32 * viewH, back, 5, 7);
        benchmark::DoNotOptimize(client.pixels.row(12)[12]);
    }
}
BENCHMARK(BM_PlayFieldBlitLoad)->Args({12, 11})->Args({18, 15});

// The start picture stretched into a small window's play field.
void BM_StretchBltStartPicture(benchmark::State& state)
{
    IndexedImage back = startUpBackBuffer();
    ClientSurface client(442, 332, Palette{});
    for (auto _ : state) {
        StretchBlt(client, 12, 12, 352, 352, back, 0, 0, 352, 320);
        benchmark::DoNotOptimize(client.pixels.row(12)[12]);
    }
}
BENCHMARK(BM_StretchBltStartPicture);

// Arguments: client width and height (start-up size and the largest).
void BM_SurfaceToRgb(benchmark::State& state)
{
    ClientSurface client(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
                         Palette{});
    for (std::size_t i = 0; i < client.pixels.pixels().size(); ++i)
        client.pixels.pixels()[i] = static_cast<std::uint8_t>(i * 31);
    std::vector<std::uint8_t> rgb(client.pixels.pixels().size() * 3);
    for (auto _ : state) {
        toRgb(client, rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(rgb.size()));
}
BENCHMARK(BM_SurfaceToRgb)->Args({576, 432})->Args({774, 568});

void BM_SurfaceToXrgb32(benchmark::State& state)
{
    ClientSurface client(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
                         Palette{});
    for (std::size_t i = 0; i < client.pixels.pixels().size(); ++i)
        client.pixels.pixels()[i] = static_cast<std::uint8_t>(i * 31);
    std::vector<std::uint32_t> xrgb(client.pixels.pixels().size());
    for (auto _ : state) {
        toXrgb32(client, xrgb);
        benchmark::DoNotOptimize(xrgb.data());
    }
}
BENCHMARK(BM_SurfaceToXrgb32)->Args({576, 432})->Args({774, 568});

} // namespace

BENCHMARK_MAIN();
