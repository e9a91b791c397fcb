// The game's window under a real window manager (openbox on a virtual display), driven through
// the X server as a person would: the window keeps to its tracking limits however it is resized
// or maximised, arming the menu bar pauses, and going over to the help window pauses and lets go
// of the keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "common/qt/client_surface_widget.h"
#include "common/qt/help_window.h"
#include "common/ui/dialog_model.h"
#include "game/shell/game_shell.h"
#include "game/shell/menu_commands.h"
#include "game/shell/qt/game_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_manager_session.h"
#include "tests/support/x_session.h"

namespace zx {
namespace {

const auto* const session = ::testing::AddGlobalTestEnvironment(new test::WindowManagerSession("game_wm_test"));
using test::waitFor;

class GameUnderWindowManager : public test::UnderWindowManager {
protected:
    void SetUp() override
    {
        test::UnderWindowManager::SetUp();
        if (!settingUp()) return;
        std::ofstream(settings_ / "QuorvelSoft.ini") << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\nMusic=0\n";
        program_ = std::make_unique<GameProgram>(
            ProgramOptions{dataDir_.string(), SettingsPlace{settings_ / "QuorvelSoft.ini", std::nullopt}});
        // The big-window warning and other dialogs close at once with their default button.
        window().hooks.dialogRunner = [](DialogModel& dialog) {
            dialog.init();
            dialog.pressDefault();
            return dialog.result();
        };
        program_->startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        activate();
    }
    void TearDown() override
    {
        program_.reset();
        test::UnderWindowManager::TearDown();
    }

    GameWindow& window() { return program_->window(); }
    GameShell& shell() { return program_->shell(); }
    std::string id() { return std::to_string(window().winId()); }
    void activate()
    {
        ASSERT_TRUE(test::xdotool("windowactivate --sync " + id()));
        ASSERT_TRUE(waitFor([&] { return window().isActiveWindow(); }));
        window().client().setFocus();
    }
    void startGame()
    {
        window().menuAction(CmdNew)->trigger();
        ASSERT_TRUE(waitFor([&] { return shell().game().tickCount > 2; })) << "the game does not tick";
    }
    bool paused() { return shell().clock().clockStopped == 1 && shell().clock().pausedByUser == 1; }

    test::TempDir settings_;
    std::unique_ptr<GameProgram> program_;
};

TEST_F(GameUnderWindowManager, ResizingAndMaximisingKeepTheWindowWithinItsTrackingLimits)
{
    // The virtual screen is 1024 pixels wide: the limits apply, and the window asks for no
    // maximise box (openbox itself keeps its button and lets the limits decide).
    const int menu = window().menuBar()->height();
    const QSize largest(774, 568 + menu);
    EXPECT_EQ(window().maximumSize(), largest);
    const std::string motif = test::xprop(window().winId(), "_MOTIF_WM_HINTS");
    ASSERT_NE(motif.find("= 0x3, "), std::string::npos) << motif; // functions and decorations given
    const auto values = QString::fromStdString(motif.substr(motif.find('=') + 1)).split(QLatin1Char(','));
    ASSERT_GE(values.size(), 3);
    const std::uint32_t functions = values[1].trimmed().toUInt(nullptr, 16);
    const std::uint32_t decorations = values[2].trimmed().toUInt(nullptr, 16);
    EXPECT_EQ(functions & 0x10u, 0u) << "no maximise function";
    EXPECT_EQ(decorations & 0x40u, 0u) << "no maximise button";

    const auto keptWithinLimits = [&](const char* how) {
        SCOPED_TRACE(how);
        QTest::qWait(300);
        EXPECT_LE(window().width(), largest.width());
        EXPECT_LE(window().height(), largest.height());
        // No grey field: the play area fills the client area.
        EXPECT_EQ(window().client().width(), window().width());
        ASSERT_NE(program_->view().view(), nullptr);
        EXPECT_EQ(program_->view().view()->surface().width(), window().client().width());
        EXPECT_EQ(program_->view().view()->surface().height(), window().client().height());
    };

    ASSERT_TRUE(test::xdotool("windowsize " + id() + " 1000 720"));
    keptWithinLimits("a resize to 1000 x 720");

    // A double click on the title bar maximises in openbox.
    const QRect frame = window().frameGeometry();
    const QPoint title(frame.center().x(), frame.top() + (window().geometry().top() - frame.top()) / 2);
    ASSERT_TRUE(test::xdotool("mousemove --sync " + std::to_string(title.x()) + " " + std::to_string(title.y()) +
                              " click --repeat 2 --delay 60 1"));
    keptWithinLimits("a double click on the title bar");
    EXPECT_EQ(window().client().size(), QSize(774, 568)) << "maximised to the largest size allowed";

    window().showNormal();
    QTest::qWait(200);
    window().showMaximized(); // the program's own request goes through the window manager too
    keptWithinLimits("a request to maximise");
}

TEST_F(GameUnderWindowManager, AltAloneArmsTheMenuBarAndPausesAsOpeningAMenuDoes)
{
    startGame();
    ASSERT_FALSE(paused());
    ASSERT_TRUE(test::xdotool("key --clearmodifiers alt"));
    EXPECT_TRUE(waitFor([&] { return paused(); })) << "the clock ran on with the menu bar armed";
    const std::int32_t ticks = shell().game().tickCount;
    // Down now goes to the menu, not to Pelko, and the game stays paused.
    ASSERT_TRUE(test::xdotool("key Down"));
    QTest::qWait(200);
    EXPECT_EQ(shell().game().tickCount, ticks);
    EXPECT_FALSE(shell().input().keyDown);
    ASSERT_TRUE(test::xdotool("key Escape key Escape"));
}

TEST_F(GameUnderWindowManager, GoingOverToTheHelpWindowPausesAndLetsGoOfTheKeys)
{
    startGame();
    window().menuAction(CmdHelpContents)->trigger(); // the command pauses first
    auto* help = window().findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

    // Back in the game, going on with P, walking left.
    activate();
    ASSERT_TRUE(test::xdotool("key p"));
    ASSERT_TRUE(waitFor([&] { return shell().clock().clockStopped == 0; }));
    ASSERT_TRUE(test::xdotool("keydown Left"));
    ASSERT_TRUE(waitFor([&] { return shell().input().keyLeft; }));

    // The help window comes to the front; the key is let go there.
    ASSERT_TRUE(test::xdotool("windowactivate --sync " + std::to_string(help->winId())));
    EXPECT_TRUE(waitFor([&] { return paused(); })) << "the game ran on behind the help";
    ASSERT_TRUE(test::xdotool("keyup Left"));
    EXPECT_TRUE(waitFor([&] { return !shell().input().keyLeft; })) << "Pelko would walk on";
    const std::int32_t ticks = shell().game().tickCount;
    QTest::qWait(200);
    EXPECT_EQ(shell().game().tickCount, ticks);
}

} // namespace
} // namespace zx
