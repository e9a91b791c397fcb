#pragma once
// A real CD drive through libcdio: the disc's audio read digitally, sector by sector.

#include <cstdint>
#include <vector>

#include "game/audio/cd/cd_disc.h"

struct _CdIo;

namespace zx {

class CdDriveCdio final : public CdDisc {
public:
    CdDriveCdio() = default;
    ~CdDriveCdio() override;
    CdDriveCdio(const CdDriveCdio&) = delete;
    CdDriveCdio& operator=(const CdDriveCdio&) = delete;

    bool open() override;
    void close() override;
    std::vector<CdTrackLength> tracks() const override;
    std::size_t read(std::uint32_t track, std::uint64_t frame, float* stereo, std::size_t count) override;

private:
    struct TrackPlace {
        std::int32_t firstSector = 0;
        std::uint64_t frames = 0;
        bool audio = false;
    };
    _CdIo* drive_ = nullptr;
    std::vector<TrackPlace> tracks_;
    std::vector<std::uint8_t> sectors_;
};

} // namespace zx
