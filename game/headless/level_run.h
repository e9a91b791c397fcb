#pragma once
// A level played without a screen, as the game plays a demonstration: the level started, the
// clock running and each tick message handled as soon as it is due. The game window, when there
// is one, is drawn into exactly as the game draws into it, so that a teleport's dissolve takes
// the same random numbers as in the game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/ui/message_box.h"
#include "game/headless/headless_window.h"
#include "game/headless/state_json.h"
#include "game/sim/clock.h"
#include "game/sim/demo_input.h"
#include "game/sim/game_state.h"
#include "game/sim/play_session.h"
#include "game/sim/sim_settings.h"
#include "game/view/window_layout.h"

namespace zx {

// The window a run draws into: its graphics file and its client area's size.
struct HeadlessView {
    std::filesystem::path graphicsFile;
    ClientArea client{StartClientWidth, StartClientHeight};
};

class HeadlessLevelRun {
public:
    // A new game with these rule settings. Before start(), the caller reads the level into
    // game(), seeds random() and fills demo() with the input to play.
    explicit HeadlessLevelRun(const SimSettings& settings);
    HeadlessLevelRun(const HeadlessLevelRun&) = delete;
    HeadlessLevelRun& operator=(const HeadlessLevelRun&) = delete;

    GameState& game() { return session_.game; }
    RandomState& random() { return session_.random; }
    DemoInput& demo() { return *demo_; }

    // Starts the level and the clock and, with a view, opens the window on the game (a graphics
    // file that cannot be used is reported through `messages`, as the game reports it).
    void start(const std::optional<HeadlessView>& view, std::int32_t perfDisplay, MessageBoxPort& messages);

    // The window, or nullptr when the rules run alone.
    HeadlessWindow* window() { return window_.get(); }

    // One tick message, handled as the game handles it.
    TickEnd tick();

    // What the drawing reads besides the game state, as it stands now.
    DrawingInputs drawingInputs();

private:
    PlaySession session_;
    std::unique_ptr<DemoInput> demo_ = std::make_unique<DemoInput>();
    NullClockPorts quiet_;
    // The run is played like a demonstration, so the play field shows the demonstration sign.
    std::int32_t demoMode_ = 1;
    std::int32_t perfDisplay_ = 0;
    TickOutputPort silent_; // nothing is played headless, and without a window nothing drawn
    std::unique_ptr<HeadlessWindow> window_;
};

} // namespace zx
