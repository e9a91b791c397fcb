#pragma once
// The game program put together: the shell with the Qt window as its host, the game's view, the
// clock's timer thread and the sound, music and joystick devices.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QTimer>

#include "common/gfx/palette.h"
#include "common/io/user_folders.h"
#include "common/qt/qt_system_colours.h"
#include "game/devices/game_devices.h"
#include "game/shell/game_view_adapter.h"
#include "game/shell/qt/game_window.h"
#include "game/shell/qt/tick_timer_thread.h"
#include "game/shell/settings_location.h"

namespace zx {

class GameShell;

struct ProgramOptions {
    std::string programDirectory;          // the data directory, already current
    std::optional<SettingsPlace> settings; // none: defaults, nothing written
    // Where the user's saved games go; taken before the program changed into its data.
    UserFolderEnvironment userFolders = currentUserFolderEnvironment();
};

class GameProgram {
public:
    explicit GameProgram(ProgramOptions options);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Creates and shows the window (start-up up to the message loop).
    void startUp();

    GameWindow& window() { return window_; }
    GameShell& shell() { return *shell_; }
    ThreadTickTimer& timer() { return timer_; }
    GameViewAdapter& view() { return view_; }

private:
    class Poster;

    ProgramOptions options_;
    GameWindow window_;
    QtSystemColours colours_;
    GameViewAdapter view_;
    GameDevices devices_;
    StandardSystemPalette systemPalette_;
    ThreadTickTimer timer_;
    std::unique_ptr<Poster> poster_;
    std::unique_ptr<GameShell> shell_;
    QTimer padPoll_;
};

} // namespace zx
