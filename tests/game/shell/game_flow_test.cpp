// The whole game program through its window events: starting games and demonstrations, the end
// of a level and of a game, saving and loading, pausing, the attract mode and closing.

#include "game/shell/saved_game.h"
#include "game/sim/level_start.h"
#include "tests/game/shell/shell_fixture.h"

namespace zx::test {
namespace {

// Adds nothing to the script fixture. It exists only to group the flow tests.
class GameFlow : public ShellScriptTest {};

// The abort question line without its answer. The tests append "yes" or "no" to match the answer
// that was scripted.
constexpr const char* AbortQuestion = "message \"Do you really want to abort this level?\" caption \"Zarnix\" "
                                      "icon question buttons yesno owner main -> ";
constexpr const char* ExitQuestion = "message \"Do you really want to exit Zarnix?\" caption \"Zarnix\" "
                                     "icon question buttons yesno owner main -> ";

// ---- Starting a game ----------------------------------------------------------------------------

TEST_F(GameFlow, NewWithoutLevel01ReportsTheFileAndLeavesTheAttractModeOff)
{
    // Waiting 100000 ms would pass the 35000 ms moment at which the attract timer is seen firing
    // in the tests below, had it been set.
    run("command new\nwait 100000\nstate\n");
    // The menu entry is greyed and the timer killed before the level is looked for, so the open
    // error comes last.
    EXPECT_TRUE(inOrder({"> command new", "menu 191 greyed", "timer kill 10999", OpenError}));
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_EQ(game->host().title(), "Zarnix");
    // The failed load killed the attract timer; only the end of a game sets it again.
    EXPECT_FALSE(shell().state().AttractTimerSet);
    EXPECT_EQ(count("> (at 35000 ms) timer 10999"), 0u);
}

TEST_F(GameFlow, NewStartsLevel01WithTheClockRunning)
{
    writeLevel("Level01.zxl", corridorLevel());
    run("command new\n");
    // The level is loaded and shown before the clock starts, so no tick runs before the first
    // paint.
    EXPECT_TRUE(inOrder({"> command new", "menu 191 greyed", "timer kill 10999", "title \"Zarnix - Level 1\"",
                         "menu 104 enabled", "invalidate erase", "update", "clock start 16 ms, resolution 5 ms"}));
    const ShellState& s = shell().state();
    EXPECT_TRUE(s.GameRunning);
    EXPECT_FALSE(s.DemoMode);
    EXPECT_EQ(s.names.LevelPath, path("Level01.zxl").string());
    EXPECT_EQ(s.names.FirstLevelNumber, 1);
    // A new game starts with five lives and a running clock.
    EXPECT_EQ(shell().game().lives, 5);
    EXPECT_EQ(shell().clock().clockStopped, 0);
}

TEST_F(GameFlow, StartAtLevelPlaysTheChosenFileAndCancelKeepsTheTitleScreen)
{
    writeLevel("sub/Level07.zxl", corridorLevel());
    // The first dialog is cancelled, and the second picks Level07. The title's level number
    // follows the file name, since the corridor is the same in every test.
    run("file cancel\ncommand start-at-level\nfile sub/Level07.zxl\ncommand start-at-level\n");
    EXPECT_TRUE(inOrder(
        {"file open \"Start At Level\" filter \"*.zxl\" initial \"\" -> cancel",
         "file open \"Start At Level\" filter \"*.zxl\" initial \"\" -> \"" + path("sub/Level07.zxl").string() + "\"",
         "title \"Zarnix - Level 7\""}));
    EXPECT_EQ(shell().state().names.LevelFileName, "Level07.zxl");
    EXPECT_TRUE(shell().state().GameRunning);
}

TEST_F(GameFlow, AGivenLevelFileStartsAsIfChosenInStartAtLevel)
{
    writeLevel("sub/Level07.zxl", corridorLevel());
    run("start\n");
    // startAtLevel is called directly with a path, so no file dialog may show up in the output.
    shell().startAtLevel(path("sub/Level07.zxl").string());
    // rfind with position 0 finds a match only at the start, so npos means the line does not begin
    // with "file ".
    for (const std::string& line : lines()) EXPECT_EQ(line.rfind("file ", 0), std::string::npos) << line;
    EXPECT_TRUE(has("title \"Zarnix - Level 7\""));
    const ShellState& s = shell().state();
    EXPECT_TRUE(s.GameRunning);
    EXPECT_FALSE(s.DemoMode);
    EXPECT_EQ(s.names.LevelPath, path("sub/Level07.zxl").string());
    EXPECT_EQ(s.names.LevelFileName, "Level07.zxl");
    EXPECT_EQ(shell().clock().clockStopped, 0);
}

TEST_F(GameFlow, AGivenLevelFileThatCannotBeReadLeavesTheTitleScreen)
{
    run("start\n");
    // Calls startAtLevel directly with a file that does not exist.
    shell().startAtLevel(path("missing.zxl").string());
    EXPECT_TRUE(has(OpenError));
    EXPECT_FALSE(shell().state().GameRunning);
}

// ---- The end of a level -------------------------------------------------------------------------

TEST_F(GameFlow, AFinishedLevelLoadsTheNextAndTheCdGoesOnByOneTrack)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeLevel("Level02.zxl", corridorLevel());
    // Music from the CD with tracks 3 to 9, for a CD of 10 tracks. Level 1 plays track 3 alone (3
    // to 4), and level 2 plays track 4 alone.
    writeSettings("[Zarnix English]\nQuickHelp=0\nMusic=2\nStartTrack=3\nEndTrack=9\n");
    // 100 ticks cover the exit on tick 16 plus the 25 ticks before level 2 starts.
    run("cd 10\ncommand new\nkeydown RIGHT\ntick 100\nstate\n");

