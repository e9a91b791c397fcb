#include "game/shell/qt/game_program.h"

#include <ctime>
#include <functional>

#include <QApplication>
#include <QMetaObject>

#include "common/io/dialog_folders.h"
#include "common/qt/program_icon.h"
#include "game/shell/game_shell.h"

namespace zx {

namespace {

constexpr int PadPollMs = 16;

} // namespace

// Hands a tick from the timer thread to the main thread's event queue.
class GameProgram::Poster final : public TickPoster {
public:
    explicit Poster(GameWindow& window) : window_(window) {}
    void postTick() override
    {
        QMetaObject::invokeMethod(
            &window_, [w = &window_] { w->deliverTick(); }, Qt::QueuedConnection);
    }

private:
    GameWindow& window_;
};

GameProgram::GameProgram(ProgramOptions options)
    : options_(std::move(options)), view_(window_, colours_), devices_(options_.programDirectory),
      poster_(std::make_unique<Poster>(window_))
{
    ShellConfig config;
    config.programDirectory = options_.programDirectory;
    config.windowsDirectory = options_.programDirectory; // the default tune is looked for with the data
    config.settings = options_.settings;
    config.calendarTime = static_cast<std::uint32_t>(std::time(nullptr));
    shell_ = std::make_unique<GameShell>(
        ShellPorts{window_, view_, devices_.waveOut(), devices_.music(), timer_, devices_.joystick(), systemPalette_},
        std::move(config));
    // The end of a piece is noticed on the sound card's thread and handled in the window's.
    devices_.onMusicEnd(
        [w = &window_](std::function<void()> task) {
            QMetaObject::invokeMethod(w, std::move(task), Qt::QueuedConnection);
        },
        [this] { shell_->onMusicNotify(true); });
    timer_.setCallback([this] { onTimer(shell_->clock(), *poster_); });
    window_.setDialogFolders(DialogFolders(options_.userFolders, options_.programDirectory));
    // The window class's icon ICON_1; the game's dialogs and its help window carry it too.
    const QIcon icon = programIcon(options_.programDirectory, "zarnix");
    if (!icon.isNull()) {
        window_.setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }
    window_.attach(*shell_, [this]() -> const ClientSurface* {
        GameView* view = view_.view();
        return view ? &view->surface() : nullptr;
    });
    // Pads are polled about as often as a tick samples them, paused or not: Start must un-pause.
    QObject::connect(&padPoll_, &QTimer::timeout, &window_, [this] { window_.pollPads(); });
    padPoll_.start(PadPollMs);
}

GameProgram::~GameProgram()
{
    padPoll_.stop();
    // No timer callback may run into a shell that is going away.
    timer_.stop();
    window_.detach();
}

void GameProgram::startUp() { shell_->startUp(); }

} // namespace zx
