#pragma once
// The game program's logic behind its main window: start-up and shut-down, every window event
// the window procedure routes here, the menu commands and the flow of a game from its start to
// the title screen. The platform window only translates its messages into these calls.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/gfx/graphics_file.h"
#include "common/gfx/palette.h"
#include "game/audio/music.h"
#include "game/audio/sound_effects.h"
#include "game/shell/demo_recorder.h"
#include "game/shell/game_host.h"
#include "game/shell/high_scores.h"
#include "game/shell/settings.h"
#include "game/shell/settings_location.h"
#include "game/shell/shell_state.h"
#include "game/shell/shell_view_port.h"
#include "game/shell/window_geometry.h"
#include "game/sim/clock.h"
#include "game/sim/demo_input.h"
#include "game/sim/game_state.h"
#include "game/sim/level_start.h"
#include "game/sim/play_session.h"

namespace zx {

struct ShellConfig {
    std::string programDirectory;          // the current directory when the window is created
    std::string windowsDirectory;          // where the default tune "Media/Canyon.mid" is looked for
    std::optional<SettingsPlace> settings; // none: defaults, and nothing is written
    std::uint32_t calendarTime = 0;        // seconds; seeds the generator
};

struct ShellPorts {
    GameHost& host;
    ShellViewPort& view;
    WaveOut& waveOut;
    MusicDevice& musicDevice;
    TickTimer& timer;
    JoystickPort& joystick;
    const SystemPalettePort& systemPalette;
};

// A level, or a demonstration on its level, named on the command line.
struct CommandLineStart {
    std::string levelPath;
    std::optional<std::string> demoPath; // none: a new game at the level
};

// How the window's messages reach the shell (the window passes every other message to the
// system):
//   WM_CREATE                          part of startUp
//   WM_USER (the clock's tick)         onTickMessage
//   MM_MCINOTIFY                       onMusicNotify(successful)
//   WM_PAINT                           onPaint(erase)
//   WM_PALETTECHANGED                  onPaletteChanged(sent because of the main window itself)
//   WM_QUERYNEWPALETTE                 onQueryNewPalette
//   WM_MOVE, WM_SIZE                   onMove(client origin on the screen), onSize(kind, client size)
//   WM_ACTIVATEAPP, WM_MENUSELECT      onActivateApp(activated), onMenuSelect
//   WM_GETMINMAXINFO                   onGetMinMaxInfo, then the system's own handling
//   WM_COMMAND                         onCommand(id)
//   WM_KEYDOWN, WM_KEYUP               onKeyDown(vk, auto-repeated), onKeyUp(vk)
//   WM_SYSKEYDOWN (a key with Alt)     onSysKeyDown(vk, auto-repeated)
//   WM_CLOSE                           onClose: the window is destroyed only when it agrees
//   WM_DESTROY                         onDestroy
//   WM_TIMER                           onWindowTimer(id)
//   WM_MOUSEMOVE, WM_LBUTTONDOWN/UP    onMouseMove, onButtonDown, onButtonUp (client coordinates)
// Ours beside them: the pads' poll timer calls pollPads. The conditions of each message (no game
// running for the mouse and the attract timer, ...) are checked here, so the window passes every
// such message on. The clock's reports, the end of a tick and a level's music are answered by the
// shell itself.
class GameShell final : private ClockReportPort, private TickEndPort, private LevelMusicPort {
public:
    GameShell(ShellPorts ports, ShellConfig config);
    ~GameShell() override;
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;

    // Everything before the message loop: the window's creation work, showing it, the menu check
    // marks, the colour-depth check, the quick help and the attract timer.
    void startUp();

    // ---- Window events ----
    void onCommand(std::int32_t id);
    // Start at Level with this file already chosen, as when the program is given a level to open.
    void startAtLevel(const std::string& levelPath);
    // A start named on the command line. Activating the game pauses a game that runs, so the start
    // waits for the window's first activation, or CommandLineStartWaitMs where none comes; starts
    // queued together run in their order.
    void queueStart(CommandLineStart start);
    void onTickMessage();
    void onKeyDown(std::int32_t vk, bool isRepeat);
    void onKeyUp(std::int32_t vk);
    void onSysKeyDown(std::int32_t vk, bool isRepeat);
    // The pads are read: Start and Back count as their keys, an unplugged pad pauses.
    void pollPads();
    // The keyboard went to another window: the releases of the keys held now will not come here,
    // so every key counts as released.
    void releaseAllKeys();
    void onWindowTimer(std::int32_t id);
    void onClose();
    void onDestroy();
    void onActivateApp(bool activated);
    void onMenuSelect();
    void onSize(WindowSize kind, std::int32_t clientWidth, std::int32_t clientHeight);
    void onMove(std::int32_t clientScreenX, std::int32_t clientScreenY);
    void onPaint(bool erase);
    void onPaletteChanged(bool causedByMainWindow);
    void onQueryNewPalette();
    TrackingLimits onGetMinMaxInfo(TrackingLimits proposed);
    void onMusicNotify(bool successful); // the music device reports the end of a play
    void onMouseMove(std::int32_t x, std::int32_t y);
    void onButtonDown(std::int32_t x, std::int32_t y);
    void onButtonUp(std::int32_t x, std::int32_t y);

