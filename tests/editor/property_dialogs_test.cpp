/*
 * Tests the property dialog models against a Level or MoveSettings, driving them with init, click,
 * typeText and chooseEntry and reading result and the stored values. It then tests the same
 * dialogs through LevelEditor commands, where the host runs queued scripts inside each dialog. The
 * checks cover what OK writes, what Cancel puts back, which controls are enabled, and when the
 * document's modified flag is set. The last test moves level contents and checks how teleport
 * links are kept or dropped.
 */
#include <gtest/gtest.h>

#include "common/level/cell.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "editor/property_dialogs.h"
#include "editor/size_dialog.h"
#include "editor/teleport_links.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

// Control 101 toggles the limit, and 111 and 112 take the minutes and seconds text. "2" and "5"
// store (2 * 60 + 5) * 1000 = 125000. Seconds are capped at 59 and minutes at 99, empty or zero
// time stores 1000, and toggling an existing limit of 90000 clears it to NoTimeLimit.
TEST(TimeLimitDialog, FieldsAndWhatOkStores)
{
    struct Case {
        std::int32_t before;
        bool clickBox;
        const char* minutes;
        const char* seconds;
        std::int32_t stored;
    };
    for (const Case& c : {Case{NoTimeLimit, true, "", "", 1000}, Case{NoTimeLimit, true, "2", "5", 125000},
                          Case{NoTimeLimit, true, "150", "0", 99 * 60000}, Case{NoTimeLimit, true, "0", "75", 59000},
                          Case{NoTimeLimit, false, "", "", NoTimeLimit}, Case{90000, true, "", "", NoTimeLimit},
                          Case{90000, false, "1", "1", 61000}, Case{90000, false, "0", "1", 1000}}) {
        Level level;
        level.timeLimitMs = c.before;
        TimeLimitDialog d(level);
        d.init();
        if (c.clickBox) d.click(101);
        d.typeText(111, c.minutes);
        d.typeText(112, c.seconds);
        d.click(IdOk);
        // Both OK and typed values lead to result 1.
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(level.timeLimitMs, c.stored) << c.before << " " << c.minutes << ":" << c.seconds;
    }
}

// 125500 ms opens as "2" and "5", without the half second. Cancel still leaves the stored value
// exact.
TEST(TimeLimitDialog, OpensWithMinutesAndSecondsAndCancelRestores)
{
    Level level;
    level.timeLimitMs = 125500;
    TimeLimitDialog d(level);
    d.init();
    EXPECT_TRUE(d.control(101)->checked);
    EXPECT_EQ(d.control(111)->text, "2");
    EXPECT_EQ(d.control(112)->text, "5");
    d.click(101);
    // Unticking the limit disables the minutes field without closing the dialog.
    EXPECT_FALSE(d.control(111)->enabled);
    d.click(IdCancel);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(level.timeLimitMs, 125500);

    level.timeLimitMs = NoTimeLimit;
    TimeLimitDialog none(level);
    none.init();
    EXPECT_FALSE(none.control(101)->checked);
    EXPECT_FALSE(none.control(111)->enabled);
    EXPECT_EQ(none.control(111)->text, "");
}

// Buttons 101–104 choose kind 0–3. For each kind, its colour list is 121 + kind and its count
// field is 111 + kind. Counts are clamped to 1–999, for example "0" becomes 1 and "4711" becomes
// 999. Button 101 stores 0, and the expected colour is index + 1 for buttons 102 and 103 but the
// index itself for button 104.
TEST(MissionDialog, KindsColoursAndCounts)
{
    struct Case {
        std::int32_t button;
        std::int32_t colourIndex;
        const char* count;
        std::uint32_t stored;
    };
    for (const Case& c :
         {Case{102, 2, "12", makeMission(1, 3, 12)}, Case{102, 0, "0", makeMission(1, 1, 1)},
          Case{103, 5, "4711", makeMission(2, 5, 999)}, Case{104, 3, "7", makeMission(3, 3, 7)}, Case{101, 0, "", 0}}) {
        Level level;
        level.mission = makeMission(2, 4, 30);
        MissionDialog d(level);
        d.init();
        d.click(c.button);
        const std::int32_t kind = c.button - 101;
        if (kind > 0) {
            d.chooseEntry(121 + kind, c.colourIndex);
            d.typeText(111 + kind, c.count);
        }
        d.click(IdOk);
        EXPECT_EQ(level.mission, c.stored) << c.button;
    }
}

