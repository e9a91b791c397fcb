/*
 * Runs the game shell against a text script, with simulated time instead of a window or a real
 * clock. run splits the script into lines; runLine checks each line and then changes
 * configuration, queues answers for later dialogs, or starts the program if needed and hands the
 * event to dispatch. advance moves now_ from one due callback to the next, firing the game clock's
 * callback and the window timers. After every event, posted commands are delivered and the window
 * is painted if invalid. Everything is logged in transcript_, and errors come back as text per
 * line instead of stopping the script.
 */
#include "game/headless/game_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "game/shell/key_table.h"
#include "game/shell/menu_commands.h"

namespace zx {

// The verbs, key names and command names listed here must stay in step with runLine, KeyNames and
// CommandNames.
const char* const GameScriptHelp =
    "Script of `zxsim game --script FILE`: one event per line; words are separated by blanks;\n"
    "\"...\" holds blanks and the escapes \\n \\t \\\" \\\\ \\xNN (texts are UTF-8 bytes);\n"
    "# starts a comment.\n"
    "\n"
    "Before the program starts:\n"
    "  screen W H             screen size in pixels (default 1024 768)\n"
    "  bpp N                  bits per pixel of the display (default 8)\n"
    "  date TEXT              today in the user's short date format (default 01/02/2000)\n"
    "  time N                 calendar time in seconds, the generator's seed (default 0)\n"
    "  cd N                   an audio CD of N tracks is in the drive (default: none)\n"
    "Events:\n"
    "  start                  program start (also implied by the first event)\n"
    "  command ID|NAME        a menu command: new start-at-level load save demo1 demo2\n"
    "                         cancel-demo record stop-recording play-demo highscores exit speed\n"
    "                         missions keyboard joystick sound music center contents using-help\n"
    "                         quick-help about fullscreen volume\n"
    "  key VK [alt]           a key pressed and released; keydown VK [repeat] [alt]; keyup VK. VK is\n"
    "                         a number (0x26), a letter, or UP DOWN LEFT RIGHT SPACE SHIFT ESCAPE F3\n"
    "                         F11 RETURN NUMPAD2 NUMPAD4 NUMPAD6 NUMPAD8; alt: with Alt held\n"
    "  pad start|back [down|up]  a game pad's button pressed and released, or only pressed or\n"
    "                         released; pad unplug: the pad is pulled out\n"
    "  command-line LEVEL     a level named on the program's command line; command-line --demo\n"
    "                         DEMO LEVEL: a demonstration on its level (relative paths are taken\n"
    "                         from the program directory). It waits for an activation or 1000 ms\n"
    "  tick [N]               let the clock's timer run until N tick messages were handled (1);\n"
    "                         stops early when the clock stops\n"
    "  wait MS                let MS milliseconds pass: the clock's timer and the window timers\n"
    "                         (attract mode 10999, demonstration limit 10998) fire when due\n"
    "  timer ID               a window timer fires now\n"
    "  mouse move|down|up X Y the mouse in the client area\n"
    "  size W H [restored|minimized|maximized], move X Y   the window is sized or moved\n"
    "  paint, menuselect, musicend, close   the matching window messages\n"
    "  activate [yes|no]      the program is activated (yes, the default) or deactivated\n"
    "  active yes|no          whether the main window is the active window (default yes)\n"
    "  menu-open yes|no       whether a menu of the main window is open (default no)\n"
    "Answers, queued ahead of the event that asks (each is used once, in order):\n"
    "  answer yes|no|ok|cancel                 the next message box that offers a choice\n"
    "  dialog NAME [ACTION]...                 the next dialog, by resource name; actions:\n"
    "                         click ID, type ID TEXT, slide ID POS, ok (click 1), cancel (click 2);\n"
    "                         a dialog still open afterwards gets its default button\n"
    "  file PATH | file cancel                 the next file dialog (a relative PATH is taken\n"
    "                                          from the program directory)\n"
    "Output:\n"
    "  state                  one line with the shell's and the game's state\n"
    "  scores                 the high-score table\n"
    "\n"
    "The transcript has one line per thing the program showed or did (titles, menu states, timers,\n"
    "message boxes with their answers, dialogs with their controls and result, file dialogs, help,\n"
    "sounds, music, the clock's timer); lines starting with \">\" repeat the script's events.\n";

namespace {

struct Name {
    const char* name;
    std::int32_t value;
};

// Names accepted by "command"; a word not found here is tried as a number, so "command 5" sends id
// 5.
constexpr std::array<Name, 25> CommandNames{{
    {"new", CmdNew},
    {"start-at-level", CmdStartAtLevel},
    {"load", CmdLoadGame},
    {"save", CmdSaveGame},
    {"demo1", CmdDemoLevel1},
    {"demo2", CmdDemoLevel2},
    {"cancel-demo", CmdCancelDemo},
    {"record", CmdRecordDemo},
    {"stop-recording", CmdStopRecording},
    {"play-demo", CmdPlayDemo},
    {"highscores", CmdHighScores},
    {"exit", CmdExit},
    {"speed", CmdSpeed},
    {"missions", CmdMissions},
    {"keyboard", CmdKeyboard},
    {"joystick", CmdJoystick},
    {"sound", CmdSoundEffects},
    {"music", CmdMusic},
    {"center", CmdCenterWindow},
    {"contents", CmdHelpContents},
    {"using-help", CmdUsingHelp},
    {"quick-help", CmdQuickHelp},
    {"about", CmdAbout},
    {"fullscreen", CmdFullScreen},
    {"volume", CmdVolume},
}};

// virtualKey upper-cases the word before looking it up, so "esc", "Esc" and "ESCAPE" all give
// VkEscape.
constexpr std::array<Name, 15> KeyNames{{
    {"UP", VkUp},
    {"DOWN", VkDown},
    {"LEFT", VkLeft},
    {"RIGHT", VkRight},
    {"SPACE", VkSpace},
    {"SHIFT", VkShift},
    {"ESCAPE", VkEscape},
    {"ESC", VkEscape},
    {"F3", VkF3},
    {"F11", VkF11},
    {"RETURN", VkReturn},
    {"NUMPAD2", VkNumpad2},
    {"NUMPAD4", VkNumpad4},
    {"NUMPAD6", VkNumpad6},
    {"NUMPAD8", VkNumpad8},
}};

// Reads a signed 64-bit number, in decimal or, with the prefix, in hexadecimal.
std::optional<std::int64_t> number(const std::string& word)
{
    std::int64_t value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    int base = 10;
    // Only a 0x or 0X prefix followed by more text switches to base 16: "0x26" gives 38. "0x"
    // alone is read in base 10 and fails at the x.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        first += 2;
        base = 16;
    }
    const auto [end, error] = std::from_chars(first, last, value, base);
    // The whole word must be consumed, so "12ms" and an empty word both fail, as does a value
    // beyond 64 bits.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<std::int32_t> int32(const std::string& word)
{
    const auto n = number(word);
    // Values outside 32 bits are refused rather than wrapped by the cast.
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

std::optional<std::int32_t> lookUp(const auto& table, const std::string& word)
{
    for (const Name& n : table)
        if (word == n.name) return n.value;
    return std::nullopt;
}

std::optional<std::int32_t> virtualKey(const std::string& word)
{
    std::string upper = word;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (auto named = lookUp(KeyNames, upper)) return named;
    // A single letter or digit is taken as its character code, so "a" gives 65 and "5" gives 53,
    // not 5. Any longer word is read as a number.
    if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) return upper[0];
    return int32(word);
}

// Splits a line into words; false when a quote is not closed or an escape is bad.
bool splitWords(std::string_view line, std::vector<std::string>& words)
{
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A # starts a comment only where a word would begin; inside an unquoted word, as in a#b,
        // it is kept.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] != '"') {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        // After the closing quote, anything not blank starts a new word, so "ab"cd gives two
        // words; "" gives one empty word.
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                word += c;
                continue;
            }
            if (i >= line.size()) return false;
            const char e = line[i++];
            switch (e) {
            case 'n': word += '\n'; break;
            case 't': word += '\t'; break;
            case '"': word += '"'; break;
            case '\\': word += '\\'; break;
            case 'x': {
                if (i + 2 > line.size()) return false;
                // Exactly two characters after \x are read as hex, so \x41 adds the byte 0x41. A
                // character that is not hex there fails the whole line.
                const auto value = number("0x" + std::string(line.substr(i, 2)));
                if (!value) return false;
                word += static_cast<char>(*value);
                i += 2;
                break;
            }
            default: return false;
            }
        }
        // A line that ends inside a quote is refused; run discards any words already split.
        if (!closed) return false;
        words.push_back(std::move(word));
    }
    return true;
}

