#pragma once
// The CD side of the music device: a disc (a real drive or a folder of ripped tracks) played
// through the music output from/to track positions, with a notice at the end of the range.

#include "game/audio/cd/cd_disc.h"
#include "game/audio/cd_transport.h"
#include "game/audio/music.h"
#include "game/audio/music_end_notice.h"
#include "game/audio/pcm_stream.h"

namespace zx {

class CdMusic final : public MusicDevice {
public:
    CdMusic(CdDisc& disc, PcmStream& output, MusicEndNotice& notice);
    ~CdMusic() override;
    CdMusic(const CdMusic&) = delete;
    CdMusic& operator=(const CdMusic&) = delete;

    bool openMidi(const std::string&) override { return false; }
    bool openCd() override;
    // Positions are always track/minute/second/frame here, the only format the game uses.
    bool setTrackTimeFormat() override { return open_; }
    bool numberOfTracks(std::uint32_t& tracks) override;
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) override;
    void pause() override;
    void close() override;
    void setVolume(std::int32_t percent) override;

    // Where the disc stands: track and sample frame in it.
    std::uint32_t track();
    std::uint64_t frame();

private:
    void pull(float* frames, std::size_t count);
    void readFrames(float* frames, std::size_t count);
    bool openOutput(std::uint32_t rate);

    CdDisc& disc_;
    PcmStream& output_;
    MusicEndNotice& notice_;
    bool open_ = false;
    std::vector<CdTrackLength> tracks_;
    std::uint32_t outputRate_ = 0;
    // Read by the output's thread under the output lock.
    CdTransport transport_;
    float gain_ = 1.0f;
    std::uint64_t ticket_ = 0;
};

} // namespace zx
