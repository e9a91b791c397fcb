/*
 * Runs one tick: clears the tick's sound and panel flags, reads the joystick and the demonstration
 * input, records the input, applies the rules in a fixed order, then draws and plays what they
 * flagged. The play field is drawn only every DispFrames ticks, a panel box only where a rule set
 * its bit in panelChanged, and the time box only when the whole seconds of elapsedMs change.
 */
#include "game/sim/tick.h"

#include <limits>

#include "game/sim/bombs.h"
#include "game/sim/missions.h"
#include "game/sim/player.h"
#include "game/sim/robots.h"

namespace zx {

void runTick(TickContext& t, TickDrivers& drivers)
{
    GameState& g = t.g;
    g.soundToPlay = NoSound;
    g.panelChanged = 0;
    g.scoreAtTickStart = g.score;

    if (t.settings.Joystick == 1 && drivers.joystick != nullptr && drivers.joystick->port != nullptr)
        sampleJoystick(t, *drivers.joystick);
    if (drivers.demo != nullptr) applyDemoInput(t, *drivers.demo);
    // Kept where playback puts its byte, so the joystick's sample is in it.
    if (drivers.recording != nullptr) recordDemoInput(t, *drivers.recording);

    runPlayer(t);
    advancePlayerStep(t);
    advancePlayerHeading(g);
    advancePlayerSequence(t);
    runRobots(t);
    updatePlayerPixels(g);
    testContact(t);
    updateVanishingFields(t);
    checkExtraLife(t);

    // A DispFrames of 0 or below counts as 1, so the modulo below never divides by zero and every
    // tick draws.
    const std::int32_t dispFrames = t.settings.DispFrames > 0 ? t.settings.DispFrames : 1;
    if (g.tickCount % dispFrames == 0) drivers.output.drawPlayField();
    if (g.soundToPlay != NoSound) drivers.output.playEffect(g.soundToPlay);

    if (g.panelChanged & PanelEnergyLives) drivers.output.drawLivesBox();
    if (g.panelChanged & PanelScore) drivers.output.drawScoreBox();
    for (std::int32_t colour = 0; colour < 6; ++colour)
        if (g.panelChanged & panelKeyBit(colour)) drivers.output.drawKeySlot(colour);

    // Whole seconds before the clock moves on; e.g. 999 ms plus a GameSpeed of 20 gives 1019, so 0
    // becomes 1 and the time box is redrawn.
    const std::int32_t secondsBefore = g.elapsedMs / 1000;
    // After 2^31 - 1 ticks the count starts again at 0, so the animations and the frame skip,
    // which count on it, go on.
    g.tickCount = g.tickCount == std::numeric_limits<std::int32_t>::max() ? 0 : g.tickCount + 1;
    g.elapsedMs = saturatingAdd(g.elapsedMs, t.settings.GameSpeed);
    if (g.elapsedMs / 1000 != secondsBefore) drivers.output.drawTimeBox();

    if (g.panelChanged & PanelItems) drivers.output.drawItemsBox();
    if (g.panelChanged & PanelMission) drivers.output.drawMissionBox();
}

} // namespace zx
