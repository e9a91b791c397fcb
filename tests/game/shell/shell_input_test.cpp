// What reaches the game besides the keyboard and the menu: a pad's Start and Back, full screen,
// and a level or demonstration named on the command line, which waits for the window's first
// activation.

#include "tests/game/shell/shell_fixture.h"

namespace zx::test {
namespace {

class ShellInput : public ShellScriptTest {
protected:
    // What the program did on the last script line given: the transcript lines after it, up to
    // the next line of the script.
    std::vector<std::string> linesAfter(const std::string& event) const
    {
        // The search runs from the end, so a repeated event gives the effect of its last
        // occurrence; base() of the found reverse iterator points just past that line. If the
        // event is absent, base() is the transcript's start and the result is everything before
        // the first script line.
        const auto last = std::find(lines().rbegin(), lines().rend(), "> " + event);
        // The effect ends at the next line starting with "> ", which marks the next script line in
        // the transcript, or at the transcript's end.
        const auto next =
            std::find_if(last.base(), lines().end(), [](const std::string& l) { return l.starts_with("> "); });
        return {last.base(), next};
    }

    // Runs `before` and then `event` in a fresh program: what the event did.
    std::vector<std::string> effectOf(const std::string& before, const std::string& event)
    {
        // run is called without `more`, so every call builds a new program and each effect starts
        // from the same state.
        run(before + event + "\n");
        return linesAfter(event);
    }
};

// ---- Pads ---------------------------------------------------------------------------------------

// A pad's button does in every state exactly what its key does: Start is P, Back is Escape.
TEST_F(ShellInput, PadButtonsDoWhatTheirKeysDo)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    writeDemo("Level01.zxl", 1, {});
    // Each case pairs a key with the pad input that should match it, from the same starting
    // script. `showsSomething` says whether the key itself writes any transcript line.
    const struct {
        const char* name;
        const char* before;
        const char* key;
        const char* pad;
        bool showsSomething;
    } cases[] = {
        {"start pauses a game", "command new\ntick 2\n", "key P", "pad start", true},
        {"start goes on after a pause", "command new\ntick 2\nkey P\n", "key P", "pad start", true},
        {"start on the title screen", "start\n", "key P", "pad start", false},
        {"back cancels a demonstration", "command demo1\ntick 3\n", "key ESCAPE", "pad back", true},
        {"back held in a game", "command new\ntick 2\n", "keydown ESCAPE", "pad back down", false},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> byKey = effectOf(c.before, c.key);
        // The key run's game, input, clock and state are copied here, because the next effectOf
        // replaces the program and `shell()` then refers to the pad run.
        const GameState keyGame = shell().game();
        const bool keyEscape = shell().input().keyEscape;
        const std::int32_t keyStopped = shell().clock().clockStopped;
        const bool keyRunning = shell().state().GameRunning;
        const std::vector<std::string> byPad = effectOf(c.before, c.pad);
        // This check guards against a vacuous match: a case where the key writes nothing would let
        // the pad pass by also doing nothing.
        EXPECT_EQ(!byKey.empty(), c.showsSomething) << c.name;
        EXPECT_EQ(byPad, byKey) << c.name;
        EXPECT_EQ(shell().input().keyEscape, keyEscape) << c.name;
        EXPECT_EQ(shell().clock().clockStopped, keyStopped) << c.name;
        EXPECT_EQ(shell().state().GameRunning, keyRunning) << c.name;
        EXPECT_EQ(shell().game().tickCount, keyGame.tickCount) << c.name;
    }
    // Back held gives up a life, as Escape does.
    run("command new\ntick 2\npad back down\ntick 60\n");
    // Holding Back for 60 ticks leaves 4 lives, the same result a held Escape gives.
    EXPECT_EQ(shell().game().lives, 4);
}

// A press is heard only where a key's would be; a release always is.
TEST_F(ShellInput, APadPressIsHeardOnlyInTheActiveWindowWithNoMenuOpen)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    // The two places where a press must be ignored are an inactive window and an open menu. Each
    // goes through a fresh program.
    for (const char* where : {"active no", "menu-open yes"}) {
        run(std::string("command new\ntick 2\n") + where + "\npad start\npad back down\n");
        EXPECT_EQ(shell().clock().clockStopped, 0) << where;
        EXPECT_FALSE(shell().input().keyEscape) << where;
        // The press of Back must leave no transcript line at all.
        EXPECT_TRUE(linesAfter("pad back down").empty()) << where;
    }
    // Back is pressed while the window is active and then the window is deactivated, so keyEscape
    // stays set.
    run("command new\ntick 2\npad back down\nactive no\n");
    EXPECT_TRUE(shell().input().keyEscape);
    // This continues the same program, which is still inactive. The release clears keyEscape
    // anyway.
    run("pad back up\n", true);
    EXPECT_FALSE(shell().input().keyEscape);
}

