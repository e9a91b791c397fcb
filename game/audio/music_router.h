#pragma once
// The program's one music device: MIDI files go to the MIDI device, the CD to the first CD
// device that opens (a real drive before the ripped tracks); everything else goes to the one
// that is open.

#include <vector>

#include "game/audio/music.h"

namespace zx {

class MusicRouter final : public MusicDevice {
public:
    MusicRouter(MusicDevice& midi, std::vector<MusicDevice*> cdDevices);

    bool openMidi(const std::string& path) override;
    bool openCd() override;
    bool setTrackTimeFormat() override;
    bool numberOfTracks(std::uint32_t& tracks) override;
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) override;
    void pause() override;
    void close() override;
    // Every device hears it, so the next piece opened plays at the same loudness.
    void setVolume(std::int32_t percent) override;

private:
    MusicDevice& midi_;
    std::vector<MusicDevice*> cdDevices_;
    MusicDevice* open_ = nullptr;
};

} // namespace zx
