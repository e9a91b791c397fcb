/*
 * Tests the game's sound effect files as renderSoundEffect and encodeWave produce them. All must
 * share sound 0's PCM format, stay short, loud and unclipped, and differ from one another. The
 * soundgen tool must write them byte for byte the same, and SoX, when installed, must read their
 * length correctly. Every sound is rendered and encoded once into a static cache shared by all
 * tests, and parsed reads one back through parseWave. The level and fingerprint measures work on
 * samples as doubles from -1 to 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <sys/wait.h>

#include "game/audio/sound_effects.h"
#include "game/audio/wave_file.h"
#include "tests/support/temp_dir.h"
#include "tools/soundgen/sound_recipes.h"
#include "tools/soundgen/wave_writer.h"

namespace zx {
namespace {

using namespace soundgen;

std::vector<Bytes> renderAll()
{
    std::vector<Bytes> files;
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) files.push_back(encodeWave(renderSoundEffect(n)));
    return files;
}

const std::vector<Bytes>& soundFiles()
{
    // Rendered on first use and kept for the rest of the test run.
    static const std::vector<Bytes> files = renderAll();
    return files;
}

std::vector<double> samplesOf(const WaveSound& sound)
{
    std::vector<double> out;
    // Each pair of bytes is a little-endian signed 16-bit value, scaled so that -32768 becomes
    // -1.0. A trailing odd byte is dropped.
    for (std::size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(sound.samples[i] | (sound.samples[i + 1] << 8));
        out.push_back(s / 32768.0);
    }
    return out;
}

// A file that fails to parse is reported with its name and yields an empty sound, so the caller's
// own checks fail in its place.
WaveSound parsed(std::int32_t n)
{
    const auto sound = parseWave(soundFiles()[static_cast<std::size_t>(n)]);
    EXPECT_TRUE(sound.has_value()) << SoundFileNames[static_cast<std::size_t>(n)];
    return sound ? *sound : WaveSound{};
}

std::uint32_t u32(const Bytes& b, std::size_t at)
{
    // A little-endian 32-bit read. The top byte is widened first so that its 24-bit shift is done
    // in unsigned arithmetic.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// The device is opened once with sound 0's format and every sound is written to it unconverted.
TEST(SoundEffectFiles, AllArePcmInSoundZerosFormat)
{
    const WaveSound first = parsed(0);
    // A 16-byte fmt chunk holds bytes per second at offset 8 and block align at offset 12. For
    // mono 16-bit sound at 22050 Hz, these are 44100 and 2.
    ASSERT_EQ(first.format.size(), 16u);
    EXPECT_EQ(waveFormatTag(first.format), WaveFormatPcm);
    const std::uint32_t blockAlign = waveChannels(first.format) * waveBitsPerSample(first.format) / 8u;
    EXPECT_EQ(u32(first.format, 8), waveSamplesPerSec(first.format) * blockAlign) << "bytes per second";
    EXPECT_EQ(first.format[12] | (first.format[13] << 8), blockAlign);
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) {
        const WaveSound s = parsed(n);
        EXPECT_EQ(s.format, first.format) << SoundFileNames[static_cast<std::size_t>(n)];
        EXPECT_EQ(s.samples.size() % blockAlign, 0u) << "whole sample frames";
        const Bytes& file = soundFiles()[static_cast<std::size_t>(n)];
        // The RIFF size at offset 4 counts everything after the RIFF id and the size field itself,
        // hence the file size minus 8.
        EXPECT_EQ(u32(file, 4), file.size() - 8) << "the RIFF size covers the file exactly";
    }
}

// Measures over all samples: the length in seconds, the peak and RMS in full-scale units, the
// count of samples at the limit, and the louder of the first and last sample.
struct Levels {
    double seconds = 0, peak = 0, rms = 0, firstAndLast = 0;
    std::size_t clipped = 0;
};

Levels levelsOf(const WaveSound& sound)
{
    const std::vector<double> x = samplesOf(sound);
    Levels l;
    l.seconds = static_cast<double>(x.size()) / waveSamplesPerSec(sound.format);
    double sum = 0;
    for (double v : x) {
        l.peak = std::max(l.peak, std::fabs(v));
        sum += v * v;
        // 32767/32768 is the largest positive value, so this counts 32767, -32767 and -32768.
        if (std::fabs(v) >= 32767.0 / 32768.0) ++l.clipped;
    }
    // An empty sound leaves every measure at zero.
    l.rms = x.empty() ? 0 : std::sqrt(sum / static_cast<double>(x.size()));
    if (!x.empty()) l.firstAndLast = std::max(std::fabs(x.front()), std::fabs(x.back()));
    return l;
}

// Short enough for a tick's event, loud enough to hear, and free of the clicks a sound makes
// when it starts or stops away from silence or runs into the limits of the format.
TEST(SoundEffectFiles, AreShortAudibleAndClean)
{
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) {
        SCOPED_TRACE(SoundFileNames[static_cast<std::size_t>(n)]);
        const Levels l = levelsOf(parsed(n));
        // The sound must last from 50 ms to 1 s. Its peak must exceed 0.4 and its RMS 0.05 of full
        // scale, no sample may be clipped, and both ends must lie below 1 percent.
        EXPECT_GT(l.seconds, 0.05);
        EXPECT_LT(l.seconds, 1.0);
        EXPECT_GT(l.peak, 0.4);
        EXPECT_GT(l.rms, 0.05);
        EXPECT_EQ(l.clipped, 0u);
        EXPECT_LT(l.firstAndLast, 0.01);
    }
}

// A coarse print of a sound: loudness and zero crossings in 20 ms frames, which tells a clunk from
// a chime or a hiss. Two sounds that are really one would lie close together.
std::vector<std::array<double, 2>> fingerprint(const WaveSound& sound)
{
    const std::vector<double> x = samplesOf(sound);
    // Integer division, so 22050 Hz gives 441-sample frames. The last frame may be shorter and is
    // averaged over its own length.
    const std::size_t frame = waveSamplesPerSec(sound.format) / 50;
    std::vector<std::array<double, 2>> out;
    for (std::size_t start = 0; start < x.size(); start += frame) {
        const std::size_t end = std::min(x.size(), start + frame);
        double sum = 0;
        std::size_t crossings = 0;
        for (std::size_t i = start; i < end; ++i) {
            sum += x[i] * x[i];
            // Crossings are counted only between samples of the same frame.
            if (i > start && (x[i] >= 0) != (x[i - 1] >= 0)) ++crossings;
        }
        const auto count = static_cast<double>(end - start);
        out.push_back({std::sqrt(sum / count), static_cast<double>(crossings) / count});
    }
    return out;
}

// Returns the mean, over frames, of the absolute differences in RMS and in crossing rate. The
// shorter print is padded with silent frames, so a sound that runs on adds the whole value of each
// extra frame.
double distance(const std::vector<std::array<double, 2>>& a, const std::vector<std::array<double, 2>>& b)
{
    const std::size_t frames = std::max(a.size(), b.size());
    double sum = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::array<double, 2> p = i < a.size() ? a[i] : std::array<double, 2>{0, 0};
        const std::array<double, 2> q = i < b.size() ? b[i] : std::array<double, 2>{0, 0};
        sum += std::fabs(p[0] - q[0]) + std::fabs(p[1] - q[1]);
    }
    return sum / static_cast<double>(frames);
}

TEST(SoundEffectFiles, DifferFromEachOther)
{
    std::vector<std::vector<std::array<double, 2>>> prints;
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) prints.push_back(fingerprint(parsed(n)));
    for (std::size_t a = 0; a < prints.size(); ++a) {
        for (std::size_t b = a + 1; b < prints.size(); ++b) {
            // Each unordered pair is compared once.
            EXPECT_GT(distance(prints[a], prints[b]), 0.05) << SoundFileNames[a] << " and " << SoundFileNames[b];
        }
    }
}

TEST(SoundEffectFiles, FingerprintSeesASoundInAnotherLevel)
{
    // The measure above must not call a sound and a slightly quieter copy of it different.
    Signal quieter = renderSoundEffect(8);
    // Scaling by 0.9 lowers each frame's RMS by a tenth and leaves the signs, and so the
    // crossings, nearly untouched. The distance is then about a tenth of the mean frame RMS, and
    // it must stay under the 0.05 used above.
    for (float& v : quieter) v *= 0.9f;
    const auto original = parseWave(encodeWave(renderSoundEffect(8)));
    const auto copy = parseWave(encodeWave(quieter));
    ASSERT_TRUE(original && copy);
    EXPECT_LT(distance(fingerprint(*original), fingerprint(*copy)), 0.05);
}

int run(const std::string& command)
{
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    // A command that did not exit normally, such as one killed by a signal, gives -1. Its output
    // is discarded.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SoundEffectFiles, ToolWritesEverySoundUnderItsName)
{
    test::TempDir dir;
    ASSERT_EQ(run(std::string(ZX_SOUNDGEN_PATH) + " " + dir.path().string()), 0);
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) {
        const auto name = SoundFileNames[static_cast<std::size_t>(n)];
        const auto written = readFileBytes(dir / name);
        ASSERT_TRUE(written.has_value()) << name;
        // Matching the in-process render shows that the tool and this code produce identical
        // bytes.
        EXPECT_EQ(*written, soundFiles()[static_cast<std::size_t>(n)]) << name << ": the same sound on every build";
    }
}

// SoX, a standard tool, reads every file and finds the length we wrote.
TEST(SoundEffectFiles, SoxReadsThem)
{
    // command -v succeeds only when sox is on the path.
    if (run("command -v sox") != 0) GTEST_SKIP() << "no sox";
    test::TempDir dir;
    for (std::int32_t n = 0; n < SoundEffectCount; ++n) {
        const auto file = dir / SoundFileNames[static_cast<std::size_t>(n)];
        ASSERT_TRUE(writeFileReplacing(file, soundFiles()[static_cast<std::size_t>(n)]));
        // sox --i -D prints the duration in seconds. Merging stderr means an error text is read in
        // place of a number and fails the comparison.
        FILE* pipe = ::popen(("sox --i -D " + file.string() + " 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::array<char, 64> line{};
        const bool got = std::fgets(line.data(), line.size(), pipe) != nullptr;
        EXPECT_EQ(::pclose(pipe), 0) << file;
        ASSERT_TRUE(got);
        // Must be within a millisecond of the length computed from the sample count.
        EXPECT_NEAR(std::atof(line.data()), levelsOf(parsed(n)).seconds, 1e-3) << file;
    }
}

} // namespace
} // namespace zx
