/*
 * Checks a level in the game's order: size and layer lengths, level-wide properties, every field
 * cell, the actor layer as a file stores it, then start-teleport links. One Scan object runs these
 * stages in sequence. Each stage stops the rest by returning false. checkLevelFields and
 * checkLevelForGame run it in first-only mode up to their scope and turn the first refusal into
 * the game's wording. listLevelProblems runs every stage and keeps all facts, including teleport
 * links that the game still plays.
 */
#include "common/level/level_checks.h"

#include "common/level/direction.h"
#include "common/level/item_ranges.h"

namespace zx {

namespace {

std::string n(std::int64_t value) { return std::to_string(value); }

// The problem's refused flag keeps the struct's default of true; callers that report something the
// game plays must clear it themselves.
LevelCheckProblem fieldFact(LevelCheckKind kind, LevelValue value, std::int32_t x, std::int32_t y, std::int64_t stored,
                            std::int64_t largest = 0, std::uint32_t owner = 0)
{
    LevelCheckProblem p;
    p.kind = kind;
    p.value = value;
    p.x = x;
    p.y = y;
    p.owner = owner;
    p.stored = stored;
    p.largest = largest;
    return p;
}

// A position of (-1, -1) marks a level-wide fact, so describe prints it without a field.
LevelCheckProblem levelFact(LevelCheckKind kind, LevelValue value, std::int64_t stored = 0)
{
    return fieldFact(kind, value, -1, -1, stored);
}

// Checks proceed from ground to item and report only the first bad value of the cell. Wall
// variants need no check, because the 4-bit variant cannot exceed 15. Attribute and phase are
// checked only when an item is present. The kind is bounded before it indexes ItemRanges.
std::optional<LevelCheckProblem> checkField(Cell c, std::int32_t x, std::int32_t y)
{
    const auto fact = [&](LevelValue value, std::int64_t stored, std::int64_t largest = 0, std::uint32_t owner = 0) {
        return fieldFact(LevelCheckKind::FieldCell, value, x, y, stored, largest, owner);
    };
    const std::uint32_t ground = groundType(c);
    if (ground > GroundWall) return fact(LevelValue::GroundType, ground, GroundWall);
    if (ground == GroundFloor && variant(c) >= FloorVariantCount)
        return fact(LevelValue::FloorVariant, variant(c), FloorVariantCount - 1);
    for (unsigned side = 0; side < 4; ++side) {
        const std::uint32_t mark = edgeMark(c, static_cast<EdgeSide>(side));
        if (mark > EdgeMarkTeleport) return fact(LevelValue::EdgeMark, mark, EdgeMarkTeleport);
    }
    const std::uint32_t kind = itemKind(c);
    if (kind == ItemNone) return std::nullopt;
    if (kind >= ItemKindCount) return fact(LevelValue::ItemKind, kind, ItemKindCount - 1);
    const std::uint32_t attr = itemAttr(c);
    if (attr > ItemRanges[kind].maxAttr) return fact(LevelValue::ItemAttr, attr, ItemRanges[kind].maxAttr, kind);
    const std::uint32_t phase = itemPhase(c);
    // The limit depends on the attribute. For example, a bomb with attr 1 and phase 12 is reported
    // with largest 11, while an unarmed bomb may have a phase of up to 23.
    if (phase > maxItemPhase(kind, attr)) return fact(LevelValue::ItemPhase, phase, maxItemPhase(kind, attr), kind);
    return std::nullopt;
}

// Bits 16-31 hold a teleport's destination and are left to teleports(). A direction is checked
// only when a figure is present, so an empty cell with a stray direction passes.
std::optional<LevelCheckProblem> checkActor(Cell c, std::int32_t x, std::int32_t y)
{
    const auto fact = [&](LevelValue value, std::int64_t stored, std::int64_t largest = 0, std::uint32_t owner = 0) {
        return fieldFact(LevelCheckKind::ActorCell, value, x, y, stored, largest, owner);
    };
    if ((c & ActorStoredZeroMask) != 0) return fact(LevelValue::ActorFlags, c & ActorStoredZeroMask);
    const std::uint32_t kind = actorKind(c);
    if (kind > ActorGreenRobot) return fact(LevelValue::ActorKind, kind, ActorGreenRobot);
    if (kind != ActorNone && actorDir(c) >= DirectionCount)
        return fact(LevelValue::ActorDir, actorDir(c), DirectionCount - 1, kind);
    return std::nullopt;
}

// Fields stops after the cells; Game adds the actor layer; All adds the teleport links.
enum class Scope { Fields, Game, All };

// Walks the checks in the game's order. With `firstOnly` it stops at the first refusal, which is
// all the game needs.
class Scan {
public:
    Scan(const Level& level, bool firstOnly) : level_(level), firstOnly_(firstOnly) {}

