#pragma once
// The play field of a running game, bound to everything it shows: the game state, the settings,
// the shell's demonstration flag and performance display setting, the clock's pause state and
// lateness ring, and the game's random generator (which a teleport's dissolve draws from). The
// game window paints it and the tick draws it through this one object, so both draw alike.

#include <cstdint>

#include "common/level/random.h"
#include "game/sim/clock.h"
#include "game/sim/game_state.h"
#include "game/sim/sim_settings.h"
#include "game/view/play_field.h"
#include "game/view/window_view.h"

namespace zx {

class GamePlayField final : public PlayFieldRenderer {
public:
    // All are read at every frame, so they must outlive this object. `demoMode` and `perfDisplay`
    // are the shell's DemoMode and the PerfDisplay setting.
    GamePlayField(const GameState& g, const SimSettings& settings, GameClock& clock, RandomState& random,
                  const std::int32_t& demoMode, const std::int32_t& perfDisplay)
        : g_(g), settings_(settings), clock_(clock), random_(random), demoMode_(demoMode), perfDisplay_(perfDisplay)
    {
    }

    // What the next frame shows besides the game state.
    PlayFieldInputs inputs() const;

    void renderPlayField(const ViewSurfaces& v) override;

private:
    const GameState& g_;
    const SimSettings& settings_;
    GameClock& clock_;
    RandomState& random_;
    const std::int32_t& demoMode_;
    const std::int32_t& perfDisplay_;
};

} // namespace zx
