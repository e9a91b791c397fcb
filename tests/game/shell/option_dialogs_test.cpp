/*
 * Drives the option, music, notice and high-score dialogs through DialogModel calls (init, click,
 * slide, typeText, pressDefault) without any window, then checks their controls and the Settings
 * they edit. Most dialogs write each change into Settings as the control changes. Cancel puts back
 * what init found, and OK keeps the changes and usually gives result 1. DialogHost stands in for
 * the program: it records message boxes, file dialogs and help requests and answers them from its
 * public fields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/audio/music.h"
#include "game/shell/display_dialog.h"
#include "game/shell/high_score_dialogs.h"
#include "game/shell/music_dialog.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/speed_dialog.h"

namespace zx {
namespace {

// Answers file dialogs and questions from queues and keeps the help asked for.
class DialogHost final : public NullGameHost {
public:
    using ProgramHost::messageBox;
    // Records the question and its owner, then returns the preset answer.
    MessageAnswer messageBox(std::string_view text, std::string_view, MessageIcon, MessageButtons,
                             MessageOwner owner) override
    {
        asked.push_back(std::string(text));
        owners.push_back(owner);
        return answer;
    }
    // Records the dialog's title and the file it starts from. With nothing chosen it reports a
    // cancel and leaves file untouched, otherwise it hands back the chosen file.
    bool fileDialog(const FileDialogRequest& spec, std::string& file, std::string*) override
    {
        dialogs.push_back(spec.title);
        initial.push_back(file);
        if (!chosen) return false;
        file = *chosen;
        return true;
    }
    void help(HelpCommand command, std::string_view keyword) override
    {
        helps.push_back({command, std::string(keyword)});
    }

    // Yes unless a test sets otherwise, so a question that is asked goes ahead by default.
    MessageAnswer answer = MessageAnswer::Yes;
    std::optional<std::string> chosen;
    std::vector<std::string> asked;
    std::vector<MessageOwner> owners;
    std::vector<std::string> dialogs;
    std::vector<std::string> initial;
    std::vector<std::pair<HelpCommand, std::string>> helps;
};

// control returns nullptr for an id the dialog lacks (see WindowWarningDialog), so these helpers
// are only given ids the dialog creates.
const std::string& text(const DialogModel& d, std::int32_t id) { return d.control(id)->text; }
bool checked(const DialogModel& d, std::int32_t id) { return d.control(id)->checked; }
bool enabled(const DialogModel& d, std::int32_t id) { return d.control(id)->enabled; }

// ---- Speed --------------------------------------------------------------------------------------

TEST(SpeedDialog, SliderPositionsMapToGameSpeedsAndTexts)
{
    // Slider position p stands for 72 - 6p ms, so 48 is position 4 and 24 is position 8. An
    // off-grid speed is rounded: (72-50)/6 ≈ 3.7 gives 4, and 200 clamps to 0. Frames are
    // 1000/GameSpeed truncated (1000/48 gives 20). Timing shows GameSpeed and
    // GameSpeed/GameSpeedUT, so 200/3 gives 66.
    const struct {
        std::int32_t gameSpeed, gameSpeedUT, position;
        const char* frames;
        const char* timing;
    } cases[] = {
        {48, 3, 4, "20 Frames/Sec.", "Timing: 48 ms/16 ms"},
        {24, 3, 8, "41 Frames/Sec.", "Timing: 24 ms/8 ms"},
        {72, 1, 0, "13 Frames/Sec.", "Timing: 72 ms/72 ms"},
        {50, 2, 4, "20 Frames/Sec.", "Timing: 50 ms/25 ms"},  // off the grid: shown where it rounds to
        {200, 3, 0, "5 Frames/Sec.", "Timing: 200 ms/66 ms"}, // far off: the slider stops at its end
    };
    for (const auto& c : cases) {
        Settings s;
        s.GameSpeed = c.gameSpeed;
        s.GameSpeedUT = c.gameSpeedUT;
        NullGameHost host;
        SpeedDialog d(s, host);
        d.init();
        EXPECT_EQ(d.control(SpeedDialog::Slider)->value, c.position) << c.gameSpeed;
        EXPECT_EQ(text(d, SpeedDialog::FramesText), c.frames);
        EXPECT_EQ(text(d, SpeedDialog::TimingText), c.timing);
        // The resolution radios sit at ids 105 - GameSpeedUT: 3 is id 102 and 1 is id 104.
        EXPECT_TRUE(checked(d, 105 - c.gameSpeedUT));
    }
}

TEST(SpeedDialog, OkTakesTheSliderAndComputesTheTimerPeriod)
{
    Settings s;
    s.GameSpeed = 50; // off the grid, replaced by its position's value
    NullGameHost host;
    SpeedDialog d(s, host);
    d.init();
    // Low sets GameSpeedUT to 1 at once, and the timing text still uses the unsnapped 50.
    // GameSpeedMS keeps its default 16 (48/3).
    d.click(SpeedDialog::Low);
    EXPECT_EQ(text(d, SpeedDialog::TimingText), "Timing: 50 ms/50 ms");
    EXPECT_EQ(s.GameSpeedMS, 16); // only OK recomputes it
    // OK snaps GameSpeed to position 4's 48 and computes GameSpeedMS = 48/1.
    d.click(IdOk);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(s.GameSpeed, 48);
    EXPECT_EQ(s.GameSpeedUT, 1);
    EXPECT_EQ(s.GameSpeedMS, 48);

    SpeedDialog slow(s, host);
    slow.init();
    // A negative position stops at 0, which is 72 ms.
    slow.slide(SpeedDialog::Slider, -3);
    EXPECT_EQ(text(slow, SpeedDialog::FramesText), "13 Frames/Sec.");
    slow.click(IdOk);
    EXPECT_EQ(s.GameSpeed, 72);
    EXPECT_EQ(s.GameSpeedMS, 72);
}

TEST(SpeedDialog, OkNeverAsksForATimerPeriodBelowOneMillisecond)
{
    // A resolution from a hand-edited file: more timer events per tick than the fastest tick has
    // milliseconds.
    const struct {
        // GameSpeedMS is GameSpeed/GameSpeedUT, raised to at least 1. For example 24/40 is 0,
        // which becomes 1, 24/12 is 2, 72/40 is 1 and 24/3 is 8.
        std::int32_t gameSpeedUT, position, gameSpeedMS;
    } cases[] = {{40, 8, 1}, {24, 8, 1}, {12, 8, 2}, {40, 0, 1}, {3, 8, 8}};
    for (const auto& c : cases) {
        Settings s;
        s.GameSpeedUT = c.gameSpeedUT;
        NullGameHost host;
        SpeedDialog d(s, host);
        d.init();
        d.slide(SpeedDialog::Slider, c.position);
        d.click(IdOk);
        EXPECT_EQ(s.GameSpeedMS, c.gameSpeedMS) << c.gameSpeedUT << " at " << c.position;
    }
}

TEST(SpeedDialog, CancelPutsBackEveryChange)
{
    Settings s;
    DialogHost host;
    SpeedDialog d(s, host);
    d.init();
    // The slider writes GameSpeed at once (24 at position 8), and ThirdFrame sets DispFrames to 3,
    // both before OK or Cancel.
    d.slide(SpeedDialog::Slider, 8);
    d.click(SpeedDialog::Medium);
    d.click(SpeedDialog::PerfInfo);
    d.click(SpeedDialog::SizeWarning);
    d.click(SpeedDialog::ThirdFrame);
    // Help asks for the "New Game" keyword and leaves the dialog running.
    d.click(IdHelp);
    EXPECT_FALSE(d.ended()); // Help keeps the dialog open
    EXPECT_EQ(s.GameSpeed, 24);
    EXPECT_EQ(s.DispFrames, 3);
    EXPECT_TRUE(checked(d, SpeedDialog::ThirdFrame));
    EXPECT_FALSE(checked(d, SpeedDialog::EveryFrame));
    d.click(IdCancel);
    EXPECT_EQ(d.result(), 0);
    const Settings defaults;
    EXPECT_EQ(s.GameSpeed, defaults.GameSpeed);
    EXPECT_EQ(s.GameSpeedUT, defaults.GameSpeedUT);
    EXPECT_EQ(s.GameSpeedMS, defaults.GameSpeedMS);
    EXPECT_EQ(s.PerfDisplay, defaults.PerfDisplay);
    EXPECT_EQ(s.SizeMessage, defaults.SizeMessage);
    EXPECT_EQ(s.DispFrames, defaults.DispFrames);
    ASSERT_EQ(host.helps.size(), 1u);
    EXPECT_EQ(host.helps[0], std::make_pair(HelpCommand::Key, std::string("New Game")));
}

// ---- Missions and time limit --------------------------------------------------------------------

TEST(MissionsDialog, ChecksFlipAtOnceAndCancelRestores)
{
    // Both checks start on by default. Each click writes 0 into Settings at once, and Cancel
    // restores 1.
    Settings s;
    NullGameHost host;
    MissionsDialog d(s, host);
    d.init();
    EXPECT_TRUE(checked(d, MissionsDialog::Missions));
    d.click(MissionsDialog::Missions);
    d.click(MissionsDialog::TimeLimit);
    EXPECT_EQ(s.MissionenEinAus, 0);
    EXPECT_EQ(s.ZeitlimitEinAus, 0);
    d.click(IdCancel);
    EXPECT_EQ(s.MissionenEinAus, 1);
    EXPECT_EQ(s.ZeitlimitEinAus, 1);

    MissionsDialog again(s, host);
    again.init();
    again.click(MissionsDialog::TimeLimit);
    again.click(IdOk);
    EXPECT_EQ(again.result(), 1);
    EXPECT_EQ(s.ZeitlimitEinAus, 0);
}

// ---- Display ------------------------------------------------------------------------------------

TEST(DisplayDialog, RadiosChooseTheFactorAndCancelPutsBackTheChoice)
{
    Settings s;
    // The scale factor is 3 and the start-in-full-screen flag is off.
    s.display = {3, 0};
    DisplayDialog d(s);
    d.init();
    EXPECT_TRUE(checked(d, DisplayDialog::Times3));
    EXPECT_FALSE(checked(d, DisplayDialog::Automatic));
    // The scale radios exclude each other. Automatic stores AutomaticScale, and the full-screen
    // check flips its flag.
    d.click(DisplayDialog::Automatic);
    d.click(DisplayDialog::FullScreenAtStart);
    EXPECT_EQ(s.display, (DisplayOptions{AutomaticScale, 1}));
    EXPECT_TRUE(checked(d, DisplayDialog::Automatic));
    EXPECT_FALSE(checked(d, DisplayDialog::Times3));
    d.click(IdCancel);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(s.display, (DisplayOptions{3, 0}));

    DisplayDialog again(s);
    again.init();
    again.click(DisplayDialog::Times1);
    again.click(IdOk);
    EXPECT_EQ(again.result(), 1);
    EXPECT_EQ(s.display, (DisplayOptions{1, 0}));
}

// ---- Music --------------------------------------------------------------------------------------

TEST(MusicDialog, TrackFieldsAreReadAsDigitsWithinTheirLimits)
{
    // Each field reads at most four characters and keeps only their digits. The value is then
    // clamped to 1..50, and an end below the start is raised to it. For example "1a2" gives 12,
    // and "00005" reads "0000", which becomes 1. OK also copies the start track into cdTrack.
    const struct {
        const char* start;
        const char* end;
        std::int32_t startTrack, endTrack;
    } cases[] = {
        {"7", "3", 7, 7},      // an end before the start becomes the start
        {"x", "", 1, 1},       // no digits read as 0 and are raised to the minimum
        {"77", "99", 50, 50},  // above 50
        {"1a2", "30", 12, 30}, // other characters are skipped
        {"00005", "9", 1, 9},  // only the first four characters count: "0000"
    };
    for (const auto& c : cases) {
        Settings s;
        s.Music = MusicCd;
        std::int32_t cdTrack = 9;
        NullGameHost host;
        MusicDialog d(s, cdTrack, host);
        d.init();
        d.typeText(MusicDialog::StartTrackEdit, c.start);
        d.typeText(MusicDialog::EndTrackEdit, c.end);
        d.click(IdOk);
        EXPECT_EQ(s.StartTrack, c.startTrack) << c.start;
        EXPECT_EQ(s.EndTrack, c.endTrack) << c.end;
        EXPECT_EQ(cdTrack, c.startTrack) << c.start;
    }
}

// Midi controls run from MidiGroup to Search and CD controls from CdGroup to EndSpin. Only the
// chosen music kind's range is enabled, and NoMusic disables both ranges.
TEST(MusicDialog, TheChoiceEnablesItsGroupAtOnce)
{
    Settings s;
    s.Music = MusicMidi;
    std::int32_t cdTrack = 1;
    NullGameHost host;
    MusicDialog d(s, cdTrack, host);
    d.init();
    EXPECT_TRUE(checked(d, MusicDialog::MidiMusic));
    EXPECT_TRUE(enabled(d, MusicDialog::MidiName));
    EXPECT_FALSE(enabled(d, MusicDialog::StartTrackEdit));
    d.click(MusicDialog::CdMusic);
    EXPECT_EQ(s.Music, MusicCd);
    for (std::int32_t id = MusicDialog::MidiGroup; id <= MusicDialog::Search; ++id) EXPECT_FALSE(enabled(d, id)) << id;
    for (std::int32_t id = MusicDialog::CdGroup; id <= MusicDialog::EndSpin; ++id) EXPECT_TRUE(enabled(d, id)) << id;
    d.typeText(MusicDialog::MidiName, "ignored"); // a disabled edit takes nothing
    EXPECT_EQ(text(d, MusicDialog::MidiName), "");
    d.click(MusicDialog::NoMusic);
    EXPECT_FALSE(enabled(d, MusicDialog::Search));
    EXPECT_FALSE(enabled(d, MusicDialog::EndSpin));
}

// Search opens a file dialog titled "Search" that starts from the current MidiFile. The choice
// goes into Settings and the edit at once. Cancel then restores the music kind, the path and
// cdTrack.
TEST(MusicDialog, CancelRestoresTheChoiceAndThePathAfterSearch)
{
    Settings s;
    s.Music = MusicMidi;
    s.MidiFile = "old.mid";
    std::int32_t cdTrack = 4;
    DialogHost host;
    host.chosen = "new.mid";
    MusicDialog d(s, cdTrack, host);
    d.init();
    d.click(MusicDialog::Search);
    ASSERT_EQ(host.dialogs, std::vector<std::string>{"Search"});
    EXPECT_EQ(host.initial[0], "old.mid");
    EXPECT_EQ(s.MidiFile, "new.mid");
    EXPECT_EQ(text(d, MusicDialog::MidiName), "new.mid");
    d.click(MusicDialog::CdMusic);
    d.click(IdCancel);
    EXPECT_EQ(s.Music, MusicMidi);
    EXPECT_EQ(s.MidiFile, "old.mid");
    EXPECT_EQ(cdTrack, 4);
}

// The edit has no length limit and no check on encoding: OK copies its bytes, including a lone
// 0xE9, into MidiFile unchanged.
TEST(MusicDialog, OkTakesTheEditedPathAsItIs)
{
    Settings s;
    s.Music = MusicMidi;
    std::int32_t cdTrack = 1;
    NullGameHost host;
    MusicDialog d(s, cdTrack, host);
    d.init();
    const std::string longPath = "/music/" + std::string(1500, 'a') + "\xE9.mid"; // longer than any old buffer
    d.typeText(MusicDialog::MidiName, longPath);
    d.click(IdOk);
    EXPECT_EQ(s.MidiFile, longPath);
}

// ---- The notices --------------------------------------------------------------------------------

TEST(WindowWarningDialog, HasNoCancelSoEveryChangeStays)
{
    // The dialog has no Cancel control, so pressDefault ends it with result 1 and keeps every
    // change. Unchecking SizeWarning stores 0, PerfInfo turns on PerfDisplay, and SecondFrame sets
    // DispFrames to 2.
    Settings s;
    WindowWarningDialog d(s);
    d.init();
    EXPECT_EQ(d.control(IdCancel), nullptr);
    EXPECT_TRUE(checked(d, WindowWarningDialog::SizeWarning));
    d.click(WindowWarningDialog::SizeWarning);
    d.click(WindowWarningDialog::PerfInfo);
    d.click(WindowWarningDialog::SecondFrame);
    d.pressDefault();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(s.SizeMessage, 0);
    EXPECT_EQ(s.PerfDisplay, 1);
    EXPECT_EQ(s.DispFrames, 2);
}

TEST(QuickHelpDialog, TheCheckBoxShowsTheOppositeOfTheSetting)
{
    // DoNotShow is checked exactly when QuickHelp is 0, so a click stores the inverse. Help asks
    // for Contents. OK still gives result 0.
    Settings s;
    DialogHost host;
    QuickHelpDialog d(s, host);
    d.init();
    EXPECT_FALSE(checked(d, QuickHelpDialog::DoNotShow));
    d.click(QuickHelpDialog::DoNotShow);
    EXPECT_EQ(s.QuickHelp, 0);
    EXPECT_TRUE(checked(d, QuickHelpDialog::DoNotShow));
    d.click(IdHelp);
    ASSERT_EQ(host.helps.size(), 1u);
    EXPECT_EQ(host.helps[0].first, HelpCommand::Contents);
    d.click(IdOk);
    EXPECT_EQ(d.result(), 0);
}

TEST(ColourHintDialog, TheCheckBoxFlipsTheSetting)
{
    Settings s;
    // ShowAgain mirrors ColorMessage directly: it starts checked, and one click stores 0.
    ColourHintDialog d(s);
    d.init();
    EXPECT_TRUE(checked(d, ColourHintDialog::ShowAgain));
    d.click(ColourHintDialog::ShowAgain);
    d.click(IdOk);
    EXPECT_EQ(s.ColorMessage, 0);
    EXPECT_EQ(d.result(), 1);
}

TEST(GameOverDialog, TheReasonFollowsTheLives)
{
    // A count of 0 gives the lost-lives reason, and 2 gives the time-limit reason.
    GameOverDialog lost(0);
    lost.init();
    EXPECT_EQ(text(lost, GameOverDialog::Reason), "You have lost all your lives!");
    GameOverDialog late(2);
    late.init();
    EXPECT_EQ(text(late, GameOverDialog::Reason), "You have exceeded the time limit!");
}

// ---- High scores --------------------------------------------------------------------------------

TEST(HighScoreEntryDialog, ShowsThePlaceAndItsFieldHoldsNoMoreThanThe49BytesKept)
{
    // The name field keeps at most HighScoreNameLength (49) bytes and never splits a UTF-8
    // sequence. With 48 bytes followed by the two-byte é, the 49th byte would fall inside é, so
    // the cut falls back to 48. Bytes that are not UTF-8 are cut at 49 plainly.
    const std::string fortyEight(48, 'n');
    const struct {
        std::string typed;
        std::string name;
    } cases[] = {
        {std::string(60, 'n'), std::string(49, 'n')},
        {"Ren\xC3\xA9", "Ren\xC3\xA9"},                           // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"}, // 日本
        {fortyEight + "\xC3\xA9", fortyEight},                    // 49 bytes end inside é
        {fortyEight + "\xE9\xE9", fortyEight + "\xE9"},           // not UTF-8 (typed elsewhere): cut by bytes
    };
    for (const auto& c : cases) {
        HighScoreEntryDialog d(3);
        d.init();
        EXPECT_EQ(text(d, HighScoreEntryDialog::PlaceText), "You have made it onto place 3 in the high scores.");
        d.typeText(HighScoreEntryDialog::Name, c.typed);
        // What the player sees in the field is the name that is kept: nothing is cut unseen.
        EXPECT_EQ(text(d, HighScoreEntryDialog::Name), c.name);
        EXPECT_EQ(d.control(HighScoreEntryDialog::Name)->maxBytes, HighScoreNameLength);
        d.click(IdOk);
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(d.name(), c.name);
    }

    HighScoreEntryDialog no(1);
    no.init();
    no.click(IdCancel);
    EXPECT_EQ(no.result(), 0);
}

TEST(HighScoreTableDialog, EraseAsksTheDialogItselfAndOnlyYesErases)
{
    // Erasing first gives a known table, and place 1 then lands in table[0].
    HighScoreTable table;
    eraseHighScores(table);
    insertHighScore(table, 1, "Anna", "01/02/2000", 12345, "Level 1-7");
    // Erase asks its question with the dialog as owner, and the dialog stays open. Only Yes resets
    // the rows to "---" names and 10000 scores. No keeps the row, and both answers leave OK giving
    // result 1.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        DialogHost host;
        host.answer = answer;
        HighScoreTableDialog d(table, host);
        d.init();
        EXPECT_EQ(text(d, HighScoreTableDialog::nameId(1)), "Anna");
        EXPECT_EQ(text(d, HighScoreTableDialog::scoreId(1)), "12345");
        EXPECT_EQ(text(d, HighScoreTableDialog::levelId(1)), "Level 1-7");
        EXPECT_EQ(text(d, HighScoreTableDialog::dateId(10)), "---");
        d.click(HighScoreTableDialog::Erase);
        ASSERT_EQ(host.asked, std::vector<std::string>{"Do you really want to erase the high score table?"});
        EXPECT_EQ(host.owners[0], MessageOwner::Dialog);
        EXPECT_FALSE(d.ended());
        const bool erased = answer == MessageAnswer::Yes;
        EXPECT_EQ(text(d, HighScoreTableDialog::nameId(1)), erased ? "---" : "Anna");
        EXPECT_EQ(text(d, HighScoreTableDialog::scoreId(1)), erased ? "10000" : "12345");
        EXPECT_EQ(table[0].Score, erased ? 10000 : 12345);
        d.click(IdOk);
        EXPECT_EQ(d.result(), 1);
    }
}

} // namespace
} // namespace zx