    // The exit is reached on the 16th tick; 25 reports later the next level follows, with the
    // clock stopped in between and the keys let go. Each level plays its own track.
    EXPECT_TRUE(inOrder({"title \"Zarnix - Level 1\"", "music open cd -> ok", "music play notify from 3 to 4",
                         "clock start 16 ms, resolution 5 ms", "clock stop", "music pause",
                         "title \"Zarnix - Level 2\"", "music close", "music open cd -> ok", "invalidate", "update",
                         "music play notify from 4 to 5", "clock start 16 ms, resolution 5 ms"}));
    const ShellState& s = shell().state();
    EXPECT_TRUE(s.GameRunning);
    EXPECT_EQ(s.names.LevelFileName, "Level02.zxl");
    EXPECT_EQ(s.names.LevelCaption, "Level 2");
    EXPECT_EQ(s.names.FirstLevelNumber, 1);
    EXPECT_EQ(s.names.CurrentLevelNumber, 2);
    // The track moved on by one, from 3 to 4.
    EXPECT_EQ(shell().music().CdTrack, 4);
    EXPECT_EQ(shell().game().exitCounter, 0);
    EXPECT_EQ(shell().game().score, 10); // the score goes with him
    EXPECT_FALSE(shell().input().keyRight);
    EXPECT_FALSE(has("dialog GAMEOVER \"Zarnix\""));
}

TEST_F(GameFlow, TheLastLevelEndsTheGameAsFinishedWithTheHighScoreEntry)
{
    writeLevel("Level01.zxl", corridorLevel());
    // With the high scores zeroed, the score of 10 takes place 1.
    zeroHighScores();
    // The dialog answers are scripted before the ticks. The entry dialog takes the typed name with
    // ok, and the table is closed with ok.
    run("command new\nkeydown RIGHT\ndialog EINTR_BESTLIST type 101 \"Anna\" ok\ndialog BESTENLISTE ok\ntick 100\n");
    EXPECT_FALSE(has("dialog GAMEOVER \"Zarnix\""));
    EXPECT_TRUE(
        inOrder({"clock stop", "dialog EINTR_BESTLIST \"Sign Up in the High Scores?\"",
                 "  102 static \"You have made it onto place 1 in the high scores.\"", "end EINTR_BESTLIST -> 1",
                 "dialog BESTENLISTE \"High Scores\"", "  111 static \"Anna\"", "  112 static \"01/02/2000\"",
                 "  114 static \"Level 1 finished\"", "  113 static \"10\"", "end BESTENLISTE -> 1", "title \"Zarnix\"",
                 "menu 104 greyed", "menu 191 greyed", "timer set 10999 25000", "invalidate erase"}));
    // The finished game clears the level path and sets the attract timer again.
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_TRUE(shell().state().names.LevelPath.empty());
    const HighScoreEntry& first = shell().highScores()[0];
    EXPECT_EQ(first.Name, "Anna");
    EXPECT_EQ(first.Score, 10);
    EXPECT_EQ(first.LevelText, "Level 1 finished");
}

TEST_F(GameFlow, FinishingASequenceOfLevelsGivesTheExitText)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeLevel("Level02.zxl", corridorLevel());
    zeroHighScores();
    // RIGHT is released and pressed again after the first level, because the change of level let
    // the keys go.
    run("command new\nkeydown RIGHT\ntick 100\nkeyup RIGHT\nkeydown RIGHT\ndialog EINTR_BESTLIST ok\ntick 100\n");
    // Finishing two levels at 10 points each gives 20, and the entry shows the exit text instead
    // of the level name.
    EXPECT_TRUE(inOrder({"title \"Zarnix - Level 2\"", "dialog EINTR_BESTLIST \"Sign Up in the High Scores?\"",
                         "end EINTR_BESTLIST -> 1", "  114 static \"Level 1-Exit\"", "  113 static \"20\"",
                         "title \"Zarnix\""}));
}

