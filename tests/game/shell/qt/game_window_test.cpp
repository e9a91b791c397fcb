// The game's Qt window on the offscreen platform: the menu, the keys, the timer thread, a dialog
// mirroring its model, and a real game started from the menu that ticks and paints.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <SDL.h>

#include "common/io/data_directory.h"
#include "common/qt/client_surface_widget.h"
#include "common/qt/dialog_units.h"
#include "common/qt/model_dialog.h"
#include "common/qt/up_down_control.h"
#include "game/shell/display_dialog.h"
#include "game/shell/game_shell.h"
#include "game/shell/high_score_dialogs.h"
#include "game/shell/key_table.h"
#include "game/shell/menu_commands.h"
#include "game/shell/music_dialog.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/qt/game_dialogs.h"
#include "game/shell/qt/game_program.h"
#include "game/shell/qt/tick_timer_thread.h"
#include "game/shell/speed_dialog.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Base of every test below that makes widgets: gtest calls SetUpTestSuite once before the suite's
// first test, so the application setup call runs before any widget is built.
class QtTest : public ::testing::Test {
protected:
    // Runs once per suite, not once per test. Widgets built in any test of the suite depend on it
    // having run first.
    static void SetUpTestSuite() { test::ensureQtApplication("game_shell_qt_test"); }
};

// A program in the build's data directory with a settings file that asks no start-up questions.
class ProgramTest : public QtTest {
protected:
    // The order matters. The settings file is written before GameProgram is built, because its
    // options point at that file. The dialog hook is set before startUp, so any dialog shown
    // during start-up is recorded and closed, not left waiting.
    void SetUp() override
    {
        const char* data = std::getenv("ZARNIX_DATA_DIR");
        // A fatal assertion in SetUp makes gtest skip the test body. Without the environment
        // variable no test of this fixture runs.
        ASSERT_NE(data, nullptr);
        dataDir_ = data;
        // The marker file must be there, or the program would be started on a directory that holds
        // no game data.
        ASSERT_TRUE(std::filesystem::exists(dataDir_ / "Zarnix.gfx")) << "the build's data is missing";
        // Both keys are set to 0 so that start-up shows none of the questions they govern. Any
        // start-up dialog that still runs ends up in dialogs_.
        std::ofstream(settings_ / "QuorvelSoft.ini") << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\n";
        previous_ = std::filesystem::current_path();
        // The working directory becomes the data directory for the test's lifetime. previous_
        // keeps the old one so TearDown can put it back.
        std::filesystem::current_path(dataDir_);
        ProgramOptions options{dataDir_.string(), SettingsPlace{settings_ / "QuorvelSoft.ini", std::nullopt}};
        // A fresh UserFolderEnvironment replaces whatever the options held. Only the data home is
        // then set, so the saved-games folder lies inside the temporary directory.
        // FileDialogsOpenWhereTheirFilesAre expects it at data/zarnix/saves there.
        options.userFolders = UserFolderEnvironment{};
        options.userFolders.xdgDataHome = (settings_ / "data").string(); // the saved games go there
        // The options are moved in. From here on the program, not this fixture, holds the settings
        // place and the folders.
        program_ = std::make_unique<GameProgram>(std::move(options));
        // A modal dialog would wait for a person: each closes with its default button at once.
        program_->window().hooks.dialogRunner = [this](DialogModel& dialog) {
            // Template names are recorded in the order the dialogs run. A test can then check
            // exactly which dialogs appeared, as the resize test does with {"WINSIZED"}.
            dialogs_.push_back(dialog.templateName());
            dialog.init();
            // Pressing the default button ends the modal run at once. The result is whatever that
            // button gives the model.
            dialog.pressDefault();
            return dialog.result();
        };
        program_->startUp();
        // Lets the events that startUp posted be handled before the test body looks at the window.
        QTest::qWait(50);
    }
    void TearDown() override
    {
        // The program is destroyed first, while the working directory is still the data directory.
        // Only then is the old directory put back.
        program_.reset();
        std::filesystem::current_path(previous_);
    }

    test::TempDir settings_;
    std::filesystem::path dataDir_;
    std::filesystem::path previous_;
    std::unique_ptr<GameProgram> program_;
    std::vector<std::string> dialogs_;
};

// One menu item flattened to plain values. The defaulted == compares all five fields, so two
// vectors of entries are equal only when every item matches in the same order.
struct MenuEntry {
    std::string menu;
    std::string submenu;
    // The id and enabled flag of a separator are compared too. collect records 0 and true for
    // them.
    std::string text; // empty for separators
    std::int32_t id = 0;
    bool enabled = true;
    bool operator==(const MenuEntry&) const = default;
};

// Walks a menu depth first in the order Qt holds its actions. An action with a menu recurses with
// that menu's text as sub and the same top, so an item nested two levels down records only its
// innermost submenu. Separators become entries with empty text, id 0 and enabled true. Other items
// take their id from the action's data as an int.
void collect(QMenu* menu, const std::string& top, const std::string& sub, std::vector<MenuEntry>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            collect(a->menu(), top, a->text().toStdString(), out);
        } else if (a->isSeparator()) {
            out.push_back({top, sub, "", 0, true});
        } else {
            // The id comes from QAction::data(). An action whose data holds no number reads as 0.
            out.push_back({top, sub, a->text().toStdString(), a->data().toInt(), a->isEnabled()});
        }
    }
}

