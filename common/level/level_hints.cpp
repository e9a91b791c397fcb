/*
 * Looks for signs that a level is playable but probably not finished, and returns each one as a
 * LevelCheckProblem marked as a hint. listLevelHints makes one row-major pass over both layers. It
 * counts keys, padlocks and diamonds per item colour and robots per mission colour, and it notes
 * the exit, the player start and the first floor field on the outer border. It then derives the
 * hints from these facts in a fixed order: exit, padlocks, mission, border. Only the reach test
 * goes beyond counting; it is a breadth-first walk in exitWithinReach.
 */
#include "common/level/level_hints.h"

#include <array>
#include <cstdint>

#include "common/level/cell.h"
#include "common/level/direction.h"

namespace zx {

namespace {

// Bounds the per-colour arrays, which are indexed directly by itemAttr.
constexpr std::size_t Colours = 16; // an item's attribute has four bits

struct At {
    std::int32_t x = -1;
    std::int32_t y = -1;
};

// x and y stay −1 for hints tied to no field.
LevelCheckProblem hint(LevelCheckKind kind, LevelValue value, std::int32_t x = -1, std::int32_t y = -1)
{
    LevelCheckProblem p;
    p.kind = kind;
    p.value = value;
    p.x = x;
    p.y = y;
    p.refused = false;
    p.hint = true;
    return p;
}

std::size_t indexOf(const Level& level, std::int32_t x, std::int32_t y)
{
    // Row-major: field (x, y) sits at y × width + x in both layers.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(x);
}

// Whether Pelko, walking from his start over floors, carried by arrows and sent on by teleports,
// comes to an exit. Robots, padlocks and bombs are not in his way here: it is a hint, not a proof.
bool exitWithinReach(const Level& level, std::int32_t startX, std::int32_t startY)
{
    std::vector<bool> seen(level.fields.size());
    // The vector serves as the queue. next walks through it while visit appends to it, so nothing
    // is popped and each reachable field enters once.
    std::vector<std::pair<std::int32_t, std::int32_t>> queue{{startX, startY}};
    // The start is marked without a ground check, so the start field need not be floor.
    seen[indexOf(level, startX, startY)] = true;
    const auto visit = [&](std::int64_t x, std::int64_t y) {
        // Only coordinates that holdsCell accepts are narrowed and looked up. The 64-bit
        // parameters keep x + dx and teleport destinations from overflowing int32.
        if (!holdsCell(level, x, y)) return;
        const auto fx = static_cast<std::int32_t>(x);
        const auto fy = static_cast<std::int32_t>(y);
        // Only floor is walkable here. An exit on other ground is therefore found only on the
        // start field itself.
        if (seen[indexOf(level, fx, fy)] || groundType(fieldCell(level, fx, fy)) != GroundFloor) return;
        seen[indexOf(level, fx, fy)] = true;
        queue.emplace_back(fx, fy);
    };
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto [x, y] = queue[next];
        const Cell field = fieldCell(level, x, y);
        // The check happens when a field is taken from the queue, so the walk stops at the first
        // exit in breadth-first order.
        if (itemKind(field) == ItemExit) return true;
        // The teleport's destination is read from the actor layer at the same field.
        if (isStartTeleport(field)) {
            const Cell actor = actorCell(level, x, y);
            visit(teleportDestX(actor), teleportDestY(actor));
        }
        if (itemKind(field) == ItemArrow) {
            // The low two bits of the arrow's attribute pick one of the four steps.
            const Step s = DirectionStep[itemAttr(field) & 3u];
            visit(std::int64_t{x} + s.dx, std::int64_t{y} + s.dy);
            continue; // an arrow carries him on one way only
        }
        for (const Step s : DirectionStep) visit(std::int64_t{x} + s.dx, std::int64_t{y} + s.dy);
    }
    return false;
}

} // namespace