TEST_F(GameFlow, AnsweringNoToTheEntryLeavesTheTableAndShowsNone)
{
    writeLevel("Level01.zxl", corridorLevel());
    zeroHighScores();
    // Cancelling the entry dialog leaves the table untouched, so the first row keeps its zeroed
    // name and score.
    run("command new\nkeydown RIGHT\ndialog EINTR_BESTLIST type 101 \"Cy\" cancel\ntick 100\n");
    EXPECT_TRUE(has("end EINTR_BESTLIST -> 0"));
    EXPECT_FALSE(has("dialog BESTENLISTE \"High Scores\""));
    EXPECT_EQ(shell().highScores()[0].Score, 0);
    EXPECT_EQ(shell().highScores()[0].Name, "---");
}

// ---- The end of a game --------------------------------------------------------------------------

TEST_F(GameFlow, LosingTheLastLifeShowsGameOverThenTheEntry)
{
    writeLevel("Level01.zxl", corridorLevel());
    zeroHighScores();
    // He picks up the diamond on his way to the next field, then stops there.
    std::string script = "command new\nkeydown RIGHT\ntick 4\nkeyup RIGHT\n";
    // Five Escape presses, each followed by 60 ticks, use up all five lives.
    for (int life = 0; life < 5; ++life) script += "keydown ESCAPE\ntick 60\nkeyup ESCAPE\n";
    script += "state\n";
    run("dialog EINTR_BESTLIST type 101 \"Bo\" ok\n" + script);
    EXPECT_TRUE(inOrder({"dialog GAMEOVER \"Zarnix\"", "  - static \"GAME OVER\"",
                         "  101 static \"You have lost all your lives!\"", "end GAMEOVER -> 1",
                         "dialog EINTR_BESTLIST \"Sign Up in the High Scores?\"", "end EINTR_BESTLIST -> 1",
                         "  114 static \"Level 1\"", "title \"Zarnix\""}));
    // Exactly one Game Over dialog opens before the entry dialog.
    EXPECT_EQ(count("dialog GAMEOVER \"Zarnix\""), 1u);
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_EQ(shell().highScores()[0].Name, "Bo");
    EXPECT_EQ(shell().highScores()[0].LevelText, "Level 1");
}

