#pragma once
// Writes standard MIDI files: events collected per track in any order, sorted by time when the
// track is encoded, with running status and an end-of-track event at the piece's end.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/io/file_io.h"

namespace zx::musicgen {

inline constexpr std::int32_t DrumChannel = 9; // channel 10 as musicians count

// Appends a variable-length quantity (7 bits a byte, most significant first).
void putVariableLength(Bytes& out, std::uint32_t value);

class MidiTrack {
public:
    // A note with its release; the release is a note-on with velocity 0, which keeps running
    // status unbroken.
    void note(std::uint32_t tick, std::uint32_t length, std::int32_t channel, std::int32_t key, std::int32_t velocity);
    void programChange(std::uint32_t tick, std::int32_t channel, std::int32_t program);
    void controlChange(std::uint32_t tick, std::int32_t channel, std::int32_t controller, std::int32_t value);
    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void timeSignature(std::uint32_t tick, std::int32_t beatsPerBar, std::int32_t beatUnitPower);
    void keySignature(std::uint32_t tick, std::int32_t sharps, bool minor);
    void name(std::string_view text);

    // The MTrk chunk. The end-of-track event lies at endTick, or at the last event if later.
    Bytes encode(std::uint32_t endTick) const;

private:
    // Releases sort before set-ups and set-ups before new notes at the same tick, so a note
    // struck again where it ends is not cut off, and instruments are set before they sound.
    enum Rank : std::uint8_t { Release, Setup, Strike };
    struct Event {
        std::uint32_t tick;
        Rank rank;
        Bytes bytes; // a channel message, or FF type length data for a meta event
    };
    void add(std::uint32_t tick, Rank rank, Bytes bytes);

    std::vector<Event> events_;
};

// Format 0 for a single track, 1 otherwise; `division` ticks per quarter note.
Bytes encodeMidiFile(std::uint16_t division, const std::vector<MidiTrack>& tracks, std::uint32_t endTick);

} // namespace zx::musicgen
