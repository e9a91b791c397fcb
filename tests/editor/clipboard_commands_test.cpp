/*
 * Drives the level editor through its mouse, key and command handlers to check the rectangle
 * selection and the Copy, Cut, Paste, Delete, Select All and rotate commands. The fixture makes a
 * 20 × 20 level through a scripted size dialog, furnishes a small patch and gives the left button
 * the selection tool. Helpers turn field coordinates into pixel positions so that each press, drag
 * or move lands inside the intended field. Each test then compares the level, the undo history,
 * the host's clipboard and messages, and the painted screen against a repaint of the bare level
 * with only the expected frames inverted over it.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/gfx/client_surface.h"
#include "common/ui/virtual_keys.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/rectangle_clipboard.h"
#include "editor/size_dialog.h"
#include "editor/teleport_links.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/level_builder.h"

namespace zx {
namespace {

// A 20 × 20 fresh level shown at 1:1 in 640 × 480 pixels, with "Select rectangle" on the left
// button and a small furnished patch at (2, 2)..(4, 3).
class ClipboardCommandsTest : public ::testing::Test {
protected:
    ClipboardCommandsTest()
    {
        e.host.editor = &e.editor;
        // The script is queued before EdCmdNew so that the size dialog New opens is answered with
        // 20 × 20 and OK.
        e.host.dialogScripts.push_back([](DialogModel& d) {
            d.typeText(SizeWidthId, "20");
            d.typeText(SizeHeightId, "20");
            d.click(IdOk);
        });
        e.editor.onCommand(EdCmdNew);
        test::putItem(level(), 2, 2, ItemKey, 1, 3);
        test::putRobot(level(), 3, 3, ActorGreenRobot, 2);
        test::putItem(level(), 4, 2, ItemArrow, 2);
        // The items were written straight into the level, so the document is told its contents
        // changed before the first paint shows them.
        e.editor.document().changed(LevelChange::Contents);
        e.editor.onSize(640, 480);
        e.editor.onPaint();
        e.editor.onMouseButtonToolChosen(ButtonLeft, ToolSelectRectangle);
    }

    // Points 7 pixels into a 32-pixel field at 1:1. For example, field 3 gives 3 × 32 + 7 = 103,
    // which lies inside pixels 96..127.
    static std::int16_t px(std::int32_t field) { return static_cast<std::int16_t>(field * 32 + 7); }
    void move(std::int32_t x, std::int32_t y) { e.editor.onMouseMove(px(x), px(y)); }
    void click(std::int32_t button, std::int32_t x, std::int32_t y)
    {
        e.editor.onButtonDown(button, px(x), px(y));
        e.editor.onButtonUp(button, px(x), px(y));
    }
    // Presses on one corner, moves to the other and releases there, a left-button drag, which
    // carries the selection tool.
    void selectFields(FieldPos a, FieldPos b)
    {
        e.editor.onButtonDown(ButtonLeft, px(a.x), px(a.y));
        move(b.x, b.y);
        e.editor.onButtonUp(ButtonLeft, px(b.x), px(b.y));
    }
    Level& level() { return e.editor.document().level(); }
    const IndexedImage& screen() { return e.editor.view().state().surface.pixels; }
    // The level painted without frames, then the frames of the given rectangles over it.
    IndexedImage painted(std::initializer_list<std::pair<FieldPos, FieldPos>> frames = {})
    {
        EditorView& view = e.editor.view();
        view.onPaint();
        ClientSurface s = view.state().surface;
        // Each frame covers whole fields: (2, 2)..(4, 3) inverts pixels 64..159 across and 64..127
        // down.
        for (const auto& [a, b] : frames) InvertFrame(s, a.x * 32, a.y * 32, (b.x + 1) * 32 - 1, (b.y + 1) * 32 - 1);
        // Restores the editor's own picture, frames included, so the next screen() reads what the
        // user sees rather than the bare repaint.
        e.editor.onPaint(); // the surface as the editor shows it again
        return s.pixels;
    }
    // What the screen shows now is the level with just these frames.
    void expectShown(std::initializer_list<std::pair<FieldPos, FieldPos>> frames, const char* what = "")
    {
        const IndexedImage shown = screen();
        EXPECT_EQ(shown, painted(frames)) << what;
    }
    const std::vector<ShownMessage>& messages() { return e.host.messages.shown; }

    test::EditorWithGraphics e;
};

TEST_F(ClipboardCommandsTest, SelectRectangleComesAfterTheClassicToolsAndItsFrameStaysUntilEscapeOrAnotherPress)
{
    EXPECT_EQ(MouseToolNames[ToolSelectRectangle], "Select rectangle");
    EXPECT_EQ(ToolSelectRectangle, ToolDisplayDestination + 1);
    EXPECT_EQ(MouseToolNames[ToolDisplayDestination], "Display destination teleport");

    const Level before = level();
    // Dragging from the lower right to the upper left still frames (2, 2)..(4, 3).
    selectFields({4, 3}, {2, 2});
    EXPECT_EQ(level(), before);
    // Selecting is no edit: it adds no undo step and leaves the document unmodified.
    EXPECT_FALSE(e.editor.document().history().canUndo());
    EXPECT_FALSE(e.editor.document().modified());
    expectShown({{{2, 2}, {4, 3}}});
    e.editor.onPaint(); // painted again (uncovered, scrolled): the frame is drawn again
    expectShown({{{2, 2}, {4, 3}}});

    e.editor.onKeyDown(VkEscape);
    EXPECT_FALSE(e.editor.mouseTools().state().selectionShown);
    expectShown({});

    // A press of any button takes the selection away before its tool acts.
    selectFields({1, 1}, {2, 2});
    // A right-button click on field 8 takes away the selection made just before it, so Copy then
    // finds nothing to copy.
    e.editor.onButtonDown(ButtonRight, px(8), px(8));
    e.editor.onButtonUp(ButtonRight, px(8), px(8));
    expectShown({});
    e.editor.onCommand(EdCmdCopy);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, NoSelectionText);
    // With nothing copied, the host's clipboard stays empty.
    EXPECT_FALSE(e.host.clipboard.has_value());
}

TEST_F(ClipboardCommandsTest, PastedFieldsFollowThePointerUntilAClickPlacesThemAsOneStep)
{
    selectFields({2, 2}, {4, 3});
    e.editor.onCommand(EdCmdCopy);
    ASSERT_TRUE(e.host.clipboard.has_value());
    EXPECT_EQ(decodeFieldBlock(*e.host.clipboard), copyFields(level(), {2, 2}, {4, 3}));
    EXPECT_TRUE(e.editor.mouseTools().state().selectionShown) << "copying leaves the selection";

    const Level before = level();
    // The pointer's field, not a click, gives where the preview's top-left corner goes when Paste
    // starts.
    move(10, 10); // no button held
    e.editor.onCommand(EdCmdPaste);
    ASSERT_TRUE(e.editor.clipboard().previewing());
    // Both frames show: the kept selection, and the 3 × 2 preview with its top-left at the
    // pointer, (10, 10)..(12, 11).
    expectShown({{{2, 2}, {4, 3}}, {{10, 10}, {12, 11}}});
    move(11, 12);
    // Moving to (11, 12) moves the preview to (11, 12)..(13, 13).
    expectShown({{{2, 2}, {4, 3}}, {{11, 12}, {13, 13}}});
    EXPECT_EQ(level(), before) << "nothing is pasted before the click";

    click(ButtonLeft, 11, 12);
    EXPECT_FALSE(e.editor.clipboard().previewing());
    Level expected = before;
    // The expected level pastes the same block at (11, 12) with the block functions the command is
    // checked against.
    pasteFields(expected, *copyFields(before, {2, 2}, {4, 3}), {11, 12});
    EXPECT_EQ(level(), expected);
    // The robot at (3, 3), one field right of and below the block's corner (2, 2), lands at (12,
    // 13).
    EXPECT_EQ(actorKind(test::actorAt(level(), 12, 13)), ActorGreenRobot);
    EXPECT_TRUE(e.editor.document().modified());
    EXPECT_EQ(e.editor.document().history().undoName(), "Paste");
    expectShown({}, "neither frame stays");
    // The last enable call the host saw turned Undo on after the paste.
    EXPECT_EQ(e.host.enabledItems.back(), std::make_pair(std::int32_t{EdCmdUndo}, true));

    // Undo and Redo each step over the whole paste at once.
    e.editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), before);
    e.editor.onCommand(EdCmdRedo);
    EXPECT_EQ(level(), expected);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ClipboardCommandsTest, TheRightButtonEscapeOrAnotherCommandGiveUpPasting)
{
    selectFields({2, 2}, {4, 3});
    e.editor.onCommand(EdCmdCopy);
    e.editor.onKeyDown(VkEscape); // the selection goes
    const Level before = level();
    // Each case opens a fresh preview and gives it up another way. After every case the level, the
    // screen and the empty history must be as before.
    struct Case {
        const char* name;
        std::function<void()> giveUp;
    };
    const Case cases[] = {
        {"right button", [&] { click(ButtonRight, 6, 6); }},
        {"Escape", [&] { e.editor.onKeyDown(VkEscape); }},
        {"Undo", [&] { e.editor.onCommand(EdCmdUndo); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        move(6, 6);
        e.editor.onCommand(EdCmdPaste);
        ASSERT_TRUE(e.editor.clipboard().previewing());
        c.giveUp();
        EXPECT_FALSE(e.editor.clipboard().previewing());
        EXPECT_EQ(level(), before);
        expectShown({});
        // Undo while previewing only gives up the paste, since nothing was yet placed to undo.
        EXPECT_FALSE(e.editor.document().history().canUndo());
    }
    // Beyond the level's last column a click places nothing and the fields still follow.
    e.editor.onCommand(EdCmdPaste);
    // Column 21 lies two past the 20-wide level's last column 19, so the click places nothing and
    // the preview stays.
    click(ButtonLeft, 19 + 2, 3);
    EXPECT_TRUE(e.editor.clipboard().previewing());
    EXPECT_EQ(level(), before);
}

TEST_F(ClipboardCommandsTest, CutEmptiesTheSelectionAsOneStepAndPutsItOnTheClipboard)
{
    const Level before = level();
    selectFields({2, 2}, {4, 3});
    e.editor.onCommand(EdCmdCut);
    // The clipboard holds the block as it was before the cut.
    EXPECT_EQ(decodeFieldBlock(*e.host.clipboard), copyFields(before, {2, 2}, {4, 3}));
    for (std::int32_t x = 2; x <= 4; ++x)
        for (std::int32_t y = 2; y <= 3; ++y) {
            EXPECT_EQ(groundType(test::fieldAt(level(), x, y)), GroundEmpty);
            EXPECT_EQ(test::actorAt(level(), x, y), 0u);
        }
    EXPECT_EQ(e.editor.document().history().undoName(), "Cut");
    EXPECT_FALSE(e.editor.mouseTools().state().selectionShown);
    expectShown({});
    e.editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), before);
    // One undo restores every field, so the cut was a single step.
    EXPECT_FALSE(e.editor.document().history().canUndo()) << "one step";

    // The cut removed the selection, so a second Cut only reports, under its own caption, and
    // changes nothing.
    e.editor.onCommand(EdCmdCut);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, "Cut");
    EXPECT_EQ(level(), before);
}

TEST_F(ClipboardCommandsTest, FieldsGoFromOneEditorWindowToAnother)
{
    selectFields({2, 2}, {4, 3});
    e.editor.onCommand(EdCmdCopy);

    // A second editor that never ran New keeps its fresh 40-wide level.
    test::EditorWithGraphics other;
    other.editor.onSize(640, 480);
    other.host.clipboard = e.host.clipboard; // the one system clipboard both windows see
    // px(10) is field 10, which puts the preview's corner at (10, 5).
    other.editor.onMouseMove(px(30 - 20), px(5));
    other.editor.onCommand(EdCmdPaste);
    other.editor.onButtonDown(ButtonLeft, px(10), px(5));
    const Level& pasted = other.editor.document().level();
    EXPECT_EQ(pasted.width, 40) << "the other window's fresh level";
    // The actors and the key came along unchanged from (2, 2)..(4, 3) to (10, 5)..(12, 6).
    EXPECT_EQ(copyFields(pasted, {10, 5}, {12, 6})->actors, copyFields(level(), {2, 2}, {4, 3})->actors);
    EXPECT_EQ(itemKind(test::fieldAt(other.editor.document().level(), 10, 5)), ItemKey);
}

TEST_F(ClipboardCommandsTest, AnEmptyOrDamagedClipboardIsRefusedWithAMessage)
{
    // The first attempt has no clipboard at all and the second has eight bytes the editor refuses.
    // Each refusal shows its own message, and no preview starts.
    e.editor.onCommand(EdCmdPaste);
    e.host.clipboard = std::vector<std::uint8_t>{'Z', 'X', 'F', 'B', 1, 0, 0, 0};
    e.editor.onCommand(EdCmdPaste);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text, NothingToPasteText);
    EXPECT_EQ(messages()[1].text, DamagedClipboardText);
    EXPECT_FALSE(e.editor.clipboard().previewing());
    expectShown({});
}

TEST_F(ClipboardCommandsTest, TeleportLinksThatCouldNotComeAlongAreReportedOnce)
{
    // Two linked pairs; only the start teleports are copied.
    for (const FieldPos t : {FieldPos{6, 2}, FieldPos{7, 2}, FieldPos{6, 8}, FieldPos{7, 8}})
        test::putItem(level(), t.x, t.y, ItemTeleport);
    // Each start teleport at y = 2 links to a destination at y = 8, which the selection (6,
    // 2)..(7, 2) leaves out.
    linkTeleport(level(), 6, 2, 6, 8);
    linkTeleport(level(), 7, 2, 7, 8);
    e.editor.onPaint();
    selectFields({6, 2}, {7, 2});
    e.editor.onCommand(EdCmdCopy);
    move(10, 10);
    e.editor.onCommand(EdCmdPaste);
    click(ButtonLeft, 10, 10);
    ASSERT_EQ(messages().size(), 1u);
    // Both dropped links are counted in one message under the Paste caption.
    EXPECT_EQ(messages()[0].text, "2 teleport links led outside the pasted fields and went.");
    EXPECT_EQ(messages()[0].caption, "Paste");
    // The pasted copy of (6, 2) lost its link, while the original keeps it.
    EXPECT_FALSE(isStartTeleport(test::fieldAt(level(), 10, 10)));
    EXPECT_TRUE(isStartTeleport(test::fieldAt(level(), 6, 2)));
}

TEST_F(ClipboardCommandsTest, SelectAllDeleteAndTurnsActOnTheSelectionEachAsOneStep)
{
    const Level before = level();
    // Without a selection a turn only reports, captioned with the command's name.
    e.editor.onCommand(EdCmdRotateClockwise);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, NoSelectionText);
    EXPECT_EQ(messages()[0].caption, "Rotate Clockwise");
    EXPECT_EQ(level(), before);

    // The furnished 3 × 2 patch turned: 2 × 3 from the same corner, its frame following.
    selectFields({4, 3}, {2, 2});
    // Turning clockwise, a field at offset (dx, dy) in the 3 × 2 block goes to offset (1 − dy,
    // dx). The arrow at offset (2, 0) goes to (3, 4), and the robot at offset (1, 1) goes to (2,
    // 3).
    e.editor.onCommand(EdCmdRotateClockwise);
    EXPECT_EQ(itemKind(test::fieldAt(level(), 3, 4)), ItemArrow);
    EXPECT_EQ(itemAttr(test::fieldAt(level(), 3, 4)), std::uint32_t{DirRight}) << "it pointed up";
    EXPECT_EQ(actorKind(test::actorAt(level(), 2, 3)), ActorGreenRobot);
    EXPECT_EQ(e.editor.document().history().undoName(), "Rotate Clockwise");
    expectShown({{{2, 2}, {3, 4}}}, "the frame around the turned patch");
    e.editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), before);

    // Select All frames (0, 0)..(19, 19), the whole 20 × 20 level.
    e.editor.onCommand(EdCmdSelectAll);
    const MouseToolState& m = e.editor.mouseTools().state();
    EXPECT_TRUE(m.selectionShown);
    EXPECT_EQ(m.selection0, (FieldPos{0, 0}));
    EXPECT_EQ(m.selection1, (FieldPos{19, 19}));
    EXPECT_NE(screen(), painted()) << "the whole level framed";
    // Deleting the block leaves floor with no item and no actor on every field, as one Delete
    // step.
    e.editor.onCommand(EdCmdDeleteBlock);
    for (std::int32_t y = 0; y < 20; ++y) {
        for (std::int32_t x = 0; x < 20; ++x) {
            EXPECT_EQ(groundType(test::fieldAt(level(), x, y)), GroundFloor);
            EXPECT_EQ(itemKind(test::fieldAt(level(), x, y)), 0u);
            EXPECT_EQ(test::actorAt(level(), x, y), 0u);
        }
    }
    EXPECT_EQ(e.editor.document().history().undoName(), "Delete");
    e.editor.onCommand(EdCmdUndo);
    EXPECT_EQ(level(), before);
}

} // namespace
} // namespace zx
