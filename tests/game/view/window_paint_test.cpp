#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/view/frames.h"
#include "game/view/window_view.h"
#include "tests/game/view/view_fixture.h"

namespace zx {
namespace {

using test::allPixels;
using test::shows;
using test::Untouched;

// ---- Pens and frames ----------------------------------------------------------------------------

TEST(FramePens, NearestOfAllEntriesWhilePlainColoursTakeTheStaticOnes)
{
    Palette palette = test::testGamePalette();
    palette[100] = {255, 255, 255, PC_NOCOLLAPSE}; // a file colour equal to the static white
    palette[120] = {130, 130, 130, PC_NOCOLLAPSE};
    SystemColours colours = ClassicSystemColours;
    colours.shadow = {131, 131, 131}; // nearer entry 120 than the static grey
    colours.buttonFace = {131, 131, 131};
    const FramePens pens = CreateFramePens(palette, colours);
    EXPECT_EQ(pens.light3d, 7);     // the static 192,192,192
    EXPECT_EQ(pens.highlight, 100); // a tie goes to the lowest index
    EXPECT_EQ(pens.shadow, 120);
    EXPECT_EQ(pens.darkShadow, 0);

    const PlainColours plain = plainColours(palette, colours);
    EXPECT_EQ(plain.black, 0);
    EXPECT_EQ(plain.white, 255);
    EXPECT_EQ(plain.background, 248); // the static grey, though entry 120 is nearer
}

TEST(FramePens, FollowTheUsersColours)
{
    const Palette palette = test::testGamePalette();
    SystemColours colours = ClassicSystemColours;
    colours.light3d = {255, 0, 0};
    colours.darkShadow = {0, 0, 255};
    colours.buttonFace = {0, 128, 128};
    const FramePens pens = CreateFramePens(palette, colours);
    EXPECT_EQ(palette[pens.light3d].rgb(), (Rgb{255, 0, 0}));
    EXPECT_EQ(palette[pens.darkShadow].rgb(), (Rgb{0, 0, 255}));
    EXPECT_EQ(plainColours(palette, colours).background, 6);
}

// Draws a frame on a small surface and returns it as text: '.' untouched, L light, H highlight,
// S shadow, D dark shadow.
std::vector<std::string> frameMap(bool raised, std::int32_t w, std::int32_t h)
{
    ClientSurface s(w + 2, h + 2, test::testGamePalette());
    const FramePens pens{1, 2, 3, 4};
    if (raised) DrawRaisedFrame(s, pens, 1, 1, w, h);
    else DrawSunkenFrame(s, pens, 1, 1, w, h);
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < s.height(); ++y) {
        std::string row;
        for (std::int32_t x = 0; x < s.width(); ++x) row += ".LHSD"[s.pixels.at(x, y)];
        rows.push_back(row);
    }
    return rows;
}

TEST(Frames, RaisedAndSunkenLines)
{
    EXPECT_EQ(frameMap(true, 6, 5), (std::vector<std::string>{
                                        "........",
                                        ".LLLLLD.",
                                        ".LHHHSD.",
                                        ".LH..SD.",
                                        ".LSSSSD.",
                                        ".DDDDDD.",
                                        "........",
                                    }));
    EXPECT_EQ(frameMap(false, 6, 5), (std::vector<std::string>{
                                         "........",
                                         ".SSSSSH.",
                                         ".SDDDLH.",
                                         ".SD..LH.",
                                         ".SLLLLH.",
                                         ".HHHHHH.",
                                         "........",
                                     }));
}

TEST(Frames, TinyFramesDrawOnlyTheLinesThatFit)
{
    EXPECT_EQ(frameMap(true, 2, 2), (std::vector<std::string>{"....", ".LD.", ".DD.", "...."}));
    EXPECT_EQ(frameMap(true, 1, 1), (std::vector<std::string>{"...", ".D.", "..."}));
}

// ---- Painting -----------------------------------------------------------------------------------

// The classic scheme with a button face of its own, so that the background shows apart from the
// 3-D light; and the colours the frames then take in the test palette.
constexpr SystemColours Colours{{0, 128, 128}, {192, 192, 192}, {255, 255, 255}, {128, 128, 128}, {0, 0, 0}};
constexpr std::uint8_t L = 7, H = 255, S = 248, D = 0, B = 6 /* background */;

// A play field that marks where and when it drew: the whole client area in one colour.
class MarkingPlayField final : public PlayFieldRenderer {
public:
    void renderPlayField(const ViewSurfaces& v) override
    {
        ++calls;
        FillRect(v.surface, 0, 0, v.surface.width(), v.surface.height(), Mark);
    }
    static constexpr std::uint8_t Mark = 77;
    int calls = 0;
};

struct Expect {
    std::int32_t at;
    std::uint8_t colour;
};

// Checks the colours along row y (or column x) at the given positions.
void expectRow(const IndexedImage& image, std::int32_t y, const std::vector<Expect>& expected)
{
    for (const Expect& e : expected) EXPECT_EQ(image.at(e.at, y), e.colour) << "x " << e.at << ", y " << y;
}
void expectColumn(const IndexedImage& image, std::int32_t x, const std::vector<Expect>& expected)
{
    for (const Expect& e : expected) EXPECT_EQ(image.at(x, e.at), e.colour) << "x " << x << ", y " << e.at;
}

TEST(PaintWindow, StartScreenFrames)
{
    WindowView w = test::makeWindow(576, 432);
    w.buttons = {3, StartPressed};
    PaintWindow(w, Colours, true, nullptr);
    const IndexedImage& screen = w.surface.pixels;

    // Across the middle: play-field frames, the black outline, the start picture's area, both
    // right-panel frames and the sunken frame around the menu.
    expectRow(screen, 200, {{0, L},   {1, H},   {2, B},   {8, B},   {9, S},   {10, D},  {11, D},  {396, D}, {397, L},
                            {398, H}, {399, B}, {405, B}, {406, S}, {407, D}, {408, B}, {409, B}, {410, L}, {411, H},
                            {412, B}, {413, B}, {414, L}, {415, H}, {416, B}, {419, B}, {420, S}, {421, D}, {564, L},
                            {565, H}, {566, B}, {569, B}, {570, S}, {571, D}, {572, B}, {573, B}, {574, S}, {575, D}});
    // Down the play field and the bottom panel with the sunken frame around the notice.
    expectColumn(screen, 200,
                 {{0, L},   {1, H},   {2, B},   {8, B},   {9, S},   {10, D},  {11, D},  {364, D}, {365, L},
                  {366, H}, {367, B}, {373, B}, {374, S}, {375, D}, {376, B}, {377, B}, {378, L}, {379, H},
                  {380, B}, {381, B}, {382, L}, {383, H}, {384, B}, {387, B}, {388, S}, {389, D}, {420, L},
                  {421, H}, {422, B}, {425, B}, {426, S}, {427, D}, {428, B}, {429, B}, {430, S}, {431, D}});
    // Inside: the start picture, the menu and the notice.
    EXPECT_TRUE(shows(screen, 28, 28, sheet::StartPicture, false));
    EXPECT_TRUE(shows(screen, 422, 12, {288, 608, 32, 24}, false));
    EXPECT_TRUE(shows(screen, 12, 390, {288, 608, 32, 2}, false));
    // The repaint forgot the press.
    EXPECT_EQ(w.buttons, (StartButtons{}));
}

TEST(PaintWindow, WithoutEraseTheGapsKeepWhatWasThere)
{
    WindowView w = test::makeWindow(576, 432);
    PaintWindow(w, Colours, false, nullptr);
    EXPECT_EQ(w.surface.pixels.at(5, 5), Untouched);
    EXPECT_EQ(w.surface.pixels.at(408, 100), Untouched);
}

TEST(PaintWindow, GameFramesThenPlayFieldThenPanel)
{
    WindowView w = test::makeWindow(576, 432);
    GameState g;
    SimSettings settings;
    MarkingPlayField playField;
    RunningGame game{g, settings, playField};
    PaintWindow(w, Colours, true, &game);
    EXPECT_EQ(playField.calls, 1);
    const IndexedImage& screen = w.surface.pixels;

    // The marking play field covered the frames drawn before it; the panel boxes drawn after it
    // show: down the right panel, box after box.
    const std::uint8_t M = MarkingPlayField::Mark;
    expectColumn(screen, 480, {{0, M}, {11, M}, {92, M}, {99, M}, {134, M}, {267, M}, {364, M}, {375, M}});
    EXPECT_TRUE(shows(screen, 433, 20, sheet::LogoLeft, true));
    for (const std::int32_t top : {12, 100, 142, 184, 226, 268}) {
        EXPECT_NE(screen.at(422, top), M) << top;
        EXPECT_NE(screen.at(563, top), M) << top;
        EXPECT_EQ(screen.at(421, top), M) << top;
        EXPECT_EQ(screen.at(564, top), M) << top;
    }
}

TEST(PaintWindow, GameBoxFrames)
{
    class NoPlayField final : public PlayFieldRenderer {
    public:
        void renderPlayField(const ViewSurfaces&) override {}
    } none;
    WindowView w = test::makeWindow(576, 432);
    GameState g;
    SimSettings settings;
    RunningGame game{g, settings, none};
    PaintWindow(w, Colours, true, &game);
    const IndexedImage& screen = w.surface.pixels;

    // Down the right panel: logo frame (10, 84 high), the four small boxes (98 + 42i, 38 high),
    // the mission box (266, 100 high) and the panel's own frames.
    expectColumn(screen, 480, {{0, L},   {1, H},   {2, B},   {4, L},   {5, H},   {6, B},   {10, S},  {11, D},  {92, L},
                               {93, H},  {94, B},  {98, S},  {99, D},  {134, L}, {135, H}, {136, B}, {140, S}, {141, D},
                               {176, L}, {177, H}, {182, S}, {224, S}, {260, L}, {261, H}, {262, B}, {266, S}, {267, D},
                               {364, L}, {365, H}, {366, B}, {370, S}, {371, D}, {372, B}, {374, S}, {375, D}});
    // Across the bottom panel: slot frames at slot x - 2, slot width + 4 wide.
    expectRow(screen, 400,
              {{0, L},   {1, H},   {4, L},   {5, H},   {6, B},   {10, S},  {11, D},  {91, L},  {92, H},  {93, B},
               {104, B}, {105, S}, {106, D}, {186, L}, {187, H}, {390, S}, {391, D}, {470, L}, {471, H}, {484, S},
               {485, D}, {564, L}, {565, H}, {566, B}, {570, S}, {571, D}, {574, S}, {575, D}});
}

TEST(PaintWindow, SmallWindowHasNoLogoFrame)
{
    class NoPlayField final : public PlayFieldRenderer {
    public:
        void renderPlayField(const ViewSurfaces&) override {}
    } none;
    WindowView w = test::makeWindow(442, 332);
    GameState g;
    SimSettings settings;
    RunningGame game{g, settings, none};
    PaintWindow(w, Colours, true, &game);
    // rx 282, rw 160: the lives box frame starts at row 10.
    expectColumn(w.surface.pixels, 350, {{4, L}, {5, H}, {6, B}, {9, B}, {10, S}, {11, D}, {46, L}, {47, H}});
}

TEST(PaintWindow, BeforeAnyLayoutOnlyTheSurfaceIsErased)
{
    WindowView w(test::testSheet(), test::testGamePalette());
    PaintWindow(w, Colours, true, nullptr);
    EXPECT_EQ(w.surface.width(), 0);
    EXPECT_FALSE(w.hasBackBuffer);
}

TEST(RealizeGamePalette, AsksForARepaintOnlyWhenTheColoursChanged)
{
    WindowView w = test::makeWindow(576, 432);
    EXPECT_FALSE(RealizeGamePalette(w));
    w.surface.palette[20] = {1, 2, 3, 0}; // another program's colours
    EXPECT_TRUE(RealizeGamePalette(w));
    EXPECT_EQ(w.surface.palette, w.palette);
    EXPECT_FALSE(RealizeGamePalette(w));
}

} // namespace
} // namespace zx
