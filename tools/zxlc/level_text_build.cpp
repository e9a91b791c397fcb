/*
 * Turns a parsed LevelText into a Level by replaying the editor's own placement operations, and
 * reports every problem as a TextError tied to a place in the text. Builder reads in three passes
 * (map, grids, then start, robot, link and cell lines), and it places fields only if all three
 * pass. Each pass keeps going after an error, so one run can report many problems. readMap fills
 * entries_, width_, height_ and pelko_, and readLines fills the per-field maps; place and check
 * then use them. Placement order matters: grounds, chosen wall shapes, robots and items, links,
 * header values, exact cells, then optional checks.
 */
#include "tools/zxlc/level_text_build.h"

#include <map>

#include "common/level/level_checks.h"
#include "editor/edit_operations.h"
#include "editor/teleport_links.h"
#include "tools/zxlc/level_legend.h"

namespace zx {

namespace {

// The second attribute given to walls that have a shape from the pattern grid. The ground pass
// uses AdjoiningAdjust instead.
constexpr std::uint32_t DoNotAdjust = 1;
// readLines tests only a link's destination against this limit.
constexpr std::int32_t MaxLinkCoordinate = 255; // a link stores each coordinate in 8 bits

using Field = std::pair<std::int32_t, std::int32_t>;

// Linear search for the index of a pattern in ConnectionsPattern. It starts at 1, so a match never
// returns 0, and 0 means the pattern is not in the table.
std::uint32_t connectionsEntryFor(std::uint32_t pattern)
{
    for (std::uint32_t i = 1; i < ConnectionsPattern.size(); ++i)
        if (ConnectionsPattern[i] == pattern) return i;
    return 0;
}

// Elements that place's ground passes lay down; the item pass skips them.
bool isGround(std::int32_t element)
{
    return element == ElementEmpty || element == ElementFloor || element == ElementWall;
}

// A robot as its line asks for it, after readLines has reconciled the colour with the map
// character.
struct RobotOnField {
    std::uint32_t colour;
    std::uint32_t direction;
};

// Single use: run moves out_ away, and t_ is a reference, so the LevelText must outlive the
// builder.
class Builder {
public:
    Builder(const LevelText& text, bool checks) : t_(text), checks_(checks) {}

    LevelBuild run()
    {
        // Short-circuit order is required: readGrids needs width_ and height_ from readMap, and
        // readLines needs entries_. place runs only when all three added no error.
        if (readMap() && readGrids() && readLines()) place();
        return std::move(out_);
    }

private:
    // Only records the problem; callers decide whether to go on.
    void error(TextPos at, std::string message) { out_.errors.push_back({at, std::move(message)}); }

    TextPos fieldPos(std::int32_t x, std::int32_t y) const { return {t_.map.at.line + 1 + y, x + 1}; }

