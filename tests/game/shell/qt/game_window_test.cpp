// The game's Qt window on the offscreen platform: the menu, the keys, the timer thread, a dialog
// mirroring its model, and a real game started from the menu that ticks and paints.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "common/qt/client_surface_widget.h"
#include "game/shell/game_shell.h"
#include "game/shell/key_table.h"
#include "game/shell/menu_commands.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/qt/data_directory.h"
#include "game/shell/qt/game_program.h"
#include "game/shell/qt/key_mapping.h"
#include "game/shell/qt/model_dialog.h"
#include "game/shell/qt/tick_timer_thread.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "game_shell_qt_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) app_ = new QApplication(argc, argv);
    }
    static inline QApplication* app_ = nullptr;
};

// A program in the build's data directory with a settings file that asks no start-up questions.
class ProgramTest : public QtTest {
protected:
    void SetUp() override
    {
        const char* data = std::getenv("ZARNIX_DATA_DIR");
        ASSERT_NE(data, nullptr);
        dataDir_ = data;
        ASSERT_TRUE(std::filesystem::exists(dataDir_ / "Zarnix.gfx")) << "the build's data is missing";
        std::ofstream(settings_ / "QuorvelSoft.ini") << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\n";
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir_);
        program_ = std::make_unique<GameProgram>(ProgramOptions{dataDir_.string(), settings_ / "QuorvelSoft.ini"});
        // A modal dialog would wait for a person: each closes with its default button at once.
        program_->window().dialogRunner = [this](DialogModel& dialog) {
            dialogs_.push_back(dialog.resourceName());
            dialog.init();
            dialog.pressDefault();
            return dialog.result();
        };
        program_->startUp();
        QTest::qWait(50);
    }
    void TearDown() override
    {
        program_.reset();
        std::filesystem::current_path(previous_);
    }

    test::TempDir settings_;
    std::filesystem::path dataDir_;
    std::filesystem::path previous_;
    std::unique_ptr<GameProgram> program_;
    std::vector<std::string> dialogs_;
};

struct MenuEntry {
    std::string menu;
    std::string submenu;
    std::string text; // empty for separators
    std::int32_t id = 0;
    bool enabled = true;
    bool operator==(const MenuEntry&) const = default;
};

void collect(QMenu* menu, const std::string& top, const std::string& sub, std::vector<MenuEntry>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            collect(a->menu(), top, a->text().toStdString(), out);
        } else if (a->isSeparator()) {
            out.push_back({top, sub, "", 0, true});
        } else {
            out.push_back({top, sub, a->text().toStdString(), a->data().toInt(), a->isEnabled()});
        }
    }
}

TEST_F(ProgramTest, MenuBarHoldsEveryItemOfTheMenuTableInOrderWithItsIdTextAndGreying)
{
    std::vector<MenuEntry> shown;
    for (QAction* top : program_->window().menuBar()->actions())
        collect(top->menu(), top->text().toStdString(), "", shown);

    std::vector<MenuEntry> wanted;
    for (const MenuItem& item : GameMenu) {
        const bool separator = item.kind == MenuItemKind::Separator;
        wanted.push_back({item.menu, item.submenu ? item.submenu : "", separator ? "" : item.text, item.id, !item.greyed});
    }
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(program_->window().objectName().toStdString(), "Zarnix");
    EXPECT_EQ(program_->window().windowTitle().toStdString(), "Zarnix");
}

TEST_F(ProgramTest, CheckMarksFollowTheShellNotQt)
{
    GameWindow& w = program_->window();
    QAction* keyboard = w.menuAction(CmdKeyboard);
    QAction* sound = w.menuAction(CmdSoundEffects);
    ASSERT_TRUE(keyboard && sound);
    EXPECT_TRUE(keyboard->isChecked()); // no joystick in the settings
    const bool soundBefore = sound->isChecked();

    // Choosing Keyboard again keeps its mark, though Qt would flip it.
    keyboard->trigger();
    EXPECT_TRUE(keyboard->isChecked());
    EXPECT_FALSE(w.menuAction(CmdJoystick)->isChecked());

    sound->trigger();
    EXPECT_NE(sound->isChecked(), soundBefore);
    EXPECT_EQ(sound->isChecked(), program_->shell().settings().SoundEffects != 0);
}

TEST_F(ProgramTest, StartUpClientSizeAndTitleScreenPaint)
{
    GameWindow& w = program_->window();
    EXPECT_EQ(w.client().width(), 576);
    EXPECT_EQ(w.client().height(), 352 + 80); // the offscreen screen is taller than 480
    const QImage shot = w.client().grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The title screen is a picture, not a plain fill.
    const QRgb first = shot.pixel(shot.width() / 2, shot.height() / 2);
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8) differing += shot.pixel(x, y) != first ? 1 : 0;
    EXPECT_GT(differing, 100);
}