// Builds the list the window shows and the list the menu table asks for, and compares them whole.
// One missing, extra or reordered item fails the single EXPECT_EQ.
TEST_F(ProgramTest, MenuBarHoldsEveryItemOfTheMenuTableInOrderWithItsIdTextAndGreying)
{
    std::vector<MenuEntry> shown;
    // Each top-level action of the menu bar is taken to carry a menu. Its text becomes the top
    // name of every entry found beneath it.
    for (QAction* top : program_->window().menuBar()->actions())
        collect(top->menu(), top->text().toStdString(), "", shown);

    std::vector<MenuEntry> wanted;
    for (const MenuItem& item : GameMenu) {
        const bool separator = item.kind == MenuItemKind::Separator;
        // An item counts as enabled unless the table starts it Greyed. A null submenu becomes the
        // empty string, matching what collect records for items outside any submenu.
        wanted.push_back({item.menu, item.submenu ? item.submenu : "", separator ? "" : item.text, item.id,
                          item.start != MenuItemStart::Greyed});
    }
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(program_->window().objectName().toStdString(), "Zarnix");
    EXPECT_EQ(program_->window().windowTitle().toStdString(), "Zarnix");
}

// The icon must hold both pixel sizes, so the window manager can pick a small and a large one
// without scaling.
TEST_F(ProgramTest, TheWindowCarriesTheGamesIcon)
{
    const QIcon icon = program_->window().windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
}

// Each menu command opens a modal file dialog, and the test reads the folder it starts in.
TEST_F(ProgramTest, FileDialogsOpenWhereTheirFilesAre)
{
    const struct {
        std::int32_t command;
        std::filesystem::path folder;
    } cases[] = {
        {CmdLoadGame, settings_ / "data" / "zarnix" / "saves"}, // made on first use
        {CmdStartAtLevel, dataDir_},                            // where the levels are
    };
    for (const auto& c : cases) {
        // The command id is added to every failure message from this loop pass.
        SCOPED_TRACE(c.command);
        QString opened;
        // A zero-delay single shot queued before the trigger fires inside the file dialog's own
        // modal loop. It reads the folder and rejects, so opened is already set when trigger()
        // returns. If no modal file dialog is found, the lambda returns early, opened stays empty
        // and the next assertion fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->directory().absolutePath();
            dialog->reject();
        });
        program_->window().menuAction(c.command)->trigger();
        ASSERT_FALSE(opened.isEmpty());
        // std::filesystem::canonical resolves links and dot parts on both sides. It also needs the
        // path to exist, so the saves folder must have been made by the time the dialog opened.
        EXPECT_EQ(std::filesystem::canonical(opened.toStdString()), std::filesystem::canonical(c.folder));
    }
}

// The check marks are set from the shell's state after each command, not left to Qt's own toggling
// of checkable actions.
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
    // Triggering a checked checkable action would uncheck it in plain Qt. Its staying checked
    // shows the shell's state is written back.
    EXPECT_TRUE(keyboard->isChecked());
    EXPECT_FALSE(w.menuAction(CmdJoystick)->isChecked());

    sound->trigger();
    // The sound mark must flip and also agree with the stored setting, where any non-zero value
    // means on.
    EXPECT_NE(sound->isChecked(), soundBefore);
    EXPECT_EQ(sound->isChecked(), program_->shell().settings().SoundEffects != 0);
}

// On the offscreen platform the client area starts at 576 pixels wide, and at 432 pixels high
// rather than 352.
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

// The client area may shrink no further than 442 × 332. After a resize, the view's surface takes
// the client area's new size at scale 1.
TEST_F(ProgramTest, ResizingFollowsTheTrackingLimitsAndTheSurfaceFollowsTheClientArea)
{
    GameWindow& w = program_->window();
    EXPECT_EQ(w.client().minimumSize(), QSize(442, 332));
    // The rows the window has beside its client area. They are added back so the client area
    // itself becomes exactly 700 × 500.
    const int menu = w.height() - w.client().height();
    w.resize(700, 500 + menu);
    QTest::qWait(20);
    ASSERT_EQ(w.client().size(), QSize(700, 500));
    // A client area this large brings up the window-size warning exactly once. The recorded list
    // holds no other dialog, start-up ones included.
    EXPECT_EQ(dialogs_, std::vector<std::string>{"WINSIZED"}); // the big-window warning
    ASSERT_NE(program_->view().view(), nullptr);
    EXPECT_EQ(program_->view().view()->surface().width(), 700);
    EXPECT_EQ(program_->view().view()->surface().height(), 500);
    w.menuAction(CmdNew)->trigger();
    // Waits at most 250 × 20 ms = 5 s for the first tick. The loop ends as soon as one arrives.
    for (int i = 0; i < 250 && program_->shell().game().tickCount < 1; ++i) QTest::qWait(20);
    EXPECT_GE(program_->shell().game().tickCount, 1);
}

