// The level check list before Save and Play, and Play This Level, on the headless host.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/io/file_io.h"
#include "common/level/level_file.h"
#include "editor/editor_menu.h"
#include "editor/headless/scripted_editor_host.h"
#include "editor/level_check.h"
#include "editor/level_editor.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Walls around floor with Pelko's start: the game plays it.
Level playableLevel(std::int32_t width = 30, std::int32_t height = 20)
{
    Level level = test::floorLevel(width, height);
    // The default size is 30 × 20, and the start goes on (1, 1), inside the border.
    test::putPlayerStart(level, 1, 1, DirDown);
    return level;
}

// Writes a shell script with owner read, write and execute permission, creating its folders, so
// the search for the game finds an executable file there.
void makeProgram(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
}

// Each test gets an editor on a scripted headless host, a game program in dir/bin and play-test
// places under the temporary folder.
class LevelCheckTest : public ::testing::Test {
protected:
    LevelCheckTest()
    {
        editor.onCreate(7, dir / "Zarnix.gfx"); // no graphics: the view still scrolls
        editor.onSize(320, 320);                // 10 × 10 fields at 1:1
        // Clears messages raised while creating the editor, such as the report of the missing
        // graphics file, so each test sees only its own.
        host.messages.shown.clear();
        makeProgram(dir / "bin" / "zarnix");
        // The places are the folder the play-test copy goes to, the folder searched first for the
        // game, and a search path, empty here.
        editor.playTest().setPlaces({dir / "state" / "zarnix", dir / "bin", ""});
    }
    void setLevel(Level level)
    {
        // The level is replaced through the document and then announced as LevelChange::Replaced,
        // so the editor and its view take in the new level.
        editor.document().level() = std::move(level);
        editor.document().changed(LevelChange::Replaced);
    }
    // Answers the next check list: go on, or close it.
    void answerList(bool goOn)
    {
        // Each script answers one list the host shows, in order; a script that does not call
        // proceed() leaves the list closed.
        host.checkListScripts.push_back([goOn](LevelCheckList& list) {
            if (goOn) list.proceed();
        });
    }

    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

TEST(LevelCheckListModel, ButtonsFollowThePurposeAndWhetherTheGameRefuses)
{
    // An error the game refuses and a warning it accepts, a teleport at (3, 4) whose destination
    // (40, 4) lies outside the level.
    LevelCheckProblem error;
    error.kind = LevelCheckKind::NoPlayerStart;
    error.value = LevelValue::PlayerStart;
    LevelCheckProblem warning;
    warning.kind = LevelCheckKind::TeleportOutside;
    warning.value = LevelValue::TeleportDestination;
    warning.x = 3;
    warning.y = 4;
    warning.toX = 40;
    warning.toY = 4;
    warning.refused = false;
    // With any refused problem, a Play list offers no proceed button and only Close; with warnings
    // only, Play anyway and Cancel; a Look list never offers going on.
    const struct {
        CheckPurpose purpose;
        std::vector<LevelCheckProblem> problems;
        const char* proceed;
        const char* close;
    } cases[] = {
        {CheckPurpose::Play, {warning, error}, "", "Close"},
        {CheckPurpose::Play, {warning}, "Play anyway", "Cancel"},
        {CheckPurpose::Look, {warning}, "", "Close"},
    };
    for (const auto& c : cases) {
        LevelCheckList list(c.problems, c.purpose);
        SCOPED_TRACE(list.heading());
        EXPECT_EQ(list.proceedText(), c.proceed);
        EXPECT_EQ(list.closeText(), c.close);
        // proceed() is called on every list; proceeding() must stay false wherever the proceed
        // text is empty.
        list.proceed();
        EXPECT_EQ(list.proceeding(), *c.proceed != '\0') << "nothing to go on with, no going on";
    }

    // Rows keep the order given, and each starts with Error for the refused problem or Warning for
    // the accepted one, followed by the designer's message.
    LevelCheckList list({error, warning}, CheckPurpose::Look);
    EXPECT_EQ(list.rowText(0), "Error: No start field for Pelko");
    EXPECT_EQ(list.rowText(1), "Warning: Teleport at (3, 4) links to (40, 4), outside the level");
    std::vector<FieldPos> shown;
    // onShowField fires only for a row that names a field; the level-wide row and an index past
    // the end report nothing.
    list.onShowField = [&shown](FieldPos f) { shown.push_back(f); };
    list.showField(0); // level-wide: no field
    list.showField(1);
    list.showField(2); // no such row
    EXPECT_EQ(shown, (std::vector<FieldPos>{FieldPos{3, 4}}));
}

TEST_F(LevelCheckTest, SaveAndSaveAsWriteALevelWithProblemsWithoutAnyQuestion)
{
    Level level = playableLevel();
    // Clearing actor (1, 1) removes the start that playableLevel put there.
    test::actorAt(level, 1, 1) = 0; // no start for Pelko: the game refuses it
    setLevel(level);
    const fs::path file = dir / "mine.zxl";
    const fs::path other = dir / "other.zxl";

    answerList(false); // a list, were one shown, would be turned back as Return does
    host.fileChoices.push_back(FileChoice{file.string(), "mine.zxl"});
    // Save writes the refused level as it is, with no list and no message; the file reads back
    // equal and the document is then unmodified.
    editor.onCommand(EdCmdSave);
    EXPECT_TRUE(host.checkLists.empty());
    EXPECT_TRUE(host.messages.shown.empty());
    EXPECT_EQ(readLevelFile(file).level, level);
    EXPECT_FALSE(editor.document().modified());

    host.fileChoices.push_back(FileChoice{other.string(), "other.zxl"});
    // Save As behaves alike for a second name.
    editor.onCommand(EdCmdSaveAs);
    EXPECT_TRUE(host.checkLists.empty());
    EXPECT_EQ(readLevelFile(other).level, level);
}

TEST_F(LevelCheckTest, ShowFieldCentresTheViewOnItAsFarAsTheLevelAllows)
{
    setLevel(playableLevel(100, 80));
    // The client shows 10 × 10 fields, so the view scrolls to the field minus 5 each way: (50, 70)
    // gives (45, 65), near the top left it stops at 0, and (99, 79) gives (94, 74), which leaves
    // columns and rows past the level's end in view.
    const struct {
        FieldPos field;
        std::int32_t scrollX, scrollY;
    } cases[] = {
        {{50, 70}, 45, 65},
        {{2, 3}, 0, 0},
        {{99, 79}, 94, 74}, // the last field in the middle too: the view may scroll past the level's end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.x);
        Level level = playableLevel(100, 80);
        // The refused key colour 9 comes first in the list, ahead of the hints for this level, so
        // showField(0) aims at it.
        test::putItem(level, c.field.x, c.field.y, ItemKey, 9, 0);
        setLevel(level);
        host.checkListScripts.push_back([](LevelCheckList& list) { list.showField(0); });
        // Check Level shows the list; the script runs while the list is shown and scrolls the
        // view.
        editor.onCommand(EdCmdCheckLevel);
        EXPECT_EQ(editor.view().state().scrollX, c.scrollX);
        EXPECT_EQ(editor.view().state().scrollY, c.scrollY);
        EXPECT_EQ(host.horizontal.position, c.scrollX) << "the scroll bar follows";
    }
}

TEST_F(LevelCheckTest, CheckLevelShowsTheListEvenWithoutProblems)
{
    // A walled 5 × 3 room with start and exit has no problem or hint, and Check Level still shows
    // its list, empty and with no proceed button.
    Level level = test::levelFromRows({"#####", "#...#", "#####"});
    test::putPlayerStart(level, 1, 1, DirRight);
    test::putItem(level, 3, 1, ItemExit);
    setLevel(level);
    editor.onCommand(EdCmdCheckLevel);
    ASSERT_EQ(host.checkLists.size(), 1u);
    EXPECT_TRUE(host.checkLists[0].rows.empty());
    EXPECT_EQ(host.checkLists[0].proceedText, "");
}

TEST_F(LevelCheckTest, CheckLevelListsTheDesignersHintsAndPlayDoesNotStopForThem)
{
    Level level = playableLevel(); // floor to its edges, and no exit
    test::putItem(level, 5, 5, ItemPadlock, 3);
    // The mission asks for 4 of colour 2, while the level holds none.
    level.mission = makeMission(MissionCollectDiamonds, 2, 4);
    setLevel(level);
    editor.onCommand(EdCmdCheckLevel);
    ASSERT_EQ(host.checkLists.size(), 1u);
    // Hints come as no exit, padlock colour, mission count and open border; the border hint names
    // the first open field, (0, 0).
    EXPECT_EQ(
        host.checkLists[0].rows,
        (std::vector<std::string>{"Hint: The level has no exit",
                                  "Hint: Padlock at (5, 5) has colour 3, but no key of that colour lies in the level",
                                  "Hint: The mission asks for 4, but the level holds only 0",
                                  "Hint: The outer border is open at (0, 0): Pelko could walk off the level"}));

    // Modified, so Play writes a copy; hints alone neither show a list nor stop the game from
    // starting.
    editor.document().setModified(true);
    editor.onCommand(EdCmdPlayLevel);
    EXPECT_EQ(host.checkLists.size(), 1u) << "no list before the game";
    EXPECT_EQ(host.programsStarted.size(), 1u);
}

TEST_F(LevelCheckTest, PlayRefusesALevelTheGameRefusesWithTheList)
{
    Level level = playableLevel();
    // Direction 6 lies outside 0 to 3, a problem the game refuses.
    test::putRobot(level, 4, 4, ActorPinkRobot, 6);
    setLevel(level);
    answerList(true); // "go on" is not on offer
    editor.onCommand(EdCmdPlayLevel);
    ASSERT_EQ(host.checkLists.size(), 1u);
    EXPECT_EQ(host.checkLists[0].purpose, CheckPurpose::Play);
    EXPECT_EQ(host.checkLists[0].rows,
              std::vector<std::string>{"Error: Robot at (4, 4) has direction 6; the game knows 0 to 3"});
    // proceed() does nothing on a list without a proceed button, so the game does not start and no
    // copy lands in the state folder.
    EXPECT_FALSE(host.checkLists[0].proceeded);
    EXPECT_TRUE(host.programsStarted.empty());
    EXPECT_FALSE(fs::exists(dir / "state" / "zarnix" / PlayTestFileName));
}

TEST_F(LevelCheckTest, PlayWritesAnUnsavedLevelToTheStateFolderAndStartsTheGameOnIt)
{
    // The unsaved level goes to PlayTestFileName in the state folder, and the game gets that path
    // as its only argument.
    setLevel(playableLevel());
    editor.document().setModified(true);
    std::vector<std::string> order;
    // beforeStart runs once, before the program is started.
    editor.playTest().beforeStart = [&] { order.push_back("before"); };
    editor.onCommand(EdCmdPlayLevel);

    const fs::path copy = dir / "state" / "zarnix" / PlayTestFileName;
    ASSERT_EQ(host.programsStarted.size(), 1u);
    EXPECT_EQ(host.programsStarted[0].program, dir / "bin" / "zarnix");
    EXPECT_EQ(host.programsStarted[0].arguments, std::vector<std::string>{copy.string()});
    EXPECT_EQ(readLevelFile(copy).level, playableLevel());
    EXPECT_EQ(order, std::vector<std::string>{"before"});
    EXPECT_TRUE(host.checkLists.empty());
    EXPECT_TRUE(host.messages.shown.empty());
    EXPECT_TRUE(editor.document().modified()) << "a play-test is no save";
    EXPECT_TRUE(editor.document().path().empty());

    // Saved and unchanged: the game gets the file itself.
    host.fileChoices.push_back(FileChoice{(dir / "mine.zxl").string(), "mine.zxl"});
    // Save without a name takes the queued file choice; the saved, unmodified level is then played
    // from its own file.
    editor.onCommand(EdCmdSave);
    editor.onCommand(EdCmdPlayLevel);
    ASSERT_EQ(host.programsStarted.size(), 2u);
    EXPECT_EQ(host.programsStarted[1].arguments, std::vector<std::string>{(dir / "mine.zxl").string()});

    // Changed after saving: a copy again, the saved file untouched.
    test::putItem(editor.document().level(), 3, 3, ItemKey, 1, 0);
    editor.document().setModified(true);
    editor.onCommand(EdCmdPlayLevel);
    ASSERT_EQ(host.programsStarted.size(), 3u);
    EXPECT_EQ(host.programsStarted[2].arguments, std::vector<std::string>{copy.string()});
    EXPECT_EQ(readLevelFile(copy).level, editor.document().level());
    EXPECT_EQ(readLevelFile(dir / "mine.zxl").level, playableLevel());
}

TEST_F(LevelCheckTest, PlayWithWarningsOnlyAsksAndPlaysAnyway)
{
    Level level = playableLevel();
    // A teleport start whose link leaves the 30 × 20 level is a warning the game accepts.
    test::putItem(level, 5, 5, ItemTeleport, TeleportIsStart, 0);
    test::actorAt(level, 5, 5) = 0x02500000; // links to (80, 2)
    setLevel(level);
    // The first list is closed and nothing starts; the second goes on with Play anyway, and the
    // game starts once.
    answerList(false);
    editor.onCommand(EdCmdPlayLevel);
    EXPECT_TRUE(host.programsStarted.empty());
    answerList(true);
    editor.onCommand(EdCmdPlayLevel);
    ASSERT_EQ(host.checkLists.size(), 2u);
    EXPECT_EQ(host.checkLists[1].rows,
              std::vector<std::string>{"Warning: Teleport at (5, 5) links to (80, 2), outside the level"});
    EXPECT_EQ(host.checkLists[1].proceedText, "Play anyway");
    EXPECT_EQ(host.programsStarted.size(), 1u);
}

TEST_F(LevelCheckTest, PlaySaysWhyTheGameDidNotStart)
{
    setLevel(playableLevel());
    editor.document().setModified(true);
    // Counts beforeStart calls across all four cases.
    int before = 0;
    editor.playTest().beforeStart = [&] { ++before; };
    // Each case fails at another stage: no game program in the places, no state folder given, a
    // state folder below a file, or the host reporting that the program did not start; each shows
    // one message captioned Play This Level.
    const struct {
        const char* name;
        PlayTestPlaces places;
        bool starts;
        const char* says;
    } cases[] = {
        {"no game", {dir / "state" / "zarnix", dir / "nowhere", ""}, true, "was found neither beside"},
        {"no folder", {std::nullopt, dir / "bin", ""}, true, "There is no folder for the level"},
        {"a file where the folder goes",
         {dir / "bin" / "zarnix" / "sub", dir / "bin", ""},
         true,
         "There is no folder for the level"},
        {"start fails", {dir / "state" / "zarnix", dir / "bin", ""}, false, "The game could not be started"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.shown.clear();
        editor.playTest().setPlaces(c.places);
        // The host's answer to starting a program; only the last case makes it fail.
        host.programStarts = c.starts;
        editor.onCommand(EdCmdPlayLevel);
        ASSERT_EQ(host.messages.shown.size(), 1u);
        EXPECT_NE(host.messages.shown[0].text.find(c.says), std::string::npos) << host.messages.shown[0].text;
        EXPECT_EQ(host.messages.shown[0].caption, "Play This Level");
    }
    EXPECT_EQ(before, 1) << "only the run that got as far as starting";
}

TEST(FindGameProgram, BesideTheEditorFirstThenWhereTheBuildPutsItThenTheSearchPath)
{
    test::TempDir dir;
    // The editor folder and path2 hold executable programs; path1 holds a file of that name that
    // is not executable.
    makeProgram(dir / "editor" / "zarnix");
    makeProgram(dir / "path2" / "zarnix");
    fs::create_directories(dir / "path1");
    std::ofstream(dir / "path1" / "zarnix") << "not executable";
    // The search path has four colon-separated entries: path1, an empty entry, the relative entry,
    // and path2.
    const std::string path = (dir / "path1").string() + "::relative:" + (dir / "path2").string();
    // The optional fourth place is relative to the second: "../editor" from path1 finds
    // dir/editor/zarnix, while a program beside the editor wins over the build's place and over
    // the search path.
    const struct {
        const char* name;
        PlayTestPlaces places;
        std::optional<fs::path> found;
    } cases[] = {
        {"beside", {std::nullopt, dir / "editor", path}, dir / "editor" / "zarnix"},
        {"beside, before the build's place",
         {std::nullopt, dir / "editor", path, "../path2"},
         dir / "editor" / "zarnix"},
        {"where the build puts it", {std::nullopt, dir / "path1", "", "../editor"}, dir / "editor" / "zarnix"},
        {"on the path, past a file that cannot run", {std::nullopt, dir / "path1", path}, dir / "path2" / "zarnix"},
        {"nowhere", {std::nullopt, dir / "path1", (dir / "path1").string()}, std::nullopt},
        {"a folder of that name", {std::nullopt, dir.path(), (dir / "editor").string() + "/.."}, std::nullopt},
    };
    fs::create_directories(dir / "zarnix"); // for the last case: a directory is no program
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case both the folder beside and the path entry, dir/editor/.., lead to dir,
        // where that name is a directory, so nothing is found.
        EXPECT_EQ(findGameProgram(c.places), c.found);
    }
}

} // namespace
} // namespace zx

