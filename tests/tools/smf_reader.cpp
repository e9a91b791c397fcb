/*
 * Parses a standard MIDI file from a byte span into an Smf, or fails with a message in error on
 * the first broken rule it finds. A Cursor walks the bytes with bounds-checked reads that return
 * false rather than run past the end. readSmf runs one Cursor over the whole file for the MThd
 * header and the chunk list, and hands each MTrk body to readTrack, which runs its own Cursor over
 * that body alone. smfSeconds then works on a finished Smf, turning a tick into seconds through
 * the tempo events of all tracks.
 */
#include "tests/tools/smf_reader.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace zx::test {

namespace {

// A read position over a borrowed span that it does not own. A failed read ends the whole parse,
// so a position left partly advanced is never used again.
class Cursor {
public:
    Cursor(std::span<const std::uint8_t> bytes) : b_(bytes) {}
    bool atEnd() const { return pos_ >= b_.size(); }
    std::size_t left() const { return b_.size() - pos_; }
    bool byte(std::uint8_t& out)
    {
        if (atEnd()) return false;
        out = b_[pos_++];
        return true;
    }
    bool peek(std::uint8_t& out) const
    {
        if (atEnd()) return false;
        out = b_[pos_];
        return true;
    }
    // Reads n bytes, most significant first, so 00 00 01 E0 gives 480. Only n up to 4 fits the
    // result.
    bool bigEndian(std::size_t n, std::uint32_t& out)
    {
        if (left() < n) return false;
        out = 0;
        for (std::size_t i = 0; i < n; ++i) out = (out << 8) | b_[pos_++];
        return true;
    }
    // At most four bytes, as files may hold.
    bool variableLength(std::uint32_t& out)
    {
        out = 0;
        // Each byte adds its low seven bits below those read so far, and a clear top bit ends the
        // number. For 81 00 this gives 1, then (1 << 7) | 0 = 128. A fourth byte with its top bit
        // set fails, and so does running out of bytes.
        for (int i = 0; i < 4; ++i) {
            std::uint8_t c = 0;
            if (!byte(c)) return false;
            out = (out << 7) | (c & 0x7Fu);
            if ((c & 0x80) == 0) return true;
        }
        return false;
    }
    bool take(std::size_t n, std::vector<std::uint8_t>& out)
    {
        if (left() < n) return false;
        out.assign(b_.begin() + static_cast<std::ptrdiff_t>(pos_), b_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return true;
    }
    // Moves past the four-byte id only when it matches.
    bool tag(const char* id)
    {
        if (left() < 4 || std::memcmp(b_.data() + pos_, id, 4) != 0) return false;
        pos_ += 4;
        return true;
    }
    // Precondition: n <= left(). readSmf checks this before both of its calls.
    std::span<const std::uint8_t> rest(std::size_t n)
    {
        const auto s = b_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

// Decodes one track body in order. It keeps an absolute tick as the running sum of deltas, and the
// status of the last channel message for running status. The track is accepted only if it ends
// with an end-of-track meta event that has an empty payload.
std::optional<SmfTrack> readTrack(std::span<const std::uint8_t> body, std::string& error)
{
    Cursor c(body);
    SmfTrack track;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (!c.atEnd()) {
        // Checked at the top of each turn, so any byte after end-of-track fails, whatever that
        // event's payload.
        if (!track.events.empty() && track.events.back().status == 0xFF && track.events.back().metaType == 0x2F) {
            error = "bytes after the end-of-track event";
            return std::nullopt;
        }
        std::uint32_t delta = 0;
        if (!c.variableLength(delta)) {
            error = "bad delta time";
            return std::nullopt;
        }
        // Deltas of 0, 96 and 96 give ticks 0, 96 and 192.
        tick += delta;
        SmfEvent e;
        e.tick = tick;
        std::uint8_t first = 0;
        // Peeked, not read, so that under running status this byte stays where it is as data.
        if (!c.peek(first)) {
            error = "track ends inside an event";
            return std::nullopt;
        }
        // A data byte in the status position repeats the last channel status, and no byte is
        // consumed for it.
        if (first < 0x80) {
            if (running == 0) {
                error = "data byte without a running status";
                return std::nullopt;
            }
            e.status = running;
            e.usedRunningStatus = true;
        } else {
            c.byte(e.status);
        }
        if (e.status == 0xFF) {
            std::uint32_t length = 0;
            if (!c.byte(e.metaType) || !c.variableLength(length) || !c.take(length, e.data)) {
                error = "truncated meta event";
                return std::nullopt;
            }
            // Meta and system-exclusive events cancel running status, so a data byte straight
            // after one of them is an error.
            running = 0;
        } else if (e.status == 0xF0 || e.status == 0xF7) {
            std::uint32_t length = 0;
            if (!c.variableLength(length) || !c.take(length, e.data)) {
                error = "truncated system-exclusive event";
                return std::nullopt;
            }
            running = 0;
        } else if (e.status >= 0xF0) {
            error = "system message inside a file";
            return std::nullopt;
        } else {
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte; every other
            // channel message carries two.
            const std::size_t dataBytes = (e.kind() == 0xC0 || e.kind() == 0xD0) ? 1 : 2;
            if (!c.take(dataBytes, e.data)) {
                error = "truncated channel message";
                return std::nullopt;
            }
            // A byte of 0x80 or more means the message is cut short and the next status has
            // already begun.
            if (std::any_of(e.data.begin(), e.data.end(), [](std::uint8_t d) { return d >= 0x80; })) {
                error = "status byte where a data byte belongs";
                return std::nullopt;
            }
            running = e.status;
        }
        track.events.push_back(std::move(e));
    }
    // The last event must be end-of-track with no payload, so an empty track fails here as well.
    if (track.events.empty() || track.events.back().status != 0xFF || track.events.back().metaType != 0x2F ||
        !track.events.back().data.empty()) {
        error = "track does not close with an end-of-track event";
        return std::nullopt;
    }
    return track;
}

} // namespace

// Reads the header: "MThd", then a length of at least 6, then format, track count and division as
// big-endian 16-bit values. Any header bytes past those six are skipped.
std::optional<Smf> readSmf(std::span<const std::uint8_t> bytes, std::string& error)
{
    Cursor c(bytes);
    std::uint32_t headerLength = 0, format = 0, count = 0, division = 0;
    // left() is compared with the whole header length before its first six bytes are read, so the
    // skip below stays inside the data.
    if (!c.tag("MThd") || !c.bigEndian(4, headerLength) || headerLength < 6 || c.left() < headerLength ||
        !c.bigEndian(2, format) || !c.bigEndian(2, count) || !c.bigEndian(2, division)) {
        error = "no MThd header";
        return std::nullopt;
    }
    c.rest(headerLength - 6);
    Smf smf;
    smf.format = static_cast<std::uint16_t>(format);
    smf.division = static_cast<std::uint16_t>(division);
    // Only formats 0 to 2 and a nonzero division with its top bit clear are accepted. A set top
    // bit means timecode division in the standard, and that form is refused.
    if (format > 2 || division == 0 || (division & 0x8000) != 0) {
        error = "unsupported format or division";
        return std::nullopt;
    }
    // Each chunk is a four-byte id followed by a big-endian length. A length past the end fails. A
    // chunk other than MTrk is consumed by rest and then skipped.
    while (!c.atEnd()) {
        std::vector<std::uint8_t> id;
        std::uint32_t length = 0;
        if (!c.take(4, id) || !c.bigEndian(4, length) || c.left() < length) {
            error = "truncated chunk";
            return std::nullopt;
        }
        const auto body = c.rest(length);
        if (std::memcmp(id.data(), "MTrk", 4) != 0) continue; // unknown chunks are skipped
        auto track = readTrack(body, error);
        if (!track) return std::nullopt;
        smf.tracks.push_back(std::move(*track));
    }
    // The header's count must match the MTrk chunks found, and format 0 holds exactly one track.
    if (smf.tracks.size() != count || (format == 0 && count != 1)) {
        error = "track count does not match the header";
        return std::nullopt;
    }
    return smf;
}

// Collects microseconds per quarter note by tick, starting from 500000 at tick 0. A tempo at tick
// 0 replaces that default, and at any one tick the last track's last tempo wins. Each span before
// tick adds span × tempo / 1e6 / division. With division 480, a tempo of 250000 at tick 480, and
// tick 960: 480 × 0.5 / 480 + 480 × 0.25 / 480 = 0.75 s.
double smfSeconds(const Smf& smf, std::uint32_t tick)
{
    std::map<std::uint32_t, std::uint32_t> tempos{{0, 500000}};
    for (const SmfTrack& t : smf.tracks) {
        for (const SmfEvent& e : t.events) {
            // Only set-tempo events with exactly three payload bytes count; they hold a 24-bit
            // big-endian number.
            if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3) {
                tempos[e.tick] = (std::uint32_t{e.data[0]} << 16) | (std::uint32_t{e.data[1]} << 8) | e.data[2];
            }
        }
    }
    double seconds = 0.0;
    // Only spans that start before tick count, so tick 0 gives 0 seconds.
    for (auto it = tempos.begin(); it != tempos.end() && it->first < tick; ++it) {
        const auto next = std::next(it);
        const std::uint32_t until = next == tempos.end() ? tick : std::min(tick, next->first);
        seconds += static_cast<double>(until - it->first) * it->second / 1e6 / smf.division;
    }
    return seconds;
}

} // namespace zx::test
