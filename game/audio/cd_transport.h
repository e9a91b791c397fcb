#pragma once
// Where a CD plays: the range from/to in track/minute/second/frame positions, the position that
// a pause keeps, and the end of the range. Counted in each track's own sample frames.

#include <cstdint>
#include <optional>
#include <vector>

namespace zx {

struct CdTrackLength {
    std::uint64_t frames = 0;   // sample frames
    std::uint32_t rate = 44100; // sample frames per second
};

// A piece of one track to read next.
struct CdSpan {
    std::uint32_t track = 0; // 1-based
    std::uint64_t frame = 0; // into the track
    std::uint64_t frames = 0;
};

class CdTransport {
public:
    explicit CdTransport(std::vector<CdTrackLength> tracks = {});

    std::uint32_t numberOfTracks() const { return static_cast<std::uint32_t>(tracks_.size()); }

    // Without PlayFrom it plays on from where it stands; without PlayTo to the end of the disc.
    // False, changing nothing, when a position is not on the disc or `to` lies before `from`.
    bool play(std::uint32_t flags, std::uint32_t from, std::uint32_t to);
    void pause() { playing_ = false; }
    bool playing() const { return playing_; }

    // What to read next, at most maxFrames and within one track; nothing when not playing or
    // the range has been played.
    std::optional<CdSpan> next(std::uint64_t maxFrames) const;
    // Moves on by what was read; true when that reached the end of the range (play stops).
    bool advance(std::uint64_t frames);

    std::uint32_t track() const { return track_; }
    std::uint64_t frame() const { return frame_; }

private:
    struct Position {
        std::uint32_t track;
        std::uint64_t frame;
    };
    std::optional<Position> decode(std::uint32_t tmsf) const;
    Position normalised(Position p) const;
    bool before(Position a, Position b) const;

    std::vector<CdTrackLength> tracks_;
    std::uint32_t track_ = 1;
    std::uint64_t frame_ = 0;
    Position end_{1, 0};
    bool playing_ = false;
};

} // namespace zx
