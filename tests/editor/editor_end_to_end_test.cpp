// A level made in the editor from its first start through its events alone, as a designer makes
// one: walls, a floor, Pelko's start, the exit, a key and its padlock, a robot, a linked pair of
// teleports, a mission and a time limit; saved, read back, dumped by zxlc and played by zxsim.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/io/file_io.h"
#include "common/level/level_checks.h"
#include "common/level/level_file.h"
#include "common/level/walls.h"
#include "editor/editor_menu.h"
#include "editor/fresh_level.h"
#include "editor/level_editor.h"
#include "editor/rectangle_clipboard.h"
#include "editor/size_dialog.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

constexpr std::uint32_t Seed = 20261212;

class EditorEndToEnd : public ::testing::Test {
protected:
    EditorEndToEnd()
    {
        test::writeTestGraphicsFile(dir / "Zarnix.gfx");
        host.editor = &editor;
    }

    // The Toolbox and Mouse Buttons windows, as the user picks entries in them.
    static void pick(DialogModel& window, std::int32_t list, const std::string& text)
    {
        const auto& entries = window.control(list)->entries;
        const auto it = std::find(entries.begin(), entries.end(), text);
        ASSERT_NE(it, entries.end()) << text;
        window.chooseEntry(list, static_cast<std::int32_t>(it - entries.begin()));
    }
    void choose(const std::string& element, const std::string& first = {}, const std::string& second = {})
    {
        pick(editor.toolbox(), ToolboxElementList, element);
        if (!first.empty()) pick(editor.toolbox(), ToolboxFirstList, first);
        if (!second.empty()) pick(editor.toolbox(), ToolboxSecondList, second);
    }
    static std::int16_t px(std::int32_t field) { return static_cast<std::int16_t>(field * 32 + 16); }
    void click(std::int32_t button, std::int32_t x, std::int32_t y)
    {
        editor.onButtonDown(button, px(x), px(y));
        editor.onButtonUp(button, px(x), px(y));
    }
    void drag(std::int32_t button, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
    {
        editor.onButtonDown(button, px(x0), px(y0));
        editor.onMouseMove(px(x1), px(y1));
        editor.onButtonUp(button, px(x1), px(y1));
    }

    // The editor starts in a client area of the given size and makes a new level.
    void startWithNewLevel(std::uint16_t clientWidth, std::uint16_t clientHeight, const char* width, const char* height)
    {
        editor.onCreate(Seed, dir / "Zarnix.gfx");
        ASSERT_TRUE(host.messages.shown.empty()) << "the graphics file loads";
        editor.onSize(clientWidth, clientHeight);
        editor.onShown();
        host.dialogScripts.push_back([=](DialogModel& d) {
            d.typeText(SizeWidthId, width);
            d.typeText(SizeHeightId, height);
            d.click(IdOk);
        });
        editor.onCommand(EdCmdNew);
    }

    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

// The level the steps below must give: the fresh 20 × 20 level (whose floor patterns come from
// the generator seeded at start, after the first fresh 40 × 40 level), and the fields changed.
Level expectedLevel()
{
    RandomState random{};
    seedRandom(random, Seed);
    Level level;
    fillFreshLevel(level, 40, 40, random);
    fillFreshLevel(level, 20, 20, random);
    auto f = [&](std::int32_t x, std::int32_t y) -> Cell& {
        return level.fields[static_cast<std::size_t>(y * 20 + x)];
    };
    auto a = [&](std::int32_t x, std::int32_t y) -> Cell& {
        return level.actors[static_cast<std::size_t>(y * 20 + x)];
    };
    auto kept = [&](std::int32_t x, std::int32_t y) { return f(x, y) & 0xFFFF; };
    // Edge marks: up 8-9, right 10-11, down 12-13, left 14-15, on the four fields around
    // a start field or exit (1) or a teleport (2).
    auto marksAround = [&](std::int32_t x, std::int32_t y, Cell mark) {
        f(x - 1, y) |= mark << 10;
        f(x + 1, y) |= mark << 14;
        f(x, y - 1) |= mark << 12;
        f(x, y + 1) |= mark << 8;
    };

    f(2, 2) = kept(2, 2) | 0x50000 | 3u << 24; // Start field with Pelko, facing right
    a(2, 2) = 0x31;
    marksAround(2, 2, 1);
    f(4, 2) = kept(4, 2) | 2u << 16 | 1u << 20 | 4u << 24; // yellow key, phase 05
    f(6, 2) = kept(6, 2) | 1u << 16 | 1u << 20;            // yellow padlock, phase 01
    f(9, 2) = kept(9, 2) | 0x60000;                        // Exit
    marksAround(9, 2, 1);
    f(7, 5) = 0x12; // floor pattern 03
    for (const auto& [x, y] :
         {std::pair{14, 5}, std::pair{15, 5}, std::pair{16, 5}, std::pair{17, 18}, std::pair{18, 17}})
        f(x, y) = 0x2F;                          // walls joined nowhere
    a(18, 18) = 0x02;                            // a pink robot facing down, walled into its corner
    f(4, 10) = kept(4, 10) | 0x90000 | 1u << 21; // start teleport, to (12, 10)
    a(4, 10) = 10u << 24 | 12u << 16;
    f(12, 10) = kept(12, 10) | 0x90000 | 1u << 20; // its destination
    marksAround(4, 10, 2);
    marksAround(12, 10, 2);
    level.mission = makeMission(MissionOpenPadlocks, 1, 1);
    level.timeLimitMs = 125000;
    return level;
}

std::string dumpOf(const Level& level)
{
    std::ostringstream out;
    out << "{\"kind\":1,\"width\":" << level.width << ",\"height\":" << level.height
        << ",\"wallDesign\":" << level.wallDesign << ",\"floorDesign\":" << level.floorDesign
        << ",\"timeLimitMs\":" << level.timeLimitMs << ",\"mission\":" << level.mission << ",\"fields\":[";
    for (std::size_t i = 0; i < level.fields.size(); ++i) out << (i ? "," : "") << level.fields[i];
    out << "],\"actors\":[";
    for (std::size_t i = 0; i < level.actors.size(); ++i) out << (i ? "," : "") << level.actors[i];
    out << "]}\n";
    return out.str();
}

TEST_F(EditorEndToEnd, ALevelMadeInTheEditorIsSavedDumpedAndPlayed)
{
    startWithNewLevel(1024, 768, "20", "20");

    choose("Start field", "yes", "right");
    click(ButtonLeft, 2, 2);
    choose("Key", "yellow", "05");
    click(ButtonLeft, 4, 2);
    choose("Padlock", "yellow", "01");
    click(ButtonLeft, 6, 2);
    choose("Exit");
    click(ButtonLeft, 9, 2);
    choose("Floor", "03", "adjust");
    click(ButtonLeft, 7, 5);
    choose("Wall", "none", "do not adjust");
    drag(ButtonMiddle, 16, 5, 14, 5); // the middle button draws rectangles
    click(ButtonLeft, 17, 18);
    click(ButtonLeft, 18, 17);
    choose("Robot", "pink", "down");
    click(ButtonLeft, 18, 18);
    choose("Teleport", "", "01");
    click(ButtonLeft, 4, 10);
    click(ButtonLeft, 12, 10);
    pick(editor.mouseButtons(), MouseButtonsListLeft, "Select start/destination teleport");
    click(ButtonLeft, 4, 10);
    click(ButtonLeft, 12, 10);

    host.dialogScripts.push_back([](DialogModel& d) {
        d.click(104); // open at least
        d.chooseEntry(124, 1);
        d.typeText(114, "1");
        d.click(IdOk);
    });
    editor.onCommand(EdCmdMission);
    host.dialogScripts.push_back([](DialogModel& d) {
        d.click(101);
        d.typeText(111, "2");
        d.typeText(112, "5");
        d.click(IdOk);
    });
    editor.onCommand(EdCmdTimeLimit);

    const std::filesystem::path saved = dir / "Made.zxl";
    host.fileChoices.push_back(FileChoice{saved.string(), "Made.zxl"});
    editor.onCommand(EdCmdSaveAs);
    EXPECT_EQ(host.title, "Level Editor for Zarnix - Made.zxl");
    EXPECT_FALSE(editor.document().modified());
    ASSERT_TRUE(host.messages.shown.empty());

    const Level expected = expectedLevel();
    const LevelReadOutcome read = readLevelFile(saved);
    ASSERT_EQ(read.status, LevelReadStatus::Ok);
    EXPECT_EQ(read.kind, LevelFileKind::U);
    for (std::int32_t y = 0; y < 20; ++y)
        for (std::int32_t x = 0; x < 20; ++x) {
            const auto i = static_cast<std::size_t>(y * 20 + x);
            EXPECT_EQ(read.level.fields[i], expected.fields[i])
                << std::hex << "field at " << std::dec << x << ", " << y;
            EXPECT_EQ(read.level.actors[i], expected.actors[i])
                << std::hex << "actor at " << std::dec << x << ", " << y;
        }
    EXPECT_EQ(read.level, expected);

    const test::ToolRun dump = test::runTool(ZXLC_PATH, "dump " + saved.string());
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.out, dumpOf(expected));

    // Played: walking right, Pelko takes the key, opens the padlock, which fulfils the mission,
    // and leaves by the exit. Without any input the time limit ends the level.
    const std::string gfx = " --gfx " + (dir / "Zarnix.gfx").string();
    std::string right; // one input byte per tick: 1 walks right
    for (int tick = 0; tick < 200; ++tick) right += "01";
    const test::ToolRun played = test::runTool(ZXSIM_PATH, "run " + saved.string() + gfx + " --input " + right);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("\"end\":\"exit\""), std::string::npos) << played.out.substr(0, 200);
    EXPECT_NE(played.out.find("\"playerX\":9,\"playerY\":2,"), std::string::npos);
    EXPECT_NE(played.out.find("\"padlocksOpened\":[0,1,0,0,0,0]"), std::string::npos);

