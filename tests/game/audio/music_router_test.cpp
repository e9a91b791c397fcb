/*
 * Checks that MusicRouter sends MIDI calls to one device and CD calls to the first device in its
 * list whose openCd succeeds, with later CD calls going to that same device. Each FakeDevice
 * appends "name: call" to one shared log, so a single vector compared at the end shows both which
 * device got a call and the order across devices. Calls made while nothing is open reach no
 * device, while setVolume reaches all of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/music_router.h"

namespace zx {
namespace {

class FakeDevice final : public MusicDevice {
public:
    // opens decides what openMidi and openCd return; setTrackTimeFormat and numberOfTracks always
    // succeed.
    FakeDevice(std::string name, std::vector<std::string>& log, bool opens)
        : name_(std::move(name)), log_(log), opens_(opens)
    {
    }
    bool openMidi(const std::string& path) override { return note("openMidi " + path, opens_); }
    bool openCd() override { return note("openCd", opens_); }
    bool setTrackTimeFormat() override { return note("tmsf", true); }
    bool numberOfTracks(std::uint32_t& tracks) override
    {
        // A fixed count lets the test see that the router passes the device's answer through.
        tracks = 7;
        return note("tracks", true);
    }
    // The end position is left out of the log; only the flags and the start reach it.
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t) override
    {
        note("play " + std::to_string(flags) + " " + std::to_string(from), true);
    }
    void pause() override { note("pause", true); }
    void close() override { note("close", true); }
    void setVolume(std::int32_t percent) override { note("volume " + std::to_string(percent), true); }

private:
    bool note(const std::string& what, bool result)
    {
        log_.push_back(name_ + ": " + what);
        return result;
    }
    std::string name_;
    // A reference, so all devices in a test write to the same vector, which each test declares
    // before them so it outlives them.
    std::vector<std::string>& log_;
    bool opens_;
};

TEST(MusicRouter, TheCdGoesToTheFirstDeviceThatOpensAndEverythingElseFollowsIt)
{
    std::vector<std::string> log;
    // drive refuses to open, so the CD falls through to rips.
    FakeDevice midi("midi", log, true), drive("drive", log, false), rips("rips", log, true);
    MusicRouter router(midi, {&drive, &rips});

    ASSERT_TRUE(router.openCd());
    std::uint32_t tracks = 0;
    EXPECT_TRUE(router.setTrackTimeFormat());
    EXPECT_TRUE(router.numberOfTracks(tracks));
    EXPECT_EQ(tracks, 7u);
    // The log shows these combined flags as 5, and PlayNotify alone below as 1.
    router.play(PlayNotify | PlayFrom, 3, 4);
    router.pause();
    // Opening the MIDI file closes the CD first.
    ASSERT_TRUE(router.openMidi("Media/Canyon.mid"));
    router.play(PlayNotify, 0, 0);
    router.close();
    router.pause(); // nothing open: goes nowhere

    // drive's failed open is logged, then every CD call lands on rips, and midi sees nothing until
    // openMidi.
    const std::vector<std::string> expected{
        "drive: openCd",  "rips: openCd", "rips: tmsf",  "rips: tracks",
        "rips: play 5 3", "rips: pause",  "rips: close", "midi: openMidi Media/Canyon.mid",
        "midi: play 1 0", "midi: close",
    };
    EXPECT_EQ(log, expected);
}

TEST(MusicRouter, NothingOpenWhenNoDeviceOpens)
{
    std::vector<std::string> log;
    FakeDevice midi("midi", log, false), drive("drive", log, false);
    MusicRouter router(midi, {&drive});
    // Only the two open attempts reach a device; the later calls, with nothing open, are logged
    // nowhere.
    EXPECT_FALSE(router.openMidi("x.mid"));
    EXPECT_FALSE(router.openCd());
    std::uint32_t tracks = 0;
    EXPECT_FALSE(router.setTrackTimeFormat());
    EXPECT_FALSE(router.numberOfTracks(tracks));
    router.play(PlayNotify, 0, 0);
    router.close();
    EXPECT_EQ(log, (std::vector<std::string>{"midi: openMidi x.mid", "drive: openCd"}));
}

TEST(MusicRouter, TheVolumeReachesEveryDeviceOpenOrNot)
{
    std::vector<std::string> log;
    FakeDevice midi("midi", log, true), drive("drive", log, false), rips("rips", log, true);
    MusicRouter router(midi, {&drive, &rips});
    // Sent to midi first, then to the list in order, though nothing was opened.
    router.setVolume(40);
    EXPECT_EQ(log, (std::vector<std::string>{"midi: volume 40", "drive: volume 40", "rips: volume 40"}));
}

} // namespace
} // namespace zx
