// Undo and Redo of the editor: every kind of change taken back and done again exactly, one step
// per gesture or dialog, the Edit menu entries greyed when there is nothing to do, the history
// forgotten with the level, and its limits.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/level/level_file.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/size_dialog.h"
#include "editor/undo_history.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

using Script = std::function<void(DialogModel&)>;

// A 20 × 20 fresh level with a few things on it, in a 640 × 480 client area at 1:1.
class UndoTest : public ::testing::Test {
public: // the cases' edits act on the fixture
    // Creates the editor and answers the size dialog of New with 20 × 20 through a queued script.
    // Then it puts a key, a robot, Pelko's start and two teleports on the level. The enabled-entry
    // record is cleared last, so entry() only sees states caused by a test.
    UndoTest()
    {
        host.editor = &editor;
        editor.onCreate(11, dir / "Zarnix.gfx");
        host.dialogScripts.push_back([](DialogModel& d) {
            d.typeText(SizeWidthId, "20");
            d.typeText(SizeHeightId, "20");
            d.click(IdOk);
        });
        editor.onCommand(EdCmdNew);
        editor.onSize(640, 480);
        Level& l = level();
        test::putItem(l, 4, 4, ItemKey, 2);
        test::putRobot(l, 6, 6, 3, 1);
        test::putPlayerStart(l, 2, 2, 0);
        for (const std::int32_t x : {10, 14}) setItemKind(test::fieldAt(l, x, 10), ItemTeleport);
        host.enabledItems.clear();
    }