TEST_F(GameFlow, TheTimeLimitEndsTheGameOnlyWhileTimeLimitsAreOn)
{
    Level level = corridorLevel();
    // With 48 ms per tick, 480 ms is ten ticks.
    level.timeLimitMs = 480; // ten ticks of 48 ms
    writeLevel("Level01.zxl", level);
    const struct {
        const char* settings;
        bool ends;
    } cases[] = {{"ZeitlimitEinAus=1\n", true}, {"ZeitlimitEinAus=0\n", false}, {"ZeitlimitEinAus=2\n", true}};
    for (const auto& c : cases) {
        writeSettings(std::string("[Zarnix English]\nQuickHelp=0\n") + c.settings);
        run("command new\ntick 20\n");
        EXPECT_EQ(has("  101 static \"You have exceeded the time limit!\""), c.ends) << c.settings;
        EXPECT_EQ(shell().state().GameRunning, !c.ends) << c.settings;
        // When the game ends, time stops at the limit of 480 ms. Without the limit, all 20 ticks
        // count, giving 20 × 48 = 960 ms.
        EXPECT_EQ(shell().game().elapsedMs, c.ends ? 480 : 960) << c.settings;
    }
}

TEST_F(GameFlow, LivesAndTimeRunningOutInOneReportShowOneGameOver)
{
    // A game saved one tick before its last life and its time run out: the first tick after
    // loading ends both.
    GameState g;
    g.level = corridorLevel();
    newGame(g);
    RandomState random;
    NullLevelMusic music;
    startLevel(g, random, music);
    g.lives = 1;
    // A death sequence is set so that the next tick takes the last life.
    g.playerSequence = makeSequence(SequenceDeath, 30); // the next tick takes the life
    g.level.timeLimitMs = 480;
    // 432 ms is one 48 ms tick short of the limit, so the same tick runs out the time as well.
    g.elapsedMs = 480 - 48;
    ASSERT_TRUE(
        writeFileReplacing(path("late.zxs"), encodeSavedGame({1, path("Level01.zxl").string(), "Level01.zxl"}, g)));
    // The level file is written so the saved game's level can be found when it is loaded.
    writeLevel("Level01.zxl", corridorLevel());
    run("file late.zxs\ncommand load\ntick 5\n");
    // Both endings happen in one tick, yet only one Game Over dialog opens, and it reports the
    // lost lives.
    EXPECT_EQ(count("dialog GAMEOVER \"Zarnix\""), 1u);
    EXPECT_TRUE(has("  101 static \"You have lost all your lives!\""));
    EXPECT_FALSE(shell().state().GameRunning);
}

// ---- Aborting a game ----------------------------------------------------------------------------

TEST_F(GameFlow, AStartCommandDuringAGameAsksFirst)
{
    writeLevel("Level01.zxl", corridorLevel());
    run("command new\ntick 3\nanswer no\ncommand new\nstate\n");
    EXPECT_TRUE(has(std::string(AbortQuestion) + "no"));
    EXPECT_TRUE(shell().state().GameRunning);
    // Refusing the abort leaves the game paused by the command, with its three ticks kept.
    EXPECT_EQ(shell().clock().clockStopped, 1); // the command left it paused
    EXPECT_EQ(shell().clock().pausedByUser, 1);
    EXPECT_EQ(shell().game().tickCount, 3);

    run("answer yes\ncommand new\n", true);
    EXPECT_TRUE(inOrder({std::string(AbortQuestion) + "yes", "title \"Zarnix\"", "invalidate erase", "update",
                         "title \"Zarnix - Level 1\"", "clock start 16 ms, resolution 5 ms"},
                        indexOf("> command new") + 1));
    // After yes, the game restarts from tick 0 with the clock running.
    EXPECT_EQ(shell().game().tickCount, 0);
    EXPECT_EQ(shell().clock().clockStopped, 0);
}

TEST_F(GameFlow, LoadGameAbortedThenCancelledLeavesTheTitleScreen)
{
    writeLevel("Level01.zxl", corridorLevel());
    // Saves, then aborts the game through Load Game, then cancels the open dialog.
    run("command new\nfile one.zxs\ncommand save\nanswer yes\nfile cancel\ncommand load\n");
    // The Load Game dialog opened with the last saved game's name.
    EXPECT_TRUE(has("file open \"Load Game\" filter \"*.zxs\" initial \"" + path("one.zxs").string() + "\" -> cancel"));
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_EQ(game->host().title(), "Zarnix");
    // Load Game clears the level names of the aborted game and keeps the saved game's.
    EXPECT_TRUE(shell().state().names.LevelPath.empty());
    EXPECT_EQ(shell().state().SavedGameFileName, "one.zxs");
}

