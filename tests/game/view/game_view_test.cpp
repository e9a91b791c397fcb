/*
 * Checks GameView, which paints a game into an indexed window surface as ticks arrive through
 * runTick with the view as driver. CountingPlayField stands in for the play field renderer: it
 * counts calls and fills a 32×32 mark at the border offset. The fixture lays out the 576×432
 * start-up window and fills the surface with Untouched before each check. A test then sees which
 * boxes a tick redrew by finding pixels that changed. The tests cover the start screen, the boxes
 * flagged by one tick, the time box, DispFrames, and the mouse while the game or the start screen
 * shows.
 */
#include <gtest/gtest.h>

#include "game/sim/tick.h"
#include "game/view/game_view.h"
#include "tests/game/view/view_fixture.h"
#include "tests/support/level_builder.h"
#include "tests/support/sim_harness.h"

namespace zx {
namespace {

using test::allPixels;
using test::shows;
using test::Untouched;

class CountingPlayField final : public PlayFieldRenderer {
public:
    void renderPlayField(const ViewSurfaces& v) override
    {
        ++calls;
        // Drawing at (m, m) puts the mark at 12..43 in both directions with the fixture's border
        // of 12, the square onlyPlayField leaves out.
        FillRect(v.surface, v.layout.m, v.layout.m, 32, 32, Mark);
    }
    static constexpr std::uint8_t Mark = 77;
    int calls = 0;
};

// The start-up window showing a game on a small floor level, Pelko at (1, 1) facing right, a
// key of colour 4 on the field to his right.
class GameViewTest : public ::testing::Test {
protected:
    // The layout event gives no screen x, so it is 0, and frameBorder(0) gives the border of 12
    // the pixel checks assume.
    GameViewTest() : h(makeLevel()) { view.layOut({true, WindowSize::Restored, 576, 432}); }

    static Level makeLevel()
    {
        Level level = test::floorLevel(6, 3);
        test::putPlayerStart(level, 1, 1, DirRight);
        test::putItem(level, 2, 1, ItemKey, 4);
        return level;
    }

    void tick()
    {
        TickContext t = h.context();
        TickDrivers drivers{view};
        runTick(t, drivers);
    }

    // Refilling with Untouched makes drawn and onlyPlayField see only what was painted since this
    // call.
    void clear() { view.window().surface.pixels.fill(Untouched); }
    const IndexedImage& screen() { return view.window().surface.pixels; }
    bool drawn(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t hgt)
    {
        return !allPixels(screen(), x, y, w, hgt, Untouched);
    }
    // Whether anything but the play field's mark was drawn.
    bool onlyPlayField()
    {
        auto& pixels = view.window().surface.pixels;
        for (std::int32_t y = 0; y < pixels.height(); ++y)
            for (std::int32_t x = 0; x < pixels.width(); ++x) {
                // These bounds match the mark's square only while the border is 12.
                const bool inMark = x >= 12 && x < 44 && y >= 12 && y < 44;
                if (!inMark && pixels.at(x, y) != Untouched) return false;
            }
        return true;
    }

