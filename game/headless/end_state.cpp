/*
 * Turns a finished headless run into a fixed-order text. playToEnd ticks a started run until it
 * ends or reaches a limit, endStateText writes one line per value, and layerChecksum folds each
 * level layer into eight hex digits. replayEndState sets up a fresh run from a level, a seed and
 * input bytes, then passes it to playToEnd.
 */
#include "game/headless/end_state.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace zx {

namespace {

const char* endWord(TickEnd end)
{
    switch (end) {
    case TickEnd::None: return "none";
    case TickEnd::Lives: return "lives";
    case TickEnd::TimeLimit: return "timelimit";
    case TickEnd::Exit: return "exit";
    }
    // Reached only for a value outside the four named ones.
    return "none";
}

template <std::size_t N>
void list(std::ostream& out, const char* name, const std::array<std::int32_t, N>& values)
{
    out << name;
    for (const std::int32_t v : values) out << ' ' << v;
    out << '\n';
}

std::string hex(std::uint32_t value)
{
    std::array<char, 12> text{};
    // Eight lowercase hex digits, zero-padded.
    std::snprintf(text.data(), text.size(), "%08x", static_cast<unsigned>(value));
    return text.data();
}

} // namespace

std::uint32_t layerChecksum(const std::vector<Cell>& cells)
{
    // Starts from the FNV offset basis, so an empty layer gives 811c9dc5.
    std::uint32_t hash = 2166136261u;
    for (const Cell cell : cells) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (cell >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    }
    return hash;
}

std::string endStateText(const GameState& g, std::int32_t reports, TickEnd end)
{
    std::ostringstream out;
    // The line order is fixed; reordering the lines would change every stored end-state text at
    // once.
    out << "report " << reports << '\n';
    out << "end " << endWord(end) << '\n';
    out << "tick " << g.tickCount << '\n';
    out << "score " << g.score << '\n';
    out << "lives " << g.lives << '\n';
    out << "energy " << g.energy << '\n';
    out << "time " << g.elapsedMs << " ms\n";
    out << "player " << g.playerX << ' ' << g.playerY << '\n';
    list(out, "keys", g.keys);
    out << "bombs " << g.bombs << '\n';
    out << "repair sets " << g.repairSets << '\n';
    list(out, "padlocks opened", g.padlocksOpened);
    list(out, "diamonds collected", g.diamondsCollected);
    list(out, "robots destroyed", g.robotsDestroyed);
    out << "mission done " << g.missionDone << '\n';
    out << "fields " << hex(layerChecksum(g.level.fields)) << '\n';
    out << "actors " << hex(layerChecksum(g.level.actors)) << '\n';
    return out.str();
}

std::string playToEnd(HeadlessLevelRun& run, std::int32_t tickLimit)
{
    std::int32_t reports = 0;
    TickEnd end = TickEnd::None;
    // Each tick is one report, including the one that ends the run. A limit of 0 or less runs no
    // tick and reports 0 with end none.
    while (reports < tickLimit && end == TickEnd::None) {
        end = run.tick();
        ++reports;
    }
    return endStateText(run.game(), reports, end);
}

std::string replayEndState(const Level& level, std::int32_t levelKind, std::uint32_t seed,
                           std::span<const std::uint8_t> input)
{
    HeadlessLevelRun run(SimSettings{});
    run.game().level = level;
    run.game().levelKind = levelKind;
    // Seeding comes before start, so the run draws the recording's random sequence.
    seedRandom(run.random(), seed);
    // Input longer than the demonstration buffer is cut to the buffer's size.
    const std::size_t length = std::min(input.size(), run.demo().bytes.size());
    std::copy_n(input.begin(), length, run.demo().bytes.begin());
    run.demo().length = static_cast<std::int32_t>(length);
    SilentMessageBox silent;
    // A SilentMessageBox is passed as the message box handler for the run.
    run.start(std::nullopt, 0, silent);
    // At most DemoInputSize reports are run.
    return playToEnd(run, DemoInputSize);
}

} // namespace zx
