/*
 * Plays a CdDisc through a PcmStream whose own thread pulls frames. openCd opens the disc and the
 * output at the first track's rate and builds a CdTransport. play settles a new range on a copy
 * and installs it under the stream lock. pull walks the transport with next and advance, reads
 * each span from the disc and scales it by the volume. transport_, gain_ and ticket_ are shared
 * with that thread under PcmStreamLock.
 */
#include "game/audio/cd/cd_music.h"

#include <algorithm>

#include "game/audio/volume.h"

namespace zx {

namespace {

constexpr std::int32_t Channels = 2;

} // namespace

CdMusic::CdMusic(CdDisc& disc, PcmStream& output, MusicEndNotice& notice)
    : disc_(disc), output_(output), notice_(notice)
{
}

CdMusic::~CdMusic() { close(); }

bool CdMusic::openOutput(std::uint32_t rate)
{
    // An open stream at the same rate is kept; otherwise it is closed and reopened at the new
    // rate, with pull bound to this object as its callback.
    if (output_.isOpen() && rate == outputRate_) return true;
    output_.close();
    outputRate_ = rate;
    return output_.open(static_cast<std::int32_t>(rate), Channels,
                        [this](float* frames, std::size_t count) { pull(frames, count); });
}

bool CdMusic::openCd()
{
    close();
    if (!disc_.open()) return false;
    tracks_ = disc_.tracks();
    if (tracks_.empty() || !openOutput(tracks_.front().rate)) {
        output_.close();
        disc_.close();
        return false;
    }
    transport_ = CdTransport(tracks_);
    open_ = true;
    return true;
}

bool CdMusic::numberOfTracks(std::uint32_t& tracks)
{
    if (!open_) return false;
    tracks = static_cast<std::uint32_t>(tracks_.size());
    return true;
}

void CdMusic::play(std::uint32_t flags, std::uint32_t from, std::uint32_t to)
{
    if (!open_) return;
    // Checked on a copy first: a play the disc cannot make changes nothing.
    CdTransport wanted = [&] {
        PcmStreamLock lock(output_);
        return transport_;
    }();
    if (!wanted.play(flags, from, to)) return;
    // A track ripped at another rate gets an output at its rate.
    const std::uint32_t track = wanted.track();
    if (track >= 1 && track <= tracks_.size() && !openOutput(tracks_[track - 1].rate)) return;
    {
        PcmStreamLock lock(output_);
        transport_ = wanted;
        // Without PlayNotify the ticket is 0 and any armed notice is cancelled, so the end of an
        // earlier range is not reported.
        ticket_ = (flags & PlayNotify) != 0 ? notice_.arm() : 0;
        if (ticket_ == 0) notice_.cancel();
    }
    output_.run(true);
}

void CdMusic::pause()
{
    if (!open_) return;
    // The output stops before the lock is taken, and the transport keeps its position, so a later
    // play without PlayFrom resumes there.
    output_.run(false);
    PcmStreamLock lock(output_);
    transport_.pause();
    notice_.cancel();
}

void CdMusic::close()
{
    if (!open_) return;
    // The output is closed before the disc, so no pull reads from a closed disc.
    output_.close();
    notice_.cancel();
    disc_.close();
    transport_ = CdTransport();
    tracks_.clear();
    open_ = false;
}

std::uint32_t CdMusic::track()
{
    PcmStreamLock lock(output_);
    return transport_.track();
}

std::uint64_t CdMusic::frame()
{
    PcmStreamLock lock(output_);
    return transport_.frame();
}

void CdMusic::setVolume(std::int32_t percent)
{
    // The output's thread reads it while it pulls.
    const PcmStreamLock guard(output_);
    gain_ = volumeGain(percent);
}

void CdMusic::pull(float* frames, std::size_t count)
{
    readFrames(frames, count);
    scaleFloatSamples({frames, count * Channels}, gain_);
}

void CdMusic::readFrames(float* frames, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const auto span = transport_.next(count - done);
        if (!span) {
            // Playing with nothing left to read: the range ended where it began.
            if (transport_.playing() && transport_.advance(0)) notice_.reached(ticket_);
            return;
        }
        const std::size_t wanted = static_cast<std::size_t>(span->frames);
        const std::size_t got = disc_.read(span->track, span->frame, frames + done * Channels, wanted);
        // What could not be read stays silent; the music keeps its time.
        const std::size_t step = got > 0 ? std::min(got, wanted) : wanted;
        done += step;
        if (transport_.advance(step)) {
            notice_.reached(ticket_);
            return;
        }
    }
}

} // namespace zx