// The display dialog's factor applies at once: the window grows around a surface of the same size,
// and the pointer reaches the shell in surface pixels.
TEST_F(ProgramTest, TheDisplayDialogEnlargesTheWindowAroundTheSameSurface)
{
    GameWindow& w = program_->window();
    // Automatic scaling picks 1 on the offscreen screen. Every size below is written for a change
    // from 1 to 2.
    ASSERT_EQ(w.windowScale(), 1) << "Automatic on the offscreen screen";
    // The hook is replaced for this test only. The display dialog picks Times2 and confirms with
    // OK instead of pressing its default button.
    w.hooks.dialogRunner = [](DialogModel& dialog) {
        dialog.init();
        dialog.click(DisplayDialog::Times2);
        dialog.click(IdOk);
        return dialog.result();
    };
    w.menuAction(CmdDisplay)->trigger();
    QTest::qWait(20);
    EXPECT_EQ(w.windowScale(), 2);
    EXPECT_EQ(program_->shell().settings().display.Scale, 2);
    // The client area doubles while the surface stays at 576 × 432. The minimum size doubles with
    // it, so the smallest window is still 442 × 332 surface pixels.
    EXPECT_EQ(w.client().size(), QSize(2 * 576, 2 * 432));
    EXPECT_EQ(w.client().minimumSize(), QSize(2 * 442, 2 * 332));
    ASSERT_NE(program_->view().view(), nullptr);
    EXPECT_EQ(program_->view().view()->surface().width(), 576);
    EXPECT_EQ(program_->view().view()->surface().height(), 432);
    // Widget points map to the surface by dividing by the factor and dropping the fraction. 301 /
    // 2 = 150.5 gives 150, and 99 / 2 = 49.5 gives 49.
    EXPECT_EQ(w.client().surfacePoint(QPointF(301, 99)), QPoint(150, 49));

    // Each surface pixel is a 2 × 2 block of the picture the widget paints.
    const QImage shot = w.client().grab().toImage();
    ASSERT_EQ(shot.size(), QSize(2 * 576, 2 * 432));
    int blocksUnlike = 0;
    // Steps over the top-left pixel of each 2 × 2 block. The shot is 1152 × 864, so x + 1 and y +
    // 1 reach at most 1151 and 863 and stay inside it.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QRgb c = shot.pixel(x, y);
            blocksUnlike += shot.pixel(x + 1, y) != c || shot.pixel(x, y + 1) != c || shot.pixel(x + 1, y + 1) != c;
        }
    EXPECT_EQ(blocksUnlike, 0);
}

// The game is started from the menu and must tick from the timer thread, change the painted
// picture, and stop and restart with the pause keys.
TEST_F(ProgramTest, NewGameTicksFromTheTimerThreadAndPaintsTheClientArea)
{
    GameWindow& w = program_->window();
    const QImage title = w.client().grab().toImage();
    w.menuAction(CmdNew)->trigger();
    // trigger() runs the command at once, so the game is running before any event is processed.
    ASSERT_TRUE(program_->shell().state().GameRunning);
    // Opening the menu or losing the focus would pause; nothing of that happens here.
    // A loaded machine may be slow; the loop only bounds the wait.
    for (int i = 0; i < 500 && program_->shell().game().tickCount < 20; ++i) QTest::qWait(20);
    EXPECT_GE(program_->shell().game().tickCount, 20);
    EXPECT_TRUE(program_->timer().running());

    const QImage playing = w.client().grab().toImage();
    // The grab while playing must differ from the title screen grabbed before the game began.
    EXPECT_NE(playing, title);

    // The pause key stops the timer thread; the pause key again restarts it.
    QTest::keyClick(&w.client(), Qt::Key_P);
    EXPECT_FALSE(program_->timer().running());
    const std::int32_t paused = program_->shell().game().tickCount;
    // No ticks arrive during 100 ms of pause, so the count stays where it stopped.
    QTest::qWait(100);
    EXPECT_EQ(program_->shell().game().tickCount, paused);
    // F3 as well as P brings the timer thread back.
    QTest::keyClick(&w.client(), Qt::Key_F3);
    EXPECT_TRUE(program_->timer().running());
}

// A pad plugged in on the title screen steers the game it starts; Start pauses and resumes it,
// and pulling the pad out pauses it rather than leave Pelko walking.
TEST_F(ProgramTest, AGamePadSteersPausesAndPausesTheGameWhenUnplugged)
{
    GameWindow& w = program_->window();
    // SDL_WasInit returns the mask of the subsystems started. Zero means no game-controller
    // support, and the test is skipped rather than failed.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no SDL game controller support";
    // Attaches a virtual pad with one axis per controller axis, one button per controller button
    // and no hats. It returns a device index, or a negative value on failure.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The joystick is chosen before New Game, so the game's clock starts with the pad answering.
    // The next-but-one expectation checks that.
    w.menuAction(CmdJoystick)->trigger();
    w.menuAction(CmdNew)->trigger();
    ASSERT_TRUE(program_->timer().running());
    EXPECT_EQ(program_->shell().settings().Joystick, 1) << "the pad answered at the clock start";
    // Turns the device index into the joystick handle needed to set virtual axis and button
    // states.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);
    // -32768 is the axis's full extent to the left. Within 5 s the shell's input must show
    // joyLeft.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    for (int i = 0; i < 250 && !program_->shell().input().joyLeft; ++i) QTest::qWait(20);
    EXPECT_TRUE(program_->shell().input().joyLeft);
    // The axis goes back to the centre so it does not keep steering through the rest of the test.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);

    // Holds Start for 80 ms and then releases it for 80 ms, so both states last long enough for
    // the polling to see them.
    const auto clickStart = [&] {
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
        QTest::qWait(80);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 0);
        QTest::qWait(80);
    };
    clickStart();
    EXPECT_FALSE(program_->timer().running());
    // A pause from Start counts as the user's own pause.
    EXPECT_EQ(program_->shell().clock().pausedByUser, 1);
    clickStart();
    EXPECT_TRUE(program_->timer().running());

    // Removing the pad pauses the game as losing the window does: the timer stops and pausedByUser
    // is 1.
    SDL_JoystickDetachVirtual(index);
    QTest::qWait(80);
    EXPECT_FALSE(program_->timer().running());
    EXPECT_EQ(program_->shell().clock().pausedByUser, 1) << "paused with the notice, as on losing the window";
}

// Holding an arrow key must look to the shell like one press and one release, however many repeats
// Qt sends in between.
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