TEST_F(ProgramTest, ResizingFollowsTheTrackingLimitsAndTheSurfaceFollowsTheClientArea)
{
    GameWindow& w = program_->window();
    EXPECT_EQ(w.client().minimumSize(), QSize(442, 332));
    const int menu = w.height() - w.client().height();
    w.resize(700, 500 + menu);
    QTest::qWait(20);
    ASSERT_EQ(w.client().size(), QSize(700, 500));
    EXPECT_EQ(dialogs_, std::vector<std::string>{"WINSIZED"}); // the big-window warning
    ASSERT_NE(program_->view().view(), nullptr);
    EXPECT_EQ(program_->view().view()->surface().width(), 700);
    EXPECT_EQ(program_->view().view()->surface().height(), 500);
    w.menuAction(CmdNew)->trigger();
    for (int i = 0; i < 250 && program_->shell().game().tickCount < 1; ++i) QTest::qWait(20);
    EXPECT_GE(program_->shell().game().tickCount, 1);
}

TEST_F(ProgramTest, NewGameTicksFromTheTimerThreadAndPaintsTheClientArea)
{
    GameWindow& w = program_->window();
    const QImage title = w.client().grab().toImage();
    w.menuAction(CmdNew)->trigger();
    ASSERT_TRUE(program_->shell().state().GameRunning);
    // Opening the menu or losing the focus would pause; nothing of that happens here.
    // A loaded machine may be slow; the loop only bounds the wait.
    for (int i = 0; i < 500 && program_->shell().game().tickCount < 20; ++i) QTest::qWait(20);
    EXPECT_GE(program_->shell().game().tickCount, 20);
    EXPECT_TRUE(program_->timer().running());

    const QImage playing = w.client().grab().toImage();
    EXPECT_NE(playing, title);

    // The pause key stops the timer thread; the pause key again restarts it.
    QTest::keyClick(&w.client(), Qt::Key_P);
    EXPECT_FALSE(program_->timer().running());
    const std::int32_t paused = program_->shell().game().tickCount;
    QTest::qWait(100);
    EXPECT_EQ(program_->shell().game().tickCount, paused);
    QTest::keyClick(&w.client(), Qt::Key_F3);
    EXPECT_TRUE(program_->timer().running());
}

TEST_F(ProgramTest, ArrowKeyHeldDownIsOnePressAndOneRelease)
{
    GameWindow& w = program_->window();
    w.menuAction(CmdNew)->trigger();
    QTest::keyPress(&w.client(), Qt::Key_Left);
    EXPECT_TRUE(program_->shell().input().keyLeft);
    // Qt reports repeats as release/press pairs marked auto-repeat: the key stays down.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w.client(), &repeatUp);
    EXPECT_TRUE(program_->shell().input().keyLeft);
    QTest::keyRelease(&w.client(), Qt::Key_Left);
    EXPECT_FALSE(program_->shell().input().keyLeft);
}

TEST_F(ProgramTest, ClosingOnTheTitleScreenAsksNothingAndQuits)
{
    GameWindow& w = program_->window();
    EXPECT_FALSE(w.quitCode());
    w.close(); // a question would block here
    EXPECT_EQ(w.quitCode(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(program_->timer().running());
}

TEST_F(ProgramTest, ClosingDuringAGameAsksAndNoKeepsItRunning)
{
    GameWindow& w = program_->window();
    w.menuAction(CmdNew)->trigger();
    ASSERT_TRUE(program_->timer().running());
    QString asked;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    w.close();
    EXPECT_EQ(asked.toStdString(), "Do you really want to exit Zarnix?");
    EXPECT_FALSE(w.quitCode());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(program_->timer().running());
}

TEST(KeyMapping, QtKeysBecomeTheVirtualKeysOfTheKeyTable)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::int32_t vk;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, VkLeft},         {Qt::Key_Up, Qt::NoModifier, VkUp},
        {Qt::Key_Right, Qt::NoModifier, VkRight},       {Qt::Key_Down, Qt::NoModifier, VkDown},
        {Qt::Key_Left, Qt::KeypadModifier, VkLeft},     // keypad with Num Lock off
        {Qt::Key_8, Qt::KeypadModifier, VkNumpad8},     {Qt::Key_2, Qt::KeypadModifier, VkNumpad2},
        {Qt::Key_4, Qt::KeypadModifier, VkNumpad4},     {Qt::Key_6, Qt::KeypadModifier, VkNumpad6},
        {Qt::Key_8, Qt::NoModifier, '8'},               {Qt::Key_P, Qt::NoModifier, 'P'},
        {Qt::Key_P, Qt::ShiftModifier, 'P'},            {Qt::Key_D, Qt::NoModifier, 'D'},
        {Qt::Key_X, Qt::NoModifier, 'X'},               {Qt::Key_F3, Qt::NoModifier, VkF3},
        {Qt::Key_Space, Qt::NoModifier, VkSpace},       {Qt::Key_Shift, Qt::ShiftModifier, VkShift},
        {Qt::Key_Escape, Qt::NoModifier, VkEscape},     {Qt::Key_Insert, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKeyFor(c.key, c.modifiers), c.vk) << "Qt key " << c.key;
}