TEST(MissionDialog, OpensOnTheStoredMissionAndCancelRestores)
{
    Level level;
    level.mission = makeMission(1, 2, 40);
    MissionDialog d(level);
    d.init();
    EXPECT_TRUE(d.control(102)->checked);
    EXPECT_EQ(d.control(112)->text, "40");
    EXPECT_EQ(d.control(122)->text, "yellow");
    EXPECT_EQ(d.control(123)->text, "green");
    EXPECT_TRUE(d.control(122)->enabled);
    EXPECT_FALSE(d.control(123)->enabled);
    d.click(104);
    // A kind button writes level.mission at once, before OK. Here the new kind stores 3, and
    // Cancel brings back the opened value.
    EXPECT_EQ(level.mission, 3u);
    EXPECT_TRUE(d.control(124)->enabled);
    EXPECT_FALSE(d.control(122)->enabled);
    d.click(IdCancel);
    EXPECT_EQ(level.mission, makeMission(1, 2, 40));
}

// The dialog writes the chosen design into the level at once and calls the repaint callback for
// each change. Wall 288 matches button 102, while floor 9999 matches none of 111–115, so none of
// those is checked. The three repaints come from button 103, button 111 and Cancel; the disabled
// button 105 adds none.
TEST(GraphicsDialog, ChoosingShowsAtOnceAndCancelRestores)
{
    Level level;
    level.wallDesign = 288;
    level.floorDesign = 9999; // not one of the five rows
    int repaints = 0;
    GraphicsDialog d(level, [&] { ++repaints; });
    d.init();
    EXPECT_TRUE(d.control(102)->checked);
    for (std::int32_t id = 111; id <= 115; ++id) EXPECT_FALSE(d.control(id)->checked) << id;
    EXPECT_FALSE(d.control(104)->enabled);
    EXPECT_FALSE(d.control(115)->enabled);

    d.click(103);
    // Button 103 gives 320, 32 more than button 102's 288. Floor button 111 gives 256.
    EXPECT_EQ(level.wallDesign, 320);
    EXPECT_TRUE(d.control(103)->checked);
    EXPECT_FALSE(d.control(102)->checked);
    EXPECT_EQ(repaints, 1);
    d.click(105); // disabled
    EXPECT_EQ(level.wallDesign, 320);
    d.click(111);
    EXPECT_EQ(level.floorDesign, 256);
    d.click(IdCancel);
    EXPECT_EQ(level.wallDesign, 288);
    EXPECT_EQ(level.floorDesign, 9999);
    EXPECT_EQ(repaints, 3);
}

TEST(LevelInfoDialog, ShowsTheCounts)
{
    // A 4 × 1 floor level holds two keys of one colour, a repair set and one actor, and the dialog
    // must show their counts.
    Level level = test::floorLevel(4, 1);
    test::putItem(level, 0, 0, ItemKey, 4);
    test::putItem(level, 1, 0, ItemKey, 4);
    test::putItem(level, 2, 0, ItemRepairSet);
    test::actorAt(level, 3, 0) = 0x03;
    LevelInfoDialog d(level);
    d.init();
    EXPECT_EQ(d.control(115)->text, "2");
    EXPECT_EQ(d.control(101)->text, "0");
    EXPECT_EQ(d.control(202)->text, "1");
    EXPECT_EQ(d.control(302)->text, "1");
    EXPECT_EQ(d.control(301)->text, "0");
}

