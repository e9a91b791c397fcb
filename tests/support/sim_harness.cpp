/*
 * Puts the level and seed into the session before starting the level, then runs ticks through
 * runTick with the recording output and the demo input.
 */
#include "tests/support/sim_harness.h"

namespace zx::test {

SimHarness::SimHarness(Level level, std::uint32_t seed)
{
    g.level = std::move(level);
    seedRandom(random, seed);
    session.startLevel();
    input.joyFireArmed = true;
}

std::int32_t SimHarness::tick(int n)
{
    for (int i = 0; i < n; ++i) {
        // The context is taken afresh from the session for every tick.
        TickContext t = context();
        TickDrivers drivers{output, nullptr, demo};
        runTick(t, drivers);
    }
    // The sound left by the last tick; with n of 0, whatever was already there.
    return g.soundToPlay;
}

} // namespace zx::test
