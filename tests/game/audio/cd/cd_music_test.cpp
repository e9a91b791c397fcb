/*
 * Tests the CD music path end to end. Tracks written with libsndfile into a temporary folder form
 * a VirtualCd, and CdMusic streams them into a PulledPcmStream that the test pumps by hand, while
 * BackgroundMusic picks the track for each level. The end of a track goes to MusicEndNotice, which
 * posts it to a MainQueue. Only queue.drain() runs the delivery, which counts the end and restarts
 * the music, so every pump loop must drain to see an end. Volume, pause, per-track rates,
 * undecodable tracks, Ogg input, an SDL sound card thread and a libcdio drive with no disc are
 * also checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <sndfile.h>

#include "game/audio/cd/cd_drive_cdio.h"
#include "game/audio/cd/cd_music.h"
#include "game/audio/cd/virtual_cd.h"
#include "game/audio/sdl/pcm_stream_sdl.h"
#include "tests/support/main_queue.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Every sample of track t has the value t/10, so what is heard tells which track played.
bool writeTrack(const std::filesystem::path& path, std::int32_t track, std::int64_t frames, int rate = 8000,
                int channels = 2, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    // Zeroed first so that every field other than rate, channels and format is zero when sf_open
    // reads the struct.
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    // Holds frames * channels interleaved samples, all equal to track/10; for example, track 3 in
    // stereo for 400 frames gives 800 values of 0.3.
    const std::vector<float> samples(static_cast<std::size_t>(frames * channels), static_cast<float>(track) / 10.0f);
    // Counts as success only if libsndfile took every frame; the file is closed either way.
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}

// Inverts writeTrack's value, so 0.3 * 10 rounds to 3; silence rounds to 0, which callers treat as
// no track.
std::int32_t trackHeard(float sample) { return static_cast<std::int32_t>(std::lround(sample * 10.0f)); }

using test::MainQueue;

// Frame counts of tracks 1 to 4, indexed by track minus one; because they differ, the length of
// play tells which track ran.
constexpr std::int64_t TrackFrames[]{800, 1600, 400, 640};
constexpr std::size_t Block = 128;

// A disc of four ripped tracks played as the game plays it: the music logic over the CD
// device, the end of a track handled on the "main thread" by starting it over.
class CdMusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Track 1 is mono and track 2 is FLAC, so the disc mixes channel counts and formats;
        // tracks 3 and 4 use writeTrack's stereo 16-bit WAV at 8000 Hz.
        ASSERT_TRUE(writeTrack(dir / "Track01.wav", 1, TrackFrames[0], 8000, 1)); // mono
        ASSERT_TRUE(writeTrack(dir / "Track02.flac", 2, TrackFrames[1], 8000, 2, SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
        ASSERT_TRUE(writeTrack(dir / "Track03.wav", 3, TrackFrames[2]));
        ASSERT_TRUE(writeTrack(dir / "Track04.wav", 4, TrackFrames[3]));
        // Ends are posted to the queue and run only when the test drains it; the delivery counts
        // the end and, if the music is still open, starts it over as the game does.
        notice.setPost(queue.poster());
        notice.setDeliver([this] {
            ++ends;
            if (music.isOpen()) music.RestartMusic();
        });
    }

    // Pulls until the end of the range was handled; returns the tracks heard and the frames.
    std::pair<std::set<std::int32_t>, std::size_t> playToEnd()
    {
        std::set<std::int32_t> heard;
        std::size_t frames = 0;
        const int endsBefore = ends;
        std::vector<float> sound;
        // Stops once a new end was delivered, or after 100000 frames, so a missing end fails the
        // expectations instead of hanging.
        while (ends == endsBefore && frames < 100000) {
            sound.clear();
            output.pump(Block, &sound);
            for (float s : sound)
                if (trackHeard(s) != 0) heard.insert(trackHeard(s));
            // Counts whole blocks rather than the frames pump returned, so the total can pass a
            // track's length by up to a block.
            frames += Block;
            // Draining after each block is what lets the end notice run and the loop see ends
            // change.
            queue.drain();
        }
        return {heard, frames};
    }

    test::TempDir dir;
    MainQueue queue;
    MusicEndNotice notice;
    int ends = 0;
    PulledPcmStream output;
    // The disc reads the fixture's temporary folder, which it gets through a callable.
    VirtualCd disc{[this] { return dir.path(); }};
    // Declared after disc, output and notice, which it is built from; member order fixes
    // construction order.
    CdMusic cd{disc, output, notice};
    BackgroundMusic music{cd};
    MusicChoice choice{MusicCd, "", 3, 5};
};

TEST_F(CdMusicTest, EachLevelPlaysItsTrackAndTheTrackRepeats)
{
    std::uint32_t tracks = 0;
    ASSERT_TRUE(cd.openCd());
    ASSERT_TRUE(cd.numberOfTracks(tracks));
    EXPECT_EQ(tracks, 4u);

    struct Level {
        std::int32_t cdTrack; // as the level sequence leaves it
        std::int32_t played;  // the track that plays
    };
    // Track 5 is past the disc's four tracks, so that level plays track 3; BackgroundMusic writes
    // the track it picks back into CdTrack, which the next line checks.
    for (const Level& level : {Level{3, 3}, Level{4, 4}, Level{5, 3}}) {
        SCOPED_TRACE(level.cdTrack);
        music.CdTrack = level.cdTrack;
        music.StartMusic(choice);
        ASSERT_TRUE(music.isOpen());
        EXPECT_EQ(music.CdTrack, level.played);
        music.ResumeMusic();
        const auto [heard, frames] = playToEnd();
        EXPECT_EQ(heard, std::set<std::int32_t>{level.played});
        // The first pass lasts at least the track's frames and less than two blocks more, the
        // slack from counting whole blocks and from the block in which the end is handled.
        EXPECT_GE(frames, static_cast<std::size_t>(TrackFrames[level.played - 1]));
        EXPECT_LT(frames, static_cast<std::size_t>(TrackFrames[level.played - 1]) + 2 * Block);
        // Started over by the end notice: the same track from its start.
        EXPECT_EQ(cd.track(), static_cast<std::uint32_t>(level.played));
        // The restart leaves the same track at a frame inside its first block.
        EXPECT_LT(cd.frame(), Block);
        const auto again = playToEnd();
        EXPECT_EQ(again.first, std::set<std::int32_t>{level.played});
    }
    music.CloseMusic();
    // Closing the music closes the output stream too.
    EXPECT_FALSE(output.isOpen());
}

TEST_F(CdMusicTest, TheVolumeScalesWhatIsHeardAtOnceAndForTheNextDisc)
{
    // A volume set with no disc open is kept; here 50 gives a factor of 0.25, so track 3's 0.3 is
    // heard as 0.075.
    cd.setVolume(50); // before the disc opens: kept for it
    music.CdTrack = 3;
    music.StartMusic(choice);
    music.ResumeMusic();
    std::vector<float> sound;
    output.pump(Block, &sound);
    ASSERT_FALSE(sound.empty());
    for (float s : sound) ASSERT_NEAR(s, 0.3f * 0.25f, 1e-4f);
    // Each change applies to the very next block pulled, with no reopening.
    cd.setVolume(0);
    sound.clear();
    output.pump(Block, &sound);
    for (float s : sound) ASSERT_EQ(s, 0.0f);
    cd.setVolume(100);
    sound.clear();
    output.pump(Block, &sound);
    for (float s : sound) ASSERT_NEAR(s, 0.3f, 1e-4f);
}

TEST_F(CdMusicTest, APauseHalfWayResumesThereAndStillStopsAtTheTracksEnd)
{
    music.CdTrack = 2;
    music.StartMusic(choice);
    music.ResumeMusic();
    // Six blocks of 128 leave the place at frame 768 of track 2's 1600.
    for (int i = 0; i < 6; ++i) output.pump(Block);
    music.PauseMusic();
    EXPECT_EQ(cd.frame(), 6 * Block);
    // While paused, a pump yields nothing.
    EXPECT_EQ(output.pump(Block), 0u);

    music.ResumeMusic();
    EXPECT_EQ(cd.frame(), 6 * Block) << "no jump back to the start";
    const auto [heard, frames] = playToEnd();
    EXPECT_EQ(heard, std::set<std::int32_t>{2});
    // The rest is 1600 - 768 = 832 frames; being under 1600 - 640 = 960 shows play resumed
    // mid-track, not from the start.
    EXPECT_LT(frames, static_cast<std::size_t>(TrackFrames[1]) - 5 * Block);
    // There is exactly one end, and the restart it triggers keeps track 2 current.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cd.track(), 2u);
}

TEST_F(CdMusicTest, AnEndReachedJustBeforeAPauseStartsNothing)
{
    music.CdTrack = 3;
    music.StartMusic(choice);
    music.ResumeMusic();
    // Pulls 800 frames, twice track 3's 400, so its end was reached and posted; the pause before
    // the drain must drop that end.
    for (std::size_t f = 0; f < 2 * TrackFrames[2]; f += Block) output.pump(Block);
    music.PauseMusic();
    queue.drain();
    EXPECT_EQ(ends, 0);
}

TEST_F(CdMusicTest, ATrackRippedAtAnotherRatePlaysAtItsOwnRate)
{
    // Replaces track 4 with 300 frames at 11025 Hz before anything opens, so the disc sees the new
    // file.
    ASSERT_TRUE(writeTrack(dir / "Track04.wav", 4, 300, 11025));
    music.CdTrack = 3;
    music.StartMusic(choice);
    music.ResumeMusic();
    // The output follows each track's own rate: 8000 for track 3, then 11025 for track 4 after
    // reopening.
    EXPECT_EQ(output.rate(), 8000);
    music.CloseMusic();
    music.CdTrack = 4;
    music.StartMusic(choice);
    music.ResumeMusic();
    EXPECT_EQ(output.rate(), 11025);
    const auto [heard, frames] = playToEnd();
    EXPECT_EQ(heard, std::set<std::int32_t>{4});
    EXPECT_LT(frames, 300 + 2 * Block);
}

TEST_F(CdMusicTest, TheDiscEndsAtTheFirstTrackThatWillNotDecode)
{
    // Track 3 no longer decodes, so the disc stops at track 2 even though track 4 is intact.
    std::ofstream(dir / "Track03.wav", std::ios::trunc) << "not a sound";
    ASSERT_TRUE(cd.openCd());
    std::uint32_t tracks = 0;
    ASSERT_TRUE(cd.numberOfTracks(tracks));
    EXPECT_EQ(tracks, 2u);
    cd.close();

    // A bare four-byte header leaves track 1 undecodable, so no disc opens and the output stays
    // closed.
    std::ofstream(dir / "Track01.wav", std::ios::trunc) << "RIFF";
    EXPECT_FALSE(cd.openCd());
    EXPECT_FALSE(output.isOpen());
    test::TempDir empty;
    // An empty folder has no track 1 and opens no disc.
    VirtualCd none([&] { return empty.path(); });
    EXPECT_FALSE(none.open());
}

TEST_F(CdMusicTest, OggTracksPlayToo)
{
    test::TempDir oggDir;
    if (!writeTrack(oggDir / "Track01.ogg", 1, 4000, 8000, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS))
        GTEST_SKIP() << "this libsndfile writes no Ogg Vorbis";
    VirtualCd oggDisc([&] { return oggDir.path(); });
    ASSERT_TRUE(oggDisc.open());
    ASSERT_EQ(oggDisc.tracks().size(), 1u);
    EXPECT_EQ(oggDisc.tracks()[0].frames, 4000u);
    std::vector<float> stereo(2 * 1000);
    // Reads 1000 stereo frames of track 1 from frame 2000; samples are interleaved, so index 1000
    // is frame 500's first channel, and the tolerance allows for lossy Vorbis.
    EXPECT_EQ(oggDisc.read(1, 2000, stereo.data(), 1000), 1000u);
    EXPECT_NEAR(stereo[1000], 0.1f, 0.05f);
}

TEST_F(CdMusicTest, TheEndArrivesFromASoundCardsThread)
{
    // Needs SDL's dummy audio driver; the card pulls on its own thread, yet the end still arrives
    // only through queue.drain here.
    SdlSession sdl;
    ASSERT_TRUE(sdl.audio()) << "SDL_AUDIODRIVER=dummy expected";
    PcmStreamSdl card(sdl);
    CdMusic onCard(disc, card, notice);
    int cardEnds = 0;
    // Replaces the fixture's delivery, which would restart BackgroundMusic, with a plain counter.
    notice.setDeliver([&] { ++cardEnds; });
    ASSERT_TRUE(onCard.openCd());
    // Plays from track 3 to the start of track 4 with notification, about 50 ms of sound, well
    // inside the 30 s deadline.
    onCard.play(PlayNotify | PlayFrom | PlayTo, 3, 4); // 400 frames at 8 kHz
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (cardEnds == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        queue.drain();
    }
    EXPECT_EQ(cardEnds, 1);
    onCard.close();
}

TEST(CdDriveCdio, NoDriveMeansNoDisc)
{
    CdDriveCdio drive;
    // Skipped when a real disc is present, since the check needs an empty drive.
    if (drive.open()) GTEST_SKIP() << "this machine has a disc in a drive";
    EXPECT_TRUE(drive.tracks().empty());
    float frame[2]{};
    // With no disc, a read returns zero frames.
    EXPECT_EQ(drive.read(1, 0, frame, 1), 0u);
}

} // namespace
} // namespace zx
