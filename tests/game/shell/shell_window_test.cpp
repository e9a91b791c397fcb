// The main window's side of the game program: start-up, the colour-depth check, the start screen's
// buttons, sizes and the big-window warning, the options of the menu, sound, music and help.

#include <optional>
#include <sys/stat.h>

#include "common/profile/profile.h"
#include "tests/game/shell/shell_fixture.h"

namespace zx::test {
namespace {

class ShellWindow : public ShellScriptTest {
protected:
    // A mono 8-bit PCM sound of `samples` bytes.
    void writeSound(const std::string& name, std::uint32_t samples = 8)
    {
        Bytes b;
        putTag(b, "RIFF", 4);
        putU32(b, 4 + 24 + 8 + samples);
        putTag(b, "WAVE", 4);
        putTag(b, "fmt ", 4);
        putU32(b, 16);
        putU32(b, 1 | (1u << 16)); // PCM, one channel
        putU32(b, 11025);
        putU32(b, 11025);
        putU32(b, 1 | (8u << 16)); // block align 1, 8 bits
        putTag(b, "data", 4);
        putU32(b, samples);
        b.insert(b.end(), samples, 0x80);
        ASSERT_TRUE(writeFileReplacing(path(name), b));
    }
};

constexpr const char* NoSettings = "[Zarnix English]\nQuickHelp=0\n";

TEST_F(ShellWindow, StartUpRunsInItsOrder)
{
    run("start\n");
    EXPECT_TRUE(inOrder({
        "message \"Error on opening a file!\" caption \"Error\" icon warning buttons ok owner none -> ok",
        "window create 220 135 584 478 nomaximizebox",
        "title \"Zarnix\"",
        "window show",
        "menu 211 checked",
        "menu 212 unchecked",
        "menu 241 checked",
        "dialog KURZANLEITUNG \"Quick Help\"",
        "  101 checkbox \"&Do not display the quick help window on startup\" unchecked",
        "end KURZANLEITUNG -> 0",
        "timer set 10999 35000",
    }));
    // Creating the window sizes and moves it before it is ready: nothing is repainted for that.
    EXPECT_GT(indexOf("invalidate erase"), indexOf("window show"));
    EXPECT_TRUE(shell().state().WindowReady);
    EXPECT_EQ(shell().state().ProgramDirectory, dir.path().string());
    EXPECT_EQ(shell().settings().Music, 0);
    EXPECT_EQ(shell().settings().MidiFile, "");
}

TEST_F(ShellWindow, TheColourDepthDecidesBetweenMessageHintAndNothing)
{
    const struct {
        std::int32_t bpp;
        const char* colorMessage;
        bool message, hint;
    } cases[] = {
        {4, "1", true, false},  {7, "1", true, false},  {8, "1", false, false},  {0, "1", false, false},
        {16, "1", false, true}, {24, "1", false, true}, {16, "0", false, false},
    };
    for (const auto& c : cases) {
        writeSettings(std::string(NoSettings) + "ColorMessage=" + c.colorMessage + "\n");
        run("bpp " + std::to_string(c.bpp) + "\nstart\n");
        EXPECT_EQ(has("message \"At the moment you are running Windows in 16 color mode.\\n\\nZarnix will not work "
                      "properly in this mode!\\nPlease change to 256 color mode before you start Zarnix!\" caption "
                      "\"Zarnix\" icon stop buttons ok owner main -> ok"),
                  c.message)
            << c.bpp;
        EXPECT_EQ(has("dialog COLORS \"Hint\""), c.hint) << c.bpp << " " << c.colorMessage;
    }
}

TEST_F(ShellWindow, StartScreenButtonsPostTheirCommandOnRelease)
{
    // The start-up window: client 576 × 432 at screen x 224, so the buttons' column is x 438..547
    // and "New" spans y 61..108, "Help" y 245..272.
    writeSettings(NoSettings);
    run("mouse down 480 80\nmouse up 480 80\nmouse down 480 250\nmouse move 480 10\nmouse up 480 10\n");
    EXPECT_TRUE(inOrder({"> mouse down 480 80", "mouse capture", "> mouse up 480 80", "mouse release",
                         "post command 101", "> (posted) command 101", OpenError}));
    EXPECT_TRUE(inOrder({"> mouse down 480 250", "mouse capture", "> mouse up 480 10", "mouse release"}));
    EXPECT_EQ(count("post command 301"), 0u); // released away from the button
}

TEST_F(ShellWindow, TheMouseGoesToTheStartScreenOnlyWhileNoGameRuns)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(NoSettings);
    run("command new\nmouse down 480 80\nmouse up 480 80\n");
    EXPECT_FALSE(has("mouse capture"));
    EXPECT_FALSE(has("post command 101"));
}

TEST_F(ShellWindow, MakingTheWindowBiggerWarnsUnlessTurnedOff)
{
    const struct {
        const char* size;
        const char* sizeMessage;
        bool warns;
    } cases[] = {
        {"size 576 464", "1", true},  // 12 × 12 fields
        {"size 608 432", "1", true},  // 13 × 11
        {"size 576 432", "1", false}, // 12 × 11
        {"size 442 332", "1", false}, // 8 × 8
        {"size 576 464", "0", false}, {"size 576 464 minimized", "1", false},
    };
    for (const auto& c : cases) {
        writeSettings(std::string(NoSettings) + "SizeMessage=" + c.sizeMessage + "\n");
        run(std::string("dialog WINSIZED click 161\n") + c.size + "\n");
        EXPECT_EQ(has("dialog WINSIZED \"WARNING\""), c.warns) << c.size << " " << c.sizeMessage;
        EXPECT_EQ(shell().settings().SizeMessage, c.warns ? 0 : std::stoi(c.sizeMessage)); // turned off there
    }

    // Left on, the warning comes with every big size, but never with a move.
    writeSettings(std::string(NoSettings) + "SizeMessage=1\n");
    run("size 608 432\nmove 301 200\nsize 608 464\n");
    EXPECT_EQ(count("dialog WINSIZED \"WARNING\""), 2u);
    EXPECT_TRUE(inOrder({"> size 608 432", "dialog WINSIZED \"WARNING\"", "> move 301 200", "> size 608 464",
                         "dialog WINSIZED \"WARNING\""}));
}

TEST_F(ShellWindow, SizesPauseTheGameAndGreyCenterWindowWhenMaximised)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(NoSettings);
    run("command new\nsize 600 500 maximized\n");
    EXPECT_TRUE(inOrder({"> size 600 500 maximized", "clock stop", "menu 291 greyed", "invalidate erase", "update"}));
    EXPECT_EQ(shell().clock().pausedByUser, 1);
    run("key P\nsize 600 500 minimized\n", true);
    EXPECT_EQ(shell().clock().clockStopped, 1);
    EXPECT_EQ(count("menu 291 enabled"), 1u); // only the start-up size enabled it
    run("size 576 432\n", true);
    EXPECT_EQ(count("menu 291 enabled"), 2u);
    // A move pauses and repaints but leaves the menu alone.
    run("key P\nmove 301 200\n", true);
    EXPECT_TRUE(inOrder({"> move 301 200", "clock stop", "invalidate erase", "update"}, indexOf("> move 301 200")));
    EXPECT_EQ(count("menu 291 enabled"), 2u);
}

