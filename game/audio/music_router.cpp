/*
 * MusicRouter presents several devices as one MusicDevice. Each open closes the previous device
 * first and remembers the one that opened. Track queries, play and pause go only to that device,
 * while volume goes to all of them.
 */
#include "game/audio/music_router.h"

namespace zx {

MusicRouter::MusicRouter(MusicDevice& midi, std::vector<MusicDevice*> cdDevices)
    : midi_(midi), cdDevices_(std::move(cdDevices))
{
}

bool MusicRouter::openMidi(const std::string& path)
{
    close();
    if (midi_.openMidi(path)) open_ = &midi_;
    return open_ != nullptr;
}

bool MusicRouter::openCd()
{
    close();
    // CD devices are tried in vector order; the first that opens wins and later ones are not
    // asked.
    for (MusicDevice* device : cdDevices_) {
        if (device->openCd()) {
            open_ = device;
            break;
        }
    }
    return open_ != nullptr;
}

// With nothing open this returns false without calling any device.
bool MusicRouter::setTrackTimeFormat() { return open_ && open_->setTrackTimeFormat(); }

bool MusicRouter::numberOfTracks(std::uint32_t& tracks) { return open_ && open_->numberOfTracks(tracks); }

void MusicRouter::play(std::uint32_t flags, std::uint32_t from, std::uint32_t to)
{
    if (open_) open_->play(flags, from, to);
}

void MusicRouter::pause()
{
    if (open_) open_->pause();
}

void MusicRouter::close()
{
    if (open_) open_->close();
    // Cleared even when nothing was open, so later calls forward nowhere.
    open_ = nullptr;
}

void MusicRouter::setVolume(std::int32_t percent)
{
    // Every device hears the volume, open or not.
    midi_.setVolume(percent);
    for (MusicDevice* device : cdDevices_) device->setVolume(percent);
}

} // namespace zx
