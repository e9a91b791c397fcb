#pragma once
// Turns a tune's written parts (melodies and chord charts) into MIDI tracks by rules: pads hold
// the chords, bass lines walk over their roots, arpeggios break them up, a second voice follows
// the melody a chord tone below, and drum grooves come from step patterns.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/io/file_io.h"
#include "tools/musicgen/midi_file.h"
#include "tools/musicgen/notation.h"

namespace zx::musicgen {

inline constexpr std::uint16_t TicksPerQuarter = 480;
inline constexpr std::uint32_t TicksPerSixteenth = TicksPerQuarter / 4;

struct Instrument {
    std::string_view name;
    std::int32_t channel;
    std::int32_t program; // General MIDI program, counted from 0
    std::int32_t volume;
    std::int32_t pan; // 64 = centre
    std::int32_t reverb;
};

// One bar of drums in sixteenths: each line names a drum key and its steps, "." silent,
// "o" soft, "x" normal, "X" accented.
struct DrumLine {
    std::int32_t key;
    std::string_view steps;
};
using DrumBar = std::vector<DrumLine>;

struct BassStep {
    enum Kind { Root, Fifth, Octave, Approach }; // Approach: a semitone beside the next bar's root
    std::int32_t start;                          // sixteenths into the bar
    std::int32_t length;                         // sixteenths
    Kind kind;
};

// General MIDI drum keys.
inline constexpr std::int32_t Kick = 36, SideStick = 37, Snare = 38, Clap = 39, LowTom = 45, ClosedHat = 42,
                              OpenHat = 46, MidTom = 47, HighTom = 50, Crash = 49, Ride = 51, Shaker = 70;

class Arrangement {
public:
    Arrangement(std::string_view title, std::int32_t beatsPerMinute, std::int32_t sharps, bool minor);

    // Each part gets a track of its own; returns its number for the calls below.
    std::size_t addPart(const Instrument& instrument);

    void melody(std::size_t part, std::int32_t bar, const Melody& melody, std::int32_t velocity);
    // For each melody note, the highest tone of its bar's chord at least a minor third below it.
    void harmonyBelow(std::size_t part, std::int32_t bar, const Melody& melody, const std::vector<Chord>& chords,
                      std::int32_t velocity);
    void pads(std::size_t part, std::int32_t bar, const std::vector<Chord>& chords, std::int32_t velocity);
    // Sixteenths running up and down the chord, from about the D above middle C.
    void arpeggios(std::size_t part, std::int32_t bar, const std::vector<Chord>& chords, std::int32_t velocity);
    // One pattern bar per chord; `following` is the chord after the last one (for approaches).
    void bassLine(std::size_t part, std::int32_t bar, const std::vector<Chord>& chords, const Chord& following,
                  const std::vector<BassStep>& pattern, std::int32_t velocity);
    // `groove` for every bar but the last, which plays `lastBar` (a fill, or the groove again).
    void drums(std::size_t part, std::int32_t bar, std::int32_t bars, const DrumBar& groove, const DrumBar& lastBar,
               bool crashOnFirst);

    // The standard MIDI file, `bars` long: the piece ends on that bar line and loops cleanly.
    Bytes encode(std::int32_t bars) const;

private:
    static std::uint32_t at(std::int32_t bar, std::int32_t sixteenth);
    void drumBar(MidiTrack& track, std::int32_t bar, const DrumBar& pattern);

    MidiTrack conductor_;
    std::vector<MidiTrack> tracks_;
    std::vector<std::int32_t> channels_;
};

} // namespace zx::musicgen