TEST_F(ShellWindow, CenterWindowMovesTheWindowToTheMiddle)
{
    writeSettings(NoSettings);
    run("screen 800 600\ncommand center\n");
    EXPECT_TRUE(
        inOrder({"window create 108 51 584 478 maximizebox", "> command center", "window move 108 51 584 478"}));
}

TEST_F(ShellWindow, InputDeviceCommandsMoveTheCheckMarkAndAMissingJoystickFallsBack)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(NoSettings);
    run("command joystick\ncommand keyboard\ncommand joystick\ncommand new\n");
    EXPECT_TRUE(
        inOrder({"> command joystick", "menu 211 unchecked", "menu 212 checked", "> command keyboard",
                 "menu 211 checked", "menu 212 unchecked", "> command new", "menu 211 checked", "menu 212 unchecked",
                 "message \"You have no joystick driver installed or no joystick connected!\\nControl Pelko "
                 "with the keyboard!\" caption \"Zarnix\" icon information buttons ok owner main -> ok",
                 "clock start 16 ms, resolution 5 ms"}));
    EXPECT_EQ(shell().settings().Joystick, 0);
}

TEST_F(ShellWindow, SoundEffectsPlayWhileTheClockRunsAndCanBeSwitched)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(std::string(NoSettings) + "SoundEffects=0\n");
    writeSound("Zxs_Coll.wav");
    writeSound("Zxs_Cdia.wav");
    run("command new\nkeydown RIGHT\ntick 8\n");
    EXPECT_FALSE(has("sound play 8")); // off, and nothing was loaded at start
    run("command sound\nkey F3\nkeyup RIGHT\nkeydown LEFT\ntick 8\nkeyup LEFT\nkeydown RIGHT\ntick 8\nkey P\n", true);
    EXPECT_TRUE(inOrder(
        {"> command sound", "menu 241 checked", "> key F3", "sound open", "clock start 16 ms, resolution 5 ms"}));
    // The diamond was taken before the sounds were switched on: walking back and forth is silent.
    EXPECT_FALSE(has("sound play 8"));
    EXPECT_TRUE(inOrder({"> key P", "clock stop", "sound reset", "sound close"}));
    run("command sound\n", true);
    EXPECT_TRUE(has("menu 241 unchecked"));
    EXPECT_EQ(shell().settings().SoundEffects, 0);
}

