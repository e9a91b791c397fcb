/*
 * Encodes standard MIDI files. MidiTrack methods append events, each with a tick and a rank, in
 * any order. encode stable-sorts them by tick, then rank, and writes each one as a variable-length
 * delta followed by its bytes, dropping repeated channel status bytes and closing with
 * end-of-track. encodeMidiFile writes the MThd header, then each track's chunk, all ending at the
 * same tick.
 */
#include "tools/musicgen/midi_file.h"

#include <algorithm>

namespace zx::musicgen {

namespace {

// Data bytes keep only the low 7 bits, so 130 becomes 2.
std::uint8_t byte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0x7F); }

std::uint8_t status(std::uint8_t kind, std::int32_t channel)
{
    // Message kind in the high nibble, channel 0 to 15 in the low one: 0x90 on channel 9 gives
    // 0x99.
    return static_cast<std::uint8_t>(kind | (channel & 0x0F));
}

void putU32BigEndian(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putU16BigEndian(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

Bytes meta(std::uint8_t type, const Bytes& data)
{
    Bytes out{0xFF, type};
    putVariableLength(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace

void putVariableLength(Bytes& out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int count = 0;
    // Seven-bit groups, least significant first; zero still yields one group. 200 gives groups
    // 0x48 and 0x01, written as 0x81 0x48 with the continuation bit on all but the last byte.
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void MidiTrack::add(std::uint32_t tick, Rank rank, Bytes bytes) { events_.push_back({tick, rank, std::move(bytes)}); }

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, std::int32_t channel, std::int32_t key,
                     std::int32_t velocity)
{
    // Velocity is clamped to at least 1, since a note-on with velocity 0 would itself be a
    // release.
    add(tick, Strike, {status(0x90, channel), byte(key), static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))});
    add(tick + length, Release, {status(0x90, channel), byte(key), 0});
}

void MidiTrack::programChange(std::uint32_t tick, std::int32_t channel, std::int32_t program)
{
    add(tick, Setup, {status(0xC0, channel), byte(program)});
}

void MidiTrack::controlChange(std::uint32_t tick, std::int32_t channel, std::int32_t controller, std::int32_t value)
{
    add(tick, Setup, {status(0xB0, channel), byte(controller), byte(value)});
}

void MidiTrack::tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter)
{
    // Three bytes, most significant first; bits above 24 are dropped.
    add(tick, Setup,
        meta(0x51, {static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
                    static_cast<std::uint8_t>(microsecondsPerQuarter >> 8),
                    static_cast<std::uint8_t>(microsecondsPerQuarter)}));
}

void MidiTrack::timeSignature(std::uint32_t tick, std::int32_t beatsPerBar, std::int32_t beatUnitPower)
{
    // 24 clocks per metronome click, 8 thirty-seconds per quarter: the usual values.
    add(tick, Setup, meta(0x58, {byte(beatsPerBar), byte(beatUnitPower), 24, 8}));
}

void MidiTrack::keySignature(std::uint32_t tick, std::int32_t sharps, bool minor)
{
    // Negative sharps count flats and travel as a signed byte, so -1 is written as 0xFF.
    add(tick, Setup,
        meta(0x59,
             {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)), minor ? std::uint8_t{1} : std::uint8_t{0}}));
}

void MidiTrack::name(std::string_view text) { add(0, Setup, meta(0x03, Bytes(text.begin(), text.end()))); }

Bytes MidiTrack::encode(std::uint32_t endTick) const
{
    std::vector<const Event*> order;
    order.reserve(events_.size());
    for (const Event& e : events_) order.push_back(&e);
    // Stable, so events with equal tick and rank keep the order they were added in.
    std::stable_sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->rank < b->rank;
    });

    Bytes body;
    std::uint32_t now = 0;
    std::uint8_t runningStatus = 0;
    for (const Event* e : order) {
        // Delta from the previous event; the sort keeps it from going negative.
        putVariableLength(body, e->tick - now);
        now = e->tick;
        const std::uint8_t first = e->bytes.front();
        if (first == 0xFF) {
            runningStatus = 0; // meta events cancel running status
            body.insert(body.end(), e->bytes.begin(), e->bytes.end());
        } else if (first == runningStatus) {
            body.insert(body.end(), e->bytes.begin() + 1, e->bytes.end());
        } else {
            runningStatus = first;
            body.insert(body.end(), e->bytes.begin(), e->bytes.end());
        }
    }
    // End-of-track waits until endTick unless an event, such as a late release, lies beyond it.
    putVariableLength(body, std::max(endTick, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    putTag(out, "MTrk", 4);
    putU32BigEndian(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes encodeMidiFile(std::uint16_t division, const std::vector<MidiTrack>& tracks, std::uint32_t endTick)
{
    Bytes out;
    putTag(out, "MThd", 4);
    putU32BigEndian(out, 6);
    // Header: a length of 6, then format, track count and ticks per quarter, each big-endian.
    putU16BigEndian(out, tracks.size() == 1 ? 0 : 1);
    putU16BigEndian(out, static_cast<std::uint16_t>(tracks.size()));
    putU16BigEndian(out, division);
    for (const MidiTrack& track : tracks) {
        const Bytes chunk = track.encode(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace zx::musicgen
