// "Canyon Run": the default tune. A minor, 120 beats a minute, 30 bars (one minute): a two-bar
// drum and bass intro, the theme, a higher second theme, the theme again with a second voice,
// and a four-bar turnaround that leads back into the intro.

#include "tools/musicgen/arranger.h"
#include "tools/musicgen/tunes.h"

namespace zx::musicgen {

namespace {

// Each chord fills one bar in the arranger calls, so these strings give 2, 8, 8 and 4 bars. Each
// first chord also serves as the following chord for the section before it.
constexpr std::string_view IntroChords = "Am Am";
constexpr std::string_view ThemeChords = "Am F C G | Am F G E";
constexpr std::string_view SecondChords = "Dm Am F C | Dm Am Bb E";
constexpr std::string_view TurnChords = "F G Am E";

// The lengths in each bar add up to 16 sixteenths. harmonyBelow picks chords by start / 16, so a
// short bar would shift later notes onto the wrong chord.
constexpr std::string_view Theme = "A4:4 C5:2 E5:2 A5:4 G5:2 E5:2 | F5:6 E5:2 C5:4 A4:4 |"
                                   "G4:2 C5:2 E5:2 G5:2 E5:4 C5:4 | D5:6 B4:2 G4:4 r:4 |"
                                   "A4:4 C5:2 E5:2 A5:4 B5:2 C6:2 | A5:6 G5:2 F5:4 C5:4 |"
                                   "B4:2 D5:2 G5:4 F5:2 E5:2 D5:4 | E5:8 G#4:4 B4:4";
// Only the last bar differs from Theme.
constexpr std::string_view ThemeAgain = "A4:4 C5:2 E5:2 A5:4 G5:2 E5:2 | F5:6 E5:2 C5:4 A4:4 |"
                                        "G4:2 C5:2 E5:2 G5:2 E5:4 C5:4 | D5:6 B4:2 G4:4 r:4 |"
                                        "A4:4 C5:2 E5:2 A5:4 B5:2 C6:2 | A5:6 G5:2 F5:4 C5:4 |"
                                        "B4:2 D5:2 G5:4 F5:2 E5:2 D5:4 | E5:4 D5:2 C5:2 B4:4 G#4:4";
constexpr std::string_view SecondTheme = "F5:4 A5:4 D6:6 C6:2 | C6:4 B5:2 A5:2 E5:8 |"
                                         "F5:4 A5:4 C6:4 A5:4 | G5:8 E5:4 r:4 |"
                                         "D5:2 F5:2 A5:4 D6:4 E6:4 | C6:6 B5:2 A5:8 |"
                                         "Bb5:4 A5:2 G5:2 F5:4 D5:4 | E5:4 G#5:4 B5:4 E6:4";
constexpr std::string_view Turnaround = "A5:8 G5:4 F5:4 | G5:8 D5:4 B4:4 | C5:4 E5:4 A5:8 | G#5:8 E5:4 B4:4";

// Eight eighth notes per bar; the last is an Approach a semitone beside the next chord's root.
const std::vector<BassStep> DrivingBass{{0, 2, BassStep::Root},    {2, 2, BassStep::Root},     {4, 2, BassStep::Octave},
                                        {6, 2, BassStep::Root},    {8, 2, BassStep::Fifth},    {10, 2, BassStep::Root},
                                        {12, 2, BassStep::Octave}, {14, 2, BassStep::Approach}};

const DrumBar IntroBeat{{Kick, "X.......X......."}, {ClosedHat, "x.x.x.x.x.x.x.x."}};
const DrumBar Beat{{Kick, "X.....x.X......."}, {Snare, "....X.......X..."}, {ClosedHat, "x.x.x.x.x.x.x.x."}};
// Ride replaces the hi-hat, with soft snare notes on the last sixteenth of beats 2 and 4.
const DrumBar RideBeat{{Kick, "X.....x.X.x....."}, {Snare, "....X..o....X..o"}, {Ride, "x.x.x.x.x.x.x.x."}};
// Toms on beat three, a snare roll over the last beat, and hats that stop after beat two.
const DrumBar Fill{{Kick, "X.......X......."},
                   {Snare, "....X.......xxxX"},
                   {HighTom, "........XX......"},
                   {MidTom, "..........XX...."},
                   {ClosedHat, "x.x.x.x........."}};

} // namespace

// Every chart is parsed before ok() is checked once, so any failure returns nullopt before
// anything is arranged.
std::optional<Bytes> composeCanyonRun(std::string& error)
{
    Sheet sheet(error);
    const auto intro = sheet.chords(IntroChords);
    const auto theme = sheet.chords(ThemeChords);
    const auto second = sheet.chords(SecondChords);
    const auto turn = sheet.chords(TurnChords);
    const Melody themeMelody = sheet.melody(Theme);
    const Melody themeAgain = sheet.melody(ThemeAgain);
    const Melody secondMelody = sheet.melody(SecondTheme);
    const Melody turnMelody = sheet.melody(Turnaround);
    if (!sheet.ok()) return std::nullopt;

    // 120 beats a minute, no sharps, minor: the conductor's tempo becomes 500000 microseconds per
    // quarter.
    Arrangement song("Canyon Run", 120, 0, true);
    const auto lead = song.addPart({"Lead", 0, 80, 88, 64, 40});          // square lead
    const auto voice = song.addPart({"Second voice", 1, 81, 62, 88, 50}); // saw lead
    const auto strings = song.addPart({"Strings", 2, 48, 72, 44, 70});
    const auto bass = song.addPart({"Bass", 3, 38, 100, 64, 20}); // synth bass
    // Part numbers follow addPart order, which is also the track order in the file.
    const auto kit = song.addPart({"Drums", DrumChannel, 0, 100, 64, 30});

    // Intro (bars 0-1): drums and bass alone.
    song.bassLine(bass, 0, intro, theme.front(), DrivingBass, 90);
    // With bars = 2, bar 0 plays IntroBeat and bar 1 plays the Fill into the theme; there is no
    // crash.
    song.drums(kit, 0, 2, IntroBeat, Fill, false);
    // Theme (bars 2-9).
    song.melody(lead, 2, themeMelody, 92);
    song.pads(strings, 2, theme, 56);
    // second.front() lets the last bar's approach lead into the second theme's first chord.
    song.bassLine(bass, 2, theme, second.front(), DrivingBass, 92);
    song.drums(kit, 2, 8, Beat, Fill, true);
    // Second theme (bars 10-17).
    song.melody(lead, 10, secondMelody, 96);
    song.pads(strings, 10, second, 62);
    song.bassLine(bass, 10, second, theme.front(), DrivingBass, 92);
    song.drums(kit, 10, 8, RideBeat, Fill, true);
    // Theme with the second voice (bars 18-25).
    song.melody(lead, 18, themeAgain, 92);
    // themeAgain spans the same eight bars as theme, so each note finds its bar's chord.
    song.harmonyBelow(voice, 18, themeAgain, theme, 70);
    song.pads(strings, 18, theme, 56);
    song.bassLine(bass, 18, theme, turn.front(), DrivingBass, 92);
    song.drums(kit, 18, 8, Beat, Fill, true);
    // Turnaround (bars 26-29), ending on E to lead back into the A minor of the intro.
    song.melody(lead, 26, turnMelody, 90);
    song.harmonyBelow(voice, 26, turnMelody, turn, 66);
    song.pads(strings, 26, turn, 60);
    // intro.front() makes the final approach lead back into the intro when the file loops.
    song.bassLine(bass, 26, turn, intro.front(), DrivingBass, 92);
    song.drums(kit, 26, 4, Beat, Fill, true);
    // 30 bars of 4 beats at 120 beats a minute is 120 beats, one minute.
    return song.encode(30);
}

} // namespace zx::musicgen
