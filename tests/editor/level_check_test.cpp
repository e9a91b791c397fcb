// The level check list before Save and Play, and Play This Level, on the headless host.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    test::putPlayerStart(level, 1, 1, DirDown);
    return level;
}

void makeProgram(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
}

class LevelCheckTest : public ::testing::Test {
protected:
    LevelCheckTest()
    {
        editor.onCreate(7, dir / "Zarnix.gfx"); // no graphics: the view still scrolls
        editor.onSize(320, 320);                // 10 × 10 fields at 1:1
        host.messages.shown.clear();
        makeProgram(dir / "bin" / "zarnix");
        editor.playTest().setPlaces({dir / "state" / "zarnix", dir / "bin", ""});
    }
    void setLevel(Level level)
    {
        editor.document().level() = std::move(level);
        editor.document().changed(LevelChange::Replaced);
    }
    // Answers the next check list: go on, or close it.
    void answerList(bool goOn)
    {
        host.checkListScripts.push_back([goOn](LevelCheckList& list) {
            if (goOn) list.proceed();
        });
    }

    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host};
};

TEST(LevelCheckListModel, ButtonsFollowThePurposeAndWhetherTheGameRefuses)
{
    LevelCheckProblem error{LevelCheckKind::NoPlayerStart, {"no player start"}, "No start field for Pelko", true};
    LevelCheckProblem warning{LevelCheckKind::TeleportOutside, {"x", 3, 4}, "Teleport at (3, 4) links ...", false};
    const struct {
        CheckPurpose purpose;
        std::vector<LevelCheckProblem> problems;
        const char* proceed;
        const char* close;
    } cases[] = {
        {CheckPurpose::Save, {error, warning}, "Save anyway", "Cancel"},
        {CheckPurpose::Save, {warning}, "Save anyway", "Cancel"},
        {CheckPurpose::Play, {warning, error}, "", "Close"},
        {CheckPurpose::Play, {warning}, "Play anyway", "Cancel"},
        {CheckPurpose::Look, {warning}, "", "Close"},
    };
    for (const auto& c : cases) {
        LevelCheckList list(c.problems, c.purpose);
        SCOPED_TRACE(list.heading());
        EXPECT_EQ(list.proceedText(), c.proceed);
        EXPECT_EQ(list.closeText(), c.close);
        list.proceed();
        EXPECT_EQ(list.proceeding(), *c.proceed != '\0') << "nothing to go on with, no going on";
    }

    LevelCheckList list({error, warning}, CheckPurpose::Save);
    EXPECT_EQ(list.rowText(0), "Error: No start field for Pelko");
    EXPECT_EQ(list.rowText(1), "Warning: Teleport at (3, 4) links ...");
    std::vector<FieldPos> shown;
    list.onShowField = [&shown](FieldPos f) { shown.push_back(f); };
    list.showField(0); // level-wide: no field
    list.showField(1);
    list.showField(2); // no such row
    EXPECT_EQ(shown, (std::vector<FieldPos>{FieldPos{3, 4}}));
}

TEST_F(LevelCheckTest, SaveShowsTheListFirstAndSavesOnlyWhenTheUserGoesOn)
{
    Level level = playableLevel();
    test::actorAt(level, 1, 1) = 0; // no start for Pelko
    setLevel(level);
    const fs::path file = dir / "mine.zxl";

    answerList(false);
    host.fileChoices.push_back(FileChoice{file.string(), "mine.zxl"});
    editor.onCommand(EdCmdSave);
    ASSERT_EQ(host.checkLists.size(), 1u);
    EXPECT_EQ(host.checkLists[0].purpose, CheckPurpose::Save);
    EXPECT_EQ(host.checkLists[0].rows, std::vector<std::string>{"Error: No start field for Pelko"});
    EXPECT_TRUE(host.fileDialogs.empty()) << "turned back before choosing a name";
    EXPECT_FALSE(fs::exists(file));

    answerList(true);
    editor.onCommand(EdCmdSaveAs);
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(readLevelFile(file).level, level) << "saved anyway, as it is";

    // A level without problems saves without a list.
    setLevel(playableLevel());
    editor.document().setModified(true);
    editor.onCommand(EdCmdSave);
    EXPECT_EQ(host.checkLists.size(), 2u);
    EXPECT_EQ(readLevelFile(file).level, playableLevel());
}

