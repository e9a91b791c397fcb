// Recording the player's own game into a demonstration file, and playing such a file.

#include "common/io/file_io.h"
#include "game/sim/demo_file.h"
#include "tests/game/shell/shell_fixture.h"

namespace zx::test {
namespace {

class RecordedGames : public ShellScriptTest {
protected:
    // The file as the game wrote it: its seed and input, or nothing when it is missing or wrong.
    std::optional<std::pair<DemoParse, std::vector<std::uint8_t>>> recorded(const std::string& name)
    {
        // Reads the file with a cap of 1 << 20 = 1048576 bytes. An empty result counts as a
        // missing file, and the caller gets no value.
        const auto bytes = readFileBytes(path(name), 1 << 20);
        if (!bytes) return std::nullopt;
        // parseDemonstration fills this buffer. Only its first `length` bytes hold per-tick input.
        auto input = std::make_unique<DemoInput>();
        const DemoParse parsed = parseDemonstration(*bytes, *input);
        // A file that parses as no demonstration gives no value, the same as a missing one, so
        // callers tell the two apart only by their own setup.
        if (!parsed.ok) return std::nullopt;
        // Copies just the first `length` input bytes, so the vector's size is the number of
        // recorded ticks. The tests compare that size with tickCount.
        return std::make_pair(parsed,
                              std::vector<std::uint8_t>(input->bytes.begin(), input->bytes.begin() + input->length));
    }
};

// Records a walk through the corridor to its exit, checks the bytes written per tick, then plays
// the file back and compares the end states.
TEST_F(RecordedGames, ARecordedLevelPlaysBackToTheSameEnd)
{
    writeLevel("Level01.zxl", corridorLevel());
    // The recording is saved under rec/, so that folder is created before the save dialog's answer
    // names a file in it.
    std::filesystem::create_directories(path("rec"));
    // The player walks right, lets go, then walks on to the exit: the game ends as finished and
    // the recording is written.
    run("time 1234\nfile rec/Level01.dmo\ncommand record\nkeydown RIGHT\ntick 3\nkeyup RIGHT\ntick 20\n"
        "keydown RIGHT\ntick 200\nkeyup RIGHT\n");
    // The save dialog comes before the level starts. When the exit ends the level, the menu entry
    // that was enabled is greyed again and the title returns to the bare program name.
    EXPECT_TRUE(inOrder({"> command record",
                         "file save \"Record Demonstration\" filter \"*.dmo\" initial \"\" -> \"" +
                             path("rec/Level01.dmo").string() + "\"",
                         "title \"Zarnix - Level 1\"", "menu 185 enabled", "clock start 16 ms, resolution 5 ms",
                         "menu 185 greyed", "title \"Zarnix\""}));
    // Reaching the exit ends both the game and the recording, without any stop command.
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_FALSE(shell().recording());
    // Copied by value because the playback below replaces the shell's game state, which a
    // reference would then show instead.
    const GameState played = shell().game();
    ASSERT_GT(played.exitCounter, 0);

    const auto file = recorded("rec/Level01.dmo");
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t>& input = file->second;
    // One input byte per tick, so the file length equals the recorded game's tick count.
    ASSERT_EQ(static_cast<std::int32_t>(input.size()), played.tickCount);
    // The keys as each tick met them: right for three ticks, none, then right again.
    EXPECT_NE(input[0] & DemoRight, 0);
    // RIGHT is held for ticks 0 to 2 and released before tick 3. It goes down again before tick 3
    // + 20 = 23, which is the first tick that sees it again.
    EXPECT_EQ(input[3] & DemoRight, 0);
    EXPECT_NE(input[23] & DemoRight, 0);

    // Played back: the level is offered by the recording's name, and the run ends as it did.
    run("file rec/Level01.dmo\nfile Level01.zxl\ncommand play-demo\ntick 300\n", true);
    // The level dialog opens with the recorded level's path already filled in. The title marks the
    // run as a demonstration until it ends.
    EXPECT_TRUE(inOrder({"> command play-demo",
                         "file open \"Play Demonstration\" filter \"*.dmo\" initial \"" +
                             path("rec/Level01.dmo").string() + "\" -> \"" + path("rec/Level01.dmo").string() + "\"",
                         "file open \"Level of the Demonstration\" filter \"*.zxl\" initial \"" +
                             path("Level01.zxl").string() + "\" -> \"" + path("Level01.zxl").string() + "\"",
                         "title \"Zarnix - Level 1 (Demo Mode)\"", "title \"Zarnix\""}));
    const GameState& replayed = shell().game();
    // Equal tick count, score, position and exit counter show that the replay took the same course
    // as the recorded game.
    EXPECT_EQ(replayed.tickCount, played.tickCount);
    EXPECT_EQ(replayed.score, played.score);
    EXPECT_EQ(replayed.playerX, played.playerX);
    EXPECT_EQ(replayed.exitCounter, played.exitCounter);
}

// Asking to record during a game brings up the abort question. After yes the level restarts, so
// the four recorded ticks begin from a new start: lives are back at 5 and x is 1, despite the 30
// ticks walked before.
TEST_F(RecordedGames, RecordingDuringAGameAsksAndRecordsThatLevelFromItsStart)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeLevel("Level05.zxl", roomWithoutExit());
    // Level 5 has no exit, so the 30 ticks of walking cannot end the level before the record
    // command.
    run("file Level05.zxl\ncommand start-at-level\nkeydown RIGHT\ntick 30\nkeyup RIGHT\n"
        "answer yes\nfile mine.dmo\ncommand record\ntick 4\n");
    EXPECT_TRUE(inOrder({"> command record",
                         "message \"Do you really want to abort this level?\" caption \"Zarnix\" "
                         "icon question buttons yesno owner main -> yes",
                         "title \"Zarnix - Level 5\""}));
    EXPECT_TRUE(shell().recording());
    EXPECT_EQ(shell().game().tickCount, 4);
    EXPECT_EQ(shell().game().lives, 5);
    EXPECT_EQ(shell().game().playerX, 1);
}

TEST_F(RecordedGames, CancellingTheFileNameRecordsNothing)
{
    writeLevel("Level01.zxl", corridorLevel());
    // The save dialog is cancelled: no game starts, nothing records, and the record menu entry is
    // never enabled.
    run("file cancel\ncommand record\n");
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_FALSE(shell().recording());
    EXPECT_FALSE(has("menu 185 enabled"));
}

TEST_F(RecordedGames, CancellingAFileDialogLeavesTheGameInProgressAsItWas)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeLevel("Level05.zxl", roomWithoutExit());
    // Writes a readable demonstration so that, in the third case, the first open dialog has a file
    // to return before the level dialog is cancelled.
    writeDemo("Level01.zxl", 7, std::vector<std::uint8_t>(30, 0));
    // The three cases are: the record save dialog cancelled, the demonstration dialog cancelled,
    // and the level dialog cancelled after a demonstration was chosen.
    for (const std::string cancelled : {"file cancel\ncommand record\n", "file cancel\ncommand play-demo\n",
                                        "file Level01.dmo\nfile cancel\ncommand play-demo\n"}) {
        SCOPED_TRACE(cancelled);
        // Each pass starts a fresh game at level 5 and walks for 30 ticks, so tickCount must still
        // be 30 after the cancelled command.
        run("file Level05.zxl\ncommand start-at-level\nkeydown RIGHT\ntick 30\nkeyup RIGHT\n" + cancelled);
        // No case may ask the abort question, because cancelling a dialog must not end the game
        // that is already running.
        EXPECT_FALSE(has("message \"Do you really want to abort this level?\" caption \"Zarnix\" icon question "
                         "buttons yesno owner main -> yes"));
        EXPECT_TRUE(shell().state().GameRunning);
        EXPECT_FALSE(shell().state().DemoMode);
        EXPECT_FALSE(shell().recording());
        EXPECT_EQ(shell().game().tickCount, 30);
    }
}

