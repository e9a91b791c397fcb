/*
 * Connects the session's members to the free game functions. The constructor starts a new game,
 * and startLevel plays no music.
 */
#include "game/sim/play_session.h"

namespace zx {

PlaySession::PlaySession(const SimSettings& rules) : settings(rules) { newGame(game); }

void PlaySession::startLevel()
{
    NullLevelMusic music;
    zx::startLevel(game, random, music);
}

bool PlaySession::startClock(ClockPorts& ports) { return zx::startClock(clock, true, settings, input, ports); }

TickEnd PlaySession::tickMessage(TickDrivers& drivers)
{
    // The context holds references into this session, so the tick changes its own members.
    TickContext t = context();
    return onTickMessage(clock, t, drivers);
}

} // namespace zx
