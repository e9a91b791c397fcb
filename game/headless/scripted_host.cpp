#include "game/headless/scripted_host.h"

#include <cstdio>
#include <filesystem>

#include "game/shell/game_shell.h"

namespace zx {

namespace {

// Transcript names; "?" covers a value outside the listed enumerators, as in the other name
// functions.
const char* iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return "none";
    case MessageIcon::Information: return "information";
    case MessageIcon::Warning: return "warning";
    case MessageIcon::Stop: return "stop";
    case MessageIcon::Question: return "question";
    }
    return "?";
}

const char* buttonsName(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return "ok";
    case MessageButtons::YesNo: return "yesno";
    case MessageButtons::YesNoCancel: return "yesnocancel";
    case MessageButtons::OkCancel: return "okcancel";
    }
    return "?";
}

const char* ownerName(MessageOwner owner)
{
    switch (owner) {
    case MessageOwner::None: return "none";
    case MessageOwner::MainWindow: return "main";
    case MessageOwner::Dialog: return "dialog";
    }
    return "?";
}

// Whether a queued answer is one the box's buttons could give; messageBox leaves an unfitting
// answer in the queue.
bool answerFits(MessageAnswer answer, MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    // Yes, No and Cancel all fit; only Ok does not.
    case MessageButtons::YesNoCancel: return answer != MessageAnswer::Ok;
    case MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    }
    return false;
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame: return "frame";
    case ControlKind::Static: return "static";
    case ControlKind::Button: return "button";
    case ControlKind::DefaultButton: return "defbutton";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::RadioButton: return "radio";
    case ControlKind::Edit: return "edit";
    case ControlKind::TrackBar: return "trackbar";
    case ControlKind::UpDown: return "updown";
    case ControlKind::ProgressBar: return "progressbar";
    case ControlKind::ComboBox: return "combobox";
    }
    return "?";
}

} // namespace

const char* answerName(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return "ok";
    case MessageAnswer::Yes: return "yes";
    case MessageAnswer::No: return "no";
    case MessageAnswer::Cancel: return "cancel";
    }
    return "?";
}

// Renders text as one double-quoted literal so a transcript line never breaks: newline, tab, quote
// and backslash get C-style escapes, and every other byte below 0x20 or from 0x7F up becomes \x
// with two upper-case hex digits, e.g. byte 0x7F becomes \x7F.
std::string quotedText(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        // The unsigned cast makes bytes from 0x80 up compare as 128 to 255 rather than as negative
        // values.
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (byte < 0x20 || byte >= 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out += hex;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

// Each line, the last included, ends with a newline; an empty transcript gives an empty string.
std::string Transcript::text() const
{
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
}

// Only the screen size is set here; the frame, caption and menu sizes in metrics feed
// reportClientPosition.
ScriptedHost::ScriptedHost(Transcript& transcript) : out_(transcript)
{
    metrics.cxScreen = 1024;
    metrics.cyScreen = 768;
}

// Unconsumed answers of all three kinds together, e.g. two message answers and one file answer
// left give 3.
std::int32_t ScriptedHost::unusedAnswers() const
{
    return static_cast<std::int32_t>(messageAnswers_.size() + dialogAnswers_.size() + fileAnswers_.size());
}

MessageAnswer ScriptedHost::messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                       MessageButtons buttons, MessageOwner owner)
{
    std::string line = "message " + quotedText(text) + " caption " + quotedText(caption) + " icon " + iconName(icon) +
                       " buttons " + buttonsName(buttons) + " owner " + ownerName(owner);
    // The default when nothing fitting is queued: Ok for boxes offering Ok, Yes for yes/no and
    // yes/no/cancel boxes.
    MessageAnswer answer =
        buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok : MessageAnswer::Yes;
    // A box with only OK offers no choice and takes no queued answer.
    if (buttons != MessageButtons::Ok) {
        // Only the front answer is looked at; if it does not fit, it stays at the front for a
        // later box and this box takes the default.
        if (!messageAnswers_.empty() && answerFits(messageAnswers_.front(), buttons)) {
            answer = messageAnswers_.front();
            messageAnswers_.pop_front();
        } else {
            ++missingAnswers_;
            line += " (no fitting answer queued)";
        }
    }
    // The line ends with the answer returned, e.g. "... owner main -> yes".
    out_.add(line + " -> " + answerName(answer));
    return answer;
}

// Writes one line per control: its id ("-" for NoId) and kind, the quoted text when there is any
// (always for edit and static controls, even when empty), the check state of check boxes and radio
// buttons, a track bar's position, and "disabled" when not enabled.
void ScriptedHost::logControls(const DialogModel& dialog, const std::string& indent)
{
    for (const DialogControl& c : dialog.controls()) {
        // Frames without a caption are left out of the transcript.
        if (c.kind == ControlKind::Frame && c.text.empty()) continue;
        std::string line = indent + (c.id == NoId ? std::string("-") : std::to_string(c.id)) + " " + kindName(c.kind);
        if (!c.text.empty() || c.kind == ControlKind::Edit || c.kind == ControlKind::Static)
            line += " " + quotedText(c.text);
        if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton)
            line += c.checked ? " checked" : " unchecked";
        if (c.kind == ControlKind::TrackBar) line += " position " + std::to_string(c.value);
        if (!c.enabled) line += " disabled";
        out_.add(line);
    }
}

