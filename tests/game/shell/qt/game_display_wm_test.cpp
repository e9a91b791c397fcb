// The game's window shown enlarged by a whole factor and in full screen, under a real window
// manager on a large virtual display, at the desktop scale the test program runs with
// (QT_SCALE_FACTOR): what the X server shows must be, pixel for pixel, the picture zxsim draws for
// the same moment of a demonstration, each of its pixels a k × k block of the device's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include "common/gfx/system_colours.h"
#include "common/qt/client_surface_widget.h"
#include "common/ui/dialog_model.h"
#include "game/shell/display_scale.h"
#include "game/shell/game_shell.h"
#include "game/shell/menu_commands.h"
#include "game/shell/qt/game_program.h"
#include "game/view/game_view.h"
#include "game/view/start_screen.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_manager_session.h"
#include "tests/support/x_session.h"

namespace zx {
namespace {

// Wide and tall enough for the start-up window at 3 × on a desktop scaled by 2.
const auto* const session =
    ::testing::AddGlobalTestEnvironment(new test::WindowManagerSession("game_display_wm_test", "3840x2400x24"));
using test::waitFor;

class Display : public test::UnderWindowManager {
protected:
    void start(const std::string& displaySection)
    {
        // zxsim frames the window in the classic desktop colours; so does this desktop.
        QPalette classic = QApplication::palette();
        const auto set = [&](QPalette::ColorRole role, Rgb c) {
            classic.setColor(role, QColor(c.red, c.green, c.blue));
        };
        set(QPalette::Button, ClassicSystemColours.buttonFace);
        set(QPalette::Midlight, ClassicSystemColours.light3d);
        set(QPalette::Light, ClassicSystemColours.highlight);
        set(QPalette::Mid, ClassicSystemColours.shadow);
        set(QPalette::Shadow, ClassicSystemColours.darkShadow);
        QApplication::setPalette(classic);
        std::ofstream(settings_ / "QuorvelSoft.ini")
            << "[Zarnix English]\nQuickHelp=0\nColorMessage=0\nMusic=0\nSizeMessage=0\n"
            << displaySection;
        program_ = std::make_unique<GameProgram>(
            ProgramOptions{dataDir_.string(), SettingsPlace{settings_ / "QuorvelSoft.ini", std::nullopt}});
        window().hooks.dialogRunner = [](DialogModel& dialog) {
            dialog.init();
            dialog.pressDefault();
            return dialog.result();
        };
        program_->startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        ASSERT_TRUE(test::xdotool("windowactivate --sync " + std::to_string(window().winId())));
        ASSERT_TRUE(waitFor([&] { return window().isActiveWindow(); }));
        window().client().setFocus();
    }
    void TearDown() override
    {
        program_.reset();
        test::UnderWindowManager::TearDown();
    }

    GameWindow& window() { return program_->window(); }
    GameShell& shell() { return program_->shell(); }
    qreal ratio() { return window().devicePixelRatioF(); }
    QSize surfaceSize()
    {
        return {program_->view().view()->surface().width(), program_->view().view()->surface().height()};
    }

    // The play field's border follows the client area's place on the screen (its left edge on a
    // multiple of 4 surface pixels); zxsim draws the window placed at such a multiple itself.
    void placeAsZxsimDoes()
    {
        const auto surfaceX = [&](int logicalX) {
            return static_cast<int>(std::floor(logicalX * ratio() / window().windowScale() + 1e-6));
        };
        const int x = window().client().mapToGlobal(QPoint(0, 0)).x();
        int shift = 0;
        while (surfaceX(x + shift) % 4 != 0) ++shift;
        if (shift == 0) return;
        const QPoint target = window().pos() + QPoint(shift, 0);
        window().move(target);
        ASSERT_TRUE(waitFor([&] { return surfaceX(window().client().mapToGlobal(QPoint(0, 0)).x()) % 4 == 0; }));
        QTest::qWait(100);
    }

    // The first demonstration, stopped at a tick the test chooses: the timer thread is stopped
    // after the first tick, and the remaining ticks are handed to the window one by one.
    std::int32_t demonstrationAt(std::int32_t ticks)
    {
        window().menuAction(CmdDemoLevel1)->trigger();
        EXPECT_TRUE(waitFor([&] { return shell().game().tickCount >= 1; })) << "the demonstration does not tick";
        program_->timer().stop();
        QTest::qWait(100); // a tick already posted runs
        while (shell().game().tickCount < ticks) window().deliverTick();
        window().client().repaint();
        QTest::qWait(200);
        return shell().game().tickCount;
    }

