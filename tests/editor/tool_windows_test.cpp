// The Toolbox and Mouse Buttons windows as the editor runs them: what their lists show, what a
// choice in them does, and how the Edit menu opens them and marks them open.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/mouse_buttons_dialog.h"
#include "editor/toolbox_dialog.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

class ToolWindowsTest : public ::testing::Test {
protected:
    // Runs the editor through creation, sizing to 640 × 480 and showing, after which both tool
    // windows are open. The host is given the editor before the first of these events.
    ToolWindowsTest()
    {
        host.editor = &editor;
        editor.onCreate(5, dir / "Zarnix.gfx");
        editor.onSize(640, 480);
        editor.onShown();
    }

    // Picks the entry with this text in a list, as the user does.
    void pick(DialogModel& d, std::int32_t list, const std::string& text)
    {
        const auto& entries = d.control(list)->entries;
        const auto it = std::find(entries.begin(), entries.end(), text);
        // Because the ASSERT fails inside the helper, a missing entry stops it before any index is
        // chosen.
        ASSERT_NE(it, entries.end()) << text << " not in list " << list;
        d.chooseEntry(list, static_cast<std::int32_t>(it - entries.begin()));
    }
    const DialogControl& box(std::int32_t id) { return *editor.toolbox().control(id); }
    // Returns, in order, every check-mark change the host recorded for one menu entry, so a test
    // sees how many there were as well as their values.
    std::vector<std::pair<std::int32_t, bool>> checksOf(std::int32_t id) const
    {
        std::vector<std::pair<std::int32_t, bool>> out;
        for (const auto& c : host.checkedItems)
            if (c.first == id) out.push_back(c);
        return out;
    }

    test::TempDir dir;
    ScriptedEditorHost host;
    // Members are built in declaration order, so the host exists before the editor that is
    // constructed from it and its features.
    LevelEditor editor{host, host.features()};
};

TEST_F(ToolWindowsTest, ToolboxOpensShowingTheWallWithItsDefaults)
{
    const ToolboxDialog& t = editor.toolbox();
    EXPECT_EQ(t.templateName(), "TOOLBOX");
    EXPECT_EQ(t.title(), "Toolbox");
    EXPECT_EQ(box(ToolboxElementCaption).text, "Element");
    // The element list holds all fifteen elements in this fixed order, with Wall chosen at start
    // and the Connections list at "automatic".
    const std::vector<std::string> order{"Empty field", "Floor",    "Wall",        "Padlock",    "Key",
                                         "Diamond",     "Heart",    "Bomb",        "Repair set", "Number",
                                         "Arrow",       "Teleport", "Start field", "Exit",       "Robot"};
    EXPECT_EQ(box(ToolboxElementList).entries, order);
    EXPECT_EQ(box(ToolboxElementList).text, "Wall");
    EXPECT_EQ(box(ToolboxFirstCaption).text, "Connections");
    EXPECT_EQ(box(ToolboxFirstList).text, "automatic");
    EXPECT_EQ(box(ToolboxFirstList).entries.size(), 17u);
    EXPECT_EQ(box(ToolboxSecondCaption).text, "Adjoining Fields");
    EXPECT_EQ(box(ToolboxSecondList).entries, (std::vector<std::string>{"adjust", "do not adjust"}));
    EXPECT_EQ(box(ToolboxSecondList).text, "adjust");
    // At start, each of the two Edit menu entries has exactly one recorded check, and it is set.
    EXPECT_EQ(checksOf(EdCmdToolbox), (std::vector<std::pair<std::int32_t, bool>>{{EdCmdToolbox, true}}));
    EXPECT_EQ(checksOf(EdCmdMouseButtons), (std::vector<std::pair<std::int32_t, bool>>{{EdCmdMouseButtons, true}}));
}

