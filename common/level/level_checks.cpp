#include "common/level/level_checks.h"

#include <array>

#include "common/level/direction.h"
#include "common/level/item_ranges.h"

namespace zx {

namespace {

// How a designer calls each item and its two values (the editor's element and attribute words).
struct ItemWords {
    const char* name;
    const char* attr;
    const char* phase;
};
constexpr std::array<ItemWords, ItemKindCount> ItemNames{{
    {"", "", ""},
    {"Padlock", "colour", "animation phase"},
    {"Key", "colour", "animation phase"},
    {"Diamond", "colour", "animation phase"},
    {"Heart", "kind", "animation phase"},
    {"Start field", "Pelko setting", "direction"},
    {"Exit", "attribute", "phase"},
    {"Arrow", "direction", "phase"},
    {"Bomb", "type", "animation phase"},
    {"Teleport", "link bits", "animation phase"},
    {"Number", "number", "animation phase"},
    {"Repair set", "attribute", "animation phase"},
}};

std::string at(std::int32_t x, std::int32_t y)
{
    return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string n(std::uint32_t value) { return std::to_string(value); }

struct Finding {
    std::string what;    // the game's words
    std::string message; // without the field: the caller names it
};

Finding outOfRange(const char* name, std::int32_t x, std::int32_t y, const char* value, const char* gameName,
                   std::uint32_t v, std::uint32_t max)
{
    return {std::string(gameName) + " " + n(v),
            std::string(name) + at(x, y) + " has " + value + " " + n(v) + "; the game knows 0 to " + n(max)};
}

std::optional<Finding> checkField(Cell c, std::int32_t x, std::int32_t y)
{
    const std::uint32_t ground = groundType(c);
    if (ground > GroundWall)
        return Finding{"groundType " + n(ground),
                       "Field" + at(x, y) + " has ground type " + n(ground) + "; the game knows hole, floor and wall"};
    if (ground == GroundFloor && variant(c) >= FloorVariantCount)
        return outOfRange("Floor", x, y, "pattern", "floor variant", variant(c), FloorVariantCount - 1);
    for (unsigned side = 0; side < 4; ++side) {
        const std::uint32_t mark = edgeMark(c, static_cast<EdgeSide>(side));
        if (mark > EdgeMarkTeleport) return outOfRange("Field", x, y, "edge mark", "edge mark", mark, EdgeMarkTeleport);
    }
    const std::uint32_t kind = itemKind(c);
    if (kind == ItemNone) return std::nullopt;
    if (kind >= ItemKindCount)
        return Finding{"itemKind " + n(kind), "Field" + at(x, y) + " holds item " + n(kind) + ", which the game does not know"};
    const ItemWords& words = ItemNames[kind];
    const std::uint32_t attr = itemAttr(c);
    if (attr > ItemRanges[kind].maxAttr)
        return outOfRange(words.name, x, y, words.attr, "itemAttr", attr, ItemRanges[kind].maxAttr);
    const std::uint32_t phase = itemPhase(c);
    if (phase > maxItemPhase(kind, attr))
        return outOfRange(words.name, x, y, words.phase, "itemPhase", phase, maxItemPhase(kind, attr));
    return std::nullopt;
}

std::optional<Finding> checkActor(Cell c, std::int32_t x, std::int32_t y)
{
    if ((c & ActorStoredZeroMask) != 0)
        return Finding{"run-time flags in actor cell", "The figure" + at(x, y) + " carries flags only a running game sets"};
    const std::uint32_t kind = actorKind(c);
    if (kind > ActorGreenRobot)
        return Finding{"actorKind " + n(kind), "Field" + at(x, y) + " holds figure " + n(kind) + ", which the game does not know"};
    if (kind != ActorNone && actorDir(c) >= DirectionCount)
        return outOfRange(kind == ActorPlayerStart ? "Pelko's start" : "Robot", x, y, "direction", "actorDir",
                          actorDir(c), DirectionCount - 1);
    return std::nullopt;
}

std::string designMessage(const char* which, std::int32_t row)
{
    return std::string(which) + " design is stored as " + std::to_string(row) + ", which is none of the game's " +
           std::to_string(DesignCount) + " designs";
}

enum class Scope { Fields, Game, All };

// Walks the checks in the game's order. With `firstOnly` it stops at the first refusal, which is
// all the game needs and keeps a damaged level from costing a string per field.
class Scan {
public:
    Scan(const Level& level, bool firstOnly) : level_(level), firstOnly_(firstOnly) {}

    std::vector<LevelCheckProblem> run(Scope scope)
    {
        if (levelWide() && cells() && scope != Scope::Fields && actors() && scope == Scope::All) teleports();
        return std::move(found_);
    }

private:
    // False once the scan should end.
    bool add(LevelCheckKind kind, LevelProblem game, std::string message, bool refused = true)
    {
        found_.push_back({kind, std::move(game), std::move(message), refused});
        return !(firstOnly_ && refused);
    }

    bool levelWide()
    {
        const Level& l = level_;
        const std::string size = std::to_string(l.width) + " × " + std::to_string(l.height);
        if (l.width < 1 || l.height < 1) {
            add(LevelCheckKind::LevelSize, {"level size"}, "The level has " + size + " fields");
            return false;
        }
        const auto count = static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height);
        if (l.fields.size() != count || l.actors.size() != count) {
            add(LevelCheckKind::LevelSize, {"layer size"}, "The level's layers do not hold its " + size + " fields");
            return false;
        }
        if (!isDesignRow(l.wallDesign) &&
            !add(LevelCheckKind::WallDesign, {"wallDesign " + std::to_string(l.wallDesign)},
                 designMessage("The wall", l.wallDesign)))
            return false;
        if (!isDesignRow(l.floorDesign) &&
            !add(LevelCheckKind::FloorDesign, {"floorDesign " + std::to_string(l.floorDesign)},
                 designMessage("The floor", l.floorDesign)))
            return false;
        if (!isKnownMission(l.mission) &&
            !add(LevelCheckKind::Mission, {"mission " + n(l.mission)},
                 "The mission (type " + n(missionType(l.mission)) + ", colour " + n(missionColour(l.mission)) +
                     ") is none the game knows"))
            return false;
        return true;
    }

    bool cells()
    {
        for (std::int32_t y = 0; y < level_.height; ++y)
            for (std::int32_t x = 0; x < level_.width; ++x)
                if (auto bad = checkField(fieldCell(level_, x, y), x, y))
                    if (!add(LevelCheckKind::FieldCell, {bad->what, x, y}, bad->message)) return false;
        return true;
    }

    bool actors()
    {
        std::int32_t robots = 0;
        for (const Cell c : level_.actors)
            if (actorKind(c) >= ActorPinkRobot && actorKind(c) <= ActorGreenRobot) ++robots;
        std::int32_t counted = 0;
        bool playerStart = false;
        for (std::int32_t y = 0; y < level_.height; ++y) {
            for (std::int32_t x = 0; x < level_.width; ++x) {
                const Cell actor = actorCell(level_, x, y);
                if (auto bad = checkActor(actor, x, y)) {
                    if (!add(LevelCheckKind::ActorCell, {bad->what, x, y}, bad->message)) return false;
                    continue;
                }
                const std::uint32_t kind = actorKind(actor);
                if (kind == ActorPlayerStart) playerStart = true;
                // Reported where the game stops counting: at the first robot too many.
                if (kind >= ActorPinkRobot && ++counted == MaxRobots + 1 &&
                    !add(LevelCheckKind::TooManyRobots, {"more than 4096 robots", x, y},
                         std::to_string(robots) + " robots: the game allows " + std::to_string(MaxRobots)))
                    return false;
            }
        }
        if (!playerStart && !add(LevelCheckKind::NoPlayerStart, {"no player start"}, "No start field for Pelko"))
            return false;
        return true;
    }

    void teleports()
    {
        for (std::int32_t y = 0; y < level_.height; ++y) {
            for (std::int32_t x = 0; x < level_.width; ++x) {
                const Cell field = fieldCell(level_, x, y);
                if (!isStartTeleport(field)) continue;
                if (checkField(field, x, y)) continue; // already listed as a bad field
                const Cell actor = actorCell(level_, x, y);
                const auto dx = static_cast<std::int32_t>(teleportDestX(actor));
                const auto dy = static_cast<std::int32_t>(teleportDestY(actor));
                const std::string link = "Teleport" + at(x, y) + " links to (" + std::to_string(dx) + ", " +
                                         std::to_string(dy) + ")";
                if (!inBounds(level_, dx, dy))
                    add(LevelCheckKind::TeleportOutside, {"teleport destination outside", x, y},
                        link + ", outside the level", false);
                else if (!isTeleport(fieldCell(level_, dx, dy)))
                    add(LevelCheckKind::TeleportToNoTeleport, {"teleport destination not a teleport", x, y},
                        link + ", which holds no teleport", false);
            }
        }
    }

    const Level& level_;
    bool firstOnly_;
    std::vector<LevelCheckProblem> found_;
};

std::optional<LevelProblem> firstRefusal(const Level& level, Scope scope)
{
    std::vector<LevelCheckProblem> found = Scan(level, true).run(scope);
    if (found.empty()) return std::nullopt;
    return std::move(found.front().game);
}

} // namespace

std::optional<LevelProblem> checkLevelFields(const Level& level) { return firstRefusal(level, Scope::Fields); }

std::optional<LevelProblem> checkLevelForGame(const Level& level) { return firstRefusal(level, Scope::Game); }

std::vector<LevelCheckProblem> listLevelProblems(const Level& level) { return Scan(level, false).run(Scope::All); }

std::string describe(const LevelProblem& problem)
{
    if (problem.x < 0) return problem.what;
    return problem.what + " at (" + std::to_string(problem.x) + ", " + std::to_string(problem.y) + ")";
}

} // namespace zx