// Runs a modal dialog against the queue: the dialog is initialised and its controls logged, the
// front answer is replayed when its resource name matches this template, a still-open dialog is
// closed through its default button, and the dialog's result is returned.
std::int32_t ScriptedHost::runDialog(DialogModel& dialog)
{
    // dialogDepth_ counts nested dialogs, so controls and actions of a dialog opened from within
    // another are indented two more spaces; it is lowered again before the end line.
    ++dialogDepth_;
    const std::string indent(static_cast<std::size_t>(2 * dialogDepth_), ' ');
    out_.add("dialog " + dialog.templateName() + " " + quotedText(dialog.title()));
    dialog.init();
    logControls(dialog, indent);

    // An answer queued for another template stays in place, so answers must be queued in the order
    // the dialogs open.
    if (!dialogAnswers_.empty() && dialogAnswers_.front().resourceName == dialog.templateName()) {
        // Taking the answer out before replaying means a nested dialog opened by one of its
        // actions sees the next queued answer, not this one.
        const DialogAnswer answer = std::move(dialogAnswers_.front());
        dialogAnswers_.pop_front();
        for (const DialogAction& a : answer.actions) {
            // Once an action closes the dialog the replay stops; the remaining actions are
            // reported once as ignored.
            if (dialog.ended()) {
                out_.add(indent + "(the dialog has closed; later actions are ignored)");
                break;
            }
            switch (a.kind) {
            case DialogAction::Kind::Click:
                out_.add(indent + "click " + std::to_string(a.id));
                dialog.click(a.id);
                break;
            case DialogAction::Kind::Type:
                out_.add(indent + "type " + std::to_string(a.id) + " " + quotedText(a.text));
                dialog.typeText(a.id, a.text);
                break;
            case DialogAction::Kind::Slide:
                out_.add(indent + "slide " + std::to_string(a.id) + " " + std::to_string(a.value));
                dialog.slide(a.id, a.value);
                break;
            }
        }
    } else {
        ++missingAnswers_;
        out_.add(indent + "(no answer queued for " + dialog.templateName() + ")");
    }
    // Whether actions ran or no answer was queued, a dialog still open here gets its default
    // button pressed.
    if (!dialog.ended()) {
        out_.add(indent + "default button");
        dialog.pressDefault();
    }
    if (!dialog.ended()) {
        // A dialog without a default button would never close; a model fault, reported and closed.
        out_.add(indent + "(the dialog did not close)");
    }
    --dialogDepth_;
    // The result is read after the dialog ended, or as it stands when it did not close.
    out_.add("end " + dialog.templateName() + " -> " + std::to_string(dialog.result()));
    return dialog.result();
}

// With no file answer queued it logs a cancel and returns false, leaving file untouched; otherwise
// the answer replaces file and, when fileName is given, the answer's last path component is stored
// there.
bool ScriptedHost::fileDialog(const FileDialogRequest& spec, std::string& file, std::string* fileName)
{
    std::string line = std::string("file ") + (spec.save ? "save " : "open ") + quotedText(spec.title) + " filter " +
                       quotedText(spec.filterPattern) + " initial " + quotedText(file);
    std::optional<std::string> chosen;
    if (fileAnswers_.empty()) {
        ++missingAnswers_;
        line += " (no answer queued)";
    } else {
        chosen = fileAnswers_.front();
        fileAnswers_.pop_front();
    }
    if (!chosen) {
        out_.add(line + " -> cancel");
        return false;
    }
    std::filesystem::path path(*chosen);
    // A relative answer is taken against directory when one is set, e.g. "save1" with directory
    // "games" becomes games joined with save1; an absolute answer is used as given.
    if (path.is_relative() && !directory.empty()) path = std::filesystem::path(directory) / path;
    file = path.string();
    if (fileName) *fileName = path.filename().string();
    out_.add(line + " -> " + quotedText(file));
    return true;
}

