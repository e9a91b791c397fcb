#include "game/sim/robots.h"

#include <algorithm>
#include <array>

#include "common/level/direction.h"
#include "common/level/item_ranges.h"
#include "game/sim/missions.h"
#include "game/sim/sounds.h"

namespace zx {

namespace {

// The bits a robot owns in an actor cell. VanishPending, PlayerFade and a teleport's
// destination belong to others and survive every robot write.
constexpr Cell RobotBits = RobotIndexMask | RobotTarget | RobotHere;
constexpr Cell RobotBlockingFlags = VanishPending | PlayerFade | RobotTarget | RobotHere;

constexpr std::int32_t PauseTicks = 4;
constexpr std::int32_t ArrowRetryTicks = 1;
constexpr std::int32_t ExplosionTicks = 8;
constexpr std::int32_t ExplosionTick = 0x10000; // one tick of the explosion counter in `kind`
constexpr std::int32_t YellowPauseBelow = 34;   // nextRandom mod 100 below this: pause
constexpr std::int32_t GreenPauseBelow = 51;

// Saved games may hold any value, so arithmetic on record fields wraps instead of overflowing.
constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Headings 0..15 map to directions 0..3; masking keeps odd headings on the step table.
constexpr std::int32_t directionOf(std::int32_t heading) { return (heading / 4) & 3; }
constexpr std::int32_t reverseOf(std::int32_t direction) { return (direction + 2) & 3; }

// Robots take a half turn by −1, the player (and an arrow under a robot) by +1.
constexpr std::int32_t robotTurnDelta(std::int32_t heading, std::int32_t to)
{
    return ((static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(heading)) & 15u) >= 8u ? -1 : 1;
}
constexpr std::int32_t arrowTurnDelta(std::int32_t heading, std::int32_t to)
{
    return ((static_cast<std::uint32_t>(heading) - static_cast<std::uint32_t>(to)) & 15u) >= 8u ? 1 : 15;
}

struct Neighbour {
    std::int32_t x;
    std::int32_t y;
};
Neighbour neighbour(const Robot& r, std::int32_t direction)
{
    const Step s = DirectionStep[static_cast<std::size_t>(direction)];
    return {wrappingAdd(r.x, s.dx), wrappingAdd(r.y, s.dy)};
}

void stay(Robot& r)
{
    r.targetX = r.x;
    r.targetY = r.y;
}

// Marks the target so that no other robot chooses it; the caller checked canRobotEnter.
void reserveTarget(GameState& g, const Robot& r)
{
    if (Cell* c = actorCellIfHeld(g.level, r.targetX, r.targetY)) *c = (*c & ~RobotBits) | RobotTarget;
}

void releaseTarget(GameState& g, const Robot& r)
{
    if (Cell* c = actorCellIfHeld(g.level, r.targetX, r.targetY)) *c &= ~RobotTarget;
}

// Walks on in its heading if the field ahead is free; returns whether it does.
bool tryWalkAhead(GameState& g, Robot& r)
{
    const Neighbour ahead = neighbour(r, directionOf(r.heading));
    r.targetX = ahead.x;
    r.targetY = ahead.y;
    if (!canRobotEnter(g, ahead.x, ahead.y)) return false;
    r.stepDelta = 1;
    reserveTarget(g, r);
    return true;
}

// Directions to choose from, each repeated by its weight, in direction order: the draw picks
// an entry by position, so the order is part of every demonstration.
struct Choices {
    std::array<std::int32_t, 16> entries{};
    std::int32_t size = 0;