// ---- The designer's words for the check's facts -----------------------------------------------------

namespace zx {
namespace {

// The parts of a LevelCheckProblem that the tests compare, with the message as levelCheckMessage
// words it.
struct Listed {
    LevelCheckKind kind;
    std::string message;
    std::int32_t x, y;
    bool refused;
};

// Lists the level's problems in the order listLevelProblems gives them.
std::vector<Listed> listed(const Level& level)
{
    std::vector<Listed> out;
    for (const LevelCheckProblem& p : listLevelProblems(level))
        out.push_back({p.kind, levelCheckMessage(p), p.x, p.y, p.refused});
    return out;
}

TEST(LevelCheckList, OneProblemPerFixtureInADesignersWords)
{
    using Edit = std::function<void(Level&)>;
    // Each case makes one edit to roomWithTeleports, which has no problem of its own, and expects
    // exactly one listed problem with its kind, message, field and whether the game refuses it;
    // level-wide problems carry the field (-1, -1).
    const struct {
        const char* name;
        Edit edit;
        LevelCheckKind kind;
        const char* message;
        std::int32_t x, y;
        bool refused;
    } cases[] = {
        {"no start", [](Level& l) { test::actorAt(l, 1, 1) = 0; }, LevelCheckKind::NoPlayerStart,
         "No start field for Pelko", -1, -1, true},
        {"teleport off the level", [](Level& l) { setTeleportDestX(test::actorAt(l, 2, 2), 40); },
         LevelCheckKind::TeleportOutside, "Teleport at (2, 2) links to (40, 2), outside the level", 2, 2, false},
        {"teleport to a floor", [](Level& l) { test::fieldAt(l, 5, 2) = GroundFloor << 4; },
         LevelCheckKind::TeleportToNoTeleport, "Teleport at (2, 2) links to (5, 2), which holds no teleport", 2, 2,
         false},
        {"key colour", [](Level& l) { test::putItem(l, 3, 1, ItemKey, 9, 0); }, LevelCheckKind::FieldCell,
         "Key at (3, 1) has colour 9; the game knows 0 to 5", 3, 1, true},
        {"explosive bomb phase", [](Level& l) { test::putItem(l, 3, 1, ItemBomb, 1, 12); }, LevelCheckKind::FieldCell,
         "Bomb at (3, 1) has animation phase 12; the game knows 0 to 11", 3, 1, true},
        {"ground type", [](Level& l) { test::fieldAt(l, 4, 1) = 0x30; }, LevelCheckKind::FieldCell,
         "Field at (4, 1) has ground type 3; the game knows hole, floor and wall", 4, 1, true},
        {"robot direction", [](Level& l) { test::putRobot(l, 4, 1, ActorPinkRobot, 4); }, LevelCheckKind::ActorCell,
         "Robot at (4, 1) has direction 4; the game knows 0 to 3", 4, 1, true},
        {"run-time flags", [](Level& l) { test::actorAt(l, 4, 1) = RobotHere; }, LevelCheckKind::ActorCell,
         "The figure at (4, 1) carries flags only a running game sets", 4, 1, true},
        {"wall design", [](Level& l) { l.wallDesign = 300; }, LevelCheckKind::WallDesign,
         "The wall design is stored as 300, which is none of the game's 5 designs", -1, -1, true},
        {"mission", [](Level& l) { l.mission = makeMission(4, 0, 1); }, LevelCheckKind::Mission,
         "The mission (type 4, colour 0) is none the game knows", -1, -1, true},
        {"layers", [](Level& l) { l.actors.pop_back(); }, LevelCheckKind::LevelSize,
         "The level's layers do not hold its 7 × 4 fields", -1, -1, true},
    };
    EXPECT_TRUE(listLevelProblems(test::roomWithTeleports()).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level level = test::roomWithTeleports();
        c.edit(level);
        const std::vector<Listed> found = listed(level);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].kind, c.kind);
        EXPECT_EQ(found[0].message, c.message);
        EXPECT_EQ(found[0].x, c.x);
        EXPECT_EQ(found[0].y, c.y);
        EXPECT_EQ(found[0].refused, c.refused);
        // The game refuses exactly the refused problems, and names the same field.
        const auto game = checkLevelForGame(level);
        EXPECT_EQ(game.has_value(), c.refused);
        if (game) {
            // Only x is compared with the game's own report of the field.
            EXPECT_EQ(game->x, c.x);
        }
    }
}

