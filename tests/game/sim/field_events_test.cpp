// The field under a standing player: restart points, the exit, dying, falling, arrows,
// teleports, and the sequences that follow.

#include <gtest/gtest.h>

#include <functional>

#include "game/sim/player.h"
#include "game/sim/sounds.h"
#include "tests/game/sim/player_input.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

using test::press;
using test::SimHarness;

// A floor of 5 × 5 with Pelko in the middle facing right.
Level arena()
{
    // A 5 × 5 floor with the start field at (2, 2), which is also where each restart below returns
    // him.
    Level level = test::floorLevel(5, 5);
    test::putPlayerStart(level, 2, 2, DirRight);
    return level;
}

// ---- Death and falling --------------------------------------------------------------------------

// Pelko walks from (2, 2) onto (3, 2); the case prepares what kills him when he stands there.
TEST(Death, StartsWhenHeStandsAndRestartsHimThirtyTicksLater)
{
    // prepareLevel changes the level before the harness is built. duringWalk runs after 3 of the 8
    // walking ticks, so the cause appears mid-step and only takes effect once he stands.
    struct Case {
        const char* name;
        std::function<void(Level&)> prepareLevel;
        std::function<void(SimHarness&)> duringWalk;
        std::int32_t sound;
        std::int32_t sequenceType;
    };
    const Case cases[] = {
        {"Escape pressed while walking", [](Level&) {}, [](SimHarness& h) { h.input.keyEscape = true; }, SoundDie,
         SequenceDeath},
        {"energy used up while walking", [](Level&) {}, [](SimHarness& h) { h.g.energy = 0; }, SoundDie, SequenceDeath},
        {"energy below zero", [](Level&) {}, [](SimHarness& h) { h.g.energy = -1; }, SoundDie, SequenceDeath},
        {"explosive bomb", [](Level& l) { test::putItem(l, 3, 2, ItemBomb, 1, 7); }, [](SimHarness&) {}, SoundDie,
         SequenceDeath},
        {"hole", [](Level& l) { test::fieldAt(l, 3, 2) = 0; }, [](SimHarness&) {}, SoundFall, SequenceFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = arena();
        c.prepareLevel(level);
        SimHarness h(std::move(level));
        setItemPhase(h.field(2, 2), DirDown); // the restart faces the direction stored on the field
        press(h, DirRight);                   // held throughout: he must not walk while dying
        // 3 + 5 ticks make up the full 8-tick step onto (3, 2).
        h.tick(3);
        c.duringWalk(h);
        h.tick(5);
        ASSERT_EQ(h.g.playerX, 3) << "he finishes the walk first";
        ASSERT_EQ(h.g.playerSequence, 0);

        // The tick in which he stands gives the sound and starts the sequence, whose counter
        // already reads 2.
        EXPECT_EQ(h.tick(), c.sound);
        EXPECT_EQ(h.g.playerSequence, makeSequence(c.sequenceType, 2)) << "advanced in the same tick";
        // Every cause forces energy to 0, clears Escape, and marks the panel for redraw.
        EXPECT_EQ(h.g.energy, 0);
        EXPECT_EQ(h.g.panelChanged & PanelEnergyLives, PanelEnergyLives);
        EXPECT_FALSE(h.input.keyEscape);
        EXPECT_EQ(itemKind(h.field(3, 2)), ItemNone) << "an explosive bomb goes with him";

        // The death tick plus 28 more: he is still on (3, 2) and no life has been taken yet.
        h.tick(28);
        EXPECT_EQ(h.g.playerX, 3);
        EXPECT_EQ(h.g.playerStep, 0);
        EXPECT_EQ(h.g.lives, 5);
        // The 30th tick after he stood puts him back on the restart field, facing the stored
        // direction. It also takes one life, refills energy to 15 and clears walkBlocked.
        h.tick();
        EXPECT_EQ(h.g.playerX, 2);
        EXPECT_EQ(h.g.playerY, 2);
        EXPECT_EQ(h.g.playerHeading, HeadingDown);
        EXPECT_EQ(h.g.playerTargetHeading, HeadingDown);
        EXPECT_EQ(h.g.playerSequence, 0);
        EXPECT_EQ(h.g.energy, 15);
        EXPECT_EQ(h.g.lives, 4);
        EXPECT_EQ(h.g.walkBlocked, 0);
        EXPECT_EQ(h.g.panelChanged & PanelEnergyLives, PanelEnergyLives);
        // The sound plays once for the whole death, not on every tick.
        EXPECT_EQ(test::countOf(h.output.sounds, c.sound), 1);
    }
}

TEST(Death, TheLastLifeEndsWithoutARestart)
{
    SimHarness h(arena());
    h.g.lives = 1;
    h.input.keyEscape = true;
    // Escape while standing starts the death on the first tick. After 30 ticks the last life is
    // gone and energy stays 0.
    h.tick(30);
    EXPECT_EQ(h.g.lives, 0);
    EXPECT_EQ(h.g.energy, 0);
    h.tick();
    // With no lives left there is no restart, and the counter keeps rising by one per tick: 2 on
    // the first tick, 32 on the 31st.
    EXPECT_EQ(h.g.playerSequence, makeSequence(SequenceDeath, 32)) << "the sequence keeps counting";
    EXPECT_EQ(h.g.lives, 0);
}

TEST(Death, RestartDirectionUsesOnlyTheLowBitsOfTheStoredPhase)
{
    SimHarness h(arena());
    setItemPhase(h.field(2, 2), 0xFD); // a damaged value: 0xFD & 3 is left
    h.input.keyEscape = true;
    // Escape while standing kills him at once, and 30 ticks reach the restart, which takes its
    // heading from the phase's low bits.
    h.tick(30);
    EXPECT_EQ(h.g.playerHeading, HeadingLeft);
}

// ---- Restart points -----------------------------------------------------------------------------

TEST(RestartPoint, IsTheLastStartFieldHeStoodOn)
{
    // A 4 × 1 row: the player start at x 0 and a second start field at x 2.
    Level level = test::floorLevel(4, 1);
    test::putPlayerStart(level, 0, 0, DirRight);
    test::putItem(level, 2, 0, ItemStart, 1, DirUp); // restart point only
    SimHarness h(std::move(level));
    test::walkOneField(h, DirRight);
    // After walking onto the plain field at x 1, the restart point is still x 0.
    h.tick();
    EXPECT_EQ(h.g.restartX, 0);
    test::walkOneField(h, DirRight);
    h.tick();
    EXPECT_EQ(h.g.restartX, 2) << "walking over it is enough";
    // He walks on to x 3, so the death below shows the restart returning him to x 2.
    test::walkOneField(h, DirRight);

    h.input.keyEscape = true;
    h.tick(30);
    // The restart uses both the position of the field at x 2 and its stored direction, Up.
    EXPECT_EQ(h.g.playerX, 2);
    EXPECT_EQ(h.g.playerHeading, HeadingUp);

    test::walkOneField(h, DirLeft);
    test::walkOneField(h, DirLeft);
    h.tick();
    // Walking back over x 0 makes it the restart point again, so the last start field reached
    // wins, not the farthest one.
    EXPECT_EQ(h.g.restartX, 0) << "the first start field again";
}

// ---- The exit -------------------------------------------------------------------------------

TEST(Exit, OpensWithTheMissionDoneOrMissionsOff)
{
    // Each case sets the level's mission, the mission state and the missions setting, and says
    // whether the exit opens.
    struct Case {
        const char* name;
        std::uint32_t mission;
        std::int32_t missionDone;
        std::int32_t missionsOn;
        bool open;
    };
    const Case cases[] = {
        {"no mission", 0, 1, 1, true},
        {"mission unfinished", makeMission(MissionCollectDiamonds, 1, 3), 0, 1, false},
        {"mission unfinished, missions off", makeMission(MissionCollectDiamonds, 1, 3), 0, 0, true},
        {"mission done", makeMission(MissionCollectDiamonds, 1, 3), 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = test::floorLevel(3, 1);
        test::putPlayerStart(level, 0, 0, DirRight);
        test::putItem(level, 1, 0, ItemExit);
        level.mission = c.mission;
        SimHarness h(std::move(level));
        h.g.missionDone = c.missionDone;
        // The setting keeps its odd name; 0 turns mission checks off, so the exit opens with the
        // mission unfinished.
        h.settings.MissionenEinAus = c.missionsOn;
        press(h, DirRight);
        // Right stays held; eight ticks carry him onto the exit at x 1.
        h.tick(8);
        ASSERT_EQ(h.g.playerX, 1);
        // The first standing tick on the exit decides whether it opens.
        const std::int32_t sound = h.tick();
        if (c.open) {
            EXPECT_EQ(sound, SoundExit);
            EXPECT_EQ(h.g.exitCounter, 1);
            // An open exit sets exitCounter to 1 and marks the exit field with PlayerFade.
            EXPECT_EQ(h.actor(1, 0) & PlayerFade, PlayerFade);
            h.tick(10);
            // With Right still held he stays on the exit, and the exit sound does not repeat.
            EXPECT_EQ(h.g.playerX, 1) << "he leaves the level, not the field";
            EXPECT_EQ(h.g.playerStep, 0);
            EXPECT_EQ(test::countOf(h.output.sounds, SoundExit), 1);
        } else {
            EXPECT_EQ(sound, NoSound);
            EXPECT_EQ(h.g.exitCounter, 0);
            // With the exit shut, the held key starts the next step in that same tick.
            EXPECT_EQ(h.g.playerStep, 1) << "a shut exit is plain floor";
        }
    }
}

// ---- Arrows ---------------------------------------------------------------------------------------

TEST(Arrow, CarriesHimOnInItsDirectionWhateverIsHeld)
{
    const struct {
        const char* name;
        // A held value of −1 means no key is pressed.
        std::int32_t held; // −1 none
    } cases[] = {{"nothing held", -1}, {"left held", DirLeft}, {"down held", DirDown}, {"right held", DirRight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = test::floorLevel(3, 3);
        test::putPlayerStart(level, 1, 0, DirDown);
        // The arrow at (1, 1) points right, across his path down.
        test::putItem(level, 1, 1, ItemArrow, DirRight);
        SimHarness h(std::move(level));
        test::walkOneField(h, DirDown);
        ASSERT_EQ(h.g.playerY, 1);
        // The key is pressed only after he stands on the arrow, so it competes with the arrow's
        // push.
        if (c.held >= 0) press(h, c.held);
        h.tick(4);
        // Turning from down to right, a quarter turn, takes four ticks, and he does not step while
        // turning.
        EXPECT_EQ(h.g.playerHeading, HeadingRight) << "turned the shorter way in four ticks";
        EXPECT_EQ(h.g.playerStep, 0);
        // Eight more ticks carry him one field right to (2, 1), whatever was held, even Down or
        // Left.
        h.tick(8);
        EXPECT_EQ(h.g.playerX, 2);
        EXPECT_EQ(h.g.playerY, 1);
    }
}

// ---- Teleports -----------------------------------------------------------------------------------

// Pelko at (0, 0); a start teleport at (1, 0) leading to (4, 0), which leads back to (1, 0).
Level teleportRow()
{
    Level level = test::floorLevel(6, 1);
    test::putPlayerStart(level, 0, 0, DirRight);
    test::putItem(level, 1, 0, ItemTeleport, TeleportIsStart | TeleportIsDestination);
    test::putItem(level, 4, 0, ItemTeleport, TeleportIsStart | TeleportIsDestination);
    // Each teleport's destination X points at the other, so arriving at x 4 could in principle
    // send him back to x 1.
    setTeleportDestX(test::actorAt(level, 1, 0), 4);
    setTeleportDestX(test::actorAt(level, 4, 0), 1);
    return level;
}

TEST(Teleport, FadesOutMovesOnTheEleventhTickAndStandsAfterTwentyOne)
{
    SimHarness h(teleportRow());
    test::walkOneField(h, DirRight);
    ASSERT_EQ(h.g.playerX, 1);
    // Standing on the teleport fires it at once. The counter reads 2, teleportArmed drops to 0,
    // the target is x 4, and both fields are marked PlayerFade.
    EXPECT_EQ(h.tick(), SoundTeleport);
    EXPECT_EQ(h.g.playerSequence, makeSequence(SequenceTeleport, 2));
    EXPECT_EQ(h.g.teleportArmed, 0);
    EXPECT_EQ(h.g.targetX, 4);
    EXPECT_EQ(h.actor(1, 0) & PlayerFade, PlayerFade);
    EXPECT_EQ(h.actor(4, 0) & PlayerFade, PlayerFade);

    // He stays at x 1 through the first ten ticks while fading out.
    h.tick(9);
    EXPECT_EQ(h.g.playerX, 1);
    h.tick(); // the 11th tick
    // On the 11th tick he moves to x 4, and the fade mark leaves the start field.
    EXPECT_EQ(h.g.playerX, 4);
    EXPECT_EQ(h.actor(1, 0) & PlayerFade, 0u);
    EXPECT_EQ(h.actor(4, 0) & PlayerFade, PlayerFade);

    h.tick(9);
    EXPECT_NE(h.g.playerSequence, 0);
    h.tick(); // the 21st tick
    // On the 21st tick the sequence ends, the destination's fade mark clears, and walkBlocked is
    // 0.
    EXPECT_EQ(h.g.playerSequence, 0);
    EXPECT_EQ(h.actor(4, 0) & PlayerFade, 0u);
    EXPECT_EQ(h.g.walkBlocked, 0);

    h.tick(30);
    // Standing on the destination does not fire it, because it was reached by teleport rather than
    // by a step.
    EXPECT_EQ(h.g.playerX, 4) << "the destination does not send him back until he walks onto it anew";
    EXPECT_EQ(test::countOf(h.output.sounds, SoundTeleport), 1);
}

TEST(Teleport, WaitsWhileARobotStandsOnOrMovesIntoTheDestination)
{
    // Each flag is tried on its own, for a robot on the destination field and for one moving into
    // it.
    for (const Cell flag : {RobotHere, RobotTarget}) {
        SCOPED_TRACE(flag);
        SimHarness h(teleportRow());
        h.actor(4, 0) |= flag; // no robot record: only the flag speaks
        test::walkOneField(h, DirRight);
        // While either flag is set the teleport stays armed and does not fire, not even after ten
        // ticks.
        h.tick(10);
        EXPECT_EQ(h.g.playerSequence, 0);
        EXPECT_EQ(test::countOf(h.output.sounds, SoundTeleport), 0);
        EXPECT_EQ(h.g.teleportArmed, 1);

        h.actor(4, 0) &= ~flag;
        // Once the flag is cleared, the next tick fires the waiting teleport.
        EXPECT_EQ(h.tick(), SoundTeleport);
    }
}

TEST(Teleport, ADestinationOffTheLevelNeverFires)
{
    Level level = teleportRow();
    // (200, 3) lies outside the 6 × 1 level, so the teleport has no valid destination.
    setTeleportDestX(test::actorAt(level, 1, 0), 200);
    setTeleportDestY(test::actorAt(level, 1, 0), 3);
    SimHarness h(std::move(level));
    test::walkOneField(h, DirRight);
    h.tick(5);
    // After five standing ticks no sequence has started and he has not moved.
    EXPECT_EQ(h.g.playerSequence, 0);
    EXPECT_EQ(h.g.playerX, 1);
    // The teleport does not trap him; an ordinary step takes him off it.
    test::walkOneField(h, DirRight);
    EXPECT_EQ(h.g.playerX, 2) << "he can walk off it";
}

} // namespace
} // namespace zx
