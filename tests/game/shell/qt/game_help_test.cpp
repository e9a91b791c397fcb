// The game's help requests reach the help window: the Help menu, the Help buttons of the dialogs,
// one window for all of them, and the window goes when the game's main window closes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QTest>

#include "common/qt/help_window.h"
#include "common/ui/dialog_model.h"
#include "game/shell/game_shell.h"
#include "game/shell/menu_commands.h"
#include "game/shell/qt/game_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

class GameHelpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureQtApplication("game_shell_qt_help_test"); }

    void SetUp() override
    {
        const char* data = std::getenv("ZARNIX_DATA_DIR");
        ASSERT_NE(data, nullptr);
        dataDir_ = data;
        ASSERT_TRUE(std::filesystem::exists(dataDir_ / "help" / "contents.html")) << "the build's help is missing";
        std::ofstream(settings_ / "QuorvelSoft.ini") << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\n";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir_);
        program_ = std::make_unique<GameProgram>(
            ProgramOptions{dataDir_.string(), SettingsPlace{settings_ / "QuorvelSoft.ini", std::nullopt}});
        // Each dialog presses its Help button, notes what the help shows, and closes with OK.
        program_->window().hooks.dialogRunner = [this](DialogModel& dialog) {
            dialog.init();
            dialog.click(IdHelp);
            HelpWindow* help = helpWindow();
            shownByDialog_ = help && help->isVisible() ? help->browser().source() : QUrl();
            dialog.pressDefault();
            return dialog.result();
        };
        program_->startUp();
    }
    void TearDown() override
    {
        program_.reset();
        std::filesystem::current_path(previous_);
    }

    HelpWindow* helpWindow() { return program_->window().findChild<HelpWindow*>(); }

    test::TempDir settings_;
    std::filesystem::path dataDir_;
    std::filesystem::path previous_;
    std::unique_ptr<GameProgram> program_;
    QUrl shownByDialog_;
};

TEST_F(GameHelpTest, TheHelpMenuAndTheDialogsHelpButtonsShowTheirPagesInOneWindow)
{
    EXPECT_EQ(helpWindow(), nullptr); // nothing is made before it is asked for

    const struct {
        std::int32_t command;
        const char* page;
        const char* anchor;
    } cases[] = {
        {CmdHelpContents, "contents.html", ""},  {CmdUsingHelp, "using_help.html", ""},
        {CmdQuickHelp, "contents.html", ""},  // "I need more Help"
        {CmdSpeed, "menus.html", "new-game"}, // the keyword "New Game"
        {CmdMissions, "menus.html", "new-game"}, {CmdMusic, "menus.html", "new-game"},
    };
    for (const auto& c : cases) {
        shownByDialog_ = QUrl();
        program_->shell().onCommand(c.command);
        HelpWindow* help = helpWindow();
        ASSERT_NE(help, nullptr) << c.command;
        EXPECT_TRUE(help->isVisible()) << c.command;
        const QUrl shown = shownByDialog_.isEmpty() ? help->browser().source() : shownByDialog_;
        EXPECT_EQ(shown.fileName(), c.page) << c.command;
        EXPECT_EQ(shown.fragment(), c.anchor) << c.command;
        help->closeHelp();
    }
    EXPECT_EQ(program_->window().findChildren<HelpWindow*>().size(), 1);
}

TEST_F(GameHelpTest, TheHelpWindowClosesWithTheMainWindow)
{
    program_->shell().onCommand(CmdHelpContents);
    ASSERT_NE(helpWindow(), nullptr);
    ASSERT_TRUE(helpWindow()->isVisible());
    program_->window().close(); // the title screen: granted without a question
    EXPECT_TRUE(program_->window().quitCode().has_value());
    EXPECT_FALSE(helpWindow()->isVisible());
}

} // namespace
} // namespace zx
