/*
 * Tests recorded input ("demonstrations"): how a demo path comes from a level path, how the byte
 * format is parsed and written, how a file is loaded with its error reporting and seeding, how
 * recorded bytes become input flags each tick, and how input is recorded back into bytes. Data
 * goes from file bytes through parseDemonstration into a DemoInput and a seeded RandomState.
 * applyDemoInput then turns the byte at g.tickCount into key flags, and demoInputByte and
 * recordDemoInput work the other way. The seed has to be set before startLevel so that the robots'
 * waits are the first numbers drawn from it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "common/ui/recording_messages.h"
#include "game/sim/demo_file.h"
#include "tests/support/level_builder.h"
#include "tests/support/sim_harness.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// A demonstration file as bytes: magic, L, seed, then the given input bytes.
Bytes demoBytes(std::int32_t recorded, std::uint32_t seed, std::size_t present, const char* magic = "ZXDMO1")
{
    Bytes out;
    // The header is the 6-byte tag, then L and the seed as 4 bytes each, 14 bytes in all. Every
    // size check below adds input bytes to that 14.
    putTag(out, magic, 6);
    putU32(out, static_cast<std::uint32_t>(recorded));
    putU32(out, seed);
    // Input byte i is i % 251 + 1, so the values run from 1 to 251 and are never zero. Byte 250 is
    // 251 and byte 251 wraps to 1. Because no real input byte is zero, the checks can tell played
    // input apart from cleared buffer bytes.
    for (std::size_t i = 0; i < present; ++i) out.push_back(static_cast<std::uint8_t>(i % 251 + 1));
    return out;
}

// Writes raw bytes with no header of its own. The temporary stream is closed at the end of the
// statement, so the file is complete before any later load reads it.
void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(DemonstrationPath, ReplacesTheLastFourCharacters)
{
    // demonstrationPathFor drops the last four characters and appends ".dmo". A path of at least
    // four characters is required, so ".zxl" works but "zxl" and "" give no path. "Level01"
    // becomes "Lev" + ".dmo".
    const struct {
        const char* level;
        const char* demo; // nullptr: no demonstration file
    } cases[] = {
        {"Level01.zxl", "Level01.dmo"},
        {"levels/Level02.zxl", "levels/Level02.dmo"},
        {"MINE.ZXL", "MINE.dmo"},
        {"Level01", "Lev.dmo"}, // four characters, whatever they are
        {".zxl", ".dmo"},
        {"zxl", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto path = demonstrationPathFor(c.level);
        // A null expected demo marks the cases where no path may be produced.
        if (c.demo == nullptr) {
            EXPECT_FALSE(path.has_value()) << c.level;
        } else {
            ASSERT_TRUE(path.has_value()) << c.level;
            EXPECT_EQ(path->string(), c.demo);
        }
    }
}

TEST(DemonstrationParse, PlaysOnlyTheBytesThatAreThereUpToTwentyThousand)
{
    // The played count is the smallest of L, the input bytes present, and 20000. A negative L
    // plays nothing. So L 50 with 7 bytes plays 7, and L 30000 with 25000 bytes plays 20000.
    const struct {
        const char* name;
        Bytes bytes;
        bool ok;
        std::int32_t played;
    } cases[] = {
        {"as claimed", demoBytes(3, 9, 3), true, 3},
        {"bytes beyond L are ignored", demoBytes(3, 9, 10), true, 3},
        {"shorter than claimed", demoBytes(50, 9, 7), true, 7},
        {"no input at all", demoBytes(0, 9, 0), true, 0},
        {"negative L", demoBytes(-5, 9, 10), true, 0},
        {"L beyond the buffer", demoBytes(30000, 9, 25000), true, 20000},
        {"the largest L", demoBytes(0x7FFFFFFF, 9, 4), true, 4},
        {"wrong magic", demoBytes(3, 9, 3, "ZXDMO2"), false, 0},
        {"level file", demoBytes(3, 9, 3, "ZXL10U"), false, 0},
        {"magic only", Bytes{'Z', 'X', 'D', 'M', 'O', '1'}, false, 0},
        {"no seed", Bytes{'Z', 'X', 'D', 'M', 'O', '1', 3, 0, 0, 0, 9}, false, 0},
        {"empty", Bytes{}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoInput input;
        // The buffer starts full of non-zero bytes at full length, so the checks show that parsing
        // overwrites both the length and every byte.
        input.bytes.fill(0xEE); // a previous demonstration
        input.length = DemoInputSize;
        const DemoParse parsed = parseDemonstration(c.bytes, input);
        EXPECT_EQ(parsed.ok, c.ok);
        // A failed parse also leaves length 0. "no seed" fails because 6 + 4 + 1 bytes is shorter
        // than the 14-byte header.
        EXPECT_EQ(input.length, c.played);
        for (std::int32_t i = 0; i < c.played; ++i)
            ASSERT_EQ(input.bytes[static_cast<std::size_t>(i)], i % 251 + 1) << i;
        // Every byte past the played count must be zero, including on failure, so nothing from an
        // earlier demonstration can replay.
        for (std::size_t i = static_cast<std::size_t>(c.played); i < input.bytes.size(); ++i)
            ASSERT_EQ(input.bytes[i], 0) << "nothing of the previous demonstration remains, byte " << i;
        // The seed is only defined for a successful parse.
        if (c.ok) {
            EXPECT_EQ(parsed.seed, 9u);
        }
    }
}

TEST(DemonstrationFile, WritesWhatItReads)
{
    test::TempDir dir;
    const std::vector<std::uint8_t> input{0x01, 0x08, 0x48, 0x00, 0xA0};
    // writeDemonstration returns success and writes the header followed by the input as given.
    ASSERT_TRUE(writeDemonstration(dir / "a.dmo", 0xDEADBEEF, input));
    // 14 header bytes plus 5 input bytes make a 19-byte file.
    EXPECT_EQ(std::filesystem::file_size(dir / "a.dmo"), 14u + input.size());

    DemoInput read;
    RandomState random;
    RecordingMessages messages;
    // loadDemonstrationFile takes the .dmo path itself, whereas loadDemonstration below derives it
    // from a level path.
    ASSERT_EQ(loadDemonstrationFile(dir / "a.dmo", true, messages, read, random), LevelLoadResult::Loaded);
    ASSERT_EQ(read.length, 5);
    EXPECT_TRUE(std::equal(input.begin(), input.end(), read.bytes.begin()));
    RandomState expected;
    // Loading must leave the random state exactly as seeding with the stored seed would.
    seedRandom(expected, 0xDEADBEEF);
    EXPECT_EQ(random.state, expected.state);

    // A recording longer than the game plays is stored up to what it plays.
    const std::vector<std::uint8_t> longInput(25000, 0x04);
    // encodeDemonstration stores at most 20000 input bytes, so 25000 recorded bytes give 14 +
    // 20000 bytes.
    const Bytes encoded = encodeDemonstration(1, longInput);
    EXPECT_EQ(encoded.size(), 14u + 20000u);
    DemoInput capped;
    EXPECT_TRUE(parseDemonstration(encoded, capped).ok);
    EXPECT_EQ(capped.length, 20000);
}

// Three kinds of failure are covered: a missing file, a path too short for a name, and a directory
// all give CannotOpen, while a bad tag gives WrongData. Only CannotOpen with report set shows the
// warning.
TEST(DemonstrationLoad, FailuresGiveTheLoadResultAndOnlyAnOpenFailureSpeaks)
{
    test::TempDir dir;
    writeBytes(dir / "bad.dmo", demoBytes(3, 9, 3, "ZXDMOX"));
    writeBytes(dir / "good.dmo", demoBytes(3, 9, 3));
    const struct {
        const char* name;
        std::filesystem::path level;
        bool report;
        LevelLoadResult result;
        bool message;
    } cases[] = {
        {"missing, reported", dir / "none.zxl", true, LevelLoadResult::CannotOpen, true},
        {"missing, quiet", dir / "none.zxl", false, LevelLoadResult::CannotOpen, false},
        {"path too short", "zxl", true, LevelLoadResult::CannotOpen, true},
        {"a directory", dir / "sub.zxl", true, LevelLoadResult::CannotOpen, true},
        {"wrong magic", dir / "bad.zxl", true, LevelLoadResult::WrongData, false},
        {"good", dir / "good.zxl", true, LevelLoadResult::Loaded, false},
    };
    // Creating "sub.dmo" as a directory means "sub.zxl" maps to something that exists but cannot
    // be opened as a file.
    std::filesystem::create_directory(dir / "sub.dmo");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        DemoInput input;
        RandomState random;
        // The known seed lets each case check whether loading reseeded the random state.
        seedRandom(random, 12345);
        const LevelLoadResult result = loadDemonstration(c.level, c.report, messages, input, random);
        EXPECT_EQ(result, c.result);
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Error on opening a file!");
            EXPECT_EQ(messages.shown[0].caption, "Error");
            EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        RandomState untouched;
        seedRandom(untouched, 12345);
        if (result == LevelLoadResult::Loaded) {
            EXPECT_NE(random.state, untouched.state);
            EXPECT_EQ(input.length, 3);
        } else {
            // A failed load leaves both the random state and the input length untouched.
            EXPECT_EQ(random.state, untouched.state) << "a failed load does not seed";
            EXPECT_EQ(input.length, 0);
        }
    }
}

TEST(DemonstrationLoad, SeedsBeforeTheLevelStartsSoTheRobotsWaitsAreItsFirstDraws)
{
    test::TempDir dir;
    writeBytes(dir / "Level05.dmo", demoBytes(0, 4242, 0));
    GameState g;
    g.level = test::floorLevel(20, 20);
    test::putPlayerStart(g.level, 10, 10, DirDown);
    // Three robots, so startLevel should take exactly three draws.
    test::putRobot(g.level, 3, 4, ActorPinkRobot, DirLeft);
    test::putRobot(g.level, 3, 1, ActorYellowRobot, DirUp);
    test::putRobot(g.level, 7, 0, ActorGreenRobot, DirRight);

    RandomState random;
    seedRandom(random, 1); // the program's own seed, replaced by the demonstration's
    DemoInput input;
    RecordingMessages messages;
    // Loading happens before startLevel, so the demonstration's seed is in place when the robots
    // draw their waits.
    ASSERT_EQ(loadDemonstration(dir / "Level05.zxl", true, messages, input, random), LevelLoadResult::Loaded);
    NullLevelMusic music;
    startLevel(g, random, music);

    RandomState expected;
    seedRandom(expected, 4242);
    ASSERT_EQ(g.robots.size(), 3u);
    // Each robot's wait is the next draw modulo 8, taken in the order of g.robots.
    for (const Robot& r : g.robots) EXPECT_EQ(r.wait, nextRandom(expected) % 8);
    // Equal states after three draws show that startLevel drew nothing besides the waits.
    EXPECT_EQ(random.state, expected.state);
}

// ---- Tick step 3 ----------------------------------------------------------------------------------

TEST(DemonstrationInput, EachBitSetsItsFlagAndEverythingElseIsCleared)
{
    // The expected result for one byte: each of the eight bits maps to one flag, and bit 0x40 maps
    // to walkBlocked rather than to a key.
    struct Flags {
        bool right, left, up, down, shift, space;
        std::int32_t walkBlocked;
        bool escape;
    };
    const struct {
        std::uint8_t byte;
        Flags flags;
    } cases[] = {
        {0x00, {false, false, false, false, false, false, 0, false}},
        {0x01, {true, false, false, false, false, false, 0, false}},
        {0x02, {false, true, false, false, false, false, 0, false}},
        {0x04, {false, false, true, false, false, false, 0, false}},
        {0x08, {false, false, false, true, false, false, 0, false}},
        {0x10, {false, false, false, false, true, false, 0, false}},
        {0x20, {false, false, false, false, false, true, 0, false}},
        {0x40, {false, false, false, false, false, false, 1, false}},
        {0x80, {false, false, false, false, false, false, 0, true}},
        {0x48, {false, false, false, true, false, false, 1, false}},
        {0xFF, {true, true, true, true, true, true, 1, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        GameState g;
        // walkBlocked starts at the opposite of the expected value, so the check sees that
        // playback overwrote it.
        g.walkBlocked = c.flags.walkBlocked == 1 ? 0 : 1; // the recording overrides it
        InputState in;
        // What the player pressed himself, and the joystick's last sample.
        in.keyRight = in.keyLeft = in.keyUp = in.keyDown = in.keyShift = in.keySpace = true;
        in.joyRight = in.joyLeft = in.joyUp = in.joyDown = in.joyButton2 = in.joyFirePressed = true;
        RandomState random;
        SimSettings settings;
        TickContext t{g, in, random, settings};
        DemoInput demo;
        demo.bytes[0] = c.byte;
        demo.length = 1;

        applyDemoInput(t, demo);
        EXPECT_EQ(in.keyRight, c.flags.right);
        EXPECT_EQ(in.keyLeft, c.flags.left);
        EXPECT_EQ(in.keyUp, c.flags.up);
        EXPECT_EQ(in.keyDown, c.flags.down);
        EXPECT_EQ(in.keyShift, c.flags.shift);
        EXPECT_EQ(in.keySpace, c.flags.space);
        EXPECT_EQ(g.walkBlocked, c.flags.walkBlocked);
        EXPECT_EQ(in.keyEscape, c.flags.escape);
        // Playback always clears the joystick, because a recorded byte already carries the
        // joystick as keys.
        EXPECT_FALSE(in.joyRight || in.joyLeft || in.joyUp || in.joyDown || in.joyButton2 || in.joyFirePressed);
    }
}

TEST(DemonstrationInput, EscapeIsNeverClearedAndInputEndsWithTheRecording)
{
    GameState g;
    InputState in;
    RandomState random;
    SimSettings settings;
    TickContext t{g, in, random, settings};
    DemoInput demo;
    // Tick 0 plays Escape and tick 1 plays Up; the byte at index 2 lies past the length of 2.
    demo.bytes[0] = 0x80;
    demo.bytes[1] = 0x04;
    demo.bytes[2] = 0x08; // recorded, but beyond L
    demo.length = 2;

    applyDemoInput(t, demo);
    EXPECT_TRUE(in.keyEscape);
    g.tickCount = 1;
    // Tick 1's byte has no Escape bit, yet Escape stays set. Playback can set Escape but never
    // clears it.
    applyDemoInput(t, demo);
    EXPECT_TRUE(in.keyUp);
    EXPECT_TRUE(in.keyEscape) << "only the tick that uses it clears Escape";
    g.tickCount = 2;
    // Escape is cleared by hand here, as the tick that acts on it would do.
    in.keyEscape = false;
    // With tickCount at or past the length, no direction is played, even though a byte is stored
    // there.
    applyDemoInput(t, demo);
    EXPECT_FALSE(in.keyUp || in.keyDown);
    // A tick count past the whole buffer also plays nothing.
    g.tickCount = 25000;
    applyDemoInput(t, demo);
    EXPECT_FALSE(in.keyDown);
}

TEST(DemonstrationInput, DownWithWalkBlockedTurnsAStandingPlayerWithoutWalking)
{
    Level level = test::levelFromRows({"#####", "#...#", "#...#", "#...#", "#####"});
    test::putPlayerStart(level, 2, 1, DirUp);
    test::SimHarness sim(std::move(level));
    DemoInput demo;
    // 0x48 is Down together with the walkBlocked bit.
    demo.bytes.fill(0x48);
    demo.length = 40;
    sim.demo = &demo;

    sim.tick(40);
    // Over 40 ticks he turns to face down but stays on his field with step 0.
    EXPECT_EQ(sim.g.playerHeading, HeadingDown);
    EXPECT_EQ(sim.g.playerX, 2);
    EXPECT_EQ(sim.g.playerY, 1);
    EXPECT_EQ(sim.g.playerStep, 0);

    // The same key without walkBlocked walks.
    demo.bytes.fill(0x08);
    // The length is raised so playback goes on from tick 40, now with plain Down.
    demo.length = DemoInputSize;
    // Eight ticks are one full step, moving him from row 1 to row 2.
    sim.tick(8);
    EXPECT_EQ(sim.g.playerY, 2);
}

// The recorder writes the byte that makes playback set the same flags, whatever the device.
TEST(DemonstrationRecording, EveryByteComesBackAsItWasPlayed)
{
    // Playing each of the 256 bytes and encoding the resulting flags must give back the same byte,
    // so recording and playback agree on every bit.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        GameState g;
        InputState in;
        RandomState random;
        SimSettings settings;
        TickContext t{g, in, random, settings};
        DemoInput demo;
        demo.bytes[0] = static_cast<std::uint8_t>(byte);
        demo.length = 1;
        applyDemoInput(t, demo);
        EXPECT_EQ(demoInputByte(in, g.walkBlocked), byte);
    }

    // The joystick counts as its keys: fire as Space, button 2 as Shift.
    const struct {
        // Each entry presses one joystick input on a fresh InputState and gives the byte it must
        // encode to.
        void (*press)(InputState&);
        std::uint8_t byte;
    } joystick[] = {
        {[](InputState& in) { in.joyRight = true; }, DemoRight},
        {[](InputState& in) { in.joyLeft = true; }, DemoLeft},
        {[](InputState& in) { in.joyUp = true; }, DemoUp},
        {[](InputState& in) { in.joyDown = true; }, DemoDown},
        {[](InputState& in) { in.joyButton2 = true; }, DemoShift},
        {[](InputState& in) { in.joyFirePressed = true; }, DemoSpace},
        {[](InputState& in) { in.joyFireHeld = true; }, 0}, // a held button drops no second bomb
    };
    for (const auto& c : joystick) {
        InputState in;
        c.press(in);
        // walkBlocked is passed as 0, so only the pressed input sets a bit.
        EXPECT_EQ(demoInputByte(in, 0), c.byte);
    }
}

TEST(DemonstrationRecording, KeepsOneByteATickUpToTwentyThousand)
{
    GameState g;
    InputState in;
    RandomState random;
    SimSettings settings;
    TickContext t{g, in, random, settings};
    DemoRecording recording;
    in.keyLeft = true;
    g.walkBlocked = 1;
    // Five more calls than the buffer holds; recording stops at DemoInputSize bytes and ignores
    // the rest.
    for (int i = 0; i < DemoInputSize + 5; ++i) recordDemoInput(t, recording);
    EXPECT_TRUE(recording.full());
    ASSERT_EQ(recording.input.size(), static_cast<std::size_t>(DemoInputSize));
    // Each recorded byte combines the held keys with walkBlocked, here Left plus the walkBlocked
    // bit.
    EXPECT_EQ(recording.input.back(), DemoLeft | DemoWalkBlocked);
}

} // namespace
} // namespace zx
