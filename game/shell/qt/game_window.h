#pragma once
// The game's main window (class "Zarnix"): the menu bar MENU_1 and the client area that shows the
// game's client surface. It answers the shell's GameHost and translates Qt's events into the
// shell's event calls; nothing of the game's logic lives here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include <QMainWindow>

#include "common/qt/menu_bar_qt.h"
#include "common/qt/window_timers.h"
#include "game/shell/game_host.h"
#include "game/view/window_layout.h"

class QAction;
class QTimer;

namespace zx {

class ClientSurfaceWidget;
class DialogFolders;
class HelpWindow;
class GameShell;
struct ClientSurface;

class GameWindow final : public QMainWindow, public GameHost {
    Q_OBJECT
public:
    GameWindow();
    ~GameWindow() override;

    // The shell whose window this is, and where the client surface comes from; before start-up.
    void attach(GameShell& shell, std::function<const ClientSurface*()> surface);
    // The shell is going away: no event reaches it any more.
    void detach();
    // Where the file dialogs open; until set, the user's folders of the environment at start.
    void setDialogFolders(DialogFolders folders);

    // A tick message from the clock's thread has arrived: run it and show what it drew.
    void deliverTick();

    // The pads' poll timer fired.
    void pollPads();

    ClientSurfaceWidget& client() { return *client_; }
    QAction* menuAction(std::int32_t id) const { return menu_->action(id); }
    std::optional<std::int32_t> quitCode() const { return quitCode_; }
    std::int32_t paints() const { return paints_; }

    // Ends the message loop once the shell has quit (after the current event); unset: the quit
    // is only recorded, as tests want it.
    std::function<void(int)> quit;

    // Called as the window paints for the first time (start-up timing).
    std::function<void()> firstPaint;

    // Runs modal dialogs instead of showing them (tests); unset: real dialogs.
    std::function<std::int32_t(DialogModel&)> dialogRunner;

    // ---- GameHost ----
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon, MessageButtons buttons,
                             MessageOwner owner) override;
    std::int32_t runDialog(DialogModel& dialog) override;
    bool fileDialog(const FileDialogSpec& spec, std::string& file, std::string* fileName) override;
    void createMainWindow(const MainWindowPlacement& placement) override;
    void showMainWindow() override;
    void destroyMainWindow() override;
    void setWindowTitle(std::string_view title) override;
    WindowRect mainWindowRect() override;
    void moveMainWindow(const WindowRect& rect) override;
    bool isMainWindowActive() override;
    bool menuLoopActive() override;
    void checkMenuItem(std::int32_t id, bool checked) override;
    void enableMenuItem(std::int32_t id, bool enabled) override;
    void invalidate(bool erase) override;
    void updateWindow() override;
    void captureMouse(bool capture) override;
    void setTimer(std::int32_t id, std::int32_t milliseconds) override;
    void killTimer(std::int32_t id) override;
    void postCommand(std::int32_t id) override;
    void postQuit(std::int32_t exitCode) override;
    void help(HelpCommand command, std::string_view keyword) override;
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
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintHook();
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
    ClientSurfaceWidget* client_ = nullptr;
    std::unique_ptr<TableMenuBar> menu_;
    void windowTimer(std::int32_t id);
    WindowTimers timers_{this, [this](std::int32_t id) { windowTimer(id); }};
    bool invalid_ = true;
    bool eraseWanted_ = true;
    bool destroyed_ = false;
    std::optional<std::int32_t> quitCode_;
    std::int32_t paints_ = 0;
    HelpWindow* helpWindow_ = nullptr; // made by the first help request; a child of this window
    std::unique_ptr<DialogFolders> folders_;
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
