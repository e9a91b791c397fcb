/*
 * Reads a physical disc through libcdio. open loads the table of contents into tracks_ from the
 * disc's first track number on, so track 1 of read is the disc's first track. read turns a track
 * and frame into a sector address, reads raw sectors into the reused sectors_ buffer and converts
 * their 16-bit samples to floats. close drops the handle and the table, and open and the
 * destructor call it.
 */
#include "game/audio/cd/cd_drive_cdio.h"

#include <algorithm>

#include <cdio/cdio.h>
#include <cdio/logging.h>

namespace zx {

namespace {

// A raw sector is 2352 bytes, which is 588 frames of two 16-bit samples.
constexpr std::uint64_t FramesPerSector = CDIO_CD_FRAMESIZE_RAW / 4; // 16-bit stereo
constexpr std::uint32_t CdRate = 44100;
// At most this much is read in one go, so one read never holds up the output for long.
constexpr std::size_t MaxSectorsPerRead = 16;

float sampleAt(const std::uint8_t* p)
{
    // The low byte comes first; the cast through uint16 to int16 makes 0xFFFF read as -1, and
    // dividing by 32768 maps 0x8000 to -1.0.
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
    return static_cast<float>(value) / 32768.0f;
}

} // namespace

CdDriveCdio::~CdDriveCdio() { close(); }

bool CdDriveCdio::open()
{
    close();
    // No log: a machine without a drive is the usual case, not an error.
    cdio_loglevel_default = CDIO_LOG_ASSERT;
    drive_ = cdio_open(nullptr, DRIVER_DEVICE);
    if (drive_ == nullptr) return false;
    const track_t first = cdio_get_first_track_num(drive_);
    const track_t count = cdio_get_num_tracks(drive_);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
        close();
        return false;
    }
    for (track_t i = 0; i < count; ++i) {
        const auto t = static_cast<track_t>(first + i);
        const lsn_t start = cdio_get_track_lsn(drive_, t);
        const lsn_t last = cdio_get_track_last_lsn(drive_, t);
        TrackPlace place;
        // A track with invalid addresses stays in the table with no frames and no audio, so the
        // tracks after it keep their numbers.
        if (start != CDIO_INVALID_LSN && last != CDIO_INVALID_LSN && last >= start) {
            place.firstSector = start;
            // Sectors 0 to 149 give 150 × 588 = 88200 frames, which is two seconds at CdRate.
            place.frames = static_cast<std::uint64_t>(last - start + 1) * FramesPerSector;
            place.audio = cdio_get_track_format(drive_, t) == TRACK_FORMAT_AUDIO;
        }
        tracks_.push_back(place);
    }
    return true;
}

void CdDriveCdio::close()
{
    if (drive_ != nullptr) cdio_destroy(drive_);
    drive_ = nullptr;
    tracks_.clear();
}

std::vector<CdTrackLength> CdDriveCdio::tracks() const
{
    std::vector<CdTrackLength> lengths;
    for (const TrackPlace& place : tracks_) lengths.push_back({place.frames, CdRate});
    return lengths;
}

std::size_t CdDriveCdio::read(std::uint32_t track, std::uint64_t frame, float* stereo, std::size_t count)
{
    if (drive_ == nullptr || track < 1 || track > tracks_.size()) return 0;
    const TrackPlace& place = tracks_[track - 1];
    // A data track plays as silence.
    if (!place.audio || frame >= place.frames) return 0;
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, place.frames - frame));
    // With frame 1000 and count 1000, skip is 412 and ceil(1412 / 588) = 3 sectors from the
    // track's sector 1, which hold all 1000 frames. With the cap of 16 sectors, one call returns
    // at most 9408 frames, and the caller asks again for the rest.
    const std::uint64_t skip = frame % FramesPerSector;
    const std::size_t sectors = std::min<std::size_t>(
        MaxSectorsPerRead, static_cast<std::size_t>((skip + count + FramesPerSector - 1) / FramesPerSector));
    sectors_.resize(sectors * CDIO_CD_FRAMESIZE_RAW);
    const auto lsn = static_cast<lsn_t>(place.firstSector + static_cast<lsn_t>(frame / FramesPerSector));
    if (cdio_read_audio_sectors(drive_, sectors_.data(), lsn, static_cast<uint32_t>(sectors)) != DRIVER_OP_SUCCESS)
        return 0;
    const std::size_t frames = std::min<std::size_t>(count, static_cast<std::size_t>(sectors * FramesPerSector - skip));
    const std::uint8_t* in = sectors_.data() + skip * 4;
    for (std::size_t i = 0; i < frames; ++i) {
        stereo[2 * i] = sampleAt(in + 4 * i);
        stereo[2 * i + 1] = sampleAt(in + 4 * i + 2);
    }
    return frames;
}

} // namespace zx