TEST_F(RecordedGames, StopRecordingWritesWhatWasPlayedAndTheGameGoesOn)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    // Stopping the recording stops the clock. The P key starts it again, so five more ticks count
    // and tickCount reaches 10 + 5 = 15.
    run("file mine.dmo\ncommand record\nkeydown RIGHT\ntick 10\ncommand stop-recording\nkey P\ntick 5\n");
    EXPECT_TRUE(inOrder({"> command stop-recording", "clock stop", "menu 185 greyed"}));
    EXPECT_TRUE(shell().state().GameRunning);
    EXPECT_EQ(shell().game().tickCount, 15);
    const auto file = recorded("mine.dmo");
    ASSERT_TRUE(file);
    // Only the ten ticks before the stop are in the file, and each of them saw RIGHT held.
    ASSERT_EQ(file->second.size(), 10u);
    for (const std::uint8_t byte : file->second) EXPECT_NE(byte & DemoRight, 0);
}

TEST_F(RecordedGames, TheRecordingStopsAtTheMostADemonstrationHoldsAndSaysSo)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    // Runs 20005 ticks. The recording stops at 20000 and the game plays the last five without it.
    run("file mine.dmo\ncommand record\ntick 20005\n");
    EXPECT_TRUE(inOrder({"menu 185 greyed", "message \"The demonstration holds no more than 20000 ticks: the recording "
                                            "has stopped and was saved. The game goes on.\" caption \"Zarnix\" icon "
                                            "information buttons ok owner main -> ok"}));
    EXPECT_TRUE(shell().state().GameRunning);
    // The clock must be running after the notice, or the ticks after 20000 would not have counted.
    EXPECT_EQ(shell().clock().clockStopped, 0);
    EXPECT_EQ(shell().game().tickCount, 20005);
    const auto file = recorded("mine.dmo");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->second.size(), 20000u);
}

// Playback leaves Escape set until the tick gives up the life; a short press while walking must
// do in the recorded game what it will do in its playback.
TEST_F(RecordedGames, EscapeWhileWalkingCostsALifeInTheGameAndItsPlayback)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    // One tick of walking, then a short Escape, then 60 ticks for the life to be given up, giving
    // 61 recorded ticks.
    run("file mine.dmo\ncommand record\nkeydown RIGHT\ntick 1\nkeyup RIGHT\nkey ESCAPE\ntick 60\n"
        "command stop-recording\n");
    const std::int32_t livesRecorded = shell().game().lives;
    EXPECT_EQ(livesRecorded, 4);
    // Plays back the same 61 ticks. The replay must lose the same life.
    run("file mine.dmo\nfile Level01.zxl\ncommand play-demo\ntick 61\n", true);
    EXPECT_EQ(shell().game().lives, livesRecorded);
}

TEST_F(RecordedGames, AMissingOrWrongFileDoesNotStartAPlayback)
{
    writeLevel("Level01.zxl", corridorLevel());
    // Writes eight bytes that are no demonstration, to test a file that exists but cannot be
    // parsed.
    std::ofstream(path("wrong.dmo"), std::ios::binary) << "NOTADEMO";
    run("file missing.dmo\nfile Level01.zxl\ncommand play-demo\n"
        "file wrong.dmo\nfile Level01.zxl\ncommand play-demo\n");
    // Only the missing file shows the open error. The wrong file leaves the level load result at
    // WrongData, and neither starts a game.
    EXPECT_EQ(count(OpenError), 1u);
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_EQ(shell().state().levelLoadResult, LevelLoadResult::WrongData);
}

} // namespace
} // namespace zx::test