TEST_F(GameFlow, StartAtLevelDuringAGameOpensAtTheAbortedLevel)
{
    writeLevel("Level01.zxl", corridorLevel());
    run("command new\nanswer yes\nfile cancel\ncommand start-at-level\n");
    // The dialog opens with the aborted level's path as its initial name.
    EXPECT_TRUE(has("file open \"Start At Level\" filter \"*.zxl\" initial \"" + path("Level01.zxl").string() +
                    "\" -> cancel"));
}

// ---- Saved games --------------------------------------------------------------------------------

TEST_F(GameFlow, SaveAndLoadInBothKindsContinueTheSameGame)
{
    const struct {
        LevelFileKind levelKind;
        const char* magic;
        LevelFileKind loadedKind; // the magic tells it
        // The two sizes come to 1726 bytes for kind S and 1706 for kind U.
        std::uintmax_t size;      // 1586 + 2 × 15 cells × 4, kind S 20 more
    } cases[] = {{LevelFileKind::S, "ZXS10S", LevelFileKind::S, 1586 + 120 + 20},
                 {LevelFileKind::U, "ZXS10F", LevelFileKind::F, 1586 + 120}};
    for (const auto& c : cases) {
        writeLevel("Level01.zxl", corridorLevel(), c.levelKind);
        run("command new\nkeydown RIGHT\ntick 5\nfile saved.zxs\ncommand save\n");
        const GameState saved = shell().game();
        ASSERT_EQ(std::filesystem::file_size(path("saved.zxs")), c.size) << c.magic;
        // Reading with a cap of 6 bytes returns just the tag at the start of the file.
        const auto bytes = readFileBytes(path("saved.zxs"), 6);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.magic);

        // Seven more ticks move the game on before the load. The load must bring back the saved
        // state, not this later one.
        run("keyup RIGHT\ntick 7\nanswer yes\nfile saved.zxs\ncommand load\n", true);
        EXPECT_TRUE(inOrder({"title \"Zarnix\"", "title \"Zarnix - Level 1\"", "menu 104 enabled",
                             "clock start 16 ms, resolution 5 ms"},
                            indexOf("> command load")));
        const GameState& loaded = shell().game();
        EXPECT_EQ(loaded.tickCount, saved.tickCount);
        EXPECT_EQ(loaded.elapsedMs, saved.elapsedMs);
        EXPECT_EQ(loaded.playerX, saved.playerX);
        EXPECT_EQ(loaded.playerStep, saved.playerStep);
        EXPECT_EQ(loaded.level, saved.level);
        EXPECT_EQ(loaded.levelKind, static_cast<std::int32_t>(c.loadedKind));
        EXPECT_TRUE(shell().state().GameRunning);
        EXPECT_EQ(shell().state().names.FirstLevelNumber, 1);

        // The walk goes on from where it was saved, and the level can be finished.
        run("keydown RIGHT\ntick 100\n", true);
        // Finishing the level ends the game, since no Level02 exists, and the score is 10.
        EXPECT_FALSE(shell().state().GameRunning) << c.magic;
        EXPECT_EQ(shell().game().score, 10) << c.magic;
    }
}