    // Plays a demonstration file on a level, as Play Demonstration does once both are chosen.
    // False when either cannot be loaded (the loader has said why).
    bool playDemonstration(const std::string& demoPath, const std::string& levelPath);
    // The game in progress is being recorded.
    bool recording() const { return recorder_.recording(); }

    // The clock, for the timer thread's onTimer.
    GameClock& clock() { return play_.clock; }

    // ---- What the view, the tools and the tests read ----
    const ShellState& state() const { return state_; }
    const Settings& settings() const { return settings_; }
    const HighScoreTable& highScores() const { return scores_; }
    const GameState& game() const { return play_.game; }
    const InputState& input() const { return play_.input; }
    const RandomState& random() const { return play_.random; }
    const BackgroundMusic& music() const { return music_; }
    const SoundEffects& sounds() const { return sounds_; }
    const GraphicsFile& graphics() const { return graphics_; }
    const Palette& palette() const { return palette_; }

private:
    class TickOutput;

    // Start-up and shut-down
    void onCreate();
    void checkColourDepth();
    void setAttractTimer(std::int32_t delayMs);
    void killAttractTimer();
    void killDemoLimitTimer();
    void runQueuedStarts();
    void UpdateLayout(const LayoutEvent& event);
    void realizeGamePalette();

    // Keys and full screen
    void padKeyDown(std::int32_t vk);
    void setFullScreen(bool on);

    // Clock
    bool startClockNow();
    bool stopClockNow(bool pauseNotice);
    void clockReport(ClockReport report) override;

    // Commands and game flow
    // `chosenLevel`, when given, answers Start at Level's file dialog.
    void startCommand(std::int32_t id, const std::string* chosenLevel = nullptr);
    // A start command ends the game in progress, after asking unless it is a demonstration;
    // false when the player keeps it.
    bool leaveRunningGame(std::int32_t id);
    void startLevelCommand();
    bool choosePlayback(std::string& levelPath, std::string& levelFileName);
    bool startPlayback(const std::string& demoPath);
    // Writes the recording, if one runs, and ends it.
    void finishRecording();
    // The entries Save Game, Cancel (the demonstration) and Stop Recording follow the state: each
    // shows here what the state says of it now.
    void showMenuState(std::int32_t id);
    void afterRecordedTick();
    void cancelDemonstration();
    void saveGame();
    void toggleSoundEffects();
    void musicDialog();
    void volumeDialog();
    void applyVolumes(); // the settings' volumes to the devices
    void centreMainWindow();
    void EndGame(bool clearLevelNames, bool clearSavedGameNames);
    // GameRunning, and the window shows the game or the start screen to match.
    void setGameRunning(bool running);
    void repaint(bool erase);
    bool loadLevel(bool reportOpenFailure, bool recordFirst);
    bool loadSavedGame();
    void handleTickEnd(TickEnd end) override;
    void endLostGame();
    void finishLevel();
    void OfferHighScore();
    MessageAnswer ask(const char* question);

    MusicChoice musicChoice() const;
    void startMusic() override; // as a level starts
    std::string inProgramDirectory(const std::string& fileName) const;

    ShellPorts ports_;
    ShellConfig config_;
    bool settingsWritable_ = false; // the settings file was read whole at start, or there was none

    ShellState state_;
    std::int32_t clientScreenX_ = 0; // where the last move put the client area
    std::int32_t clientScreenY_ = 0;
    Settings settings_;
    HighScoreTable scores_;

    // The game, its input flags, its generator and its clock. Its rules are settings_, the
    // shell's own keys beside them; the session's copy of the rules is not played by here.
    PlaySession play_;
    std::unique_ptr<DemoInput> demo_;
    DemoRecorder recorder_;
    std::optional<std::string> playbackFile_; // the demonstration a start plays, when not beside its level
    std::vector<CommandLineStart> queuedStarts_;

    SoundEffects sounds_;
    BackgroundMusic music_;
    GraphicsFile graphics_;
    Palette palette_{};

    HostMessages mainMessages_;  // owned by the main window
    HostMessages plainMessages_; // without an owner
    std::unique_ptr<TickOutput> tickOutput_;
    ClockPorts clockPorts_;
};

} // namespace zx
