#pragma once
// The game's main window (class "Zarnix"): the menu bar MENU_1 and the client area that shows the
// game's client surface. ProgramWindow answers what every program asks; this answers the rest of
// the shell's GameHost (the window's place and size, its scale and full screen, screen facts) and
// translates Qt's events into the shell's event calls; nothing of the game's logic lives here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "common/qt/program_window.h"
#include "game/shell/game_host.h"
#include "game/view/window_layout.h"

namespace zx {

class GameShell;
struct ClientSurface;

class GameWindow final : public ProgramWindow, public GameHost {
    Q_OBJECT
public:
    GameWindow();
    ~GameWindow() override;

    // The shell whose window this is, and where the client surface comes from; before start-up.
    void attach(GameShell& shell, std::function<const ClientSurface*()> surface);
    // The shell is going away: no event reaches it any more.
    void detach();

    // A tick message from the clock's thread has arrived: run it and show what it drew.
    void deliverTick();

    // The pads' poll timer fired.
    void pollPads();

    std::int32_t paints() const { return paints_; }

    // Called as the window paints for the first time (start-up timing).
    std::function<void()> firstPaint;

    // ---- GameHost ----
    void createMainWindow(const MainWindowPlacement& placement) override;
    void showMainWindow() override;
    WindowRect mainWindowRect() override;
    void moveMainWindow(const WindowRect& rect) override;
    bool isMainWindowActive() override;
    bool menuLoopActive() override;
    void updateWindow() override;
    void postCommand(std::int32_t id) override;
    ScreenMetrics screenMetrics() override;
    std::int32_t displayBitsPerPixel() override;
    std::string shortDate() override;
    void applyDisplay(const DisplayOptions& options) override;
    // Full screen: the surface at the largest whole factor that fits, centred on black, the menu
    // bar hidden until the pointer touches the top edge or Alt is pressed.
    void setFullScreen(bool on) override;

    // The factor the window shows the surface at outside full screen.
    std::int32_t windowScale() const { return scale_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool attached() const override { return shell_ != nullptr; }
    void menuCommand(std::int32_t id) override;
    void menuOpened() override;
    void paintClient(bool erase) override;
    void clientPainted() override;
    void windowTimer(std::int32_t id) override;
    void closeRequested() override;
    void windowDestroyed() override;
    std::filesystem::path helpDirectory() const override;

private:
    void applyTrackingLimits();
    void reportClientPosition();
    void reportClientSize();
    void setWindowScale(std::int32_t scale);
    void fitFullScreen();
    void revealMenuBar(bool shown);
    qreal ratio() const { return devicePixelRatioF(); }
    // Lengths and places in the shell's surface pixels, and in Qt's units.
    std::int32_t toQt(std::int32_t surfacePixels) const;
    std::int32_t toSurface(std::int32_t qtPixels) const;
    ScreenMetrics deviceScreen() const;

    GameShell* shell_ = nullptr;
    std::function<const ClientSurface*()> surface_;
    std::int32_t paints_ = 0;
    std::int32_t scale_ = 1;
    bool fullScreen_ = false;
    bool fullScreenWhenShown_ = false; // asked for before the window was shown
    bool created_ = false;
    QRect normalGeometry_; // and the factor, before full screen
    std::int32_t normalScale_ = 1;
    // The last size the shell was told, as kind, width and height: a change of scale or a return
    // from full screen that lands on it again is no new size for the game.
    std::optional<std::tuple<WindowSize, std::int32_t, std::int32_t>> reportedSize_;
};

} // namespace zx
