/*
 * Gives zxsim a game window without a screen. The graphics file is read as the game reads it, its
 * colours are combined with a standard system palette, and the view draws from the file's sheet
 * with that palette. The initialisers use file_, then palette_, so those members must be declared
 * in that order. showGame hands the view a fresh play field for each game shown.
 */
#include "tools/zxsim/headless_window.h"

#include <cstdlib>

#include "game/view/window_layout.h"

namespace zx {

namespace {

GraphicsFile readGraphics(const std::filesystem::path& path, MessageBoxPort& messages)
{
    return LoadGraphicsFile(path, GraphicsFileReader::Game, messages);
}

} // namespace

std::filesystem::path graphicsFileFor(const std::optional<std::string>& gfxOption)
{
    if (gfxOption) return *gfxOption;
    const char* dataDir = std::getenv("ZARNIX_DATA_DIR");
    // An empty ZARNIX_DATA_DIR counts as unset; the fallback is the directory the macro
    // ZXSIM_DATA_DIR names.
    const std::filesystem::path dir = dataDir != nullptr && *dataDir != '\0' ? dataDir : ZXSIM_DATA_DIR;
    return dir / GraphicsFileName;
}

HeadlessWindow::HeadlessWindow(const std::filesystem::path& graphicsFile, std::int32_t viewWidth,
                               std::int32_t viewHeight, MessageBoxPort& messages)
    : file_(readGraphics(graphicsFile, messages)),
      palette_(BuildGamePalette(file_.fileColours, StandardSystemPalette{})),
      view_(file_.sheet, palette_, colours_)
{
    // A window whose client area is on a multiple of 4 screen pixels, so its border is 12.
    LayoutEvent size;
    // The view's size in fields is turned into the client size the game would give a window
    // showing that many fields.
    size.clientWidth = clientWidthForView(viewWidth);
    size.clientHeight = clientHeightForView(viewHeight);
    view_.layOut(size);
}

void HeadlessWindow::showGame(const GameState& g, const SimSettings& settings, GameClock& clock,
                              RandomState& random, const std::int32_t& demoMode, const std::int32_t& perfDisplay)
{
    // emplace destroys any earlier play field before building the new one, so the view always
    // shows the latest game.
    playField_.emplace(g, settings, clock, random, demoMode, perfDisplay);
    view_.showGame(g, settings, *playField_);
}

} // namespace zx