    // Adds 5 pixels inside a field at 32 pixels per field, so field 3 gives pixel 101.
    static std::int16_t px(std::int32_t field) { return static_cast<std::int16_t>(field * 32 + 5); }
    void useTool(std::int32_t tool) { editor.onMouseButtonToolChosen(ButtonLeft, tool); }
    void click(std::int32_t x, std::int32_t y)
    {
        editor.onButtonDown(ButtonLeft, px(x), px(y));
        editor.onButtonUp(ButtonLeft, px(x), px(y));
    }
    // The first point is the press and every later point a move. The release is sent at (0, 0), so
    // the gesture's extent comes from the press and the moves.
    void drag(std::initializer_list<std::pair<std::int32_t, std::int32_t>> path)
    {
        auto it = path.begin();
        editor.onButtonDown(ButtonLeft, px(it->first), px(it->second));
        for (++it; it != path.end(); ++it) editor.onMouseMove(px(it->first), px(it->second));
        editor.onButtonUp(ButtonLeft, 0, 0);
    }
    void select(std::int32_t element, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        ElementSelection& s = editor.state().selection;
        s.element = element;
        setFirstAttribute(s, element, first);
        setSecondAttribute(s, element, second);
    }
    // The script is queued before the command, so the dialog the command opens consumes it. A
    // dialog that finds no script is cancelled, and the tests below rely on that.
    void command(std::int32_t id, Script script)
    {
        host.dialogScripts.push_back(std::move(script));
        editor.onCommand(id);
    }
    // The last state the editor gave each entry, or nothing.
    std::optional<bool> entry(std::int32_t id) const
    {
        std::optional<bool> last;
        for (const auto& [item, enabled] : host.enabledItems)
            if (item == id) last = enabled;
        return last;
    }
    Level& level() { return editor.document().level(); }
    const UndoHistory& history() { return editor.document().history(); }

    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

TEST_F(UndoTest, EveryKindOfChangeIsOneStepUndoneAndRedoneExactly)
{
    struct Case {
        const char* name;
        std::function<void(UndoTest&)> edit;
    };
    // The cases run in this order on one level, and each starts from the previous case's redone
    // result, so later cases see the earlier edits.
    const std::vector<Case> cases{
        {"place a start field, which takes Pelko from the old one",
         [](UndoTest& t) {
             // A second start field moves Pelko from (2, 2) to (8, 3).
             t.select(ElementStart, 0, 3);
             t.click(8, 3);
         }},
        {"a stroke of floor over walls",
         [](UndoTest& t) {
             t.select(ElementFloor, 3);
             t.drag({{0, 5}, {1, 5}, {1, 6}, {0, 6}});
         }},
        {"a rectangle of keys with ascending phases",
         [](UndoTest& t) {
             t.useTool(ToolEditRectangle);
             t.select(ElementKey, 1, PhaseAscending);
             t.drag({{5, 7}, {3, 9}, {2, 8}});
         }},
        {"a wall that reshapes its neighbours",
         [](UndoTest& t) {
             t.select(ElementWall);
             t.click(1, 1);
         }},
        {"delete an item and Pelko",
         [](UndoTest& t) {
             t.useTool(ToolDeleteItem);
             // The drag from the key at (4, 4) to Pelko's start at (2, 2) deletes both in a single
             // step.
             t.drag({{4, 4}, {2, 2}});
         }},
        {"delete a robot",
         [](UndoTest& t) {
             t.useTool(ToolDeleteRobot);
             t.click(6, 6);
         }},
        {"link two teleports",
         [](UndoTest& t) {
             t.useTool(ToolSelectTeleport);
             t.click(10, 10);
             t.click(14, 10);
         }},
        {"graphics",
         [](UndoTest& t) {
             t.command(EdCmdGraphics, [](DialogModel& d) {
                 d.click(103);
                 d.click(112);
                 d.click(IdOk);
             });
         }},
        {"mission",
         [](UndoTest& t) {
             t.command(EdCmdMission, [](DialogModel& d) {
                 d.click(103);
                 d.chooseEntry(123, 4);
                 d.typeText(113, "7");
                 d.click(IdOk);
             });
         }},
        {"time limit",
         [](UndoTest& t) {
             t.command(EdCmdTimeLimit, [](DialogModel& d) {
                 d.click(101);
                 d.typeText(111, "2");
                 d.typeText(112, "5");
                 d.click(IdOk);
             });
         }},
        {"shrink and grow",
         [](UndoTest& t) {
             t.command(EdCmdLevelSize, [](DialogModel& d) {
                 d.typeText(SizeWidthId, "33");
                 d.typeText(SizeHeightId, "20");
                 d.click(IdOk);
             });
         }},
        {"move the contents",
         [](UndoTest& t) {
             t.command(EdCmdMoveContents, [](DialogModel& d) {
                 d.typeText(101, "3");
                 d.chooseEntry(102, MoveRight);
                 d.click(IdOk);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useTool(ToolEditSingleField);
        const Level before = level();
        const std::size_t stepsBefore = history().steps();
        c.edit(*this);
        const Level after = level();
        ASSERT_NE(after, before);
        EXPECT_EQ(history().steps(), stepsBefore + 1) << "one step per gesture or dialog";
        EXPECT_EQ(entry(EdCmdUndo), true);

        // Clearing the flag first proves that Undo itself sets it.
        editor.document().setModified(false);
        editor.onCommand(EdCmdUndo);
        EXPECT_EQ(level(), before);
        EXPECT_TRUE(editor.document().modified()) << "an undo is an edit";
        EXPECT_EQ(entry(EdCmdRedo), true);
        editor.onCommand(EdCmdRedo);
        EXPECT_EQ(level(), after);
        // Once the only undone step is redone, Redo is greyed again.
        EXPECT_EQ(entry(EdCmdRedo), false);
        editor.onCommand(EdCmdUndo);
        EXPECT_EQ(level(), before);
        editor.onCommand(EdCmdRedo); // the next case starts from here
    }

    // All of them taken back in turn lead to the level the fixture made.
    while (history().canUndo()) editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level().width, 20);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 4, 4)), ItemKey);
    EXPECT_EQ(entry(EdCmdUndo), false);
}

TEST_F(UndoTest, ANewEditForgetsWhatCouldBeRedoneAndNothingChangedLeavesNoStep)
{
    select(ElementFloor, 2);
    click(3, 3);
    editor.onCommand(EdCmdUndo);
    ASSERT_TRUE(history().canRedo());
    select(ElementFloor, 5);
    click(5, 5);
    // A new edit after an Undo drops the redo step, and the Redo entry is greyed.
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(entry(EdCmdRedo), false);

    // A key on a wall changes nothing, a cancelled dialog neither: the modified flag is set as
    // always, but there is nothing to take back.
    const std::size_t steps = history().steps();
    editor.document().setModified(false);
    select(ElementKey);
    click(0, 0);
    EXPECT_TRUE(editor.document().modified());
    editor.onCommand(EdCmdMission); // no script: cancelled
    useTool(ToolSelectElement);
    click(4, 4);
    // Neither the key on a wall, the cancelled dialog nor the element pick added a step.
    EXPECT_EQ(history().steps(), steps);
}

TEST_F(UndoTest, NewAndOpenForgetTheHistoryACancelledNewOrAFailedOpenKeepsIt)
{
    select(ElementFloor, 2);
    click(3, 3);
    ASSERT_TRUE(history().canUndo());
    editor.onCommand(EdCmdNew); // the size dialog is cancelled
    // A cancelled New keeps what can be undone.
    EXPECT_TRUE(history().canUndo());

    // Accepting New with the dialog's start values clears the history and greys Undo; an Undo
    // afterwards leaves the fresh level as it is.
    command(EdCmdNew, [](DialogModel& d) { d.click(IdOk); });
    EXPECT_FALSE(history().canUndo());
    EXPECT_EQ(entry(EdCmdUndo), false);
    const Level fresh = level();
    editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), fresh);

    click(3, 3);
    ASSERT_TRUE(history().canUndo());
    std::ofstream(dir / "bad.zxl") << "not a level";
    host.fileChoices.push_back(FileChoice{(dir / "bad.zxl").string(), "bad.zxl"});
    editor.onCommand(EdCmdOpen); // refused: the level stays, and what can be taken back with it
    EXPECT_TRUE(history().canUndo());
    // The fresh level, written out and opened, replaces the current level and clears the history.
    ASSERT_TRUE(writeLevelFile(dir / "good.zxl", fresh));
    host.fileChoices.push_back(FileChoice{(dir / "good.zxl").string(), "good.zxl"});
    editor.onCommand(EdCmdOpen);
    EXPECT_FALSE(history().canUndo());
}