    // What zxsim draws after that many ticks of the same demonstration, in a window of the size
    // the game's has.
    QImage zxsimPicture(std::int32_t ticks)
    {
        const QSize size = surfaceSize();
        const test::ToolRun run = test::runTool(
            ZXSIM_PATH, "run '" + (dataDir_ / "Level01.zxl").string() + "' --png '" + pictures_.path().string() +
                            "' --ticks " + std::to_string(ticks) + " --client " + std::to_string(size.width()) + "x" +
                            std::to_string(size.height()));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        char name[16];
        std::snprintf(name, sizeof name, "%05d.png", ticks);
        return QImage(QString::fromStdString((pictures_.path() / name).string())).convertToFormat(QImage::Format_RGB32);
    }

    // The device pixels of the whole screen, as the X server has them.
    static QImage screenPixels()
    {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // How many device pixels differ from `picture` enlarged k times with its corner at `origin`.
    // Only the device pixels inside `visible` are compared (the window's own, on the screen).
    static std::int64_t differences(const QImage& screen, const QImage& picture, std::int32_t k, QPoint origin,
                                    QRect visible)
    {
        const QRect area = QRect(origin, picture.size() * k) & visible;
        if (area.isEmpty()) return -1;
        std::int64_t wrong = 0;
        for (std::int32_t y = area.top(); y <= area.bottom(); ++y) {
            const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            const auto* drawn = reinterpret_cast<const QRgb*>(picture.constScanLine((y - origin.y()) / k));
            for (std::int32_t x = area.left(); x <= area.right(); ++x)
                wrong += (shown[x] & 0xFFFFFF) != (drawn[(x - origin.x()) / k] & 0xFFFFFF);
        }
        return wrong;
    }

    // The window's area on the screen in device pixels, as the X server has it.
    QRect nativeArea()
    {
        const test::ToolRun info = test::runTool("xwininfo", "-id " + std::to_string(window().winId()));
        const auto number = [&](const std::string& label) {
            const auto at = info.out.find(label);
            return at == std::string::npos ? -1 : std::atoi(info.out.c_str() + at + label.size());
        };
        return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
                number("Height:")};
    }

    // The client area's corner on the screen in device pixels: Qt's place times a fractional
    // ratio may fall between two pixels, so both neighbours are tried.
    // At a fractional desktop scale Qt's size in its units can be a device pixel larger than the
    // window the server really made (the window manager's size steps): the picture's last column
    // or row may then be cut off, and only what the window shows is compared.
    void expectShownAsDrawn(const QImage& picture, std::int32_t k, QPoint origin, bool exactPlace)
    {
        const QImage screen = screenPixels();
        const QRect visible = nativeArea() & screen.rect();
        std::int64_t best = -1;
        QPoint bestAt = origin;
        const int reach = exactPlace ? 0 : 1;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const std::int64_t wrong = differences(screen, picture, k, origin + QPoint(dx, dy), visible);
                if (wrong >= 0 && (best < 0 || wrong < best)) {
                    best = wrong;
                    bestAt = origin + QPoint(dx, dy);
                }
            }
        EXPECT_EQ(best, 0) << "device pixels unlike zxsim's picture at " << k << " x, scale factor " << ratio();
        const QRect whole(bestAt, picture.size() * k);
        const QRect shown = whole & visible;
        const int cut = ratio() == std::floor(ratio()) ? 0 : 1;
        EXPECT_GE(shown.width(), whole.width() - cut) << "columns of the picture the window does not show";
        EXPECT_GE(shown.height(), whole.height() - cut) << "rows of the picture the window does not show";
    }

    QPoint clientCorner()
    {
        const QPoint logical = window().client().mapToGlobal(QPoint(0, 0));
        return {static_cast<int>(std::lround(logical.x() * ratio())),
                static_cast<int>(std::lround(logical.y() * ratio()))};
    }

    test::TempDir settings_;
    test::TempDir pictures_;
    std::unique_ptr<GameProgram> program_;
};

class DisplayAtScale : public Display, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(DisplayAtScale, EverySurfacePixelIsABlockOfTheDevicesAndTheSizeRulesAreInSurfacePixels)
{
    const std::int32_t k = GetParam();
    start("[Zarnix Display]\nScale=" + std::to_string(k) + "\n");
    if (!settingUp()) return;
    EXPECT_EQ(window().windowScale(), k);
    // At a fractional desktop scale the window manager gives sizes in steps of whole device pixels
    // per Qt unit (2 at 1.5) from the smallest, and the client area's corner may fall between two
    // device pixels: the start size may then be a pixel or two beside the one asked for. The
    // picture is compared at the size the window has.
    const QSize off = surfaceSize() - QSize(576, 432);
    const int slack = ratio() == std::floor(ratio()) ? 0 : 2;
    EXPECT_LE(std::abs(off.width()), slack) << "the start-up width, in surface pixels: " << surfaceSize().width();
    EXPECT_LE(std::abs(off.height()), slack) << "the start-up height, in surface pixels: " << surfaceSize().height();
    // The smallest window the user may drag is still 442 × 332 surface pixels.
    const QSize least = window().client().minimumSize();
    EXPECT_EQ(std::lround(std::ceil(442.0 * k / ratio() - 1e-6)), least.width());
    EXPECT_EQ(std::lround(std::ceil(332.0 * k / ratio() - 1e-6)), least.height());