// Matches the four answer words exactly, so case matters.
std::optional<MessageAnswer> answerNamed(const std::string& word)
{
    if (word == "yes") return MessageAnswer::Yes;
    if (word == "no") return MessageAnswer::No;
    if (word == "ok") return MessageAnswer::Ok;
    if (word == "cancel") return MessageAnswer::Cancel;
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& w : words) {
        if (!line.empty()) line += ' ';
        // A word is left bare only if it is non-empty printable ASCII with no quote, backslash or
        // #; every other word goes through quotedText.
        const bool plain = !w.empty() && std::all_of(w.begin(), w.end(), [](char c) {
            return c > ' ' && c < 0x7F && c != '"' && c != '\\' && c != '#';
        });
        line += plain ? w : quotedText(w);
    }
    return line;
}

} // namespace

class ScriptedGame::Poster final : public TickPoster {
public:
    // Records only that a tick message was posted; advance reads and clears the flag after each
    // clock callback.
    void postTick() override { posted = true; }
    bool posted = false;
};

ScriptedGame::ScriptedGame(ScriptOptions options, ShellViewPort* view)
    : options_(std::move(options)), host_(transcript_), wave_(transcript_), music_(transcript_), timer_(transcript_),
      gameView_(view ? nullptr : std::make_unique<GameViewAdapter>(host_, colours_)), view_(view ? *view : *gameView_),
      poster_(std::make_unique<Poster>())
{
    host_.directory = options_.programDirectory;
}

