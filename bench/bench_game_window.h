#pragma once
// A game window for benchmarks: a sheet, palette and level full of sprites, a game a few ticks in,
// and the view that draws it at a given client size.

#include <vector>

#include "common/gfx/client_surface.h"
#include "common/gfx/sheet_map.h"
#include "common/level/direction.h"
#include "common/level/random.h"
#include "game/sim/play_session.h"
#include "game/view/game_play_field.h"
#include "game/view/game_view.h"
#include "game/view/status_panel.h"

namespace zx::bench {

// A sheet of the full size whose pixels vary, with transparent (0) margins in runs as drawn
// pictures have them: in every 32-pixel column band the 5 pixels on either side, and in every
// 16-pixel row band the top 3 rows.
inline Sheet marginedSheet()
{
    Sheet sheet(sheet::MinWidth, sheet::MinHeight);
    for (std::int32_t y = 0; y < sheet.height(); ++y)
        for (std::int32_t x = 0; x < sheet.width(); ++x) {
            const bool margin = x % 32 < 5 || x % 32 >= 27 || y % 16 < 3;
            sheet.at(x, y) = margin ? 0 : static_cast<std::uint8_t>(1 + (x * 7 + y * 13) % 255);
        }
    return sheet;
}

inline Palette benchPalette()
{
    Palette p{};
    for (std::size_t i = 0; i < 256; ++i)
        p[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3), 0};
    return p;
}

// A floor level with walls, animated items on most fields and a robot on every third field of
// every third row around the player, so the view is full of sprites.
inline Level benchLevel()
{
    constexpr std::int32_t Size = 40;
    Level level = makeEmptyLevel(Size, Size);
    RandomState layout;
    seedRandom(layout, 7);
    for (std::int32_t y = 0; y < Size; ++y)
        for (std::int32_t x = 0; x < Size; ++x) {
            Cell& c = fieldCell(level, x, y);
            const bool border = x == 0 || y == 0 || x == Size - 1 || y == Size - 1;
            const std::int32_t r = nextRandom(layout) % 100;
            setGroundType(c, border || r < 8 ? GroundWall : GroundFloor);
            if (border || r < 8) continue;
            const std::uint32_t items[] = {ItemKey,    ItemDiamond,   ItemHeart,  ItemBomb,
                                           ItemNumber, ItemRepairSet, ItemPadlock};
            if (r < 60) {
                setItemKind(c, items[r % 7]);
                setItemAttr(c, static_cast<std::uint32_t>(r % 2));
            }
            if (x % 3 == 0 && y % 3 == 0) {
                c = Cell{GroundFloor} << 4;
                Cell& actor = actorCell(level, x, y);
                setActorKind(actor, ActorPinkRobot + static_cast<std::uint32_t>((x + y) % 3));
                setActorDir(actor, static_cast<std::uint32_t>((x / 3) % 4));
            }
        }
    Cell& start = fieldCell(level, 20, 20);
    start = (Cell{GroundFloor} << 4) | makeItem(ItemStart, 0, DirDown);
    Cell& startActor = actorCell(level, 20, 20);
    startActor = 0;
    setActorKind(startActor, ActorPlayerStart);
    level.mission = makeMission(MissionCollectDiamonds, 3, 10);
    level.timeLimitMs = 300000;
    return level;
}

// A game a few ticks in (robots walking), shown in a window of the given client size.
struct BenchWindow {
    Sheet sheet = marginedSheet();
    Palette palette = benchPalette();
    ClassicSystemColoursPort colours;
    PlaySession play;
    std::int32_t demoMode = 0;
    std::int32_t perfDisplay = 1;
    GameView view{sheet, palette, colours};
    GamePlayField playField{play.game, play.settings, play.clock, play.random, demoMode, perfDisplay};

    BenchWindow(std::int32_t clientWidth, std::int32_t clientHeight)
    {
        GameState& g = play.game;
        g.level = benchLevel();
        seedRandom(play.random, 1);
        play.startLevel();
        g.keys = {1, 0, 12, 3, 0, 7};
        g.bombs = 2;
        g.repairSets = 1;
        TickContext t = play.context();
        TickOutputPort none;
        TickDrivers drivers{none};
        for (int i = 0; i < 5; ++i) runTick(t, drivers);

        view.layOut({true, WindowSize::Restored, clientWidth, clientHeight});
        view.showGame(play.game, play.settings, playField);
        view.paintWindow(true);
    }

    void drawFrame()
    {
        ++play.game.tickCount;
        view.drawPlayField();
        view.drawLivesBox();
        view.drawScoreBox();
        view.drawTimeBox();
        view.drawItemsBox();
        view.drawMissionBox();
        for (std::int32_t i = 0; i < 6; ++i) view.drawKeySlot(i);
    }
};

} // namespace zx::bench