// quitCode is an optional. It is empty while the program runs and holds 0 after a close on the
// title screen.
TEST_F(ProgramTest, ClosingOnTheTitleScreenAsksNothingAndQuits)
{
    GameWindow& w = program_->window();
    EXPECT_FALSE(w.quitCode());
    w.close(); // a question would block here
    EXPECT_EQ(w.quitCode(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(program_->timer().running());
}

// During a game, closing asks a question. Answering No leaves the window open and the timer
// running.
TEST_F(ProgramTest, ClosingDuringAGameAsksAndNoKeepsItRunning)
{
    GameWindow& w = program_->window();
    w.menuAction(CmdNew)->trigger();
    ASSERT_TRUE(program_->timer().running());
    QString asked;
    // The single shot fires inside the message box's modal loop. It records the question and
    // clicks No. If no message box is active, asked stays empty and the text check fails.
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

// Restoring the palette and repainting are checked for both an application palette change and
// window activation.
TEST_F(ProgramTest, PaletteMessagesPutBackTheGameColoursAndRepaintTheClientArea)
{
    GameWindow& w = program_->window();
    ASSERT_NE(program_->view().view(), nullptr);
    ClientSurface& surface = program_->view().view()->window().surface;
    const Palette game = surface.palette;
    // The palette index at the surface's centre. Its colour in the saved palette is what the
    // centre pixel must show again.
    const std::uint8_t index = surface.pixels.at(surface.width() / 2, surface.height() / 2);
    const PaletteEntry colour = game[index];
    for (const QEvent::Type type : {QEvent::ApplicationPaletteChange, QEvent::WindowActivate}) {
        SCOPED_TRACE(type);
        // Another program took the colours over.
        for (PaletteEntry& e : surface.palette) e = {static_cast<std::uint8_t>(255 - e.red), 0, 0, 0};
        QTest::qWait(20);
        const std::int32_t paints = w.paints();
        QEvent event(type);
        QApplication::sendEvent(&w, &event);
        // Waits at most 50 × 10 ms = 500 ms for the paint counter to rise past the value noted
        // before the event.
        for (int i = 0; i < 50 && w.paints() == paints; ++i) QTest::qWait(10);
        EXPECT_GT(w.paints(), paints);
        EXPECT_EQ(surface.palette, game);
        const QImage shot = w.client().grab().toImage();
        // At scale 1 a surface pixel and a widget pixel share coordinates, so the grab is read at
        // the same point as the surface.
        EXPECT_EQ(shot.pixel(surface.width() / 2, surface.height() / 2), qRgb(colour.red, colour.green, colour.blue));
    }
}

// The timer thread is driven on its own, without the game.
TEST_F(QtTest, TimerThreadCallsBackEveryPeriodAndNeverAfterStop)
{
    ThreadTickTimer timer;
    std::atomic<int> calls{0};
    timer.setCallback([&] { ++calls; });
    // Busy-waits in 1 ms sleeps until five callbacks have run.
    ASSERT_TRUE(timer.start(5, 5));
    while (calls < 5) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    timer.stop();
    EXPECT_FALSE(timer.running());
    const int atStop = calls;
    // 30 ms is six periods of 5 ms. Any callback after stop would raise the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(calls, atStop);

    // Started again, it runs again; a period below 1 ms is refused.
    ASSERT_TRUE(timer.start(5, 5));
    while (calls < atStop + 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A period of 0 is refused. After that refused start the timer is not running, even though the
    // earlier start had it running.
    EXPECT_FALSE(timer.start(0, 5));
    EXPECT_FALSE(timer.running());
}

// The dialog writes each change into the settings as it happens, and Escape puts the values from
// before the dialog back.
TEST_F(QtTest, DialogMirrorsItsModelAndCancelPutsTheSettingsBack)
{
    Settings settings;
    settings.GameSpeed = gameSpeedForPosition(4);
    settings.PerfDisplay = 0;
    const Settings before = settings;
    NullGameHost host;
    SpeedDialog model(settings, host);
    // The dialog mirrors the model, so the slider should start at the position the speed came
    // from.
    ModelDialog dialog(model, gameDialogOptions(), nullptr);
    bool checked = false;
    // Runs inside dialog.run()'s event loop, once the widgets exist.
    QTimer::singleShot(0, &dialog, [&] {
        auto* slider = qobject_cast<QSlider*>(dialog.controlWidget(SpeedDialog::Slider));
        auto* perf = qobject_cast<QAbstractButton*>(dialog.controlWidget(SpeedDialog::PerfInfo));
        ASSERT_TRUE(slider && perf);
        EXPECT_EQ(slider->value(), 4);
        // setValue alone, with no user drag, already writes the speed for position 8 into the
        // settings.
        slider->setValue(8);
        EXPECT_EQ(settings.GameSpeed, gameSpeedForPosition(8));
        perf->click();
        EXPECT_EQ(settings.PerfDisplay, 1);
        EXPECT_TRUE(perf->isChecked());
        checked = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // run() returns what Cancel gives the speed dialog, and the model reports it has ended.
    EXPECT_EQ(dialog.run(), 0); // what Cancel ends the speed dialog with
    EXPECT_TRUE(model.ended());
    EXPECT_TRUE(checked);
    EXPECT_EQ(settings.GameSpeed, before.GameSpeed);
    EXPECT_EQ(settings.PerfDisplay, before.PerfDisplay);
}

// Starts with StartTrack 49 and EndTrack 9, an end below the start. OK has to put that order
// right.
TEST_F(QtTest, UpDownStepsTheNumberInItsEditAndOkTakesIt)
{
    Settings settings;
    settings.Music = MusicCd;
    settings.StartTrack = 49;
    settings.EndTrack = 9;
    std::int32_t cdTrack = 0;
    NullGameHost host;
    MusicDialog model(settings, cdTrack, host);
    ModelDialog dialog(model, gameDialogOptions(), nullptr);
    QTimer::singleShot(0, &dialog, [&] {
        auto* upDown = dynamic_cast<UpDownControl*>(dialog.controlWidget(MusicDialog::StartSpin));
        auto* edit = qobject_cast<QLineEdit*>(dialog.controlWidget(MusicDialog::StartTrackEdit));
        ASSERT_TRUE(upDown && edit);
        EXPECT_TRUE(upDown->isEnabled());
        EXPECT_EQ(upDown->value(), 49);
        upDown->stepUp();
        // The second stepUp leaves 50, so 50 is the top of the range here: 49 → 50 → 50.
        upDown->stepUp(); // stops at the top of its range
        EXPECT_EQ(edit->text().toStdString(), "50");
        // The Down key in the edit steps as the arrow does.
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(edit->text().toStdString(), "49");
        // The edit takes digits only.
        QTest::keyClicks(edit, "x");
        EXPECT_EQ(edit->text().toStdString(), "49");
        // The MIDI group is greyed while the CD is chosen.
        EXPECT_FALSE(dialog.controlWidget(MusicDialog::MidiName)->isEnabled());
        qobject_cast<QAbstractButton*>(dialog.controlWidget(IdOk))->click();
    });
    // OK returns 1. The start track the user left (49) is taken, copied to cdTrack, and the end
    // track is raised from 9 to match it.
    EXPECT_EQ(dialog.run(), 1);
    EXPECT_EQ(settings.StartTrack, 49);
    EXPECT_EQ(cdTrack, 49);
    EXPECT_EQ(settings.EndTrack, 49); // raised to the start track
}

// ---- Every dialog of the game, as the window shows it -----------------------------------------

struct DialogFixture {
    // The state every dialog factory draws on. A new fixture per dialog keeps one dialog's changes
    // out of the next.
    Settings settings;
    std::int32_t cdTrack = 1;
    HighScoreTable table;
    NullGameHost host;
    // The one long name fills the first row of the table so the label clipping checks meet a long
    // text. The MIDI path contains a space.
    DialogFixture()
    {
        eraseHighScores(table);
        table[0] = {"A rather long name of somebody", "12/12/2026", 123456, "Level 1-Exit"};
        settings.MidiFile = "/usr/share/sounds/a tune.mid";
    }
};

using DialogMaker = std::function<std::unique_ptr<DialogModel>(DialogFixture&)>;

// Built once as a function-local static. Each entry pairs the object name the dialog must carry
// with a factory that builds its model from a fixture.
const std::vector<std::pair<std::string, DialogMaker>>& allDialogs()
{
    static const std::vector<std::pair<std::string, DialogMaker>> dialogs = {
        {"ANIMGESCH", [](DialogFixture& f) { return std::make_unique<SpeedDialog>(f.settings, f.host); }},
        {"MISSIONZEIT", [](DialogFixture& f) { return std::make_unique<MissionsDialog>(f.settings, f.host); }},
        {"MUSIK", [](DialogFixture& f) { return std::make_unique<MusicDialog>(f.settings, f.cdTrack, f.host); }},
        {"WINSIZED", [](DialogFixture& f) { return std::make_unique<WindowWarningDialog>(f.settings); }},
        {"COLORS", [](DialogFixture& f) { return std::make_unique<ColourHintDialog>(f.settings); }},
        {"KURZANLEITUNG", [](DialogFixture& f) { return std::make_unique<QuickHelpDialog>(f.settings, f.host); }},
        {"INFO", [](DialogFixture&) { return std::make_unique<AboutDialog>(); }},
        {"GAMEOVER", [](DialogFixture&) { return std::make_unique<GameOverDialog>(1); }},
        {"EINTR_BESTLIST", [](DialogFixture&) { return std::make_unique<HighScoreEntryDialog>(10); }},
        {"BESTENLISTE", [](DialogFixture& f) { return std::make_unique<HighScoreTableDialog>(f.table, f.host); }},
        {"ZXDISPLAY", [](DialogFixture& f) { return std::make_unique<DisplayDialog>(f.settings); }},
    };
    // Both dialog tests look up models here by name, so a dialog added to this list is checked by
    // both.
    return dialogs;
}

// A line break in a button's text counts as a space when it is compared with the model's text.
QString shownText(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// The room the text of a check box or radio button has beside its indicator.
int indicatorRoom(const QAbstractButton& b)
{
    const bool radio = qobject_cast<const QRadioButton*>(&b) != nullptr;
    return b.style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &b) +
           b.style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                                  &b);
}

// Every dialog is built, shown and checked control by control: size in dialog units, kind, text
// and room to draw it.
TEST_F(QtTest, EveryDialogHasItsSizeInDialogUnitsAndEveryControlInsideUnclipped)
{
    for (const auto& [name, make] : allDialogs()) {
        SCOPED_TRACE(name);
        DialogFixture f;
        const std::unique_ptr<DialogModel> model = make(f);
        ModelDialog dialog(*model, gameDialogOptions(), nullptr);
        // prepare() builds the widgets and show() lays them out, so geometry and visibility can be
        // read without running a modal loop.
        dialog.prepare();
        dialog.show();
        EXPECT_EQ(dialog.objectName().toStdString(), name);
        EXPECT_EQ(dialog.windowTitle().toStdString(), model->title());
        // Neither a system menu nor a context help button may appear in the title bar.
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));

        // The expected pixel size is the model's size in dialog units converted with the base
        // units of the dialog's own font.
        const DialogBaseUnits base = dialogBaseUnits(dialog.font());
        EXPECT_EQ(dialog.width(), dialogUnitsToPixelsX(model->width(), base));
        EXPECT_EQ(dialog.height(), dialogUnitsToPixelsY(model->height(), base));

        const auto& controls = model->controls();
        // One widget per model control, in the same order, so index i pairs each control with its
        // widget.
        ASSERT_EQ(dialog.controlWidgets().size(), controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = controls[i];
            QWidget* w = dialog.controlWidgets()[i];
            ASSERT_NE(w, nullptr) << i;
            const std::string what = "control " + std::to_string(c.id) + " \"" + c.text + "\"";
            // Controls without an id cannot be looked up. Only those that have one are checked
            // against controlWidget.
            if (c.id != NoId) {
                EXPECT_EQ(dialog.controlWidget(c.id), w) << what;
            }
            // A control reaching outside the dialog's rectangle would be clipped.
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << what;
            EXPECT_TRUE(w->isVisible()) << what;
            const QString text = QString::fromUtf8(c.text.c_str());
            switch (c.kind) {
            case ControlKind::Static: {
                auto* label = qobject_cast<QLabel*>(w);
                ASSERT_NE(label, nullptr) << what;
                // A wrapping label must need no more height at its width than it has.
                if (label->wordWrap()) {
                    EXPECT_EQ(label->text(), text) << what;
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what;
                } else {
                    // One line: what does not fit ends in an ellipsis and the tool tip tells it all.
                    EXPECT_TRUE(label->text() == text || label->toolTip() == text) << what;
                    // In a label that has a buddy, '&' marks a mnemonic and is not drawn, so it is
                    // removed before the text is measured.
                    const QString drawn =
                        label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(drawn), label->width()) << what;
                }
                break;
            }
            case ControlKind::CheckBox:
            case ControlKind::RadioButton: {
                auto* b = qobject_cast<QAbstractButton*>(w);
                ASSERT_NE(b, nullptr) << what;
                EXPECT_EQ(c.kind == ControlKind::CheckBox, qobject_cast<QCheckBox*>(w) != nullptr) << what;
                EXPECT_EQ(shownText(b->text()), text) << what;
                // The 10000 × 10000 box never limits the text. TextShowMnemonic keeps the '&'
                // marker from counting as a drawn character.
                const QRect needed =
                    b->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, b->text());
                EXPECT_LE(needed.width() + indicatorRoom(*b), b->width()) << what;
                EXPECT_LE(needed.height(), b->height()) << what;
                EXPECT_EQ(b->isChecked(), c.checked) << what;
                break;
            }
            case ControlKind::Button:
            case ControlKind::DefaultButton: {
                auto* b = qobject_cast<QPushButton*>(w);
                ASSERT_NE(b, nullptr) << what;
                EXPECT_EQ(b->text(), text) << what;
                EXPECT_EQ(b->isDefault(), c.kind == ControlKind::DefaultButton) << what;
                // Six pixels are kept beyond the text's advance for the button's frame.
                EXPECT_LE(b->fontMetrics().horizontalAdvance(text) + 6, b->width()) << what;
                break;
            }
            case ControlKind::Frame:
                if (c.frame == FrameStyle::Group) {
                    auto* group = qobject_cast<QGroupBox*>(w);
                    ASSERT_NE(group, nullptr) << what;
                    EXPECT_EQ(group->title(), text) << what;
                } else {
                    EXPECT_NE(qobject_cast<QFrame*>(w), nullptr) << what;
                }
                break;
            case ControlKind::Edit: EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr) << what; break;
            case ControlKind::TrackBar: {
                auto* slider = qobject_cast<QSlider*>(w);
                ASSERT_NE(slider, nullptr) << what;
                EXPECT_NE(slider->tickPosition(), QSlider::NoTicks) << what;
                EXPECT_EQ(slider->value(), c.value) << what;
                break;
            }
            case ControlKind::UpDown: EXPECT_NE(dynamic_cast<UpDownControl*>(w), nullptr) << what; break;
            case ControlKind::ProgressBar:
            // Neither kind should appear in any game dialog, so meeting one fails the test.
            case ControlKind::ComboBox: ADD_FAILURE() << what << ": no game dialog holds this kind"; break;
            }
        }
        // Hidden before the next pass. The dialog and its model are destroyed at the end of the
        // loop body.
        dialog.hide();
    }
}

