/*
 * GameView keeps non-owning pointers to the shown game, its settings and its play-field renderer.
 * showGame sets all three together and showStartScreen clears all three, so a non-null game_ means
 * the other two are set as well. paintWindow passes them to PaintWindow as a RunningGame, or
 * passes null to paint the start screen. The start-screen mouse handlers act only while no game is
 * shown, and the tick's draw methods only while one is. Both also need the back buffer, which
 * exists only after the first layout; until then, input and drawing are dropped.
 */
#include "game/view/game_view.h"

#include "game/view/status_panel.h"

namespace zx {

GameView::GameView(const Sheet& sheet, const Palette& gamePalette, const SystemColoursPort& colours)
    : window_(sheet, gamePalette), colours_(colours)
{
}

void GameView::showGame(const GameState& game, const SimSettings& settings, PlayFieldRenderer& playField)
{
    game_ = &game;
    settings_ = &settings;
    playField_ = &playField;
}

void GameView::showStartScreen()
{
    game_ = nullptr;
    settings_ = nullptr;
    playField_ = nullptr;
}

void GameView::paintWindow(bool erase)
{
    if (game_ != nullptr) {
        // settings_ and playField_ are dereferenced unchecked; showGame sets them whenever it sets
        // game_.
        const RunningGame running{*game_, *settings_, *playField_};
        PaintWindow(window_, colours_.systemColours(), erase, &running);
    } else {
        PaintWindow(window_, colours_.systemColours(), erase, nullptr);
    }
}

void GameView::startMouseMove(std::int32_t x, std::int32_t y)
{
    if (game_ == nullptr && window_.hasBackBuffer) StartMouseMove(window_.surfaces(), window_.buttons, x, y);
}

void GameView::startButtonDown(std::int32_t x, std::int32_t y, StartScreenPort& port)
{
    if (game_ == nullptr && window_.hasBackBuffer) StartButtonDown(window_.surfaces(), window_.buttons, port, x, y);
}

void GameView::startButtonUp(std::int32_t x, std::int32_t y, StartScreenPort& port)
{
    if (game_ == nullptr && window_.hasBackBuffer) StartButtonUp(window_.surfaces(), window_.buttons, port, x, y);
}

void GameView::drawPlayField()
{
    if (canDrawGame()) playField_->renderPlayField(window_.surfaces());
}

void GameView::drawLivesBox()
{
    if (canDrawGame()) DrawLivesBox(window_.surfaces(), *game_);
}

void GameView::drawScoreBox()
{
    if (canDrawGame()) DrawScoreBox(window_.surfaces(), *game_);
}

void GameView::drawKeySlot(std::int32_t colour)
{
    if (canDrawGame()) DrawKeySlot(window_.surfaces(), *game_, colour);
}

void GameView::drawTimeBox()
{
    if (canDrawGame()) DrawTimeBox(window_.surfaces(), *game_, *settings_);
}

void GameView::drawItemsBox()
{
    if (canDrawGame()) DrawItemsBox(window_.surfaces(), *game_);
}

void GameView::drawMissionBox()
{
    if (canDrawGame()) DrawMissionBox(window_.surfaces(), *game_, *settings_);
}

} // namespace zx