TEST(MoveContentsDialog, RemembersAndReadsTheDistance)
{
    struct Case {
        const char* typed;
        std::int32_t direction;
        std::int64_t distance;
    };
    // Only the digits of the typed distance are read, so "x1y2" gives 12. Empty text gives 0, and
    // values past the int32 range clamp to 2147483647. A new MoveSettings opens as distance "1"
    // and direction "down".
    for (const Case& c : {Case{"5", 3, 5}, Case{"", 1, 0}, Case{"99999999999", 2, 2147483647},
                          Case{"2147483647", 0, 2147483647}, Case{"x1y2", 2, 12}}) {
        MoveSettings s;
        MoveContentsDialog d(s);
        d.init();
        EXPECT_EQ(d.control(101)->text, "1");
        EXPECT_EQ(d.control(102)->text, "down");
        d.typeText(101, c.typed);
        d.chooseEntry(102, c.direction);
        d.click(IdOk);
        EXPECT_EQ(s.distance, c.distance) << c.typed;
        EXPECT_EQ(s.direction, c.direction);
    }
    // Aggregate order is distance, then direction. Cancel must keep 7 even after "3" was typed.
    MoveSettings s{7, MoveLeft};
    MoveContentsDialog d(s);
    d.init();
    EXPECT_EQ(d.control(101)->text, "7");
    EXPECT_EQ(d.control(102)->text, "left");
    d.typeText(101, "3");
    d.click(IdCancel);
    EXPECT_EQ(s.distance, 7);
}

// ---- Through the editor's menu ------------------------------------------------------------------------