// The settings the dialogs change, side by side for comparing.
auto dialogFields(const Settings& s)
{
    // A tuple lets one EXPECT_EQ compare all these settings at once and print every field when
    // they differ.
    return std::make_tuple(s.GameSpeed, s.GameSpeedUT, s.GameSpeedMS, s.DispFrames, s.PerfDisplay, s.SizeMessage,
                           s.ColorMessage, s.MissionenEinAus, s.ZeitlimitEinAus, s.QuickHelp, s.Music, s.MidiFile,
                           s.StartTrack, s.EndTrack);
}

void clickControl(ModelDialog& dialog, std::int32_t id)
{
    // A fatal assertion here returns only from this helper. The calling case goes on and fails on
    // its settings check.
    auto* button = qobject_cast<QAbstractButton*>(dialog.controlWidget(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

TEST_F(QtTest, DialogControlsChangeTheirSettingsAndEscapePutsThemBackWhereThereIsCancel)
{
    // Each case names a dialog, clicks some of its controls, says how the settings should look
    // after that, and whether Escape puts them back.
    struct Case {
        const char* name;
        std::function<void(ModelDialog&)> act;
        std::function<void(Settings&)> expected; // applied to the settings as they were
        bool escapeRestores;
    };
    const Case cases[] = {
        {"ANIMGESCH",
         [](ModelDialog& d) {
             qobject_cast<QSlider*>(d.controlWidget(SpeedDialog::Slider))->setValue(0);
             // Raw control ids, as the dialog model numbers them. The comment names them in order.
             for (std::int32_t id : {104, 121, 143, 161}) // low, performance info, third frame, warning
                 clickControl(d, id);
             // At slider position 0 both figures of the timing text read 72 ms, matching the
             // GameSpeed of 72 expected below.
             EXPECT_EQ(qobject_cast<QLabel*>(d.controlWidget(SpeedDialog::TimingText))->text().toStdString(),
                       "Timing: 72 ms/72 ms");
         },
         [](Settings& s) {
             s.GameSpeed = 72;
             s.GameSpeedUT = 1;
             s.PerfDisplay = 1;
             s.DispFrames = 3;
             s.SizeMessage = 0;
         },
         true},
        {"MISSIONZEIT",
         [](ModelDialog& d) {
             for (std::int32_t id : {121, 122}) clickControl(d, id);
         },
         [](Settings& s) {
             s.MissionenEinAus = 0;
             s.ZeitlimitEinAus = 0;
         },
         true},
        {"MUSIK",
         [](ModelDialog& d) {
             clickControl(d, MusicDialog::CdMusic);
             EXPECT_TRUE(d.controlWidget(MusicDialog::StartSpin)->isEnabled());
             EXPECT_FALSE(d.controlWidget(MusicDialog::Search)->isEnabled());
             EXPECT_FALSE(d.controlWidget(MusicDialog::MidiGroup)->isEnabled());
         },
         [](Settings& s) { s.Music = MusicCd; }, true},
        {"WINSIZED",
         [](ModelDialog& d) {
             for (std::int32_t id : {121, 142, 161}) clickControl(d, id);
         },
         [](Settings& s) {
             s.PerfDisplay = 1;
             s.DispFrames = 2;
             s.SizeMessage = 0;
         },
         false},
        {"COLORS", [](ModelDialog& d) { clickControl(d, ColourHintDialog::ShowAgain); },
         [](Settings& s) { s.ColorMessage = 0; }, false},
        {"KURZANLEITUNG", [](ModelDialog& d) { clickControl(d, QuickHelpDialog::DoNotShow); },
         [](Settings& s) { s.QuickHelp = 0; }, false},
    };
    // For each case the model is made fresh from allDialogs by name, the controls are used while
    // the dialog runs, and the settings are checked both during the run and after Escape.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        const Settings before = f.settings;
        std::unique_ptr<DialogModel> model;
        for (const auto& [name, make] : allDialogs())
            if (name == c.name) model = make(f);
        ASSERT_NE(model, nullptr);
        ModelDialog dialog(*model, gameDialogOptions(), nullptr);
        Settings expected = before;
        // The expected settings are the ones from before with the case's changes applied on top.
        c.expected(expected);
        // While the dialog runs, the changes must already be in the settings, before Escape is
        // pressed.
        QTimer::singleShot(0, &dialog, [&] {
            c.act(dialog);
            EXPECT_EQ(dialogFields(f.settings), dialogFields(expected));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        dialog.run();
        EXPECT_TRUE(model->ended());
        // Dialogs with a Cancel put the old values back on Escape. The others keep what their
        // controls set.
        EXPECT_EQ(dialogFields(f.settings), dialogFields(c.escapeRestores ? before : expected));
    }
}

TEST_F(QtTest, MnemonicsAndEnterWorkInADialog)
{
    Settings settings;
    NullGameHost host;
    MissionsDialog model(settings, host);
    ModelDialog dialog(model, gameDialogOptions(), nullptr);
    QTimer::singleShot(0, &dialog, [&] {
        // The dialog is made the active window so that Alt with a letter reaches its mnemonic.
        QApplication::setActiveWindow(&dialog);
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier); // "&Time Limit"
        QTest::qWait(300);                                    // a mnemonic clicks with a short animation
        EXPECT_EQ(settings.ZeitlimitEinAus, 0);
        QTest::keyClick(&dialog, Qt::Key_Return); // the default button
    });
    // Return presses the default button, which gives 1. Only the time-limit switch changed, so the
    // missions setting stays 1.
    EXPECT_EQ(dialog.run(), 1);
    EXPECT_EQ(settings.ZeitlimitEinAus, 0);
    EXPECT_EQ(settings.MissionenEinAus, 1);
}

TEST_F(QtTest, MusicLabelsLeadToTheirEdits)
{
    Settings settings;
    settings.Music = MusicMidi;
    std::int32_t cdTrack = 1;
    NullGameHost host;
    MusicDialog model(settings, cdTrack, host);
    ModelDialog dialog(model, gameDialogOptions(), nullptr);
    dialog.prepare();
    // With a buddy, a label's mnemonic moves the focus to the edit beside it.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.controlWidget(MusicDialog::NameLabel))->buddy(),
              dialog.controlWidget(MusicDialog::MidiName));
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.controlWidget(MusicDialog::StartLabel))->buddy(),
              dialog.controlWidget(MusicDialog::StartTrackEdit));
}