TEST_F(ShellWindow, TheDiamondSoundPlaysThroughTheDevice)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(NoSettings);
    writeSound("Zxs_Coll.wav");
    writeSound("Zxs_Cdia.wav");
    run("command new\nkeydown RIGHT\ntick 8\n");
    EXPECT_TRUE(inOrder({"sound open", "clock start 16 ms, resolution 5 ms", "sound play 8"}));
    EXPECT_EQ(count("sound play 8"), 1u);
}

TEST_F(ShellWindow, TheVolumesReachTheDevicesAreHeardWhileTheyMoveAndAreKeptAtExit)
{
    writeLevel("Level01.zxl", corridorLevel());
    std::filesystem::create_directories(path("Media"));
    std::ofstream(path("Media/tune.mid")) << "MThd";
    writeSettings(std::string(NoSettings) + "Music=1\nMidiFile=" + path("Media/tune.mid").string() +
                  "\n[Zarnix Audio]\nEffectsVolume=40\nMusicVolume=70\n");
    writeSound("Zxs_Coll.wav");
    writeSound("Zxs_Cdia.wav");
    run("command new\ndialog ZXVOLUME slide 101 60 slide 103 20 ok\ncommand volume\n");
    EXPECT_TRUE(inOrder({"sound volume 40", "music volume 70", "> command new"}));
    // The game stands paused behind the dialog, but its music plays and the effects slider plays
    // the diamond, each at the volume just set; both are silent again once the dialog is closed.
    EXPECT_TRUE(
        inOrder({"> command volume", "clock stop", "music play notify", "dialog ZXVOLUME \"Volume\"", "sound volume 60",
                 "sound open", "sound play 8", "music volume 20", "end ZXVOLUME -> 1", "music pause", "sound close"},
                indexOf("> command volume")));
    EXPECT_EQ(shell().settings().audio, (AudioOptions{60, 20}));

    run("answer yes\ncommand exit\n", true);
    const ProfileFile written = loadProfile(path("QuorvelSoft.ini"));
    EXPECT_EQ(written.value("Zarnix Audio", "EffectsVolume"), "60");
    EXPECT_EQ(written.value("Zarnix Audio", "MusicVolume"), "20");
}

TEST_F(ShellWindow, TheMusicDialogRestartsTheMusicOfARunningGame)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(NoSettings);
    std::filesystem::create_directories(path("Media"));
    std::ofstream(path("Media/tune.mid")) << "MThd";
    run("command new\ndialog MUSIK click 102 type 113 \"" + path("Media/tune.mid").string() +
        "\" ok\ncommand music\nkey P\nmusicend\nkey P\nstate\n");
    EXPECT_TRUE(inOrder({"> command music", "clock stop", "dialog MUSIK \"Music\"", "end MUSIK -> 1",
                         "music open midi \"" + path("Media/tune.mid").string() + "\" -> ok", "> key P",
                         "music play notify", "clock start 16 ms, resolution 5 ms", "> musicend",
                         "music play notify from 0", "> key P", "clock stop", "music pause"}));
    EXPECT_EQ(shell().settings().Music, 1);
    EXPECT_EQ(shell().music().CdTrack, 1);

    // On the title screen OK only closes the device; the next level start opens the new choice.
    run("dialog MUSIK click 101 ok\nanswer yes\ncommand center\ncommand music\n", true);
    EXPECT_TRUE(inOrder({"end MUSIK -> 1", "music close"}, indexOf("> command music")));
}