TEST_F(LevelCheckTest, ShowFieldCentresTheViewOnItAsFarAsTheLevelAllows)
{
    setLevel(playableLevel(100, 80));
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
        test::putItem(level, c.field.x, c.field.y, ItemKey, 9, 0);
        setLevel(level);
        host.checkListScripts.push_back([](LevelCheckList& list) { list.showField(0); });
        editor.onCommand(EdCmdCheckLevel);
        EXPECT_EQ(editor.view().state().scrollX, c.scrollX);
        EXPECT_EQ(editor.view().state().scrollY, c.scrollY);
        EXPECT_EQ(host.horizontal.position, c.scrollX) << "the scroll bar follows";
    }
}

TEST_F(LevelCheckTest, CheckLevelShowsTheListEvenWithoutProblems)
{
    setLevel(playableLevel());
    editor.onCommand(EdCmdCheckLevel);
    ASSERT_EQ(host.checkLists.size(), 1u);
    EXPECT_TRUE(host.checkLists[0].rows.empty());
    EXPECT_EQ(host.checkLists[0].proceedText, "");
}

TEST_F(LevelCheckTest, PlayRefusesALevelTheGameRefusesWithTheList)
{
    Level level = playableLevel();
    test::putRobot(level, 4, 4, ActorPinkRobot, 6);
    setLevel(level);
    answerList(true); // "go on" is not on offer
    editor.onCommand(EdCmdPlayLevel);
    ASSERT_EQ(host.checkLists.size(), 1u);
    EXPECT_EQ(host.checkLists[0].purpose, CheckPurpose::Play);
    EXPECT_EQ(host.checkLists[0].rows,
              std::vector<std::string>{"Error: Robot at (4, 4) has direction 6; the game knows 0 to 3"});
    EXPECT_FALSE(host.checkLists[0].proceeded);
    EXPECT_TRUE(host.programsStarted.empty());
    EXPECT_FALSE(fs::exists(dir / "state" / "zarnix" / PlayTestFileName));
}

TEST_F(LevelCheckTest, PlayWritesAnUnsavedLevelToTheStateFolderAndStartsTheGameOnIt)
{
    setLevel(playableLevel());
    editor.document().setModified(true);
    std::vector<std::string> order;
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
    test::putItem(level, 5, 5, ItemTeleport, TeleportIsStart, 0);
    test::actorAt(level, 5, 5) = 0x02500000; // links to (80, 2)
    setLevel(level);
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
    int before = 0;
    editor.playTest().beforeStart = [&] { ++before; };
    const struct {
        const char* name;
        PlayTestPlaces places;
        bool starts;
        const char* says;
    } cases[] = {
        {"no game", {dir / "state" / "zarnix", dir / "nowhere", ""}, true, "was found neither beside"},
        {"no folder", {std::nullopt, dir / "bin", ""}, true, "There is no folder for the level"},
        {"a file where the folder goes", {dir / "bin" / "zarnix" / "sub", dir / "bin", ""}, true,
         "There is no folder for the level"},
        {"start fails", {dir / "state" / "zarnix", dir / "bin", ""}, false, "The game could not be started"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.shown.clear();
        editor.playTest().setPlaces(c.places);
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
    makeProgram(dir / "editor" / "zarnix");
    makeProgram(dir / "path2" / "zarnix");
    fs::create_directories(dir / "path1");
    std::ofstream(dir / "path1" / "zarnix") << "not executable";
    const std::string path = (dir / "path1").string() + "::relative:" + (dir / "path2").string();
    const struct {
        const char* name;
        PlayTestPlaces places;
        std::optional<fs::path> found;
    } cases[] = {
        {"beside", {std::nullopt, dir / "editor", path}, dir / "editor" / "zarnix"},
        {"beside, before the build's place", {std::nullopt, dir / "editor", path, "../path2"}, dir / "editor" / "zarnix"},
        {"where the build puts it", {std::nullopt, dir / "path1", "", "../editor"}, dir / "editor" / "zarnix"},
        {"on the path, past a file that cannot run", {std::nullopt, dir / "path1", path}, dir / "path2" / "zarnix"},
        {"nowhere", {std::nullopt, dir / "path1", (dir / "path1").string()}, std::nullopt},
        {"a folder of that name", {std::nullopt, dir.path(), (dir / "editor").string() + "/.."}, std::nullopt},
    };
    fs::create_directories(dir / "zarnix"); // for the last case: a directory is no program
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findGameProgram(c.places), c.found);
    }
}

} // namespace
} // namespace zx