// ---- Names as the file manager shows them -------------------------------------------------------

// "é", "日本", and a byte a program on another system wrote in Windows-1252.
const QString Accented = QStringLiteral("Ren") + QChar(0xE9);
// Two characters, each a single UTF-16 unit.
const QString Japanese = QString(QChar(0x65E5)) + QChar(0x672C);
// The same final character as Accented, used where the stored text arrives in a single-byte form.
const QString Foreign = QStringLiteral("Caf") + QChar(0xE9);

// Typing as a keyboard layout or an input method delivers it: the text of key events (QTest's
// key clicks know only ASCII).
void typeText(QWidget* widget, const QString& text)
{
    // Sends one key press per QChar, with key code 0 and the character as the event's text, and no
    // release. Each QChar is one UTF-16 unit, which is enough for the strings used here.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

// Titles are given as byte strings and read back as the QString the window holds.
TEST_F(ProgramTest, TitlesShowFileNamesAsTheyAre)
{
    const struct {
        std::string title;
        QString shown;
    } cases[] = {
        {"Zarnix - Ren\xC3\xA9 7", QStringLiteral("Zarnix - ") + Accented + QStringLiteral(" 7")},
        {"Zarnix - \xE6\x97\xA5\xE6\x9C\xAC 1", QStringLiteral("Zarnix - ") + Japanese + QStringLiteral(" 1")},
        {"Zarnix - Caf\xE9", QStringLiteral("Zarnix - ") + Foreign},
    };
    for (const auto& c : cases) {
        program_->window().setWindowTitle(c.title);
        EXPECT_EQ(program_->window().windowTitle(), c.shown) << c.title;
    }
}

// A name typed into the high-score entry must be stored as UTF-8 bytes, and cut only at a
// character boundary.
TEST_F(QtTest, TypedNamesReachTheGameAsUtf8)
{
    const struct {
        QString typed;
        std::string name;
    } cases[] = {
        {Accented, "Ren\xC3\xA9"},
        {Japanese, "\xE6\x97\xA5\xE6\x9C\xAC"},
        {QString(48, QLatin1Char('n')) + Accented.back(), std::string(48, 'n')}, // 49 bytes end inside é
    };
    for (const auto& c : cases) {
        // A new entry dialog per case, so the typed text never adds to the text of an earlier
        // case.
        HighScoreEntryDialog entry(1);
        ModelDialog dialog(entry, gameDialogOptions(), nullptr);
        QTimer::singleShot(0, &dialog, [&] {
            typeText(dialog.controlWidget(HighScoreEntryDialog::Name), c.typed);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.run(), 1);
        EXPECT_EQ(entry.name(), c.name);
    }

    // A MIDI path typed with an accent is stored as the file system names it.
    Settings settings;
    settings.Music = MusicMidi;
    std::int32_t cdTrack = 1;
    NullGameHost host;
    MusicDialog music(settings, cdTrack, host);
    ModelDialog dialog(music, gameDialogOptions(), nullptr);
    QTimer::singleShot(0, &dialog, [&] {
        typeText(dialog.controlWidget(MusicDialog::MidiName),
                 QStringLiteral("/music/") + Accented + QStringLiteral(".mid"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.run(), 1);
    // The MIDI path typed in the edit is stored in settings as UTF-8 bytes.
    EXPECT_EQ(settings.MidiFile, "/music/Ren\xC3\xA9.mid");
}

// Stored names, including one not in UTF-8, must reach the table's labels as readable text.
TEST_F(QtTest, TheHighScoreTableShowsStoredNamesReadably)
{
    HighScoreTable table;
    eraseHighScores(table);
    table[0].Name = "Ren\xC3\xA9";
    table[1].Name = "\xE6\x97\xA5\xE6\x9C\xAC";
    table[2].Name = "Caf\xE9"; // from a settings file written elsewhere: shown, not dropped
    table[2].LevelText = "\xE6\x97\xA5\xE6\x9C\xAC 3";
    NullGameHost host;
    HighScoreTableDialog model(table, host);
    ModelDialog dialog(model, gameDialogOptions(), nullptr);
    dialog.prepare();
    // Going by these checks, row r's name label has id 111 + 10·r, and row 2's level text has id
    // 134.
    const auto label = [&](std::int32_t id) { return qobject_cast<QLabel*>(dialog.controlWidget(id))->text(); };
    EXPECT_EQ(label(111), Accented);
    EXPECT_EQ(label(121), Japanese);
    EXPECT_EQ(label(131), Foreign);
    EXPECT_EQ(label(134), Japanese + QStringLiteral(" 3"));
}

// The candidates are checked in order: current directory, the build's data folder, then the
// environment's directory. A directory counts only once it holds the marker file that make writes.
TEST(DataDirectory, CurrentDirectoryThenTheBuildsDataThenTheEnvironment)
{
    test::TempDir root;
    const auto make = [&](const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Zarnix.gfx") << "x";
    };
    // The build's data folder is found from this path as root/build/data, three levels above the
    // qt folder.
    const auto exe = root / "build" / "game" / "shell" / "qt";
    std::filesystem::create_directories(exe);
    const auto cwd = root / "elsewhere";
    std::filesystem::create_directories(cwd);
    const auto env = root / "env";
    make(env);

    // With only the environment's directory holding the marker, it is the one found.
    EXPECT_EQ(findDataDirectory({cwd, exe, env}), env);
    make(root / "build" / "data");
    // Once the build's data folder exists, it wins over the environment's.
    EXPECT_EQ(findDataDirectory({cwd, exe, env}), root / "build" / "data");
    make(cwd);
    // The current directory wins once it holds the marker, ahead of both others.
    EXPECT_EQ(findDataDirectory({cwd, exe, env}), cwd);
    // With no candidate holding the marker and no environment entry, no directory is found.
    EXPECT_EQ(findDataDirectory({root / "none", root / "none", std::nullopt}), std::nullopt);
}

} // namespace
} // namespace zx
