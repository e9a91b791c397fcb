#pragma once
// A strict reader of standard MIDI files for the tests, written apart from the tune writer so
// that the two cannot share a mistake: running status, meta and system-exclusive events, and
// an end-of-track event that must close every track chunk exactly.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zx::test {

struct SmfEvent {
    std::uint32_t tick = 0;  // absolute
    std::uint8_t status = 0; // 0x80..0xEF channel message, 0xFF meta, 0xF0/0xF7 system exclusive
    std::uint8_t metaType = 0;
    std::vector<std::uint8_t> data; // data bytes (without status, or the meta/sysex payload)
    bool usedRunningStatus = false;

    std::uint8_t kind() const { return status & 0xF0; }
    std::int32_t channel() const { return status & 0x0F; }
    bool isNoteOn() const { return kind() == 0x90 && data[1] != 0; }
    bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data[1] == 0); }
};

struct SmfTrack {
    std::vector<SmfEvent> events; // the closing end-of-track event included
};

struct Smf {
    std::uint16_t format = 0;
    std::uint16_t division = 0;
    std::vector<SmfTrack> tracks;
};

std::optional<Smf> readSmf(std::span<const std::uint8_t> bytes, std::string& error);

// Seconds from the start to `tick`, following the tempo events of every track (120 beats a
// minute until the first one).
double smfSeconds(const Smf& smf, std::uint32_t tick);

} // namespace zx::test