// Records the frame and, when shell_ is set, tells it the window is restored at the placement's
// client size, then where the client area lies.
void ScriptedHost::createMainWindow(const MainWindowPlacement& placement)
{
    rect_ = placement.frame;
    out_.add("window create " + std::to_string(rect_.x) + " " + std::to_string(rect_.y) + " " +
             std::to_string(rect_.width) + " " + std::to_string(rect_.height) +
             (placement.maximizeBox ? " maximizebox" : " nomaximizebox"));
    if (!shell_) return;
    shell_->onSize(WindowSize::Restored, placement.clientWidth, placement.clientHeight);
    reportClientPosition();
}

// The client area's screen position: the frame's corner moved by the border width across and by
// border, caption and menu heights down, e.g. a frame at 100,50 with cxFrame 4, cyFrame 4,
// cyCaption 20 and cyMenu 19 gives 104,93.
void ScriptedHost::reportClientPosition()
{
    if (shell_)
        shell_->onMove(rect_.x + metrics.cxFrame, rect_.y + metrics.cyFrame + metrics.cyCaption + metrics.cyMenu);
}

void ScriptedHost::showMainWindow() { out_.add("window show"); }

void ScriptedHost::setFullScreen(bool on) { out_.add(on ? "window fullscreen on" : "window fullscreen off"); }

// destroyed_ blocks any later paint; the shell hears of the destruction after the transcript line
// is written.
void ScriptedHost::destroyMainWindow()
{
    out_.add("window destroy");
    destroyed_ = true;
    if (shell_) shell_->onDestroy();
}

void ScriptedHost::setWindowTitle(std::string_view title)
{
    title_ = std::string(title);
    out_.add("title " + quotedText(title));
}

void ScriptedHost::moveMainWindow(const WindowRect& rect)
{
    rect_ = rect;
    out_.add("window move " + std::to_string(rect.x) + " " + std::to_string(rect.y) + " " + std::to_string(rect.width) +
             " " + std::to_string(rect.height));
    reportClientPosition();
}

void ScriptedHost::checkMenuItem(std::int32_t id, bool checked)
{
    // operator[] adds an entry for an id not seen before, so menu_ keeps the last state set for
    // every item touched.
    menu_[id].checked = checked;
    out_.add("menu " + std::to_string(id) + (checked ? " checked" : " unchecked"));
}

void ScriptedHost::enableMenuItem(std::int32_t id, bool enabled)
{
    menu_[id].enabled = enabled;
    out_.add("menu " + std::to_string(id) + (enabled ? " enabled" : " greyed"));
}

// Only marks the window invalid; painting waits for updateWindow. An erase once asked for sticks
// until the next paint, even if later invalidations do not ask for it.
void ScriptedHost::invalidate(bool erase)
{
    out_.add(erase ? "invalidate erase" : "invalidate");
    invalid_ = true;
    eraseWanted_ = eraseWanted_ || erase;
}

void ScriptedHost::updateWindow()
{
    out_.add("update");
    paintIfInvalid();
}

void ScriptedHost::paintIfInvalid()
{
    // Before a shell is set or after destruction nothing is painted and the invalid flag stays
    // set.
    if (!invalid_ || !shell_ || destroyed_) return;
    const bool erase = eraseWanted_;
    // The flags are cleared before onPaint, so an invalidate made during the paint is kept for the
    // next paint instead of being wiped.
    invalid_ = false;
    eraseWanted_ = false;
    shell_->onPaint(erase);
}

void ScriptedHost::captureMouse(bool capture) { out_.add(capture ? "mouse capture" : "mouse release"); }

void ScriptedHost::setTimer(std::int32_t id, std::int32_t milliseconds)
{
    // Every set, resetting an existing id included, takes a new serial, so a restarted timer can
    // be told apart from the earlier one by its serial.
    timers_[id] = {milliseconds, ++timerSerial_};
    out_.add("timer set " + std::to_string(id) + " " + std::to_string(milliseconds));
}

void ScriptedHost::killTimer(std::int32_t id)
{
    // Killing an id that is not set leaves timers_ unchanged but is still logged.
    timers_.erase(id);
    out_.add("timer kill " + std::to_string(id));
}