TEST_F(ToolWindowsTest, ElementChoiceSetsCaptionsEnablingAndLists)
{
    struct Case {
        const char* element;
        const char* firstCaption;
        std::size_t firstCount; // 0: empty and disabled
        const char* secondCaption;
        std::size_t secondCount;
    };
    // Each element sets both captions and both lists. A count of 0 means an empty caption, a
    // disabled list and no selection (-1); otherwise the first entry is selected.
    const Case cases[] = {
        {"Exit", "", 0, "", 0},
        {"Arrow", "Direction", 4, "", 0},
        {"Empty field", "", 0, "Adjoining Fields", 2},
        {"Teleport", "", 0, "Animation Phase", 18},
        {"Repair set", "", 0, "Animation Phase", 20},
        {"Floor", "Pattern", 11, "Adjoining Fields", 2},
        {"Padlock", "Color", 6, "Animation Phase", 20},
        {"Heart", "Color", 2, "Animation Phase", 12},
        {"Start field", "Pelko", 2, "Direction", 4},
        {"Robot", "Color", 3, "Direction", 4},
        {"Bomb", "Type", 2, "Animation Phase", 26},
        {"Number", "Number", 3, "Animation Phase", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        pick(editor.toolbox(), ToolboxElementList, c.element);
        // The chosen element index is the position of its name in Elements.
        EXPECT_EQ(editor.state().selection.element,
                  std::find_if(Elements.begin(), Elements.end(), [&](const ElementInfo& e) {
                      return e.name == c.element;
                  }) - Elements.begin());
        EXPECT_EQ(box(ToolboxElementList).text, c.element);
        EXPECT_EQ(box(ToolboxFirstCaption).text, c.firstCaption);
        EXPECT_EQ(box(ToolboxFirstList).enabled, c.firstCount > 0);
        EXPECT_EQ(box(ToolboxFirstList).entries.size(), c.firstCount);
        EXPECT_EQ(box(ToolboxFirstList).selected, c.firstCount > 0 ? 0 : -1);
        EXPECT_EQ(box(ToolboxSecondCaption).text, c.secondCaption);
        EXPECT_EQ(box(ToolboxSecondList).enabled, c.secondCount > 0);
        EXPECT_EQ(box(ToolboxSecondList).entries.size(), c.secondCount);
        EXPECT_EQ(box(ToolboxSecondList).selected, c.secondCount > 0 ? 0 : -1);
    }
}

TEST_F(ToolWindowsTest, AttributeChoicesAreKeptPerElementAndBombPhasesPerType)
{
    ToolboxDialog& t = editor.toolbox();
    // Key keeps red and 07 through a switch to Bomb and back. The bomb's phase list depends on its
    // type: 14 entries ending at "12" when explosive and 26 when not, and each type remembers its
    // own phase.
    pick(t, ToolboxElementList, "Key");
    pick(t, ToolboxFirstList, "red");
    pick(t, ToolboxSecondList, "07");
    pick(t, ToolboxElementList, "Bomb");
    pick(t, ToolboxFirstList, "explosive");
    EXPECT_EQ(box(ToolboxSecondList).entries.size(), 14u);
    EXPECT_EQ(box(ToolboxSecondList).entries.back(), "12");
    pick(t, ToolboxSecondList, "05");
    pick(t, ToolboxFirstList, "not explosive");
    EXPECT_EQ(box(ToolboxSecondList).entries.size(), 26u);
    EXPECT_EQ(box(ToolboxSecondList).text, "random") << "the not-explosive choice, never changed";
    pick(t, ToolboxSecondList, "ascending");
    pick(t, ToolboxFirstList, "explosive");
    EXPECT_EQ(box(ToolboxSecondList).text, "05");
    // The stored bomb attribute is checked only after both types have a choice: 05 for explosive
    // and ascending for not explosive.
    EXPECT_EQ(editor.state().selection.secondAttribute[ElementBomb], (6u << 16) | 1u);

    pick(t, ToolboxElementList, "Key");
    EXPECT_EQ(box(ToolboxFirstList).text, "red");
    EXPECT_EQ(box(ToolboxSecondList).text, "07");
    EXPECT_FALSE(editor.document().modified()) << "choosing is no edit";
}

TEST_F(ToolWindowsTest, SelectElementToolShowsItsPickInTheToolbox)
{
    Level& level = editor.document().level();
    Cell& f = fieldCell(level, 3, 2);
    // The diamond at (3, 2) has attribute 4, which the Toolbox shows as pink.
    setItemKind(f, ItemDiamond);
    setItemAttr(f, 4);
    host.toolboxRefreshes = 0;
    // Pixel 3 * 32 + 1 lies inside field 3 at 32 pixels per field. The pick comes from the press,
    // and the release at (0, 0) does not move it.
    editor.onButtonDown(ButtonRight, 3 * 32 + 1, 2 * 32 + 1); // the right button selects elements
    editor.onButtonUp(ButtonRight, 0, 0);
    // One pick while the Toolbox is open causes exactly one Toolbox refresh.
    EXPECT_EQ(host.toolboxRefreshes, 1);
    EXPECT_EQ(box(ToolboxElementList).text, "Diamond");
    EXPECT_EQ(box(ToolboxFirstList).text, "pink");

    // Closed, the Toolbox is not refreshed; it shows the selection when it opens again.
    editor.onToolWindowClosed(ToolWindow::Toolbox, ScreenPoint{10, 20});
    editor.onButtonDown(ButtonRight, 3 * 32 + 1, 2 * 32 + 1);
    editor.onButtonUp(ButtonRight, 0, 0);
    EXPECT_EQ(host.toolboxRefreshes, 1);
    // The second pick on the same field gives Floor; the selection changes even though the closed
    // Toolbox is not refreshed.
    EXPECT_EQ(editor.state().selection.element, ElementFloor);
    // Reopening the Toolbox through the Edit menu shows the current selection.
    editor.onCommand(EdCmdToolbox);
    EXPECT_EQ(box(ToolboxElementList).text, "Floor");
}

TEST_F(ToolWindowsTest, ClosingAndReopeningFlipsTheCheckMarkAndKeepsThePosition)
{
    struct Case {
        ToolWindow window;
        std::int32_t entry;
    };
    // For each window: a move and then a close at (200, 90), followed by a move while closed that
    // must be ignored.
    for (const Case c : {Case{ToolWindow::Toolbox, EdCmdToolbox}, Case{ToolWindow::MouseButtons, EdCmdMouseButtons}}) {
        SCOPED_TRACE(c.entry);
        host.checkedItems.clear();
        host.toolWindows.clear();
        editor.onToolWindowMoved(c.window, ScreenPoint{200, 90});
        editor.onToolWindowClosed(c.window, ScreenPoint{200, 90});
        editor.onToolWindowMoved(c.window, ScreenPoint{1, 1}); // a closed window does not move
        EXPECT_EQ(checksOf(c.entry), (std::vector<std::pair<std::int32_t, bool>>{{c.entry, false}}));
        editor.onCommand(c.entry);
        // Reopening adds a set check after the cleared one. The host opens the window once, at the
        // position it had when closed and not at (1, 1).
        EXPECT_EQ(checksOf(c.entry), (std::vector<std::pair<std::int32_t, bool>>{{c.entry, false}, {c.entry, true}}));
        ASSERT_EQ(host.toolWindows.size(), 1u);
        EXPECT_EQ(host.toolWindows[0], std::make_pair(c.window, ScreenPoint{200, 90}));
    }
    EXPECT_EQ(box(ToolboxElementList).text, "Wall") << "the selection outlives the window";
}

TEST_F(ToolWindowsTest, MouseButtonsListsShowEachButtonsTool)
{
    MouseButtonsDialog& m = editor.mouseButtons();
    EXPECT_EQ(m.templateName(), "MOUSEBUTTONS");
    EXPECT_EQ(m.title(), "Mouse Buttons");
    // Every button's list offers all tools in MouseToolNames order. Left, middle and right start
    // with single-field edit, rectangle edit and element selection.
    const std::vector<std::string> tools(MouseToolNames.begin(), MouseToolNames.end());
    const std::int32_t lists[] = {MouseButtonsListLeft, MouseButtonsListMiddle, MouseButtonsListRight};
    const char* shown[] = {"Edit single field", "Edit rectangular area", "Select element"};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(m.control(lists[b])->entries, tools);
        EXPECT_EQ(m.control(lists[b])->text, shown[b]);
    }
    std::vector<std::string> captions;
    // The static captions come in control order, one per button.
    for (const DialogControl& c : m.controls())
        if (c.kind == ControlKind::Static) captions.push_back(c.text);
    EXPECT_EQ(captions, (std::vector<std::string>{"Left Button:", "Middle Button:", "Right Button:"}));
}