TEST_F(GameFlow, ASavedGameWhoseLevelFileMovedLooksInTheProgramDirectory)
{
    writeLevel("sub/Level05.zxl", corridorLevel());
    run("file sub/Level05.zxl\ncommand start-at-level\nfile five.zxs\ncommand save\n");
    // The level file moves from sub/ to the program directory, so the saved path no longer leads
    // to it.
    std::filesystem::rename(path("sub/Level05.zxl"), path("Level05.zxl"));

    run("file five.zxs\ncommand load\n");
    // The load finds the file in the program directory and gives no warning.
    EXPECT_TRUE(shell().state().GameRunning);
    EXPECT_EQ(shell().state().names.LevelPath, path("Level05.zxl").string());
    EXPECT_EQ(count("message \"This saved game requires the level file Level05.zxl.\\nThis file cannot be found in "
                    "the program directory! After finishing this level you will possibly not be able to continue "
                    "with the next level!\" caption \"Zarnix\" icon warning buttons ok owner main -> ok"),
              0u);

    // Once the file is gone from there too, the load warns but the game still plays.
    std::filesystem::remove(path("Level05.zxl"));
    run("file five.zxs\ncommand load\nkeydown RIGHT\ntick 100\n");
    EXPECT_TRUE(has("message \"This saved game requires the level file Level05.zxl.\\nThis file cannot be found in "
                    "the program directory! After finishing this level you will possibly not be able to continue "
                    "with the next level!\" caption \"Zarnix\" icon warning buttons ok owner main -> ok"));
    // The saved game holds the level: it is played, and the sequence then ends as finished.
    EXPECT_TRUE(inOrder({"title \"Zarnix - Level 5\"", "title \"Zarnix\""}));
    EXPECT_EQ(shell().game().score, 10);
}

TEST_F(GameFlow, ABadSavedGameIsRefusedAndTheTitleScreenStays)
{
    writeLevel("Level01.zxl", corridorLevel());
    // A file starting with a level tag is refused as no saved game. A file holding only the saved
    // game tag is refused as incorrect data.
    std::ofstream(path("level.zxs"), std::ios::binary) << "ZXL10S and more";
    std::ofstream(path("short.zxs"), std::ios::binary) << "ZXS10F";
    // The three loads run in order: the level file, the short file, and a missing file that gives
    // the open error.
    run("file level.zxs\ncommand load\nfile short.zxs\ncommand load\nfile gone.zxs\ncommand load\n");
    EXPECT_TRUE(inOrder({"message \"This is no saved game for Zarnix!\" caption \"Zarnix\" icon warning buttons ok "
                         "owner main -> ok",
                         "message \"This file contains incorrect data!\" caption \"Zarnix\" icon warning buttons ok "
                         "owner main -> ok",
                         OpenError}));
    EXPECT_FALSE(shell().state().GameRunning);
}

TEST_F(GameFlow, SaveGameDoesNothingOnTheTitleScreenOrInADemonstration)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeDemo("Level01.zxl", 7, {});
    // Neither save command opens a dialog, so the scripted file answer is never used.
    run("file x.zxs\ncommand save\ncommand demo1\ncommand save\n");
    EXPECT_EQ(count("> command save"), 2u);
    EXPECT_FALSE(has("file save \"Save Game\" filter \"*.zxs\" initial \"\" -> \"" + path("x.zxs").string() + "\""));
    EXPECT_EQ(game->host().unusedAnswers(), 1);
}

// ---- Pause --------------------------------------------------------------------------------------

TEST_F(GameFlow, PauseKeysAlternateAndOtherKeysWaitForTheClock)
{
    writeLevel("Level01.zxl", corridorLevel());
    // P on the title screen does nothing. During the game it pauses, so the five ticks do not run
    // and the RIGHT press is dropped.
    run("key P\nstate\ncommand new\ntick 2\nkey P\ntick 5\nkeydown RIGHT\n");
    EXPECT_EQ(count("clock start 16 ms, resolution 5 ms"), 1u); // P on the title screen does nothing
    EXPECT_TRUE(inOrder({"> key P", "clock stop", "invalidate", "> tick 5", "(the clock is stopped: no tick)"},
                        indexOf("> tick 2")));
    EXPECT_EQ(shell().clock().pausedByUser, 1);
    EXPECT_EQ(shell().game().tickCount, 2);
    EXPECT_FALSE(shell().input().keyRight); // ignored while paused

    // F3 also ends the pause, after which RIGHT counts and three more ticks bring tickCount to 5.
    run("keyup RIGHT\nkey F3\nkeydown RIGHT\ntick 3\n", true);
    EXPECT_EQ(shell().clock().clockStopped, 0);
    EXPECT_TRUE(shell().input().keyRight);
    EXPECT_EQ(shell().game().tickCount, 5);
}