std::vector<LevelCheckProblem> listLevelHints(const Level& level)
{
    std::vector<LevelCheckProblem> found;
    // Layers that do not match the size give no hints at all. This also keeps fieldCell and
    // indexOf inside the vectors.
    if (level.width < 1 || level.height < 1 ||
        level.fields.size() != static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) ||
        level.actors.size() != level.fields.size())
        return found;
    std::array<std::int64_t, Colours> keys{};
    std::array<std::int64_t, Colours> padlocks{};
    std::array<std::int64_t, Colours> diamonds{};
    std::array<std::int64_t, Colours> robots{};
    // Holds the first padlock of each colour in scan order, which is where a padlock hint points.
    std::array<At, Colours> firstPadlock{};
    bool exit = false;
    bool start = false;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    bool borderFound = false;
    At border;
    for (std::int32_t y = 0; y < level.height; ++y) {
        for (std::int32_t x = 0; x < level.width; ++x) {
            const Cell field = fieldCell(level, x, y);
            const Cell actor = actorCell(level, x, y);
            const std::uint32_t colour = itemAttr(field);
            switch (itemKind(field)) {
            case ItemKey: ++keys[colour]; break;
            case ItemPadlock:
                if (padlocks[colour]++ == 0) firstPadlock[colour] = {x, y};
                break;
            case ItemDiamond: ++diamonds[colour]; break;
            case ItemExit: exit = true; break;
            default: break;
            }
            const std::uint32_t kind = actorKind(actor);
            // Robots are counted at kind − 1, which is the index that missionColour is used to
            // read below.
            if (kind >= ActorPinkRobot && kind <= ActorGreenRobot) ++robots[kind - 1]; // pink is mission colour 1
            // With several starts, the last one in scan order is the one tested for reach.
            if (kind == ActorPlayerStart) {
                start = true;
                startX = x;
                startY = y;
            }
            const bool onBorder = x == 0 || y == 0 || x == level.width - 1 || y == level.height - 1;
            // Only the first floor border field in scan order is kept, so the top row comes first,
            // left to right.
            if (onBorder && !borderFound && groundType(field) == GroundFloor) {
                borderFound = true;
                border = {x, y};
            }
        }
    }

    // Without an exit, no reach test is made. When an exit exists but no start does, no reach hint
    // is given.
    if (!exit) found.push_back(hint(LevelCheckKind::NoExit, LevelValue::Exit));
    else if (start && !exitWithinReach(level, startX, startY))
        found.push_back(hint(LevelCheckKind::ExitOutOfReach, LevelValue::ExitReach, startX, startY));

    for (std::size_t c = 0; c < Colours; ++c) {
        // A single key of the colour is enough, whatever the number of padlocks. Example: 3
        // padlocks and no key of colour 5 give a hint with stored 5 and largest 3.
        if (padlocks[c] == 0 || keys[c] > 0) continue;
        LevelCheckProblem p =
            hint(LevelCheckKind::PadlockWithoutKey, LevelValue::Keys, firstPadlock[c].x, firstPadlock[c].y);
        p.stored = static_cast<std::int64_t>(c);
        p.largest = padlocks[c];
        found.push_back(p);
    }

    const std::uint32_t mission = level.mission;
    // Mission 0 and unknown missions are not checked.
    if (mission != 0 && isKnownMission(mission)) {
        const std::size_t colour = missionColour(mission);
        // A destroy-robots mission counts robots and a collect-diamonds mission counts diamonds.
        // Any other known type counts padlocks of the mission's colour.
        const std::int64_t holds = missionType(mission) == MissionDestroyRobots     ? robots[colour]
                                   : missionType(mission) == MissionCollectDiamonds ? diamonds[colour]
                                                                                    : padlocks[colour];
        // Example: a mission for 5 diamonds of a colour the level holds 3 of gives a hint with
        // stored 3 and largest 5.
        if (holds < std::int64_t{missionCount(mission)}) {
            LevelCheckProblem p = hint(LevelCheckKind::MissionOutOfReach, LevelValue::MissionCount);
            p.owner = mission;
            p.stored = holds;
            p.largest = missionCount(mission);
            found.push_back(p);
        }
    }

    if (borderFound) found.push_back(hint(LevelCheckKind::OpenBorder, LevelValue::Border, border.x, border.y));
    return found;
}

} // namespace zx
