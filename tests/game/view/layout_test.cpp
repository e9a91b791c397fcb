/*
 * Checks the window layout arithmetic and layOutWindow. frameBorder picks a border m from the
 * client's screen x so that the play field lands on a four-pixel boundary of the screen.
 * computeLayout turns client size and m into the number of view fields, the right panel with its
 * logo height T and mission box M, the bottom panel, six key slots and a back buffer size.
 * clientWidthForView and clientHeightForView invert that for whole fields. layOutWindow applies
 * size and move events to a WindowView and keeps the previous layout while the window is
 * minimised.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/view/window_layout.h"
#include "game/view/window_view.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

TEST(FrameBorder, PutsThePlayFieldOnAFourPixelBoundaryOfTheScreen)
{
    struct Case {
        std::int32_t clientScreenX;
        std::int32_t m;
    };
    // m runs from 12 to 15 and makes x + m a multiple of four: 101 + 15 = 116 and -1 + 13 = 12.
    for (const Case c : {Case{100, 12}, Case{101, 15}, Case{102, 14}, Case{103, 13}, Case{-1, 13}, Case{-2, 14},
                         Case{-4, 12}, Case{0, 12}}) {
        SCOPED_TRACE(c.clientScreenX);
        EXPECT_EQ(frameBorder(c.clientScreenX), c.m);
    }
    // The remainder is 0 for negative x too, so checking against 0 covers both signs.
    for (std::int32_t x = -9; x <= 9; ++x) EXPECT_EQ((x + frameBorder(x)) % 4, 0) << x;
}

TEST(ComputeLayout, StartUpClientSize)
{
    // Fields are (576 - 2 × 12 - 156) / 32 = 12 across and (432 - 24 - 46) / 32 = 11 down, with
    // the right panel 166 wide from x 410 to the edge.
    const WindowLayout l = computeLayout(576, 432, 12);
    EXPECT_EQ(l.viewWidth, 12);
    EXPECT_EQ(l.viewHeight, 11);
    EXPECT_EQ(l.rx, 410);
    EXPECT_EQ(l.ry, 0);
    EXPECT_EQ(l.rw, 166);
    EXPECT_EQ(l.rh, 376);
    EXPECT_EQ(l.T, 88);
    EXPECT_EQ(l.M, 96);
    EXPECT_EQ(l.bx, 0);
    EXPECT_EQ(l.by, 378);
    EXPECT_EQ(l.bw, 576);
    EXPECT_EQ(l.bh, 54);
    // 576 - 104 = 472 = 6 × 78 + 4: the first four slots are a pixel wider.
    EXPECT_EQ(l.slotWidth, (std::array<std::int32_t, 6>{79, 79, 79, 79, 78, 78}));
    // Slots are 16 apart: 12 + 79 + 16 = 107, and 392 + 78 + 16 = 486.
    EXPECT_EQ(l.slotX, (std::array<std::int32_t, 6>{12, 107, 202, 297, 392, 486}));
    EXPECT_EQ(l.slotY, 390);
    EXPECT_EQ(l.slotHeight, 30);
    EXPECT_EQ(l.backBuffer, (BackBufferSize{556, 384}));
}

TEST(ComputeLayout, SmallestWindowHasNoLogo)
{
    // (442 - 24 - 156) / 32 and (332 - 24 - 46) / 32 both come to 8.
    const WindowLayout l = computeLayout(442, 332, 12);
    EXPECT_EQ(l.viewWidth, 8);
    EXPECT_EQ(l.viewHeight, 8);
    EXPECT_EQ(l.rx, 282);
    EXPECT_EQ(l.rw, 160);
    EXPECT_EQ(l.rh, 280);
    EXPECT_EQ(l.T, 0);
    EXPECT_EQ(l.M, 88);
    EXPECT_EQ(l.by, 282);
    EXPECT_EQ(l.bw, 442);
    EXPECT_EQ(l.bh, 50);
    // 442 - 104 = 338 = 6 × 56 + 2.
    EXPECT_EQ(l.slotWidth, (std::array<std::int32_t, 6>{57, 57, 56, 56, 56, 56}));
    // Two slots of 57, three of 56 and five gaps of 16 after the first slot's x of 12.
    EXPECT_EQ(l.slotX[5], 12 + 2 * 57 + 3 * 56 + 5 * 16);
    EXPECT_EQ(l.slotHeight, 26);
    // The bottom panel sets the width (442 - 2 - 20), the start picture the height.
    EXPECT_EQ(l.backBuffer, (BackBufferSize{420, 320}));
}

TEST(ComputeLayout, LargestWindowGetsTheCompactMissionBox)
{
    // (774 - 24 - 156) / 32 = 18 and (568 - 24 - 46) / 32 = 15, the largest view the round trip
    // below covers.
    const WindowLayout l = computeLayout(774, 568, 12);
    EXPECT_EQ(l.viewWidth, 18);
    EXPECT_EQ(l.viewHeight, 15);
    EXPECT_EQ(l.rx, 602);
    EXPECT_EQ(l.rw, 172);
    EXPECT_EQ(l.rh, 504);
    EXPECT_EQ(l.T, 88);
    // 504 - 88 - 192 = 224 is more than 110: the box falls back to 80, not 110.
    EXPECT_EQ(l.M, 80);
    EXPECT_EQ(l.by, 506);
    EXPECT_EQ(l.bh, 62);
    EXPECT_EQ(l.slotWidth, (std::array<std::int32_t, 6>{112, 112, 112, 112, 111, 111}));
    EXPECT_EQ(l.backBuffer, (BackBufferSize{752, 512}));
}

TEST(ComputeLayout, MissionBoxHeightAroundItsLimit)
{
    struct Case {
        std::int32_t clientHeight;
        std::int32_t m;
        std::int32_t rh;
        std::int32_t T;
        std::int32_t M;
    };
    for (const Case c : {Case{400, 12, 344, 0, 80},                               // no logo: 152 is too tall
                         Case{432, 12, 376, 88, 96}, Case{432, 15, 382, 88, 102}, // the tallest box the layout gives
                         Case{464, 12, 408, 88, 80},                              // 128 is too tall
                         Case{332, 12, 280, 0, 88}}) {
        SCOPED_TRACE(std::to_string(c.clientHeight) + " m " + std::to_string(c.m));
        // The width stays 576, so only the height and the border change the panel's height and its
        // boxes.
        const WindowLayout l = computeLayout(576, c.clientHeight, c.m);
        EXPECT_EQ(l.rh, c.rh);
        EXPECT_EQ(l.T, c.T);
        EXPECT_EQ(l.M, c.M);
    }
}

TEST(ComputeLayout, BorderWidensThePanelsNotTheView)
{
    const WindowLayout l = computeLayout(576, 432, 15);
    EXPECT_EQ(l.viewWidth, 12);  // (576 - 30 - 156) / 32 = 12
    EXPECT_EQ(l.viewHeight, 11); // (432 - 30 - 46) / 32
    EXPECT_EQ(l.rx, 416);
    EXPECT_EQ(l.rw, 160);
    EXPECT_EQ(l.by, 384);
}

TEST(ComputeLayout, ATinyClientStillShowsOneField)
{
    // The field counts are clamped to at least one, and the back buffer keeps a floor size even
    // for an empty client.
    const WindowLayout l = computeLayout(0, 0, 12);
    EXPECT_EQ(l.viewWidth, 1);
    EXPECT_EQ(l.viewHeight, 1);
    EXPECT_EQ(l.backBuffer, (BackBufferSize{352, 320}));
}

TEST(ClientSizeForView, GivesTheStartUpWindowForTwelveByEleven)
{
    EXPECT_EQ(clientWidthForView(12), StartClientWidth);
    EXPECT_EQ(clientHeightForView(11), StartClientHeight);
    // Every view size from 1×1 to 18×15 must come back unchanged from the client size computed for
    // it.
    for (std::int32_t w = 1; w <= 18; ++w)
        for (std::int32_t h = 1; h <= 15; ++h) {
            const WindowLayout l = computeLayout(clientWidthForView(w), clientHeightForView(h), 12);
            EXPECT_EQ(l.viewWidth, w);
            EXPECT_EQ(l.viewHeight, h);
        }
}

// ---- Laying out the window ---------------------------------------------------------------------

LayoutEvent sizeEvent(std::int32_t w, std::int32_t h, WindowSize kind = WindowSize::Restored,
                      std::int32_t screenX = 100)
{
    // Fields are the size flag, the window state, width, height and the client's screen x.
    return {true, kind, w, h, screenX};
}

// A move carries only the new screen x; the size flag is false and the width and height are left
// 0.
LayoutEvent moveEvent(std::int32_t screenX) { return {false, WindowSize::Restored, 0, 0, screenX}; }

class LayOutWindowTest : public ::testing::Test {
protected:
    WindowView w{test::testSheet(), test::testSheetColours()};
};

TEST_F(LayOutWindowTest, SizeRecomputesEverythingAndReturnsTheView)
{
    for (const WindowSize kind : {WindowSize::Restored, WindowSize::Maximized}) {
        const ViewFields view = layOutWindow(w, sizeEvent(576, 432, kind));
        EXPECT_EQ(view.width, 12);
        EXPECT_EQ(view.height, 11);
        EXPECT_EQ(w.layout, computeLayout(576, 432, 12));
        EXPECT_TRUE(w.hasBackBuffer);
        EXPECT_EQ(w.backBuffer.width(), 556);
        EXPECT_EQ(w.backBuffer.height(), 384);
        EXPECT_EQ(w.surface.width(), 576);
        EXPECT_EQ(w.surface.height(), 432);
    }
}

TEST_F(LayOutWindowTest, MinimisingTakesOnlyTheBorder)
{
    layOutWindow(w, sizeEvent(576, 432));
    const WindowLayout before = w.layout;
    // A minimised window reports 0×0 and a far-off screen x, yet the view keeps its 12×11 fields.
    const ViewFields view = layOutWindow(w, sizeEvent(0, 0, WindowSize::Minimized, -32000));
    EXPECT_EQ(view.width, 12);
    EXPECT_EQ(view.height, 11);
    EXPECT_EQ(w.layout.m, 12); // -32000 is on the grid
    EXPECT_EQ(w.layout, before);
    EXPECT_EQ(w.surface.width(), 576);

    // -32001 + 13 = -31988 is on the grid, so only the border follows the move.
    layOutWindow(w, sizeEvent(0, 0, WindowSize::Minimized, -32001));
    EXPECT_EQ(w.layout.m, 13);
    EXPECT_EQ(w.layout.viewWidth, before.viewWidth);
    EXPECT_EQ(w.layout.rx, before.rx) << "the panels wait for the window to come back";

    // Restoring recomputes everything with the border of 15 that screen x 101 asks for.
    layOutWindow(w, sizeEvent(576, 432, WindowSize::Restored, 101));
    EXPECT_EQ(w.layout, computeLayout(576, 432, 15));
}

TEST_F(LayOutWindowTest, MovingKeepsTheSizeAndFollowsTheFourPixelGrid)
{
    layOutWindow(w, sizeEvent(576, 432, WindowSize::Restored, 100));
    // Filling with 7 shows whether the move built a fresh back buffer or kept the old pixels.
    w.backBuffer.fill(7);
    layOutWindow(w, moveEvent(101));
    EXPECT_EQ(w.layout, computeLayout(576, 432, 15));
    EXPECT_EQ(w.backBuffer.width(), w.layout.backBuffer.width);
    EXPECT_EQ(w.backBuffer.height(), w.layout.backBuffer.height);
    EXPECT_NE(w.backBuffer.at(0, 0), 7) << "the back buffer is made anew";
}

TEST_F(LayOutWindowTest, ResizingKeepsWhatTheWindowShowedWhereTheSizesOverlap)
{
    layOutWindow(w, sizeEvent(576, 432));
    // (500, 400) falls outside the 442×332 surface that follows, so only the pixel at (100, 100)
    // can survive the shrink.
    w.surface.pixels.at(500, 400) = 33;
    w.surface.pixels.at(100, 100) = 44;
    layOutWindow(w, sizeEvent(442, 332));
    EXPECT_EQ(w.surface.width(), 442);
    EXPECT_EQ(w.surface.pixels.at(100, 100), 44);
}

} // namespace
} // namespace zx
