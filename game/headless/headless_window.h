#pragma once
// The game window without a screen: a headless run draws into it exactly as the game draws into its
// window (the play field on every DispFrames-th tick, the panel boxes a tick flags), so that the
// teleport's dissolve takes the same random numbers as in the game.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "common/gfx/graphics_file.h"
#include "common/gfx/palette.h"
#include "common/gfx/system_colours.h"
#include "common/ui/message_box.h"
#include "game/view/game_play_field.h"
#include "game/view/game_view.h"

namespace zx {

struct ClientArea {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class HeadlessWindow {
public:
    // Reads the graphics file (a missing or unusable one is reported through `messages`, as the
    // game does, and the window then draws nothing from it) and lays the window out for a client
    // area of this many pixels, as the game's window does at that size.
    HeadlessWindow(const std::filesystem::path& graphicsFile, ClientArea client, MessageBoxPort& messages);
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    bool hasSheet() const { return file_.hasSheet(); }

    // From now on the window shows this game; all of it must outlive the window.
    void showGame(const GameState& g, const SimSettings& settings, GameClock& clock, RandomState& random,
                  const std::int32_t& demoMode, const std::int32_t& perfDisplay);

    // What the tick draws through.
    TickOutputPort& output() { return view_; }
    GameView& view() { return view_; }

private:
    GraphicsFile file_;
    Palette palette_{};
    ClassicSystemColoursPort colours_;
    GameView view_;
    std::optional<GamePlayField> playField_;
};

} // namespace zx
