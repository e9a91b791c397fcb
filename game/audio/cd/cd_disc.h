#pragma once
// An audio CD as the CD music reads it: a table of tracks and their sample frames, read as
// stereo floats.

#include <cstdint>
#include <vector>

#include "game/audio/cd_transport.h"

namespace zx {

class CdDisc {
public:
    virtual ~CdDisc() = default;
    // Reads the table of contents; false when there is no disc to play.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual std::vector<CdTrackLength> tracks() const = 0;
    // Reads up to `count` stereo frames of the track from `frame` on; returns how many it read
    // (fewer at a read error). Called on the output's thread.
    virtual std::size_t read(std::uint32_t track, std::uint64_t frame, float* stereo, std::size_t count) = 0;
};

} // namespace zx
