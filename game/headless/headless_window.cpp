#include "game/headless/headless_window.h"

#include "game/shell/game_files.h"
#include "game/view/window_layout.h"

namespace zx {

HeadlessWindow::HeadlessWindow(const std::filesystem::path& graphicsFile, ClientArea client, MessageBoxPort& messages)
    : file_(LoadGraphicsFile(graphicsFile, messages)),
      palette_(BuildGamePalette(file_.fileColours, StandardSystemPalette{})),
      view_(file_.sheet, palette_, colours_)
{
    LayoutEvent size;
    size.clientWidth = client.width;
    size.clientHeight = client.height;
    view_.layOut(size);
}

// A client area on a multiple of 4 screen pixels, so its border is 12.
HeadlessWindow::HeadlessWindow(const std::filesystem::path& graphicsFile, std::int32_t viewWidth,
                               std::int32_t viewHeight, MessageBoxPort& messages)
    : HeadlessWindow(graphicsFile, ClientArea{clientWidthForView(viewWidth), clientHeightForView(viewHeight)},
                     messages)
{
}

void HeadlessWindow::showGame(const GameState& g, const SimSettings& settings, GameClock& clock,
                              RandomState& random, const std::int32_t& demoMode, const std::int32_t& perfDisplay)
{
    playField_.emplace(g, settings, clock, random, demoMode, perfDisplay);
    view_.showGame(g, settings, *playField_);
}

} // namespace zx