TEST(LevelCheckList, ListsEveryProblemTheGameFirstRefusalFirst)
{
    // Six problems: a floor design, two field cells, an actor, no start and a teleport link;
    // refusals come in the order the game meets them, design first, then the fields layer row by
    // row, then the actors, then the missing start, and the accepted teleport warning comes last.
    Level level = test::roomWithTeleports();
    test::actorAt(level, 1, 1) = 0;                  // no start
    setTeleportDestY(test::actorAt(level, 2, 2), 9); // link off the level
    test::putItem(level, 4, 2, ItemKey, 7, 0);       // field, row 2
    test::putItem(level, 3, 1, ItemNumber, 3, 0);    // field, row 1: the game meets it first
    test::putRobot(level, 1, 2, ActorGreenRobot, 5); // actor
    level.floorDesign = 416;

    const std::vector<Listed> found = listed(level);
    std::vector<std::string> messages;
    for (const Listed& l : found) messages.push_back(l.message);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "The floor design is stored as 416, which is none of the game's 5 designs",
                            "Number at (3, 1) has number 3; the game knows 0 to 2",
                            "Key at (4, 2) has colour 7; the game knows 0 to 5",
                            "Robot at (1, 2) has direction 5; the game knows 0 to 3",
                            "No start field for Pelko",
                            "Teleport at (2, 2) links to (5, 9), outside the level",
                        }));
    const auto game = checkLevelForGame(level);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(describe(*game), "floorDesign 416");
    // Once the design is fixed, the game's first refusal is the number at (3, 1), and gameProblem
    // of the list's first entry describes the same.
    level.floorDesign = FirstDesignRow;
    EXPECT_EQ(describe(*checkLevelForGame(level)), "itemAttr 3 at (3, 1)");
    EXPECT_EQ(describe(gameProblem(listLevelProblems(level).front())), "itemAttr 3 at (3, 1)");
}

TEST(LevelCheckList, TooManyRobotsCountsThemAllAndSitsWhereTheGameStops)
{
    // A 64 × 66 floor with the start on (0, 65); the loop fills rows 0 to 63 with 4096 robots and
    // puts 7 more on row 64.
    Level level = test::floorLevel(64, 66);
    test::putPlayerStart(level, 0, 65, DirUp);
    for (std::int32_t i = 0; i < 4103; ++i) test::putRobot(level, i % 64, i / 64, ActorPinkRobot, DirDown);
    test::putRobot(level, 63, 64, ActorPinkRobot, 7); // after the 4097th: listed after the count
    // The count covers all 4104 robots but sits on (0, 64), the 4097th robot, where the game
    // stops; the robot with direction 7 at (63, 64) is listed after it.
    const std::vector<Listed> found = listed(level);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].message, "4104 robots: the game allows 4096");
    EXPECT_EQ(found[0].x, 0);
    EXPECT_EQ(found[0].y, 64);
    EXPECT_EQ(found[1].kind, LevelCheckKind::ActorCell);
    EXPECT_EQ(checkLevelForGame(level)->what, "more than 4096 robots");
}

} // namespace
} // namespace zx
