#include "common/level/level_checks.h"

#include "common/level/direction.h"
#include "common/level/item_ranges.h"

namespace zx {

namespace {

std::optional<std::string> checkField(Cell c)
{
    const std::uint32_t ground = groundType(c);
    if (ground > GroundWall) return "groundType " + std::to_string(ground);
    if (ground == GroundFloor && variant(c) >= FloorVariantCount)
        return "floor variant " + std::to_string(variant(c));
    for (unsigned side = 0; side < 4; ++side) {
        const std::uint32_t mark = edgeMark(c, static_cast<EdgeSide>(side));
        if (mark > EdgeMarkTeleport) return "edge mark " + std::to_string(mark);
    }
    const std::uint32_t kind = itemKind(c);
    if (kind == ItemNone) return std::nullopt;
    if (kind >= ItemKindCount) return "itemKind " + std::to_string(kind);
    const std::uint32_t attr = itemAttr(c);
    if (attr > ItemRanges[kind].maxAttr) return "itemAttr " + std::to_string(attr);
    const std::uint32_t phase = itemPhase(c);
    if (phase > maxItemPhase(kind, attr)) return "itemPhase " + std::to_string(phase);
    return std::nullopt;
}

std::optional<std::string> checkActor(Cell c)
{
    if ((c & ActorStoredZeroMask) != 0) return "run-time flags in actor cell";
    const std::uint32_t kind = actorKind(c);
    if (kind > ActorGreenRobot) return "actorKind " + std::to_string(kind);
    if (kind != ActorNone && actorDir(c) >= DirectionCount)
        return "actorDir " + std::to_string(actorDir(c));
    return std::nullopt;
}

} // namespace

std::optional<LevelProblem> checkLevelFields(const Level& level)
{
    if (level.width < 1 || level.height < 1) return LevelProblem{"level size"};
    const auto cells = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    if (level.fields.size() != cells || level.actors.size() != cells)
        return LevelProblem{"layer size"};
    if (!isDesignRow(level.wallDesign)) return LevelProblem{"wallDesign " + std::to_string(level.wallDesign)};
    if (!isDesignRow(level.floorDesign)) return LevelProblem{"floorDesign " + std::to_string(level.floorDesign)};
    if (!isKnownMission(level.mission)) return LevelProblem{"mission " + std::to_string(level.mission)};
    for (std::int32_t y = 0; y < level.height; ++y)
        for (std::int32_t x = 0; x < level.width; ++x)
            if (auto bad = checkField(fieldCell(level, x, y)))
                return LevelProblem{*bad, x, y};
    return std::nullopt;
}

std::optional<LevelProblem> checkLevelForGame(const Level& level)
{
    if (auto problem = checkLevelFields(level)) return problem;
    std::int32_t robots = 0;
    bool playerStart = false;
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const Cell actor = actorCell(level, x, y);
            if (auto bad = checkActor(actor)) return LevelProblem{*bad, x, y};
            const std::uint32_t kind = actorKind(actor);
            if (kind == ActorPlayerStart) playerStart = true;
            if (kind >= ActorPinkRobot && ++robots > MaxRobots)
                return LevelProblem{"more than 4096 robots", x, y};
        }
    }
    if (!playerStart) return LevelProblem{"no player start"};
    return std::nullopt;
}

std::string describe(const LevelProblem& problem)
{
    if (problem.x < 0) return problem.what;
    return problem.what + " at (" + std::to_string(problem.x) + ", " + std::to_string(problem.y) + ")";
}

} // namespace zx
