/*
 * Keeps a CD's play range in each track's own sample frames. play decodes packed
 * track/minute/second/frame positions and sets the position and the end. The reader then
 * alternates next, for a span within one track, and advance, by what it read, until advance
 * reports the end. Positions are compared after normalising, so the end of one track equals the
 * start of the next.
 */
#include "game/audio/cd_transport.h"

#include <algorithm>

#include "game/audio/music.h"

namespace zx {

namespace {

// A CD has 75 frames (sectors) a second.
constexpr std::uint64_t CdFramesPerSecond = 75;

} // namespace

CdTransport::CdTransport(std::vector<CdTrackLength> tracks) : tracks_(std::move(tracks)) {}

std::optional<CdTransport::Position> CdTransport::decode(std::uint32_t tmsf) const
{
    // Track 2 at 1:30:15 is 90 × 75 + 15 = 6765 CD frames, and × 44100 / 75 gives 3977820 sample
    // frames. Multiplying before dividing rounds down only once.
    const std::uint32_t track = tmsf & 0xFFu;
    if (track < 1 || track > tracks_.size()) return std::nullopt;
    const CdTrackLength& t = tracks_[track - 1];
    const std::uint64_t minutes = (tmsf >> 8) & 0xFFu;
    const std::uint64_t seconds = (tmsf >> 16) & 0xFFu;
    const std::uint64_t frames = (tmsf >> 24) & 0xFFu;
    const std::uint64_t offset = ((minutes * 60 + seconds) * CdFramesPerSecond + frames) * t.rate / CdFramesPerSecond;
    // An offset equal to the track's length is allowed; it marks the end of that track.
    if (offset > t.frames) return std::nullopt;
    return Position{track, offset};
}

CdTransport::Position CdTransport::normalised(Position p) const
{
    // The end of a track is the start of the next; past the last one is the end of the disc.
    while (p.track <= tracks_.size() && p.frame >= tracks_[p.track - 1].frames) p = {p.track + 1, 0};
    return p;
}

bool CdTransport::before(Position a, Position b) const
{
    a = normalised(a);
    b = normalised(b);
    return a.track < b.track || (a.track == b.track && a.frame < b.frame);
}

bool CdTransport::play(std::uint32_t flags, std::uint32_t from, std::uint32_t to)
{
    Position start{track_, frame_};
    if (flags & PlayFrom) {
        const auto p = decode(from);
        if (!p) return false;
        start = *p;
    }
    Position stop{numberOfTracks() + 1, 0};
    if (flags & PlayTo) {
        const auto p = decode(to);
        // A to equal to from is accepted, giving an empty range that ends at once.
        if (!p || before(*p, start)) return false;
        stop = *p;
    }
    start = normalised(start);
    track_ = start.track;
    frame_ = start.frame;
    end_ = normalised(stop);
    playing_ = true;
    return true;
}

std::optional<CdSpan> CdTransport::next(std::uint64_t maxFrames) const
{
    if (!playing_ || !before({track_, frame_}, end_)) return std::nullopt;
    std::uint64_t limit = tracks_[track_ - 1].frames;
    if (end_.track == track_) limit = std::min(limit, end_.frame);
    return CdSpan{track_, frame_, std::min(maxFrames, limit - frame_)};
}

bool CdTransport::advance(std::uint64_t frames)
{
    if (!playing_) return false;
    const Position p = normalised({track_, frame_ + frames});
    track_ = p.track;
    frame_ = p.frame;
    if (before({track_, frame_}, end_)) return false;
    playing_ = false;
    return true;
}

} // namespace zx
