/*
 * Serves a folder of ripped audio files as a disc through libsndfile. open opens each file
 * findCdTracks lists into a Track that owns its SNDFILE, so clearing tracks_ closes them all.
 * tracks reports each file's own frame count and rate. read seeks only when asked for a frame
 * other than where the last read ended, then folds the file's channels into stereo floats.
 */
#include "game/audio/cd/virtual_cd.h"

#include <sndfile.h>

#include "game/audio/cd_track_folder.h"

namespace zx {

struct VirtualCd::Track {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    std::uint64_t position = 0; // where the next read starts without a seek
    ~Track()
    {
        if (file != nullptr) sf_close(file);
    }
};

VirtualCd::VirtualCd(std::function<std::filesystem::path()> folder) : folder_(std::move(folder)) {}

VirtualCd::~VirtualCd() { close(); }

bool VirtualCd::open()
{
    close();
    // Tracks up to the first one that will not decode: a disc has no holes.
    for (const std::filesystem::path& path : findCdTracks(folder_())) {
        auto track = std::make_unique<Track>();
        track->file = sf_open(path.string().c_str(), SFM_READ, &track->info);
        // A file without channels would leave nothing for in[0], and negative frames would turn
        // huge when cast to unsigned in tracks.
        if (track->file == nullptr || track->info.channels < 1 || track->info.samplerate < 1 || track->info.frames < 0)
            break;
        tracks_.push_back(std::move(track));
    }
    return !tracks_.empty();
}

void VirtualCd::close() { tracks_.clear(); }

std::vector<CdTrackLength> VirtualCd::tracks() const
{
    std::vector<CdTrackLength> lengths;
    for (const auto& track : tracks_)
        lengths.push_back(
            {static_cast<std::uint64_t>(track->info.frames), static_cast<std::uint32_t>(track->info.samplerate)});
    return lengths;
}

std::size_t VirtualCd::read(std::uint32_t track, std::uint64_t frame, float* stereo, std::size_t count)
{
    if (track < 1 || track > tracks_.size()) return 0;
    Track& t = *tracks_[track - 1];
    // Reads that follow each other, such as 1024 frames from 0 and then from 1024, need no seek.
    if (frame != t.position) {
        if (sf_seek(t.file, static_cast<sf_count_t>(frame), SEEK_SET) < 0) return 0;
        t.position = frame;
    }
    const auto channels = static_cast<std::size_t>(t.info.channels);
    // One buffer serves all tracks and grows to count × channels floats: 1024 frames of a
    // 6-channel file take 6144.
    buffer_.resize(count * channels);
    const sf_count_t got = sf_readf_float(t.file, buffer_.data(), static_cast<sf_count_t>(count));
    if (got <= 0) return 0;
    const auto frames = static_cast<std::size_t>(got);
    t.position += frames;
    // Mono plays on both sides; of more channels the first two are left and right.
    for (std::size_t i = 0; i < frames; ++i) {
        const float* in = buffer_.data() + i * channels;
        stereo[2 * i] = in[0];
        stereo[2 * i + 1] = channels >= 2 ? in[1] : in[0];
    }
    return frames;
}

} // namespace zx
