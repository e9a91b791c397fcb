/*
 * Tests how LevelEditor turns mouse presses, moves and releases into edits through the tool bound
 * to each button: single-field strokes, rectangles, element picking, deleting, area fill and
 * showing teleport destinations. The fixture answers the size dialog that EdCmdNew opens, so each
 * test starts on a painted 20 × 20 level where one field is 32 pixels. Expected levels come from
 * replaying placeElement on copies of the selection and random state taken before the gesture. The
 * replay must draw random numbers in the same order as the editor does. Further tests check that
 * losing the mouse mid-gesture undoes everything and that what an edit draws matches a full
 * repaint.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/ui/virtual_keys.h"
#include "editor/edit_operations.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/size_dialog.h"
#include "editor/teleport_links.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// A 20 × 20 fresh level in a 640 × 480 client area at 1:1, painted.
class MouseToolsTest : public ::testing::Test {
protected:
    // The size script must be queued before EdCmdNew, because the dialog that command opens takes
    // it. onPaint fills the surface so screen() has a full picture to compare against, and
    // clearing the shown messages gives each test an empty log.
    MouseToolsTest()
    {
        host.editor = &editor;
        editor.onCreate(3, dir / "Zarnix.gfx");
        host.dialogScripts.push_back([](DialogModel& d) {
            d.typeText(SizeWidthId, "20");
            d.typeText(SizeHeightId, "20");
            d.click(IdOk);
        });
        editor.onCommand(EdCmdNew);
        editor.onSize(640, 480);
        editor.onPaint();
        host.messages.shown.clear();
    }

    // Maps a field index to a pixel inside that field at 32 pixels per field. For example, field 3
    // becomes 3 * 32 + 7 = 103.
    static std::int16_t px(std::int32_t field) { return static_cast<std::int16_t>(field * 32 + 7); }
    void press(std::int32_t button, std::int32_t x, std::int32_t y) { editor.onButtonDown(button, px(x), px(y)); }
    void move(std::int32_t x, std::int32_t y) { editor.onMouseMove(px(x), px(y)); }
    void release(std::int32_t button) { editor.onButtonUp(button, 0, 0); }
    void useTool(std::int32_t button, std::int32_t tool) { editor.onMouseButtonToolChosen(button, tool); }
    // Writes straight into the editor's selection state. The attributes default to 0, and
    // setFirstAttribute and setSecondAttribute store them for the given element.
    void select(std::int32_t element, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        ElementSelection& s = editor.state().selection;
        s.element = element;
        setFirstAttribute(s, element, first);
        setSecondAttribute(s, element, second);
    }
    Level& level() { return editor.document().level(); }
    const IndexedImage& screen() const { return editor.view().state().surface.pixels; }
    // Overwrites the whole field cell with a raw value before setting the item kind, so any
    // earlier ground or item there is replaced. The actor layer is left alone.
    void putTeleport(std::int32_t x, std::int32_t y)
    {
        Cell& c = test::fieldAt(level(), x, y);
        c = 0x10;
        setItemKind(c, ItemTeleport);
    }

    // Members are built in declaration order: dir first, so the graphics path exists, then host,
    // then editor, which takes a reference to host.
    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

// By default each button's tool index equals the button's own index. A left press with the wall
// selected paints at once and captures the mouse. While one button's gesture runs, another
// button's press and release are dropped.
TEST_F(MouseToolsTest, ButtonsStartWithTheirToolsAndOnlyOneGestureRuns)
{
    EXPECT_EQ(editor.mouseTools().state().toolOf, (std::array<std::int32_t, 3>{0, 1, 2}));
    select(ElementWall);
    press(ButtonLeft, 3, 3);
    EXPECT_EQ(groundType(test::fieldAt(level(), 3, 3)), GroundWall);
    EXPECT_TRUE(host.captured);
    EXPECT_TRUE(editor.document().modified());

    // The middle button while the left is held: nothing, and its release is ignored too.
    const IndexedImage before = screen();
    // On its own, a middle press would draw a rectangle frame, so an unchanged screen shows the
    // press was ignored.
    press(ButtonMiddle, 6, 6);
    release(ButtonMiddle);
    EXPECT_EQ(screen(), before) << "no rectangle frame";
    EXPECT_TRUE(host.captured);
    EXPECT_EQ(editor.mouseTools().state().activeButton, ButtonLeft);

    release(ButtonLeft);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(editor.mouseTools().state().activeButton, ButtonNone);
}

// Each press here lies outside the client area or past the level's columns, so it must neither
// change the level nor ask for capture. 20 * 32 + 5 = 645 is past the right edge of column 19 at
// 640.
TEST_F(MouseToolsTest, PressesThatDoNotCountOrFallOutsideTheLevel)
{
    select(ElementWall);
    struct Case {
        std::int16_t x, y;
        const char* what;
    };
    for (const Case& c :
         {Case{-3, 10, "left of the client area"}, Case{10, -1, "above it"}, Case{640, 10, "right of it"},
          Case{10, 480, "below it"}, Case{20 * 32 + 5, 10, "beyond the level's last column"}}) {
        const Level before = level();
        const int captures = host.captureCalls;
        editor.onButtonDown(ButtonLeft, c.x, c.y);
        EXPECT_EQ(level(), before) << c.what;
        EXPECT_EQ(host.captureCalls, captures) << c.what << ": no capture";
        // The release follows each ignored press to check that no gesture is left active for the
        // next case.
        editor.onButtonUp(ButtonLeft, c.x, c.y);
        EXPECT_EQ(editor.mouseTools().state().activeButton, ButtonNone);
    }
}

// At 16 pixels a field, the stroke can reach columns beyond the 20-column level while staying
// inside the client area. Because the selected diamond draws a random number on every placement,
// the expected level only matches if the editor placed exactly the listed fields in exactly that
// order. The final random state shows that no extra draws happened.
TEST_F(MouseToolsTest, DraggingPaintsEveryFieldOnTheWayAndAgainAfterComingBack)
{
    editor.onCommand(EdCmdZoom1To2); // 16 pixels a field: the client shows 40 columns, the level 20
    // For example, at(30) is 483, which is inside the 640-pixel client area but lies in column 30,
    // beyond the level.
    const auto at = [](std::int32_t field) { return static_cast<std::int16_t>(field * 16 + 3); };
    select(ElementDiamond, 1, 0); // random phases: every placement draws a number
    Level expected = level();
    ElementSelection replaySelection = editor.state().selection;
    RandomState replayRandom = editor.state().random;

    editor.onButtonDown(ButtonLeft, at(2), at(2));
    editor.onMouseMove(at(2), at(2)); // the same field: not placed again
    editor.onMouseMove(at(3), at(2));
    editor.onMouseMove(at(6), at(4));  // a quick move: the fields between are placed too, in order
    editor.onMouseMove(700, at(4));    // outside the client area: does not count
    editor.onMouseMove(at(30), at(4)); // beyond the level: the line up to its edge
    editor.onMouseMove(at(2), at(4));  // back: placed again on the way
    editor.onButtonUp(ButtonLeft, at(2), at(4));

    EditContext replay{expected, replaySelection, replayRandom};
    // The first two entries are the press field and the one-step move. They are followed by
    // fieldsAlong((3,2), (6,4)), then the run to column 19 where the level ends, then the way back
    // from 19 to 2. Field (19, 4) closes one run and opens the next, so it is placed twice.
    std::vector<FieldPos> placed{{2, 2}, {3, 2}, {4, 2}, {4, 3}, {5, 3}, {5, 4}, {6, 4}};
    for (std::int32_t x = 7; x < 20; ++x) placed.push_back({x, 4});
    for (std::int32_t x = 19; x >= 2; --x) placed.push_back({x, 4});
    for (const FieldPos& f : placed) placeElement(replay, f.x, f.y);
    EXPECT_EQ(level(), expected);
    EXPECT_EQ(editor.state().random.state, replayRandom.state);
}

// fieldsAlong leaves out the start and ends on the target. Each field it yields shares a side with
// the one before, and an equal start and end yields nothing. When the line passes exactly through
// a corner, the horizontal step comes first, as in (0,0) to (2,2).
TEST(FieldsAlong, EveryFieldTheLineCrossesEachBesideTheOneBefore)
{
    const struct {
        FieldPos from, to;
        std::vector<FieldPos> fields;
    } cases[] = {
        {{2, 2}, {2, 2}, {}},
        {{2, 2}, {5, 2}, {{3, 2}, {4, 2}, {5, 2}}},
        {{2, 5}, {2, 3}, {{2, 4}, {2, 3}}},
        {{0, 0}, {2, 2}, {{1, 0}, {1, 1}, {2, 1}, {2, 2}}}, // through the corners: across first
        {{3, 2}, {6, 4}, {{4, 2}, {4, 3}, {5, 3}, {5, 4}, {6, 4}}},
        {{6, 4}, {3, 2}, {{5, 4}, {5, 3}, {4, 3}, {4, 2}, {3, 2}}},
        {{0, 0}, {1, 4}, {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}}}, // across at half its length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " to " + std::to_string(c.to.x) + "," +
                     std::to_string(c.to.y));
        EXPECT_EQ(fieldsAlong(c.from, c.to), c.fields);
    }
}

// A middle-button rectangle only draws an inverted frame while the pointer moves, and each new
// frame erases the previous one. The release places the element over the whole span. The replay
// walks x outside and y inside, so the editor must fill column by column for the random draws to
// land on the same fields.
TEST_F(MouseToolsTest, RectangleFramesFollowAndFillColumnByColumn)
{
    select(ElementDiamond, 2, 0);
    const Level start = level();
    const IndexedImage clean = screen();
    ElementSelection replaySelection = editor.state().selection;
    RandomState replayRandom = editor.state().random;

    press(ButtonMiddle, 5, 7);
    // The frame of field (5, 7) alone: its corners are inverted.
    EXPECT_EQ(screen().at(5 * 32, 7 * 32), 255 - clean.at(5 * 32, 7 * 32));
    EXPECT_EQ(screen().at(6 * 32 - 1, 8 * 32 - 1), 255 - clean.at(6 * 32 - 1, 8 * 32 - 1));
    move(3, 5);
    move(2, 3);
    EXPECT_EQ(screen().at(2 * 32, 3 * 32), 255 - clean.at(2 * 32, 3 * 32)) << "the frame spans (2,3)..(5,7)";
    // (3 * 32, 5 * 32) was the top-left corner of the frame drawn for (3, 5). It must be back to
    // the clean value once the frame grows to (2, 3).
    EXPECT_EQ(screen().at(3 * 32, 5 * 32), clean.at(3 * 32, 5 * 32)) << "the frame to (3,5) was erased";
    EXPECT_EQ(level(), start) << "nothing placed before the release";
    release(ButtonMiddle);

    Level expected = start;
    EditContext replay{expected, replaySelection, replayRandom};
    for (std::int32_t x = 2; x <= 5; ++x)
        for (std::int32_t y = 3; y <= 7; ++y) placeElement(replay, x, y);
    EXPECT_EQ(level(), expected);

    // Once drawn again, the frame is gone: the picture differs from the clean one only where
    // the diamonds were placed.
    EXPECT_EQ(screen().at(0, 0), clean.at(0, 0));
    EXPECT_EQ(screen().at(5 * 32 + 31, 2 * 32 + 31), clean.at(5 * 32 + 31, 2 * 32 + 31));
}

TEST_F(MouseToolsTest, RectangleWhosePressFellOutsideTheLevelDoesNothing)
{
    // Leave corners behind from an earlier rectangle, then start one beyond the level.
    select(ElementWall);
    press(ButtonMiddle, 1, 1);
    release(ButtonMiddle);
    const Level before = level();
    const IndexedImage picture = screen();
    // x = 643 falls past column 19. Moves and the release that follow must neither draw a frame
    // nor place anything.
    editor.onButtonDown(ButtonMiddle, 20 * 32 + 3, 40);
    move(4, 4);
    move(6, 6);
    release(ButtonMiddle);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(screen(), picture);
}

// With the select tool, repeated presses on one field step from robot to item to ground and back
// to robot. Each step copies that layer's attributes into the selection, and a press on another
// field starts the cycle again.
TEST_F(MouseToolsTest, SelectCycleWalksRobotItemGround)
{
    useTool(ButtonRight, ToolSelectElement);
    Cell& f = test::fieldAt(level(), 4, 4);
    f = 0x10;
    setItemKind(f, ItemKey);
    setItemAttr(f, 3);
    test::actorAt(level(), 4, 4) = 0x24; // robot kind 4 facing 2
    std::vector<std::int32_t> picked;
    for (int i = 0; i < 4; ++i) {
        press(ButtonRight, 4, 4);
        release(ButtonRight);
        picked.push_back(editor.state().selection.element);
    }
    EXPECT_EQ(picked, (std::vector<std::int32_t>{ElementRobot, ElementKey, ElementFloor, ElementRobot}));
    EXPECT_EQ(firstAttribute(editor.state().selection, ElementRobot), 2u);
    EXPECT_EQ(secondAttribute(editor.state().selection, ElementRobot), 2u);
    EXPECT_EQ(firstAttribute(editor.state().selection, ElementKey), 3u);

    // A field without robot or item gives its ground at once; another field restarts the cycle.
    press(ButtonRight, 0, 0);
    release(ButtonRight);
    EXPECT_EQ(editor.state().selection.element, ElementWall);

    // Values outside the lists: the attribute stays as it was; unknown kinds are skipped.
    Cell& g = test::fieldAt(level(), 6, 6);
    g = 0x10;
    setItemKind(g, ItemKey);
    setItemAttr(g, 12); // no key colour 12
    // Key colour 12 is not in the list, so the key is still picked but its first attribute keeps
    // the 3 taken from (4, 4).
    press(ButtonRight, 6, 6);
    release(ButtonRight);
    EXPECT_EQ(editor.state().selection.element, ElementKey);
    EXPECT_EQ(firstAttribute(editor.state().selection, ElementKey), 3u);
    Cell& h = test::fieldAt(level(), 7, 6);
    h = 0x3F0000 | 0x21;                // item kind 15 on a wall
    test::actorAt(level(), 7, 6) = 0x9; // actor kind 9
    press(ButtonRight, 7, 6);
    release(ButtonRight);
    EXPECT_EQ(editor.state().selection.element, ElementWall);
    EXPECT_FALSE(editor.document().modified()) << "selecting changes nothing in the level";
}

// The left button deletes items along a stroke, including fields skipped by a quick move. The
// right button deletes only the robot on the pressed field.
TEST_F(MouseToolsTest, DeleteToolsOnPressAndMove)
{
    useTool(ButtonLeft, ToolDeleteItem);
    useTool(ButtonRight, ToolDeleteRobot);
    for (std::int32_t x = 2; x <= 6; ++x) {
        Cell& c = test::fieldAt(level(), x, 2);
        c = 0x10;
        setItemKind(c, ItemDiamond);
        test::actorAt(level(), x, 3) = 0x02;
    }
    press(ButtonLeft, 2, 2);
    move(3, 2);
    move(5, 2); // a quick move deletes on the way
    release(ButtonLeft);
    for (std::int32_t x = 2; x <= 5; ++x) EXPECT_EQ(itemKind(test::fieldAt(level(), x, 2)), 0u) << x;
    EXPECT_EQ(itemKind(test::fieldAt(level(), 6, 2)), ItemDiamond);
    for (std::int32_t x = 4; x <= 5; ++x) {
        Cell& c = test::fieldAt(level(), x, 2);
        setItemKind(c, ItemDiamond);
    }
    press(ButtonRight, 4, 3);
    release(ButtonRight);
    EXPECT_EQ(test::actorAt(level(), 4, 3), 0u);
    // The robot on the neighbouring field keeps its actor value of 2.
    EXPECT_EQ(test::actorAt(level(), 3, 3), 2u);
}

TEST_F(MouseToolsTest, FillGivesTheConnectedFieldsOfOneKindTheElementInOneStep)
{
    // In this layout, '#' is wall and '.' is floor. Column 3 walls off the left room (x 1–2, y
    // 1–2) from the right room (x 4–6, y 1–3).
    Level start = test::levelFromRows({"########", //
                                       "#..#...#", //
                                       "#..#...#", //
                                       "####...#", //
                                       "########"});
    test::putItem(start, 6, 2, ItemKey, 1);
    test::putItem(start, 4, 1, ItemDiamond, 2);
    test::putItem(start, 6, 3, ItemDiamond, 3); // another colour: another kind
    level() = start;
    // The level was assigned directly, so the change is reported to the document afterwards.
    editor.document().changed(LevelChange::Replaced);
    useTool(ButtonLeft, ToolFillArea);
    select(ElementWall);

    // The area is the plain floor of the right room. The key and both diamonds count as other
    // kinds, so they keep their floor ground.
    press(ButtonLeft, 5, 1); // the floor of the right room around the key and the diamonds
    release(ButtonLeft);
    for (std::int32_t y = 1; y <= 3; ++y) {
        for (std::int32_t x = 4; x <= 6; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const bool kept = (x == 6 && y == 2) || (x == 4 && y == 1) || (x == 6 && y == 3);
            EXPECT_EQ(groundType(test::fieldAt(level(), x, y)), kept ? GroundFloor : GroundWall);
        }
    }
    EXPECT_EQ(groundType(test::fieldAt(level(), 1, 1)), GroundFloor) << "the left room is not joined to it";
    // The whole fill is recorded as one history step, so a single undo restores the starting
    // level.
    EXPECT_EQ(editor.document().history().undoName(), "Fill connected area");
    editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), start);

    // Items of one kind and colour are an area too; a field outside the level fills nothing.
    select(ElementFloor);
    // The colour-3 diamond is the only field of its kind and colour, so only it is cleared. The
    // colour-2 diamond at (4, 1) stays.
    press(ButtonLeft, 6, 3);
    release(ButtonLeft);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 6, 3)), 0u);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 4, 1)), ItemDiamond);
    const Level filled = level();
    // (12, 12) lies outside the 8 × 5 level.
    press(ButtonLeft, 12, 12);
    release(ButtonLeft);
    EXPECT_EQ(level(), filled);
}

// Each way the window loses the mouse in the middle of a gesture ends it at once: whatever the
// gesture drew goes from the screen, whatever it changed goes back, the capture is let go, and
// the next press starts afresh.
TEST_F(MouseToolsTest, LosingTheMouseCancelsTheGestureAndChangesNothing)
{
    // A linked pair of teleports gives the destination tool something to show. The diamond at (6,
    // 6) lies on the item-deleting drag from (6, 5) to (6, 7), so that gesture has something to
    // change.
    putTeleport(2, 2);
    putTeleport(9, 4);
    Cell& start = test::fieldAt(level(), 2, 2);
    setItemAttr(start, 2);
    setTeleportDestX(test::actorAt(level(), 2, 2), 9);
    setTeleportDestY(test::actorAt(level(), 2, 2), 4);
    setItemKind(test::fieldAt(level(), 6, 6), ItemDiamond);
    // Repainting puts the teleports and the diamond on the surface before each case takes its
    // clean snapshot.
    editor.onPaint();
    select(ElementWall);
    const std::function<void()> byEscape = [&] { editor.onKeyDown(VkEscape); };
    const std::function<void()> byTheWindow = [&] { editor.onCancelMode(); };
    const std::function<void()> drag = [&] {
        press(ButtonLeft, 3, 3);
        move(5, 7);
    };
    const struct {
        const char* what;
        std::int32_t tool;
        std::function<void()> gesture; // with the left button, never released
        std::function<void()> lose;
        bool changes; // the gesture changed the level before it was lost
    } cases[] = {
        {"a rectangle, by a menu", ToolEditRectangle, drag, byTheWindow, false},
        {"a rectangle, by Escape", ToolEditRectangle, drag, byEscape, false},
        {"a stroke", ToolEditSingleField, drag, byTheWindow, true},
        {"deleting items", ToolDeleteItem,
         [&] {
             press(ButtonLeft, 6, 5);
             move(6, 7);
         },
         byEscape, true},
        {"shown teleports", ToolDisplayDestination, [&] { press(ButtonLeft, 2, 2); }, byTheWindow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useTool(ButtonLeft, c.tool);
        const Level before = level();
        const IndexedImage clean = screen();
        // The flag and host marks are reset here, so afterwards they show only what the gesture
        // and its cancellation did.
        editor.document().setModified(false);
        host.modifiedMarks.clear();
        const int invalidations = host.invalidations;

        c.gesture();
        // This guards against a case that passes only because its gesture had no effect.
        ASSERT_TRUE(screen() != clean || level() != before) << "the gesture shows or changes something";
        c.lose();
        EXPECT_EQ(level(), before);
        // Restored fields are only invalidated, not drawn, so the test repaints before comparing
        // with the clean picture.
        if (c.changes) {
            EXPECT_GT(host.invalidations, invalidations) << "the fields put back are drawn again";
            editor.onPaint();
        }
        EXPECT_EQ(screen(), clean);
        EXPECT_FALSE(editor.document().modified());
        // A gesture that changed the level marks the document modified and then unmarks it on
        // cancel. A gesture that changed nothing marks nothing.
        EXPECT_EQ(host.modifiedMarks, c.changes ? (std::vector<bool>{true, false}) : std::vector<bool>());
        EXPECT_FALSE(host.captured);
        EXPECT_EQ(editor.mouseTools().state().activeButton, ButtonNone);
        EXPECT_FALSE(editor.document().history().canUndo()) << "no step to undo";

        // The lost release changes nothing; the next press is a gesture of its own.
        release(ButtonLeft);
        EXPECT_EQ(level(), before);
        // A fresh single-field press must work normally and become exactly one undo step. Undoing
        // it and clearing history leaves the next case the same starting point.
        useTool(ButtonLeft, ToolEditSingleField);
        press(ButtonLeft, 10, 10);
        release(ButtonLeft);
        EXPECT_EQ(groundType(test::fieldAt(level(), 10, 10)), GroundWall);
        ASSERT_TRUE(editor.document().undo());
        EXPECT_EQ(level(), before);
        editor.document().clearHistory();
        // Repainting here gives the next case's clean snapshot a full picture.
        editor.onPaint();
    }
}

// What an edit draws at once is what a whole repaint would show: the changed fields, the field
// above a changed figure, and teleports whose links a re-check changed far from the edit.
TEST(MouseToolsDrawing, EveryEditShowsWhatARepaintWould)
{
    test::EditorWithGraphics e;
    LevelEditor& editor = e.editor;
    e.host.editor = &editor;
    editor.onSize(640, 480);
    editor.onPaint();
    const auto px = [](std::int32_t field) { return static_cast<std::int16_t>(field * 32 + 9); };
    const auto click = [&](std::int32_t button, std::int32_t x, std::int32_t y) {
        editor.onButtonDown(button, px(x), px(y));
        editor.onButtonUp(button, px(x), px(y));
    };
    const auto choose = [&](std::int32_t element, std::uint32_t first, std::uint32_t second) {
        ElementSelection& s = editor.state().selection;
        s.element = element;
        setFirstAttribute(s, element, first);
        setSecondAttribute(s, element, second);
    };

    // The edits run in order and build on each other. The teleport case links (2, 2) to (9, 3),
    // the key case then overwrites that destination, and the delete case removes the robot the
    // first case placed at (5, 6).
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"a robot, whose head shows in the field above",
         [&] {
             choose(ElementRobot, 1, DirDown);
             click(ButtonLeft, 5, 6);
         }},
        {"an exit, marking its neighbours",
         [&] {
             choose(ElementExit, 0, 0);
             click(ButtonLeft, 8, 8);
         }},
        {"two teleports linked",
         [&] {
             choose(ElementTeleport, 0, 0);
             click(ButtonLeft, 2, 2);
             click(ButtonLeft, 9, 3);
             editor.onMouseButtonToolChosen(ButtonRight, ToolSelectTeleport);
             click(ButtonRight, 2, 2);
             click(ButtonRight, 9, 3);
         }},
        {"the destination replaced: the far start teleport loses its mark",
         [&] {
             choose(ElementKey, 1, 0);
             click(ButtonLeft, 9, 3);
         }},
        {"the robot deleted",
         [&] {
             editor.onMouseButtonToolChosen(ButtonRight, ToolDeleteRobot);
             click(ButtonRight, 5, 6);
         }},
        {"a stroke of walls",
         [&] {
             choose(ElementWall, 0, 0);
             editor.onButtonDown(ButtonLeft, px(3), px(10));
             editor.onMouseMove(px(7), px(12));
             editor.onButtonUp(ButtonLeft, px(7), px(12));
         }},
        {"a rectangle of floor",
         [&] {
             choose(ElementFloor, 0, 0);
             editor.onButtonDown(ButtonMiddle, px(4), px(9));
             editor.onMouseMove(px(6), px(11));
             editor.onButtonUp(ButtonMiddle, px(6), px(11));
         }},
    };
    for (const auto& c : edits) {
        SCOPED_TRACE(c.what);
        const Level before = editor.document().level();
        const IndexedImage untouched = editor.view().state().surface.pixels;
        c.edit();
        // Each edit must change the level, or the pixel comparison proves nothing.
        ASSERT_NE(editor.document().level(), before);
        const IndexedImage shown = editor.view().state().surface.pixels;
        EXPECT_NE(shown, untouched);
        editor.onPaint();
        // A full repaint must leave the picture exactly as the edit's own drawing left it.
        EXPECT_EQ(editor.view().state().surface.pixels, shown);
    }
}

} // namespace
} // namespace zx
