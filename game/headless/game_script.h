#pragma once
// Runs the game program headless from a script of events (commands, keys, ticks, timers, mouse)
// and queued answers (message boxes, dialogs, file dialogs), with virtual time: the clock's timer
// and the window timers fire as the script lets time pass. Everything the program shows or does
// goes into a transcript.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/gfx/palette.h"
#include "common/gfx/system_colours.h"
#include "game/headless/scripted_host.h"
#include "game/shell/game_shell.h"
#include "game/shell/game_view_adapter.h"
#include "game/shell/shell_view_port.h"

namespace zx {

struct ScriptOptions {
    std::string programDirectory;          // where the levels and sounds are
    std::optional<SettingsPlace> settings; // none: defaults, nothing written
};

// The script language, as `zxsim --help` shows it.
extern const char* const GameScriptHelp;

class ScriptedGame {
public:
    // The window is drawn by the game's view (from "Zarnix.gfx" in the program directory, as the
    // game reads it), or by `view` when one is given.
    explicit ScriptedGame(ScriptOptions options, ShellViewPort* view = nullptr);
    ~ScriptedGame();

    // Runs the lines of a script. Returns the problems found ("line 3: ..."); lines with a
    // problem are not run, the others are.
    std::vector<std::string> run(std::string_view script);

    const Transcript& transcript() const { return transcript_; }
    ScriptedHost& host() { return host_; }
    ScriptedMusicDevice& musicDevice() { return music_; }
    // The shell once the program has started, else nullptr.
    GameShell* shell() { return shell_.get(); }
    // The game's view, unless another view was given.
    GameViewAdapter* gameView() { return gameView_.get(); }
    std::int64_t now() const { return now_; }

private:
    class Poster;

    std::optional<std::string> runLine(const std::vector<std::string>& words);
    void dispatch(const std::vector<std::string>& words, std::int32_t a, std::int32_t b, std::int32_t c);
    void startProgram();
    void deliverPosted();
    // Lets virtual time pass up to `until` (or without end), firing the clock's timer and the
    // window timers when due; stops early after `maxTicks` tick messages (when not negative) or
    // when the clock is stopped while ticks are awaited.
    std::int32_t advance(std::optional<std::int64_t> until, std::int32_t maxTicks);
    void writeState();
    void writeScores();

    ScriptOptions options_;
    Transcript transcript_;
    ScriptedHost host_;
    ScriptedWaveOut wave_;
    ScriptedMusicDevice music_;
    ScriptedTickTimer timer_;
    ScriptedJoystick joystick_;
    StandardSystemPalette systemPalette_;
    ClassicSystemColoursPort colours_;
    std::unique_ptr<GameViewAdapter> gameView_;
    ShellViewPort& view_;
    std::unique_ptr<Poster> poster_;
    std::unique_ptr<GameShell> shell_;

    std::uint32_t calendarTime_ = 0;
    std::int64_t now_ = 0;
    struct Due {
        std::int32_t serial = 0;
        std::int64_t at = 0;
    };
    std::map<std::int32_t, Due> windowTimerDue_;
    std::int32_t clockStarts_ = 0;
    std::int64_t nextCallback_ = 0;
};

} // namespace zx
