// The editor's window under a real window manager (openbox on a virtual display), driven through
// the X server as a person would: a button release lost to a menu cancels the gesture instead of
// wedging the editor.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>

#include "common/level/cell.h"
#include "common/level/level_file.h"
#include "common/qt/client_surface_widget.h"
#include "common/qt/model_dialog.h"
#include "editor/editor_menu.h"
#include "editor/qt/editor_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_manager_session.h"
#include "tests/support/x_session.h"

namespace zx {
namespace {

const auto* const session = ::testing::AddGlobalTestEnvironment(new test::WindowManagerSession("editor_wm_test"));
using test::waitFor;

class EditorUnderWindowManager : public test::UnderWindowManager {
protected:
    void SetUp() override
    {
        test::UnderWindowManager::SetUp();
        if (!settingUp()) return;
        UserFolderEnvironment folders;
        folders.xdgDataHome = home_.path().string();
        program_ = std::make_unique<EditorProgram>(dataDir_, folders);
        program_->startUp(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // The tool windows come up after the main window; once they are there, none can take
        // the focus in the middle of a gesture.
        for (const ToolWindow tool : {ToolWindow::Toolbox, ToolWindow::MouseButtons}) {
            ASSERT_NE(window().toolWindow(tool), nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window().toolWindow(tool)));
        }
        QTest::qWait(200);
        ASSERT_TRUE(test::xdotool("windowactivate --sync " + std::to_string(window().winId())));
        ASSERT_TRUE(waitFor([&] { return window().isActiveWindow(); }));
        QTest::qWait(100);
    }
    void TearDown() override
    {
        program_.reset();
        test::UnderWindowManager::TearDown();
    }

    EditorWindow& window() { return program_->window(); }
    EditorState& state() { return program_->editor().state(); }
    const MouseToolState& mouse() { return program_->editor().mouseTools().state(); }
    EditorViewState& view() { return program_->editor().view().state(); }
    LevelDocument& document() { return program_->editor().document(); }
    // The screen position of a field's centre, as xdotool wants it.
    std::string at(std::int32_t x, std::int32_t y)
    {
        const std::int32_t z = view().zoom;
        const QPoint p =
            window().client().mapToGlobal(QPoint((x - view().scrollX) * z + z / 2, (y - view().scrollY) * z + z / 2));
        return std::to_string(p.x()) + " " + std::to_string(p.y());
    }
    Cell field(std::int32_t x, std::int32_t y) { return fieldCell(document().level(), x, y); }

    test::TempDir home_;
    std::unique_ptr<EditorProgram> program_;
};

TEST_F(EditorUnderWindowManager, AReleaseLostToAMenuCancelsTheRectangleAndLeavesTheEditorWorking)
{
    state().selection.element = ElementWall;
    const Level before = document().level();
    const IndexedImage clean = view().surface.pixels;

    // The middle button draws a rectangle (its tool at start) ...
    ASSERT_TRUE(test::xdotool("mousemove --sync " + at(3, 3) + " mousedown 2"));
    ASSERT_TRUE(waitFor([&] { return mouse().activeButton == ButtonMiddle; }));
    ASSERT_TRUE(test::xdotool("mousemove --sync " + at(6, 5)));
    ASSERT_TRUE(waitFor([&] { return mouse().corner1 == FieldPos{6, 5}; }));
    ASSERT_NE(view().surface.pixels, clean) << "the frame is shown";

    // ... then Alt+E opens a menu, the button is let go over it, and Escape closes it.
    ASSERT_TRUE(test::xdotool("key alt+e"));
    QTest::qWait(300);
    ASSERT_TRUE(test::xdotool("mouseup 2"));
    QTest::qWait(100);
    ASSERT_TRUE(test::xdotool("key Escape"));
    QTest::qWait(300);

    EXPECT_EQ(mouse().activeButton, ButtonNone);
    EXPECT_EQ(document().level(), before) << "nothing was filled";
    EXPECT_FALSE(document().modified());
    EXPECT_EQ(view().surface.pixels, clean) << "the frame was erased";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // The editor works on: a left click places a wall, Ctrl+Z takes it back.
    ASSERT_TRUE(test::xdotool("windowactivate --sync " + std::to_string(window().winId())));
    ASSERT_TRUE(test::xdotool("mousemove --sync " + at(8, 8) + " click 1"));
    EXPECT_TRUE(waitFor([&] { return groundType(field(8, 8)) == GroundWall; }));
    EXPECT_EQ(groundType(field(4, 4)), groundType(before.fields[4 * 40 + 4])) << "the old rectangle stays unfilled";
    ASSERT_TRUE(test::xdotool("key ctrl+z"));
    EXPECT_TRUE(waitFor([&] { return document().level() == before; }));
}

// A designer's session through the keyboard and mouse: draw, fill, save a level the game would
// refuse with Ctrl+S and a Return after it, then leave through the File menu without a question.
TEST_F(EditorUnderWindowManager, DrawFillSaveWithAFindingByCtrlSAndReturnThenExit)
{
    const std::filesystem::path file = home_.path() / "session.zxl";
    window().hooks.fileChooser = [&](const FileDialogRequest&, std::string& chosen, std::string* title) {
        chosen = file.string();
        *title = "session.zxl";
        return true;
    };
    state().selection.element = ElementWall;
    ASSERT_TRUE(test::xdotool("mousemove --sync " + at(5, 5) + " click 1"));
    ASSERT_TRUE(waitFor([&] { return groundType(field(5, 5)) == GroundWall; }));

    program_->editor().onMouseButtonToolChosen(ButtonLeft, ToolFillArea);
    state().selection.element = ElementEmpty;
    ASSERT_TRUE(test::xdotool("mousemove --sync " + at(2, 2) + " click 1")); // the floor around the wall
    ASSERT_TRUE(waitFor([&] { return groundType(field(2, 2)) == GroundEmpty; }));
    EXPECT_EQ(groundType(field(9, 9)), GroundEmpty);
    EXPECT_EQ(groundType(field(5, 5)), GroundWall);
    EXPECT_EQ(document().history().undoName(), "Fill connected area");

    // The level has no start for Pelko; saving it asks nothing, so Return cannot turn it back.
    ASSERT_TRUE(test::xdotool("key ctrl+s"));
    ASSERT_TRUE(waitFor([&] { return !document().modified(); }));
    ASSERT_TRUE(test::xdotool("key Return"));
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(readLevelFile(file).level, document().level());

    ASSERT_TRUE(test::xdotool("key alt+f"));
    QTest::qWait(300);
    ASSERT_TRUE(test::xdotool("key e"));
    EXPECT_TRUE(waitFor([&] { return window().quitCode().has_value(); })) << "no question: nothing was unsaved";
    EXPECT_EQ(readLevelFile(file).level, document().level());
}

} // namespace
} // namespace zx