    void add(std::int32_t direction, std::int32_t weight)
    {
        for (std::int32_t k = 0; k < weight; ++k) entries[static_cast<std::size_t>(size++)] = direction;
    }
    // One draw. Without choices the robot faces a random way and has nowhere to go.
    std::int32_t pickHeading(RandomState& random, bool& found) const
    {
        const std::int32_t r = nextRandom(random);
        found = size > 0;
        if (!found) return headingOf(r % 4);
        return headingOf(entries[static_cast<std::size_t>(r % size)]);
    }
};

void followArrow(GameState& g, Robot& r, std::int32_t direction)
{
    const std::int32_t h = headingOf(direction);
    if (r.heading == h) {
        if (!tryWalkAhead(g, r)) {
            stay(r);
            r.stepDelta = 0;
            r.wait = ArrowRetryTicks;
        }
        return;
    }
    r.targetHeading = h;
    r.turnDelta = arrowTurnDelta(r.heading, h);
}

// Pink robots, and yellow ones that have just turned away from an obstacle: straight on while
// possible, otherwise any free side, the way back counting half.
void decideStraight(TickContext& t, Robot& r)
{
    if (tryWalkAhead(t.g, r)) {
        r.detour = 0;
        return;
    }
    const std::int32_t forward = directionOf(r.heading);
    const std::int32_t reverse = reverseOf(forward);
    Choices choices;
    for (std::int32_t j = 0; j < DirectionCount; ++j) {
        const Neighbour n = neighbour(r, j);
        if (j != forward && canRobotEnter(t.g, n.x, n.y)) choices.add(j, j != reverse ? 2 : 1);
    }
    bool found = false;
    r.targetHeading = choices.pickHeading(t.random, found);
    if (r.targetHeading != r.heading) {
        r.detour = 1;
        r.turnDelta = robotTurnDelta(r.heading, r.targetHeading);
    }
    stay(r);
}

// Turns to a chosen heading, or walks on when the choice is straight ahead.
void turnOrWalk(GameState& g, Robot& r, bool found, bool markDetour)
{
    if (r.targetHeading != r.heading) {
        if (markDetour) r.detour = 1;
        r.turnDelta = robotTurnDelta(r.heading, r.targetHeading);
        stay(r);
    } else if (found) {
        tryWalkAhead(g, r);
    } else {
        stay(r);
    }
}

// Yellow robots pause now and then and prefer going on: forward 4, sideways 2, back 1.
void decideYellow(TickContext& t, Robot& r)
{
    if (nextRandom(t.random) % 100 < YellowPauseBelow) {
        r.wait = PauseTicks;
        stay(r);
        return;
    }
    const std::int32_t forward = directionOf(r.heading);
    const std::int32_t reverse = reverseOf(forward);
    Choices choices;
    for (std::int32_t j = 0; j < DirectionCount; ++j) {
        const Neighbour n = neighbour(r, j);
        if (canRobotEnter(t.g, n.x, n.y)) choices.add(j, 1 + (j == forward ? 2 : 0) + (j != reverse ? 1 : 0));
    }
    bool found = false;
    r.targetHeading = choices.pickHeading(t.random, found);
    turnOrWalk(t.g, r, found, true);
}

// A step in direction j to the field n does not take a green robot further from the player.
bool leadsTowardPlayer(const GameState& g, std::int32_t j, Neighbour n)
{
    switch (j) {
    case DirLeft: return n.x >= g.playerX;
    case DirRight: return n.x <= g.playerX;
    case DirUp: return n.y >= g.playerY;
    default: return n.y <= g.playerY;
    }
}

// Green robots hunt the player: only ways that do not lead away from him, forward counting double.
void decideGreen(TickContext& t, Robot& r)
{
    if (nextRandom(t.random) % 100 < GreenPauseBelow) {
        r.wait = PauseTicks;
        stay(r);
        return;
    }
    const std::int32_t forward = directionOf(r.heading);
    Choices choices;
    for (std::int32_t j = 0; j < DirectionCount; ++j) {
        const Neighbour n = neighbour(r, j);
        if (canRobotEnter(t.g, n.x, n.y) && leadsTowardPlayer(t.g, j, n)) choices.add(j, j == forward ? 2 : 1);
    }
    bool found = false;
    r.targetHeading = choices.pickHeading(t.random, found);
    turnOrWalk(t.g, r, found, false);
}

void destroyOnBomb(TickContext& t, Robot& r, Cell& field)
{
    GameState& g = t.g;
    g.soundToPlay = SoundExplosion;
    releaseTarget(g, r);
    r.stepDelta = 0;
    r.turnDelta = 0;
    clearItem(field);
    g.score = saturatingAdd(g.score, static_cast<std::int32_t>(100u * static_cast<std::uint32_t>(r.kind)));
    g.panelChanged |= PanelScore;
    r.kind += RobotDestroyedFlag;
}

void decide(TickContext& t, Robot& r)
{
    GameState& g = t.g;
    Cell* field = fieldCellIfHeld(g.level, r.x, r.y);
    if (field != nullptr && isExplosiveBomb(*field)) {
        destroyOnBomb(t, r, *field);
        return;
    }
    const bool onArrow = field != nullptr && itemKind(*field) == ItemArrow;
    releaseTarget(g, r);
    // Every choice below stays or picks a new target. Starting from here also keeps an old
    // target (after backing off) from releasing another robot's reservation later.
    stay(r);
    r.stepDelta = 0;
    r.turnDelta = 0;

    if (onArrow) {
        followArrow(g, r, static_cast<std::int32_t>(itemAttr(*field) & 3u));
        return;
    }
    switch (r.kind) {
    case RobotPink: decideStraight(t, r); break;
    case RobotYellow:
        if (r.detour == 1) decideStraight(t, r);
        else decideYellow(t, r);
        break;
    case RobotGreen: decideGreen(t, r); break;
    default: break;
    }
}

void move(GameState& g, Robot& r, std::int32_t index)
{
    if (r.turnDelta != 0)
        r.heading = static_cast<std::int32_t>(
            (static_cast<std::uint32_t>(r.heading) + static_cast<std::uint32_t>(r.turnDelta) + 32u) & 15u);
    if (r.stepDelta == 0) return;

    Cell* target = actorCellIfHeld(g.level, r.targetX, r.targetY);
    // It backs off a field that is about to vanish or where the player fades (and off one
    // that a damaged record puts outside the level).
    if (r.stepDelta > 0 && (target == nullptr || (*target & (VanishPending | PlayerFade)) != 0)) r.stepDelta = -1;
    r.step = wrappingAdd(r.step, r.stepDelta);
    if (r.step < 8) return;

    r.step = 0;
    if (target == nullptr) {
        stay(r);
        r.stepDelta = 0;
        return;
    }
    if (Cell* old = actorCellIfHeld(g.level, r.x, r.y)) *old &= ~RobotBits;
    r.x = r.targetX;
    r.y = r.targetY;
    *target = (*target & ~RobotBits) | RobotHere | static_cast<Cell>(index);
}

// An exploding robot counts its ticks in the high bits of `kind`; afterwards it is gone for good.
void explodeOrRemove(TickContext& t, Robot& r)
{
    if ((r.kind >> 16) < ExplosionTicks) {
        r.kind += ExplosionTick;
        return;
    }
    GameState& g = t.g;
    if (Cell* c = actorCellIfHeld(g.level, r.x, r.y)) *c &= ~RobotBits;
    const std::int32_t kind = r.kind & 0xF;
    if (kind >= RobotPink && kind <= RobotGreen) {
        std::int32_t& destroyed = g.robotsDestroyed[static_cast<std::size_t>(kind - 1)];
        ++destroyed;
        missionTest(t, MissionDestroyRobots, kind, destroyed);
    }
    r.kind = 0;
}

} // namespace

bool canRobotEnter(const GameState& g, std::int32_t x, std::int32_t y)
{
    if (!holdsCell(g.level, x, y)) return false;
    const Cell field = fieldCell(g.level, x, y);
    if (groundType(field) != GroundFloor || itemKind(field) == ItemPadlock) return false;
    if ((actorCell(g.level, x, y) & RobotBlockingFlags) != 0) return false;
    return x != g.restartX || y != g.restartY;
}

Robot* robotRegisteredOn(GameState& g, std::int32_t x, std::int32_t y)
{
    const Cell* c = actorCellIfHeld(g.level, x, y);
    if (c == nullptr || !robotHere(*c)) return nullptr;
    const auto index = static_cast<std::int32_t>(robotIndex(*c));
    if (index >= g.robotCount || static_cast<std::size_t>(index) >= g.robots.size()) return nullptr;
    return &g.robots[static_cast<std::size_t>(index)];
}

void runRobots(TickContext& t)
{
    GameState& g = t.g;
    // Only indexes that fit the actor layer's 12 bits can be registered.
    const auto count = std::min(
        {static_cast<std::size_t>(std::max(g.robotCount, 0)), g.robots.size(), static_cast<std::size_t>(MaxRobots)});
    for (std::size_t i = 0; i < count; ++i) {
        Robot& r = g.robots[i];
        if (r.kind == 0) continue;
        if (r.kind > 15) {
            explodeOrRemove(t, r);
            continue;
        }
        if (r.wait > 0) {
            --r.wait;
        } else if (r.step == 0 && r.heading == r.targetHeading) {
            decide(t, r);
        }
        if (r.kind > 15) continue; // destroyed just now: it stands where the bomb was
        move(g, r, static_cast<std::int32_t>(i));
    }
}

} // namespace zx
