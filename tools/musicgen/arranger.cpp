/*
 * Builds a multi-track MIDI piece on a grid of 16 sixteenths per 4/4 bar. The constructor fills a
 * conductor track with title, metre, key and tempo. addPart opens a track per instrument, and the
 * part methods turn melodies, chord lists, bass patterns and drum step strings into notes placed
 * with at(bar, step). The chord-driven methods give each chord one bar, counting from the given
 * bar. tracks_ and channels_ grow together, so a part number from addPart indexes both.
 */
#include "tools/musicgen/arranger.h"

#include <algorithm>

namespace zx::musicgen {

namespace {

constexpr std::int32_t SixteenthsPerBar = 16; // every tune is in 4/4

// Strong beats a little louder, so the lines breathe with the bar.
std::int32_t accented(std::int32_t velocity, std::int32_t sixteenth)
{
    // Position within the bar, so starts counted across several bars are still accented right:
    // step 20 is 4 in its bar and gains 3.
    const std::int32_t inBar = sixteenth % SixteenthsPerBar;
    if (inBar == 0) return velocity + 12;
    if (inBar == 8) return velocity + 6;
    if (inBar % 4 == 0) return velocity + 3;
    return velocity;
}

// The key of pitch class pc in the octave from `low` up.
std::int32_t placeFrom(std::int32_t pc, std::int32_t low) { return low + ((pc - low) % 12 + 12) % 12; }

// Close voicing: each tone lands in keys low to low + 11 and the result is sorted, so low sets the
// inversion; with low 55, root 0 and tones 0, 4, 7 the keys are 55, 60 and 64.
std::vector<std::int32_t> chordKeysFrom(const Chord& chord, std::int32_t low)
{
    std::vector<std::int32_t> keys;
    for (std::int32_t tone : chord.tones) keys.push_back(placeFrom(chord.root + tone, low));
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::uint32_t ticks(std::int32_t sixteenths) { return static_cast<std::uint32_t>(sixteenths) * TicksPerSixteenth; }

} // namespace

Arrangement::Arrangement(std::string_view title, std::int32_t beatsPerMinute, std::int32_t sharps, bool minor)
{
    conductor_.name(title);
    conductor_.timeSignature(0, 4, 2);
    conductor_.keySignature(0, sharps, minor);
    // Microseconds per quarter note; at 120 beats a minute this is 500000. beatsPerMinute must be
    // positive.
    conductor_.tempo(0, static_cast<std::uint32_t>(60'000'000 / beatsPerMinute));
}

std::size_t Arrangement::addPart(const Instrument& instrument)
{
    MidiTrack track;
    track.name(instrument.name);
    // The drum channel gets no program change; controllers 7, 10 and 91 are the General MIDI
    // volume, pan and reverb send.
    if (instrument.channel != DrumChannel) track.programChange(0, instrument.channel, instrument.program);
    track.controlChange(0, instrument.channel, 7, instrument.volume);
    track.controlChange(0, instrument.channel, 10, instrument.pan);
    track.controlChange(0, instrument.channel, 91, instrument.reverb);
    tracks_.push_back(std::move(track));
    channels_.push_back(instrument.channel);
    return tracks_.size() - 1;
}

std::uint32_t Arrangement::at(std::int32_t bar, std::int32_t sixteenth)
{
    return ticks(bar * SixteenthsPerBar + sixteenth);
}

void Arrangement::melody(std::size_t part, std::int32_t bar, const Melody& melody, std::int32_t velocity)
{
    // Note starts count from the melody's first bar, so a note at 20 sounds in bar + 1. Each note
    // ends 12 ticks short of its written length.
    for (const Note& n : melody.notes) {
        // Slightly detached, as a player lifts between notes.
        tracks_[part].note(at(bar, n.start), ticks(n.length) - 12, channels_[part], n.key, accented(velocity, n.start));
    }
}

void Arrangement::harmonyBelow(std::size_t part, std::int32_t bar, const Melody& melody,
                               const std::vector<Chord>& chords, std::int32_t velocity)
{
    for (const Note& n : melody.notes) {
        // One chord per bar: a note starting at 20 uses chords[1]. Notes past the last chord end
        // the loop, so all later notes are dropped as well.
        const auto chordIndex = static_cast<std::size_t>(n.start / SixteenthsPerBar);
        if (chordIndex >= chords.size()) break;
        const Chord& chord = chords[chordIndex];
        std::int32_t best = -1;
        for (std::int32_t tone : chord.tones) {
            // Highest key of this tone's pitch class at or below n.key - 3: for key 72, root 9 and
            // tones 0, 3, 7 the candidates are 69, 60 and 64, so 69 is played.
            const std::int32_t below = n.key - 3 - ((n.key - 3 - (chord.root + tone)) % 12 + 12) % 12;
            best = std::max(best, below);
        }
        if (best < 0) continue;
        tracks_[part].note(at(bar, n.start), ticks(n.length) - 12, channels_[part], best, accented(velocity, n.start));
    }
}

void Arrangement::pads(std::size_t part, std::int32_t bar, const std::vector<Chord>& chords, std::int32_t velocity)
{
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const std::int32_t b = bar + static_cast<std::int32_t>(i);
        // Every chord tone is held for the whole bar, 10 ticks short, voiced in the octave from
        // key 55.
        for (std::int32_t key : chordKeysFrom(chords[i], 55)) {
            tracks_[part].note(at(b, 0), ticks(SixteenthsPerBar) - 10, channels_[part], key, velocity);
        }
    }
}

void Arrangement::arpeggios(std::size_t part, std::int32_t bar, const std::vector<Chord>& chords, std::int32_t velocity)
{
    for (std::size_t i = 0; i < chords.size(); ++i) {
        std::vector<std::int32_t> keys = chordKeysFrom(chords[i], 62);
        // The lowest key an octave up closes the shape; a triad gives 4 keys, cycle 6 and indices
        // 0 1 2 3 2 1, repeated across the bar.
        keys.push_back(keys.front() + 12);
        // Up and back down without repeating the turning notes: 0 1 2 3 4 3 2 1 0 1 ...
        const auto span = static_cast<std::int32_t>(keys.size());
        const std::int32_t cycle = 2 * span - 2;
        for (std::int32_t step = 0; step < SixteenthsPerBar; ++step) {
            const std::int32_t p = step % cycle;
            const std::int32_t index = p < span ? p : cycle - p;
            tracks_[part].note(at(bar + static_cast<std::int32_t>(i), step), ticks(1) - 20, channels_[part],
                               keys[static_cast<std::size_t>(index)], accented(velocity, step));
        }
    }
}

void Arrangement::bassLine(std::size_t part, std::int32_t bar, const std::vector<Chord>& chords, const Chord& following,
                           const std::vector<BassStep>& pattern, std::int32_t velocity)
{
    constexpr std::int32_t low = 33; // A1: roots between A1 and G#2
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const std::int32_t root = placeFrom(chords[i].root, low);
        // The last chord looks ahead to following, so the final Approach step still leads into
        // whatever comes next.
        const Chord& next = i + 1 < chords.size() ? chords[i + 1] : following;
        const std::int32_t nextRoot = placeFrom(next.root, low);
        // The chord's own fifth: diminished chords have a flat one.
        const bool flatFifth = std::find(chords[i].tones.begin(), chords[i].tones.end(), 6) != chords[i].tones.end();
        for (const BassStep& step : pattern) {
            std::int32_t key = root;
            switch (step.kind) {
            case BassStep::Root: break;
            case BassStep::Fifth: key = root + (flatFifth ? 6 : 7); break;
            case BassStep::Octave: key = root + 12; break;
            case BassStep::Approach:
                // Both roots lie in keys 33 to 44, so the direction follows that window: 33 to 41
                // plays 40, 40 to 33 plays 34, and a repeated root plays the fifth.
                key = nextRoot == root ? root + 7 : nextRoot > root ? nextRoot - 1 : nextRoot + 1;
                break;
            }
            tracks_[part].note(at(bar + static_cast<std::int32_t>(i), step.start), ticks(step.length) - 20,
                               channels_[part], key, accented(velocity, step.start));
        }
    }
}