ScriptedGame::~ScriptedGame() = default;

void ScriptedGame::startProgram()
{
    ShellConfig config;
    config.programDirectory = options_.programDirectory;
    config.windowsDirectory = options_.programDirectory; // the game's Windows directory is its data directory
    config.settings = options_.settings;
    // This is whatever the "time" verb set before the program started.
    config.calendarTime = calendarTime_;
    shell_ = std::make_unique<GameShell>(ShellPorts{host_, view_, wave_, music_, timer_, joystick_, systemPalette_},
                                         std::move(config));
    // The host is attached before startUp, so the host can reach the shell while it starts up.
    host_.attach(*shell_);
    shell_->startUp();
}

void ScriptedGame::deliverPosted()
{
    auto& posted = host_.postedCommands();
    // Commands are handled first in, first out, and one posted while another is handled is
    // delivered in the same loop. A quit stops delivery and leaves the rest in the queue.
    while (!posted.empty() && shell_ && !host_.quitCode()) {
        const std::int32_t id = posted.front();
        posted.pop_front();
        transcript_.add("> (posted) command " + std::to_string(id));
        shell_->onCommand(id);
        host_.paintIfInvalid();
    }
}

// Moves simulated time from event to event and returns how many tick messages were handled; window
// timers fire in both modes.
std::int32_t ScriptedGame::advance(std::optional<std::int64_t> until, std::int32_t maxTicks)
{
    std::int32_t ticks = 0;
    while (shell_ && !host_.quitCode()) {
        // A maxTicks of -1 runs until `until`. From 0 upward it counts ticks and stops as soon as
        // the clock's timer is no longer running.
        if (maxTicks >= 0 && (ticks >= maxTicks || !timer_.running())) break;

        // Timers set or set again since the last look start counting now.
        for (auto it = windowTimerDue_.begin(); it != windowTimerDue_.end();)
            it = host_.timers().count(it->first) ? std::next(it) : windowTimerDue_.erase(it);
        // Entries for killed timers were dropped above. Here a new timer, or one set again with a
        // new serial, becomes due one period from now, at least 1 ms.
        for (const auto& [id, t] : host_.timers()) {
            Due& due = windowTimerDue_[id];
            if (due.serial != t.serial) due = {t.serial, now_ + std::max(t.period, 1)};
        }
        const std::int64_t period = std::max(timer_.period(), 1);
        // A restarted clock is recognised by its start count changing; its first callback comes
        // one period after the restart, not on the old schedule.
        if (timer_.running() && clockStarts_ != timer_.starts()) {
            clockStarts_ = timer_.starts();
            nextCallback_ = now_ + period;
        }

        // The clock's callback goes first when both are due at once.
        std::optional<std::int64_t> next;
        std::optional<std::int32_t> timerId;
        // A window timer wins only when strictly earlier, so on a tie the clock goes first. With a
        // 50 ms clock and a 100 ms timer both set at 0, the clock fires at 50 and at 100, then the
        // timer at 100.
        if (timer_.running()) next = nextCallback_;
        for (const auto& [id, due] : windowTimerDue_)
            if (!next || due.at < *next) {
                next = due.at;
                timerId = id;
            }
        // The loop ends when nothing is due or when the next event falls after `until`.
        if (!next || (until && *next > *until)) break;
        now_ = *next;

        if (!timerId) {
            // The next callback is scheduled from the moment this one fired, which keeps the
            // clock's period fixed.
            nextCallback_ = now_ + period;
            onTimer(shell_->clock(), *poster_);
            // A callback that posted no tick message does not count toward maxTicks.
            if (!poster_->posted) continue;
            poster_->posted = false;
            shell_->onTickMessage();
            ++ticks;
        } else {
            const std::int32_t id = *timerId;
            // The timer is rescheduled before its handler runs, so a handler that kills or resets
            // it is caught on the next pass by the serial check.
            windowTimerDue_[id].at = now_ + std::max(host_.timers().at(id).period, 1);
            transcript_.add("> (at " + std::to_string(now_) + " ms) timer " + std::to_string(id));
            shell_->onWindowTimer(id);
        }
        deliverPosted();
    }
    // Time always reaches `until`, so "wait 100" moves time by 100 ms even when nothing fired.
    if (until && *until > now_) now_ = *until;
    return ticks;
}

