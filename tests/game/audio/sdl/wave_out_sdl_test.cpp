/*
 * Checks the SDL audio back ends with a real SdlSession, expecting SDL_AUDIODRIVER=dummy so no
 * sound card is needed. WaveOutSdl takes buffers registered by number with prepare, queues them
 * with write and reports them finished through isDone, which changes on the device's own thread,
 * so the tests poll with waitFor. PcmStreamSdl pulls frames through a callback only between
 * run(true) and run(false), and lock keeps pulls out. The last test shows that without any driver
 * the opens fail and the other calls do nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "game/audio/sdl/pcm_stream_sdl.h"
#include "game/audio/sdl/wave_out_sdl.h"

namespace zx {
namespace {

// A PCM format record: 8000 frames a second, so a sound of n bytes (8-bit mono) lasts n/8000 s.
Bytes pcmFormat(std::uint16_t tag = 1, std::uint16_t bits = 8, std::uint16_t channels = 1)
{
    // Writes the 16-byte little-endian record: tag, channels, rate, bytes per second, block align,
    // bits. The default gives 8000 bytes a second and align 1; 16-bit stereo gives 32000 and align
    // 4.
    Bytes f;
    const auto put16 = [&](std::uint16_t v) {
        f.push_back(static_cast<std::uint8_t>(v));
        f.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put16(tag);
    put16(channels);
    putU32(f, 8000);
    putU32(f, 8000u * channels * bits / 8);
    put16(static_cast<std::uint16_t>(channels * bits / 8));
    put16(bits);
    return f;
}

// Waits for something the device does on its own thread; the deadline only keeps a broken
// device from hanging the run.
bool waitFor(const std::function<bool()>& condition)
{
    // Checks every 5 ms until the condition holds or 30 s pass.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(WaveOutSdl, SoundsFinishInTheOrderTheyWereQueued)
{
    SdlSession sdl;
    ASSERT_TRUE(sdl.audio()) << "SDL_AUDIODRIVER=dummy expected";
    WaveOutSdl out(sdl);
    ASSERT_TRUE(out.open(pcmFormat()));
    const Bytes first(2400, 0x80), second(2400, 0x90); // 0.3 s each
    out.prepare(0, first);
    out.prepare(1, second);

    // Both buffers are queued before either plays out, so the order of finishing is the device's
    // own.
    ASSERT_TRUE(out.write(0));
    ASSERT_TRUE(out.write(1));
    EXPECT_FALSE(out.write(0)) << "a buffer still queued cannot be queued again";
    EXPECT_FALSE(out.isDone(1));
    // At 0.3 s each, the first ends well before the second.
    ASSERT_TRUE(waitFor([&] { return out.isDone(0); }));
    EXPECT_FALSE(out.isDone(1)) << "the second sound is still to play";
    ASSERT_TRUE(waitFor([&] { return out.isDone(1); }));
    EXPECT_TRUE(out.write(0)) << "played to its end, it may be written again";
    out.close();
}

TEST(WaveOutSdl, AResetMarksEveryQueuedSoundDone)
{
    SdlSession sdl;
    WaveOutSdl out(sdl);
    ASSERT_TRUE(out.open(pcmFormat(1, 16, 2)));
    const Bytes longSound(8000 * 4 * 2 + 3, 0); // two seconds and a part frame
    out.prepare(4, longSound);
    out.prepare(5, longSound);
    // Each buffer lasts over two seconds, so both are still queued when reset runs.
    ASSERT_TRUE(out.write(4));
    ASSERT_TRUE(out.write(5));
    EXPECT_FALSE(out.isDone(5));
    out.reset();
    // Reset marks them done at once, with no wait.
    EXPECT_TRUE(out.isDone(4));
    EXPECT_TRUE(out.isDone(5));
    EXPECT_FALSE(out.write(6)) << "never prepared";
    // After unprepare the number is no longer known, so write refuses it as it does 6.
    out.unprepare(4);
    EXPECT_FALSE(out.write(4));
}

TEST(WaveOutSdl, OpensOnlyPcmItCanPlayAndOnlyOnce)
{
    SdlSession sdl;
    WaveOutSdl out(sdl);
    // Float samples, 24 bits, zero channels and a 10-byte record shorter than 16 bytes are each
    // refused.
    EXPECT_FALSE(out.open(pcmFormat(3, 32))) << "float samples are not PCM";
    EXPECT_FALSE(out.open(pcmFormat(1, 24)));
    EXPECT_FALSE(out.open(pcmFormat(1, 8, 0)));
    EXPECT_FALSE(out.open(Bytes(10, 0)));
    ASSERT_TRUE(out.open(pcmFormat()));
    EXPECT_FALSE(out.open(pcmFormat())) << "the device is taken";
    out.close();
    // Once closed, write fails and any buffer reads as done.
    EXPECT_FALSE(out.write(0));
    EXPECT_TRUE(out.isDone(0));
    EXPECT_TRUE(out.open(pcmFormat()));
}

TEST(PcmStreamSdl, PullsFramesOnlyWhileRunning)
{
    SdlSession sdl;
    PcmStreamSdl stream(sdl);
    std::atomic<std::size_t> pulled{0};
    // The callback writes into the buffer it is given and adds count to pulled.
    ASSERT_TRUE(stream.open(22050, 2, [&](float* frames, std::size_t count) {
        frames[0] = 0.0f;
        pulled += count;
    }));
    EXPECT_EQ(pulled.load(), 0u) << "opened stopped";
    stream.run(true);
    ASSERT_TRUE(waitFor([&] { return pulled.load() > 0; }));
    stream.run(false);
    stream.lock(); // once locked, no pull is running or starts
    const std::size_t seen = pulled.load();
    stream.unlock();
    stream.close();
    // After close no pull adds to the count taken under the lock.
    EXPECT_EQ(pulled.load(), seen);
    EXPECT_FALSE(stream.isOpen());
}

// Without any audio driver nothing opens, and nothing fails loudly.
TEST(SdlSession, NoSoundCardMeansSilence)
{
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the pointer getenv returns may not survive the setenv below.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlSession sdl;
        EXPECT_FALSE(sdl.audio());
        WaveOutSdl out(sdl);
        EXPECT_FALSE(out.open(pcmFormat()));
        EXPECT_FALSE(out.write(0));
        PcmStreamSdl stream(sdl);
        EXPECT_FALSE(stream.open(44100, 2, [](float*, std::size_t) {}));
        // Calls on an unopened stream do nothing.
        stream.run(true);
        stream.lock();
        stream.unlock();
    }
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace zx
