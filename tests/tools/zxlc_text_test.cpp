/*
 * Tests the text form of levels used by zxlc. buildLevelFromText reads header lines, the map with
 * its legend, and the start, robot, link, cell, patterns and phases lines after it, and reports
 * errors with line and column. levelToText and formatLevelText write a level back so that building
 * that text gives the same file bytes. The tool's build and text commands are tested on files.
 * Most texts are put together by levelText around roomRows, so the line numbers in expected errors
 * follow from that fixed layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "common/level/level_file.h"
#include "common/level/walls.h"
#include "editor/edit_operations.h"
#include "editor/teleport_links.h"
#include "tests/support/level_builder.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tools/zxlc/level_text.h"
#include "tools/zxlc/level_text_build.h"
#include "tools/zxlc/level_to_text.h"

namespace zx {
namespace {

// ---- Texts built in code ------------------------------------------------------------------------

// A 20 × 20 room: Pelko at (2, 2), the exit at (17, 17).
std::vector<std::string> roomRows()
{
    // Each row is a wall, 18 floor fields and a wall; the top and bottom rows are all wall. Twenty
    // fields each way is the smallest size a level may have, as the narrow case below shows.
    std::vector<std::string> rows(20, "#" + std::string(18, '.') + "#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[2][2] = 'S';
    rows[17][17] = 'E';
    return rows;
}

// With a one-line header, the map keyword is line 3, map row y is line 4 + y, and the lines after
// the map start at line 25.
std::string levelText(const std::vector<std::string>& rows, std::string_view lines = "",
                      std::string_view header = "walls 1")
{
    // Lays out the header, a blank line, the map keyword, the rows, a blank line and then the
    // extra lines. A two-line header moves every later line down by one, as in the 'floors' error
    // case.
    std::string text = std::string(header) + "\n\nmap\n";
    for (const std::string& row : rows) text += row + "\n";
    return text + "\n" + std::string(lines);
}

std::string errorsOf(const LevelBuild& build)
{
    std::string out;
    // Each error is formatted with "t" as the file name, one per line. The tests compare the start
    // of this text.
    for (const TextError& e : build.errors) out += formatTextError("t", e) + "\n";
    return out;
}

Level buildOk(const std::string& text)
{
    LevelBuild build = buildLevelFromText(text);
    // EXPECT rather than ASSERT, so the caller still gets whatever level was built and its own
    // checks go on.
    EXPECT_TRUE(build.errors.empty()) << errorsOf(build);
    return build.level;
}

Cell fieldOf(const Level& level, std::int32_t x, std::int32_t y) { return fieldCell(level, x, y); }
Cell actorOf(const Level& level, std::int32_t x, std::int32_t y) { return actorCell(level, x, y); }

// ---- Building -------------------------------------------------------------------------------------

TEST(LevelTextBuild, HeaderLinesSetTheLevelProperties)
{
    // The empty header gives the defaults. "time 2:05" is (2 × 60 + 5) × 1000 = 125000 ms, and
    // "time none" keeps -1. The raw mission case shows that text after ';' is ignored.
    const struct {
        const char* header;
        std::int32_t wallDesign, floorDesign, timeLimitMs;
        std::uint32_t mission;
    } cases[] = {
        {"", 256, 256, -1, 0},
        {"walls 3\nfloors 5\ntime 2:05\nmission destroy 12 green robots", 320, 384, 125000,
         makeMission(MissionDestroyRobots, 3, 12)},
        {"time none\nmission collect 4 orange diamonds", 256, 256, -1, makeMission(MissionCollectDiamonds, 2, 4)},
        {"time 1500 ms\nmission open 999 blue padlocks", 256, 256, 1500, makeMission(MissionOpenPadlocks, 5, 999)},
        {"mission 0x00050032 ; a raw value", 256, 256, -1, 0x00050032},
    };
    for (const auto& c : cases) {
        const Level level = buildOk(levelText(roomRows(), "", c.header));
        EXPECT_EQ(level.wallDesign, c.wallDesign) << c.header;
        EXPECT_EQ(level.floorDesign, c.floorDesign) << c.header;
        EXPECT_EQ(level.timeLimitMs, c.timeLimitMs) << c.header;
        EXPECT_EQ(level.mission, c.mission) << c.header;
    }
}

TEST(LevelTextBuild, WallsJoinTheirNeighbours)
{
    auto rows = roomRows();
    // Row 10 gets walls at x 5 to 7, and (6, 11) is a wall below the middle one. So (6, 10) joins
    // left, right and down, and (5, 10) joins only right.
    rows[10] = "#....###...........#";
    rows[11][6] = '#';
    const Level level = buildOk(levelText(rows));
    const struct {
        std::int32_t x, y;
        std::uint32_t sides;
    } cases[] = {
        {0, 0, WallDown | WallRight},
        {19, 0, WallDown | WallLeft},
        {0, 19, WallUp | WallRight},
        {19, 19, WallUp | WallLeft},
        {7, 0, WallLeft | WallRight},
        {0, 7, WallUp | WallDown},
        {5, 10, WallRight},
        {6, 10, WallLeft | WallRight | WallDown},
        {6, 11, WallUp},
        {0, 10, WallUp | WallDown},
    };
    // The sides are read back through WallSidesForPattern from the pattern the builder chose. The
    // outside of the map counts as no wall, so the corner (0, 0) joins only down and right.
    for (const auto& c : cases)
        EXPECT_EQ(WallSidesForPattern[variant(fieldOf(level, c.x, c.y))], c.sides) << c.x << ", " << c.y;
}

TEST(LevelTextBuild, EveryLegendCharacterPlacesItsElement)
{
    auto rows = roomRows();
    // Rows 4 and 5 hold one of each legend character between the border walls. (18, 5) is 's', and
    // the start line gives its direction.
    rows[4] = "#gyorpbGYORPBijklm.#";
    rows[5] = "#nKWNhH123@*+v<^>Ts#";
    const Level level = buildOk(levelText(rows, "start 18 5 left\n"));
    const Cell row4[] = {0x020000, 0x120000, 0x220000, 0x320000, 0x420000, 0x520000, 0x010000, 0x110000, 0x210000,
                         0x310000, 0x410000, 0x510000, 0x030000, 0x130000, 0x230000, 0x330000, 0x430000};
    // Only bits 16 to 23 of each field are compared. At x 2 to 4 of row 5, 'K', 'W' and 'N' have
    // zero there; their robots are checked in the actor layer instead.
    for (std::int32_t x = 1; x <= 17; ++x) EXPECT_EQ(fieldOf(level, x, 4) & 0x00FF0000, row4[x - 1]) << "column " << x;
    const Cell row5[] = {0x530000, 0,        0,        0,        0x040000, 0x140000, 0x0A0000, 0x1A0000, 0x2A0000,
                         0x080000, 0x180000, 0x0B0000, 0x070000, 0x170000, 0x270000, 0x370000, 0x090000, 0x150000};
    for (std::int32_t x = 1; x <= 18; ++x) EXPECT_EQ(fieldOf(level, x, 5) & 0x00FF0000, row5[x - 1]) << "column " << x;
    EXPECT_EQ(actorOf(level, 2, 5), 0x02u) << "pink robot facing down";
    EXPECT_EQ(actorOf(level, 3, 5), 0x03u);
    EXPECT_EQ(actorOf(level, 4, 5), 0x04u);
    EXPECT_EQ(itemPhase(fieldOf(level, 18, 5)), static_cast<std::uint32_t>(DirLeft));
    // Fields with robots or items on them still have a floor as their ground.
    for (std::int32_t x = 1; x <= 18; ++x) EXPECT_EQ(groundType(fieldOf(level, x, 5)), GroundFloor);
}

TEST(LevelTextBuild, LinesGiveDirectionsRobotsOnItemsAndLinks)
{
    auto rows = roomRows();
    rows[6][6] = 'T';
    rows[12][12] = 'T';
    rows[8][3] = 'r';
    rows[9][3] = 'W';
    // "start up" without coordinates sets Pelko's direction. A robot line on a map robot ('W') may
    // leave out the colour. One on an item field (the key 'r', or a teleport) names the colour.
    const Level level = buildOk(levelText(rows, "start up\n"
                                                "robot 3 8 green right\n"
                                                "robot 3 9 left\n"
                                                "robot 12 12 pink up\n"
                                                "link 6 6 12 12\n"));
    EXPECT_EQ(actorOf(level, 2, 2), 0x21u);
    EXPECT_EQ(itemPhase(fieldOf(level, 2, 2)), static_cast<std::uint32_t>(DirUp));
    EXPECT_EQ(actorOf(level, 3, 8), 0x34u) << "a green robot on the key";
    EXPECT_EQ(itemKind(fieldOf(level, 3, 8)), ItemKey);
    EXPECT_EQ(actorOf(level, 3, 9), 0x13u);
    EXPECT_EQ(actorOf(level, 12, 12), 0x22u) << "a robot on the teleport";
    // The first teleport of a link becomes a start and the second its destination. The link is
    // kept in the start field's actor cell.
    EXPECT_EQ(itemAttr(fieldOf(level, 6, 6)), TeleportIsStart);
    EXPECT_EQ(itemAttr(fieldOf(level, 12, 12)), TeleportIsDestination);
    EXPECT_EQ(actorOf(level, 6, 6), 0x0C0C0000u);
}

TEST(LevelTextBuild, SpecialFieldsMarkTheSidesOfTheirNeighbours)
{
    auto rows = roomRows();
    // (1, 1) lies in the corner, so two of its neighbours are walls, and those get the mark as
    // well.
    rows[1][1] = 'T'; // next to two walls
    const Level level = buildOk(levelText(rows));
    EXPECT_EQ(edgeMark(fieldOf(level, 2, 1), EdgeLeft), EdgeMarkTeleport);
    EXPECT_EQ(edgeMark(fieldOf(level, 1, 0), EdgeDown), EdgeMarkTeleport);
    EXPECT_EQ(edgeMark(fieldOf(level, 0, 1), EdgeRight), EdgeMarkTeleport);
    EXPECT_EQ(edgeMark(fieldOf(level, 1, 2), EdgeUp), EdgeMarkTeleport);
    // (2, 1) borders both the teleport and Pelko's start field, so it carries marks of both kinds.
    EXPECT_EQ(edgeMark(fieldOf(level, 2, 1), EdgeDown), EdgeMarkStartOrExit) << "Pelko's field is (2, 2)";
    EXPECT_EQ(edgeMarks(fieldOf(level, 5, 5)), 0u);
}

TEST(LevelTextBuild, FloorsAndPhasesLeftToChanceComeFromTheSeed)
{
    auto rows = roomRows();
    rows[3][3] = 'i';
    // The expected values come from a generator seeded like the text's "seed 42" and drawn in the
    // builder's order. A floor's pattern is a draw modulo 10.
    RandomState expected{};
    seedRandom(expected, 42);
    const Level level = buildOk(levelText(rows, "", "seed 42"));
    // Grounds are placed column by column: (1, 1) is the first floor, (1, 2) the second.
    EXPECT_EQ(variant(fieldOf(level, 1, 1)), static_cast<std::uint32_t>(nextRandom(expected)) % 10u);
    EXPECT_EQ(variant(fieldOf(level, 1, 2)), static_cast<std::uint32_t>(nextRandom(expected)) % 10u);
    EXPECT_EQ(level, buildOk(levelText(rows, "", "seed 42"))) << "the same text builds the same level";
    EXPECT_NE(level, buildOk(levelText(rows, "", "seed 43")));
}

TEST(LevelTextBuild, PatternAndPhaseGridsFixWhatIsOtherwiseLeftToChance)
{
    auto rows = roomRows();
    rows[3][3] = 'T';
    rows[3][4] = '*';
    std::vector<std::string> patterns(20, std::string(20, '-'));
    std::vector<std::string> phases(20, std::string(20, '-'));
    // Hex digits, so 'f' is 15 and 'b' is 11. A '-' leaves the field to chance and to joining.
    patterns[3][3] = '7';
    patterns[0][5] = 'f'; // a lone wall piece in the top row, which the row would join otherwise
    phases[3][3] = 'f';
    phases[3][4] = 'b';
    std::string text = levelText(rows);
    text += "patterns\n";
    for (const auto& r : patterns) text += r + "\n";
    text += "\nphases\n";
    for (const auto& r : phases) text += r + "\n";
    const Level level = buildOk(text);
    EXPECT_EQ(variant(fieldOf(level, 3, 3)), 7u);
    EXPECT_EQ(variant(fieldOf(level, 5, 0)), 15u) << "its neighbours did not adjust it";
    EXPECT_EQ(variant(fieldOf(level, 4, 0)), 13u) << "nor it them";
    EXPECT_EQ(itemPhase(fieldOf(level, 3, 3)), 15u);
    EXPECT_EQ(itemPhase(fieldOf(level, 4, 3)), 11u);
}

TEST(LevelTextBuild, CellLinesSetExactValuesLast)
{
    const Level level = buildOk(levelText(roomRows(), "cell 5 5 0x00A00013 0x00000000\n"
                                                      "cell 0 0 0x0000002F 0\n"));
    // Cell lines are applied after joining, so their values stay exactly as given, even a wall
    // shape that no neighbour matches.
    EXPECT_EQ(fieldOf(level, 5, 5), 0x00A00013u);
    EXPECT_EQ(fieldOf(level, 0, 0), 0x2Fu) << "not reshaped afterwards";
}

// ---- Errors name the line and column ------------------------------------------------------------------

TEST(LevelTextBuild, ErrorsNameLineAndColumn)
{
    auto rows = roomRows();
    // Returns a copy of the room with the character at (x, y) replaced.
    auto with = [&](std::int32_t x, std::int32_t y, char c) {
        auto r = rows;
        r[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
        return r;
    };
    auto ragged = rows;
    ragged[6].pop_back();
    auto narrow = rows;
    // Removing one column from every row leaves 19 × 20, below the smallest size.
    for (auto& r : narrow) r.erase(5, 1);
    auto withT = with(6, 6, 'T');
    const struct {
        std::string text;
        const char* expected; // "LINE:COLUMN: start of message"
    } cases[] = {
        {levelText(with(4, 7, 'Q')), "t:11:5: unknown map character 'Q'"},
        {levelText(ragged), "t:10:20: this row has 19 fields, the first row 20"},
        {levelText(narrow), "t:3:1: the map is 19 x 20 fields; a level has 20 to 256 fields each way"},
        {levelText(with(9, 9, 'S')), "t:13:10: a second start field with Pelko (the first is at line 6, column 3)"},
        {levelText(rows, "", "walls 6"), "t:1:7: expected a number from 1 to 5, not '6'"},
        {levelText(rows, "", "floors 2\nfloors 3"), "t:2:1: a second 'floors' line (the first is line 1)"},
        {levelText(rows, "", "time 2:5"), "t:1:6: expected none, MINUTES:SECONDS"},
        {levelText(rows, "", "mission collect 3 purple diamonds"), "t:1:19: expected a colour"},
        {levelText(rows, "", "mission destroy 3 pink diamonds"), "t:1:24: expected 'robots'"},
        {levelText(rows, "", "mission open 0 red padlocks"), "t:1:14: expected a number from 1 to 999"},
        {levelText(rows, "", "wals 1"), "t:1:1: unknown line 'wals'"},
        {levelText(rows, "robot 0 0 up\n"), "t:25:1: robots stand on floors"},
        {levelText(rows, "robot 17 17 pink up\n"), "t:25:1: a robot cannot stand on a start field or an exit"},
        {levelText(rows, "robot 5 5 up\n"), "t:25:1: the map shows no robot here"},
        {levelText(with(5, 5, 'K'), "robot 5 5 green up\n"), "t:25:1: the map shows a pink robot here"},
        {levelText(rows, "robot 5 5 up sideways\n"), "t:25:11: expected a robot colour"},
        {levelText(rows, "robot 5 5 pink sideways\n"), "t:25:16: expected a direction"},
        {levelText(rows, "robot 5 25 pink up\n"), "t:25:1: field (5, 25) lies outside the 20 x 20 map"},
        {levelText(rows, "start 5 5 up\n"), "t:25:1: field (5, 5) is no start field"},
        {levelText(with(2, 2, '.'), "start up\n"), "t:25:1: the map has no start field with Pelko"},
        {levelText(rows, "start up\nstart 2 2 down\n"), "t:26:1: a second start line for field (2, 2)"},
        {levelText(withT, "link 6 6 7 7\n"), "t:25:1: a link joins two teleports"},
        {levelText(withT, "link 6 6 6 6\nlink 6 6 6 6\n"), "t:26:1: field (6, 6) is linked already on line 25"},
        {levelText(rows, "cell 1 1 0x10\n"), "t:25:1: expected: cell X Y FIELDVALUE ACTORVALUE"},
        {levelText(rows, "cell 1 1 0x10 0xFFFFFFFFF\n"), "t:25:15: expected a number from 0 to 4294967295"},
        {levelText(rows, "cell 1 1 0x10 0\ncell 1 1 0x10 0\n"), "t:26:1: a second cell line for field (1, 1)"},
        {levelText(rows, "patterns\n" + std::string(20, '-') + "\n"),
         "t:25:1: the patterns grid must have the map's size"},
        {levelText(with(2, 2, '.')), "t:3:1: the game would refuse this level: no player start"},
        {levelText(rows, "cell 4 4 0x00920010 0\n"), "t:25:1: the game would refuse this level: itemAttr 9 at (4, 4)"},
        {levelText(rows, "cell 4 4 0x00000010 0x00000021\n"), "t:25:1: Pelko starts on field (2, 2) already"},
        {levelText(rows, "", "walls row 100"), "t:1:1: wallDesign 100 is none of the designs 1 to 5"},
        {levelText(rows, "", "mission 0x47"), "t:1:1: mission 71 is no mission the game knows"},
        {"walls 1\n", "t: no map"},
    };
    for (const auto& c : cases) {
        const std::string errors = errorsOf(buildLevelFromText(c.text));
        // rfind from position 0 matches only at the very start, so each case checks the first
        // error reported.
        EXPECT_EQ(errors.rfind(c.expected, 0), 0u) << "expected " << c.expected << "\ngot " << errors;
    }
}

TEST(LevelTextBuild, GridCharactersMustFitTheirField)
{
    auto rows = roomRows();
    rows[3][3] = 'k'; // a diamond: 6 phases
    rows[3][4] = '_';
    std::vector<std::string> grid(20, std::string(20, '-'));
    auto textWith = [&](const char* keyword, std::int32_t x, std::int32_t y, char c) {
        auto g = grid;
        g[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
        std::string text = levelText(rows) + keyword + "\n";
        for (const auto& r : g) text += r + "\n";
        return text;
    };
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {textWith("phases", 3, 3, '6'), "t:29:4: expected '-' or a phase from 0 to 5 for 'diamond, orange'"},
        {textWith("phases", 5, 5, '0'), "t:31:6: 'floor' has no animation phase"},
        {textWith("patterns", 5, 5, 'a'), "t:31:6: expected '-' or a pattern from 0 to 9 for this floor"},
        {textWith("patterns", 0, 5, 'g'), "t:31:1: expected '-' or a pattern from 0 to f for this wall"},
        {textWith("patterns", 4, 3, '0'), "t:29:5: an empty field has no pattern"},
    };
    for (const auto& c : cases) {
        const std::string errors = errorsOf(buildLevelFromText(c.text));
        EXPECT_EQ(errors.rfind(c.expected, 0), 0u) << "expected " << c.expected << "\ngot " << errors;
    }
}

TEST(LevelTextBuild, ReportsEveryProblemNotJustTheFirst)
{
    // "sideways" is no known line, which is a parse error, so the build stops before the robot and
    // link lines are checked. Without it, both of those errors are reported.
    const LevelBuild build = buildLevelFromText(levelText(roomRows(), "robot 0 0 up\nlink 1 1 2 2\nsideways\n"));
    EXPECT_EQ(build.errors.size(), 1u) << "a parse error stops before the map is read: " << errorsOf(build);
    const LevelBuild lines = buildLevelFromText(levelText(roomRows(), "robot 0 0 up\nlink 1 1 2 2\n"));
    EXPECT_EQ(lines.errors.size(), 2u) << errorsOf(lines);
}

// ---- Writing levels back as text ------------------------------------------------------------------

// Builds the written text again and demands the same file, byte for byte.
void expectRoundTrip(const Level& level, const char* what)
{
    // The bytes written by encodeLevel are compared, not the levels, so any difference that
    // reaches the file fails the test.
    const std::string text = formatLevelText(levelToText(level));
    const LevelBuild build = buildLevelFromText(text);
    ASSERT_TRUE(build.errors.empty()) << what << "\n" << errorsOf(build) << text;
    EXPECT_EQ(encodeLevel(build.level), encodeLevel(level)) << what << "\n" << text;
}

std::size_t countLines(const std::string& text, std::string_view start)
{
    std::size_t n = 0;
    std::istringstream in(text);
    // Counts the lines that begin with start.
    for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

// A level as the editor's user would make it: random floors and phases from another seed.
Level editorMadeLevel()
{
    // Elements are placed through placeElement, as in the editor, with a generator seeded 99. Its
    // chance floors and phases are therefore not what the builder would draw, so the text must
    // carry them in grids.
    Level level = makeEmptyLevel(24, 20);
    ElementSelection selection;
    RandomState random{};
    seedRandom(random, 99);
    EditContext edit{level, selection, random};
    auto fill = [&](std::int32_t element, std::uint32_t first, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                    std::int32_t y1) {
        selection.element = element;
        selection.firstAttribute[static_cast<std::size_t>(element)] = first;
        // Fills x0..x1 × y0..y1 inclusive, column by column, with the given first attribute.
        for (std::int32_t x = x0; x <= x1; ++x)
            for (std::int32_t y = y0; y <= y1; ++y) placeElement(edit, x, y);
    };
    fill(ElementWall, 0, 0, 0, 23, 19);
    fill(ElementFloor, 0, 1, 1, 22, 18);
    fill(ElementKey, 3, 4, 4, 6, 6);
    fill(ElementBomb, 1, 8, 2, 8, 9);
    fill(ElementTeleport, 0, 10, 10, 12, 10);
    fill(ElementRobot, 1, 11, 10, 11, 10); // takes the middle teleport away
    fill(ElementTeleport, 0, 11, 10, 11, 10);
    // (10, 10) links to (12, 10), and (12, 10) links to itself, which makes two link lines.
    linkTeleport(level, 10, 10, 12, 10);
    linkTeleport(level, 12, 10, 12, 10);
    fill(ElementStart, 0, 2, 2, 3, 3); // Pelko stays on the last of them
    fill(ElementExit, 0, 20, 16, 20, 16);
    level.timeLimitMs = 61000;
    level.mission = makeMission(MissionOpenPadlocks, 3, 1);
    return level;
}

TEST(LevelToText, ALevelBuiltFromTextComesBackAsThatText)
{
    auto rows = roomRows();
    rows[5][5] = 'r';
    rows[6][6] = 'T';
    rows[9][9] = 'T';
    rows[10][3] = 'N';
    rows[3][10] = 's';
    const std::string text = levelText(rows,
                                       "start right\n"
                                       "start 10 3 up\n"
                                       "robot 3 10 left\n"
                                       "robot 9 9 yellow down\n"
                                       "link 6 6 9 9\n",
                                       "walls 2\nfloors 4\ntime 1:30\nmission collect 2 red diamonds");
    const Level level = buildOk(text);
    const std::string written = formatLevelText(levelToText(level));
    // A level built from a text that uses only the legend needs neither grids nor cell lines.
    EXPECT_EQ(countLines(written, "patterns"), 0u) << written;
    EXPECT_EQ(countLines(written, "phases"), 0u) << written;
    EXPECT_EQ(countLines(written, "cell"), 0u) << written;
    // The map block is "map\n" plus 20 rows of 20 fields and a newline each: 4 + 20 × 21 = 424
    // characters. It must appear unchanged in the written text.
    EXPECT_NE(written.find(text.substr(text.find("map\n"), 4 + 20 * 21)), std::string::npos) << "the same map";
    expectRoundTrip(level, "built from text");
}

TEST(LevelToText, AnEditorMadeLevelNeedsGridsButNoCellLines)
{
    const Level level = editorMadeLevel();
    const std::string written = formatLevelText(levelToText(level));
    EXPECT_EQ(countLines(written, "patterns"), 1u) << written;
    EXPECT_EQ(countLines(written, "phases"), 1u) << written;
    EXPECT_EQ(countLines(written, "cell"), 0u) << written;
    EXPECT_EQ(countLines(written, "link"), 2u) << written;
    expectRoundTrip(level, "made in the editor");
}

TEST(LevelToText, ValuesTheLegendCannotShowBecomeCellLines)
{
    Level level = buildOk(levelText(roomRows()));
    Cell& keyOnWall = fieldCell(level, 0, 5);
    // An item on a wall field, which no legend character shows.
    keyOnWall |= makeItem(ItemKey, 2, 3);
    fieldCell(level, 7, 0) = 0x2F; // a wall that joins nothing
    setEdgeMark(fieldCell(level, 9, 9), EdgeLeft, EdgeMarkTeleport);
    actorCell(level, 17, 17) = 0x14;     // a robot on the exit
    actorCell(level, 4, 4) = 0x07080000; // a stale destination
    fieldCell(level, 6, 6) |=
        makeItem(ItemTeleport, TeleportIsDestination, 0); // unmarked neighbours, no start leads here
    level.mission = 0x03E7FF11;                           // bits 8-15 set: only a raw value says so
    level.timeLimitMs = 1234;

    const std::string written = formatLevelText(levelToText(level));
    // Each field the legend cannot show gets exactly one cell line of its own.
    for (const char* line : {"cell 0 5 ", "cell 7 0 ", "cell 9 9 ", "cell 17 17 ", "cell 4 4 ", "cell 6 6 "})
        EXPECT_EQ(countLines(written, line), 1u) << line << "\n" << written;
    EXPECT_EQ(countLines(written, "patterns"), 0u) << "a few cell lines read better than a grid";
    EXPECT_NE(written.find("mission 0x03E7FF11\n"), std::string::npos) << written;
    // 1234 ms is no whole number of seconds, so the time is written in milliseconds.
    EXPECT_NE(written.find("time 1234 ms\n"), std::string::npos) << written;
    expectRoundTrip(level, "with values outside the legend");
}

TEST(LevelToText, ALevelTheGameRefusesIsWrittenButItsBuildSaysWhy)
{
    Level level = buildOk(levelText(roomRows()));
    fieldCell(level, 4, 4) = 0x00920010; // a key of colour 9
    const std::string text = formatLevelText(levelToText(level));
    const LevelBuild build = buildLevelFromText(text);
    // The written text builds with exactly one error, and that error names the refused value; the
    // value itself is kept in a cell line.
    ASSERT_EQ(build.errors.size(), 1u) << text;
    EXPECT_NE(build.errors[0].message.find("itemAttr 9 at (4, 4)"), std::string::npos);
    EXPECT_EQ(text.substr(text.find("cell 4 4")), "cell 4 4 0x00920010 0x00000000\n");
    // Parsing and building as separate steps, with false as buildLevel's second argument, gives
    // back the level unchanged.
    EXPECT_EQ(buildLevel(parseLevelText(text).text, false).level, level) << "without the checks it builds";
}

TEST(LevelToText, AnySmallLevelOfRandomCellsBuildsBackWithoutChecks)
{
    RandomState values{};
    seedRandom(values, 5);
    for (int round = 0; round < 30; ++round) {
        // Sizes run from 3 to 7 by 2 to 5 fields; round 7, for example, gives 5 × 5.
        Level level = makeEmptyLevel(3 + round % 5, 2 + round % 4);
        for (Cell& c : level.fields) {
            const auto r = static_cast<std::uint32_t>(nextRandom(values));
            // Odd rounds give fields arbitrary bits, and even rounds keep only the masked bits.
            // Actors are masked except in rounds divisible by 3.
            c = round % 2 ? r * 2654435761u : (r & 0x0F3F00F7u); // any bits, or mostly sensible ones
        }
        for (Cell& c : level.actors)
            c = static_cast<std::uint32_t>(nextRandom(values)) & (round % 3 ? 0xFF0000F7u : ~0u);
        level.mission = static_cast<std::uint32_t>(nextRandom(values));
        level.timeLimitMs = nextRandom(values) - 1000;
        level.wallDesign = nextRandom(values);
        const std::string text = formatLevelText(levelToText(level));
        const LevelTextParse parsed = parseLevelText(text);
        ASSERT_TRUE(parsed.errors.empty()) << text;
        const LevelBuild build = buildLevel(parsed.text, false);
        ASSERT_TRUE(build.errors.empty()) << errorsOf(build) << text;
        EXPECT_EQ(build.level, level) << text;
    }
}

// ---- The command line ---------------------------------------------------------------------------

using test::ToolRun;

// Runs zxlc with the arguments; what it printed on both streams, in that order.
ToolRun zxlc(const std::string& args)
{
    // The tests search only out, so stderr is appended to it.
    ToolRun run = test::runTool(ZXLC_PATH, args);
    run.out += run.err;
    return run;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Returns the whole file as raw bytes, so outputs can be compared exactly.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ZxlcBuildAndText, BuildWritesKindUAndTextWritesItBack)
{
    test::TempDir dir;
    std::ofstream(dir / "a.txt") << levelText(roomRows(), "start left\n", "time 0:45");
    ASSERT_EQ(zxlc("build " + (dir / "a.txt").string() + " " + (dir / "a.zxl").string()).exitCode, 0);
    const LevelReadOutcome read = readLevelFile(dir / "a.zxl");
    ASSERT_EQ(read.status, LevelReadStatus::Ok);
    // build always writes kind U, and "time 0:45" becomes 45000 ms.
    EXPECT_EQ(read.kind, LevelFileKind::U);
    EXPECT_EQ(read.level.timeLimitMs, 45000);

    const ToolRun text = zxlc("text " + (dir / "a.zxl").string());
    ASSERT_EQ(text.exitCode, 0);
    std::ofstream(dir / "b.txt") << text.out;
    ASSERT_EQ(zxlc("build " + (dir / "b.txt").string() + " " + (dir / "b.zxl").string()).exitCode, 0);
    // The text printed by the tool builds back into a byte-identical file.
    EXPECT_EQ(fileText(dir / "b.zxl"), fileText(dir / "a.zxl"));
}

TEST(ZxlcBuildAndText, BuildPrintsEveryErrorWithFileLineAndColumnAndWritesNothing)
{
    test::TempDir dir;
    auto rows = roomRows();
    rows[7][4] = 'Q';
    // Two problems are present, but the header one is a parse error, so it is the only line
    // printed and no file is written. The input path stands where the unit tests use "t".
    std::ofstream(dir / "bad.txt") << levelText(rows, "", "walls 9");
    const std::string in = (dir / "bad.txt").string();
    const ToolRun run = zxlc("build " + in + " " + (dir / "bad.zxl").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, in + ":1:7: expected a number from 1 to 5, not '9'\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.zxl"));

    // With the default header written over the file, the map's 'Q' is reported next.
    std::ofstream(dir / "bad.txt") << levelText(rows);
    EXPECT_EQ(zxlc("build " + in + " " + (dir / "bad.zxl").string()).out, in + ":11:5: unknown map character 'Q'\n");
    EXPECT_EQ(zxlc("build " + (dir / "missing.txt").string() + " x.zxl").exitCode, 1);
    // A missing text file exits 1, while text on a missing level exits 3, as dump does.
    EXPECT_EQ(zxlc("text " + (dir / "missing.zxl").string()).exitCode, 3);
}

TEST(ZxlcBuildAndText, HelpNamesBothCommands)
{
    const ToolRun run = zxlc("--help");
    EXPECT_NE(run.out.find("build IN.txt OUT.zxl"), std::string::npos);
    EXPECT_NE(run.out.find("text FILE.zxl"), std::string::npos);
}

} // namespace
} // namespace zx
