/*
 * Checks that recordSolution turns a parsed solution into demo input bytes, a report count,
 * per-step callbacks and an optional failure with its place in the text. solutionOf parses the
 * text and fails the test on any parse error. replay feeds recorded bytes back through startLevel,
 * startClock and onTickMessage with the DemoInput as driver. That lets a test compare the
 * GameState the recorder saw after each step with the state at the same tick of the replay. A
 * parameterised suite builds a four-row level for each failing case and checks the line, column
 * and message of the failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/sim/clock.h"
#include "game/sim/demo_input.h"
#include "game/sim/level_start.h"
#include "game/solution/solution_player.h"
#include "game/solution/solution_text.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// EXPECT rather than ASSERT because gtest's fatal assertions need a function returning void; on
// errors the test is marked failed but still gets whatever solution the parser built.
Solution solutionOf(const char* text)
{
    SolutionParse p = parseSolution(text);
    EXPECT_TRUE(p.errors.empty()) << text;
    return p.solution;
}

// What a step left behind, to compare a recording with its replay.
struct Snapshot {
    std::int32_t tickCount, playerX, playerY, playerHeading, walkBlocked, score;
    std::array<std::int32_t, 6> keys;
    std::array<std::int32_t, 6> padlocksOpened;
    std::vector<Robot> robots;
    // The defaulted comparison checks every member in declaration order, so Robot must itself be
    // equality-comparable for this to compile.
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshotOf(const GameState& g)
{
    return {g.tickCount, g.playerX, g.playerY,        g.playerHeading, g.walkBlocked,
            g.score,     g.keys,    g.padlocksOpened, g.robots};
}

// Plays recorded input the way the game plays a demonstration, calling `atTick` after every
// report. Returns how the run ended and after how many reports.
std::pair<TickEnd, std::int32_t> replay(const Level& level, std::uint32_t seed, const std::vector<std::uint8_t>& bytes,
                                        const std::function<void(const GameState&)>& atTick)
{
    GameState g;
    newGame(g);
    g.level = level;
    RandomState random;
    // Seeding happens before startLevel so every number the level draws comes from the same seed
    // the recording used; the tests pass the seed written in the solution text.
    seedRandom(random, seed);
    auto demo = std::make_unique<DemoInput>();
    std::copy(bytes.begin(), bytes.end(), demo->bytes.begin());
    // The length, not the buffer size, tells the demo driver how many of the copied bytes are
    // valid input.
    demo->length = static_cast<std::int32_t>(bytes.size());
    NullLevelMusic music;
    startLevel(g, random, music);
    GameClock clock;
    NullClockPorts quiet;
    ClockPorts ports = quiet.ports();
    InputState input;
    SimSettings settings;
    startClock(clock, true, settings, input, ports);
    TickContext t{g, input, random, settings};
    TickOutputPort output;
    TickDrivers drivers{output, nullptr, demo.get()};
    std::int32_t reports = 0;
    TickEnd end = TickEnd::None;
    // Stops at the first report that ends the run, or after DemoInputSize reports, so input that
    // never reaches an end cannot loop forever.
    while (end == TickEnd::None && reports < DemoInputSize) {
        end = onTickMessage(clock, t, drivers);
        ++reports;
        // Called after every report, including the one that ended the run, so a test also sees the
        // final state.
        atTick(g);
    }
    return {end, reports};
}

TEST(SolutionPlayer, RecordsTheKeysAndWalkBlockedAsEachTickFindsThem)
{
    Level level = test::levelFromRows({"######", "#....#", "######"});
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 4, 1, ItemExit);

    const SolutionRecording run = recordSolution(level, solutionOf("R3"));
    ASSERT_FALSE(run.failure) << run.failure->message;
    // Each walk starts with the key alone; while it lasts walkBlocked is set; arriving clears it.
    std::vector<std::uint8_t> expected;
    // Three fields of eight input bytes each: one press of Right alone, then seven with
    // DemoWalkBlocked added, 24 bytes in all.
    for (int field = 0; field < 3; ++field) {
        expected.push_back(DemoRight);
        expected.insert(expected.end(), 7, DemoRight | DemoWalkBlocked);
    }
    // The input holds only the 24 walking bytes even though the run lasts 49 reports, so the
    // reports after the last walk add no bytes.
    EXPECT_EQ(run.input, expected);
    EXPECT_TRUE(run.reachedExit());
    // 24 ticks of walking, the exit takes him in the 25th, and the level ends 24 reports later.
    EXPECT_EQ(run.reports, 49);
}

TEST(SolutionPlayer, AReplayOfTheRecordingPlaysTheSameGame)
{
    // A yellow robot shut in its own room draws random numbers all the time.
    Level level = test::levelFromRows({
        "############",
        "#.......#..#",
        "#.......#..#",
        "############",
    });
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 2, 1, ItemKey, 0);
    test::putItem(level, 4, 1, ItemPadlock, 0);
    test::putItem(level, 7, 2, ItemExit);
    test::putRobot(level, 10, 1, ActorYellowRobot, DirDown);

    // Reaching for the key turns the walk back, so the next walk needs a fresh key press.
    std::vector<Snapshot> afterSteps;
    // The five steps trace as: grab R takes the key at (2, 1) without moving, R1 and R2 pass the
    // padlock at x 4, and D1 and R3 end on the exit at (7, 2).
    const SolutionRecording run =
        recordSolution(level, solutionOf("seed 9 grab R R1 R2 D1 R3"), {},
                       [&](const SolutionStep&, const GameState& g) { afterSteps.push_back(snapshotOf(g)); });
    ASSERT_FALSE(run.failure) << run.failure->message;
    ASSERT_EQ(afterSteps.size(), 5u);
    EXPECT_EQ(afterSteps[0].playerX, 1);
    EXPECT_EQ(afterSteps[0].keys[0], 1);
    EXPECT_EQ(afterSteps[2].padlocksOpened[0], 1);
    // A byte with only DemoWalkBlocked set followed by Right alone is the release and fresh press
    // the comment above asks for.
    const std::vector<std::uint8_t> releaseThenPress{DemoWalkBlocked, DemoRight};
    EXPECT_NE(std::search(run.input.begin(), run.input.end(), releaseThenPress.begin(), releaseThenPress.end()),
              run.input.end());

    std::size_t next = 0;
    const auto [end, reports] = replay(level, 9, run.input, [&](const GameState& g) {
        // Snapshots are matched by tickCount, so next only advances when the replay reaches the
        // tick at which a recorded step ended; checking next afterwards proves every step was met,
        // in order.
        if (next < afterSteps.size() && g.tickCount == afterSteps[next].tickCount) {
            EXPECT_EQ(snapshotOf(g), afterSteps[next]) << "after step " << next;
            ++next;
        }
    });
    EXPECT_EQ(next, afterSteps.size());
    EXPECT_EQ(end, TickEnd::Exit);
    EXPECT_EQ(reports, run.reports);
}

TEST(SolutionPlayer, GrabTakesTheItemAndDropLaysAMineInFront)
{
    Level level = test::levelFromRows({"#####", "#...#", "#...#", "#####"});
    test::putPlayerStart(level, 1, 1, DirRight);
    // The bomb lies right of the start, so grab R picks it up while Pelko stays at x 1.
    test::putItem(level, 2, 1, ItemBomb, 0);
    test::putItem(level, 3, 2, ItemExit);

    std::vector<GameState> after;
    const SolutionRecording run = recordSolution(level, solutionOf("grab R drop D1 R2"), {},
                                                 [&](const SolutionStep&, const GameState& g) { after.push_back(g); });
    ASSERT_FALSE(run.failure) << run.failure->message;
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0].bombs, 1);
    EXPECT_EQ(after[0].playerX, 1);
    EXPECT_EQ(after[1].bombs, 0);
    // Pelko still faces right after the grab, so the mine lands on (2, 1), where the bomb was
    // taken from.
    EXPECT_TRUE(isExplosiveBomb(fieldCell(after[1].level, 2, 1)));
    EXPECT_TRUE(run.reachedExit());
}

// A line and column of 0 mark a failure that belongs to the whole run rather than to one step, as
// in NoExit and ShutExit.
struct FailingRun {
    const char* name;
    std::vector<const char*> rows;
    std::function<void(Level&)> place;
    const char* solution;
    int line;
    int column;
    const char* message;
};

class SolutionPlayerFailures : public ::testing::TestWithParam<FailingRun> {};

TEST_P(SolutionPlayerFailures, NameTheStepAndWhatWentWrong)
{
    const FailingRun& c = GetParam();
    std::vector<std::string_view> rows(c.rows.begin(), c.rows.end());
    // Only the first four rows are used, so every case must give at least four.
    Level level = test::levelFromRows({rows[0], rows[1], rows[2], rows[3]});
    test::putPlayerStart(level, 1, 1, DirRight);
    // Items are placed after the start so a case can put them next to Pelko without the start
    // overwriting them.
    c.place(level);

    const SolutionRecording run = recordSolution(level, solutionOf(c.solution));
    ASSERT_TRUE(run.failure);
    EXPECT_FALSE(run.reachedExit());
    EXPECT_EQ(run.failure->at.line, c.line);
    EXPECT_EQ(run.failure->at.column, c.column);
    EXPECT_NE(run.failure->message.find(c.message), std::string::npos) << run.failure->message;
}

const std::vector<const char*> Room{"######", "#....#", "#....#", "######"};

INSTANTIATE_TEST_SUITE_P(
    Cases, SolutionPlayerFailures,
    ::testing::Values(
        FailingRun{"Wall", Room, [](Level&) {}, "R3 R1", 1, 4, "R1: Pelko cannot walk right (a wall"},
        FailingRun{"LockedPadlock", Room, [](Level& l) { test::putItem(l, 3, 1, ItemPadlock, 2); }, "R2", 1, 1,
                   "the walk was turned back"},
        FailingRun{
            "Hole", {"######", "#.. .#", "#....#", "######"}, [](Level&) {}, "R2", 1, 1, "Pelko fell into a hole"},
        FailingRun{"NoBomb", Room, [](Level&) {}, "drop", 1, 1, "no bomb was dropped"},
        FailingRun{"GrabAtAWall", Room, [](Level&) {}, "R3 grab R", 1, 4, "cannot reach right"},
        FailingRun{"NoExit", Room, [](Level&) {}, "R2", 0, 0, "has not reached an open exit"},
        FailingRun{"ShutExit", Room,
                   [](Level& l) {
                       // The exit lies on R2's path, yet the mission keeps it shut, so the run
                       // ends with the same message as when there is no exit at all.
                       test::putItem(l, 3, 1, ItemExit);
                       l.mission = 0x10032; // collect one red diamond
                   },
                   "R2", 0, 0, "has not reached an open exit"},
        FailingRun{"PastTheExit", Room, [](Level& l) { test::putItem(l, 2, 1, ItemExit); }, "\nR2", 2, 1,
                   "leaving by the exit after 1 of 2 fields"},
        FailingRun{"TimeLimit", Room,
                   [](Level& l) {
                       // The exit sits off R3's path, and the failure is placed on R3 at column 9
                       // rather than on the wait before it.
                       test::putItem(l, 4, 2, ItemExit);
                       l.timeLimitMs = 1000; // 21 ticks of 48 ms
                   },
                   "wait 15 R3", 1, 9, "the time limit is exceeded"}),
    [](const ::testing::TestParamInfo<FailingRun>& p) { return std::string(p.param.name); });

} // namespace
} // namespace zx