TEST_F(GameFlow, AutoRepeatedKeysAreIgnoredAndReleasesAlwaysCount)
{
    writeLevel("Level01.zxl", corridorLevel());
    // A repeated key-down is not taken as a press.
    run("command new\nkeydown RIGHT repeat\nstate\n");
    EXPECT_FALSE(shell().input().keyRight);
    // The release is taken even while paused, so RIGHT ends up up.
    run("keydown RIGHT\nkey P\nkeyup RIGHT\n", true);
    EXPECT_FALSE(shell().input().keyRight);
    // The first P resumes the game. The repeated P that follows must not pause again.
    run("key P\nkeydown P repeat\n", true);
    EXPECT_EQ(shell().clock().clockStopped, 0); // a repeated P does not pause again
}

TEST_F(GameFlow, MenusAndSwitchingApplicationsPauseWithTheNotice)
{
    writeLevel("Level01.zxl", corridorLevel());
    // Each of these window events pauses a running game as if by the user.
    for (const char* event : {"activate", "menuselect", "command about", "move 10 10"}) {
        run(std::string("command new\n") + event + "\n");
        EXPECT_EQ(shell().clock().clockStopped, 1) << event;
        EXPECT_EQ(shell().clock().pausedByUser, 1) << event;
        EXPECT_TRUE(shell().state().GameRunning) << event;
    }
}

// ---- Demonstrations and the attract mode --------------------------------------------------------

TEST_F(GameFlow, TheAttractModeAlternatesTheTwoDemonstrationsForAtMostAMinute)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeLevel("Level02.zxl", corridorLevel());
    writeDemo("Level01.zxl", 1, {});
    writeDemo("Level02.zxl", 2, {});
    // The attract timer fires at 35000 ms and starts demonstration 1. At 35000 + 60000 = 95000 ms
    // it ends, and at 95000 + 25000 = 120000 ms demonstration 2 starts. That one ends at 180000
    // ms, and demonstration 1 starts again at 205000 ms.
    run("wait 35000\nstate\nwait 60000\nstate\nwait 25000\nstate\nwait 60000\nwait 25000\nstate\n");
    EXPECT_TRUE(
        inOrder({"> (at 35000 ms) timer 10999", "title \"Zarnix - Level 1\"", "title \"Zarnix - Level 1 (Demo Mode)\"",
                 "menu 104 greyed", "menu 191 enabled", "timer set 10998 60000", "> (at 95000 ms) timer 10998",
                 "title \"Zarnix\"", "timer set 10999 25000", "timer kill 10998", "> (at 120000 ms) timer 10999",
                 "title \"Zarnix - Level 2 (Demo Mode)\"", "> (at 180000 ms) timer 10998", "title \"Zarnix\"",
                 "> (at 205000 ms) timer 10999", "title \"Zarnix - Level 1 (Demo Mode)\""}));
    EXPECT_TRUE(shell().state().DemoMode);
    EXPECT_TRUE(shell().state().GameRunning);
    EXPECT_FALSE(has("dialog GAMEOVER \"Zarnix\""));
}

TEST_F(GameFlow, TheAttractTimerWaitsWhileAnotherProgramIsInFront)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeDemo("Level01.zxl", 1, {});
    // While the program is not in front, the timer fires at 35000 and 70000 ms but starts no
    // demonstration.
    run("active no\nwait 70000\nstate\n");
    EXPECT_EQ(count("> (at 35000 ms) timer 10999") + count("> (at 70000 ms) timer 10999"), 2u);
    EXPECT_FALSE(shell().state().GameRunning);
    // The demonstration index does not move while none is started.
    EXPECT_EQ(shell().state().NextDemoIndex, 0);
    // Once the program is in front again, the next firing starts demonstration 1.
    run("active yes\nwait 35000\n", true);
    EXPECT_TRUE(shell().state().DemoMode);
    EXPECT_TRUE(has("title \"Zarnix - Level 1 (Demo Mode)\""));
}

