// One rule tick (no drawing, no sound) on a small level and on the largest level the editor
// makes, full of robots.

#include <benchmark/benchmark.h>

#include "common/level/direction.h"
#include "common/level/random.h"
#include "game/sim/play_session.h"

namespace zx {
namespace {

// A floor level with a wall border, scattered walls and arrows, and `robots` robots of all three
// kinds spread evenly; the player stands in the middle. Robots keep moving for ever: there are
// no bombs to remove them.
Level benchLevel(std::int32_t size, std::int32_t robots)
{
    Level level = makeEmptyLevel(size, size);
    RandomState layout;
    seedRandom(layout, 99);
    for (std::int32_t y = 0; y < size; ++y) {
        for (std::int32_t x = 0; x < size; ++x) {
            Cell& c = fieldCell(level, x, y);
            const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            const std::int32_t r = nextRandom(layout) % 100;
            setGroundType(c, border || r < 6 ? GroundWall : GroundFloor);
            if (!border && r >= 6 && r < 9) {
                setItemKind(c, ItemArrow);
                setItemAttr(c, static_cast<std::uint32_t>(r % 4));
            }
        }
    }
    // Robots on a regular grid of the inner fields, as many as asked.
    std::int32_t perRow = 1;
    while (perRow * perRow < robots) ++perRow;
    const std::int32_t spacing = (size - 2) / perRow;
    std::int32_t placed = 0;
    for (std::int32_t gy = 0; gy < perRow && placed < robots; ++gy) {
        for (std::int32_t gx = 0; gx < perRow && placed < robots; ++gx, ++placed) {
            const std::int32_t x = 1 + gx * spacing;
            const std::int32_t y = 1 + gy * spacing;
            Cell& field = fieldCell(level, x, y);
            field = Cell{GroundFloor} << 4;
            Cell& actor = actorCell(level, x, y);
            setActorKind(actor, ActorPinkRobot + static_cast<std::uint32_t>(placed % 3));
            setActorDir(actor, static_cast<std::uint32_t>(placed % 4));
        }
    }
    const std::int32_t mid = size / 2 + 1;
    Cell& start = fieldCell(level, mid, mid);
    start = (Cell{GroundFloor} << 4) | makeItem(ItemStart, 0, DirDown);
    Cell& startActor = actorCell(level, mid, mid);
    startActor = 0;
    setActorKind(startActor, ActorPlayerStart);
    return level;
}

void runTicks(benchmark::State& state, std::int32_t size, std::int32_t robots)
{
    PlaySession play;
    play.game.level = benchLevel(size, robots);
    seedRandom(play.random, 1);
    play.startLevel();
    TickOutputPort output;
    TickDrivers drivers{output, nullptr, nullptr};
    TickContext t = play.context();
    const GameState& g = play.game;

    // Past the robots' first waits, so every tick is a tick of busy robots.
    for (int i = 0; i < 64; ++i) runTick(t, drivers);
    for (auto _ : state) {
        runTick(t, drivers);
        benchmark::DoNotOptimize(g.robots.data());
    }
    std::int32_t walking = 0;
    for (const Robot& r : g.robots) walking += r.step != 0 ? 1 : 0;
    state.counters["robots"] = static_cast<double>(g.robotCount);
    state.counters["walking"] = static_cast<double>(walking); // a check that the robots are busy
}

void BM_RuleTick_40x40_20Robots(benchmark::State& state) { runTicks(state, 40, 20); }
void BM_RuleTick_256x256_4096Robots(benchmark::State& state) { runTicks(state, 256, 4096); }

BENCHMARK(BM_RuleTick_40x40_20Robots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuleTick_256x256_4096Robots)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zx

BENCHMARK_MAIN();