// The clock reports its pauses; the shell pauses and resumes the music only while its device is
// open (the test above shows it open).
TEST_F(ShellWindow, APauseLeavesAClosedMusicDeviceAlone)
{
    writeLevel("Level01.zxl", corridorLevel());
    writeSettings(std::string(NoSettings) + "Music=0\n");
    run("command new\ntick 2\nkey P\nkey P\n");
    const std::size_t pause = indexOf("> key P");
    EXPECT_TRUE(inOrder({"> key P", "clock stop", "> key P", "clock start 16 ms, resolution 5 ms"}, pause));
    EXPECT_TRUE(std::none_of(lines().begin() + static_cast<std::ptrdiff_t>(pause), lines().end(),
                             [](const std::string& line) { return line.starts_with("music "); }));
}

TEST_F(ShellWindow, HelpAndTheSmallDialogsComeFromTheMenu)
{
    writeSettings(NoSettings);
    run("command contents\ncommand using-help\ncommand about\ncommand quick-help\ndialog ANIMGESCH click 9 "
        "cancel\ncommand speed\ndialog MISSIONZEIT click 121 ok\ncommand missions\n");
    EXPECT_TRUE(
        inOrder({"help contents Zarnix.hlp", "help helponhelp Zarnix.hlp", "dialog INFO \"About Zarnix\"",
                 "dialog KURZANLEITUNG \"Quick Help\"", "dialog ANIMGESCH \"Speed\"",
                 "  113 static \"Timing: 48 ms/16 ms\"", "help key Zarnix.hlp \"New Game\"", "end ANIMGESCH -> 0",
                 "dialog MISSIONZEIT \"Missions & Time Limit\"", "end MISSIONZEIT -> 1"}));
    EXPECT_EQ(shell().settings().MissionenEinAus, 0);
}