class PropertiesCommandTest : public ::testing::Test {
protected:
    PropertiesCommandTest()
    {
        host.editor = &editor;
        editor.onCreate(11, dir / "Zarnix.gfx");
        editor.onSize(640, 480);
        host.messages.shown.clear();
    }
    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

// Resizing to 30 × 50 gives 1500 fields. It leaves scrollX at 35 and sets the horizontal scroll
// maximum to 29.
TEST_F(PropertiesCommandTest, LevelSizeResizesAndKeepsTheScrollPosition)
{
    editor.view().state().scrollX = 35;
    host.dialogScripts.push_back([](DialogModel& d) {
        EXPECT_EQ(d.templateName(), "LEVELGROESSE");
        d.typeText(SizeWidthId, "30");
        d.typeText(SizeHeightId, "50");
        d.click(IdOk);
    });
    editor.onCommand(EdCmdLevelSize);
    EXPECT_EQ(editor.document().level().width, 30);
    EXPECT_EQ(editor.document().level().height, 50);
    EXPECT_EQ(editor.document().level().fields.size(), 1500u);
    EXPECT_EQ(editor.view().state().scrollX, 35);
    EXPECT_TRUE(editor.document().modified());
    EXPECT_EQ(host.horizontal.max, 29);

    // The same size again: modified, no field changed.
    editor.document().setModified(false);
    const Level now = editor.document().level();
    // OK on an unchanged size still counts as a change, even though no field differs.
    host.dialogScripts.push_back([](DialogModel& d) { d.click(IdOk); });
    editor.onCommand(EdCmdLevelSize);
    EXPECT_EQ(editor.document().level(), now);
    EXPECT_TRUE(editor.document().modified());
}

// Without a queued script the dialogs end cancelled and leave the flag clear. The information
// dialog leaves it clear even on OK, unlike the three editing dialogs.
TEST_F(PropertiesCommandTest, OkSetsTheModifiedFlagCancelAndInformationDoNot)
{
    for (std::int32_t id : {EdCmdGraphics, EdCmdMission, EdCmdTimeLimit, EdCmdLevelInfo, EdCmdMoveContents}) {
        editor.document().setModified(false);
        editor.onCommand(id); // cancelled
        EXPECT_FALSE(editor.document().modified()) << id;
    }
    for (std::int32_t id : {EdCmdGraphics, EdCmdMission, EdCmdTimeLimit}) {
        editor.document().setModified(false);
        host.dialogScripts.push_back([](DialogModel& d) { d.click(IdOk); });
        editor.onCommand(id);
        EXPECT_TRUE(editor.document().modified()) << id;
    }
    editor.document().setModified(false);
    host.dialogScripts.push_back([](DialogModel& d) { d.click(IdOk); });
    editor.onCommand(EdCmdLevelInfo);
    EXPECT_FALSE(editor.document().modified());
}

TEST_F(PropertiesCommandTest, GraphicsPreviewRepaintsAndCancelRestoresThePicture)
{
    // The editor is created again after the test sheet is written, so it loads real graphics and
    // the preview changes pixels.
    test::writeTestGraphicsFile(dir / "Zarnix.gfx");
    editor.onCreate(11, dir / "Zarnix.gfx");
    ASSERT_TRUE(editor.state().graphics.hasSheet());
    editor.onSize(640, 480);
    editor.onPaint();
    const IndexedImage before = editor.view().state().surface.pixels;
    bool previewShown = false;
    // The script runs while the dialog is open, so it can sample the surface between the design
    // click and Cancel.
    host.dialogScripts.push_back([&](DialogModel& d) {
        d.click(103);
        previewShown = editor.view().state().surface.pixels != before;
        d.click(IdCancel);
    });
    editor.onCommand(EdCmdGraphics);
    EXPECT_TRUE(previewShown) << "wall design 3 shown while choosing";
    EXPECT_EQ(editor.document().level().wallDesign, 256);
    EXPECT_EQ(editor.view().state().surface.pixels, before);
}

// Moving down by 3 keeps the start (4, 4) → (10, 20) pair inside the 40 × 40 level. The
// destination (6, 38) would move to row 41, so that link is dropped.
TEST_F(PropertiesCommandTest, MoveDownKeepsLinksThatStayAndDropsThoseThatLeave)
{
    Level& level = editor.document().level();
    auto teleport = [&](std::int32_t x, std::int32_t y) {
        Cell& c = test::fieldAt(level, x, y);
        c = 0x10;
        setItemKind(c, ItemTeleport);
    };
    teleport(4, 4);
    teleport(10, 20);
    teleport(5, 5);
    teleport(6, 38);
    auto link = [&](std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy) {
        Cell& a = test::actorAt(level, sx, sy);
        setTeleportDestX(a, static_cast<std::uint32_t>(dx));
        setTeleportDestY(a, static_cast<std::uint32_t>(dy));
        Cell& f = test::fieldAt(level, sx, sy);
        // Adds 2 to the start field's item attribute. recheckTeleportLinks then brings the level's
        // link state in line before the move.
        setItemAttr(f, itemAttr(f) | 2u);
    };
    link(4, 4, 10, 20);
    link(5, 5, 6, 38);
    recheckTeleportLinks(level);
    editor.document().setModified(false);

    host.dialogScripts.push_back([](DialogModel& d) {
        d.typeText(101, "3");
        d.chooseEntry(102, MoveDown);
        d.click(IdOk);
    });
    editor.onCommand(EdCmdMoveContents);
    EXPECT_TRUE(editor.document().modified());
    // Rows 0–2 across all 40 columns must be empty after the shift.
    for (std::int32_t x = 0; x < 40; ++x)
        for (std::int32_t y = 0; y < 3; ++y) ASSERT_EQ(test::fieldAt(level, x, y), 0u);
    EXPECT_TRUE(isStartTeleport(test::fieldAt(level, 4, 7)));
    EXPECT_EQ(teleportDestX(test::actorAt(level, 4, 7)), 10u);
    EXPECT_EQ(teleportDestY(test::actorAt(level, 4, 7)), 23u);
    EXPECT_EQ(itemAttr(test::fieldAt(level, 10, 23)) & 1u, 1u) << "destination marked";
    EXPECT_FALSE(isStartTeleport(test::fieldAt(level, 5, 8))) << "its destination left the level";

    // Distance 0: nothing at all, the flag stays.
    editor.document().setModified(false);
    const Level now = level;
    host.dialogScripts.push_back([](DialogModel& d) {
        d.typeText(101, "0");
        d.click(IdOk);
    });
    editor.onCommand(EdCmdMoveContents);
    EXPECT_EQ(level, now);
    EXPECT_FALSE(editor.document().modified());
    // The dialog's distance is remembered in the editor state even though nothing moved.
    EXPECT_EQ(editor.state().move.distance, 0);
}

} // namespace
} // namespace zx