// An unplugged pad pauses the game as losing the focus does, notice and all.
TEST_F(ShellInput, UnpluggingAPadPausesAsDeactivatingDoes)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    // Both scripts run in fresh programs from the same start, so their effects can be compared
    // line for line.
    const std::vector<std::string> deactivated = effectOf("command new\ntick 2\n", "activate no");
    const std::vector<std::string> unplugged = effectOf("command new\ntick 2\n", "pad unplug");
    EXPECT_TRUE(std::find(unplugged.begin(), unplugged.end(), "clock stop") != unplugged.end());
    EXPECT_EQ(unplugged, deactivated);
    // This checks the last run, the unplug, which counts as one pause by the user.
    EXPECT_EQ(shell().clock().pausedByUser, 1);
}

// ---- Full screen --------------------------------------------------------------------------------

TEST_F(ShellInput, F11AndAltReturnSwitchFullScreenAndTheGameGoesOn)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    // Two ticks before F11 and three after give the tickCount of 5 checked below. The held
    // (repeat) F11 and Alt+Return must not switch a second time, and Return without Alt does
    // nothing.
    run("command new\ntick 2\nkey F11\ntick 3\nkey RETURN\nkeydown F11 repeat\nkeydown RETURN repeat alt\n");
    EXPECT_EQ(linesAfter("key F11").front(), "window fullscreen on");
    EXPECT_TRUE(linesAfter("key RETURN").empty()) << "Return alone is no key of ours";
    EXPECT_EQ(count("window fullscreen on"), 1u) << "a held key switches once";
    EXPECT_TRUE(shell().state().FullScreen);
    EXPECT_EQ(shell().clock().clockStopped, 0);
    EXPECT_EQ(shell().game().tickCount, 5);

    // Alt+Return in the running program switches back off, and nothing else happens on that script
    // line.
    run("key RETURN alt\n", true);
    EXPECT_EQ(linesAfter("key RETURN alt"), std::vector<std::string>{"window fullscreen off"});
    run("command fullscreen\ncommand fullscreen\n", true);
    EXPECT_TRUE(
        inOrder({"> command fullscreen", "window fullscreen on", "> command fullscreen", "window fullscreen off"}));
    EXPECT_FALSE(shell().state().FullScreen);
    EXPECT_EQ(shell().clock().clockStopped, 0);
}

// With Alt held, P still pauses and does not switch to full screen.
TEST_F(ShellInput, WithAltHeldTheGameKeysStillCount)
{
    writeLevel("Level01.zxl", roomWithoutExit());
    run("command new\ntick 2\nkey P alt\n");
    EXPECT_EQ(shell().clock().pausedByUser, 1);
    EXPECT_FALSE(has("window fullscreen on"));
}

TEST_F(ShellInput, TheDisplayOptionStartsInFullScreenBeforeTheWindowShows)
{
    // FullScreen=1 in the display section makes the switch before the window shows. F11 afterwards
    // switches it off.
    writeSettings("[Zarnix English]\nQuickHelp=0\n[Zarnix Display]\nFullScreen=1\n");
    run("start\nkey F11\n");
    EXPECT_TRUE(
        inOrder({"title \"Zarnix\"", "window fullscreen on", "window show", "> key F11", "window fullscreen off"}));
    EXPECT_EQ(count("window fullscreen on"), 1u);
}

// ---- A start named on the command line ----------------------------------------------------------

