/*
 * Builds the screenless game window: the constructor loads the graphics file, derives the palette
 * from its colours and lays the view out for the client size; showGame then gives the view a play
 * field bound to the game.
 */
#include "game/headless/headless_window.h"

#include "game/shell/game_files.h"

namespace zx {

// view_ is built from file_.sheet, palette_ and colours_, so those members must stay declared
// before view_ in the class.
HeadlessWindow::HeadlessWindow(const std::filesystem::path& graphicsFile, ClientArea client, MessageBoxPort& messages)
    : file_(LoadGraphicsFile(graphicsFile, messages)),
      palette_(BuildGamePalette(file_.fileColours, StandardSystemPalette{})), view_(file_.sheet, palette_, colours_)
{
    LayoutEvent size;
    size.clientWidth = client.width;
    size.clientHeight = client.height;
    view_.layOut(size);
}

void HeadlessWindow::showGame(const GameState& g, const SimSettings& settings, GameClock& clock, RandomState& random,
                              const std::int32_t& demoMode, const std::int32_t& perfDisplay)
{
    // emplace replaces any earlier play field, so a later showGame rebinds the view to the new
    // game.
    playField_.emplace(g, settings, clock, random, demoMode, perfDisplay);
    view_.showGame(g, settings, *playField_);
}

} // namespace zx
