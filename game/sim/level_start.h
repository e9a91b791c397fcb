#pragma once
// Starting a game and starting a level.

#include "common/level/random.h"
#include "game/sim/game_state.h"

namespace zx {

// The level's music starts when the level does; the audio module answers this.
class LevelMusicPort {
public:
    virtual ~LevelMusicPort() = default;
    virtual void startMusic() = 0;
};

class NullLevelMusic final : public LevelMusicPort {
public:
    void startMusic() override {}
};

inline constexpr std::int32_t StartLives = 5;
inline constexpr std::int32_t FullEnergy = 15;

void newGame(GameState& g);

// Builds the robot table from the loaded level, places the player and resets the level's
// counters. Draws one random number per robot, in scan order, for its first wait.
void startLevel(GameState& g, RandomState& random, LevelMusicPort& music);

} // namespace zx
