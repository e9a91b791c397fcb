#include "tools/zxlc/level_to_text.h"

#include <array>

#include "common/level/item_ranges.h"
#include "tools/zxlc/level_legend.h"
#include "tools/zxlc/level_text_build.h"

namespace zx {

namespace {

// The map character that shows the field's ground and item, if the legend has one.
char itemSymbol(Cell field)
{
    const std::uint32_t kind = itemKind(field);
    const std::uint32_t attr = itemAttr(field);
    const auto element = elementOfItemKind(kind);
    if (!element) return '.';
    if (kind == ItemTeleport || kind == ItemExit) return legendSymbol(*element, 0).value_or('.');
    return legendSymbol(*element, attr).value_or('.');
}

bool isRobot(Cell actor) { return actorKind(actor) >= ActorPinkRobot && actorKind(actor) <= ActorGreenRobot; }

std::uint32_t directionOf(std::uint32_t value) { return value < DirectionCount ? value : 0; }

// Map, start and robot lines, and links: everything but the grids and the cell lines.
LevelText describeLevel(const Level& level)
{
    LevelText t;
    t.wallDesign = level.wallDesign;
    t.floorDesign = level.floorDesign;
    t.timeLimitMs = level.timeLimitMs;
    t.mission = level.mission;
    t.map.at = {1, 1};
    t.map.rows.assign(static_cast<std::size_t>(level.height), std::string(static_cast<std::size_t>(level.width), '.'));

    bool pelkoShown = false;
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const Cell field = fieldCell(level, x, y);
            const Cell actor = actorCell(level, x, y);
            char& c = t.map.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const std::uint32_t ground = groundType(field);
            if (ground != GroundFloor) {
                c = ground == GroundWall ? '#' : '_';
                continue;
            }
            c = itemSymbol(field);
            // One start field shows Pelko; any other is written as a restart point and its cell
            // line says the rest.
            if (c == 'S' && pelkoShown) c = 's';
            if (c == 'S') {
                pelkoShown = true;
                t.starts.push_back({std::nullopt, std::nullopt, directionOf(itemPhase(field)), {}});
            } else if (c == 's') {
                t.starts.push_back({x, y, directionOf(itemPhase(field)), {}});
            }
            if (!isRobot(actor) || c == 'S' || c == 's' || c == 'E') continue;
            const std::uint32_t colour = actorKind(actor) - ActorPinkRobot;
            if (c == '.') {
                c = *legendSymbol(ElementRobot, colour);
                t.robots.push_back({x, y, std::nullopt, directionOf(actorDir(actor)), {}});
            } else {
                t.robots.push_back({x, y, colour, directionOf(actorDir(actor)), {}});
            }
        }
    }
    // Links in column order, as the re-check visits them.
    for (std::int32_t x = 0; x < level.width; ++x) {
        for (std::int32_t y = 0; y < level.height; ++y) {
            const Cell field = fieldCell(level, x, y);
            if (!isStartTeleport(field)) continue;
            const Cell actor = actorCell(level, x, y);
            const auto dx = static_cast<std::int32_t>(teleportDestX(actor));
            const auto dy = static_cast<std::int32_t>(teleportDestY(actor));
            const auto symbolAt = [&](std::int32_t cx, std::int32_t cy) {
                return t.map.rows[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)];
            };
            if (symbolAt(x, y) == 'T' && dx < level.width && dy < level.height && symbolAt(dx, dy) == 'T')
                t.links.push_back({x, y, dx, dy, {}});
        }
    }
    return t;
}

// Floor and wall patterns wherever the automatic ones (from `automatic`) differ.
TextGrid patternGrid(const Level& level, const LevelText& t, const Level& automatic)
{
    TextGrid g;
    g.at = {1, 1};
    g.rows.assign(t.map.rows.size(), std::string(static_cast<std::size_t>(level.width), AutomaticMark));
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const char symbol = t.map.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const std::uint32_t v = variant(fieldCell(level, x, y));
            char& c = g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (symbol == '#') {
                if (v != variant(fieldCell(automatic, x, y))) c = gridDigitChar(v);
            } else if (symbol != '_' && v < FloorVariantCount) {
                c = gridDigitChar(v);
            }
        }
    }
    return g;
}

TextGrid phaseGrid(const Level& level, const LevelText& t)
{
    TextGrid g;
    g.at = {1, 1};
    g.rows.assign(t.map.rows.size(), std::string(static_cast<std::size_t>(level.width), AutomaticMark));
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const auto e = legendEntry(t.map.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            const std::uint32_t phases = e->element == ElementBomb && e->first == 1
                                             ? ExplosiveBombPhaseCount
                                             : Elements[static_cast<std::size_t>(e->element)].phaseCount;
            const std::uint32_t phase = itemPhase(fieldCell(level, x, y));
            if (phase < phases) g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = gridDigitChar(phase);
        }
    }
    return g;
}

std::size_t differingCells(const Level& a, const Level& b)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.fields.size(); ++i)
        n += (a.fields[i] != b.fields[i] || a.actors[i] != b.actors[i]) ? 1 : 0;
    return n;
}

// What a candidate costs the reader beyond the plain text: its grid rows, and its cell lines
// counted twice, since a grid row says more than a line of raw values.
std::size_t readingCost(const LevelText& t, std::size_t cellLines)
{
    const std::size_t grid = t.map.rows.size() + 2;
    return 2 * cellLines + (t.patterns.present() ? grid : 0) + (t.phases.present() ? grid : 0);
}

} // namespace

LevelText levelToText(const Level& level)
{
    const auto cells =
        static_cast<std::size_t>(std::max(level.width, 0)) * static_cast<std::size_t>(std::max(level.height, 0));
    if (level.width <= 0 || level.height <= 0 || level.fields.size() != cells || level.actors.size() != cells) {
        LevelText empty;
        empty.map.at = {1, 1}; // a map without rows: building it says so
        return empty;
    }

    // Try the text without grids, with either and with both, and keep the one that reads
    // easiest: a grid is worth its rows only where it spares enough cell lines.
    const LevelText plain = describeLevel(level);
    const Level automatic = buildLevel(plain, false).level;
    const TextGrid patterns = patternGrid(level, plain, automatic);
    const TextGrid phases = phaseGrid(level, plain);

    LevelText best = plain;
    Level bestBuild = automatic;
    std::size_t bestCost = readingCost(plain, differingCells(level, automatic));
    for (int choice = 1; choice < 4 && bestCost > 0; ++choice) {
        LevelText candidate = plain;
        if (choice & 1) candidate.patterns = patterns;
        if (choice & 2) candidate.phases = phases;
        Level built = buildLevel(candidate, false).level;
        const std::size_t cost = readingCost(candidate, differingCells(level, built));
        if (cost < bestCost) {
            best = std::move(candidate);
            bestBuild = std::move(built);
            bestCost = cost;
        }
    }

    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const Cell field = fieldCell(level, x, y);
            const Cell actor = actorCell(level, x, y);
            if (field != fieldCell(bestBuild, x, y) || actor != actorCell(bestBuild, x, y))
                best.cells.push_back({x, y, field, actor, {}});
        }
    }
    return best;
}

} // namespace zx