void Arrangement::drumBar(MidiTrack& track, std::int32_t bar, const DrumBar& pattern)
{
    for (const DrumLine& line : pattern) {
        for (std::size_t step = 0; step < line.steps.size() && step < SixteenthsPerBar; ++step) {
            std::int32_t velocity = 0;
            switch (line.steps[step]) {
            case 'o': velocity = 55; break;
            case 'x': velocity = 85; break;
            case 'X': velocity = 112; break;
            default: continue;
            }
            // Drum hits are half a sixteenth long and always go to the drum channel, whatever
            // channel the part was added with.
            track.note(at(bar, static_cast<std::int32_t>(step)), ticks(1) / 2, DrumChannel, line.key, velocity);
        }
    }
}

void Arrangement::drums(std::size_t part, std::int32_t bar, std::int32_t bars, const DrumBar& groove,
                        const DrumBar& lastBar, bool crashOnFirst)
{
    // The final bar plays lastBar; with bars equal to 1, only lastBar sounds.
    for (std::int32_t b = 0; b < bars; ++b) drumBar(tracks_[part], bar + b, b + 1 == bars ? lastBar : groove);
    if (crashOnFirst) tracks_[part].note(at(bar, 0), ticks(2), DrumChannel, Crash, 100);
}

Bytes Arrangement::encode(std::int32_t bars) const
{
    std::vector<MidiTrack> all;
    // The conductor goes first, then copies of all parts in addPart order; every track ends on the
    // bar line at bars.
    all.push_back(conductor_);
    all.insert(all.end(), tracks_.begin(), tracks_.end());
    return encodeMidiFile(TicksPerQuarter, all, at(bars, 0));
}

} // namespace zx::musicgen
