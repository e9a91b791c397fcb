/*
 * Tests MusicFluidSynth, which renders a MIDI file with a General MIDI sound font into a
 * PulledPcmStream. openMidi starts the synthesiser, whose font may still be loading, and
 * waitForSynth waits until it is ready or has failed. play then renders, and the end of the piece
 * reaches MusicEndNotice, which posts to the MainQueue and delivers only on drain. The fixture
 * skips every test when findSoundFont finds no font, and it writes a one-note tune in plain and
 * RMID form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/audio/fluidsynth/music_fluidsynth.h"
#include "game/audio/fluidsynth/sound_font.h"
#include "game/audio/sdl/pcm_stream_sdl.h"
#include "tests/support/main_queue.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Middle C for one quarter note at 120 beats a minute: half a second of music.
const Bytes OneNote{
    'M',  'T',  'h',  'd',  0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 15, 0x00, 0xC0, 0x00, // piano
    0x00, 0x90, 0x3C, 0x64,                                                                                   // C on
    0x60, 0x80, 0x3C, 0x40, // C off after a quarter
    0x00, 0xFF, 0x2F, 0x00, // end of track
};
// Frames asked for in each pump.
constexpr std::size_t Block = 1024;
// The piece lasts half a second, which is half the synthesiser's sample rate in frames.
constexpr std::size_t PieceFrames = MusicFluidSynth::SampleRate / 2;

Bytes wrappedInRmid(const Bytes& midi)
{
    Bytes out;
    putTag(out, "RIFF", 4);
    // The RIFF size counts the RMID tag (4 bytes) and the data chunk header (8 bytes) plus the
    // MIDI bytes, which follow unchanged.
    putU32(out, static_cast<std::uint32_t>(4 + 8 + midi.size()));
    putTag(out, "RMID", 4);
    putTag(out, "data", 4);
    putU32(out, static_cast<std::uint32_t>(midi.size()));
    out.insert(out.end(), midi.begin(), midi.end());
    return out;
}

using test::MainQueue; // the end of a piece arrives through it

class MusicFluidSynthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!soundFont) GTEST_SKIP() << "no General MIDI sound font installed";
        notice.setPost(queue.poster());
        notice.setDeliver([this] { ++ends; });
        writeFileReplacing(dir / "tune.mid", OneNote);
        writeFileReplacing(dir / "tune.rmi", wrappedInRmid(OneNote));
    }

    // Pulls blocks until the piece's end was noticed (or far longer than the piece lasts).
    std::size_t playToEnd(std::vector<float>* sound = nullptr)
    {
        std::size_t frames = 0;
        // Capped at twenty piece lengths so that a missing end cannot loop forever.
        while (frames < 20 * PieceFrames) {
            // Adds the frames pump actually returned.
            frames += output.pump(Block, sound);
            queue.drain();
            // Compares against the count saved at the last return, so each call waits for one new
            // end.
            if (ends > endsBefore) break;
        }
        endsBefore = ends;
        return frames;
    }

    // Initialised before midi, which is built from it; when it is empty, SetUp skips the test.
    std::optional<std::filesystem::path> soundFont = findSoundFont(nullptr);
    test::TempDir dir;
    MainQueue queue;
    MusicEndNotice notice;
    int ends = 0;
    int endsBefore = 0;
    PulledPcmStream output;
    MusicFluidSynth midi{output, notice, soundFont};
};

TEST_F(MusicFluidSynthTest, PlaysThePieceToItsEndAndSaysSoOnce)
{
    ASSERT_TRUE(midi.openMidi((dir / "tune.mid").string()));
    ASSERT_TRUE(midi.waitForSynth());
    // Opening alone produces no frames.
    EXPECT_EQ(output.pump(Block), 0u) << "nothing plays before play";
    midi.play(PlayNotify, 0, 0);
    std::vector<float> sound;
    const std::size_t frames = playToEnd(&sound);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(frames, PieceFrames);
    // The end is noticed after at least the note's half second, but within twice that.
    EXPECT_LT(frames, 2 * PieceFrames);
    const float loudest = std::abs(
        *std::max_element(sound.begin(), sound.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(loudest, 0.01f) << "the note was heard";

    // Rendering on after the end tells nothing more.
    for (int i = 0; i < 50; ++i) output.pump(Block);
    queue.drain();
    EXPECT_EQ(ends, 1);
}

TEST_F(MusicFluidSynthTest, TheVolumeScalesTheSynthesisersGainEvenBeforeItIsThere)
{
    midi.setVolume(50); // the synthesiser is not made yet: kept for it
    // -1 shows that no synthesiser gain exists yet, while the 50 is kept for later.
    EXPECT_EQ(midi.synthGain(), -1.0f);
    ASSERT_TRUE(midi.openMidi((dir / "tune.mid").string()));
    ASSERT_TRUE(midi.waitForSynth());
    // FluidSynth's own default gain is 0.2; the slider scales that.
    EXPECT_FLOAT_EQ(midi.synthGain(), 0.2f * 0.25f);
    midi.setVolume(100);
    EXPECT_FLOAT_EQ(midi.synthGain(), 0.2f);

    // At volume 0 the piece still plays and still ends exactly once.
    midi.setVolume(0);
    midi.play(PlayNotify, 0, 0);
    std::vector<float> sound;
    playToEnd(&sound);
    EXPECT_EQ(ends, 1);
    const float loudest = std::abs(
        *std::max_element(sound.begin(), sound.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LT(loudest, 1.0f / 32768.0f) << "0 % is silent: below the smallest step of a 16-bit output";
}

TEST_F(MusicFluidSynthTest, PlayingFromTheStartPlaysItAgain)
{
    ASSERT_TRUE(midi.openMidi((dir / "tune.rmi").string())) << "wrapped in RMID";
    ASSERT_TRUE(midi.waitForSynth());
    midi.play(PlayNotify, 0, 0);
    playToEnd();
    ASSERT_EQ(ends, 1);
    // After the end the tick has passed 90; PlayFrom then rewinds it to 0 and arms a fresh end, so
    // a second end arrives.
    EXPECT_GT(midi.currentTick(), 90);
    midi.play(PlayNotify | PlayFrom, 0, 0);
    EXPECT_EQ(midi.currentTick(), 0);
    const std::size_t again = playToEnd();
    EXPECT_EQ(ends, 2);
    EXPECT_GE(again, PieceFrames);
}

TEST_F(MusicFluidSynthTest, APauseHoldsThePlaceAndDropsAnEndOnItsWay)
{
    ASSERT_TRUE(midi.openMidi((dir / "tune.mid").string()));
    ASSERT_TRUE(midi.waitForSynth());
    midi.play(PlayNotify, 0, 0);
    // Renders about half the piece and then pauses.
    for (std::size_t f = 0; f < PieceFrames / 2; f += Block) output.pump(Block);
    midi.pause();
    const std::int32_t pausedAt = midi.currentTick();
    EXPECT_GT(pausedAt, 0);
    EXPECT_EQ(output.pump(Block), 0u) << "the output stops with the pause";
    // The tick stays where the pause left it.
    EXPECT_EQ(midi.currentTick(), pausedAt);

    // Playing on finishes the rest only: less than the whole piece.
    midi.play(PlayNotify, 0, 0);
    const std::size_t rest = playToEnd();
    EXPECT_EQ(ends, 1);
    // Only the remaining part plays, so the count stays under one piece length.
    EXPECT_LT(rest, PieceFrames);

    // An end reached just before a pause is not delivered after it.
    midi.play(PlayNotify | PlayFrom, 0, 0);
    // Two piece lengths reach the end; the pause before the drain drops that end, so ends stays 1.
    for (std::size_t f = 0; f < 2 * PieceFrames; f += Block) output.pump(Block);
    midi.pause();
    queue.drain();
    EXPECT_EQ(ends, 1);
}

TEST_F(MusicFluidSynthTest, TunesPlayUnderTheNamesTheUserGaveThem)
{
    // The setting holds the path as UTF-8, the file system's own bytes for these names.
    for (const std::string name : {"Ren\xC3\xA9.mid", "\xE6\x97\xA5\xE6\x9C\xAC/\xE6\x9B\xB2.rmi"}) {
        SCOPED_TRACE(name);
        // Creates the subfolder that the second name contains.
        std::filesystem::create_directories((dir / name).parent_path());
        writeFileReplacing(dir / name, name.ends_with(".rmi") ? wrappedInRmid(OneNote) : OneNote);
        ASSERT_TRUE(midi.openMidi((dir / name).string()));
        ASSERT_TRUE(midi.waitForSynth());
        midi.play(PlayNotify, 0, 0);
        EXPECT_GE(playToEnd(), PieceFrames);
        // Closed before the next name; the two names give two ends.
        midi.close();
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(MusicFluidSynthTest, OnlyMidiFilesOpen)
{
    writeFileReplacing(dir / "noise.mid", Bytes(200, 0x55));
    Bytes wave;
    putTag(wave, "RIFF", 4);
    putU32(wave, 4);
    putTag(wave, "WAVE", 4);
    writeFileReplacing(dir / "sound.wav", wave);
    // An empty path, a missing file, bytes that are not MIDI and a RIFF WAVE header are all
    // refused, and each leaves the output closed and a later play silent.
    for (const std::string& path :
         {std::string(), (dir / "missing.mid").string(), (dir / "noise.mid").string(), (dir / "sound.wav").string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(midi.openMidi(path));
        EXPECT_FALSE(output.isOpen());
        midi.play(PlayNotify, 0, 0);
        EXPECT_EQ(output.pump(Block), 0u);
    }
    // Without a font, even a valid tune is refused.
    MusicFluidSynth withoutFont(output, notice, std::nullopt);
    EXPECT_FALSE(withoutFont.openMidi((dir / "tune.mid").string()));
    // None of that needed the synthesiser.
    EXPECT_FALSE(midi.synthStarted());
}

TEST_F(MusicFluidSynthTest, TheSoundFontLoadsWhenThePieceOpensAndAPlayAskedMeanwhileStartsOnceItIsThere)
{
    EXPECT_FALSE(midi.synthStarted()) << "made with the device";
    ASSERT_TRUE(midi.openMidi((dir / "tune.mid").string()));
    // openMidi is what starts the synthesiser.
    EXPECT_TRUE(midi.synthStarted());
    // Asked at once, whether or not the font is there yet: the piece plays from its start.
    midi.play(PlayNotify, 0, 0);
    // The tick can be read before the font is ready.
    EXPECT_GE(midi.currentTick(), 0);
    ASSERT_TRUE(midi.waitForSynth());
    std::vector<float> sound;
    const std::size_t frames = playToEnd(&sound);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(frames, PieceFrames);
    EXPECT_TRUE(std::any_of(sound.begin(), sound.end(), [](float s) { return std::abs(s) > 0.01f; }));
}

TEST_F(MusicFluidSynthTest, ASoundFontThatDoesNotLoadLeavesTheMusicSilentAndOpensNothingMore)
{
    // 4096 bytes that are not a sound font.
    writeFileReplacing(dir / "broken.sf2", Bytes(4096, 0x11));
    MusicFluidSynth broken(output, notice, dir / "broken.sf2");
    broken.openMidi((dir / "tune.mid").string()); // true while the font still loads
    // The failure shows in waitForSynth; a play then yields only silence, and later opens fail.
    EXPECT_FALSE(broken.waitForSynth());
    broken.play(PlayNotify, 0, 0);
    std::vector<float> sound;
    for (int i = 0; i < 20; ++i) output.pump(Block, &sound);
    EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(broken.openMidi((dir / "tune.mid").string()));
    EXPECT_FALSE(output.isOpen());
}

TEST_F(MusicFluidSynthTest, OurOwnTunesSound)
{
    const char* data = std::getenv("ZARNIX_DATA_DIR");
    // Skipped when the game's data directory variable is unset or its tunes are absent.
    if (data == nullptr || !std::filesystem::exists(std::filesystem::path(data) / "Media" / "Canyon.mid"))
        GTEST_SKIP() << "the game's data is not built";
    // Each of two of the game's own tunes plays for two seconds, and its tick must advance and its
    // sound pass 0.01.
    for (const char* tune : {"Canyon.mid", "Zarnix2.mid"}) {
        SCOPED_TRACE(tune);
        ASSERT_TRUE(midi.openMidi((std::filesystem::path(data) / "Media" / tune).string()));
        ASSERT_TRUE(midi.waitForSynth());
        midi.play(PlayNotify, 0, 0);
        std::vector<float> sound;
        for (std::size_t f = 0; f < 2 * MusicFluidSynth::SampleRate; f += Block) output.pump(Block, &sound);
        EXPECT_GT(midi.currentTick(), 0);
        EXPECT_TRUE(std::any_of(sound.begin(), sound.end(), [](float s) { return std::abs(s) > 0.01f; }));
        midi.close();
    }
}

TEST_F(MusicFluidSynthTest, TheEndArrivesFromASoundCardsThread)
{
    SdlSession sdl;
    ASSERT_TRUE(sdl.audio()) << "SDL_AUDIODRIVER=dummy expected";
    PcmStreamSdl card(sdl);
    // Renders on the SDL card's own thread; the end still arrives only through queue.drain.
    MusicFluidSynth onCard(card, notice, soundFont);
    ASSERT_TRUE(onCard.openMidi((dir / "tune.mid").string()));
    onCard.play(PlayNotify, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ends == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        queue.drain();
    }
    EXPECT_EQ(ends, 1);
    onCard.close();
}

} // namespace
} // namespace zx
