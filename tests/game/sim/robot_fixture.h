#pragma once
// Small levels for the robot tests: the map's 'P' is the player's start, walled in so that he
// never meets a robot (the tests do not depend on what the player does).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/level/random.h"
#include "game/sim/robots.h"
#include "tests/support/level_builder.h"
#include "tests/support/sim_harness.h"

namespace zx::test {

inline Level robotLevel(std::initializer_list<std::string_view> rows)
{
    Level level = levelFromRows(rows);
    std::int32_t y = 0;
    for (std::string_view row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] != 'P') continue;
            setGroundType(fieldAt(level, static_cast<std::int32_t>(x), y), GroundFloor);
            putPlayerStart(level, static_cast<std::int32_t>(x), y, DirDown);
        }
        ++y;
    }
    return level;
}

// A generator state whose next draws satisfy `pred` (given a copy to draw from). The states
// come from one long sequence: the first draws after small seeds are too alike to search.
template <typename Pred>
RandomState stateWhere(Pred pred)
{
    RandomState r;
    seedRandom(r, 20240601);
    for (int n = 0; n < 1'000'000; ++n) {
        RandomState probe = r;
        if (pred(probe)) return r;
        nextRandom(r);
    }
    ADD_FAILURE() << "no generator state found";
    return {};
}

// The state after n draws from `r`.
inline RandomState afterDraws(RandomState r, int n)
{
    for (int i = 0; i < n; ++i) nextRandom(r);
    return r;
}

// Everything a robot decided, in one comparable record.
struct Decision {
    std::int32_t targetHeading;
    std::int32_t turnDelta;
    std::int32_t stepDelta;
    bool operator==(const Decision&) const = default;
};
inline Decision decisionOf(const Robot& r) { return {r.targetHeading, r.turnDelta, r.stepDelta}; }

inline void PrintTo(const Decision& d, std::ostream* os)
{
    *os << "{targetHeading " << d.targetHeading << ", turnDelta " << d.turnDelta << ", stepDelta " << d.stepDelta
        << "}";
}

} // namespace zx::test