void ScriptedHost::postCommand(std::int32_t id)
{
    // Only queued in posted_; the command reaches the program when the runner delivers posted
    // commands.
    posted_.push_back(id);
    out_.add("post command " + std::to_string(id));
}

void ScriptedHost::postQuit(std::int32_t exitCode)
{
    // Only records and logs the exit code; nothing else stops here.
    quitCode_ = exitCode;
    out_.add("quit " + std::to_string(exitCode));
}

void ScriptedHost::help(HelpCommand command, std::string_view keyword)
{
    switch (command) {
    case HelpCommand::Contents: out_.add(std::string("help contents ") + HelpFileName); break;
    case HelpCommand::HelpOnHelp: out_.add(std::string("help helponhelp ") + HelpFileName); break;
    case HelpCommand::Key: out_.add(std::string("help key ") + HelpFileName + " " + quotedText(keyword)); break;
    case HelpCommand::Quit: out_.add(std::string("help quit ") + HelpFileName); break;
    }
}

// ---- Audio and timer --------------------------------------------------------------------------------

bool ScriptedWaveOut::open(const Bytes&)
{
    // The sound data is accepted without being read.
    out_.add("sound open");
    return true;
}

void ScriptedWaveOut::close() { out_.add("sound close"); }

bool ScriptedWaveOut::write(std::int32_t sound)
{
    out_.add("sound play " + std::to_string(sound));
    return true;
}

void ScriptedWaveOut::reset() { out_.add("sound reset"); }

void ScriptedWaveOut::setVolume(std::int32_t percent)
{
    // Only changes are logged, so setting the same volume twice writes one line; the music device
    // does the same.
    if (percent == volume_) return;
    volume_ = percent;
    out_.add("sound volume " + std::to_string(percent));
}

bool ScriptedMusicDevice::openMidi(const std::string& path)
{
    std::error_code ec;
    // Succeeds only for a non-empty path naming an existing regular file; the error_code overload
    // turns a filesystem error into failure instead of an exception.
    const bool ok = !path.empty() && std::filesystem::is_regular_file(path, ec);
    out_.add("music open midi " + quotedText(path) + (ok ? " -> ok" : " -> failed"));
    return ok;
}

bool ScriptedMusicDevice::openCd()
{
    // The scripted CD exists only while cdTracks holds a track count; the time-format and
    // track-count queries follow the same rule.
    out_.add(std::string("music open cd") + (cdTracks ? " -> ok" : " -> failed"));
    return cdTracks.has_value();
}

bool ScriptedMusicDevice::setTrackTimeFormat() { return cdTracks.has_value(); }

bool ScriptedMusicDevice::numberOfTracks(std::uint32_t& tracks)
{
    if (!cdTracks) return false;
    tracks = *cdTracks;
    return true;
}

// Writes only the parts the flags select, e.g. PlayFrom and PlayTo with 3 and 5 give "music play
// from 3 to 5".
void ScriptedMusicDevice::play(std::uint32_t flags, std::uint32_t from, std::uint32_t to)
{
    std::string line = "music play";
    if (flags & PlayNotify) line += " notify";
    if (flags & PlayFrom) line += " from " + std::to_string(from);
    if (flags & PlayTo) line += " to " + std::to_string(to);
    out_.add(line);
}

void ScriptedMusicDevice::pause() { out_.add("music pause"); }
void ScriptedMusicDevice::close() { out_.add("music close"); }

void ScriptedMusicDevice::setVolume(std::int32_t percent)
{
    if (percent == volume_) return;
    volume_ = percent;
    out_.add("music volume " + std::to_string(percent));
}

bool ScriptedTickTimer::start(std::int32_t periodMs, std::int32_t resolutionMs)
{
    // Refused as the real timer refuses it, so a script sees the clock's "no timer" message.
    if (!acceptsPeriod(getDevCaps(), periodMs)) {
        out_.add("clock start " + std::to_string(periodMs) + " ms refused");
        return false;
    }
    // A refused start leaves running_, period_ and starts_ as they were, so starts_ counts
    // accepted starts only.
    running_ = true;
    period_ = periodMs;
    ++starts_;
    out_.add("clock start " + std::to_string(periodMs) + " ms, resolution " + std::to_string(resolutionMs) + " ms");
    return true;
}

void ScriptedTickTimer::stop()
{
    // Stopping is logged even when the timer was not running.
    running_ = false;
    out_.add("clock stop");
}

} // namespace zx