    // 2 minutes 5 seconds at the game's 48 ms a tick run out in the 2605th tick.
    const test::ToolRun waited = test::runTool(ZXSIM_PATH, "run " + saved.string() + gfx + " --ticks 4000");
    ASSERT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_EQ(waited.out.rfind("{\"tick\":2605,\"end\":\"timelimit\"", 0), 0u) << waited.out.substr(0, 200);
}

// A designer's session: one 20 × 15 room with a door in each wall, furnished, copied into the
// other three quarters of a 40 × 30 level; the doors on the level's border walled up and an exit
// put in the last room. The level passes the game's checks and plays.
TEST_F(EditorEndToEnd, AFortyByThirtyLevelOfOneRoomCopiedFourTimes)
{
    startWithNewLevel(1300, 1000, "40", "30"); // the whole level at 1:1

    // The room: walls on its right and bottom (the level's border gives the others), four doors.
    choose("Wall", "automatic", "adjust");
    drag(ButtonMiddle, 19, 0, 19, 14);
    drag(ButtonMiddle, 0, 14, 19, 14);
    choose("Floor", "automatic", "adjust");
    for (const auto& [x, y] : {std::pair{0, 7}, std::pair{19, 7}, std::pair{9, 0}, std::pair{9, 14}})
        click(ButtonLeft, x, y);
    choose("Start field", "yes", "right");
    click(ButtonLeft, 3, 3);
    choose("Robot", "pink", "down");
    click(ButtonLeft, 12, 4);
    choose("Diamond");
    click(ButtonLeft, 8, 8);
    choose("Teleport", "", "01");
    click(ButtonLeft, 5, 5);
    click(ButtonLeft, 15, 10);
    pick(editor.mouseButtons(), MouseButtonsListLeft, "Select start/destination teleport");
    click(ButtonLeft, 5, 5);
    click(ButtonLeft, 15, 10);

    pick(editor.mouseButtons(), MouseButtonsListLeft, "Select rectangle");
    drag(ButtonLeft, 0, 0, 19, 14);
    editor.onCommand(EdCmdCopy);
    for (const auto& [x, y] : {std::pair{20, 0}, std::pair{0, 15}, std::pair{20, 15}}) {
        editor.onMouseMove(px(x), px(y));
        editor.onCommand(EdCmdPaste);
        ASSERT_TRUE(editor.clipboard().previewing());
        click(ButtonLeft, x, y);
    }
    EXPECT_TRUE(host.messages.shown.empty()) << "every teleport link came along";

    pick(editor.mouseButtons(), MouseButtonsListLeft, "Edit single field");
    choose("Wall", "automatic", "adjust");
    for (const auto& [x, y] : {std::pair{0, 7}, std::pair{9, 0}, std::pair{29, 0}, std::pair{39, 7}, std::pair{0, 22},
                               std::pair{9, 29}, std::pair{39, 22}, std::pair{29, 29}})
        click(ButtonLeft, x, y);
    choose("Exit");
    click(ButtonLeft, 36, 26);

    const Level& level = editor.document().level();
    // Walls where the map has them, each joined to exactly its neighbouring walls: the rooms'
    // walls with a door in the middle of each, walled up on the level's border.
    auto wallAt = [](std::int32_t x, std::int32_t y) {
        const bool upright = x % 20 == 0 || x % 20 == 19;
        const bool across = y % 15 == 0 || y % 15 == 14;
        const bool door = (upright && y % 15 == 7 && x != 0 && x != 39) || (across && x % 20 == 9 && y != 0 && y != 29);
        return (upright || across) && !door;
    };
    for (std::int32_t y = 0; y < 30; ++y)
        for (std::int32_t x = 0; x < 40; ++x) {
            const Cell c = level.fields[static_cast<std::size_t>(y * 40 + x)];
            const bool wall = wallAt(x, y);
            ASSERT_EQ(groundType(c) == GroundWall, wall) << x << ", " << y;
            if (!wall) continue;
            std::uint32_t mask = 0;
            auto isWall = [&](std::int32_t nx, std::int32_t ny) {
                return nx >= 0 && ny >= 0 && nx < 40 && ny < 30 &&
                       groundType(level.fields[static_cast<std::size_t>(ny * 40 + nx)]) == GroundWall;
            };
            if (isWall(x + 1, y)) mask |= WallRight;
            if (isWall(x - 1, y)) mask |= WallLeft;
            if (isWall(x, y + 1)) mask |= WallDown;
            if (isWall(x, y - 1)) mask |= WallUp;
            EXPECT_EQ(variant(c), WallPatternForMask[mask]) << "wall at " << x << ", " << y;
        }
    // Pelko came along with the last copy; the other starts are restart points. Each room's
    // teleport leads to its own room's destination.
    std::vector<std::pair<std::int32_t, std::int32_t>> pelko;
    for (std::int32_t y = 0; y < 30; ++y)
        for (std::int32_t x = 0; x < 40; ++x) {
            const auto i = static_cast<std::size_t>(y * 40 + x);
            if (actorKind(level.actors[i]) == ActorPlayerStart) pelko.emplace_back(x, y);
        }
    EXPECT_EQ(pelko, (std::vector<std::pair<std::int32_t, std::int32_t>>{{23, 18}}));
    for (const auto& [rx, ry] : {std::pair{0, 0}, std::pair{20, 0}, std::pair{0, 15}, std::pair{20, 15}}) {
        const auto at = static_cast<std::size_t>((ry + 5) * 40 + rx + 5);
        EXPECT_TRUE(isStartTeleport(level.fields[at])) << rx << ", " << ry;
        EXPECT_EQ(teleportDestX(level.actors[at]), static_cast<std::uint32_t>(rx + 15));
        EXPECT_EQ(teleportDestY(level.actors[at]), static_cast<std::uint32_t>(ry + 10));
        EXPECT_EQ(actorKind(level.actors[static_cast<std::size_t>((ry + 4) * 40 + rx + 12)]), ActorPinkRobot);
        EXPECT_EQ(itemKind(level.fields[static_cast<std::size_t>((ry + 3) * 40 + rx + 3)]), ItemStart);
    }
    const std::optional<LevelProblem> problem = checkLevelForGame(level);
    EXPECT_FALSE(problem.has_value()) << describe(*problem);

    const std::filesystem::path saved = dir / "Rooms.zxl";
    host.fileChoices.push_back(FileChoice{saved.string(), "Rooms.zxl"});
    editor.onCommand(EdCmdSaveAs);
    const test::ToolRun checked = test::runTool(ZXLC_PATH, "check " + saved.string());
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    const test::ToolRun played =
        test::runTool(ZXSIM_PATH, "run " + saved.string() + " --gfx " + (dir / "Zarnix.gfx").string() + " --ticks 50");
    EXPECT_EQ(played.exitCode, 0) << played.err;
}

} // namespace
} // namespace zx