    std::vector<LevelCheckProblem> run(Scope scope)
    {
        // Each stage runs only if the one before it returned true. Actors run for Game and All
        // only. Teleports run for All only.
        if (levelWide() && cells() && scope != Scope::Fields && actors() && scope == Scope::All) teleports();
        return std::move(found_);
    }

private:
    // False once the scan should end.
    bool add(LevelCheckProblem problem)
    {
        found_.push_back(problem);
        return !(firstOnly_ && problem.refused);
    }

    bool levelWide()
    {
        const Level& l = level_;
        const bool noFields = l.width < 1 || l.height < 1;
        const auto count = noFields ? 0 : static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height);
        // A layer-length mismatch ends the scan even in list mode. Every later stage indexes the
        // layers by width and height. For example, a 3 × 2 level needs exactly 6 cells in each
        // layer.
        if (noFields || l.fields.size() != count || l.actors.size() != count) {
            LevelCheckProblem p =
                levelFact(LevelCheckKind::LevelSize, noFields ? LevelValue::Size : LevelValue::Layers);
            p.width = l.width;
            p.height = l.height;
            add(p);
            return false;
        }
        // Valid rows are 256, 288, 320, 352 and 384; a value such as 300 or 416 is refused.
        if (!isDesignRow(l.wallDesign) &&
            !add(levelFact(LevelCheckKind::WallDesign, LevelValue::WallDesign, l.wallDesign)))
            return false;
        if (!isDesignRow(l.floorDesign) &&
            !add(levelFact(LevelCheckKind::FloorDesign, LevelValue::FloorDesign, l.floorDesign)))
            return false;
        if (!isKnownMission(l.mission) && !add(levelFact(LevelCheckKind::Mission, LevelValue::Mission, l.mission)))
            return false;
        return true;
    }

    bool cells()
    {
        // Cells are scanned row by row, so the first problem reported is the topmost, then the
        // leftmost, bad cell.
        for (std::int32_t y = 0; y < level_.height; ++y)
            for (std::int32_t x = 0; x < level_.width; ++x)
                if (auto bad = checkField(fieldCell(level_, x, y), x, y))
                    if (!add(*bad)) return false;
        return true;
    }

    bool actors()
    {
        // This first pass counts robots across the whole layer, including cells that checkActor
        // later rejects. It lets the TooManyRobots fact store the level's total, for example 5000,
        // at the field of the 4097th robot.
        std::int32_t robots = 0;
        for (const Cell c : level_.actors)
            if (actorKind(c) >= ActorPinkRobot && actorKind(c) <= ActorGreenRobot) ++robots;
        std::int32_t counted = 0;
        bool playerStart = false;
        for (std::int32_t y = 0; y < level_.height; ++y) {
            for (std::int32_t x = 0; x < level_.width; ++x) {
                const Cell actor = actorCell(level_, x, y);
                if (auto bad = checkActor(actor, x, y)) {
                    if (!add(*bad)) return false;
                    // A rejected actor cell counts neither as a player start nor as a robot.
                    continue;
                }
                const std::uint32_t kind = actorKind(actor);
                if (kind == ActorPlayerStart) playerStart = true;
                // Reported where the game stops counting: at the first robot too many.
                if (kind >= ActorPinkRobot && ++counted == MaxRobots + 1 &&
                    !add(fieldFact(LevelCheckKind::TooManyRobots, LevelValue::RobotCount, x, y, robots, MaxRobots)))
                    return false;
            }
        }
        // This is reported after the walk, as a level-wide fact, so any bad actor cell is listed
        // before it.
        if (!playerStart && !add(levelFact(LevelCheckKind::NoPlayerStart, LevelValue::PlayerStart))) return false;
        return true;
    }

