/*
 * Checks BackgroundMusic's choice of CD track and its play calls, using a MusicDevice that logs
 * each open, play, pause and close and whose disc holds four tracks. StartMusic only opens the
 * device; the play call comes from ResumeMusic, and RestartMusic issues another, so the tests call
 * them in that order and read the logged lines. Play lines carry flags, start and end as numbers:
 * a CD track with a next track plays with flags 13 up to it, the last track with 5, a resume after
 * a pause with 9, and MIDI with 1, or 5 from RestartMusic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/music.h"

namespace zx {
namespace {

// openMidi fails on an empty path and openCd fails when hasCd is false; that is how the failure
// cases are made.
class FakeMusicDevice final : public MusicDevice {
public:
    bool openMidi(const std::string& path) override
    {
        log.push_back("open " + path);
        return !path.empty();
    }
    bool openCd() override
    {
        log.push_back("open cd");
        return hasCd;
    }
    bool setTrackTimeFormat() override { return true; }
    bool numberOfTracks(std::uint32_t& n) override
    {
        n = tracks;
        return true;
    }
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) override
    {
        log.push_back("play " + std::to_string(flags) + " " + std::to_string(from) + " " + std::to_string(to));
    }
    void pause() override { log.push_back("pause"); }
    void close() override { log.push_back("close"); }

    bool hasCd = true;
    std::uint32_t tracks = 4;
    std::vector<std::string> log;
};

TEST(Music, CdTracksFollowTheLevels)
{
    FakeMusicDevice device;
    BackgroundMusic music(device);
    // The third field is the track to fall back to; kind 7 in a later test is no known kind.
    const MusicChoice choice{MusicCd, "", 3, 5};
    music.CdTrack = 3;
    // Each row sets CdTrack, then expects the track played and the last play line; with four
    // tracks, 5 is past the disc and falls back to track 3.
    const struct {
        std::int32_t trackBefore, played;
        const char* play;
    } levels[] = {
        {3, 3, "play 13 3 4"}, // up to the start of track 4
        {4, 4, "play 5 4 5"},  // the last track plays to the end of the disc
        {5, 3, "play 13 3 4"}, // past the disc: back to the start track
    };
    for (const auto& level : levels) {
        music.CdTrack = level.trackBefore;
        device.log.clear();
        music.StartMusic(choice);
        music.ResumeMusic();
        // CdTrack is updated to the track actually played.
        EXPECT_EQ(music.CdTrack, level.played);
        EXPECT_EQ(device.log.back(), level.play);
    }
}

TEST(Music, AStartTrackBeyondTheDiscPlaysTheLastTrack)
{
    FakeMusicDevice device;
    BackgroundMusic music(device);
    music.CdTrack = 6;
    music.StartMusic({MusicCd, "", 6, 50});
    // Start track 6 on a four-track disc is brought down to track 4.
    EXPECT_EQ(music.CdTrack, 4);
}

TEST(Music, PauseResumesWhereItStoppedAndTheEndRestartsTheTrack)
{
    FakeMusicDevice device;
    BackgroundMusic music(device);
    // Track 2 lies on the disc, so it plays rather than the start track 1.
    music.CdTrack = 2;
    music.StartMusic({MusicCd, "", 1, 25});
    music.ResumeMusic();
    music.PauseMusic();
    music.ResumeMusic();
    music.RestartMusic();
    // The resume after the pause logs 9 instead of 13, and RestartMusic plays the same track 2 to
    // 3 again.
    EXPECT_EQ(device.log, (std::vector<std::string>{"open cd", "play 13 2 3", "pause", "play 9 2 3", "play 13 2 3"}));
}

TEST(Music, MidiPlaysOnAndStartsOverAtItsEnd)
{
    FakeMusicDevice device;
    BackgroundMusic music(device);
    music.StartMusic({MusicMidi, "tune.mid", 1, 25});
    music.ResumeMusic();
    music.PauseMusic();
    music.ResumeMusic();
    music.RestartMusic();
    // A new StartMusic closes the open MIDI file before reopening it.
    music.StartMusic({MusicMidi, "tune.mid", 1, 25}); // every level reopens
    EXPECT_EQ(device.log, (std::vector<std::string>{"open tune.mid", "play 1 0 0", "pause", "play 1 0 0", "play 5 0 0",
                                                    "close", "open tune.mid"}));
}

TEST(Music, FailuresAreSilent)
{
    FakeMusicDevice device;
    device.hasCd = false;
    BackgroundMusic music(device);
    // An empty MIDI path, a missing CD and the unknown kind 7 must each leave nothing open.
    for (const MusicChoice& c :
         {MusicChoice{MusicMidi, "", 1, 25}, MusicChoice{MusicCd, "", 1, 25}, MusicChoice{7, "x", 1, 25}}) {
        music.StartMusic(c);
        EXPECT_FALSE(music.isOpen());
        music.ResumeMusic();
        music.RestartMusic();
    }
    // rfind from position 0 only matches a line starting with "play", so no play call may have
    // reached the device.
    for (const std::string& line : device.log) EXPECT_EQ(line.rfind("play", 0), std::string::npos) << line;
}

} // namespace
} // namespace zx
