/*
 * Builds the solver's two 64-bit fingerprints of a game in progress by feeding its values, as
 * unsigned words, through one mixer. ruleStateHash covers the player, counters, vanish list,
 * robots, generator, input flags, keys held and both cell layers. placeHash covers only the
 * player's position and heading, the counters and the field layer. Each call starts a fresh
 * Hasher, adds in a fixed order and ends with done(). The mixer is order-sensitive, so the same
 * values added in another order give another hash.
 */
#include "game/solve/state_hash.h"

#include <cstddef>
#include <vector>

namespace zx {
namespace {

// A small multiply-rotate mixer: the level layers dominate, so it takes two cells at a time.
struct Hasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;

    // Xors in the multiplied word, then rotates and multiplies again, so every word stirs all bits
    // that later words meet.
    void add(std::uint64_t v)
    {
        h ^= v * 0xBF58476D1CE4E5B9ull;
        h = (h << 27 | h >> 37) * 0x94D049BB133111EBull;
    }
    void add32(std::int32_t v) { add(static_cast<std::uint32_t>(v)); }
    template <std::size_t N>
    void addAll(const std::array<std::int32_t, N>& values)
    {
        // Packs two values per word; with odd N the last value goes in alone, e.g. N=3 gives words
        // (v0 | v1<<32) and (v2).
        for (std::size_t i = 0; i < N; i += 2)
            add(static_cast<std::uint32_t>(values[i]) |
                (i + 1 < N ? std::uint64_t{static_cast<std::uint32_t>(values[i + 1])} << 32 : 0));
    }
    // The layers are most of the bytes: four independent lanes keep the multiplier busy, and
    // the rotation carries every bit into the low ones on later rounds.
    void addCells(const std::vector<Cell>& cells)
    {
        constexpr std::uint64_t K = 0x9FB21C651E98DF25ull;
        auto round = [](std::uint64_t lane, std::uint64_t word) {
            lane = (lane ^ word) * K;
            return lane << 31 | lane >> 33;
        };
        auto word = [&](std::size_t i) { return cells[i] | std::uint64_t{cells[i + 1]} << 32; };
        // Lanes start from different seeds so identical words in different lanes do not cancel.
        std::uint64_t a = h, b = h + 1, c = h + 2, d = h + 3;
        const std::size_t n = cells.size();
        std::size_t i = 0;
        // Eight cells per round, two per lane; up to seven leftover cells go into lane a one by
        // one, e.g. n=10: cells 0..7 in one round, 8 and 9 into a.
        for (; i + 8 <= n; i += 8) {
            a = round(a, word(i));
            b = round(b, word(i + 2));
            c = round(c, word(i + 4));
            d = round(d, word(i + 6));
        }
        for (; i < n; ++i) a = round(a, cells[i]);
        add(a);
        add(b);
        add(c);
        add(d);
        // The length keeps layers that differ only by extra trailing cells apart.
        add(n);
    }
    // Folds the high bits down into the low ones.
    std::uint64_t done() const { return h ^ (h >> 31); }
};

void addPlayer(Hasher& s, const GameState& g)
{
    s.add32(g.playerX);
    s.add32(g.playerY);
    s.add32(g.playerStep);
    s.add32(g.playerHeading);
    s.add32(g.playerTargetHeading);
    s.add32(g.playerStepDelta);
    s.add32(g.playerTurnDelta);
    s.add32(g.playerSequence);
    s.add32(g.targetX);
    s.add32(g.targetY);
    s.add32(g.teleportArmed);
    s.add32(g.walkBlocked);
    s.add32(g.restartX);
    s.add32(g.restartY);
}

void addCounters(Hasher& s, const GameState& g)
{
    s.addAll(g.keys);
    s.add32(g.bombs);
    s.add32(g.repairSets);
    s.addAll(g.padlocksOpened);
    s.addAll(g.diamondsCollected);
    s.addAll(g.robotsDestroyed);
    s.add32(g.score);
    s.add32(g.energy);
    s.add32(g.lives);
    s.add32(g.missionDone);
    s.add32(g.exitCounter);
}

std::uint64_t keyBits(const KeyboardPlayer::Keys& k)
{
    // Six held keys map to bits 0..5, right lowest.
    return (k.right ? 1u : 0u) | (k.left ? 2u : 0u) | (k.up ? 4u : 0u) | (k.down ? 8u : 0u) | (k.shift ? 16u : 0u) |
           (k.space ? 32u : 0u);
}

std::uint64_t inputBits(const InputState& in)
{
    const bool flags[] = {in.keyUp,    in.keyDown,        in.keyLeft,      in.keyRight,    in.keySpace,
                          in.keyShift, in.keyEscape,      in.joyLeft,      in.joyRight,    in.joyUp,
                          in.joyDown,  in.joyFirePressed, in.joyFireArmed, in.joyFireHeld, in.joyButton2};
    std::uint64_t bits = 0;
    // Each flag shifts in at the bottom, so keyUp ends at bit 14 and joyButton2 at bit 0; the
    // flags then sit above joyLastDirection's 32 bits.
    for (const bool f : flags) bits = bits << 1 | (f ? 1u : 0u);
    return bits << 32 | static_cast<std::uint32_t>(in.joyLastDirection);
}

} // namespace

std::uint64_t ruleStateHash(const KeyboardPlayer& player)
{
    const PlaySession& play = player.session();
    const GameState& g = play.game;
    Hasher s;
    addPlayer(s, g);
    addCounters(s, g);
    s.addAll(g.vanishList);
    s.add32(g.vanishCount);
    s.add32(g.robotCount);
    for (const Robot& r : g.robots) {
        s.add32(r.kind);
        s.add32(r.x);
        s.add32(r.y);
        s.add32(r.targetX);
        s.add32(r.targetY);
        s.add32(r.step);
        s.add32(r.heading);
        s.add32(r.targetHeading);
        s.add32(r.stepDelta);
        s.add32(r.turnDelta);
        s.add32(r.wait);
        s.add32(r.detour);
    }
    // The generator state is included, so games alike on the board but with different random
    // futures stay apart.
    s.add(play.random.state);
    s.add(inputBits(play.input));
    s.add(keyBits(player.held()));
    s.addCells(g.level.fields);
    s.addCells(g.level.actors);
    return s.done();
}

std::uint64_t placeHash(const KeyboardPlayer& player)
{
    const GameState& g = player.state();
    Hasher s;
    s.add32(g.playerX);
    s.add32(g.playerY);
    s.add32(g.playerHeading);
    addCounters(s, g);
    s.addCells(g.level.fields);
    return s.done();
}

} // namespace zx
