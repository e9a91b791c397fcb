// Speed of the editor's drawing: a full repaint of the largest level at 1:8 (goal: under 16 ms, one
// frame) and the bitmap export of it (goal: under 1 s; its memory is measured with
// /usr/bin/time -v on `zxlc export`). The recovery copy of the largest level is written on the
// editor's own thread once a minute (goal: under 50 ms, a pause no one notices); it is written to
// the folder in $ZX_BENCH_DIR when set (a real disk: the flush to it is most of the cost), else to
// the temporary folder.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/bench_sheet.h"
#include "common/gfx/client_surface.h"
#include "common/gfx/graphics_file.h"
#include "common/gfx/sheet_map.h"
#include "common/level/level_checks.h"
#include "common/level/level_hints.h"
#include "common/level/random.h"
#include "common/ui/message_box.h"
#include "editor/bitmap_export.h"
#include "editor/field_drawing.h"
#include "editor/fresh_level.h"
#include "editor/recovery.h"
#include "editor/undo_history.h"

namespace {

using namespace zx;

using bench::benchSheet;

// The largest level: walls around a random floor, with an item and a figure on every seventh field.
Level bigLevel()
{
    Level level;
    RandomState random{};
    seedRandom(random, 7);
    fillFreshLevel(level, 256, 256, random);
    for (std::size_t i = 0; i < level.fields.size(); i += 7) {
        if (groundType(level.fields[i]) != GroundFloor) continue;
        setItemKind(level.fields[i], 1 + static_cast<std::uint32_t>(i % 11));
        level.actors[i] = 0x2;
    }
    return level;
}

// One repaint of the whole client area, the level scrolled to its top-left.
template <typename Redraw>
void repaintAtOneToEight(benchmark::State& state, Redraw redraw)
{
    const Level level = bigLevel();
    ClientSurface surface(1024, 1024, Palette{});
    IndexedImage fieldBuffer(FieldPixels, FieldPixels);
    const ViewPosition view{4, 0, 0};
    for (auto _ : state) {
        const FieldRange r = visibleFields(level, view, 1024, 1024);
        redraw(surface, level, benchSheet(), fieldBuffer, view, r.x0, r.y0, r.x1, r.y1);
        benchmark::DoNotOptimize(surface.pixels.row(0));
    }
}

void BM_RepaintLargestLevelAtOneToEight(benchmark::State& state) { repaintAtOneToEight(state, redrawFields); }
BENCHMARK(BM_RepaintLargestLevelAtOneToEight)->Unit(benchmark::kMillisecond);

// The same picture made by composing every field whole and stretching it: what the repaint did
// before it composed only the pixels it shows.
void BM_RepaintLargestLevelAtOneToEightStretched(benchmark::State& state)
{
    repaintAtOneToEight(state, redrawFieldsStretched);
}
BENCHMARK(BM_RepaintLargestLevelAtOneToEightStretched)->Unit(benchmark::kMillisecond);

void BM_ExportLargestLevel(benchmark::State& state)
{
    const Level level = bigLevel();
    GraphicsFile graphics;
    graphics.sheet = benchSheet();
    const auto path = std::filesystem::temp_directory_path() / "zx_editor_bench.bmp";
    SilentMessageBox silent;
    NullBitmapProgress progress;
    for (auto _ : state) benchmark::DoNotOptimize(exportLevelBitmap(level, graphics, path, progress, silent));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportLargestLevel)->Unit(benchmark::kMillisecond);

void BM_WriteRecoveryCopyOfLargestLevel(benchmark::State& state)
{
    const char* where = std::getenv("ZX_BENCH_DIR");
    const auto folder = (where && *where ? std::filesystem::path(where) : std::filesystem::temp_directory_path()) /
                        "zx_editor_bench_recovery";
    RecoveryCopy copy{"/home/someone/levels/big.zxl", "big.zxl", true, 0, bigLevel()};
    {
        RecoveryFolder recovery(folder);
        for (auto _ : state) {
            copy.level.fields[0] ^= 1; // each copy differs, as it does in use
            if (!recovery.write(copy)) state.SkipWithError("the copy could not be written");
        }
        recovery.end();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteRecoveryCopyOfLargestLevel)->Unit(benchmark::kMillisecond);

// The whole level check with the designer's hints, as Check Level runs it on the largest level
// (Pelko's start in a corner, so the walk to an exit covers the level).
void BM_CheckLargestLevelWithHints(benchmark::State& state)
{
    Level level = bigLevel();
    level.actors[257] = ActorPlayerStart;
    for (auto _ : state) {
        std::vector<LevelCheckProblem> problems = listLevelProblems(level);
        std::vector<LevelCheckProblem> hints = listLevelHints(level);
        benchmark::DoNotOptimize(problems.data());
        benchmark::DoNotOptimize(hints.data());
    }
}
BENCHMARK(BM_CheckLargestLevelWithHints)->Unit(benchmark::kMillisecond);

// Each step of a designer's work on the largest level: a stroke's worth of fields, recorded.
void BM_RecordUndoStepOfLargestLevel(benchmark::State& state)
{
    Level level = bigLevel();
    UndoHistory history;
    std::uint32_t i = 0;
    for (auto _ : state) {
        history.begin(level);
        for (std::uint32_t k = 0; k < 16; ++k) level.fields[(i * 16 + k) % level.fields.size()] ^= 1;
        history.commit(level, "Edit single field");
        ++i;
    }
    state.counters["history MB"] = static_cast<double>(history.bytes()) / (1 << 20);
}
BENCHMARK(BM_RecordUndoStepOfLargestLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