TEST_F(QtTest, TimerThreadCallsBackEveryPeriodAndNeverAfterStop)
{
    ThreadTickTimer timer;
    std::atomic<int> calls{0};
    timer.setCallback([&] { ++calls; });
    ASSERT_TRUE(timer.start(5, 5));
    while (calls < 5) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    timer.stop();
    EXPECT_FALSE(timer.running());
    const int atStop = calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(calls, atStop);

    // Started again, it runs again; a period below 1 ms is refused.
    ASSERT_TRUE(timer.start(5, 5));
    while (calls < atStop + 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(timer.start(0, 5));
    EXPECT_FALSE(timer.running());
}

TEST_F(QtTest, DialogMirrorsItsModelAndCancelPutsTheSettingsBack)
{
    Settings settings;
    settings.GameSpeed = gameSpeedForPosition(4);
    settings.PerfDisplay = 0;
    const Settings before = settings;
    NullGameHost host;
    SpeedDialog model(settings, host);
    ModelDialog dialog(model, nullptr);
    bool checked = false;
    QTimer::singleShot(0, &dialog, [&] {
        auto* slider = qobject_cast<QSlider*>(dialog.controlWidget(SpeedDialog::Slider));
        auto* perf = qobject_cast<QAbstractButton*>(dialog.controlWidget(SpeedDialog::PerfInfo));
        ASSERT_TRUE(slider && perf);
        EXPECT_EQ(slider->value(), 4);
        slider->setValue(8);
        EXPECT_EQ(settings.GameSpeed, gameSpeedForPosition(8));
        perf->click();
        EXPECT_EQ(settings.PerfDisplay, 1);
        EXPECT_TRUE(perf->isChecked());
        checked = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.run(), 0); // what Cancel ends the speed dialog with
    EXPECT_TRUE(model.ended());
    EXPECT_TRUE(checked);
    EXPECT_EQ(settings.GameSpeed, before.GameSpeed);
    EXPECT_EQ(settings.PerfDisplay, before.PerfDisplay);
}

TEST_F(QtTest, UpDownStepsTheNumberInItsEditAndOkTakesIt)
{
    Settings settings;
    settings.Music = MusicCd;
    settings.StartTrack = 3;
    settings.EndTrack = 9;
    std::int32_t cdTrack = 0;
    NullGameHost host;
    MusicDialog model(settings, cdTrack, host);
    ModelDialog dialog(model, nullptr);
    QTimer::singleShot(0, &dialog, [&] {
        auto* spin = qobject_cast<QSpinBox*>(dialog.controlWidget(MusicDialog::StartSpin));
        auto* edit = qobject_cast<QLineEdit*>(dialog.controlWidget(MusicDialog::StartTrackEdit));
        ASSERT_TRUE(spin && edit);
        EXPECT_TRUE(spin->isEnabled());
        EXPECT_EQ(spin->value(), 3);
        spin->stepUp();
        spin->stepUp();
        EXPECT_EQ(edit->text().toStdString(), "5");
        // The MIDI group is greyed while the CD is chosen.
        EXPECT_FALSE(dialog.controlWidget(MusicDialog::MidiName)->isEnabled());
        qobject_cast<QAbstractButton*>(dialog.controlWidget(IdOk))->click();
    });
    EXPECT_EQ(dialog.run(), 1);
    EXPECT_EQ(settings.StartTrack, 5);
    EXPECT_EQ(cdTrack, 5);
    EXPECT_EQ(settings.EndTrack, 9);
}

TEST(DataDirectory, CurrentDirectoryThenTheBuildsDataThenTheEnvironment)
{
    test::TempDir root;
    const auto make = [&](const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Zarnix.gfx") << "x";
    };
    const auto exe = root / "build" / "game" / "shell" / "qt";
    std::filesystem::create_directories(exe);
    const auto cwd = root / "elsewhere";
    std::filesystem::create_directories(cwd);
    const auto env = root / "env";
    make(env);

    EXPECT_EQ(findDataDirectory({cwd, exe, env}), env);
    make(root / "build" / "data");
    EXPECT_EQ(findDataDirectory({cwd, exe, env}), root / "build" / "data");
    make(cwd);
    EXPECT_EQ(findDataDirectory({cwd, exe, env}), cwd);
    EXPECT_EQ(findDataDirectory({root / "none", root / "none", std::nullopt}), std::nullopt);
}

} // namespace
} // namespace zx
