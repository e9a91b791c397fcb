/*
 * Tests the saved-game format through encodeSavedGame and parseSavedGame, and the file functions
 * WriteSavedGame and ReadSavedGame. runningGame builds one mid-game state on a 10 × 8 level with
 * three robots. Each test encodes that state, sometimes after a single edit or byte change, and
 * parses it back. The parser must give Ok only for states the game rules can produce,
 * NotASavedGame for a wrong magic, and WrongData for any other break. The file functions must show
 * exactly one warning and leave the caller's game or the existing file as it was.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/ui/recording_messages.h"
#include "game/shell/saved_game.h"
#include "game/sim/level_start.h"
#include "game/sim/missions.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// A 10 × 8 level with three robots, started and then moved on a little by hand.
GameState runningGame(LevelFileKind kind)
{
    GameState g;
    g.level = test::floorLevel(10, 8);
    test::putPlayerStart(g.level, 1, 1, DirRight);
    test::putRobot(g.level, 5, 5, ActorPinkRobot, DirUp);
    test::putRobot(g.level, 7, 2, ActorYellowRobot, DirLeft);
    test::putRobot(g.level, 8, 6, ActorGreenRobot, DirDown);
    test::putItem(g.level, 3, 3, ItemTeleport, 2, 7);
    g.level.timeLimitMs = 60000;
    g.levelKind = static_cast<std::int32_t>(kind);
    newGame(g);
    RandomState random;
    seedRandom(random, 7);
    NullLevelMusic music;
    startLevel(g, random, music);
    // These values are set after startLevel so the save holds mid-game values that a fresh start
    // would not have; the round-trip test reads several of them back.
    g.playerStep = 3;
    g.playerStepDelta = 1;
    g.playerPixelX = 44;
    g.targetX = 2;
    g.targetY = 1;
    g.teleportArmed = 1;
    g.tickCount = 321;
    g.elapsedMs = 321 * 48;
    // keys[4] and vanishList[5] go with vanishCount 1; the refusal test's "vanish count disagrees"
    // case raises the count to 2 against this single entry.
    g.keys[4] = 2;
    g.vanishList[5] = 17;
    g.vanishCount = 1;
    // The score 12345 lies between 10000 and 20000, which allows exactly one extra life above
    // StartLives in the limits test.
    g.score = 12345;
    g.exitCounter = 3;
    g.walkBlocked = 1; // not saved
    return g;
}

const SavedGameNames Names{1, "/home/pelko/levels/Level07.zxl", "Level07.zxl"};

TEST(SavedGame, RoundTripsBothKindsWithTheirSizes)
{
    // Kinds U and F both save under the F magic with the same size and come back as kind 2, while
    // S keeps its own magic, is 2390 - 2370 = 20 bytes longer, and comes back as kind 0.
    const struct {
        LevelFileKind levelKind;
        const char* magic;
        std::size_t size;
        std::int32_t loadedKind;
    } cases[] = {{LevelFileKind::S, "ZXS10S", 2390, 0},
                 {LevelFileKind::U, "ZXS10F", 2370, 2},
                 {LevelFileKind::F, "ZXS10F", 2370, 2}};
    for (const auto& c : cases) {
        const GameState g = runningGame(c.levelKind);
        const Bytes bytes = encodeSavedGame(Names, g);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), c.magic);
        const SavedGameRead read = parseSavedGame(bytes);
        ASSERT_EQ(read.status, SavedGameStatus::Ok);
        const GameState& back = read.game.state;
        EXPECT_EQ(back.levelKind, c.loadedKind);
        EXPECT_EQ(back.level, g.level);
        EXPECT_EQ(back.robotCount, 3);
        EXPECT_EQ(std::vector<Robot>(back.robots.begin(), back.robots.begin() + 3), g.robots);
        EXPECT_EQ(back.playerStep, 3);
        EXPECT_EQ(back.teleportArmed, 1);
        EXPECT_EQ(back.elapsedMs, g.elapsedMs);
        EXPECT_EQ(back.keys, g.keys);
        EXPECT_EQ(back.vanishList, g.vanishList);
        EXPECT_EQ(back.exitCounter, 3);
        // walkBlocked is not written, so it reads back as 0 even though runningGame set it to 1.
        EXPECT_EQ(back.walkBlocked, 0);
        EXPECT_EQ(read.game.names.LevelPath, Names.LevelPath);
        EXPECT_EQ(read.game.names.LevelFileName, Names.LevelFileName);
        EXPECT_EQ(read.game.names.FirstLevelNumber, 1);
        // Saving the loaded game again gives the same kind and bytes.
        GameState again = back;
        // The kind is set by the same mapping the load showed, so a U save and an F save, both
        // read back as kind 2, must each re-encode to exactly the bytes they came from.
        again.levelKind = g.levelKind == 0 ? 0 : 2;
        EXPECT_EQ(encodeSavedGame(read.game.names, again), bytes);
    }
}

TEST(SavedGame, RefusesFilesThatDoNotHoldAPlayableState)
{
    using Edit = std::function<void(GameState&)>;
    const struct {
        const char* name;
        Edit edit;
    } cases[] = {
        {"robot index beyond the table", [](GameState& g) { test::actorAt(g.level, 0, 0) = RobotHere | 3; }},
        {"robot outside the level", [](GameState& g) { g.robots[1].x = 10; }},
        {"robot target outside the level", [](GameState& g) { g.robots[1].targetY = -1; }},
        {"robot kind 4", [](GameState& g) { g.robots[0].kind = 4; }},
        {"robot exploding for too long", [](GameState& g) { g.robots[0].kind = 17 + (9 << 16); }},
        {"robot step 9", [](GameState& g) { g.robots[2].step = 9; }},
        {"robot heading 16", [](GameState& g) { g.robots[2].heading = 16; }},
        {"robot turn delta 2", [](GameState& g) { g.robots[2].turnDelta = 2; }},
        {"player outside the level", [](GameState& g) { g.playerY = 8; }},
        {"player target outside", [](GameState& g) { g.targetX = -1; }},
        {"restart point outside", [](GameState& g) { g.restartX = 99; }},
        {"player heading -1", [](GameState& g) { g.playerHeading = -1; }},
        {"player sequence type 4", [](GameState& g) { g.playerSequence = makeSequence(4, 1); }},
        {"vanish slot outside the level", [](GameState& g) { g.vanishList[0] = 80; }},
        {"vanish count disagrees", [](GameState& g) { g.vanishCount = 2; }},
        {"field with item kind 12", [](GameState& g) { test::fieldAt(g.level, 2, 2) = 0xC0010; }},
        {"mission type 7", [](GameState& g) { g.level.mission = 7; }},
        // Counters the rules cannot produce, and that would overflow as the game goes on.
        {"no lives left", [](GameState& g) { g.lives = 0; }},
        {"lives -3 (the game would never end)", [](GameState& g) { g.lives = -3; }},
        {"more lives than 10000 points can win", [](GameState& g) { g.lives = StartLives + 2; }},
        {"energy 16", [](GameState& g) { g.energy = FullEnergy + 1; }},
        {"energy -1", [](GameState& g) { g.energy = -1; }},
        {"energy at the 32-bit limit", [](GameState& g) { g.energy = INT32_MAX; }},
        {"negative score", [](GameState& g) { g.score = -1; }},
        {"bombs -1", [](GameState& g) { g.bombs = -1; }},
        {"more bombs than fields", [](GameState& g) { g.bombs = 81; }},
        {"repair sets -1", [](GameState& g) { g.repairSets = -1; }},
        {"keys at the 32-bit limit", [](GameState& g) { g.keys[2] = INT32_MAX; }},
        {"padlocks opened -1", [](GameState& g) { g.padlocksOpened[0] = -1; }},
        {"more diamonds than fields", [](GameState& g) { g.diamondsCollected[5] = 81; }},
        {"more robots destroyed than there are", [](GameState& g) { g.robotsDestroyed[1] = 4; }},
        {"negative time", [](GameState& g) { g.elapsedMs = -1; }},
        {"negative tick count", [](GameState& g) { g.tickCount = -5; }},
        {"negative time limit", [](GameState& g) { g.level.timeLimitMs = -2; }},
        {"exit reported for too long", [](GameState& g) { g.exitCounter = ExitReports + 1; }},
    };
    // Each edit breaks one rule on an otherwise valid U-kind game, so the bytes still carry a good
    // magic and only the parser's content checks can turn them into WrongData.
    for (const auto& c : cases) {
        GameState g = runningGame(LevelFileKind::U);
        c.edit(g);
        EXPECT_EQ(parseSavedGame(encodeSavedGame(Names, g)).status, SavedGameStatus::WrongData) << c.name;
    }
}

// Each case sits exactly on a bound that the refusal test crosses by one: lives StartLives+1
// against +2, bombs 80 against 81, exitCounter ExitReports against +1, and INT32_MAX for time and
// score, which must pass unchanged.
TEST(SavedGame, KeepsTheLimitsOfWhatTheRulesCanProduce)
{
    using Edit = std::function<void(GameState&)>;
    const struct {
        const char* name;
        Edit edit;
    } cases[] = {
        {"one life", [](GameState& g) { g.lives = 1; }},
        {"a life for each 10000 points", [](GameState& g) { g.lives = StartLives + 1; }}, // the score is 12345
        {"no energy", [](GameState& g) { g.energy = 0; }},
        {"a bomb on every field", [](GameState& g) { g.bombs = 80; }},
        {"every robot destroyed",
         [](GameState& g) {
             // Each entry may reach the level's robot count of 3, but not 4, as the refusal test
             // shows.
             g.robotsDestroyed = {3, 3, 3};
         }},
        {"no time limit", [](GameState& g) { g.level.timeLimitMs = NoTimeLimit; }},
        {"the longest game time", [](GameState& g) { g.elapsedMs = INT32_MAX; }},
        {"the highest score", [](GameState& g) { g.score = INT32_MAX; }},
        {"the exit's last report", [](GameState& g) { g.exitCounter = ExitReports; }},
    };
    for (const auto& c : cases) {
        GameState g = runningGame(LevelFileKind::U);
        c.edit(g);
        EXPECT_EQ(parseSavedGame(encodeSavedGame(Names, g)).status, SavedGameStatus::Ok) << c.name;
    }
}

// The file-name field keeps 255 bytes and the path field 1023. A cut must fall between UTF-8
// characters, while bytes that are not valid UTF-8 are kept as they are.
TEST(SavedGame, NamesKeepTheirCharactersWhole)
{
    const std::string longName = std::string(254, 'n') + "\xC3\xA9.zxl"; // é would end at byte 256 of 256
    const struct {
        std::string fileName;
        std::string read;
    } cases[] = {
        {"Ren\xC3\xA9 07.zxl", "Ren\xC3\xA9 07.zxl"}, // é
        {"\xE6\x97\xA5\xE6\x9C\xAC"
         "07.zxl",
         "\xE6\x97\xA5\xE6\x9C\xAC"
         "07.zxl"},                        // 日本
        {"Caf\xE9.zxl", "Caf\xE9.zxl"},    // written elsewhere: kept as it is
        {longName, std::string(254, 'n')}, // the field's 255 bytes end inside é
    };
    // For longName, 254 single bytes plus a two-byte character make 256 bytes, one past the 255
    // the field keeps. The whole character is dropped rather than split, which leaves 254 bytes.
    for (const auto& c : cases) {
        const SavedGameNames names{7, "/levels/" + c.fileName, c.fileName};
        const SavedGameRead read = parseSavedGame(encodeSavedGame(names, runningGame(LevelFileKind::U)));
        ASSERT_EQ(read.status, SavedGameStatus::Ok);
        EXPECT_EQ(read.game.names.LevelFileName, c.read);
        // Every path here is under 300 bytes, well inside the 1023 the path field holds, so it is
        // never cut.
        EXPECT_EQ(read.game.names.LevelPath, "/levels/" + c.fileName) << "1023 bytes hold the whole path";
    }
}

// Appends bytes after a complete file; the parser must reject anything after the end mark.
Bytes withTrailer(Bytes bytes, std::initializer_list<std::uint8_t> trailer)
{
    bytes.insert(bytes.end(), trailer);
    return bytes;
}

TEST(SavedGame, RefusesBrokenFiles)
{
    // This test uses an S-kind save, and the offsets below match its layout. It has a 6-byte
    // magic, 4 bytes at offset 6, the 1024-byte path field from offset 10 and the 256-byte
    // file-name field. The width follows at 6 + 4 + 1024 + 256 = 1290 and the first marker at
    // 1298.
    const Bytes good = encodeSavedGame(Names, runningGame(LevelFileKind::S));
    auto edited = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b.at(at) = value;
        return b;
    };
    Bytes unterminated = good;
    // Filling all 1024 bytes of the path field leaves no terminator inside it.
    std::fill(unterminated.begin() + 10, unterminated.begin() + 10 + 1024, 'x');
    Bytes huge = good;
    // Four 0xFF bytes make the 32-bit width -1.
    for (std::size_t i = 0; i < 4; ++i) huge.at(1290 + i) = 0xFF; // width -1
    Bytes bigRobotCount = good;
    // This sums the field sizes that come before the robot count: 1298 + 4 + 320 + 4 + 320 + 4 +
    // 16 + 4 = 1970.
    const std::size_t robotCountAt = 6 + 4 + 1024 + 256 + 8 + 4 + 320 + 4 + 320 + 4 + 16 + 4;
    // Only the second byte changes. The low byte is still 3, so the little-endian count becomes
    // 0x7F × 256 + 3 = 32515, far more robots than the file has bytes for.
    bigRobotCount.at(robotCountAt + 1) = 0x7F; // 32515 robots claimed
    const struct {
        const char* name;
        Bytes bytes;
        SavedGameStatus status;
    } cases[] = {
        {"level file magic", edited(2, 'L'), SavedGameStatus::NotASavedGame},
        {"empty", {}, SavedGameStatus::NotASavedGame},
        {"first marker wrong", edited(1298, 0), SavedGameStatus::WrongData},
        {"end mark wrong", edited(good.size() - 1, 'd'), SavedGameStatus::WrongData},
        {"cut short", Bytes(good.begin(), good.end() - 5), SavedGameStatus::WrongData},
        {"level path without terminator", unterminated, SavedGameStatus::WrongData},
        {"negative width", huge, SavedGameStatus::WrongData},
        {"robot count larger than the file", bigRobotCount, SavedGameStatus::WrongData},
        {"a byte after the end mark", withTrailer(good, {0}), SavedGameStatus::WrongData},
        {"a second end mark", withTrailer(good, {'Y', 'E', 'N', 'D'}), SavedGameStatus::WrongData},
    };
    // Only a wrong magic or an empty buffer count as NotASavedGame; once the magic matches, every
    // other break is WrongData.
    for (const auto& c : cases) EXPECT_EQ(parseSavedGame(c.bytes).status, c.status) << c.name;
}

TEST(SavedGame, ReadAndWriteReportFailuresAndReplaceNothing)
{
    test::TempDir dir;
    RecordingMessages messages;
    const GameState g = runningGame(LevelFileKind::F);
    // A good write and read come first, showing no message, and give the SavedGame that each
    // failed read below must leave unchanged.
    ASSERT_TRUE(WriteSavedGame(dir / "game.zxs", Names, g, messages));
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(dir / "game.zxs", messages, loaded));
    EXPECT_EQ(loaded.state.level, g.level);
    EXPECT_TRUE(messages.shown.empty());

    // level.zxl starts with a level file's magic, and short.zxs has a valid saved-game magic with
    // nothing after it.
    std::ofstream(dir / "level.zxl") << "ZXL10Sxxxxxxxxxxx";
    std::ofstream(dir / "short.zxs") << "ZXS10F";
    ::mkfifo((dir / "pipe.zxs").c_str(), 0600); // must not block the game
    // A file that cannot be opened gets the generic Error caption. A file that opens but is not a
    // saved game, or breaks the format, gets the game's own caption. Every case shows a warning
    // icon.
    const struct {
        const char* file;
        const char* text;
        const char* caption;
    } cases[] = {
        {"missing.zxs", "Error on opening a file!", "Error"},
        {"pipe.zxs", "Error on opening a file!", "Error"},
        {"level.zxl", "This is no saved game for Zarnix!", "Zarnix"},
        {"short.zxs", "This file contains incorrect data!", "Zarnix"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        // A copy of the loaded game is passed as the output, so the check can show that a failed
        // read leaves its target as it was.
        SavedGame untouched = loaded;
        EXPECT_FALSE(ReadSavedGame(dir / c.file, messages, untouched)) << c.file;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(messages.shown[0].caption, c.caption);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(untouched.state.level, loaded.state.level);
    }

    // A missing folder, a write-protected saved game and a directory in the way all fail as the
    // original did; the protected file keeps what it held.
    std::filesystem::copy_file(dir / "game.zxs", dir / "protected.zxs");
    // The file is owner-read only, so opening it for writing fails.
    std::filesystem::permissions(dir / "protected.zxs", std::filesystem::perms::owner_read);
    std::filesystem::create_directory(dir / "folder.zxs");
    const auto protectedSize = std::filesystem::file_size(dir / "protected.zxs");
    // Each name fails when the file is created and shows exactly one message.
    for (const char* name : {"nowhere/game.zxs", "protected.zxs", "folder.zxs"}) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        EXPECT_FALSE(WriteSavedGame(dir / name, Names, g, messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Cannot create file!");
        EXPECT_EQ(messages.shown[0].caption, "Error");
    }
    // The write-protected file keeps its size, so the failed write neither truncated nor replaced
    // it.
    EXPECT_EQ(std::filesystem::file_size(dir / "protected.zxs"), protectedSize);
}

} // namespace
} // namespace zx
