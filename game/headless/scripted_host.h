#pragma once
// A host for the game shell without any window: it answers message boxes, dialogs and file
// dialogs from queued answers, keeps the window's title, menu and timers, and writes everything
// the program shows or does into a transcript, one line per thing.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ui/dialog_model.h"
#include "game/audio/music.h"
#include "game/audio/wave_out.h"
#include "game/shell/game_host.h"
#include "game/sim/clock.h"
#include "game/sim/joystick.h"

namespace zx {

class GameShell;

// Text for the transcript: in double quotes, with \n, \t, \", \\ and \xNN for every other byte
// outside printable ASCII (texts are UTF-8 bytes).
std::string quotedText(std::string_view text);

const char* answerName(MessageAnswer answer); // "ok", "yes", "no", "cancel"

class Transcript {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    std::string text() const;

private:
    std::vector<std::string> lines_;
};

// What the user does in a dialog, in order; if the dialog is still open afterwards, its default
// button is pressed.
struct DialogAction {
    enum class Kind { Click, Type, Slide } kind = Kind::Click;
    std::int32_t id = 0;
    std::string text;       // Type
    std::int32_t value = 0; // Slide
};

struct DialogAnswer {
    std::string resourceName;
    std::vector<DialogAction> actions;
};

struct HostTimer {
    std::int32_t period = 0;
    std::int32_t serial = 0; // counts every SetTimer, so setting a timer again restarts it
};

struct MenuItemState {
    bool checked = false;
    bool enabled = true;
};

class ScriptedHost final : public GameHost {
public:
    explicit ScriptedHost(Transcript& transcript);

    // The shell whose window this is: sizes, moves and the destruction are reported to it.
    void attach(GameShell& shell) { shell_ = &shell; }

    // ---- Answers, used in the order queued ----
    void queueMessageAnswer(MessageAnswer answer) { messageAnswers_.push_back(answer); }
    void queueDialogAnswer(DialogAnswer answer) { dialogAnswers_.push_back(std::move(answer)); }
    void queueFileAnswer(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
    // Answers the program never asked for, and questions it asked without an answer.
    std::int32_t unusedAnswers() const;
    std::int32_t missingAnswers() const { return missingAnswers_; }

    // ---- The world around the window ----
    ScreenMetrics metrics;
    std::int32_t bitsPerPixel = 8;
    std::string date = "01/02/2000";
    bool active = true;
    bool menuOpen = false; // a menu of the main window is open
    std::string directory; // relative file-dialog answers are taken from here

    // ---- What the program left behind ----
    const std::string& title() const { return title_; }
    const std::map<std::int32_t, MenuItemState>& menu() const { return menu_; }
    const std::map<std::int32_t, HostTimer>& timers() const { return timers_; }
    std::deque<std::int32_t>& postedCommands() { return posted_; }
    std::optional<std::int32_t> quitCode() const { return quitCode_; }
    bool windowDestroyed() const { return destroyed_; }
    std::int32_t openDialogs() const { return dialogDepth_; }

    // ---- GameHost ----
    using ProgramHost::messageBox;
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon, MessageButtons buttons,
                             MessageOwner owner) override;
    std::int32_t runDialog(DialogModel& dialog) override;
    bool fileDialog(const FileDialogRequest& spec, std::string& file, std::string* fileName) override;
    void createMainWindow(const MainWindowPlacement& placement) override;
    void showMainWindow() override;
    void destroyMainWindow() override;
    void setWindowTitle(std::string_view title) override;
    WindowRect mainWindowRect() override { return rect_; }
    void moveMainWindow(const WindowRect& rect) override;
    bool isMainWindowActive() override { return active && dialogDepth_ == 0; }
    bool menuLoopActive() override { return menuOpen; }
    void setFullScreen(bool on) override;
    void checkMenuItem(std::int32_t id, bool checked) override;
    void enableMenuItem(std::int32_t id, bool enabled) override;
    void invalidate(bool erase) override;
    void updateWindow() override;
    void captureMouse(bool capture) override;
    // The window is painted when asked (UpdateWindow) and when the events of a script line are
    // done, as the message loop would: this paints what is invalid.
    void paintIfInvalid();
    void setTimer(std::int32_t id, std::int32_t milliseconds) override;
    void killTimer(std::int32_t id) override;
    void postCommand(std::int32_t id) override;
    void postQuit(std::int32_t exitCode) override;
    void help(HelpCommand command, std::string_view keyword) override;
    ScreenMetrics screenMetrics() override { return metrics; }
    std::int32_t displayBitsPerPixel() override { return bitsPerPixel; }
    std::string shortDate() override { return date; }

private:
    void logControls(const DialogModel& dialog, const std::string& indent);
    void reportClientPosition();