TEST_F(ToolWindowsTest, ChoosingAToolGivesItToTheButtonAndDropsAPendingPairing)
{
    Level& level = editor.document().level();
    // Teleports at (2, 2) and (5, 2) give the left button's teleport tool something to pair.
    for (const std::int32_t x : {2, 5}) setItemKind(fieldCell(level, x, 2), ItemTeleport);
    pick(editor.mouseButtons(), MouseButtonsListLeft, "Select start/destination teleport");
    EXPECT_EQ(editor.mouseTools().state().toolOf[0], ToolSelectTeleport);
    EXPECT_EQ(editor.mouseButtons().control(MouseButtonsListLeft)->text, "Select start/destination teleport");

    // A press on the first teleport opens the prompt and holds (2, 2) as the pending source.
    editor.onButtonDown(ButtonLeft, 2 * 32 + 1, 2 * 32 + 1);
    editor.onButtonUp(ButtonLeft, 0, 0);
    ASSERT_TRUE(editor.mouseTools().toolWindowOpen(ToolWindow::TeleportPrompt));
    // Choosing a tool, here for a different button, closes the prompt and drops the pending
    // source.
    pick(editor.mouseButtons(), MouseButtonsListRight, "Delete robot");
    EXPECT_FALSE(editor.mouseTools().toolWindowOpen(ToolWindow::TeleportPrompt));
    EXPECT_EQ(editor.mouseTools().state().toolOf[2], ToolDeleteRobot);
    EXPECT_EQ(editor.mouseButtons().control(MouseButtonsListRight)->text, "Delete robot");

    // The next press starts a new pairing instead of linking to the dropped source.
    editor.onButtonDown(ButtonLeft, 5 * 32 + 1, 2 * 32 + 1);
    editor.onButtonUp(ButtonLeft, 0, 0);
    // (2, 2) was never linked, because the press on (5, 2) opened a fresh prompt instead.
    EXPECT_FALSE(isStartTeleport(fieldCell(level, 2, 2)));
    EXPECT_TRUE(editor.mouseTools().toolWindowOpen(ToolWindow::TeleportPrompt));
}

} // namespace
} // namespace zx
