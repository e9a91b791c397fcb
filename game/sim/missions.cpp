/*
 * Tracks missions, grants the extra life and decides whether a tick ends the level or game.
 * checkTickEnd also advances the exit counter, so it must run once per tick.
 */
#include "game/sim/missions.h"

#include "game/sim/sounds.h"

namespace zx {

void missionTest(TickContext& t, std::uint32_t type, std::int32_t colour, std::int32_t counter)
{
    GameState& g = t.g;
    const std::uint32_t mission = g.level.mission;
    if (mission == 0 || g.missionDone == 1) return;
    // The mission code packs colour and type as colour*16+type, so colour 2 diamonds (type 2) must
    // match code 34.
    if (missionCode(mission) != static_cast<std::uint32_t>(colour) * 16u + type) return;
    if (t.settings.MissionenEinAus == 1) g.panelChanged |= PanelMission;
    if (counter >= static_cast<std::int32_t>(missionCount(mission))) {
        if (t.settings.MissionenEinAus == 1) g.soundToPlay = SoundLife;
        g.missionDone = 1;
    }
}

void checkExtraLife(TickContext& t)
{
    GameState& g = t.g;
    // Compares 10000-point bands: 9990 to 10015 moves from band 0 to band 1 and grants one life. A
    // jump over several bands still grants only one.
    if (g.score != g.scoreAtTickStart && g.score / ExtraLifePoints > g.scoreAtTickStart / ExtraLifePoints) {
        g.soundToPlay = SoundLife;
        ++g.lives;
        g.panelChanged |= PanelEnergyLives;
    }
}

TickEnd checkTickEnd(GameState& g, const SimSettings& settings)
{
    if (g.lives == 0) return TickEnd::Lives;
    if (settings.ZeitlimitEinAus != 0 && g.level.timeLimitMs != NoTimeLimit && g.elapsedMs >= g.level.timeLimitMs)
        return TickEnd::TimeLimit;
    if (g.exitCounter != 0) {
        ++g.exitCounter;
        if (g.exitCounter > ExitReports) return TickEnd::Exit;
    }
    return TickEnd::None;
}

} // namespace zx