    placeAsZxsimDoes();
    const std::int32_t ticks = demonstrationAt(30);
    const QImage drawn = zxsimPicture(ticks);
    ASSERT_EQ(drawn.size(), surfaceSize());
    expectShownAsDrawn(drawn, k, clientCorner(), false);
}

// The start screen's buttons are found where they are shown: a click through the X server in
// the middle of "New Game" starts a game at every factor.
TEST_P(DisplayAtScale, StartScreenButtonsAnswerWhereTheyAreShown)
{
    const std::int32_t k = GetParam();
    start("[Zarnix Display]\nScale=" + std::to_string(k) + "\n");
    if (!settingUp()) return;
    const WindowLayout& layout = program_->view().view()->layout();
    QPoint button(-1, -1);
    QPoint last;
    for (std::int32_t y = 0; y < surfaceSize().height(); ++y)
        for (std::int32_t x = 0; x < surfaceSize().width(); ++x)
            if (startHitTest(layout, x, y) == 1) {
                if (button.x() < 0) button = {x, y};
                last = {x, y};
            }
    ASSERT_GE(button.x(), 0) << "no New Game button on the start screen";
    const QPoint middle = (button + last) / 2;
    const QPoint at = clientCorner() + middle * k + QPoint(k / 2, k / 2);
    ASSERT_TRUE(
        test::xdotool("mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1"));
    EXPECT_TRUE(waitFor([&] { return shell().state().GameRunning; })) << "New Game was not hit at " << k << " x";
}

INSTANTIATE_TEST_SUITE_P(Factors, DisplayAtScale, ::testing::Values(1, 2, 3));

TEST_F(Display, FullScreenShowsTheSurfaceAtTheLargestFactorCentredOnBlackAndLeavingRestoresTheWindow)
{
    start("[Zarnix Display]\nScale=3\n");
    if (!settingUp()) return;
    const QSize before = surfaceSize();
    const QRect place = window().geometry();
    ASSERT_TRUE(test::xdotool("key F11"));
    ASSERT_TRUE(waitFor([&] { return window().isFullScreen() && window().width() * ratio() >= 3839; }));
    QTest::qWait(300);
    EXPECT_FALSE(window().menuBar()->isVisible());
    EXPECT_EQ(surfaceSize(), before) << "full screen does not resize the game";

    const std::int32_t ticks = demonstrationAt(30);
    const QImage drawn = zxsimPicture(ticks);
    const std::int32_t k = fullScreenScale(3840, 2400, drawn.width(), drawn.height());
    ASSERT_EQ(k, 5);
    EXPECT_EQ(window().client().scale(), k);
    const QPoint corner((3840 - drawn.width() * k) / 2, (2400 - drawn.height() * k) / 2);
    expectShownAsDrawn(drawn, k, corner, true);
    const QImage screen = screenPixels();
    for (const QPoint edge : {QPoint(0, 2399), QPoint(corner.x() - 1, 1200), QPoint(3839, 2399), QPoint(1920, 2399)})
        EXPECT_EQ(screen.pixel(edge) & 0xFFFFFF, 0u) << "not black at " << edge.x() << "," << edge.y();

    // The pointer at the top edge brings the menu bar; back over the game it goes.
    ASSERT_TRUE(test::xdotool("mousemove --sync 1920 0"));
    EXPECT_TRUE(waitFor([&] { return window().menuBar()->isVisible(); }));
    ASSERT_TRUE(test::xdotool("mousemove --sync 1920 1200"));
    EXPECT_TRUE(waitFor([&] { return !window().menuBar()->isVisible(); }));

    ASSERT_TRUE(test::xdotool("key alt+Return"));
    ASSERT_TRUE(waitFor([&] { return !window().isFullScreen() && window().geometry() == place; }))
        << "left full screen at " << window().geometry().x() << "," << window().geometry().y() << " "
        << window().geometry().width() << "x" << window().geometry().height();
    EXPECT_TRUE(window().menuBar()->isVisible());
    EXPECT_EQ(surfaceSize(), before);
}

} // namespace
} // namespace zx