// Returns one problem text per bad line, each prefixed with its line number counted from 1.
std::vector<std::string> ScriptedGame::run(std::string_view script)
{
    std::vector<std::string> problems;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // The `<=` lets a last line without a newline through; a trailing newline yields one empty
    // line, which is skipped.
    while (start <= script.size()) {
        // find returns npos when no newline is left, and min turns that into the script's end.
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        std::vector<std::string> words;
        if (!splitWords(line, words)) {
            problems.push_back("line " + std::to_string(lineNumber) + ": unclosed quote or bad escape");
            continue;
        }
        if (words.empty()) continue;
        // Once the program has quit, every remaining non-empty line is reported as a problem
        // instead of being run.
        if (host_.quitCode()) {
            problems.push_back("line " + std::to_string(lineNumber) + ": the program has already ended");
            continue;
        }
        // A problem is recorded against its line, and the script goes on with the next line.
        if (auto problem = runLine(words)) problems.push_back("line " + std::to_string(lineNumber) + ": " + *problem);
    }
    // Queued answers that no dialog or message box took are noted at the end of the transcript.
    if (host_.unusedAnswers() > 0)
        transcript_.add("(" + std::to_string(host_.unusedAnswers()) + " queued answers were not used)");
    return problems;
}

// Returns a problem text, or nothing when the line was carried out.
std::optional<std::string> ScriptedGame::runLine(const std::vector<std::string>& w)
{
    const std::string& verb = w[0];
    const std::size_t n = w.size();
    // arg gives nothing both for a missing word and for a word that is not a 32-bit number.
    auto arg = [&](std::size_t i) -> std::optional<std::int32_t> { return i < n ? int32(w[i]) : std::nullopt; };

    // ---- Configuration ----
    if (verb == "screen" || verb == "bpp" || verb == "date" || verb == "time" || verb == "cd") {
        // These settings are refused once the program has started.
        if (shell_) return verb + " must come before the program starts";
        if (verb == "screen") {
            const auto width = arg(1), height = arg(2);
            if (n != 3 || !width || !height) return std::string("usage: screen W H");
            host_.metrics.cxScreen = *width;
            host_.metrics.cyScreen = *height;
        } else if (verb == "bpp") {
            const auto bits = arg(1);
            if (n != 2 || !bits) return std::string("usage: bpp N");
            host_.bitsPerPixel = *bits;
        } else if (verb == "date") {
            if (n != 2) return std::string("usage: date TEXT");
            host_.date = w[1];
        } else if (verb == "time") {
            const auto seconds = n == 2 ? number(w[1]) : std::nullopt;
            if (!seconds || *seconds < 0 || *seconds > UINT32_MAX) return std::string("usage: time SECONDS");
            calendarTime_ = static_cast<std::uint32_t>(*seconds);
        } else {
            const auto tracks = arg(1);
            // Negative track counts are refused before the cast to unsigned.
            if (n != 2 || !tracks || *tracks < 0) return std::string("usage: cd TRACKS");
            music_.cdTracks = static_cast<std::uint32_t>(*tracks);
        }
        return std::nullopt;
    }
    if (verb == "active" || verb == "menu-open") {
        // active and menu-open can change at any time, before or after the start.
        if (n != 2 || (w[1] != "yes" && w[1] != "no")) return "usage: " + verb + " yes|no";
        (verb == "active" ? host_.active : host_.menuOpen) = w[1] == "yes";
        return std::nullopt;
    }

    // ---- Answers ----
    if (verb == "answer") {
        const auto answer = n == 2 ? answerNamed(w[1]) : std::nullopt;
        if (!answer) return std::string("usage: answer yes|no|ok|cancel");
        host_.queueMessageAnswer(*answer);
        return std::nullopt;
    }
    if (verb == "file") {
        if (n != 2) return std::string("usage: file PATH | file cancel");
        // The word cancel always means a cancelled dialog, so a file literally named cancel cannot
        // be given this way.
        host_.queueFileAnswer(w[1] == "cancel" ? std::nullopt : std::optional<std::string>(w[1]));
        return std::nullopt;
    }
    if (verb == "dialog") {
        if (n < 2) return std::string("usage: dialog NAME [ACTION]...");
        DialogAnswer answer{w[1], {}};
        // Actions are parsed left to right, each taking its own arguments. The first action that
        // does not parse rejects the whole line, and nothing is queued.
        for (std::size_t i = 2; i < n; ++i) {
            const std::string& a = w[i];
            if (a == "ok" || a == "cancel") {
                // ok and cancel are clicks on IdOk and IdCancel.
                answer.actions.push_back({DialogAction::Kind::Click, a == "ok" ? IdOk : IdCancel, {}, 0});
            } else if (a == "click" && arg(i + 1)) {
                answer.actions.push_back({DialogAction::Kind::Click, *arg(i + 1), {}, 0});
                i += 1;
            } else if (a == "type" && arg(i + 1) && i + 2 < n) {
                answer.actions.push_back({DialogAction::Kind::Type, *arg(i + 1), w[i + 2], 0});
                i += 2;
            } else if (a == "slide" && arg(i + 1) && arg(i + 2)) {
                answer.actions.push_back({DialogAction::Kind::Slide, *arg(i + 1), {}, *arg(i + 2)});
                i += 2;
            } else {
                return "bad dialog action " + quotedText(a);
            }
        }
        host_.queueDialogAnswer(std::move(answer));
        return std::nullopt;
    }

    // ---- Events ----
    // Check the whole line before anything happens, then start the program if need be.
    std::optional<std::string> problem;
    // a, b and c carry the decoded arguments from the checks below to dispatch; what they mean
    // depends on the verb.
    std::int32_t a = 0, b = 0, c = 0;
    auto intAt = [&](std::size_t i, std::int32_t& out) {
        if (i >= n) return false;
        const auto v = int32(w[i]);
        // On failure intAt leaves 0 in `out`.
        out = v.value_or(0);
        return v.has_value();
    };
    if (verb == "start" || verb == "paint" || verb == "menuselect" || verb == "musicend" || verb == "close" ||
        verb == "state" || verb == "scores") {
        if (n != 1) problem = verb + " takes no arguments";
    } else if (verb == "activate") {
        // activate with no argument means yes.
        a = n == 2 && w[1] == "no" ? 0 : 1;
        if (n > 2 || (n == 2 && w[1] != "yes" && w[1] != "no")) problem = "usage: activate [yes|no]";
    } else if (verb == "command") {
        const auto named = n == 2 ? lookUp(CommandNames, w[1]) : std::nullopt;
        a = named.value_or(0);
        // The word is tried as a name first, and must be a number only when no name matches.
        if (!named && (n != 2 || !intAt(1, a))) problem = "usage: command ID|NAME";
    } else if (verb == "key" || verb == "keyup" || verb == "keydown") {
        const auto vk = n >= 2 ? virtualKey(w[1]) : std::nullopt;
        a = vk.value_or(0);
        // b: auto-repeated, c: with Alt held
        bool known = true;
        for (std::size_t i = 2; i < n; ++i) {
            // Each option may appear once: repeat only after keydown, and alt after key or
            // keydown. A second repeat, or any other word, makes the line unusable. For example,
            // "keydown UP repeat alt" gives a = VkUp, b = 1, c = 1.
            if (verb == "keydown" && w[i] == "repeat" && b == 0) b = 1;
            else if (verb != "keyup" && w[i] == "alt" && c == 0) c = 1;
            else known = false;
        }
        if (!vk || !known)
            problem = "usage: " + verb + (verb == "keyup" ? " VK" : verb == "key" ? " VK [alt]" : " VK [repeat] [alt]");
    } else if (verb == "pad") {
        const std::string button = n >= 2 ? w[1] : "";
        const std::string how = n == 3 ? w[2] : "";
        // Accepts pad start, pad back or pad unplug alone, or start or back followed by down or
        // up; unplug takes no direction.
        if (!((n == 2 && (button == "start" || button == "back" || button == "unplug")) ||
              (n == 3 && (button == "start" || button == "back") && (how == "down" || how == "up"))))
            problem = "usage: pad start|back [down|up] | pad unplug";
    } else if (verb == "command-line") {
        if (!(n == 2 || (n == 4 && w[1] == "--demo")))
            problem = "usage: command-line LEVEL | command-line --demo DEMO LEVEL";
    } else if (verb == "tick") {
        a = 1;
        // tick defaults to one; "tick 0" is accepted and runs no tick.
        if (n > 2 || (n == 2 && !intAt(1, a)) || a < 0) problem = "usage: tick [N]";
    } else if (verb == "wait") {
        if (n != 2 || !intAt(1, a) || a < 0) problem = "usage: wait MS";
    } else if (verb == "timer") {
        if (n != 2 || !intAt(1, a)) problem = "usage: timer ID";
    } else if (verb == "mouse") {
        if (n != 4 || !intAt(2, a) || !intAt(3, b) || (w[1] != "move" && w[1] != "down" && w[1] != "up"))
            problem = "usage: mouse move|down|up X Y";
    } else if (verb == "size") {
        const std::string kind = n == 4 ? w[3] : "restored";
        // A missing fourth word means restored; c carries 0, 1 or 2 for restored, minimized or
        // maximized.
        c = kind == "minimized" ? 1 : kind == "maximized" ? 2 : 0;
        if ((n != 3 && n != 4) || !intAt(1, a) || !intAt(2, b) ||
            (kind != "restored" && kind != "minimized" && kind != "maximized"))
            problem = "usage: size W H [restored|minimized|maximized]";
    } else if (verb == "move") {
        if (n != 3 || !intAt(1, a) || !intAt(2, b)) problem = "usage: move X Y";
    } else {
        problem = "unknown word " + quotedText(verb);
    }
    if (problem) return problem;

    // The first event starts the program. For start itself, the echo is written before
    // startProgram so it comes ahead of whatever starting up logs, and nothing more is done.
    if (!shell_) {
        if (verb == "start") transcript_.add("> start");
        startProgram();
        deliverPosted();
        if (verb == "start") return std::nullopt;
    } else if (verb == "start") {
        return std::string("the program has started already");
    }
    // If starting up already quit the program, the event is dropped without a problem.
    if (host_.quitCode()) return std::nullopt;
    // The echo is rebuilt from the split words, so comments and extra blanks in the script do not
    // appear in it.
    transcript_.add("> " + joined(w));
    dispatch(w, a, b, c);
    deliverPosted();
    host_.paintIfInvalid();
    return std::nullopt;
}

