/*
 * BackgroundMusic drives one MusicDevice. StartMusic closes any previous piece, then opens MIDI or
 * CD and, for CD, works out the track and play flags. Resume, Pause and Restart then issue play or
 * pause with those flags. open_ guards every call, so a device that failed to open is never asked
 * to play.
 */
#include "game/audio/music.h"

namespace zx {

void BackgroundMusic::CloseMusic()
{
    if (open_) device_.close();
    open_ = false;
}

void BackgroundMusic::StartMusic(const MusicChoice& choice)
{
    CloseMusic();
    kind_ = choice.Music;
    if (choice.Music == MusicMidi) {
        open_ = device_.openMidi(choice.MidiFile);
        return;
    }
    if (choice.Music != MusicCd) return;

    if (!device_.openCd()) return;
    open_ = true;
    if (!device_.setTrackTimeFormat() || !device_.numberOfTracks(tracks_)) {
        CloseMusic();
        return;
    }
    // The track is pulled into range twice. With StartTrack 15, EndTrack 25, CdTrack 20 and a
    // 12-track disc: 20 is not above 25, but 20 > 12 gives 15, and 15 > 12 gives 12.
    if (CdTrack > choice.EndTrack) CdTrack = choice.StartTrack;
    // The comparisons with the disc's track count are unsigned.
    if (static_cast<std::uint32_t>(CdTrack) > tracks_) CdTrack = choice.StartTrack;
    if (static_cast<std::uint32_t>(CdTrack) > tracks_) CdTrack = static_cast<std::int32_t>(tracks_);

    from_ = static_cast<std::uint32_t>(CdTrack) & 0xFFu;
    to_ = static_cast<std::uint32_t>(CdTrack + 1) & 0xFFu;
    // The disc's last track gets no PlayTo, since track tracks_ + 1 does not exist; it plays to
    // the end instead. For example, track 12 of 12 plays without PlayTo.
    cdPlayFlags_ =
        static_cast<std::uint32_t>(CdTrack) < tracks_ ? (PlayNotify | PlayFrom | PlayTo) : (PlayNotify | PlayFrom);
}

void BackgroundMusic::ResumeMusic()
{
    if (!open_) return;
    if (kind_ == MusicMidi) device_.play(PlayNotify, 0, 0);
    else if (kind_ == MusicCd) device_.play(cdPlayFlags_, from_, to_);
}

void BackgroundMusic::PauseMusic()
{
    if (!open_) return;
    device_.pause();
    // Dropping PlayFrom makes the next ResumeMusic continue where the piece stands instead of
    // restarting the track.
    cdPlayFlags_ &= ~static_cast<std::uint32_t>(PlayFrom);
}

void BackgroundMusic::RestartMusic()
{
    if (!open_) return;
    // Restart always adds PlayFrom. For CD it starts from the current public CdTrack rather than
    // the from_ saved at start.
    if (kind_ == MusicMidi) device_.play(PlayNotify | PlayFrom, 0, 0);
    else if (kind_ == MusicCd) device_.play(cdPlayFlags_ | PlayFrom, static_cast<std::uint32_t>(CdTrack) & 0xFFu, to_);
}

} // namespace zx