    void teleports()
    {
        for (std::int32_t y = 0; y < level_.height; ++y) {
            for (std::int32_t x = 0; x < level_.width; ++x) {
                const Cell field = fieldCell(level_, x, y);
                // A start teleport has the teleport kind with the start attribute bit set;
                // destinations and plain teleports have no link to check.
                if (!isStartTeleport(field)) continue;
                // A field that was already listed as bad is skipped, so it is not reported a
                // second time.
                if (checkField(field, x, y)) continue; // already listed as a bad field
                const Cell actor = actorCell(level_, x, y);
                const auto dx = static_cast<std::int32_t>(teleportDestX(actor));
                const auto dy = static_cast<std::int32_t>(teleportDestY(actor));
                LevelCheckProblem p =
                    fieldFact(LevelCheckKind::TeleportOutside, LevelValue::TeleportDestination, x, y, 0);
                p.toX = dx;
                p.toY = dy;
                // The game plays such a level, so this fact is not a refusal.
                p.refused = false;
                if (!inBounds(level_, dx, dy)) {
                    add(p);
                } else if (!isTeleport(fieldCell(level_, dx, dy))) {
                    p.kind = LevelCheckKind::TeleportToNoTeleport;
                    add(p);
                }
            }
        }
    }

    const Level& level_;
    bool firstOnly_;
    std::vector<LevelCheckProblem> found_;
};

std::optional<LevelProblem> firstRefusal(const Level& level, Scope scope)
{
    // In the Fields and Game scopes, every fact is a refusal and the scan stops at the first one.
    // So front() is exactly the refusal the game reports.
    const std::vector<LevelCheckProblem> found = Scan(level, true).run(scope);
    if (found.empty()) return std::nullopt;
    return gameProblem(found.front());
}

} // namespace

std::optional<LevelProblem> checkLevelFields(const Level& level) { return firstRefusal(level, Scope::Fields); }

std::optional<LevelProblem> checkLevelForGame(const Level& level) { return firstRefusal(level, Scope::Game); }

// The scan runs in list mode, so it continues past refusals, except on a size or layer mismatch.
std::vector<LevelCheckProblem> listLevelProblems(const Level& level) { return Scan(level, false).run(Scope::All); }

// Values are worded as the game words them, including the hint values. RobotCount and MissionCount
// read largest; most other values read stored.
LevelProblem gameProblem(const LevelCheckProblem& p)
{
    const auto value = [&]() -> std::string {
        switch (p.value) {
        case LevelValue::Size: return "level size";
        case LevelValue::Layers: return "layer size";
        case LevelValue::WallDesign: return "wallDesign " + n(p.stored);
        case LevelValue::FloorDesign: return "floorDesign " + n(p.stored);
        case LevelValue::Mission: return "mission " + n(p.stored);
        case LevelValue::GroundType: return "groundType " + n(p.stored);
        case LevelValue::FloorVariant: return "floor variant " + n(p.stored);
        case LevelValue::EdgeMark: return "edge mark " + n(p.stored);
        case LevelValue::ItemKind: return "itemKind " + n(p.stored);
        case LevelValue::ItemAttr: return "itemAttr " + n(p.stored);
        case LevelValue::ItemPhase: return "itemPhase " + n(p.stored);
        case LevelValue::ActorFlags: return "run-time flags in actor cell";
        case LevelValue::ActorKind: return "actorKind " + n(p.stored);
        case LevelValue::ActorDir: return "actorDir " + n(p.stored);
        case LevelValue::RobotCount: return "more than " + n(p.largest) + " robots";
        case LevelValue::PlayerStart: return "no player start";
        case LevelValue::TeleportDestination:
            return p.kind == LevelCheckKind::TeleportOutside ? "teleport destination outside"
                                                             : "teleport destination not a teleport";
        case LevelValue::Exit: return "no exit";
        case LevelValue::ExitReach: return "no exit within reach";
        case LevelValue::Keys: return "no key of colour " + n(p.stored);
        case LevelValue::MissionCount: return "mission count " + n(p.largest) + " over " + n(p.stored);
        case LevelValue::Border: return "open border";
        }
        // This is reached only for a value outside the enumerators, which yields an empty
        // description.
        return {};
    };
    return {value(), p.x, p.y};
}

std::string describe(const LevelProblem& problem)
{
    // A negative x marks a level-wide fact. A field fact reads, for example, "itemAttr 7 at (3,
    // 5)".
    if (problem.x < 0) return problem.what;
    return problem.what + " at (" + std::to_string(problem.x) + ", " + std::to_string(problem.y) + ")";
}

} // namespace zx