// runLine has already checked the words, so w[1] and w[2] are indexed here without tests.
void ScriptedGame::dispatch(const std::vector<std::string>& w, std::int32_t a, std::int32_t b, std::int32_t c)
{
    const std::string& verb = w[0];
    GameShell& shell = *shell_;

    const auto keyDown = [&] {
        // With Alt held the key goes through onSysKeyDown; b tells the shell whether it is an
        // auto-repeat.
        if (c != 0) shell.onSysKeyDown(a, b != 0);
        else shell.onKeyDown(a, b != 0);
    };
    if (verb == "command") shell.onCommand(a);
    else if (verb == "key") {
        // key is a press followed at once by a release, at the same simulated time.
        keyDown();
        shell.onKeyUp(a);
    } else if (verb == "keydown") keyDown();
    else if (verb == "keyup") shell.onKeyUp(a);
    else if (verb == "tick") {
        if (!timer_.running() && a > 0) transcript_.add("(the clock is stopped: no tick)");
        const std::int32_t done = advance(std::nullopt, a);
        // A clock that stopped after at least one tick is noted with how many of the requested
        // ticks ran; a clock already stopped before the first tick was noted above.
        if (done < a && timer_.running() == false && done > 0)
            transcript_.add("(" + std::to_string(done) + " of " + std::to_string(a) + " ticks: the clock stopped)");
    } else if (verb == "wait") advance(now_ + a, -1);
    else if (verb == "timer") shell.onWindowTimer(a);
    else if (verb == "mouse") {
        if (w[1] == "move") shell.onMouseMove(a, b);
        else if (w[1] == "down") shell.onButtonDown(a, b);
        else shell.onButtonUp(a, b);
    } else if (verb == "size")
        shell.onSize(c == 1 ? WindowSize::Minimized : c == 2 ? WindowSize::Maximized : WindowSize::Restored, a, b);
    else if (verb == "move") shell.onMove(a, b);
    else if (verb == "paint") {
        // The window is invalidated first, so the paint runs even when nothing was invalid before.
        host_.invalidate(false);
        host_.paintIfInvalid();
    } else if (verb == "activate") shell.onActivateApp(a != 0);
    else if (verb == "pad") {
        std::vector<PadEvent>& happened = joystick_.happened;
        const bool start = w[1] == "start";
        if (w[1] == "unplug") {
            // Pad events are appended to joystick_'s list, and the shell then polls the pads.
            happened.push_back(PadEvent::Unplugged);
        } else {
            // Without a direction both events are appended, down then up, so "pad start" is a full
            // press.
            if (w.size() == 2 || w[2] == "down") happened.push_back(start ? PadEvent::StartDown : PadEvent::BackDown);
            if (w.size() == 2 || w[2] == "up") happened.push_back(start ? PadEvent::StartUp : PadEvent::BackUp);
        }
        shell.pollPads();
    } else if (verb == "command-line") {
        const auto fromProgramDirectory = [this](const std::string& path) {
            // std::filesystem's / operator keeps an absolute path as it is, so only relative paths
            // are taken from the program directory.
            return (std::filesystem::path(options_.programDirectory) / path).string();
        };
        // In the --demo form the level is the fourth word and the demonstration the third.
        if (w.size() == 2) shell.queueStart({fromProgramDirectory(w[1]), std::nullopt});
        else shell.queueStart({fromProgramDirectory(w[3]), fromProgramDirectory(w[2])});
    } else if (verb == "menuselect") shell.onMenuSelect();
    else if (verb == "musicend") shell.onMusicNotify(true);
    else if (verb == "close") shell.onClose();
    else if (verb == "state") writeState();
    else if (verb == "scores") writeScores();
}

