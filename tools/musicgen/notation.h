#pragma once
// The text the tunes are written in. A melody is a list of notes "A4:4 C5:2 r:2 | ...": a pitch
// (letter, optional # or b, octave; C4 is middle C) or r for a rest, and a length in sixteenths;
// | separates bars, and every bar must be full. Chords are written one per bar: "Am F C G7".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx::musicgen {

struct Note {
    std::int32_t start;  // sixteenths from the start of the phrase
    std::int32_t length; // sixteenths
    std::int32_t key;    // MIDI key number
};

struct Melody {
    std::vector<Note> notes;
    std::int32_t bars = 0;
};

struct Chord {
    std::int32_t root = 0;           // pitch class, 0 = C
    std::vector<std::int32_t> tones; // semitones above the root, the root (0) first
};

// The key number of a pitch name such as "C4", "F#3" or "Bb5".
std::optional<std::int32_t> parsePitch(std::string_view text);

// Nothing, with the reason in `error`, when a token is malformed or a bar is not full.
std::optional<Melody> parseMelody(std::string_view text, std::int32_t sixteenthsPerBar, std::string& error);
std::optional<Chord> parseChord(std::string_view name);
std::optional<std::vector<Chord>> parseChords(std::string_view text, std::string& error);

} // namespace zx::musicgen