TEST_F(ShellWindow, TheFirstStartOffersTheSampleTuneAndWritesEveryKeyAtExit)
{
    // One quarter note: the smallest standard MIDI file, and the same wrapped in a RIFF form.
    const Bytes midi{'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0,
                     96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
    Bytes rmid;
    putTag(rmid, "RIFF", 4);
    putU32(rmid, static_cast<std::uint32_t>(12 + midi.size()));
    putTag(rmid, "RMID", 4);
    putTag(rmid, "data", 4);
    putU32(rmid, static_cast<std::uint32_t>(midi.size()));
    rmid.insert(rmid.end(), midi.begin(), midi.end());
    const struct {
        const char* what;
        std::optional<Bytes> file;
        bool offered;
    } cases[] = {
        {"a standard MIDI file", midi, true},
        {"one in a RIFF form", rmid, true},
        {"a header only", Bytes{'M', 'T', 'h', 'd'}, false},
        {"no file", std::nullopt, false},
    };
    const std::string tune = path("Media/Canyon.mid").string();
    std::filesystem::create_directories(path("Media"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(tune);
        if (c.file) {
            ASSERT_TRUE(writeFileReplacing(tune, *c.file));
        }
        std::filesystem::remove(path("QuorvelSoft.ini"));
        settingsFile = path("QuorvelSoft.ini"); // not there yet
        run("close\n");
        // The file alone decides: the music device (a synthesiser with its sound font) is not
        // started to find out.
        EXPECT_FALSE(has("music open midi \"" + tune + "\" -> ok")) << "the music device was opened";
        EXPECT_FALSE(has("music open midi \"" + tune + "\" -> failed")) << "the music device was opened";
        EXPECT_TRUE(inOrder({"window destroy", "quit 0"}));
        const ProfileFile written = loadProfile(path("QuorvelSoft.ini"));
        EXPECT_EQ(written.value("Zarnix English", "Music"), "0");
        EXPECT_EQ(written.value("Zarnix English", "MidiFile"), c.offered ? tune : "");
        EXPECT_EQ(written.keys("Zarnix English").size(), 17u + 40u);
    }
}

TEST_F(ShellWindow, HandEditedSpeedsNeverLeaveTheGameWithoutATimer)
{
    writeLevel("Level01.zxl", corridorLevel());
    const struct {
        const char* keys;
        const char* dialog;
        const char* clockStart;
    } cases[] = {
        // More timer events per tick than the tick has milliseconds: the defaults come back.
        {"GameSpeedUT=100\n", "dialog ANIMGESCH ok\n", "clock start 16 ms, resolution 5 ms"},
        {"GameSpeedUT=1000\n", "", "clock start 16 ms, resolution 5 ms"},
        {"GameSpeedMS=0\n", "", "clock start 16 ms, resolution 5 ms"},
        // Allowed, but the fastest speed would ask for 0 ms: the dialog keeps 1.
        {"GameSpeedUT=40\n", "dialog ANIMGESCH slide 101 8 ok\n", "clock start 1 ms, resolution 5 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        writeSettings(std::string(NoSettings) + c.keys);
        run(std::string(*c.dialog ? "command speed\n" : "") + c.dialog + "command new\n");
        EXPECT_TRUE(has(c.clockStart));
        EXPECT_FALSE(
            has("message \"Error on creating a timer!\" caption \"Error\" icon stop buttons ok owner main -> ok"));
    }
}

TEST(ScriptedTickTimer, RefusesWhatTheRealTimerRefuses)
{
    const struct {
        std::int32_t period;
        bool started;
        const char* line;
    } cases[] = {
        {0, false, "clock start 0 ms refused"},
        {-1, false, "clock start -1 ms refused"},
        {1, true, "clock start 1 ms, resolution 5 ms"},
        {16, true, "clock start 16 ms, resolution 5 ms"},
    };
    for (const auto& c : cases) {
        Transcript out;
        ScriptedTickTimer timer(out);
        EXPECT_EQ(timer.start(c.period, 5), c.started) << c.period;
        EXPECT_EQ(timer.running(), c.started);
        EXPECT_EQ(out.lines().back(), c.line);
    }
}

TEST_F(ShellWindow, SettingsThatCouldNotBeReadAtStartAreNotWrittenAtExit)
{
    // A pipe in the settings file's place must not hang the start; the run has the defaults.
    settingsFile = path("QuorvelSoft.ini");
    ASSERT_EQ(::mkfifo(settingsFile->c_str(), 0600), 0);
    run("state\n");
    EXPECT_EQ(shell().highScores()[0], defaultHighScore(1));
    EXPECT_TRUE(has("dialog KURZANLEITUNG \"Quick Help\"")) << "the default QuickHelp=1";

    // Readable again by the exit (the user fixed it meanwhile): it is still not written over with
    // what this run had.
    std::filesystem::remove(*settingsFile);
    const std::string mine = "[Zarnix English]\nHS01Name=Mine\nHS01Score=99999\n";
    std::ofstream(*settingsFile, std::ios::binary) << mine;
    run("close\n", true);
    EXPECT_TRUE(has("quit 0"));
    EXPECT_EQ(loadProfile(*settingsFile).text(), mine);
}

TEST_F(ShellWindow, AnOlderSettingsFileIsReadUntilTheNewOneIsWritten)
{
    olderSettingsFile = path("QuorvelSoft-older.ini");
    std::ofstream(*olderSettingsFile, std::ios::binary) << std::string(NoSettings) + "HS01Name=Old\nHS01Score=77777\n";
    settingsFile = path("zarnix/QuorvelSoft.ini"); // the folder does not exist yet
    run("close\n");
    EXPECT_EQ(shell().highScores()[0].Name, "Old");
    const ProfileFile written = loadProfile(*settingsFile);
    EXPECT_EQ(written.value("Zarnix English", "HS01Score"), "77777");
    EXPECT_EQ(written.value("Zarnix English", "QuickHelp"), "0");
    EXPECT_TRUE(std::filesystem::exists(*olderSettingsFile)) << "never deleted";
}

} // namespace
} // namespace zx::test