void ScriptedGame::writeState()
{
    const GameShell& s = *shell_;
    const ShellState& st = s.state();
    const GameState& g = s.game();
    const GameClock& clock = shell_->clock();
    // The clock reads running only when clockStopped is 0; "at" gives the simulated time in ms, so
    // a state line can be matched with the timer echoes.
    std::string line = "state running=" + std::to_string(st.GameRunning) + " demo=" + std::to_string(st.DemoMode) +
                       " clock=" + (clock.clockStopped == 0 ? "running" : "stopped") +
                       " paused=" + std::to_string(clock.pausedByUser);
    line += " lives=" + std::to_string(g.lives) + " energy=" + std::to_string(g.energy) +
            " score=" + std::to_string(g.score) + " tick=" + std::to_string(g.tickCount) +
            " elapsed=" + std::to_string(g.elapsedMs) + " exitCounter=" + std::to_string(g.exitCounter) +
            " player=" + std::to_string(g.playerX) + "," + std::to_string(g.playerY);
    line += " level=" + quotedText(st.names.LevelFileName) + " caption=" + quotedText(st.names.LevelCaption) +
            " first=" + std::to_string(st.names.FirstLevelNumber) +
            " current=" + std::to_string(st.names.CurrentLevelNumber) + " saved=" + quotedText(st.SavedGameFileName);
    line += " cdtrack=" + std::to_string(s.music().CdTrack) + " attract=" + std::to_string(st.AttractTimerSet) +
            " demolimit=" + std::to_string(st.DemoLimitTimerSet) + " nextdemo=" + std::to_string(st.NextDemoIndex) +
            " at=" + std::to_string(now_);
    transcript_.add(line);
}

void ScriptedGame::writeScores()
{
    const HighScoreTable& table = shell_->highScores();
    // Ranks in the output start at 1.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const HighScoreEntry& e = table[i];
        transcript_.add("score " + std::to_string(i + 1) + " " + quotedText(e.Name) + " " + quotedText(e.Date) + " " +
                        quotedText(e.LevelText) + " " + std::to_string(e.Score));
    }
}

} // namespace zx
