#include <gtest/gtest.h>

#include "editor/edit_operations.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/size_dialog.h"
#include "editor/teleport_links.h"
#include "tests/editor/scripted_editor_host.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// A 20 × 20 fresh level in a 640 × 480 client area at 1:1, painted.
class MouseToolsTest : public ::testing::Test {
protected:
    MouseToolsTest()
    {
        host.editor = &editor;
        editor.onCreate(3, dir / "Zarnix.gfx");
        host.dialogScripts.push_back([](EditorDialog& d) {
            d.typeText(SizeWidthId, "20");
            d.typeText(SizeHeightId, "20");
            d.click(EdIdOk);
        });
        editor.onCommand(EdCmdNew);
        editor.onSize(640, 480);
        editor.onPaint();
        host.messages.shown.clear();
    }

    static std::int16_t px(std::int32_t field) { return static_cast<std::int16_t>(field * 32 + 7); }
    void press(std::int32_t button, std::int32_t x, std::int32_t y) { editor.onButtonDown(button, px(x), px(y)); }
    void move(std::int32_t x, std::int32_t y) { editor.onMouseMove(px(x), px(y)); }
    void release(std::int32_t button) { editor.onButtonUp(button, 0, 0); }
    void useTool(std::int32_t button, std::int32_t tool) { editor.onMouseButtonToolChosen(button, tool); }
    void select(std::int32_t element, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        ElementSelection& s = editor.state().selection;
        s.element = element;
        setFirstAttribute(s, element, first);
        setSecondAttribute(s, element, second);
    }
    Level& level() { return editor.state().level; }
    const IndexedImage& screen() const { return editor.state().surface.pixels; }
    void putTeleport(std::int32_t x, std::int32_t y)
    {
        Cell& c = test::fieldAt(level(), x, y);
        c = 0x10;
        setItemKind(c, ItemTeleport);
    }

    test::TempDir dir;
    test::ScriptedEditorHost host;
    LevelEditor editor{host};
};

TEST_F(MouseToolsTest, ButtonsStartWithTheirToolsAndOnlyOneGestureRuns)
{
    EXPECT_EQ(editor.state().mouse.toolOf, (std::array<std::int32_t, 3>{0, 1, 2}));
    select(ElementWall);
    press(ButtonLeft, 3, 3);
    EXPECT_EQ(groundType(test::fieldAt(level(), 3, 3)), GroundWall);
    EXPECT_TRUE(host.captured);
    EXPECT_TRUE(editor.state().modified);

    // The middle button while the left is held: nothing, and its release is ignored too.
    const IndexedImage before = screen();
    press(ButtonMiddle, 6, 6);
    release(ButtonMiddle);
    EXPECT_EQ(screen(), before) << "no rectangle frame";
    EXPECT_TRUE(host.captured);
    EXPECT_EQ(editor.state().mouse.activeButton, ButtonLeft);

    release(ButtonLeft);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(editor.state().mouse.activeButton, ButtonNone);
}

TEST_F(MouseToolsTest, PressesThatDoNotCountOrFallOutsideTheLevel)
{
    select(ElementWall);
    struct Case {
        std::int16_t x, y;
        const char* what;
    };
    for (const Case& c : {Case{-3, 10, "left of the client area"}, Case{10, -1, "above it"},
                          Case{640, 10, "right of it"}, Case{10, 480, "below it"},
                          Case{20 * 32 + 5, 10, "beyond the level's last column"}}) {
        const Level before = level();
        const int captures = host.captureCalls;
        editor.onButtonDown(ButtonLeft, c.x, c.y);
        EXPECT_EQ(level(), before) << c.what;
        EXPECT_EQ(host.captureCalls, captures) << c.what << ": no capture";
        editor.onButtonUp(ButtonLeft, c.x, c.y);
        EXPECT_EQ(editor.state().mouse.activeButton, ButtonNone);
    }
}