TEST_F(UndoTest, UndoWaitsWhileAGestureRuns)
{
    // During a rectangle drag the level stays as it was and Undo is ignored; after the release,
    // one Undo removes the whole rectangle.
    useTool(ToolEditRectangle);
    select(ElementWall, 1);
    editor.onButtonDown(ButtonLeft, px(3), px(3));
    editor.onMouseMove(px(5), px(4));
    const Level during = level();
    editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), during);
    editor.onButtonUp(ButtonLeft, 0, 0);
    editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), during) << "the rectangle was placed at the release and is taken back whole";
}

TEST(UndoHistoryLimits, OldestStepsGoFirstAndTheNewestAlwaysStays)
{
    Level level = makeEmptyLevel(20, 20);
    // At most 3 steps, with a byte limit of 1 << 20 that these one-cell changes never reach.
    UndoHistory history(UndoLimits{3, std::size_t{1} << 20});
    for (std::uint32_t i = 1; i <= 5; ++i) {
        history.begin(level);
        level.fields[i] = i;
        // Five commits set fields[i] = i. With room for three, steps 1 and 2 are dropped, so only
        // steps 5, 4 and 3 undo.
        history.commit(level, "step");
    }
    int undone = 0;
    while (history.undo(level)) ++undone;
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(level.fields[2], 2u) << "steps 1 and 2 are gone, so their changes stay";
    EXPECT_EQ(level.fields[3], 0u);

    // A change larger than the byte limit is still kept, alone.
    UndoHistory small(UndoLimits{100, 64});
    Level big = makeEmptyLevel(20, 20);
    small.begin(big);
    big.fields[0] = 1;
    small.commit(big, "one");
    small.begin(big);
    // This step changes all 400 cells, more than the 64-byte limit, so the earlier step is dropped
    // and this one stays alone.
    for (Cell& c : big.fields) c = 9;
    small.commit(big, "all");
    EXPECT_EQ(small.steps(), 1u);
    EXPECT_EQ(small.undoName(), "all");
    ASSERT_TRUE(small.undo(big));
    // Undoing it returns to the state after step one, whose change to fields[0] can no longer be
    // taken back.
    EXPECT_EQ(big.fields[0], 1u);
    EXPECT_EQ(big.fields[1], 0u);
}

TEST(UndoHistoryLimits, ByDefaultOnlyMemoryBoundsTheStepsNotTheirNumber)
{
    Level level = makeEmptyLevel(40, 40);
    // With the default limits the count is unbounded, so all 1000 one-cell steps on a 1600-cell
    // level stay.
    UndoHistory history;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        history.begin(level);
        level.fields[i] = 1;
        history.commit(level, "step");
    }
    int undone = 0;
    while (history.undo(level)) ++undone;
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(level, makeEmptyLevel(40, 40));
}

TEST(UndoHistoryLimits, ABracketInsideAnotherJoinsIt)
{
    Level level = makeEmptyLevel(20, 20);
    UndoHistory history;
    history.begin(level);
    level.fields[1] = 1;
    // A begin while a change is open joins that change. The inner commit returns false, and only
    // the outer commit records a step, which covers both the field change and the size change.
    history.begin(level);
    level.width = 21; // a command changes the size in the middle of a gesture
    level.fields.push_back(0);
    level.actors.push_back(0);
    EXPECT_FALSE(history.commit(level, "inner"));
    EXPECT_FALSE(history.undo(level)) << "no undo while a change is open";
    EXPECT_TRUE(history.commit(level, "outer"));
    // One Undo takes back both changes, including the width.
    ASSERT_TRUE(history.undo(level));
    EXPECT_EQ(level, makeEmptyLevel(20, 20));
    EXPECT_FALSE(history.commit(level, "unmatched")) << "a commit without begin records nothing";
}

} // namespace
} // namespace zx
