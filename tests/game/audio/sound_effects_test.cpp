/*
 * Checks SoundEffects, which loads numbered WAVE sounds, opens its WaveOut in the format of sound
 * 0, prepares each loaded sound of that format and plays them under a rule number given to
 * PlayEffect. FakeWaveOut keeps written buffers in a queue that only finishCurrent advances, so a
 * test decides when the playing sound ends, and isDone is true for any number not queued. The
 * tests show that rules 0, 1, 2 and -1 reset the device before each write, rule 3 lets one sound
 * wait behind the playing one, and rule 4 or a second argument of 0 plays nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/sound_effects.h"

namespace zx {
namespace {

// A device that plays one buffer after another; the test says when the playing one ends.
class FakeWaveOut final : public WaveOut {
public:
    bool open(const Bytes&) override
    {
        calls.push_back("open");
        return opens;
    }
    void close() override { calls.push_back("close"); }
    // Only records the numbers, to show which sounds were prepared.
    void prepare(std::int32_t n, std::span<const std::uint8_t>) override { prepared.push_back(n); }
    void unprepare(std::int32_t) override {}
    bool write(std::int32_t n) override
    {
        queue.push_back(n);
        calls.push_back("write " + std::to_string(n));
        return true;
    }
    // A number counts as done once it has left the queue.
    bool isDone(std::int32_t n) override
    {
        for (std::int32_t q : queue)
            if (q == n) return false;
        return true;
    }
    void reset() override
    {
        queue.clear();
        calls.push_back("reset");
    }
    void finishCurrent()
    {
        // The front entry is the one playing; removing it lets the next one play.
        if (!queue.empty()) queue.erase(queue.begin());
    }

    bool opens = true;
    std::vector<std::string> calls;
    std::vector<std::int32_t> queue;
    std::vector<std::int32_t> prepared;
};

// Builds a RIFF WAVE with a 16-byte PCM fmt chunk for 8-bit mono at the given rate and two silent
// samples. The RIFF size 4 + 8 + 16 + 8 + 2 = 38 counts the form tag, the fmt chunk and the data
// chunk; the byte rate equals the rate because a frame is one byte.
Bytes wave(std::uint32_t rate)
{
    Bytes b;
    putTag(b, "RIFF", 4);
    putU32(b, 4 + 8 + 16 + 8 + 2);
    putTag(b, "WAVE", 4);
    putTag(b, "fmt ", 4);
    putU32(b, 16);
    b.insert(b.end(), {1, 0, 1, 0});
    putU32(b, rate);
    putU32(b, rate);
    b.insert(b.end(), {1, 0, 8, 0});
    putTag(b, "data", 4);
    putU32(b, 2);
    b.insert(b.end(), {0x80, 0x80});
    return b;
}

class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every sound shares one format, so all are prepared when the device opens with effects
        // on.
        for (std::int32_t n = 0; n < SoundEffectCount; ++n) sounds.loadSound(n, wave(22050));
        sounds.OpenSoundDevice(1);
        // Clearing the log after setup leaves each test only its own calls.
        device.calls.clear();
    }
    FakeWaveOut device;
    SoundEffects sounds{device};
};

TEST_F(SoundEffectsTest, EveryRuleButThreeCutsOffWhatPlays)
{
    for (std::int32_t when : {0, 1, 2, -1}) {
        // Empties the queue between rules; the reset this logs is cleared on the next line.
        device.reset();
        device.calls.clear();
        sounds.PlayEffect(4, 1, when);
        sounds.PlayEffect(4, 1, when);
        sounds.PlayEffect(7, 1, when);
        // The second play of sound 4 cuts off the first, and sound 7 cuts off the second.
        EXPECT_EQ(device.calls, (std::vector<std::string>{"write 4", "reset", "write 4", "reset", "write 7"})) << when;
    }
}

TEST_F(SoundEffectsTest, QueueRuleLetsOneSoundWait)
{
    sounds.PlayEffect(1, 1, 3);
    sounds.PlayEffect(2, 1, 3); // waits behind 1
    sounds.PlayEffect(3, 1, 3); // two in progress: dropped
    EXPECT_EQ(device.queue, (std::vector<std::int32_t>{1, 2}));
    device.finishCurrent();
    sounds.PlayEffect(2, 1, 3); // 2 alone plays: the same sound again is dropped
    EXPECT_EQ(device.queue, (std::vector<std::int32_t>{2}));
    device.finishCurrent();
    sounds.PlayEffect(5, 1, 3);
    EXPECT_EQ(device.queue, (std::vector<std::int32_t>{5}));
    // entry(5).playing is set while 5 is in the queue.
    EXPECT_TRUE(sounds.entry(5).playing);
    sounds.PlayEffect(6, 1, 4); // above 3: nothing
    EXPECT_EQ(device.queue, (std::vector<std::int32_t>{5}));
}

TEST_F(SoundEffectsTest, OffOrClosedPlaysNothing)
{
    sounds.PlayEffect(3, 0, 0);
    EXPECT_TRUE(device.calls.empty());
    // Closing resets the device before closing it.
    sounds.CloseSoundDevice(1);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"reset", "close"}));
    sounds.PlayEffect(3, 1, 0);
    // After close a play adds no call.
    EXPECT_EQ(device.calls.size(), 2u);
}

TEST(SoundEffects, DeviceOpensOnlyWithSoundZeroAndPlaysOnlyItsFormat)
{
    FakeWaveOut device;
    SoundEffects sounds(device);
    sounds.loadSound(11, wave(22050));
    sounds.OpenSoundDevice(1);
    // Without sound 0 there is no format to open the device with.
    EXPECT_TRUE(device.calls.empty()) << "no sound 0: no device";

    sounds.loadSound(0, wave(22050));
    sounds.loadSound(3, wave(11025));    // another format: treated as not loaded
    sounds.loadSound(4, Bytes{1, 2, 3}); // broken: silent
    sounds.OpenSoundDevice(0);
    // A first argument of 0 means effects are off, so nothing opens.
    EXPECT_TRUE(device.calls.empty()) << "sound effects off";
    sounds.OpenSoundDevice(1);
    // Sounds 3 and 4 were not prepared: one has another rate and one did not parse.
    EXPECT_EQ(device.prepared, (std::vector<std::int32_t>{0, 11}));
    sounds.PlayEffect(3, 1, 0);
    sounds.PlayEffect(4, 1, 0);
    EXPECT_TRUE(device.queue.empty());
    sounds.PlayEffect(11, 1, 0);
    EXPECT_EQ(device.queue, (std::vector<std::int32_t>{11}));
}

TEST(SoundEffects, AFailedOpenMeansSilenceUntilTheNextStart)
{
    FakeWaveOut device;
    device.opens = false;
    SoundEffects sounds(device);
    sounds.loadSound(0, wave(22050));
    sounds.OpenSoundDevice(1);
    // The failed open leaves the device closed, so the play below reaches nothing.
    EXPECT_FALSE(sounds.deviceOpen());
    sounds.PlayEffect(0, 1, 0);
    EXPECT_TRUE(device.queue.empty());
    device.opens = true;
    // The next OpenSoundDevice tries again.
    sounds.OpenSoundDevice(1);
    EXPECT_TRUE(sounds.deviceOpen());
}

} // namespace
} // namespace zx
