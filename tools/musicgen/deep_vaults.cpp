// "Deep Vaults": D dorian, 100 beats a minute, 25 bars (one minute): a bar of arpeggio and
// bass, a calm theme over electric piano arpeggios, a second theme with pads and a busier beat,
// and the theme again doubled by a flute; its closing A7 leads back into the opening D minor.

#include "tools/musicgen/arranger.h"
#include "tools/musicgen/tunes.h"

namespace zx::musicgen {

namespace {

// One chord, so the intro is one bar long.
constexpr std::string_view IntroChords = "Dm7";
constexpr std::string_view ThemeChords = "Dm7 G Dm7 G | Bbmaj7 C Am7 A7";
constexpr std::string_view SecondChords = "Gm7 C Fmaj7 Bbmaj7 | Gm7 Am7 Bbmaj7 A7";

// As in the other tune, each bar's lengths total 16 sixteenths.
constexpr std::string_view Theme = "A4:6 C5:2 D5:4 F5:4 | E5:4 D5:2 B4:2 G4:8 |"
                                   "A4:4 D5:2 E5:2 F5:4 A5:4 | G5:6 F5:2 E5:4 D5:4 |"
                                   "F5:4 D5:2 Bb4:2 A4:8 | G4:4 C5:2 E5:2 G5:8 |"
                                   "E5:4 G5:4 A5:2 G5:2 E5:4 | C#5:6 E5:2 A4:8";
// Differs from Theme only in the last bar, which ends on C#5.
constexpr std::string_view ThemeAgain = "A4:6 C5:2 D5:4 F5:4 | E5:4 D5:2 B4:2 G4:8 |"
                                        "A4:4 D5:2 E5:2 F5:4 A5:4 | G5:6 F5:2 E5:4 D5:4 |"
                                        "F5:4 D5:2 Bb4:2 A4:8 | G4:4 C5:2 E5:2 G5:8 |"
                                        "E5:4 G5:4 A5:2 G5:2 E5:4 | A5:6 G5:2 E5:4 C#5:4";
constexpr std::string_view SecondTheme = "Bb4:4 D5:4 F5:4 G5:4 | E5:6 D5:2 C5:8 |"
                                         "A5:4 C6:4 E5:4 F5:4 | D5:8 r:4 F5:4 |"
                                         "G5:2 F5:2 D5:4 Bb4:4 D5:4 | C5:4 E5:4 G5:4 A5:4 |"
                                         "Bb5:6 A5:2 F5:4 D5:4 | E5:4 C#5:4 A4:4 G4:4";

// Lengths 6, 2, 4, 2 and 2 fill the bar: root, root, fifth, octave, then an approach to the next
// root.
const std::vector<BassStep> LoungeBass{{0, 6, BassStep::Root},
                                       {6, 2, BassStep::Root},
                                       {8, 4, BassStep::Fifth},
                                       {12, 2, BassStep::Octave},
                                       {14, 2, BassStep::Approach}};

const DrumBar IntroBeat{{ClosedHat, "x.o.x.o.x.o.x.o."}, {Kick, "X..........x...."}};
const DrumBar Beat{{Kick, "X......x..x....."}, {SideStick, "....x.......x..."}, {ClosedHat, "x.o.x.o.x.o.x.o."}};
// Shaker on every sixteenth, alternating soft and normal, with ride in place of hi-hat.
const DrumBar BusyBeat{
    {Kick, "X......x..x....."}, {Snare, "....x.......x..o"}, {Ride, "x.x.x.x.x.x.x.x."}, {Shaker, "oxoxoxoxoxoxoxox"}};
// No hats in the fill; the two toms alternate across the last beat.
const DrumBar Fill{{Kick, "X.........x....."},
                   {Snare, "....x...xoxo...."},
                   {MidTom, "............x.x."},
                   {LowTom, ".............x.x"}};

} // namespace

std::optional<Bytes> composeDeepVaults(std::string& error)
{
    Sheet sheet(error);
    const auto intro = sheet.chords(IntroChords);
    const auto theme = sheet.chords(ThemeChords);
    const auto second = sheet.chords(SecondChords);
    const Melody themeMelody = sheet.melody(Theme);
    const Melody themeAgain = sheet.melody(ThemeAgain);
    const Melody secondMelody = sheet.melody(SecondTheme);
    if (!sheet.ok()) return std::nullopt;

    // -1 sharps means one flat, written as a signed byte in the key signature; 100 beats a minute
    // gives 600000 microseconds per quarter.
    Arrangement song("Deep Vaults", 100, -1, true);
    const auto lead = song.addPart({"Vibraphone", 0, 11, 112, 70, 60});
    const auto piano = song.addPart({"Electric piano", 1, 4, 84, 40, 50});
    const auto pad = song.addPart({"Pad", 2, 89, 80, 88, 80});
    const auto bass = song.addPart({"Bass", 3, 33, 112, 64, 20}); // fingered electric bass
    const auto flute = song.addPart({"Flute", 4, 73, 84, 96, 60});
    const auto kit = song.addPart({"Drums", DrumChannel, 0, 104, 64, 40});

    // Intro (bar 0).
    song.arpeggios(piano, 0, intro, 60);
    song.bassLine(bass, 0, intro, theme.front(), LoungeBass, 88);
    // With one bar, drums plays only its lastBar argument, so IntroBeat is passed as both.
    song.drums(kit, 0, 1, IntroBeat, IntroBeat, false);
    // Theme (bars 1-8).
    song.melody(lead, 1, themeMelody, 88);
    song.arpeggios(piano, 1, theme, 56);
    song.bassLine(bass, 1, theme, second.front(), LoungeBass, 90);
    // Eight bars: seven of Beat and then the Fill, with a crash on the first.
    song.drums(kit, 1, 8, Beat, Fill, true);
    // Second theme (bars 9-16).
    song.melody(lead, 9, secondMelody, 92);
    song.arpeggios(piano, 9, second, 52);
    // Pads join only from the second theme on; the electric piano keeps its arpeggios under them.
    song.pads(pad, 9, second, 60);
    song.bassLine(bass, 9, second, theme.front(), LoungeBass, 92);
    song.drums(kit, 9, 8, BusyBeat, Fill, true);
    // Theme again, doubled a chord tone below by the flute (bars 17-24).
    song.melody(lead, 17, themeAgain, 90);
    // Uses the theme's chords, one per bar, matching themeAgain's eight bars.
    song.harmonyBelow(flute, 17, themeAgain, theme, 66);
    song.arpeggios(piano, 17, theme, 56);
    song.pads(pad, 17, theme, 54);
    // intro.front() points the last approach at the opening Dm7, so the loop joins up.
    song.bassLine(bass, 17, theme, intro.front(), LoungeBass, 90);
    song.drums(kit, 17, 8, Beat, Fill, true);
    // 25 bars of 4 beats at 100 beats a minute is one minute.
    return song.encode(25);
}

} // namespace zx::musicgen
