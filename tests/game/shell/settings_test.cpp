/*
 * Tests LoadSettings, SaveSettings and the high-score helpers on profiles parsed from text.
 * Loading fills a Settings and a HighScoreTable from the main section plus separate display and
 * audio sections, and replaces out-of-range speeds, scales and volumes. Saving writes every key
 * back in a fixed order and keeps unknown keys and other sections.
 */
#include <gtest/gtest.h>

#include "game/shell/settings.h"

namespace zx {
namespace {

// Gives every canOpen call the same answer and records each path, so tests can check whether the
// default tune was looked for, and where.
class FakeProbe final : public MidiFileProbe {
public:
    explicit FakeProbe(bool opens) : opens_(opens) {}
    bool canOpen(const std::string& path) override
    {
        asked.push_back(path);
        return opens_;
    }
    std::vector<std::string> asked;

private:
    bool opens_;
};

TEST(Settings, FirstStartGivesDefaultsAndOffersTheDefaultTune)
{
    for (const bool opens : {true, false}) {
        FakeProbe probe(opens);
        Settings s;
        HighScoreTable scores;
        LoadSettings(ProfileFile::parse(""), "/usr/share/games/zarnix", probe, s, scores);
        EXPECT_EQ(s.GameSpeed, 48);
        EXPECT_EQ(s.GameSpeedUT, 3);
        EXPECT_EQ(s.GameSpeedMS, 16);
        EXPECT_EQ(s.EndTrack, 25);
        EXPECT_EQ(s.Music, 0);
        ASSERT_EQ(probe.asked.size(), 1u);
        // The default tune is looked for under the data folder passed to LoadSettings.
        EXPECT_EQ(probe.asked[0], "/usr/share/games/zarnix/Media/Canyon.mid");
        EXPECT_EQ(s.MidiFile, opens ? probe.asked[0] : "");
        EXPECT_EQ(scores[0], defaultHighScore(1));
        // The default table runs from 10000 at first place down to 1000 at tenth.
        EXPECT_EQ(scores[9].Score, 1000);
    }
}

TEST(Settings, TheDefaultTuneIsOnlyOfferedWhenMusicIsAbsent)
{
    FakeProbe probe(true);
    Settings s;
    HighScoreTable scores;
    // Any Music key, even one set to 0, counts as present, so the probe is not asked at all.
    LoadSettings(ProfileFile::parse("[Zarnix English]\nMusic=0\nMidiFile=\n"), "/w", probe, s, scores);
    EXPECT_TRUE(probe.asked.empty());
    EXPECT_EQ(s.MidiFile, "");
    EXPECT_EQ(s.Music, 0);
}

TEST(Settings, ValuesAreKeptAsReadExceptThoseThatWouldStopTheClock)
{
    FakeProbe probe(false);
    Settings s;
    HighScoreTable scores;
    // Section and key names match regardless of case, as the lower-case section name and
    // gamespeedut show.
    LoadSettings(ProfileFile::parse("[zarnix english]\nGameSpeed=0\ngamespeedut=-2\nGameSpeedMS=0\n"
                                    "DispFrames=0\nPerfDisplay=7\nMusic=5\nStartTrack=99\nSoundEffWhen=3\n"),
                 "/w", probe, s, scores);
    // Zero or negative speeds fall back to 48, 3 and 16, and DispFrames 0 becomes 1, while
    // PerfDisplay, Music, StartTrack and SoundEffWhen keep whatever they read.
    EXPECT_EQ(s.GameSpeed, 48);
    EXPECT_EQ(s.GameSpeedUT, 3);
    EXPECT_EQ(s.GameSpeedMS, 16);
    EXPECT_EQ(s.DispFrames, 1);
    EXPECT_EQ(s.PerfDisplay, 7);
    EXPECT_EQ(s.Music, 5);
    EXPECT_EQ(s.StartTrack, 99);
    EXPECT_EQ(s.SoundEffWhen, 3);
}

TEST(Settings, SpeedsThatWouldStopOrFreezeTheClockTakeTheirDefaults)
{
    const struct {
        const char* keys;
        std::int32_t gameSpeed, gameSpeedUT, gameSpeedMS;
    } cases[] = {
        {"GameSpeed=72\nGameSpeedUT=1\nGameSpeedMS=72\n", 72, 1, 72},
        {"GameSpeedUT=100\n", 48, 3, 16}, // more timer events per tick than milliseconds
        {"GameSpeedUT=1000\n", 48, 3, 16},
        {"GameSpeedUT=48\n", 48, 48, 16}, // one per millisecond is still a clock
        {"GameSpeed=10\nGameSpeedUT=11\n", 10, 3, 16},
        {"GameSpeedMS=0\n", 48, 3, 16}, // a timer the system refuses
        {"GameSpeedMS=1\n", 48, 3, 1},
        {"GameSpeedMS=1000\n", 48, 3, 1000},
        {"GameSpeedMS=1001\n", 48, 3, 16},
        {"GameSpeedMS=-5\n", 48, 3, 16},
        {"GameSpeed=0\n", 48, 3, 16},
        {"GameSpeed=10000\n", 10000, 3, 16},
        {"GameSpeed=10001\n", 48, 3, 16},
        {"GameSpeed=2147483647\nGameSpeedUT=2000\n", 48, 3, 16},
    };
    // The cases show the accepted ranges: GameSpeed 1..10000, GameSpeedMS 1..1000, and GameSpeedUT
    // from 1 up to GameSpeed. UT is checked against the speed after any fallback: in the last case
    // 2147483647 becomes 48, and then 2000 > 48 resets UT to 3.
    for (const auto& c : cases) {
        FakeProbe probe(false);
        Settings s;
        HighScoreTable scores;
        LoadSettings(ProfileFile::parse(std::string("[Zarnix English]\n") + c.keys), "/w", probe, s, scores);
        EXPECT_EQ(s.GameSpeed, c.gameSpeed) << c.keys;
        EXPECT_EQ(s.GameSpeedUT, c.gameSpeedUT) << c.keys;
        EXPECT_EQ(s.GameSpeedMS, c.gameSpeedMS) << c.keys;
    }
}

TEST(Settings, SavingWritesEveryKeyInOrderAndKeepsTheRest)
{
    // Mystery is an unknown key already in the section; it stays first and the game's keys follow
    // it.
    ProfileFile profile = ProfileFile::parse("[Other]\nA=1\n\n[Zarnix English]\nMystery=42\n");
    Settings s;
    s.Music = 0;
    s.MidiFile = "/home/ren\xC3\xA9/\xE6\x97\xA5\xE6\x9C\xAC.mid"; // stored as the UTF-8 it is
    HighScoreTable scores;
    eraseHighScores(scores);
    SaveSettings(profile, s, scores);

    // The expected order is 10 settings keys, then the 40 high-score keys place by place as Name,
    // Date, Score and Level, then 7 more settings keys.
    std::vector<std::string> expected{"Mystery",    "GameSpeed",       "GameSpeedUT",    "GameSpeedMS",
                                      "DispFrames", "PerfDisplay",     "SizeMessage",    "ColorMessage",
                                      "Joystick",   "MissionenEinAus", "ZeitlimitEinAus"};
    for (int p = 1; p <= 10; ++p)
        for (const char* f : {"Name", "Date", "Score", "Level"}) expected.push_back(highScoreKey(p, f));
    for (const char* k : {"QuickHelp", "SoundEffects", "SoundEffWhen", "Music", "MidiFile", "StartTrack", "EndTrack"})
        expected.emplace_back(k);
    EXPECT_EQ(profile.keys("Zarnix English"), expected);
    EXPECT_EQ(profile.value("Other", "A"), "1");
    EXPECT_EQ(profile.value("Zarnix English", "HS01Score"), "10000");
    EXPECT_EQ(profile.value("Zarnix English", "Music"), "0");

    FakeProbe probe(false);
    Settings back;
    HighScoreTable backScores;
    LoadSettings(profile, "/w", probe, back, backScores);
    // The tune path's bytes come back unchanged after saving and loading.
    EXPECT_EQ(back.MidiFile, s.MidiFile);
    EXPECT_EQ(backScores, scores);
}

TEST(Settings, DisplayOptionsKeepASectionOfTheirOwn)
{
    struct Case {
        const char* text;
        DisplayOptions read;
    };
    // Scale 3 is kept, while 5 and -1 fall back to AutomaticScale; FullScreen 7 reads as 1.
    const Case cases[]{
        {"", {AutomaticScale, 0}},
        {"[Zarnix Display]\nScale=3\nFullScreen=1\n", {3, 1}},
        {"[Zarnix Display]\nScale=5\nFullScreen=7\n", {AutomaticScale, 1}},
        {"[Zarnix Display]\nScale=-1\n", {AutomaticScale, 0}},
        {"[Zarnix English]\nScale=2\nFullScreen=1\n", {AutomaticScale, 0}}, // only in its own section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeProbe probe(false);
        Settings s;
        HighScoreTable scores;
        LoadSettings(ProfileFile::parse(c.text), "/w", probe, s, scores);
        EXPECT_EQ(s.display, c.read);
    }

    ProfileFile profile = ProfileFile::parse("[Zarnix English]\nGameSpeed=48\n");
    Settings s;
    s.display = {2, 1};
    HighScoreTable scores;
    eraseHighScores(scores);
    SaveSettings(profile, s, scores);
    // Saving writes exactly two display keys, in their own section, and none into the main
    // section.
    EXPECT_EQ(profile.keys("Zarnix Display"), (std::vector<std::string>{"Scale", "FullScreen"}));
    EXPECT_EQ(profile.value("Zarnix Display", "Scale"), "2");
    EXPECT_EQ(profile.value("Zarnix Display", "FullScreen"), "1");
    EXPECT_EQ(profile.value("Zarnix English", "Scale"), std::nullopt);
}

TEST(Settings, VolumesKeepASectionOfTheirOwnWithinTheirRange)
{
    struct Case {
        const char* text;
        AudioOptions read;
    };
    // Volumes are clamped to 0..100, even for values beyond 32 bits; text that is not a plain
    // number reads as full volume.
    const Case cases[]{
        {"", {100, 100}},
        {"[Zarnix Audio]\nEffectsVolume=35\nMusicVolume=0\n", {35, 0}},
        {"[Zarnix Audio]\nEffectsVolume=250\nMusicVolume=-4\n", {100, 0}},
        {"[Zarnix Audio]\nEffectsVolume=loud\nMusicVolume=40%\n", {100, 100}}, // unreadable: full
        {"[Zarnix Audio]\nEffectsVolume=99999999999\nMusicVolume=-99999999999\n", {100, 0}},
        {"[Zarnix English]\nEffectsVolume=20\nMusicVolume=20\n", {100, 100}}, // only in its own section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeProbe probe(false);
        Settings s;
        HighScoreTable scores;
        LoadSettings(ProfileFile::parse(c.text), "/w", probe, s, scores);
        EXPECT_EQ(s.audio, c.read);
    }

    ProfileFile profile = ProfileFile::parse("[Zarnix English]\nSoundEffects=0\n");
    Settings s;
    s.SoundEffects = 0; // 0 % and off are two things, kept apart
    s.audio = {0, 65};
    HighScoreTable scores;
    eraseHighScores(scores);
    SaveSettings(profile, s, scores);
    EXPECT_EQ(profile.keys("Zarnix Audio"), (std::vector<std::string>{"EffectsVolume", "MusicVolume"}));
    EXPECT_EQ(profile.value("Zarnix Audio", "EffectsVolume"), "0");
    EXPECT_EQ(profile.value("Zarnix Audio", "MusicVolume"), "65");
    EXPECT_EQ(profile.value("Zarnix English", "SoundEffects"), "0");
    Settings back;
    FakeProbe probe(false);
    LoadSettings(profile, "/w", probe, back, scores);
    // Both volumes come back as written, apart from the separate SoundEffects switch.
    EXPECT_EQ(back.audio, s.audio);
    EXPECT_EQ(back.SoundEffects, 0);
}

TEST(HighScores, PlaceAndInsertion)
{
    HighScoreTable t;
    eraseHighScores(t);
    const struct {
        std::int32_t score, place;
    } cases[] = {{1000, 0}, {1001, 10}, {10000, 2}, {10001, 1}, {5500, 6}, {5000, 7}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(highScorePlace(t, c.score), c.place) << c.score;

    // Inserting at place 2 cuts Name and LevelText to 49 bytes and Date to 19, and moves the
    // entries below it down by one.
    insertHighScore(t, 2, std::string(60, 'n'), std::string(30, 'd'), 10000, std::string(70, 'l'));
    EXPECT_EQ(t[1].Name.size(), 49u);
    EXPECT_EQ(t[1].Date.size(), 19u);
    EXPECT_EQ(t[1].LevelText.size(), 49u);
    EXPECT_EQ(t[2].Score, 9000) << "the old place 2 moved down";
    EXPECT_EQ(t[9].Score, 2000) << "the old place 10 dropped out";
    insertHighScore(t, 10, "", "", 2500, "");
    EXPECT_EQ(t[9].Name, "") << "an empty name stays empty";
}

TEST(HighScores, TextsAreCutToTheirBytesBetweenCharacters)
{
    const std::string fortyEight(48, 'n');
    const struct {
        std::string name;
        std::string kept;
    } cases[] = {
        {"Ren\xC3\xA9", "Ren\xC3\xA9"},                           // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"}, // 日本
        {fortyEight + "\xC3\xA9", fortyEight},                    // the 49-byte limit inside é
        {std::string(45, 'n') + "\xE6\x97\xA5\xE6\x9C\xAC", std::string(45, 'n') + "\xE6\x97\xA5"},
        {fortyEight + "\xE9\xE9", fortyEight + "\xE9"}, // Windows-1252 bytes: cut by bytes
    };
    // Valid UTF-8 is cut only at a character boundary: 45 single bytes plus two three-byte
    // characters would make 51 bytes, so one character is kept, for 48. Bytes that are not valid
    // UTF-8 are cut by bytes, keeping 49.
    for (const auto& c : cases) {
        HighScoreTable t;
        eraseHighScores(t);
        insertHighScore(t, 1, c.name, "18.03.2024 \xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5", 20000, c.name);
        EXPECT_EQ(t[0].Name, c.kept);
        EXPECT_EQ(t[0].LevelText, c.kept);
        // 11 leading single bytes plus two three-byte characters make 17; a third character would
        // reach 20, past the 19 that are kept.
        EXPECT_EQ(t[0].Date, "18.03.2024 \xE6\x97\xA5\xE6\x9C\xAC") << "19 bytes end inside the last character";
    }
}

TEST(HighScores, KeysReadWithTheirBufferLimits)
{
    ProfileFile p = ProfileFile::parse("[Zarnix English]\nHS03Name=" + std::string(80, 'x') +
                                       "\nHS03Date=" + std::string(40, '1') + "\nHS03Score=77\n");
    HighScoreTable t;
    // Reading applies the same 49- and 19-byte limits. A missing LevelText reads as ---, and a
    // place with no keys at all gets its default entry.
    readHighScores(p, t);
    EXPECT_EQ(t[2].Name, std::string(49, 'x'));
    EXPECT_EQ(t[2].Date, std::string(19, '1'));
    EXPECT_EQ(t[2].Score, 77);
    EXPECT_EQ(t[2].LevelText, "---");
    EXPECT_EQ(t[3], defaultHighScore(4));
}

} // namespace
} // namespace zx