TEST_F(MouseToolsTest, DraggingPaintsEachNewFieldAndAgainAfterComingBack)
{
    select(ElementDiamond, 1, 0); // random phases: every placement draws a number
    Level expected = level();
    ElementSelection replaySelection = editor.state().selection;
    RandomState replayRandom = editor.state().random;

    press(ButtonLeft, 2, 2);
    move(2, 2);  // the same field: not placed again
    move(3, 2);
    move(40, 2); // beyond the level: only the current field follows
    move(2, 2);  // back: placed again
    release(ButtonLeft);

    bool modified = false;
    NullEditorView view;
    EditContext replay{expected, replaySelection, replayRandom, modified, view};
    placeElement(replay, 2, 2);
    placeElement(replay, 3, 2);
    placeElement(replay, 2, 2);
    EXPECT_EQ(level(), expected);
    EXPECT_EQ(editor.state().random.state, replayRandom.state);
}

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
    EXPECT_EQ(screen().at(3 * 32, 5 * 32), clean.at(3 * 32, 5 * 32)) << "the frame to (3,5) was erased";
    EXPECT_EQ(level(), start) << "nothing placed before the release";
    release(ButtonMiddle);

    Level expected = start;
    bool modified = false;
    NullEditorView view;
    EditContext replay{expected, replaySelection, replayRandom, modified, view};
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
    editor.onButtonDown(ButtonMiddle, 20 * 32 + 3, 40);
    move(4, 4);
    move(6, 6);
    release(ButtonMiddle);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(screen(), picture);
}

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
    press(ButtonRight, 6, 6);
    release(ButtonRight);
    EXPECT_EQ(editor.state().selection.element, ElementKey);
    EXPECT_EQ(firstAttribute(editor.state().selection, ElementKey), 3u);
    Cell& h = test::fieldAt(level(), 7, 6);
    h = 0x3F0000 | 0x21; // item kind 15 on a wall
    test::actorAt(level(), 7, 6) = 0x9; // actor kind 9
    press(ButtonRight, 7, 6);
    release(ButtonRight);
    EXPECT_EQ(editor.state().selection.element, ElementWall);
    EXPECT_FALSE(editor.state().modified) << "selecting changes nothing in the level";
}

TEST_F(MouseToolsTest, DeleteToolsOnPressAndMove)
{
    useTool(ButtonLeft, ToolDeleteItem);
    useTool(ButtonRight, ToolDeleteRobot);
    for (std::int32_t x = 2; x <= 4; ++x) {
        Cell& c = test::fieldAt(level(), x, 2);
        c = 0x10;
        setItemKind(c, ItemDiamond);
        test::actorAt(level(), x, 3) = 0x02;
    }
    press(ButtonLeft, 2, 2);
    move(3, 2);
    release(ButtonLeft);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 2, 2)), 0u);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 3, 2)), 0u);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 4, 2)), ItemDiamond);
    press(ButtonRight, 4, 3);
    release(ButtonRight);
    EXPECT_EQ(test::actorAt(level(), 4, 3), 0u);
    EXPECT_EQ(test::actorAt(level(), 3, 3), 2u);
}