    test::SimHarness h;
    ClassicSystemColoursPort colours;
    GameView view{test::testSheet(), test::testGamePalette(), colours};
    CountingPlayField playField;
};

TEST_F(GameViewTest, TicksDrawNothingWhileTheStartScreenShows)
{
    clear();
    // showGame was never called, so thirty ticks leave every pixel untouched and never reach the
    // play field.
    for (int i = 0; i < 30; ++i) tick();
    EXPECT_TRUE(allPixels(screen(), 0, 0, 576, 432, Untouched));
    EXPECT_EQ(playField.calls, 0);
}

TEST_F(GameViewTest, ATickDrawsThePlayFieldAndOnlyTheFlaggedBoxes)
{
    view.showGame(h.g, h.settings, playField);
    // Painting the whole window once draws the play field for the first call, before the per-tick
    // checks start.
    view.paintWindow(true);
    EXPECT_EQ(playField.calls, 1);
    clear();

    // Well within the first second of game time, so the time box stays as it is.
    h.input.keyRight = true;
    std::int32_t ticks = 0;
    // The key lies one field to the right; the cap of 20 ticks keeps the loop finite if it is
    // never taken.
    while (h.g.keys[4] == 0 && ticks < 20) {
        clear();
        tick();
        ++ticks;
        if (h.g.keys[4] == 0) {
            EXPECT_TRUE(onlyPlayField()) << "tick " << ticks;
        }
    }
    ASSERT_EQ(h.g.keys[4], 1);
    // One play field call from the full paint plus one per tick.
    EXPECT_EQ(playField.calls, 1 + ticks);
    // The tick that picked up the key redrew its slot (slot 4: x 392, 78 wide) and nothing else of
    // the panel but what it flagged.
    EXPECT_TRUE(shows(screen(), 392 + 15 + 36, 397, sheet::keySlotDigit(1, 4), false));
    // Slot 0 starts at x 12 and is 79 wide in the start-up layout; it holds no key, so the tick
    // must leave it alone.
    EXPECT_FALSE(drawn(12, 390, 79, 30)) << "slot 0";
    EXPECT_FALSE(drawn(422, 12, 142, 80)) << "logo";
}

TEST_F(GameViewTest, TheTimeBoxFollowsWholeSecondsOfGameTime)
{
    view.showGame(h.g, h.settings, playField);
    for (int i = 1; i <= 21; ++i) {
        clear();
        tick();
        // 48 ms a tick: the 21st tick reaches 1008 ms.
        EXPECT_EQ(drawn(422, 184, 142, 34), i == 21) << "tick " << i;
    }
    EXPECT_TRUE(test::showsText(screen(), 434, 196, "00:01"));
}

TEST_F(GameViewTest, DispFramesThinsOutThePlayField)
{
    view.showGame(h.g, h.settings, playField);
    // Set after showGame and before the ticks, so nine ticks draw the play field only on every
    // third one.
    h.settings.DispFrames = 3;
    for (int i = 0; i < 9; ++i) tick();
    EXPECT_EQ(playField.calls, 3);
}

TEST_F(GameViewTest, BackToTheStartScreen)
{
    view.showGame(h.g, h.settings, playField);
    view.showStartScreen();
    EXPECT_FALSE(view.showsGame());
    view.paintWindow(true);
    // After showStartScreen a full paint shows the start picture at (28, 28) and never reaches the
    // play field.
    EXPECT_EQ(playField.calls, 0);
    EXPECT_TRUE(shows(screen(), 28, 28, sheet::StartPicture, false));

    NullStartScreenPort port;
    view.startButtonDown(480, 12 + 52 + 10, port);
    EXPECT_EQ(view.window().buttons, (StartButtons{1, StartPressed}));
}

TEST_F(GameViewTest, WhileAGameShowsTheMouseIsNotTheStartScreens)
{
    view.showGame(h.g, h.settings, playField);
    NullStartScreenPort port;
    // The same point that presses a button on the start screen leaves the buttons untouched while
    // a game shows.
    view.startMouseMove(480, 12 + 52 + 10);
    view.startButtonDown(480, 12 + 52 + 10, port);
    EXPECT_EQ(view.window().buttons, (StartButtons{}));
}

TEST(GameView, NothingIsDrawnBeforeTheFirstLayout)
{
    test::SimHarness h(test::floorLevel(3, 3));
    ClassicSystemColoursPort colours;
    GameView view{test::testSheet(), test::testGamePalette(), colours};
    CountingPlayField playField;
    view.showGame(h.g, h.settings, playField);
    TickContext t = h.context();
    TickDrivers drivers{view};
    for (int i = 0; i < 25; ++i) runTick(t, drivers);
    view.paintWindow(true);
    EXPECT_EQ(playField.calls, 0);
    // Without a layout the surface has width 0, so neither ticks nor a full paint draw anything.
    EXPECT_EQ(view.surface().width(), 0);
}

} // namespace
} // namespace zx
