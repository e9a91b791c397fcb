#pragma once
// Runs a level tick by tick for rule tests, the way the game does: level start, then runTick.

#include <cstdint>
#include <vector>

#include "game/sim/play_session.h"

namespace zx::test {

// Records what the tick asked to show and play.
class RecordingTickOutput final : public TickOutputPort {
public:
    void drawPlayField() override { ++playFieldDraws; }
    void playEffect(std::int32_t sound) override { sounds.push_back(sound); }
    int playFieldDraws = 0;
    std::vector<std::int32_t> sounds;
};

struct SimHarness {
    PlaySession session;
    // The session's parts under the short names the rule tests use.
    GameState& g = session.game;
    InputState& input = session.input;
    RandomState& random = session.random;
    SimSettings& settings = session.settings;
    RecordingTickOutput output;
    DemoInput* demo = nullptr;

    // newGame, the level, the seed, startLevel.
    explicit SimHarness(Level level, std::uint32_t seed = 1);

    TickContext context() { return session.context(); }
    // Runs n ticks; returns the sound of the last one (or −1).
    std::int32_t tick(int n = 1);
    // Runs ticks until the predicate holds or the limit passes; returns the ticks run.
    template <typename Pred>
    int tickUntil(Pred done, int limit = 1000)
    {
        int n = 0;
        while (!done(g) && n < limit) {
            tick();
            ++n;
        }
        return n;
    }

    Cell& field(std::int32_t x, std::int32_t y) { return fieldCell(g.level, x, y); }
    Cell& actor(std::int32_t x, std::int32_t y) { return actorCell(g.level, x, y); }
};

} // namespace zx::test
