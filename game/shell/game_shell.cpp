/*
 * Drives the game shell from the host's window events: start-up and shut-down, the clock, keys and
 * pads, full screen, command-line starts, the attract mode's timers, and layout, paint, palette,
 * music and mouse. GameShell holds the settings, scores, play state and the flags in state_ that
 * gate its timers and dialogs, and reaches the window, view, timer, sound and joystick only
 * through the ports it was built with. startUp must run first: onCreate loads settings, graphics
 * and sounds before the main window is created, and WindowReady stays false until the window is
 * shown and its first dialogs are done. Each tick draws through a TickOutput that sends drawing to
 * the view and effects to the sound player.
 */
#include "game/shell/game_shell.h"

#include "game/audio/rmi_file.h"
#include "game/shell/game_files.h"
#include "game/shell/key_table.h"
#include "game/shell/menu_commands.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/settings_file.h"

namespace zx {

// ---- The tick's output ----------------------------------------------------------------------------

// The view draws; the sound effects play.
class GameShell::TickOutput final : public TickOutputPort {
public:
    explicit TickOutput(GameShell& shell) : shell_(shell) {}
    void drawPlayField() override { view().drawPlayField(); }
    void playEffect(std::int32_t sound) override
    {
        // The SoundEffects and SoundEffWhen settings are read at each call, so a change in the
        // options counts from the next effect on.
        shell_.sounds_.PlayEffect(sound, shell_.settings_.SoundEffects, shell_.settings_.SoundEffWhen);
    }
    void drawLivesBox() override { view().drawLivesBox(); }
    void drawScoreBox() override { view().drawScoreBox(); }
    void drawKeySlot(std::int32_t colour) override { view().drawKeySlot(colour); }
    void drawTimeBox() override { view().drawTimeBox(); }
    void drawItemsBox() override { view().drawItemsBox(); }
    void drawMissionBox() override { view().drawMissionBox(); }

private:
    // The view port is asked for its tick output on every call; nothing here keeps it between
    // calls.
    TickOutputPort& view() { return shell_.ports_.view.tickOutput(); }
    GameShell& shell_;
};

namespace {

// The default tune counts as there when it is a MIDI file. The file alone tells: starting the
// synthesiser to ask it would load a whole sound font before the window first paints.
class MidiFileCheck final : public MidiFileProbe {
public:
    // Any path whose read yields no value counts as absent.
    bool canOpen(const std::string& path) override { return readMidiFile(path).has_value(); }
};

constexpr const char* SixteenColourText =
    "At the moment you are running Windows in 16 color mode.\n\nZarnix will not work properly in this mode!\n"
    "Please change to 256 color mode before you start Zarnix!";

} // namespace

// mainMessages_ and plainMessages_ differ only in their owner, the main window or none;
// clockPorts_ bundles the timer, the joystick, the main-window messages and the shell itself for
// the clock.
GameShell::GameShell(ShellPorts ports, ShellConfig config)
    : ports_(ports), config_(std::move(config)), demo_(std::make_unique<DemoInput>()), sounds_(ports.waveOut),
      music_(ports.musicDevice), mainMessages_(ports.host, MessageOwner::MainWindow),
      plainMessages_(ports.host, MessageOwner::None),
      tickOutput_(std::make_unique<TickOutput>(*this)), clockPorts_{ports.timer, ports.joystick, mainMessages_, *this}
{
    // The title screen has no game: nothing of one counts until a game starts.
    play_.game = GameState{};
}

GameShell::~GameShell() = default;

void GameShell::startMusic() { music_.StartMusic(musicChoice()); }

// ---- Start-up and shut-down ---------------------------------------------------------------------

void GameShell::startUp()
{
    // While WindowReady is false, UpdateLayout neither invalidates the window nor shows the size
    // warning, so the size and move events of creation and showing stay quiet.
    state_.WindowReady = false;
    GameHost& host = ports_.host;

    onCreate();
    // Display options reach the host before the window is created, so the first placement already
    // uses them.
    host.applyDisplay(settings_.display);
    host.createMainWindow(mainWindowPlacement(host.screenMetrics()));
    host.setWindowTitle(TitleScreenTitle);
    // Asked before showMainWindow, so the window first appears full screen; setFullScreen does
    // nothing when the state already matches.
    if (settings_.display.FullScreen != 0) setFullScreen(true);
    host.showMainWindow();

    host.checkMenuItem(CmdKeyboard, settings_.Joystick == 0);
    host.checkMenuItem(CmdJoystick, settings_.Joystick != 0);
    host.checkMenuItem(CmdSoundEffects, settings_.SoundEffects != 0);
    // Runs after the window is shown, so the stop box it may raise has a main window to own it.
    checkColourDepth();
    if (settings_.QuickHelp != 0) {
        QuickHelpDialog quickHelp(settings_, host);
        host.runDialog(quickHelp);
    }
    // The first attract delay is set only if nothing during start-up has already set the attract
    // timer.
    if (!state_.AttractTimerSet) setAttractTimer(AttractFirstDelayMs);
    state_.WindowReady = true;
}

void GameShell::onCreate()
{
    seedRandom(play_.random, config_.calendarTime);
    state_.ProgramDirectory = config_.programDirectory;

    SettingsSource source;
    // Without a settings path the default SettingsSource is used as it stands.
    if (config_.settings) source = readSettingsSource(*config_.settings);
    settingsWritable_ = source.writable;
    MidiFileCheck midiCheck;
    // Fills settings_ and scores_; midiCheck decides whether the default tune counts as present.
    LoadSettings(source.profile, config_.windowsDirectory, midiCheck, settings_, scores_);
    applyVolumes();

    // Read problems are shown with no owner, since the main window does not exist yet at this
    // point.
    graphics_ = LoadGraphicsFile(std::filesystem::path(state_.ProgramDirectory) / GraphicsFileName, plainMessages_);
    palette_ = BuildGamePalette(graphics_.fileColours, ports_.systemPalette);
    ports_.view.setGraphics(graphics_, palette_);
    ports_.view.createFramePens();

    // Room for one cell and one robot until the first level is loaded.
    play_.game.level.fields.assign(1, 0);
    play_.game.level.actors.assign(1, 0);
    play_.game.robots.assign(1, Robot{});
    *demo_ = DemoInput{};

    // Sounds load only when effects are on at start-up.
    if (settings_.SoundEffects != 0) sounds_.LoadSounds(state_.ProgramDirectory);
}

void GameShell::checkColourDepth()
{
    const std::int32_t bits = ports_.host.displayBitsPerPixel();
    // Depths 1 to 7 get the stop box; exactly 8 gets nothing; above 8 the hint dialog shows only
    // while ColorMessage is set; zero or a negative depth shows nothing.
    if (bits >= 1 && bits <= 7) {
        ports_.host.messageBox(SixteenColourText, "Zarnix", MessageIcon::Stop, MessageButtons::Ok,
                               MessageOwner::MainWindow);
    } else if (bits > 8 && settings_.ColorMessage != 0) {
        ColourHintDialog hint(settings_);
        ports_.host.runDialog(hint);
    }
}

void GameShell::onDestroy()
{
    // The timer is stopped only if the clock runs, and clockStopped is then set so no later path
    // stops it twice.
    if (play_.clock.clockStopped == 0) {
        ports_.timer.stop();
        play_.clock.clockStopped = 1;
    }
    finishRecording();
    ports_.view.deleteFramePens();
    // A file that could not be read whole at start is left alone: this run had only defaults.
    if (config_.settings && settingsWritable_) writeSettingsFile(*config_.settings, settings_, scores_);
    music_.CloseMusic();
    // Quit is posted last, after the recording, settings and music are closed.
    ports_.host.postQuit(0);
}

void GameShell::onClose()
{
    // stopClockNow reports whether it stopped a running clock, so a refused exit restarts the
    // clock only in that case.
    const bool stoppedRunningClock = stopClockNow(false);
    // Only a real game asks; a demo or the title screen closes at once.
    if (state_.GameRunning && !state_.DemoMode) {
        if (ask("Do you really want to exit Zarnix?") != MessageAnswer::Yes) {
            if (stoppedRunningClock) startClockNow();
            return;
        }
    }
    ports_.host.destroyMainWindow();
}

// ---- The clock ----------------------------------------------------------------------------------

bool GameShell::startClockNow()
{
    // The clock's start clears the input flags; a recorded game keeps its Escape over it.
    const bool escape = play_.input.keyEscape;
    // When no joystick answers, the clock sets the settings back to the keyboard.
    const bool started = startClock(play_.clock, state_.GameRunning, settings_, play_.input, clockPorts_);
    if (recorder_.holdsEscape()) play_.input.keyEscape = escape;
    return started;
}

bool GameShell::stopClockNow(bool pauseNotice)
{
    return stopClock(play_.clock, state_.GameRunning, pauseNotice, clockPorts_);
}

// The sound output exists only while the clock runs, and the music pauses with it.
void GameShell::clockReport(ClockReport report)
{
    switch (report) {
    // The clock has already put the settings back on the keyboard; this brings the menu checks in
    // line with them.
    case ClockReport::FellBackToKeyboard:
        ports_.host.checkMenuItem(CmdKeyboard, true);
        ports_.host.checkMenuItem(CmdJoystick, false);
        break;
    case ClockReport::Starting:
        sounds_.OpenSoundDevice(settings_.SoundEffects);
        if (music_.isOpen()) music_.ResumeMusic();
        break;
    // A failed start closes the sound device and pauses the music as a stop does, but only a stop
    // repaints.
    case ClockReport::StartFailed:
    case ClockReport::Stopped:
        sounds_.CloseSoundDevice(settings_.SoundEffects);
        if (music_.isOpen()) music_.PauseMusic();
        if (report == ClockReport::Stopped) ports_.host.invalidate(false); // the pause state shows
        break;
    }
}

void GameShell::onTickMessage()
{
    // With no game running the tick is dropped from the clock and nothing is played.
    if (!state_.GameRunning) {
        dropTickMessage(play_.clock);
        return;
    }
    TickContext t{play_.game, play_.input, play_.random, settings_};
    // The demo input is passed only in demo mode; the second driver is always null here.
    TickDrivers drivers{*tickOutput_, nullptr, state_.DemoMode ? demo_.get() : nullptr, recorder_.input()};
    zx::onTickMessage(play_.clock, t, drivers, *this);
    // Once the recorder is full, afterRecordedTick runs after the tick that filled it.
    if (recorder_.full()) afterRecordedTick();
}

void GameShell::onActivateApp(bool activated)
{
    // Activation and deactivation both pause with a notice; only activation runs the command-line
    // starts that were waiting for the window to come to the front.
    stopClockNow(true);
    if (activated) runQueuedStarts();
}
void GameShell::onMenuSelect() { stopClockNow(true); }

// ---- Keys ---------------------------------------------------------------------------------------

void GameShell::onKeyDown(std::int32_t vk, bool isRepeat)
{
    // Repeats are ignored, so a held key sets its flag once and a held Pause does not keep
    // toggling.
    if (isRepeat) return;
    if (isFullScreenKey(vk, false)) {
        onCommand(CmdFullScreen);
        return;
    }
    const KeyBinding* key = keyBindingFor(vk);
    if (!key) return;
    // Pause toggles the clock and works even while it is stopped; every other key is ignored while
    // the clock is stopped.
    if (key->action == KeyAction::Pause) {
        if (play_.clock.clockStopped == 0) stopClockNow(true);
        else startClockNow();
        return;
    }
    if (play_.clock.clockStopped != 0) return;
    // A direction key lets a player who was stopped by something in his way walk again.
    switch (key->action) {
    case KeyAction::Up:
        play_.input.keyUp = true;
        play_.game.walkBlocked = 0;
        break;
    case KeyAction::Down:
        play_.input.keyDown = true;
        play_.game.walkBlocked = 0;
        break;
    case KeyAction::Left:
        play_.input.keyLeft = true;
        play_.game.walkBlocked = 0;
        break;
    case KeyAction::Right:
        play_.input.keyRight = true;
        play_.game.walkBlocked = 0;
        break;
    case KeyAction::Space: play_.input.keySpace = true; break;
    case KeyAction::Shift: play_.input.keyShift = true; break;
    case KeyAction::Escape:
        play_.input.keyEscape = true;
        // In a running demo, Escape cancels the demo as well as setting its flag.
        if (state_.GameRunning && state_.DemoMode) onCommand(CmdCancelDemo);
        break;
    case KeyAction::Pause: break;
    }
}

void GameShell::onKeyUp(std::int32_t vk)
{
    // Releases are heard even while the clock is stopped, so a key let go during a pause does not
    // stay down.
    const KeyBinding* key = keyBindingFor(vk);
    if (!key) return;
    switch (key->action) {
    case KeyAction::Up: play_.input.keyUp = false; break;
    case KeyAction::Down: play_.input.keyDown = false; break;
    case KeyAction::Left: play_.input.keyLeft = false; break;
    case KeyAction::Right: play_.input.keyRight = false; break;
    case KeyAction::Space: play_.input.keySpace = false; break;
    case KeyAction::Shift: play_.input.keyShift = false; break;
    case KeyAction::Escape:
        // While the recorder holds Escape, its release leaves the flag set.
        if (!recorder_.holdsEscape()) play_.input.keyEscape = false;
        break;
    case KeyAction::Pause: break;
    }
}

void GameShell::onSysKeyDown(std::int32_t vk, bool isRepeat)
{
    // Same check as onKeyDown but with Alt held; a non-matching key falls through to the game's
    // keys.
    if (!isRepeat && isFullScreenKey(vk, true)) {
        onCommand(CmdFullScreen);
        return;
    }
    // With Alt held the game's keys mean what they mean without it.
    onKeyDown(vk, isRepeat);
}

void GameShell::releaseAllKeys()
{
    // Sends a release for every key in KeyTable, going through onKeyUp, so a held Escape stays set
    // as it would there.
    for (const KeyBinding& key : KeyTable) onKeyUp(key.vk);
}

void GameShell::pollPads()
{
    // Events are handled in the order the joystick port returns them.
    for (const PadEvent event : ports_.joystick.pollPads()) {
        switch (event) {
        case PadEvent::StartDown: padKeyDown(PadStartKey); break;
        case PadEvent::StartUp: onKeyUp(PadStartKey); break;
        case PadEvent::BackDown: padKeyDown(PadBackKey); break;
        case PadEvent::BackUp: onKeyUp(PadBackKey); break;
        // The game pauses as when the window loses the focus.
        case PadEvent::Unplugged: onActivateApp(false); break;
        }
    }
}

// A pad's press is heard only where a key's would be: in the active window with no menu or dialog
// open. Its release always is, as a key's release would be.
void GameShell::padKeyDown(std::int32_t vk)
{
    if (!ports_.host.isMainWindowActive() || ports_.host.menuLoopActive()) return;
    onKeyDown(vk, false);
}

// ---- Full screen --------------------------------------------------------------------------------

void GameShell::setFullScreen(bool on)
{
    // An unchanged state returns early, so the host hears only real changes.
    if (on == state_.FullScreen) return;
    state_.FullScreen = on;
    ports_.host.setFullScreen(on);
}

// ---- A start named on the command line ------------------------------------------------------------

void GameShell::queueStart(CommandLineStart start)
{
    // Every start is queued first; an active window runs the whole queue now, otherwise one timer
    // is set however many starts arrive before it fires.
    queuedStarts_.push_back(std::move(start));
    if (ports_.host.isMainWindowActive()) {
        runQueuedStarts();
        return;
    }
    if (state_.StartTimerSet) return;
    ports_.host.setTimer(CommandLineStartTimerId, CommandLineStartWaitMs);
    state_.StartTimerSet = true;
}

void GameShell::runQueuedStarts()
{
    // Running the queue by any path kills the pending timer, so a later firing finds StartTimerSet
    // false and does nothing.
    if (state_.StartTimerSet) {
        ports_.host.killTimer(CommandLineStartTimerId);
        state_.StartTimerSet = false;
    }
    const std::vector<CommandLineStart> starts = std::move(queuedStarts_);
    // A moved-from vector is valid but unspecified; clear makes it surely empty for starts queued
    // while these run.
    queuedStarts_.clear();
    for (const CommandLineStart& start : starts) {
        // A start with a demo path plays that demo on its level path; any other start begins at
        // its level.
        if (start.demoPath) playDemonstration(*start.demoPath, start.levelPath);
        else startAtLevel(start.levelPath);
    }
}

// ---- The attract mode ---------------------------------------------------------------------------

void GameShell::setAttractTimer(std::int32_t delayMs)
{
    ports_.host.setTimer(AttractTimerId, delayMs);
    state_.AttractTimerSet = true;
}

void GameShell::killAttractTimer()
{
    if (!state_.AttractTimerSet) return;
    ports_.host.killTimer(AttractTimerId);
    state_.AttractTimerSet = false;
}

void GameShell::killDemoLimitTimer()
{
    if (!state_.DemoLimitTimerSet) return;
    ports_.host.killTimer(DemoLimitTimerId);
    state_.DemoLimitTimerSet = false;
}

void GameShell::onWindowTimer(std::int32_t id)
{
    if (id == AttractTimerId) {
        // A stale firing, or one while a game runs, is ignored.
        if (!state_.AttractTimerSet || state_.GameRunning) return;
        // Not while another program is in front or a dialog is open: the next firing tries again.
        if (!ports_.host.isMainWindowActive()) return;
        // NextDemoIndex goes 0, 1, 0, …, so CmdDemoLevel1 and CmdDemoLevel1 + 1 take turns.
        onCommand(CmdDemoLevel1 + state_.NextDemoIndex);
        state_.NextDemoIndex = 1 - state_.NextDemoIndex;
        // The limit timer is set once; later attract firings leave a running one alone.
        if (!state_.DemoLimitTimerSet) {
            ports_.host.setTimer(DemoLimitTimerId, DemoLimitMs);
            state_.DemoLimitTimerSet = true;
        }
    } else if (id == DemoLimitTimerId) {
        if (!state_.DemoLimitTimerSet) return;
        // When the limit fires, a running demo is cancelled, and the limit timer is killed either
        // way.
        if (state_.GameRunning && state_.DemoMode) onCommand(CmdCancelDemo);
        killDemoLimitTimer();
    } else if (id == CommandLineStartTimerId) {
        if (state_.StartTimerSet) runQueuedStarts();
    }
}

// ---- Size, paint, palette, music, mouse ---------------------------------------------------------

void GameShell::UpdateLayout(const LayoutEvent& event)
{
    // Any size or move event pauses the game with a notice before the view is laid out.
    stopClockNow(true);
    const ViewFields view = ports_.view.layOut(event);
    // When minimized the view is laid out, but the menu, painting and warning are skipped.
    if (event.isSize && event.windowSize == WindowSize::Minimized) return;
    // Center Window is disabled while the window is maximized and enabled for any other size.
    if (event.isSize) ports_.host.enableMenuItem(CmdCenterWindow, event.windowSize != WindowSize::Maximized);
    if (state_.WindowReady) ports_.host.invalidate(true);
    ports_.host.updateWindow();
    // The big-view warning shows only on size events, once the window is ready, while SizeMessage
    // is set.
    if (event.isSize && settings_.SizeMessage != 0 && state_.WindowReady && isBigView(view)) {
        WindowWarningDialog warning(settings_);
        ports_.host.runDialog(warning);
    }
}

void GameShell::onSize(WindowSize kind, std::int32_t clientWidth, std::int32_t clientHeight)
{
    // The client position stored by the last onMove goes with the new size.
    UpdateLayout({true, kind, clientWidth, clientHeight, clientScreenX_, clientScreenY_});
}

void GameShell::onMove(std::int32_t clientScreenX, std::int32_t clientScreenY)
{
    clientScreenX_ = clientScreenX;
    clientScreenY_ = clientScreenY;
    // A move has isSize false, so UpdateLayout skips the minimize check, the menu change and the
    // warning, and its kind and zero size are not read there.
    UpdateLayout({false, WindowSize::Restored, 0, 0, clientScreenX, clientScreenY});
}

void GameShell::onPaint(bool erase) { ports_.view.paintWindow(erase); }

void GameShell::onPaletteChanged(bool causedByMainWindow)
{
    // Only a change caused by another window makes the game realize its palette again.
    if (!causedByMainWindow) realizeGamePalette();
}

void GameShell::onQueryNewPalette() { realizeGamePalette(); }

void GameShell::realizeGamePalette()
{
    // Repaints only when realizing reports that the palette changed.
    if (ports_.view.realizeGamePalette()) ports_.host.invalidate(true);
}

TrackingLimits GameShell::onGetMinMaxInfo(TrackingLimits proposed)
{
    return trackingLimits(ports_.host.screenMetrics(), proposed);
}

void GameShell::onMusicNotify(bool successful)
{
    // The music restarts only on a successful notification while it is open.
    if (successful && music_.isOpen()) music_.RestartMusic();
}

void GameShell::onMouseMove(std::int32_t x, std::int32_t y)
{
    // Mouse events go to the view only while no game runs.
    if (!state_.GameRunning) ports_.view.startMouseMove(x, y);
}

void GameShell::onButtonDown(std::int32_t x, std::int32_t y)
{
    if (!state_.GameRunning) ports_.view.startButtonDown(x, y);
}

void GameShell::onButtonUp(std::int32_t x, std::int32_t y)
{
    if (!state_.GameRunning) ports_.view.startButtonUp(x, y);
}

} // namespace zx
