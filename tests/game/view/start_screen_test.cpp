/*
 * Tests the start screen's view code against pixels read from the test sheet. It checks the hit
 * test that maps window points to menu items 1..6 and the drawing of the menu, its highlight, the
 * start picture on its backdrop and the notice line. It also drives the button state machine
 * through StartMouseMove, StartButtonDown and StartButtonUp, with a recording port that logs
 * capture, release and posted commands. Helpers rebuild each highlight's expected pixels and skip
 * those that menu text covers. The StartButtonsTest fixture keeps one window, button state and
 * port across each test's calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/view/start_screen.h"
#include "tests/game/view/view_fixture.h"

namespace zx {
namespace {

using test::allPixels;
using test::shows;
using test::showsTextCentred;
using test::Untouched;

// ---- Hit test -----------------------------------------------------------------------------------

// The start-up window: rx 410, rw 166, rh 376, so the column is x 438..547 and row r = y - 61.
TEST(StartHitTest, RowsAndColumnOfEachItem)
{
    // The cases cover the first and last row of each item and the rows between items. Items 1–3
    // are 48 rows tall (e.g. r 0..47), items 4–6 are 28 rows tall (e.g. r 153..180), and each gap
    // is 3 rows.
    const WindowLayout l = computeLayout(576, 432, 12);
    struct Case {
        std::int32_t r;
        std::int32_t item;
    };
    for (const Case c : {Case{-1, 0},  Case{0, 1},   Case{47, 1},  Case{48, 0},  Case{50, 0},  Case{51, 2},
                         Case{98, 2},  Case{99, 0},  Case{101, 0}, Case{102, 3}, Case{149, 3}, Case{150, 0},
                         Case{152, 0}, Case{153, 4}, Case{180, 4}, Case{181, 0}, Case{183, 0}, Case{184, 5},
                         Case{211, 5}, Case{212, 0}, Case{214, 0}, Case{215, 6}, Case{242, 6}, Case{243, 0}}) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        // Both column edges must hit and the pixels one outside them must miss, on every row
        // including the gap rows.
        EXPECT_EQ(startHitTest(l, 438, 61 + c.r), c.item);
        EXPECT_EQ(startHitTest(l, 547, 61 + c.r), c.item);
        EXPECT_EQ(startHitTest(l, 437, 61 + c.r), 0);
        EXPECT_EQ(startHitTest(l, 548, 61 + c.r), 0);
    }
}

// With the smaller window the column moves to x 307..416 and row 0 to y 13; 13 + 242 is item 6's
// last row, as in the larger window.
TEST(StartHitTest, FollowsTheSmallestWindow)
{
    // rx 282, rw 160: e = 295, column 307..416; rh 280: r = y - 4 - 9.
    const WindowLayout l = computeLayout(442, 332, 12);
    // Item 1's first row at the column's left edge.
    EXPECT_EQ(startHitTest(l, 307, 13), 1);
    EXPECT_EQ(startHitTest(l, 416, 13 + 242), 6);
    EXPECT_EQ(startHitTest(l, 306, 13), 0);
    EXPECT_EQ(startHitTest(l, 417, 13), 0);
}

// ---- Menu ---------------------------------------------------------------------------------------

// In the start-up window the menu is shown at (422, 12); y0 = 52, texts centred on x 422 + 71, and
// the highlight is drawn at x 438 (rx + 12 + 16).
constexpr std::int32_t MenuLeft = 422;
constexpr std::int32_t MenuTop = 12;
constexpr std::int32_t Y0 = 52;

// Window row of the highlight's top edge for item 1..6.
std::int32_t highlightTop(std::int32_t item)
{
    // Worked values: item 1 gives 12 + 52 - 3 = 61 and item 4 gives 12 + 52 + 150 = 214 = 61 +
    // 153. Both match the first rows the hit test gives those items.
    return MenuTop + (item <= 3 ? Y0 + 51 * (item - 1) - 3 : Y0 + 150 + 31 * (item - 4));
}

// The menu's text lines: row below y0 and text.
const std::vector<std::pair<std::int32_t, const char*>>& menuLines()
{
    static const std::vector<std::pair<std::int32_t, const char*>> lines{
        {0, "New"},        {20, "Game"},         {51, "Start"}, {71, "At Level ..."}, {102, "Load"},
        {122, "Game ..."}, {153, "High Scores"}, {184, "Help"}, {215, "Exit"}};
    return lines;
}

// The window pixels the menu's texts cover (they are drawn over the highlight).
bool coveredByText(std::int32_t x, std::int32_t y)
{
    for (const auto& [dy, text] : menuLines()) {
        // Text starts at the centre x 493 minus half its width rounded up, then each glyph
        // advances gx by its own width.
        std::int32_t gx = MenuLeft + 71 - (fontTextWidth(text) + 1) / 2;
        const std::int32_t gy = MenuTop + Y0 + dy;
        for (const char c : std::string_view(text)) {
            const Glyph& g = glyphOf(c);
            // A pixel counts as covered only where the glyph's sheet pixel is non-zero.
            if (x >= gx && x < gx + g.width && y >= gy && y < gy + GlyphHeight &&
                test::testSheetPixel(g.x + x - gx, g.y + y - gy) != 0)
                return true;
            gx += g.width;
        }
    }
    return false;
}

// Whether the window shows item's highlight in one of its looks (0 normal, 110 pressed), except
// where a text covers it.
bool showsHighlight(const IndexedImage& screen, std::int32_t item, std::int32_t sx)
{
    const std::int32_t top = highlightTop(item);
    // Items 1–3 are 4 + 4 × 10 + 4 = 48 rows and items 4–6 are 4 + 2 × 10 + 4 = 28 rows, the same
    // heights the hit test uses.
    const std::int32_t middles = item <= 3 ? 4 : 2;
    // Sheet row of each of the highlight's rows.
    std::vector<std::int32_t> rows;
    // Sheet rows 867..870 are the top edge, 871..880 a middle band repeated `middles` times, and
    // 881..884 the bottom edge.
    for (std::int32_t r = 0; r < 4; ++r) rows.push_back(867 + r);
    for (std::int32_t k = 0; k < middles; ++k)
        for (std::int32_t r = 0; r < 10; ++r) rows.push_back(871 + r);
    for (std::int32_t r = 0; r < 4; ++r) rows.push_back(881 + r);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const std::int32_t y = top + static_cast<std::int32_t>(j);
        // 110 columns, the width of the column x 438..547; sx selects the look's left edge on the
        // sheet.
        for (std::int32_t i = 0; i < 110; ++i) {
            const std::uint8_t expected = test::testSheetPixel(sx + i, rows[j]);
            // Zero sheet pixels are skipped, so the check tests only the highlight's non-zero
            // pixels.
            if (expected == 0 || coveredByText(438 + i, y)) continue;
            if (screen.at(438 + i, y) != expected) return false;
        }
    }
    return true;
}

// Which highlight the window shows: 0 none, else item × 10 + (1 normal, 2 pressed).
std::int32_t shownHighlight(const IndexedImage& screen)
{
    std::int32_t found = 0;
    for (std::int32_t item = 1; item <= 6; ++item) {
        // Each match appends two decimal digits, so one highlight gives e.g. 41. Two matches would
        // give a four-digit value such as 1122, which no expectation equals, so any doubled
        // highlight fails.
        if (showsHighlight(screen, item, 0)) found = found * 100 + item * 10 + 1;
        if (showsHighlight(screen, item, 110)) found = found * 100 + item * 10 + 2;
    }
    return found;
}

TEST(DrawStartMenu, TextsOnThePanelBackground)
{
    WindowView w = test::makeWindow(576, 432);
    // An empty state highlights nothing, so only texts and panel should appear.
    DrawStartMenu(w.surfaces(), {});
    const IndexedImage& screen = w.surface.pixels;
    const std::int32_t cx = MenuLeft + 71;
    // The second line of a button overlaps the first one's two bottom rows.
    const std::set<std::int32_t> overlapped{0, 51, 102};
    for (const auto& [dy, text] : menuLines())
        EXPECT_TRUE(showsTextCentred(screen, cx, MenuTop + Y0 + dy, text, overlapped.count(dy) ? 20 : GlyphHeight))
            << text;
    EXPECT_EQ(shownHighlight(screen), 0);
    // The menu covers (rw - 24) × (rh - 24) and nothing more.
    EXPECT_FALSE(allPixels(screen, MenuLeft, MenuTop, 142, 352, Untouched));
    EXPECT_TRUE(allPixels(screen, MenuLeft + 142, MenuTop, 1, 352, Untouched));
    EXPECT_TRUE(allPixels(screen, MenuLeft, MenuTop + 352, 142, 1, Untouched));
    // The menu's top-left 32 × 24 pixels must match the sheet at (288, 608).
    EXPECT_TRUE(shows(screen, MenuLeft, MenuTop, {288, 608, 32, 24}, false));
}

TEST(DrawStartMenu, HighlightLooks)
{
    struct Case {
        std::int32_t item;
        std::int32_t state;
        std::int32_t shown;
    };
    // Pressed gives the pressed look (x 2), hovering and pressed-away give the normal look (x 1).
    // Idle and the out-of-range items 0 and 7 give no highlight.
    for (const Case c : {Case{1, StartHovering, 11}, Case{2, StartPressed, 22}, Case{3, StartPressedAway, 31},
                         Case{4, StartHovering, 41}, Case{5, StartPressed, 52}, Case{6, StartPressedAway, 61},
                         Case{3, StartIdle, 0}, Case{0, StartHovering, 0}, Case{7, StartHovering, 0}}) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " state " + std::to_string(c.state));
        WindowView w = test::makeWindow(576, 432);
        DrawStartMenu(w.surfaces(), {c.item, c.state});
        EXPECT_EQ(shownHighlight(w.surface.pixels), c.shown);
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

class RecordingStartPort final : public StartScreenPort {
public:
    // Each port call is stored as text in call order, so tests compare whole sequences.
    std::vector<std::string> calls;
    void setCapture() override { calls.push_back("capture"); }
    void releaseCapture() override { calls.push_back("release"); }
    void postCommand(std::int32_t id) override { calls.push_back("post " + std::to_string(id)); }
};

class StartButtonsTest : public ::testing::Test {
protected:
    // Window points: inside the column, on a given item's rows; and a point off every button.
    static constexpr std::int32_t X = 480;
    // 10 rows below the highlight top lies inside every item, whether 28 or 48 rows tall.
    static std::int32_t yOf(std::int32_t item) { return highlightTop(item) + 10; }
    // x 300 is left of the column's first pixel, 438.
    static constexpr std::int32_t OffX = 300;

    std::int32_t highlight() const { return shownHighlight(w.surface.pixels); }
    bool redrawn()
    {
        // Reports whether any menu pixel changed since the last reset, then refills the surface so
        // the next check sees only later drawing.
        const bool drawn = !allPixels(w.surface.pixels, MenuLeft, MenuTop, 142, 352, Untouched);
        w.surface.pixels.fill(Untouched);
        return drawn;
    }

    WindowView w = test::makeWindow(576, 432);
    ViewSurfaces v = w.surfaces();
    StartButtons buttons;
    RecordingStartPort port;
};

TEST_F(StartButtonsTest, HoveringHighlightsTheItemUnderThePointer)
{
    StartMouseMove(v, buttons, X, yOf(4));
    EXPECT_EQ(buttons, (StartButtons{4, StartHovering}));
    EXPECT_EQ(highlight(), 41);
    EXPECT_TRUE(redrawn());

    StartMouseMove(v, buttons, X + 1, yOf(4) + 1); // same item: nothing to redraw
    EXPECT_FALSE(redrawn());

    // Leaving every item returns to idle and removes the highlight without any port call.
    StartMouseMove(v, buttons, OffX, yOf(4));
    EXPECT_EQ(buttons, (StartButtons{0, StartIdle}));
    EXPECT_EQ(highlight(), 0);
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(port.calls.empty());
}

TEST_F(StartButtonsTest, PressMoveOffAndBackThenReleasePosts)
{
    // A press on an item captures the mouse and shows the pressed look.
    StartButtonDown(v, buttons, port, X, yOf(5));
    EXPECT_EQ(buttons, (StartButtons{5, StartPressed}));
    EXPECT_EQ(highlight(), 52);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"capture"}));

    StartMouseMove(v, buttons, X, yOf(6)); // onto another item: the pressed one keeps the highlight
    EXPECT_EQ(buttons, (StartButtons{5, StartPressedAway}));
    EXPECT_EQ(highlight(), 51);

    StartMouseMove(v, buttons, X, yOf(5));
    EXPECT_EQ(buttons, (StartButtons{5, StartPressed}));
    EXPECT_EQ(highlight(), 52);

    // Release over the pressed item gives release before the post; item 5 posts 301.
    StartButtonUp(v, buttons, port, X, yOf(5));
    EXPECT_EQ(port.calls, (std::vector<std::string>{"capture", "release", "post 301"}));
    // After posting, the pointer is still over item 5, so it stays hovered with the normal look.
    EXPECT_EQ(buttons, (StartButtons{5, StartHovering}));
    EXPECT_EQ(highlight(), 51);
}

TEST_F(StartButtonsTest, ReleasingAwayPostsNothingAndClearsTheHighlight)
{
    StartButtonDown(v, buttons, port, X, yOf(1));
    // Moving off keeps item 1 as the pressed item, now pressed-away.
    StartMouseMove(v, buttons, OffX, 10);
    EXPECT_EQ(buttons, (StartButtons{1, StartPressedAway}));
    StartButtonUp(v, buttons, port, OffX, 10);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"capture", "release"}));
    EXPECT_EQ(buttons, (StartButtons{0, StartIdle}));
    EXPECT_EQ(highlight(), 0);
    EXPECT_TRUE(redrawn());
}

TEST_F(StartButtonsTest, ReleasingOverAnotherButtonPostsNothing)
{
    StartButtonDown(v, buttons, port, X, yOf(2));
    // Press on item 2 and release over item 3 with no move between; the release alone must not
    // post.
    StartButtonUp(v, buttons, port, X, yOf(3));
    EXPECT_EQ(port.calls, (std::vector<std::string>{"capture", "release"}));
    EXPECT_EQ(buttons, (StartButtons{0, StartIdle}));
}

TEST_F(StartButtonsTest, EveryButtonPostsItsCommand)
{
    // Indexed by item - 1: item 1 posts 101 through item 6 posting 120.
    const std::vector<std::int32_t> commands{101, 102, 103, 110, 301, 120};
    for (std::int32_t item = 1; item <= 6; ++item) {
        // buttons is not reset; each release over its item leaves it hovered, and the next press
        // starts from there.
        port.calls.clear();
        StartButtonDown(v, buttons, port, X, yOf(item));
        StartButtonUp(v, buttons, port, X, yOf(item));
        EXPECT_EQ(port.calls.back(), "post " + std::to_string(commands[static_cast<std::size_t>(item - 1)]));
    }
}

TEST_F(StartButtonsTest, PressingBesideTheButtonsDoesNothing)
{
    // Hover item 2, then clear the surface so only the press's drawing is checked.
    StartMouseMove(v, buttons, X, yOf(2));
    redrawn();
    // A press off the column resets the state to idle but draws nothing and captures nothing.
    StartButtonDown(v, buttons, port, OffX, yOf(2));
    EXPECT_EQ(buttons, (StartButtons{0, StartIdle}));
    EXPECT_FALSE(redrawn());
    // The release over item 2 then posts nothing, because no press started on it.
    StartButtonUp(v, buttons, port, X, yOf(2));
    EXPECT_TRUE(port.calls.empty());
    EXPECT_FALSE(redrawn());
}

// ---- Start picture and notice -------------------------------------------------------------------

TEST(DrawStartPicture, CentredOnTheDiagonalBackdrop)
{
    struct Case {
        std::int32_t clientHeight;
        SheetRect picture;
        std::int32_t top; // window row of the picture
    };
    // 12 × 11: the whole picture; 12 × 10: its middle 288 rows. Both 16 pixels into the area.
    for (const Case c : {Case{432, sheet::StartPicture, 28}, Case{400, sheet::StartPictureShort, 28}}) {
        SCOPED_TRACE(c.clientHeight);
        WindowView w = test::makeWindow(576, c.clientHeight);
        // 99 is the colour the test expects on the outline.
        DrawStartPicture(w.surfaces(), 99);
        const IndexedImage& screen = w.surface.pixels;
        // x 28 is the area's left edge 12 plus 16; both heights place the picture at row 28.
        EXPECT_TRUE(shows(screen, 28, c.top, c.picture, false));
        // The white outline one pixel outside the picture.
        EXPECT_TRUE(allPixels(screen, 27, c.top - 1, c.picture.w + 2, 1, 99));
        EXPECT_TRUE(allPixels(screen, 27, c.top + c.picture.h, c.picture.w + 2, 1, 99));
        EXPECT_TRUE(allPixels(screen, 27, c.top - 1, 1, c.picture.h + 2, 99));
        EXPECT_TRUE(allPixels(screen, 28 + c.picture.w, c.top - 1, 1, c.picture.h + 2, 99));
        // The backdrop: row 0 starts with the strip, row 16 with the strip shifted 16 pixels left,
        // row 112 (7 × 16) with it unshifted again.
        EXPECT_TRUE(shows(screen, 12, 12, {440, 608, 15, 15}, false));
        EXPECT_TRUE(shows(screen, 12, 28, {456, 608, 15, 16}, false));
        EXPECT_TRUE(shows(screen, 12, 12 + 112, {440, 608, 15, 16}, false));
        EXPECT_TRUE(
            shows(screen, 12 + 370, 12 + 16, {490, 608, 12, 16}, false)); // the strip from x 320 (-16 + 3 × 112)
        // Exactly the play-field area is shown.
        EXPECT_TRUE(allPixels(screen, 11, 12, 1, 32 * w.layout.viewHeight, Untouched));
        EXPECT_TRUE(allPixels(screen, 12 + 384, 12, 1, 32 * w.layout.viewHeight, Untouched));
        EXPECT_TRUE(allPixels(screen, 12, 12 + 32 * w.layout.viewHeight, 384, 1, Untouched));
    }
}

TEST(DrawStartPicture, SmallViewsStretchThePicture)
{
    struct Case {
        std::int32_t clientWidth;
        std::int32_t clientHeight;
        SheetRect picture;
    };
    for (const Case c : {Case{544, 432, sheet::StartPicture},         // 11 × 11: 352 × 320 grown to 352 × 352
                         Case{544, 368, sheet::StartPictureShort},    // 11 × 9: 352 × 288 as it is
                         Case{442, 332, sheet::StartPictureShort},    // 8 × 8: shrunk to 256 × 256
                         Case{576, 368, sheet::StartPictureShort}}) { // 12 × 9
        WindowView w = test::makeWindow(c.clientWidth, c.clientHeight);
        SCOPED_TRACE(std::to_string(w.layout.viewWidth) + " x " + std::to_string(w.layout.viewHeight));
        DrawStartPicture(w.surfaces(), 99);
        // The play field's size in pixels.
        const std::int32_t W = 32 * w.layout.viewWidth, H = 32 * w.layout.viewHeight;
        std::int32_t wrong = 0;
        for (std::int32_t j = 0; j < H; ++j)
            for (std::int32_t i = 0; i < W; ++i) {
                // Each output pixel samples the source by integer scaling. For example, shrinking
                // 352 to 256 maps i = 3 to source column 3 × 352 / 256 = 4.
                const std::uint8_t expected =
                    test::testSheetPixel(c.picture.x + i * c.picture.w / W, c.picture.y + j * c.picture.h / H);
                // Mismatches are counted rather than asserted per pixel, so one expectation
                // reports the whole picture.
                if (w.surface.pixels.at(12 + i, 12 + j) != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(allPixels(w.surface.pixels, 12 + W, 12, 1, H, Untouched));
        EXPECT_TRUE(allPixels(w.surface.pixels, 12, 12 + H, W, 1, Untouched));
    }
}

TEST(DrawNoticeLine, CentredInTheBottomPanel)
{
    for (const auto& [width, height] : {std::pair{576, 432}, std::pair{442, 332}, std::pair{774, 568}}) {
        WindowView w = test::makeWindow(width, height);
        SCOPED_TRACE(width);
        const WindowLayout& l = w.layout;
        DrawNoticeLine(w.surfaces());
        const IndexedImage& screen = w.surface.pixels;
        EXPECT_TRUE(
            showsTextCentred(screen, 12 + (l.bw - 24) / 2 + 1, l.by + 12 + (l.slotHeight - 22) / 2, StartNotice));
        // The whole line fits even the smallest window.
        EXPECT_LE(fontTextWidth(StartNotice), l.bw - 24);
        // The column just right of the inner width and the row just below the slot stay untouched.
        EXPECT_TRUE(allPixels(screen, 12 + l.bw - 24, l.by + 12, 1, l.slotHeight, Untouched));
        EXPECT_TRUE(allPixels(screen, 12, l.by + 12 + l.slotHeight, l.bw - 24, 1, Untouched));
        // The panel's corner uses the same sheet area as the menu's, here only 2 rows high.
        EXPECT_TRUE(shows(screen, 12, l.by + 12, {288, 608, 32, 2}, false));
    }
}

} // namespace
} // namespace zx
