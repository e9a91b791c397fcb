/*
 * Tests the music tool from its lowest layer up to the finished tunes. The MIDI writer comes first
 * (variable-length numbers, event order, running status), then the parsers for pitches, melodies
 * and chords, then the arranger's harmony and bass lines, and last the composed tunes themselves.
 * Written files are always checked by reading them back with the test SMF reader, never by
 * comparing against stored bytes. The tool binary and, when it is installed, fluidsynth run as
 * child processes through the shell. The helpers `tunes` and `read` report a failure through
 * EXPECT and return an empty value, so the calling test goes on and fails on its own checks.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sys/wait.h>

#include "game/audio/wave_file.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/smf_reader.h"
#include "tools/musicgen/arranger.h"
#include "tools/musicgen/midi_file.h"
#include "tools/musicgen/notation.h"
#include "tools/musicgen/tunes.h"

namespace zx {
namespace {

using namespace musicgen;

// Output is sent to /dev/null so the tools do not flood the test log. std::system returns a wait
// status, which WIFEXITED/WEXITSTATUS decode. A child ended by a signal yields -1, which no
// caller's `== 0` check accepts.
int run(const std::string& command)
{
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Composes all tunes again on every call. Nothing is cached, so each test sees a fresh
// composition, and `ToolWritesEveryTuneUnderItsName` can compare it with the tool's output.
std::vector<Tune> tunes()
{
    std::string error;
    auto t = composeTunes(error);
    EXPECT_TRUE(t.has_value()) << error;
    return t ? *t : std::vector<Tune>{};
}

// On a parse error the test is marked failed and an empty Smf comes back. Callers that index into
// `tracks` must check its size first (see `strikes` and the ASSERTs).
test::Smf read(const Bytes& midi)
{
    std::string error;
    auto smf = test::readSmf(midi, error);
    EXPECT_TRUE(smf.has_value()) << error;
    return smf ? *smf : test::Smf{};
}

// Each byte carries 7 bits, most significant group first, with the top bit set on every byte but
// the last. For example, 0x2000 = 8192 = 64·128 gives 0x80|64 = 0xC0 and then 0x00.
TEST(MidiWriter, VariableLengthQuantities)
{
    // The examples of the standard MIDI file description.
    const std::vector<std::pair<std::uint32_t, Bytes>> cases{{0x00, {0x00}},
                                                             {0x40, {0x40}},
                                                             {0x7F, {0x7F}},
                                                             {0x80, {0x81, 0x00}},
                                                             {0x2000, {0xC0, 0x00}},
                                                             {0x3FFF, {0xFF, 0x7F}},
                                                             {0x4000, {0x81, 0x80, 0x00}},
                                                             {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
                                                             {0x200000, {0x81, 0x80, 0x80, 0x00}},
                                                             {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}};
    for (const auto& [value, expected] : cases) {
        Bytes out;
        putVariableLength(out, value);
        EXPECT_EQ(out, expected) << value;
    }
}

// `note` takes (tick, length, channel, key, velocity), as the ticks checked below show. Six events
// are expected: the program change, two note-ons, two releases and the end-of-track. Division 96
// and end tick 1920 are passed straight to the header and the end event.
TEST(MidiWriter, SortsEventsReleasesFirstAndUsesRunningStatus)
{
    MidiTrack track;
    // Added out of order; the second note strikes the same key where the first one ends.
    track.note(480, 480, 2, 60, 100);
    track.note(0, 480, 2, 60, 90);
    track.programChange(0, 2, 33);
    const Bytes file = encodeMidiFile(96, {track}, 1920);

    const test::Smf smf = read(file);
    EXPECT_EQ(smf.format, 0);
    EXPECT_EQ(smf.division, 96);
    ASSERT_EQ(smf.tracks.size(), 1u);
    const auto& ev = smf.tracks[0].events;
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_EQ(ev[0].status, 0xC2) << "the instrument is set before the first note at the same tick";
    EXPECT_EQ(ev[1].tick, 0u);
    EXPECT_TRUE(ev[1].isNoteOn());
    EXPECT_EQ(ev[2].tick, 480u);
    EXPECT_TRUE(ev[2].isNoteOff()) << "the old note is released before the new one strikes";
    EXPECT_TRUE(ev[3].isNoteOn());
    EXPECT_EQ(ev[3].data[1], 100);
    EXPECT_EQ(ev[4].tick, 960u);
    EXPECT_TRUE(ev[4].isNoteOff());
    // Running status on the releases means they keep status 0x92: a release is written as a
    // note-on with velocity 0, which the reader's isNoteOff accepts.
    EXPECT_FALSE(ev[1].usedRunningStatus);
    EXPECT_TRUE(ev[2].usedRunningStatus && ev[3].usedRunningStatus && ev[4].usedRunningStatus);
    EXPECT_EQ(ev[5].tick, 1920u) << "the piece lasts to its given end, silence included";
}

// The tempo meta event at tick 5 (400000 µs per quarter, i.e. 150 beats a minute) falls between
// the note-on at 0 and its release at 10. The end tick passed is 0, which is earlier than the last
// event.
TEST(MidiWriter, MetaEventsBreakRunningStatus)
{
    MidiTrack track;
    track.note(0, 10, 0, 60, 100);
    track.tempo(5, 400000);
    const test::Smf smf = read(encodeMidiFile(96, {track}, 0));
    const auto& ev = smf.tracks[0].events;
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[1].metaType, 0x51);
    EXPECT_FALSE(ev[2].usedRunningStatus) << "a reader must not carry running status over a meta event";
    EXPECT_EQ(ev[3].tick, 10u) << "the end comes after the last event when that is later";
}

// `value_or(-1)` lets a failed parse be written as -1 in the table. Keys count from C4 = 60 in
// semitones, so the sharp and flat spellings across the B/C boundary land on 60 and 59.
TEST(Notation, Pitches)
{
    const std::vector<std::pair<const char*, std::int32_t>> cases{{"C4", 60},  {"A4", 69},  {"Bb3", 58}, {"F#5", 78},
                                                                  {"G#4", 68}, {"B#3", 60}, {"Cb4", 59}, {"C-1", -1},
                                                                  {"H4", -1},  {"C", -1}};
    for (const auto& [text, key] : cases) {
        const auto parsed = parsePitch(text);
        EXPECT_EQ(parsed.value_or(-1), key) << text;
    }
}

// With 16 ticks per bar, the first bar is 4 + 4 (rest) + 8 = 16 and the second is 16. The rest
// adds time but no note, so E4 starts at 8 and G4 at 16. Each bad input breaks one rule: a short
// first bar (12), a short last bar (12), an over-full bar (20), a non-numeric length, an unknown
// pitch letter, or a zero length.
TEST(Notation, MelodyBarsMustBeFull)
{
    std::string error;
    const auto melody = parseMelody("C4:4 r:4 E4:8 | G4:16", 16, error);
    ASSERT_TRUE(melody.has_value()) << error;
    EXPECT_EQ(melody->bars, 2);
    ASSERT_EQ(melody->notes.size(), 3u);
    EXPECT_EQ(melody->notes[1].start, 8) << "a rest takes its time";
    EXPECT_EQ(melody->notes[2].start, 16);

    for (const char* bad :
         {"C4:4 E4:8 | G4:16", "C4:16 | G4:12", "C4:4 E4:4 G4:4 C5:8", "C4:x", "Q4:16", "C4:0 C4:16"}) {
        EXPECT_FALSE(parseMelody(bad, 16, error).has_value()) << bad;
    }
}

// Roots are semitones above C (A = 9, Bb = 10). Tones are intervals from the root: minor seventh
// 0-3-7-10, major seventh 0-4-7-11, half-diminished 0-3-6-10. The bar line only separates chords,
// so four chords come back. An unknown root letter and an unsupported extension (maj9) both make
// the whole parse fail.
TEST(Notation, Chords)
{
    std::string error;
    const auto chords = parseChords("Am7 | Bbmaj7 E F#m7b5", error);
    ASSERT_TRUE(chords.has_value()) << error;
    ASSERT_EQ(chords->size(), 4u);
    EXPECT_EQ((*chords)[0].root, 9);
    EXPECT_EQ((*chords)[0].tones, (std::vector<std::int32_t>{0, 3, 7, 10}));
    EXPECT_EQ((*chords)[1].root, 10);
    EXPECT_EQ((*chords)[1].tones, (std::vector<std::int32_t>{0, 4, 7, 11}));
    EXPECT_EQ((*chords)[3].tones, (std::vector<std::int32_t>{0, 3, 6, 10}));
    EXPECT_FALSE(parseChords("Am Xm", error).has_value());
    EXPECT_FALSE(parseChords("Cmaj9", error).has_value());
}

// The notes one part of an arrangement strikes: (tick, key).
std::vector<std::pair<std::uint32_t, std::int32_t>> strikes(const Bytes& midi, std::size_t track)
{
    // Only note-ons count; releases and other events are dropped. An out-of-range track yields an
    // empty list, so the callers' size ASSERTs fail instead of indexing past the end.
    std::vector<std::pair<std::uint32_t, std::int32_t>> out;
    const test::Smf smf = read(midi);
    if (track >= smf.tracks.size()) return out;
    for (const auto& e : smf.tracks[track].events) {
        if (e.isNoteOn()) out.emplace_back(e.tick, e.data[0]);
    }
    return out;
}

TEST(Arranger, SecondVoiceTakesTheChordToneAMinorThirdOrMoreBelow)
{
    std::string error;
    const auto melody = parseMelody("E5:4 C5:4 A5:4 G#4:4", 16, error);
    const auto chords = parseChords("C", error);
    ASSERT_TRUE(melody && chords);
    Arrangement song("t", 120, 0, false);
    const auto voice = song.addPart({"v", 0, 0, 100, 64, 0});
    song.harmonyBelow(voice, 0, *melody, *chords, 80);
    // The harmony part is read from track 1, the track checked for this part.
    const auto notes = strikes(song.encode(1), 1);
    ASSERT_EQ(notes.size(), 4u);
    // E5 -> C5, C5 -> G4 (the nearest chord tone at least a third down is a fourth down),
    // A5 -> E5, G#4 -> E4.
    EXPECT_EQ(notes[0].second, 72);
    EXPECT_EQ(notes[1].second, 67);
    EXPECT_EQ(notes[2].second, 76);
    EXPECT_EQ(notes[3].second, 64);
}

TEST(Arranger, BassApproachesTheNextRootByASemitone)
{
    std::string error;
    const auto chords = parseChords("Am F C C", error);
    const auto following = parseChord("G");
    ASSERT_TRUE(chords && following);
    Arrangement song("t", 120, 0, true);
    const auto bass = song.addPart({"b", 3, 33, 100, 64, 0});
    song.bassLine(bass, 0, *chords, *following, {{0, 12, BassStep::Root}, {12, 4, BassStep::Approach}}, 80);
    // Each chord gets two steps, a root and an approach note, so four chords give the eight
    // strikes counted below.
    const auto notes = strikes(song.encode(4), 1);
    ASSERT_EQ(notes.size(), 8u);
    // Roots lie from A1 (33) up: A1, F2 (41), C2 (36).
    EXPECT_EQ(notes[0].second, 33);
    EXPECT_EQ(notes[1].second, 40) << "up to F2 from E2";
    EXPECT_EQ(notes[2].second, 41);
    EXPECT_EQ(notes[3].second, 37) << "down to C2 from C#2";
    EXPECT_EQ(notes[5].second, 43) << "a repeated root is approached from its fifth";
    EXPECT_EQ(notes[7].second, 42) << "the last bar leads to the chord that follows (G2 from F#2)";
}

// The set sizes equal the tune count only if no two tunes share a file name and no two share
// identical MIDI bytes.
TEST(Tunes, DefaultTuneFirstAndEveryTuneDifferent)
{
    const auto all = tunes();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].fileName, "Canyon.mid");
    std::set<std::string_view> names;
    std::set<Bytes> contents;
    for (const Tune& t : all) {
        names.insert(t.fileName);
        contents.insert(t.midi);
    }
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(contents.size(), all.size());
}

// What a player needs of a background tune that loops: a well-formed file of about a minute, ending
// on a bar line with nothing left sounding, instruments set before they play, and drums on
// channel 10.
TEST(Tunes, AreWellFormedLoopableMinutePieces)
{
    // SCOPED_TRACE tags every failure with the tune's file name. Each ASSERT inside the loop ends
    // the whole test, not just the current tune.
    for (const Tune& tune : tunes()) {
        SCOPED_TRACE(std::string(tune.fileName));
        std::string error;
        const auto smf = test::readSmf(tune.midi, error);
        ASSERT_TRUE(smf.has_value()) << error;
        EXPECT_EQ(smf->format, 1);
        ASSERT_GE(smf->tracks.size(), 4u);

        // The end tick is the last event of track 0, normally its end-of-track. A bar is taken as
        // four quarter notes of `division` ticks each.
        const std::uint32_t end = smf->tracks[0].events.back().tick;
        const std::uint32_t bar = 4u * smf->division;
        EXPECT_EQ(end % bar, 0u) << "ends on a bar line";
        const double seconds = test::smfSeconds(*smf, end);
        EXPECT_GT(seconds, 50.0);
        EXPECT_LT(seconds, 70.0);

        bool runningStatusSeen = false;
        std::set<std::int32_t> programmed, melodic, drumKeys;
        std::size_t notes = 0;
        for (const test::SmfTrack& track : smf->tracks) {
            EXPECT_EQ(track.events.back().tick, end) << "every track ends together";
            // Keyed by (channel, key) and holding the tick a note was struck. It catches a key
            // struck twice without a release in between, a release of a key that is not sounding,
            // and notes still held at the loop point.
            std::map<std::pair<std::int32_t, std::int32_t>, std::uint32_t> sounding; // (channel, key) -> since
            for (const test::SmfEvent& e : track.events) {
                runningStatusSeen |= e.usedRunningStatus;
                // Statuses from 0xF0 up are meta or system events and carry no channel, so only
                // channel messages are tested for a program change (0xC0). `programmed` is shared
                // across tracks in file order, so an instrument set on an earlier track counts for
                // a later one.
                if (e.status < 0xF0 && e.kind() == 0xC0) programmed.insert(e.channel());
                if (e.isNoteOn()) {
                    ++notes;
                    const auto voice = std::make_pair(e.channel(), std::int32_t{e.data[0]});
                    EXPECT_EQ(sounding.count(voice), 0u)
                        << "key " << voice.second << " struck again while held, tick " << e.tick;
                    sounding[voice] = e.tick;
                    // Channel index 9 is MIDI channel 10, where General MIDI plays percussion. Its
                    // keys pick drum sounds, not pitches, and no program change is required.
                    if (e.channel() == 9) {
                        drumKeys.insert(e.data[0]);
                    } else {
                        melodic.insert(e.channel());
                        EXPECT_TRUE(programmed.count(e.channel()))
                            << "channel " << e.channel() << " plays before its instrument is chosen";
                    }
                } else if (e.isNoteOff()) {
                    const auto voice = std::make_pair(e.channel(), std::int32_t{e.data[0]});
                    EXPECT_EQ(sounding.erase(voice), 1u) << "release of a silent key, tick " << e.tick;
                }
            }
            EXPECT_TRUE(sounding.empty()) << "notes still sound at the loop point";
        }
        EXPECT_TRUE(runningStatusSeen);
        EXPECT_GE(melodic.size(), 3u) << "melody, harmony and bass at least";
        EXPECT_GE(drumKeys.size(), 3u);
        for (std::int32_t key : drumKeys) {
            EXPECT_TRUE(key >= 35 && key <= 81) << "drum key " << key << " outside the General MIDI kit";
        }
        EXPECT_GT(notes, 500u);
    }
}

TEST(Tunes, ToolWritesEveryTuneUnderItsName)
{
    test::TempDir dir;
    // The tool writes into a Media subdirectory of the given path. Its files must match the
    // in-process composition byte for byte, so the tool and the library cannot drift apart.
    ASSERT_EQ(run(std::string(ZX_MUSICGEN_PATH) + " " + (dir / "Media").string()), 0);
    for (const Tune& tune : tunes()) {
        const auto written = readFileBytes(dir / "Media" / tune.fileName);
        ASSERT_TRUE(written.has_value()) << tune.fileName;
        EXPECT_EQ(*written, tune.midi) << "the same tune on every build";
    }
}

// A real General MIDI synthesiser renders every tune to audio without complaint.
TEST(Tunes, FluidSynthRendersThem)
{
    // The test is skipped, not failed, when fluidsynth or this sound font is not installed.
    const std::filesystem::path font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (run("command -v fluidsynth") != 0 || !std::filesystem::exists(font))
        GTEST_SKIP() << "no fluidsynth or sound font";
    test::TempDir dir;
    for (const Tune& tune : tunes()) {
        SCOPED_TRACE(std::string(tune.fileName));
        const auto midi = dir / tune.fileName;
        ASSERT_TRUE(writeFileReplacing(midi, tune.midi));
        const auto wav = dir / "out.wav";
        // Renders to a wave file at 22050 samples a second, without audio output or an interactive
        // shell.
        ASSERT_EQ(run("fluidsynth -ni -q -r 22050 -F " + wav.string() + " " + font.string() + " " + midi.string()), 0);
        const auto bytes = readFileBytes(wav);
        ASSERT_TRUE(bytes.has_value());
        const auto sound = parseWave(*bytes);
        ASSERT_TRUE(sound.has_value());
        // Bytes per second depend on the file's format. For 16-bit stereo this is 22050·2·16/8 =
        // 88200, and a minute of it is about 5.3 MB. The second check rejects a file of only zero
        // bytes.
        const double bytesPerSecond = 22050.0 * waveChannels(sound->format) * waveBitsPerSample(sound->format) / 8;
        EXPECT_GT(static_cast<double>(sound->samples.size()) / bytesPerSecond, 55.0);
        EXPECT_TRUE(std::any_of(sound->samples.begin(), sound->samples.end(), [](std::uint8_t b) { return b != 0; }));
    }
}

} // namespace
} // namespace zx
