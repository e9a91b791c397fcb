// The mouse wheel over the editor's view: Ctrl+wheel zooms around the pointer, the plain wheel
// scrolls rows, Shift+wheel columns.

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// The fresh 40 × 40 level in a 640 × 480 client area.
class MouseWheelTest : public ::testing::Test {
protected:
    MouseWheelTest()
    {
        editor.onCreate(2, dir / "Zarnix.gfx");
        editor.onSize(640, 480);
    }
    void view(std::int32_t zoom, std::int32_t scrollX, std::int32_t scrollY)
    {
        editor.view().state().zoom = zoom;
        editor.view().state().scrollX = scrollX;
        editor.view().state().scrollY = scrollY;
    }
    FieldPos fieldAt(std::int32_t px, std::int32_t py) const
    {
        const EditorViewState& s = editor.view().state();
        return FieldPos{px / s.zoom + s.scrollX, py / s.zoom + s.scrollY};
    }

    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

TEST_F(MouseWheelTest, CtrlWheelZoomsKeepingTheFieldUnderThePointer)
{
    struct Case {
        std::int32_t zoom, scrollX, scrollY;
        std::int32_t delta;
        std::int16_t px, py;
        std::int32_t zoomAfter, scrollXAfter, scrollYAfter;
    };
    const Case cases[] = {
        {32, 3, 2, 120, 100, 70, 64, 5, 3},     // in: field (6, 4) stays under the pointer
        {32, 3, 2, -120, 100, 70, 16, 0, 0},    // out: (6, 4) would need scroll (0, 0); it gets there exactly
        {32, 10, 10, -120, 330, 250, 16, 0, 2}, // out: field (20, 17) needs scroll (0, 2)
        {8, 5, 5, 240, 200, 120, 32, 24, 17},   // two notches: 8 → 32 around field (30, 20)
        {32, 1, 0, -120, 600, 20, 16, 0, 0},    // the left edge stops it: field 19 would need column -18
        {4, 39, 0, 120, 600, 0, 8, 39, 0},      // a field beyond the level: the last column stays leftmost
        {256, 0, 0, 120, 10, 10, 256, 0, 0},    // already the largest
        {4, 0, 0, -360, 10, 10, 4, 0, 0},       // already the smallest
        {64, 2, 2, 120, 900, -40, 128, 7, 2},   // the pointer outside counts at the nearest edge (639, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.delta << " at " << c.px << "," << c.py);
        view(c.zoom, c.scrollX, c.scrollY);
        host.checkedItems.clear();
        host.invalidations = 0;
        editor.onMouseWheel(c.delta, c.px, c.py, true, false);
        EXPECT_EQ(editor.view().state().zoom, c.zoomAfter);
        EXPECT_EQ(editor.view().state().scrollX, c.scrollXAfter);
        EXPECT_EQ(editor.view().state().scrollY, c.scrollYAfter);
        if (c.zoomAfter == c.zoom) {
            EXPECT_TRUE(host.checkedItems.empty());
            EXPECT_EQ(host.invalidations, 0);
            continue;
        }
        EXPECT_GE(host.invalidations, 1);
        // Exactly one zoom entry carries the check mark: the new factor's.
        ASSERT_EQ(host.checkedItems.size(), ZoomCommands.size());
        for (const auto& [id, checked] : host.checkedItems) {
            const auto z =
                std::find_if(ZoomCommands.begin(), ZoomCommands.end(), [&](const ZoomEntry& e) { return e.id == id; });
            ASSERT_NE(z, ZoomCommands.end());
            EXPECT_EQ(checked, z->zoom == c.zoomAfter) << id;
        }
        EXPECT_EQ(host.horizontal.position, c.scrollXAfter);
        EXPECT_EQ(host.vertical.position, c.scrollYAfter);
    }
}

TEST_F(MouseWheelTest, ZoomingInAndOutAgainAroundOneFieldKeepsIt)
{
    // From 256 down to 4 pixels per field, none of the scroll positions needed leaves the level.
    view(32, 20, 15);
    const FieldPos under = fieldAt(70, 40);
    for (const std::int32_t delta : {120, 120, 120, -120, -120, -120, -120, -120, -120, 120, 120}) {
        editor.onMouseWheel(delta, 70, 40, true, false);
        EXPECT_EQ(fieldAt(70, 40), under) << "at zoom " << editor.view().state().zoom;
    }
    EXPECT_EQ(editor.view().state().zoom, 16);
}

TEST_F(MouseWheelTest, FineWheelsAddUpToWholeNotches)
{
    view(32, 0, 10);
    editor.onMouseWheel(60, 0, 0, true, false);
    EXPECT_EQ(editor.view().state().zoom, 32);
    editor.onMouseWheel(60, 0, 0, true, false);
    EXPECT_EQ(editor.view().state().zoom, 64);

    editor.onMouseWheel(-20, 0, 0, false, false); // 60 of the 120 a line needs
    EXPECT_EQ(editor.view().state().scrollY, 10);
    editor.onMouseWheel(-20, 0, 0, false, false);
    EXPECT_EQ(editor.view().state().scrollY, 11);
}

TEST_F(MouseWheelTest, PlainWheelScrollsRowsShiftWheelColumnsWithinTheLevel)
{
    struct Case {
        std::int32_t delta;
        bool shift;
        std::int32_t scrollX, scrollY;
    };
    view(32, 20, 20);
    const Case cases[] = {
        {-120, false, 20, 23}, {240, false, 20, 17}, {-120, true, 23, 17},
        {120, true, 20, 17},   {1200, false, 20, 0}, {-12000, true, 39, 0},
    };
    for (const Case& c : cases) {
        editor.onMouseWheel(c.delta, 50, 50, false, c.shift);
        EXPECT_EQ(editor.view().state().scrollX, c.scrollX) << c.delta;
        EXPECT_EQ(editor.view().state().scrollY, c.scrollY) << c.delta;
        EXPECT_EQ(c.shift ? host.horizontal.position : host.vertical.position, c.shift ? c.scrollX : c.scrollY);
    }
    EXPECT_EQ(editor.view().state().zoom, 32);
    host.invalidations = 0;
    editor.onMouseWheel(120, 50, 50, false, false); // already at the top
    EXPECT_EQ(host.invalidations, 0);
}

TEST_F(MouseWheelTest, WheelWaitsWhileAButtonIsHeld)
{
    view(32, 5, 5);
    editor.onButtonDown(ButtonMiddle, 40, 40); // a rectangle gesture with its frame on the screen
    editor.onMouseWheel(120, 40, 40, true, false);
    editor.onMouseWheel(-120, 40, 40, false, false);
    EXPECT_EQ(editor.view().state().zoom, 32);
    EXPECT_EQ(editor.view().state().scrollY, 5);
    editor.onButtonUp(ButtonMiddle, 40, 40);
    editor.onMouseWheel(120, 40, 40, true, false);
    EXPECT_EQ(editor.view().state().zoom, 64);
}

} // namespace
} // namespace zx