    Transcript& out_;
    GameShell* shell_ = nullptr;
    std::deque<MessageAnswer> messageAnswers_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::int32_t missingAnswers_ = 0;

    std::string title_;
    WindowRect rect_;
    std::map<std::int32_t, MenuItemState> menu_;
    std::map<std::int32_t, HostTimer> timers_;
    std::int32_t timerSerial_ = 0;
    std::deque<std::int32_t> posted_;
    std::optional<std::int32_t> quitCode_;
    bool destroyed_ = false;
    bool invalid_ = false;
    bool eraseWanted_ = false;
    std::int32_t dialogDepth_ = 0;
};

// Wave output that plays nothing and writes what it was asked into the transcript. Every sound
// counts as played to its end at once.
class ScriptedWaveOut final : public WaveOut {
public:
    explicit ScriptedWaveOut(Transcript& out) : out_(out) {}
    bool open(const Bytes& format) override;
    void close() override;
    void prepare(std::int32_t, std::span<const std::uint8_t>) override {}
    void unprepare(std::int32_t) override {}
    bool write(std::int32_t sound) override;
    bool isDone(std::int32_t) override { return true; }
    void reset() override;
    void setVolume(std::int32_t percent) override; // written only when it changes

private:
    Transcript& out_;
    std::int32_t volume_ = 100;
};

// A music device whose MIDI files open when they exist and whose CD has `cdTracks` tracks (none:
// no disc), writing every call into the transcript.
class ScriptedMusicDevice final : public MusicDevice {
public:
    explicit ScriptedMusicDevice(Transcript& out) : out_(out) {}
    std::optional<std::uint32_t> cdTracks;

    bool openMidi(const std::string& path) override;
    bool openCd() override;
    bool setTrackTimeFormat() override;
    bool numberOfTracks(std::uint32_t& tracks) override;
    void play(std::uint32_t flags, std::uint32_t from, std::uint32_t to) override;
    void pause() override;
    void close() override;
    void setVolume(std::int32_t percent) override; // written only when it changes

private:
    Transcript& out_;
    std::int32_t volume_ = 100;
};

// The clock's periodic timer; the script runner calls the clock's onTimer while it runs.
class ScriptedTickTimer final : public TickTimer {
public:
    explicit ScriptedTickTimer(Transcript& out) : out_(out) {}
    TimerCaps getDevCaps() override { return {1, 1000000}; }
    bool start(std::int32_t periodMs, std::int32_t resolutionMs) override;
    void stop() override;

    bool running() const { return running_; }
    std::int32_t period() const { return period_; }
    std::int32_t starts() const { return starts_; }

private:
    Transcript& out_;
    bool running_ = false;
    std::int32_t period_ = 0;
    std::int32_t starts_ = 0;
};

// No joystick to steer with; the pads' Start and Back and their unplugging happen as the script
// says, and the next poll reports them.
class ScriptedJoystick final : public JoystickPort {
public:
    std::int32_t numDevs() override { return 0; }
    bool getPos(std::int32_t, JoystickPosition&) override { return false; }
    bool getRanges(std::int32_t, JoystickRanges&) override { return false; }
    std::vector<PadEvent> pollPads() override { return std::exchange(happened, {}); }

    std::vector<PadEvent> happened;
};

} // namespace zx