TEST_F(GameFlow, EscapeEndsADemonstrationWithoutAnyDialog)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeDemo("Level01.zxl", 1, {});
    run("command demo1\ntick 3\nkey ESCAPE\nstate\n");
    // Escape goes straight to the title screen. It sets the attract timer again, with no dialog.
    EXPECT_TRUE(inOrder({"> key ESCAPE", "clock stop", "title \"Zarnix\"", "menu 104 greyed", "menu 191 greyed",
                         "timer set 10999 25000", "menu 104 greyed", "menu 191 greyed", "invalidate erase"}));
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_FALSE(has("dialog GAMEOVER \"Zarnix\""));
}

TEST_F(GameFlow, ADemonstrationThatReachesTheExitEndsWithoutTheNextLevel)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeLevel("Level02.zxl", corridorLevel());
    // Forty ticks of RIGHT lead to the exit. The demonstration ends there, without loading level 2
    // or offering a high score.
    writeDemo("Level01.zxl", 1, std::vector<std::uint8_t>(40, DemoRight));
    run("command demo1\ntick 100\n");
    EXPECT_FALSE(shell().state().GameRunning);
    EXPECT_FALSE(has("title \"Zarnix - Level 2\""));
    EXPECT_FALSE(has("dialog EINTR_BESTLIST \"Sign Up in the High Scores?\""));
    // The 40 recorded inputs plus one more tick give a tickCount of 41.
    EXPECT_EQ(shell().game().tickCount, 41);
}

TEST_F(GameFlow, ADemonstrationWithoutItsFileDoesNotStart)
{
    writeLevel("Level01.zxl", corridorLevel());
    run("command demo1\n");
    // The level is loaded before the demonstration file is looked for, so the title changes before
    // the open error.
    EXPECT_TRUE(inOrder({"title \"Zarnix - Level 1\"", OpenError}));
    EXPECT_FALSE(shell().state().GameRunning);
}

// ---- Closing ------------------------------------------------------------------------------------

TEST_F(GameFlow, ClosingDuringAGameAsksAndNoKeepsItAsItWas)
{
    writeLevel("Level01.zxl", corridorLevel());
    // An extra section is written into the settings, so the test can check that saving on exit
    // keeps it.
    writeSettings("[Zarnix English]\nQuickHelp=0\n[Other]\nkeep=1\n");
    run("command new\nanswer no\nclose\n");
    // After no, the clock starts again, so a running game runs on.
    EXPECT_TRUE(inOrder({std::string(ExitQuestion) + "no", "clock start 16 ms, resolution 5 ms"}, indexOf("> close")));
    EXPECT_EQ(shell().clock().clockStopped, 0); // a running game runs on

    run("key P\nanswer no\nclose\n", true);
    EXPECT_EQ(shell().clock().clockStopped, 1); // a paused game stays paused
    // Only one clock start follows new and the first refused close, since the paused game is not
    // restarted.
    EXPECT_EQ(count("clock start 16 ms, resolution 5 ms"), 2u);

    run("answer yes\ncommand exit\n", true);
    // After yes, the window is destroyed and the program quits with code 0.
    EXPECT_TRUE(inOrder({std::string(ExitQuestion) + "yes", "window destroy", "quit 0"}, indexOf("> command exit")));
    EXPECT_EQ(game->host().quitCode(), 0);
    // The written profile keeps the extra section and adds the game speed and the high score
    // table.
    const ProfileFile written = loadProfile(path("QuorvelSoft.ini"));
    EXPECT_EQ(written.value("Other", "keep"), "1");
    EXPECT_EQ(written.value("Zarnix English", "GameSpeed"), "48");
    EXPECT_EQ(written.value("Zarnix English", "HS10Score"), "1000");
}

TEST_F(GameFlow, ClosingOnTheTitleScreenOrInADemonstrationAsksNothing)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeDemo("Level01.zxl", 1, {});
    // Closes once on the title screen and once during demonstration 1. Neither asks the exit
    // question, and both quit.
    for (const char* before : {"", "command demo1\n"}) {
        run(std::string(before) + "close\n");
        EXPECT_FALSE(has(std::string(ExitQuestion) + "yes")) << before;
        EXPECT_TRUE(has("quit 0")) << before;
    }
}

} // namespace
} // namespace zx::test