    std::size_t index(std::int32_t x, std::int32_t y) const
    {
        // Row-major index. It is valid only after readMap has set width_ and sized entries_.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    const LegendEntry& entry(std::int32_t x, std::int32_t y) const { return entries_[index(x, y)]; }

    bool inMap(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Reports at the line's own position, not at the field's map position, since the field may not
    // exist.
    bool fieldInMap(std::int32_t x, std::int32_t y, TextPos at)
    {
        if (inMap(x, y)) return true;
        error(at, "field (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                      std::to_string(width_) + " x " + std::to_string(height_) + " map");
        return false;
    }

    std::string fieldName(std::int32_t x, std::int32_t y) const
    {
        return "field (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }

    // The first row fixes the width, and each later row must match it. A non-empty first row is
    // required, so width_ is at least 1.
    bool readMap()
    {
        if (!t_.map.present()) {
            error({}, "no map: a level text needs a 'map' line followed by its rows");
            return false;
        }
        const auto& rows = t_.map.rows;
        if (rows.empty() || rows[0].empty()) {
            error(t_.map.at, "the map has no rows");
            return false;
        }
        height_ = static_cast<std::int32_t>(rows.size());
        width_ = static_cast<std::int32_t>(rows[0].size());
        bool ok = true;
        for (std::int32_t y = 1; y < height_; ++y) {
            const auto length = static_cast<std::int32_t>(rows[static_cast<std::size_t>(y)].size());
            if (length != width_) {
                // A short row is reported just past its end, and a long row at its first extra
                // character. With width 20, an 18-character row points at column 19 and a
                // 22-character row at column 21.
                error(fieldPos(std::min(length, width_), y),
                      "this row has " + std::to_string(length) + " fields, the first row " + std::to_string(width_));
                ok = false;
            }
        }
        if (!ok) return false;
        // The size limits apply only with checks, so an unchecked build accepts any rectangular
        // map.
        if (checks_ &&
            (width_ < MinLevelSize || width_ > MaxLevelSize || height_ < MinLevelSize || height_ > MaxLevelSize)) {
            error(t_.map.at, "the map is " + std::to_string(width_) + " x " + std::to_string(height_) +
                                 " fields; a level has 20 to 256 fields each way");
            return false;
        }

        entries_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        std::optional<Field> pelko;
        for (std::int32_t y = 0; y < height_; ++y) {
            for (std::int32_t x = 0; x < width_; ++x) {
                const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                const auto e = legendEntry(c);
                if (!e) {
                    error(fieldPos(x, y), std::string("unknown map character '") + c + "'");
                    ok = false;
                    // Keeps scanning so that every unknown character in the map is reported.
                    continue;
                }
                entries_[index(x, y)] = *e;
                if (c != 'S') continue;
                if (pelko) {
                    const TextPos first = fieldPos(pelko->first, pelko->second);
                    error(fieldPos(x, y), "a second start field with Pelko (the first is at line " +
                                              std::to_string(first.line) + ", column " + std::to_string(first.column) +
                                              ")");
                    ok = false;
                }
                // pelko keeps the latest S, so each further S is reported against the one just
                // before it.
                pelko = Field{x, y};
            }
        }
        pelko_ = pelko;
        return ok;
    }

    // Checks the row count and the length of every row, and reports once at the grid's keyword
    // line. An absent grid always fits.
    bool gridFits(const TextGrid& g, std::string_view name)
    {
        if (!g.present()) return true;
        bool ok = static_cast<std::int32_t>(g.rows.size()) == height_;
        for (const std::string& row : g.rows) ok = ok && static_cast<std::int32_t>(row.size()) == width_;
        if (!ok)
            error(g.at, "the " + std::string(name) + " grid must have the map's size, " + std::to_string(width_) +
                            " x " + std::to_string(height_));
        return ok;
    }

    TextPos gridPos(const TextGrid& g, std::int32_t x, std::int32_t y) const { return {g.at.line + 1 + y, x + 1}; }

    bool readGrids()
    {
        // Both grids must fit before the loop, because the loop indexes their rows by the map's
        // coordinates.
        if (!gridFits(t_.patterns, "patterns") || !gridFits(t_.phases, "phases")) return false;
        bool ok = true;
        for (std::int32_t y = 0; y < height_; ++y) {
            for (std::int32_t x = 0; x < width_; ++x) {
                const LegendEntry& e = entry(x, y);
                if (t_.patterns.present()) {
                    const char c = t_.patterns.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                    const auto d = gridDigit(c);
                    // The limit depends on the map's element. A wall takes digits 0 to f, an empty
                    // field takes only '-', and every other field is a floor with 0 to 9. For
                    // example, 'a' on a floor gives 10, which is not below 10, so it is rejected.
                    const std::uint32_t limit = e.element == ElementWall    ? WallPatternCount
                                                : e.element == ElementEmpty ? 0
                                                                            : FloorPatternCount;
                    // '-' is tested on its own, apart from gridDigit, and is accepted for every
                    // element.
                    if (c != AutomaticMark && !(d && *d < limit)) {
                        error(gridPos(t_.patterns, x, y),
                              limit == 0
                                  ? std::string("an empty field has no pattern; write '-'")
                                  : "expected '-' or a pattern from 0 to " + std::string(1, gridDigitChar(limit - 1)) +
                                        " for this " + std::string(e.element == ElementWall ? "wall" : "floor"));
                        ok = false;
                    }
                }
                if (t_.phases.present()) {
                    const char c = t_.phases.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                    const auto d = gridDigit(c);
                    const std::uint32_t phases = phasesOf(e);
                    if (c != AutomaticMark && !(d && *d < phases)) {
                        error(gridPos(t_.phases, x, y),
                              phases == 0
                                  ? "'" + std::string(e.meaning) + "' has no animation phase; write '-'"
                                  : "expected '-' or a phase from 0 to " + std::string(1, gridDigitChar(phases - 1)) +
                                        " for '" + std::string(e.meaning) + "'");
                        ok = false;
                    }
                }
            }
        }
        return ok;
    }

    // A bomb with first attribute 1 has its own phase count; every other element takes it from the
    // Elements table.
    static std::uint32_t phasesOf(const LegendEntry& e)
    {
        if (e.element == ElementBomb && e.first == 1) return ExplosiveBombPhaseCount;
        return Elements[static_cast<std::size_t>(e.element)].phaseCount;
    }

    // Succeeds only if none of the four kinds of line added an error, which is judged by the error
    // count, so every line is still checked.
    bool readLines()
    {
        const std::size_t before = out_.errors.size();
        for (const StartLine& s : t_.starts) {
            Field f;
            // Coordinates must name an S or s field. Without them, the line applies to the map's
            // single S.
            if (s.x && s.y) {
                if (!fieldInMap(*s.x, *s.y, s.at)) continue;
                f = {*s.x, *s.y};
                if (entry(f.first, f.second).element != ElementStart) {
                    error(s.at, fieldName(f.first, f.second) + " is no start field (S or s)");
                    continue;
                }
            } else if (pelko_) {
                f = *pelko_;
            } else {
                error(s.at, "the map has no start field with Pelko (S)");
                continue;
            }
            // The first start line for a field wins; later ones only add an error.
            if (!startDirections_.emplace(f, s.direction).second)
                error(s.at, "a second start line for " + fieldName(f.first, f.second));
        }
        for (const RobotLine& r : t_.robots) {
            if (!fieldInMap(r.x, r.y, r.at)) continue;
            const LegendEntry& e = entry(r.x, r.y);
            std::optional<std::uint32_t> colour = r.colour;
            // On a map robot, a given colour must match the map's colour; a missing colour is
            // taken from the map.
            if (e.element == ElementRobot) {
                if (colour && *colour != e.first) {
                    error(r.at, "the map shows a " + std::string(RobotColourEntries[e.first]) + " robot here");
                    continue;
                }
                colour = e.first;
            } else if (e.element == ElementStart || e.element == ElementExit) {
                error(r.at, "a robot cannot stand on a start field or an exit");
                continue;
            } else if (e.element == ElementWall || e.element == ElementEmpty) {
                error(r.at, "robots stand on floors; " + fieldName(r.x, r.y) + " is " + std::string(e.meaning));
                continue;
            } else if (!colour) {
                error(r.at, "the map shows no robot here: give its colour (robot X Y COLOUR DIRECTION) "
                            "to put one on the " +
                                std::string(e.meaning));
                continue;
            }
            if (!robots_.emplace(Field{r.x, r.y}, RobotOnField{*colour, r.direction}).second)
                error(r.at, "a second robot line for " + fieldName(r.x, r.y));
        }
        // Local to this pass and used only to catch a second link from the same start; place reads
        // the links from t_.links.
        std::map<Field, TextPos> linked;
        for (const LinkLine& l : t_.links) {
            if (!fieldInMap(l.startX, l.startY, l.at) || !fieldInMap(l.destX, l.destY, l.at)) continue;
            if (entry(l.startX, l.startY).element != ElementTeleport ||
                entry(l.destX, l.destY).element != ElementTeleport) {
                error(l.at, "a link joins two teleports (T)");
                continue;
            }
            if (l.destX > MaxLinkCoordinate || l.destY > MaxLinkCoordinate) {
                error(l.at, "a link's destination must lie in the first 256 columns and rows");
                continue;
            }
            if (const auto [it, fresh] = linked.emplace(Field{l.startX, l.startY}, l.at); !fresh)
                error(l.at,
                      fieldName(l.startX, l.startY) + " is linked already on line " + std::to_string(it->second.line));
        }
        for (const CellLine& c : t_.cells) {
            if (!fieldInMap(c.x, c.y, c.at)) continue;
            // cellLines_ is kept so that check can point a problem at the cell line that set the
            // value.
            if (const auto [it, fresh] = cellLines_.emplace(Field{c.x, c.y}, c.at); !fresh)
                error(c.at, "a second cell line for " + fieldName(c.x, c.y) + " (the first is line " +
                                std::to_string(it->second.line) + ")");
        }
        return out_.errors.size() == before;
    }

    // Empty when the grid is absent or, as gridDigit decides, the character is no digit, as with
    // '-'.
    std::optional<std::uint32_t> gridValue(const TextGrid& g, std::int32_t x, std::int32_t y) const
    {
        if (!g.present()) return std::nullopt;
        return gridDigit(g.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    }

    void place()
    {
        Level& level = out_.level;
        // Starts from an empty level of the map's size, and the editor's random choices are seeded
        // from the text's seed value.
        level = makeEmptyLevel(width_, height_);
        ElementSelection selection;
        RandomState random{};
        seedRandom(random, t_.seed);
        EditContext edit{level, selection, random};
        // Sets the selection the way the editor's tool would, then places at (x, y). The first
        // attribute is stored per element, so the slot of the element being placed is the one
        // written.
        auto put = [&](std::int32_t element, std::uint32_t first, std::uint32_t second, std::int32_t x,
                       std::int32_t y) {
            selection.element = element;
            selection.firstAttribute[static_cast<std::size_t>(element)] = first;
            setSecondAttribute(selection, element, second);
            placeElement(edit, x, y);
        };

        // Grounds: walls join whatever lies around them once all grounds are down.
        for (std::int32_t x = 0; x < width_; ++x) {
            // Columns outer, rows inner. Every field that is not wall or empty, items included,
            // first gets a floor here. The pattern digit is shifted by one, so 0 means no pattern
            // was chosen.
            for (std::int32_t y = 0; y < height_; ++y) {
                const std::int32_t e = entry(x, y).element;
                const auto pattern = gridValue(t_.patterns, x, y);
                // Walls and empty fields are first placed with attribute 0 and AdjoiningAdjust.
                if (e == ElementWall || e == ElementEmpty) put(e, 0, AdjoiningAdjust, x, y);
                else put(ElementFloor, pattern ? *pattern + 1 : 0, AdjoiningAdjust, x, y);
            }
        }
        // Walls of a chosen shape, which their neighbours must not adjust again.
        for (std::int32_t x = 0; x < width_; ++x)
            for (std::int32_t y = 0; y < height_; ++y)
                if (const auto pattern = gridValue(t_.patterns, x, y); pattern && entry(x, y).element == ElementWall)
                    put(ElementWall, connectionsEntryFor(*pattern), DoNotAdjust, x, y);

        // Robots, then the items they stand on (a teleport keeps its robot, a robot would not
        // keep the teleport).
        for (std::int32_t x = 0; x < width_; ++x) {
            // A robot line overrides the map's robot. A map robot without a line faces DirDown.
            for (std::int32_t y = 0; y < height_; ++y) {
                const LegendEntry& e = entry(x, y);
                const auto robot = robots_.find({x, y});
                if (robot != robots_.end()) put(ElementRobot, robot->second.colour, robot->second.direction, x, y);
                else if (e.element == ElementRobot) put(ElementRobot, e.first, DirDown, x, y);
                // Robots are skipped from here because the robot pass above has already placed
                // them.
                if (isGround(e.element) || e.element == ElementRobot) continue;

                std::uint32_t second = 0;
                if (e.element == ElementStart) {
                    const auto dir = startDirections_.find({x, y});
                    // A start field without a start line faces DirDown.
                    second = dir != startDirections_.end() ? dir->second : std::uint32_t{DirDown};
                } else if (const auto phase = gridValue(t_.phases, x, y)) {
                    // A phase digit is stored offset by FirstFixedPhase; without one, the second
                    // attribute stays 0.
                    second = FirstFixedPhase + *phase;
                }
                put(e.element, e.first, second, x, y);
            }
        }
        // Links run after every teleport is placed, because both ends must already exist.
        for (const LinkLine& l : t_.links) linkTeleport(level, l.startX, l.startY, l.destX, l.destY);

        level.wallDesign = t_.wallDesign;
        level.floorDesign = t_.floorDesign;
        level.timeLimitMs = t_.timeLimitMs;
        level.mission = t_.mission;
        // Exact cell values go last and overwrite whatever the editor operations produced.
        for (const CellLine& c : t_.cells) {
            fieldCell(level, c.x, c.y) = c.field;
            actorCell(level, c.x, c.y) = c.actor;
        }
        // Checks look at the finished level, cell lines included.
        if (checks_) check();
    }

    // Where a field's value comes from: its cell line if it has one, else its map character.
    TextPos sourceOf(std::int32_t x, std::int32_t y) const
    {
        const auto it = cellLines_.find({x, y});
        // For example, a field with no cell line points at its map character.
        return it != cellLines_.end() ? it->second : fieldPos(x, y);
    }

    void check()
    {
        const Level& level = out_.level;
        // Header values are checked first, and any error there stops the game's load check.
        if (!isDesignRow(level.wallDesign))
            error(t_.wallsAt, "wallDesign " + std::to_string(level.wallDesign) + " is none of the designs 1 to 5");
        if (!isDesignRow(level.floorDesign))
            error(t_.floorsAt, "floorDesign " + std::to_string(level.floorDesign) + " is none of the designs 1 to 5");
        if (!isKnownMission(level.mission))
            error(t_.missionAt, "mission " + std::to_string(level.mission) + " is no mission the game knows");
        if (!out_.errors.empty()) return;

        if (const auto problem = checkLevelForGame(level)) {
            // A negative x marks a problem with no field, which is reported at the map keyword.
            const TextPos at = problem->x >= 0 ? sourceOf(problem->x, problem->y) : t_.map.at;
            error(at, "the game would refuse this level: " + describe(*problem));
            return;
        }
        // readMap already rejects a second S, so a second Pelko start found here came from cell
        // values.
        std::optional<Field> pelko;
        for (std::int32_t x = 0; x < width_; ++x) {
            for (std::int32_t y = 0; y < height_; ++y) {
                if (actorKind(actorCell(level, x, y)) != ActorPlayerStart) continue;
                if (pelko)
                    error(sourceOf(x, y), "Pelko starts on " + fieldName(pelko->first, pelko->second) +
                                              " already; a level has one start field with Pelko");
                pelko = Field{x, y};
            }
        }
    }

    // These match the digit ranges readGrids accepts: 0 to f for walls and 0 to 9 for floors.
    static constexpr std::uint32_t WallPatternCount = 16;
    static constexpr std::uint32_t FloorPatternCount = 10;

    const LevelText& t_;
    bool checks_;
    LevelBuild out_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<LegendEntry> entries_;
    std::optional<Field> pelko_;
    std::map<Field, std::uint32_t> startDirections_;
    std::map<Field, RobotOnField> robots_;
    std::map<Field, TextPos> cellLines_;
};

} // namespace

// Each call makes a fresh Builder.
LevelBuild buildLevel(const LevelText& text, bool checks) { return Builder(text, checks).run(); }

LevelBuild buildLevelFromText(std::string_view source, bool checks)
{
    LevelTextParse parsed = parseLevelText(source);
    // On parse errors the result holds a default Level and only the parse errors.
    if (!parsed.errors.empty()) return {{}, std::move(parsed.errors)};
    return buildLevel(parsed.text, checks);
}

} // namespace zx
