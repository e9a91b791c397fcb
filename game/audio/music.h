#pragma once
// Background music: a MIDI file or audio-CD tracks, opened at every level start, playing while
// the clock runs, starting over at its end, closed when the game ends.

#include <cstdint>
#include <string>

namespace zx {

// Play flags in the music device's own terms.
enum MusicPlayFlag : std::uint32_t { PlayNotify = 1, PlayFrom = 4, PlayTo = 8 };

class MusicDevice {
public:
    virtual ~MusicDevice() = default;
    virtual bool openMidi(const std::string& path) = 0;
    virtual bool openCd() = 0;
    // Positions become track numbers (track/minute/second/frame with only the track set).
    virtual bool setTrackTimeFormat() = 0;
    virtual bool numberOfTracks(std::uint32_t& tracks) = 0;
    // Without PlayFrom it plays on from where it stands; without PlayTo to the end.
    virtual void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) = 0;
    virtual void pause() = 0;
    virtual void close() = 0;
    // The music's loudness, 0..100 %, at once and for every piece opened later. A device that
    // cannot change its loudness plays at full volume.
    virtual void setVolume(std::int32_t /*percent*/) {}
};

class NullMusicDevice final : public MusicDevice {
public:
    bool openMidi(const std::string&) override { return false; }
    bool openCd() override { return false; }
    bool setTrackTimeFormat() override { return false; }
    bool numberOfTracks(std::uint32_t&) override { return false; }
    void play(std::uint32_t, std::uint32_t, std::uint32_t) override {}
    void pause() override {}
    void close() override {}
};

enum MusicKind : std::int32_t { MusicNone = 0, MusicMidi = 1, MusicCd = 2 };

struct MusicChoice {
    std::int32_t Music = 0;
    std::string MidiFile;
    std::int32_t StartTrack = 1;
    std::int32_t EndTrack = 25;
};

class BackgroundMusic {
public:
    explicit BackgroundMusic(MusicDevice& device) : device_(device) {}

    void StartMusic(const MusicChoice& choice);
    void ResumeMusic();
    void PauseMusic();
    // The piece played to its end.
    void RestartMusic();
    void CloseMusic();

    bool isOpen() const { return open_; }
    std::int32_t CdTrack = 1;

    std::uint32_t cdPlayFlags() const { return cdPlayFlags_; }

private:
    MusicDevice& device_;
    bool open_ = false;
    std::int32_t kind_ = MusicNone;
    std::uint32_t tracks_ = 0;
    std::uint32_t cdPlayFlags_ = 0;
    std::uint32_t from_ = 0;
    std::uint32_t to_ = 0;
};

} // namespace zx