TEST_F(MouseToolsTest, TeleportPairing)
{
    useTool(ButtonLeft, ToolSelectTeleport);
    useTool(ButtonRight, ToolSelectTeleport);
    putTeleport(2, 2);
    putTeleport(8, 8);
    putTeleport(12, 3);

    // A press on a floor field with nothing pending does nothing.
    press(ButtonLeft, 5, 5);
    release(ButtonLeft);
    EXPECT_TRUE(host.toolWindows.empty());

    // Source, then destination with the same button: linked, prompt closed.
    press(ButtonLeft, 2, 2);
    release(ButtonLeft);
    ASSERT_EQ(host.toolWindows.size(), 1u);
    EXPECT_EQ(host.toolWindows[0].first, ToolWindow::TeleportPrompt);
    press(ButtonLeft, 8, 8);
    release(ButtonLeft);
    EXPECT_TRUE(isStartTeleport(test::fieldAt(level(), 2, 2)));
    EXPECT_EQ(teleportDestX(test::actorAt(level(), 2, 2)), 8u);
    EXPECT_EQ(teleportDestY(test::actorAt(level(), 2, 2)), 8u);
    EXPECT_EQ(host.closedWindows, std::vector<ToolWindow>{ToolWindow::TeleportPrompt});
    EXPECT_FALSE(editor.state().toolWindowOpen[2]);

    // Source, then a floor field: closed without linking.
    press(ButtonLeft, 12, 3);
    release(ButtonLeft);
    press(ButtonLeft, 5, 5);
    release(ButtonLeft);
    EXPECT_FALSE(isStartTeleport(test::fieldAt(level(), 12, 3)));
    EXPECT_EQ(host.closedWindows.size(), 2u);

    // Source, then a press of another button: the pairing is dropped before that press acts,
    // which then chooses its own source.
    press(ButtonLeft, 12, 3);
    release(ButtonLeft);
    press(ButtonRight, 8, 8);
    release(ButtonRight);
    EXPECT_EQ(host.closedWindows.size(), 3u);
    EXPECT_EQ(editor.state().mouse.pendingButton, ButtonRight);
    EXPECT_EQ(editor.state().mouse.pendingSource, (FieldPos{8, 8}));

    // A source that is no teleport any more by the time the destination is chosen links nothing.
    test::fieldAt(level(), 8, 8) = 0x10;
    const Level before = level();
    press(ButtonRight, 12, 3);
    release(ButtonRight);
    EXPECT_EQ(level(), before);

    // New drops a pending pairing and closes the prompt.
    press(ButtonRight, 12, 3);
    release(ButtonRight);
    ASSERT_TRUE(editor.state().toolWindowOpen[2]);
    host.dialogScripts.push_back([](EditorDialog& d) { d.click(EdIdOk); });
    editor.onCommand(EdCmdNew);
    EXPECT_FALSE(editor.state().toolWindowOpen[2]);
    EXPECT_EQ(editor.state().mouse.pendingButton, ButtonNone);
}

TEST_F(MouseToolsTest, ChoosingAToolClosesThePrompt)
{
    useTool(ButtonLeft, ToolSelectTeleport);
    putTeleport(2, 2);
    press(ButtonLeft, 2, 2);
    release(ButtonLeft);
    ASSERT_TRUE(editor.state().toolWindowOpen[2]);
    useTool(ButtonMiddle, ToolDeleteRobot);
    EXPECT_FALSE(editor.state().toolWindowOpen[2]);
    EXPECT_EQ(editor.state().mouse.toolOf[1], ToolDeleteRobot);
}

TEST_F(MouseToolsTest, DisplayDestinationFramesBothTeleportsUntilRelease)
{
    useTool(ButtonLeft, ToolDisplayDestination);
    putTeleport(2, 2);
    putTeleport(9, 4);
    const IndexedImage clean = screen();

    // Without a destination: nothing drawn, nothing erased.
    press(ButtonLeft, 2, 2);
    EXPECT_EQ(screen(), clean);
    release(ButtonLeft);
    EXPECT_EQ(screen(), clean);

    Cell& start = test::fieldAt(level(), 2, 2);
    setItemAttr(start, 2);
    setTeleportDestX(test::actorAt(level(), 2, 2), 9);
    setTeleportDestY(test::actorAt(level(), 2, 2), 4);
    press(ButtonLeft, 2, 2);
    EXPECT_EQ(screen().at(2 * 32, 2 * 32), 255 - clean.at(2 * 32, 2 * 32));
    EXPECT_EQ(screen().at(9 * 32 + 31, 4 * 32 + 31), 255 - clean.at(9 * 32 + 31, 4 * 32 + 31));
    EXPECT_EQ(screen().at(9 * 32 + 5, 4 * 32 + 5), clean.at(9 * 32 + 5, 4 * 32 + 5)) << "only the outline";
    release(ButtonLeft);
    EXPECT_EQ(screen(), clean);
}

} // namespace
} // namespace zx
