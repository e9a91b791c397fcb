// The menu commands and the flow of a game: starting one, the tick reports that end a level or
// the game, the next level, saved games, the high-score entry and the return to the title screen.

#include "common/io/file_io.h"
#include "game/shell/display_dialog.h"
#include "game/shell/game_files.h"
#include "game/shell/game_shell.h"
#include "game/shell/high_score_dialogs.h"
#include "game/shell/menu_commands.h"
#include "game/shell/music_dialog.h"
#include "game/shell/option_dialogs.h"
#include "game/shell/saved_game.h"
#include "game/shell/speed_dialog.h"
#include "game/sim/demo_file.h"

namespace zx {

namespace {

constexpr const char* GameCaption = "Zarnix";
constexpr const char* FirstLevelFile = "Level01.zxl";
constexpr const char* SecondLevelFile = "Level02.zxl";

// Shown when a saved game's level file is found neither at its saved path nor in the program
// directory.
std::string missingLevelText(const std::string& levelFileName)
{
    return "This saved game requires the level file " + levelFileName +
           ".\nThis file cannot be found in the program directory! After finishing this level you will "
           "possibly not be able to continue with the next level!";
}

} // namespace

// Callers compare the answer with Yes, so any other answer counts as no.
MessageAnswer GameShell::ask(const char* question)
{
    return ports_.host.messageBox(question, GameCaption, MessageIcon::Question, MessageButtons::YesNo,
                                  MessageOwner::MainWindow);
}

MusicChoice GameShell::musicChoice() const
{
    return {settings_.Music, settings_.MidiFile, settings_.StartTrack, settings_.EndTrack};
}

std::string GameShell::inProgramDirectory(const std::string& fileName) const
{
    return (std::filesystem::path(state_.ProgramDirectory) / fileName).string();
}

void GameShell::repaint(bool erase)
{
    ports_.host.invalidate(erase);
    ports_.host.updateWindow();
}

// ---- Commands -----------------------------------------------------------------------------------

void GameShell::onCommand(std::int32_t id)
{
    // Full screen changes only how the window shows the game: a running game goes on.
    if (id == CmdFullScreen) {
        // Handled before stopClockNow, so switching full screen never pauses the game.
        setFullScreen(!state_.FullScreen);
        return;
    }
    // A command that does not start a game leaves a running one paused, with the notice shown.
    stopClockNow(true);
    GameHost& host = ports_.host;
    switch (id) {
    case CmdNew:
    case CmdStartAtLevel:
    case CmdLoadGame:
    case CmdDemoLevel1:
    case CmdDemoLevel2:
    case CmdRecordDemo:
    // The seven starting commands share one path: they ask for their files first, then give up the
    // running game, then start.
    case CmdPlayDemo: startCommand(id); break;
    case CmdStopRecording: finishRecording(); break;
    case CmdSaveGame: saveGame(); break;
    case CmdCancelDemo: cancelDemonstration(); break;
    case CmdHighScores: {
        // Each dialog lives on the stack only for its runDialog call.
        HighScoreTableDialog table(scores_, host);
        host.runDialog(table);
        break;
    }
    case CmdExit: onClose(); break;
    case CmdSpeed: {
        SpeedDialog speed(settings_, host);
        host.runDialog(speed);
        break;
    }
    case CmdMissions: {
        MissionsDialog missions(settings_, host);
        host.runDialog(missions);
        if (state_.GameRunning) { // the panel shows the new choice at once
            TickOutputPort& panel = ports_.view.tickOutput();
            panel.drawMissionBox();
            panel.drawTimeBox();
        }
        break;
    }
    case CmdKeyboard:
        // Joystick 0 means keyboard; the two menu checks are kept exclusive by hand.
        settings_.Joystick = 0;
        host.checkMenuItem(CmdKeyboard, true);
        host.checkMenuItem(CmdJoystick, false);
        break;
    case CmdJoystick:
        // Whether a joystick answers is found out when the clock starts.
        settings_.Joystick = 1;
        host.checkMenuItem(CmdKeyboard, false);
        host.checkMenuItem(CmdJoystick, true);
        break;
    case CmdSoundEffects: toggleSoundEffects(); break;
    case CmdMusic: musicDialog(); break;
    case CmdVolume: volumeDialog(); break;
    case CmdCenterWindow: centreMainWindow(); break;
    case CmdDisplay: {
        DisplayDialog display(settings_);
        // Only OK (result 1) applies the options; Cancel has already put the settings back inside
        // the dialog.
        if (host.runDialog(display) == 1) host.applyDisplay(settings_.display);
        break;
    }
    case CmdHelpContents: host.help(HelpCommand::Contents, {}); break;
    case CmdUsingHelp: host.help(HelpCommand::HelpOnHelp, {}); break;
    case CmdQuickHelp: {
        QuickHelpDialog quickHelp(settings_, host);
        host.runDialog(quickHelp);
        break;
    }
    case CmdAbout: {
        AboutDialog about;
        host.runDialog(about);
        break;
    }
    default: break;
    }
}

void GameShell::startAtLevel(const std::string& levelPath)
{
    // Paused first, as onCommand does, then started with the given path so no file dialog is
    // shown.
    stopClockNow(true);
    startCommand(CmdStartAtLevel, &levelPath);
}

bool GameShell::leaveRunningGame(std::int32_t id)
{
    if (state_.GameRunning) {
        // A demonstration is given up without asking; the function returns false only when the
        // player declines.
        if (!state_.DemoMode && ask("Do you really want to abort this level?") != MessageAnswer::Yes) return false;
        // New, Start at Level and Record keep the level names, so Start at Level opens at the
        // aborted level and Record records it; Load Game keeps the saved game's names for its dialog.
        const bool demonstration = id == CmdDemoLevel1 || id == CmdDemoLevel2 || id == CmdPlayDemo;
        // Load Game clears the level names but keeps the saved-game names (true, false). A
        // demonstration clears both (true, true). New, Start at Level and Record keep the level
        // names and clear the saved-game names (false, true).
        EndGame(id == CmdLoadGame || demonstration, id != CmdLoadGame);
        repaint(true);
    }
    // Refreshed even when no game was running, so the Cancel Demo item always matches the current
    // state.
    showMenuState(CmdCancelDemo);
    // A new game starts its music from the first chosen track again.
    music_.CdTrack = settings_.StartTrack;
    return true;
}

void GameShell::startCommand(std::int32_t id, const std::string* chosenLevel)
{
    GameHost& host = ports_.host;
    LevelNames& names = state_.names;
    // Record and Play ask for their files before the level in progress is given up, so that
    // Cancel there leaves the game as it was.
    std::string playLevelPath;
    // Starts as the current level's name so the level dialog for playback offers it.
    std::string playLevelFileName = names.LevelFileName;
    if (id == CmdRecordDemo && !host.fileDialog(RecordDemoFileDialog, state_.DemoFilePath, nullptr)) return;
    if (id == CmdPlayDemo && (!host.fileDialog(PlayDemoFileDialog, state_.DemoFilePath, nullptr) ||
                              !choosePlayback(playLevelPath, playLevelFileName)))
        return;
    if (!leaveRunningGame(id)) return;

    switch (id) {
    case CmdNew:
        state_.DemoMode = false;
        // New always starts at the first level in the program directory, whatever level was
        // running.
        names.LevelPath = inProgramDirectory(FirstLevelFile);
        names.LevelFileName = FirstLevelFile;
        startLevelCommand();
        break;
    case CmdStartAtLevel:
        state_.DemoMode = false;
        if (chosenLevel) {
            names.LevelPath = *chosenLevel;
            names.LevelFileName = std::filesystem::path(*chosenLevel).filename().string();
        } else if (!host.fileDialog(StartAtLevelFileDialog, names.LevelPath, &names.LevelFileName)) {
            return;
        }
        startLevelCommand();
        break;
    case CmdLoadGame:
        state_.DemoMode = false;
        // The saved game is taken whole by loadSavedGame instead of going through
        // startLevelCommand, so startLevel is not called and the saved state is not reset.
        if (!host.fileDialog(LoadGameFileDialog, state_.SavedGamePath, &state_.SavedGameFileName)) return;
        if (!loadSavedGame()) return;
        setGameRunning(true);
        showMenuState(CmdSaveGame);
        repaint(true);
        startClockNow();
        break;
    case CmdDemoLevel1:
    case CmdDemoLevel2: {
        state_.DemoMode = true;
        const char* file = id == CmdDemoLevel1 ? FirstLevelFile : SecondLevelFile;
        names.LevelPath = inProgramDirectory(file);
        names.LevelFileName = file;
        startLevelCommand();
        break;
    }
    case CmdRecordDemo:
        // The level in progress (or the one just aborted) is played again from its start.
        state_.DemoMode = false;
        // With no level in progress or aborted, Record falls back to the first level.
        if (names.LevelPath.empty()) {
            names.LevelPath = inProgramDirectory(FirstLevelFile);
            names.LevelFileName = FirstLevelFile;
        }
        // Begun before startLevelCommand, so the level load that follows is seeded and recorded; a
        // failed load drops it again.
        recorder_.begin(state_.DemoFilePath);
        startLevelCommand();
        break;
    case CmdPlayDemo: {
        state_.DemoMode = true;
        names.LevelPath = playLevelPath;
        names.LevelFileName = playLevelFileName;
        // The chosen demonstration file is read instead of the one belonging to the level.
        startPlayback(state_.DemoFilePath);
        break;
    }
    default: break;
    }
}

bool GameShell::choosePlayback(std::string& levelPath, std::string& levelFileName)
{
    // A recording is usually named after its level: offer that level, beside the file or among
    // the game's own.
    const std::filesystem::path demo(state_.DemoFilePath);
    // A recording named Level05 with any extension leads to Level05.zxl.
    const std::string sameName = demo.stem().string() + ".zxl";
    levelPath.clear();
    // The first candidate for which fileSize gives a result is used, the one beside the recording
    // first; if neither does, the dialog starts from an empty path.
    for (const std::filesystem::path& candidate :
         {demo.parent_path() / sameName, std::filesystem::path(inProgramDirectory(sameName))}) {
        if (fileSize(candidate.string())) {
            levelPath = candidate.string();
            break;
        }
    }
    // The dialog is shown even when a level was found, so the player can confirm it or pick
    // another; Cancel returns false and stops the playback command.
    return ports_.host.fileDialog(DemoLevelFileDialog, levelPath, &levelFileName);
}

bool GameShell::startPlayback(const std::string& demoPath)
{
    // Set only while startLevelCommand runs, so loadLevel reads this file; reset afterwards, so
    // later demonstrations are looked up from their level path again.
    playbackFile_ = demoPath;
    startLevelCommand();
    playbackFile_.reset();
    // Whether the level really started: a failed load leaves GameRunning false.
    return state_.GameRunning;
}

bool GameShell::playDemonstration(const std::string& demoPath, const std::string& levelPath)
{
    // Driven from outside the menu: it pauses and gives up a running game the way a Play command
    // does, and then stores the paths that startPlayback needs.
    stopClockNow(true);
    if (!leaveRunningGame(CmdPlayDemo)) return false;
    state_.DemoMode = true;
    state_.DemoFilePath = demoPath;
    state_.names.LevelPath = levelPath;
    state_.names.LevelFileName = std::filesystem::path(levelPath).filename().string();
    return startPlayback(demoPath);
}

// The demonstration holds no more; the game goes on unrecorded.
void GameShell::afterRecordedTick()
{
    // false: paused without the notice. The result tells whether the clock had been running, and
    // only then is it started again.
    const bool wasRunning = stopClockNow(false);
    finishRecording();
    ports_.host.messageBox(RecordingFullText, GameCaption, MessageIcon::Information, MessageButtons::Ok,
                           MessageOwner::MainWindow);
    if (wasRunning) startClockNow();
}

void GameShell::finishRecording()
{
    if (!recorder_.recording()) return;
    // Once finish has run, no recording is in progress even when the write failed, so the menu
    // item is updated in both cases.
    const bool written = recorder_.finish();
    showMenuState(CmdStopRecording);
    if (!written) plainMessages_.notify("Cannot create file!", "Error", MessageIcon::Warning);
}

void GameShell::showMenuState(std::int32_t id)
{
    // Only Save Game, Cancel Demo and Stop Recording are tracked here; any other id is ignored.
    bool enabled = false;
    switch (id) {
    case CmdSaveGame: enabled = state_.GameRunning && !state_.DemoMode; break;
    case CmdCancelDemo: enabled = state_.GameRunning && state_.DemoMode; break;
    case CmdStopRecording: enabled = recorder_.recording(); break;
    default: return;
    }
    ports_.host.enableMenuItem(id, enabled);
}

void GameShell::startLevelCommand()
{
    // The game state is reset before the load, so a failed load leaves a fresh game and not the
    // previous one.
    newGame(play_.game);
    if (!loadLevel(true, true)) {
        // A recording begun for this start is thrown away, so no empty file is written.
        recorder_.drop();
        return;
    }
    if (recorder_.recording()) {
        // Seeded after the level was read and before startLevel, at the same point where playback
        // seeds the generator.
        recorder_.seedLevel(play_.random);
        showMenuState(CmdStopRecording);
    }
    startLevel(play_.game, play_.random, *this);
    setGameRunning(true);
    showMenuState(CmdSaveGame);
    // Only enables the item; a non-demo start leaves the state set by leaveRunningGame, which is
    // already disabled.
    if (state_.DemoMode) showMenuState(CmdCancelDemo);
    repaint(true);
    startClockNow();
}

void GameShell::cancelDemonstration()
{
    if (!state_.GameRunning || !state_.DemoMode) return;
    // Clears both the level names and the saved-game names, as an aborted demonstration does in
    // leaveRunningGame.
    EndGame(true, true);
    showMenuState(CmdSaveGame);
    showMenuState(CmdCancelDemo);
    repaint(true);
}

void GameShell::saveGame()
{
    if (!state_.GameRunning || state_.DemoMode) return;
    if (!ports_.host.fileDialog(SaveGameFileDialog, state_.SavedGamePath, &state_.SavedGameFileName)) return;
    // Saves the level names with the game state, so loading it later can find the next level.
    const SavedGameNames names{state_.names.FirstLevelNumber, state_.names.LevelPath, state_.names.LevelFileName};
    WriteSavedGame(state_.SavedGamePath, names, play_.game, plainMessages_);
}

void GameShell::toggleSoundEffects()
{
    if (settings_.SoundEffects != 0) {
        settings_.SoundEffects = 0;
        ports_.host.checkMenuItem(CmdSoundEffects, false);
    } else {
        // The sounds are loaded again each time the effects are switched on.
        sounds_.LoadSounds(state_.ProgramDirectory);
        settings_.SoundEffects = 1;
        ports_.host.checkMenuItem(CmdSoundEffects, true);
    }
}

void GameShell::musicDialog()
{
    MusicDialog dialog(settings_, music_.CdTrack, ports_.host);
    if (ports_.host.runDialog(dialog) != 1) return;
    // The new choice sounds when the clock starts again.
    music_.CloseMusic();
    if (state_.GameRunning) music_.StartMusic(musicChoice());
}

void GameShell::centreMainWindow()
{
    GameHost& host = ports_.host;
    host.moveMainWindow(centredOnScreen(host.screenMetrics(), host.mainWindowRect()));
}

// ---- Loading ------------------------------------------------------------------------------------

bool GameShell::loadLevel(bool reportOpenFailure, bool recordFirst)
{
    killAttractTimer();
    LevelNames& names = state_.names;
    // On failure the level already in play_.game stays as it was, because readLevelForGame
    // replaces it only on success.
    const GameLevelRead read = readLevelForGame(names.LevelPath, reportOpenFailure, mainMessages_, play_.game.level);
    state_.levelLoadResult = read.result;
    if (read.result != LevelLoadResult::Loaded) return false;
    play_.game.levelKind = static_cast<std::int32_t>(read.kind);
    SetLevelCaption(names, recordFirst);
    ports_.host.setWindowTitle(levelTitle(names));
    // A normal game needs no demonstration file, so it is done here.
    if (!state_.DemoMode) return true;

    // A demonstration needs both the level and its input; a failure in either makes the whole load
    // fail, and the result of the demonstration load replaces that of the level load.
    state_.levelLoadResult =
        playbackFile_ ? loadDemonstrationFile(*playbackFile_, reportOpenFailure, mainMessages_, *demo_, play_.random)
                      : loadDemonstration(names.LevelPath, reportOpenFailure, mainMessages_, *demo_, play_.random);
    if (state_.levelLoadResult != LevelLoadResult::Loaded) return false;
    ports_.host.setWindowTitle(demoTitle(names));
    return true;
}

bool GameShell::loadSavedGame()
{
    killAttractTimer();
    SavedGame saved;
    // A saved game that cannot be read leaves the running state untouched.
    if (!ReadSavedGame(state_.SavedGamePath, mainMessages_, saved)) return false;

    play_.game = std::move(saved.state);
    LevelNames& names = state_.names;
    names.FirstLevelNumber = saved.names.FirstLevelNumber;
    names.LevelPath = saved.names.LevelPath;
    names.LevelFileName = saved.names.LevelFileName;
    SetLevelCaption(names, false);
    ports_.host.setWindowTitle(levelTitle(names));

    // The saved game holds the whole level; its file is needed only for the next level's name.
    if (!fileSize(names.LevelPath)) {
        names.LevelPath = inProgramDirectory(names.LevelFileName);
        // Falls back to the same file name in the program directory. When that file is missing
        // too, the game still loads, with a warning only.
        if (!fileSize(names.LevelPath))
            ports_.host.messageBox(missingLevelText(names.LevelFileName), GameCaption, MessageIcon::Warning,
                                   MessageButtons::Ok, MessageOwner::MainWindow);
    }
    return true;
}

// ---- The end of a level or a game ---------------------------------------------------------------

void GameShell::EndGame(bool clearLevelNames, bool clearSavedGameNames)
{
    // The recording is written first, while the level names are still set.
    finishRecording();
    music_.CloseMusic();
    if (clearLevelNames) {
        state_.names.LevelPath.clear();
        state_.names.LevelFileName.clear();
        state_.names.LevelCaption.clear();
    }
    if (clearSavedGameNames) {
        state_.SavedGamePath.clear();
        state_.SavedGameFileName.clear();
    }
    setGameRunning(false);
    ports_.host.setWindowTitle(TitleScreenTitle);
    showMenuState(CmdSaveGame);
    showMenuState(CmdCancelDemo);
    // The title screen runs its attract timer again unless one is already set.
    if (!state_.AttractTimerSet) setAttractTimer(AttractAgainDelayMs);
    killDemoLimitTimer();
}

void GameShell::setGameRunning(bool running)
{
    state_.GameRunning = running;
    if (running)
        ports_.view.showGame(
            {play_.game, settings_, play_.clock, play_.random, state_.DemoMode, settings_.PerfDisplay});
    else ports_.view.showStartScreen();
}

void GameShell::handleTickEnd(TickEnd end)
{
    switch (end) {
    case TickEnd::Lives:
    // Running out of lives and running out of time both end the game as lost; the game-over dialog
    // tells them apart.
    case TickEnd::TimeLimit: endLostGame(); break;
    case TickEnd::Exit: finishLevel(); break;
    case TickEnd::None: break;
    }
}

void GameShell::endLostGame()
{
    stopClockNow(false);
    if (!state_.DemoMode) {
        // The dialog tells the two reasons apart by the lives left.
        GameOverDialog gameOver(play_.game.lives);
        ports_.host.runDialog(gameOver);
        // false: the level text is set for a lost game, before the high-score entry uses it.
        SetLevelText(state_.names, false);
        OfferHighScore();
    }
    EndGame(true, true);
    ports_.host.invalidate(true);
}

void GameShell::finishLevel()
{
    stopClockNow(false);
    // A recording holds one level: the next one is played unrecorded.
    finishRecording();
    if (!state_.DemoMode) {
        // Reset to Loaded first; it becomes CannotOpen when there is no next level name, or takes
        // loadLevel's own result when that load is tried.
        state_.levelLoadResult = LevelLoadResult::Loaded;
        if (!NextLevelNames(state_.names)) {
            state_.levelLoadResult = LevelLoadResult::CannotOpen;
        } else if (loadLevel(false, false)) {
            // The next track before the level opens the music, so each level plays its own.
            ++music_.CdTrack;
            startLevel(play_.game, play_.random, *this); // sets exitCounter back to 0
            repaint(false);
            startClockNow();
        }
    }
    // exitCounter is 0 only when startLevel ran for the next level; without a next name, after a
    // failed load or in a demonstration, it is still set and the game ends as finished.
    if (play_.game.exitCounter == 0) return;
    // No next level (or a demonstration): the game ends as finished.
    if (!state_.DemoMode) {
        // true: the level text is set for a finished game, before the high-score entry uses it.
        SetLevelText(state_.names, true);
        OfferHighScore();
    }
    EndGame(true, true);
    ports_.host.invalidate(true);
}

void GameShell::OfferHighScore()
{
    const std::int32_t place = highScorePlace(scores_, play_.game.score);
    // Place 0 means the score does not reach the table.
    if (place == 0) return;
    HighScoreEntryDialog entry(place);
    // Cancelling the name entry adds nothing to the table and skips showing it.
    if (ports_.host.runDialog(entry) != 1) return;
    // The entry records the caption of the last level reached along with the host's short date.
    insertHighScore(scores_, place, entry.name(), ports_.host.shortDate(), play_.game.score, state_.names.LevelCaption);
    HighScoreTableDialog table(scores_, ports_.host);
    ports_.host.runDialog(table);
}

} // namespace zx
