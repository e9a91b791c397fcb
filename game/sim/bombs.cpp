#include "game/sim/bombs.h"

#include <array>
#include <cstdint>

#include "game/sim/heading_step.h"
#include "game/sim/sounds.h"

namespace zx {
namespace {

inline constexpr std::uint32_t BombPhases = 12;
inline constexpr Cell ExplosiveBombItem = 0x180000;
inline constexpr Cell GroundAndItemKindMask = GroundTypeMask | ItemKindMask;
inline constexpr Cell BareFloor = GroundFloor << 4;
inline constexpr std::int64_t TouchDistanceSquared = 20 * 20;

// The live robot registered on a field, if any. The index comes from the actor layer, so it is
// checked against the table before use.
Robot* robotOn(GameState& g, std::int32_t x, std::int32_t y)
{
    const Cell* actor = actorCellIfHeld(g.level, x, y);
    if (actor == nullptr || !robotHere(*actor)) return nullptr;
    const std::uint32_t index = robotIndex(*actor);
    if (index >= static_cast<std::uint32_t>(g.robotCount) || index >= g.robots.size()) return nullptr;
    Robot& robot = g.robots[index];
    // Exploding robots no longer count.
    if (robot.kind > 15) return nullptr;
    return &robot;
}

bool dropBlocked(GameState& g, std::int32_t fx, std::int32_t fy)
{
    // A robot on the field that has barely started to leave it, or that comes back.
    if (const Robot* r = robotOn(g, fx, fy)) {
        if (r->step < 3 || (r->heading + 8) % 16 == g.playerHeading) return true;
    }
    // A robot on his own field walking into the field.
    if (const Robot* r = robotOn(g, g.playerX, g.playerY)) {
        if (r->heading == g.playerHeading) return true;
    }
    // A robot more than three steps on its way into the field from a neighbour.
    for (std::int32_t j = 0; j < DirectionCount; ++j) {
        const Step s = DirectionStep[static_cast<std::size_t>(j)];
        const std::int32_t nx = fx + s.dx;
        const std::int32_t ny = fy + s.dy;
        if (nx == g.playerX && ny == g.playerY) continue;
        const Robot* r = robotOn(g, nx, ny);
        if (r != nullptr && r->heading == (4 * j + 8) % 16 && r->step > 3) return true;
    }
    return false;
}

struct Pixel {
    std::int64_t x;
    std::int64_t y;
};

// Where a walker on field (x, y) is after `step` steps in its heading.
Pixel walkerPixel(std::int32_t x, std::int32_t y, std::int32_t heading, std::int64_t step)
{
    const std::int64_t walked = 4 * step;
    return {std::int64_t{x} * 32 + (heading == HeadingRight ? walked : 0) - (heading == HeadingLeft ? walked : 0),
            std::int64_t{y} * 32 + (heading == HeadingDown ? walked : 0) - (heading == HeadingUp ? walked : 0)};
}

std::int64_t distanceSquared(Pixel a, Pixel b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// All fields within two steps of the player, in the order they are tested.
inline constexpr std::array<Step, 13> ContactOffsets{{
    {-2, 0},
    {-1, -1},
    {-1, 0},
    {-1, 1},
    {0, -2},
    {0, -1},
    {0, 0},
    {0, 1},
    {0, 2},
    {1, -1},
    {1, 0},
    {1, 1},
    {2, 0},
}};

} // namespace

bool tryDropBomb(TickContext& t)
{
    GameState& g = t.g;
    const Step step = headingStep(g.playerHeading);
    const std::int32_t fx = g.playerX + step.dx;
    const std::int32_t fy = g.playerY + step.dy;
    Cell* cell = fieldCellIfHeld(g.level, fx, fy);
    if (cell == nullptr) return false;
    Cell& field = *cell;
    if ((field & GroundAndItemKindMask) != BareFloor) return false;

    if (dropBlocked(g, fx, fy) || g.bombs <= 0) return false;

    g.soundToPlay = SoundDropBomb;
    const auto phase = static_cast<Cell>(nextRandom(t.random)) % BombPhases;
    field = (phase << 24) + (field & ~ItemMask) + ExplosiveBombItem;
    --g.bombs;
    g.panelChanged |= PanelItems;
    return true;
}

void testContact(TickContext& t)
{
    GameState& g = t.g;
    if (g.playerSequence != 0 || g.energy <= 0) return;

    const Pixel player{g.playerPixelX, g.playerPixelY};
    bool reverse = false;
    for (const Step offset : ContactOffsets) {
        const std::int32_t nx = g.playerX + offset.dx;
        const std::int32_t ny = g.playerY + offset.dy;
        Robot* r = robotOn(g, nx, ny);
        if (r == nullptr) continue;

        const Pixel robot = walkerPixel(nx, ny, r->heading, r->step);
        const std::int64_t d = distanceSquared(robot, player);
        if (d > TouchDistanceSquared) continue;

        g.soundToPlay = SoundCollision;
        --g.energy;
        g.panelChanged |= PanelEnergyLives;

        // Whoever is not moving away from the other is pushed back.
        if (g.playerStepDelta != 0) {
            const Pixel next =
                walkerPixel(g.playerX, g.playerY, g.playerHeading, std::int64_t{g.playerStep} + g.playerStepDelta);
            if (distanceSquared(next, robot) <= d) reverse = true;
        }
        if (r->stepDelta != 0) {
            const Pixel next = walkerPixel(nx, ny, r->heading, std::int64_t{r->step} + r->stepDelta);
            if (distanceSquared(next, player) <= d) r->stepDelta = -r->stepDelta;
        }
    }
    if (reverse) g.playerStepDelta = -g.playerStepDelta;
}

} // namespace zx
