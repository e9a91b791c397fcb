#pragma once
// A disc made of ripped tracks in a folder (Track01.wav, Track02.flac, Track03.ogg, ...), for
// machines without a drive or without the disc.

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "game/audio/cd/cd_disc.h"

namespace zx {

class VirtualCd final : public CdDisc {
public:
    // The folder is looked up at every open, so tracks added while the game runs are found.
    explicit VirtualCd(std::function<std::filesystem::path()> folder);
    ~VirtualCd() override;

    bool open() override;
    void close() override;
    std::vector<CdTrackLength> tracks() const override;
    std::size_t read(std::uint32_t track, std::uint64_t frame, float* stereo, std::size_t count) override;

private:
    struct Track;
    std::function<std::filesystem::path()> folder_;
    std::vector<std::unique_ptr<Track>> tracks_;
    std::vector<float> buffer_;
};

} // namespace zx