TEST_F(ShellInput, ACommandLineStartWaitsASecondWhereNothingActivatesTheWindow)
{
    writeLevel("sub/Level07.zxl", corridorLevel());
    // With the window inactive, the command-line start sets timer 10997 to 1000 ms. After 999 ms
    // it has not fired and no game runs yet.
    run("active no\nstart\ncommand-line sub/Level07.zxl\nwait 999\n");
    EXPECT_TRUE(inOrder({"> command-line sub/Level07.zxl", "timer set 10997 1000"}));
    EXPECT_FALSE(shell().state().GameRunning);
    // The extra millisecond reaches 1000 ms and the timer fires. The 5000 ms wait then lets the
    // started game run.
    run("wait 1\nwait 5000\n", true);
    EXPECT_TRUE(inOrder({"> (at 1000 ms) timer 10997", "timer kill 10997", "title \"Zarnix - Level 7\"",
                         "clock start 16 ms, resolution 5 ms"}));
    EXPECT_EQ(count("title \"Zarnix - Level 7\""), 1u);
    EXPECT_TRUE(shell().state().GameRunning);
    EXPECT_EQ(shell().clock().clockStopped, 0) << "the start is not left paused";
    // The relative name from the command line is stored as a path inside the program directory.
    EXPECT_EQ(shell().state().names.LevelPath, path("sub/Level07.zxl").string());
}

TEST_F(ShellInput, ACommandLineStartRunsAtTheFirstActivationAndOnlyOnce)
{
    writeLevel("sub/Level07.zxl", corridorLevel());
    // Going inactive is not an activation, so the start still waits.
    run("active no\nstart\ncommand-line sub/Level07.zxl\nwait 300\nactivate no\n");
    EXPECT_FALSE(shell().state().GameRunning) << "a deactivation is no activation";
    // The first activation starts the level and kills the timer before it fires, so the timer line
    // at 1000 ms never appears.
    run("active yes\nactivate\nwait 2000\n", true);
    EXPECT_TRUE(inOrder(
        {"> activate", "timer kill 10997", "title \"Zarnix - Level 7\"", "clock start 16 ms, resolution 5 ms"}));
    EXPECT_FALSE(has("> (at 1000 ms) timer 10997"));
    EXPECT_EQ(count("title \"Zarnix - Level 7\""), 1u);
    EXPECT_EQ(shell().clock().clockStopped, 0);
    EXPECT_GT(shell().game().tickCount, 0);
}

TEST_F(ShellInput, ACommandLineStartInAnActiveWindowRunsAtOnce)
{
    writeLevel("sub/Level07.zxl", corridorLevel());
    run("start\ncommand-line sub/Level07.zxl\n");
    // In an active window the level starts at once, and no timer is set.
    EXPECT_EQ(linesAfter("command-line sub/Level07.zxl").front(), "menu 191 greyed");
    EXPECT_FALSE(has("timer set 10997 1000"));
    EXPECT_TRUE(shell().state().GameRunning);
}

TEST_F(ShellInput, ACommandLineDemonstrationPlaysOnItsLevel)
{
    writeLevel("Level05.zxl", corridorLevel());
    std::filesystem::create_directories(path("rec"));
    // The demonstration lies in its own folder, apart from its level. It holds 40 ticks of
    // DemoRight with seed 1.
    ASSERT_TRUE(writeDemonstration(path("rec/mine.dmo").string(), 1, std::vector<std::uint8_t>(40, DemoRight)));
    run("active no\nstart\ncommand-line --demo rec/mine.dmo Level05.zxl\nwait 1000\ntick 10\n");
    EXPECT_TRUE(inOrder({"> (at 1000 ms) timer 10997", "title \"Zarnix - Level 5 (Demo Mode)\""}));
    EXPECT_TRUE(shell().state().DemoMode);
    EXPECT_EQ(shell().state().DemoFilePath, path("rec/mine.dmo").string());
    // Pelko starts at x 1, so moving right shows that the recorded input took effect.
    EXPECT_GT(shell().game().playerX, 1) << "the recorded input steers";
}

} // namespace
} // namespace zx::test
