/*
 * Checks BuildGamePalette, which merges a file's 256 colours with the display's static colours,
 * and the two nearest-colour searches over the result. MarkedSystemPalette stamps each static
 * colour with its own index in red and flags, so a misplaced entry shows where it came from.
 * StandardSystemPalette stands for a display without a window system. The cases show the first ten
 * static colours landing in entries 0 to 9 and the last ten in 246 to 255, with the file's colours
 * kept in between.
 */
#include <gtest/gtest.h>

#include "common/gfx/palette.h"

namespace zx {
namespace {

// A display whose static colours are easy to tell apart, flags included.
class MarkedSystemPalette final : public SystemPalettePort {
public:
    StaticColours staticColours() const override
    {
        StaticColours c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = {static_cast<std::uint8_t>(200 + i), 1, 2, static_cast<std::uint8_t>(i)};
        return c;
    }
};

Palette fileColours()
{
    Palette p{};
    for (std::size_t i = 0; i < 256; ++i)
        p[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 7, PC_NOCOLLAPSE};
    return p;
}

TEST(GamePalette, TakesTheTwentyStaticColoursFromTheSystemAndTheRestFromTheFile)
{
    const Palette p = BuildGamePalette(fileColours(), MarkedSystemPalette{});
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        const auto& e = p[static_cast<std::size_t>(i)];
        if (i < 10) {
            EXPECT_EQ(e, (PaletteEntry{static_cast<std::uint8_t>(200 + i), 1, 2, static_cast<std::uint8_t>(i)}));
        } else if (i >= 246) {
            // Entries 246 to 255 take statics 10 to 19. Entry 250, for one, must equal static 14,
            // with red 214 and flags 14.
            const int s = i - 246 + 10;
            EXPECT_EQ(e, (PaletteEntry{static_cast<std::uint8_t>(200 + s), 1, 2, static_cast<std::uint8_t>(s)}));
        } else {
            EXPECT_EQ(e, (PaletteEntry{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 7, PC_NOCOLLAPSE}));
        }
    }
}

TEST(GamePalette, WithoutAFileTheMiddleStaysEmptyAndTheHeadlessDisplayIsStandard)
{
    const Palette p = BuildGamePalette(Palette{}, StandardSystemPalette{});
    EXPECT_EQ(p[0].rgb(), (Rgb{0, 0, 0}));
    EXPECT_EQ(p[7].rgb(), (Rgb{192, 192, 192}));
    EXPECT_EQ(p[8].rgb(), (Rgb{192, 220, 192}));
    EXPECT_EQ(p[9].rgb(), (Rgb{166, 202, 240}));
    EXPECT_EQ(p[246].rgb(), (Rgb{255, 251, 240}));
    EXPECT_EQ(p[248].rgb(), (Rgb{128, 128, 128}));
    EXPECT_EQ(p[255].rgb(), (Rgb{255, 255, 255}));
    EXPECT_EQ(p[100], PaletteEntry{});
}

TEST(GamePalette, NearestColourSearchesAllEntriesOrOnlyTheStaticOnes)
{
    Palette p = BuildGamePalette(Palette{}, StandardSystemPalette{});
    // 190 is 2 below light grey's 192 in each channel, so a query of 189 sits 1 from this entry
    // and 3 from entry 7.
    p[100] = {190, 190, 190, PC_NOCOLLAPSE}; // a file colour close to light grey
    p[101] = {250, 250, 250, PC_NOCOLLAPSE};
    p[150] = {12, 0, 0, PC_NOCOLLAPSE};

    const struct {
        Rgb colour;
        std::uint8_t anyEntry;
        std::uint8_t staticOnly;
    } cases[] = {
        {{192, 192, 192}, 7, 7},     // exact static match beats a near file colour
        {{189, 189, 189}, 100, 7},   // a file colour is nearer, but plain colours keep to the statics
        {{252, 252, 252}, 101, 255}, // white-ish
        {{10, 0, 0}, 150, 0},
        {{0, 0, 0}, 0, 0}, // black is entry 0, and also every empty file entry: lowest wins
        {{128, 128, 128}, 248, 248},
        {{255, 0, 0}, 249, 249},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.colour.red} << "," << int{c.colour.green} << ","
                                        << int{c.colour.blue});
        EXPECT_EQ(nearestPaletteIndex(p, c.colour), c.anyEntry);
        EXPECT_EQ(nearestStaticIndex(p, c.colour), c.staticOnly);
    }
}

TEST(GamePalette, TiesGoToTheLowestIndex)
{
    Palette p{};
    // Fills every entry with white so only the planted colours lie near (50, 50, 0).
    for (auto& e : p) e = {255, 255, 255, 0};
    p[20] = {100, 0, 0, 0};
    // Both entries differ from (50, 50, 0) by 50 in two channels, so the tie goes to the lower
    // index, 20.
    p[30] = {0, 100, 0, 0}; // as far from (50, 50, 0) as entry 20
    p[3] = {255, 255, 255, 0};
    EXPECT_EQ(nearestPaletteIndex(p, {50, 50, 0}), 20);
    // Copying entry 30's colour into entry 5 makes 5 the lowest of the tied entries. Entry 5 also
    // lies in the static range 0 to 9, so the static-only search returns it as well.
    p[5] = {0, 100, 0, 0};
    EXPECT_EQ(nearestPaletteIndex(p, {50, 50, 0}), 5);
    EXPECT_EQ(nearestStaticIndex(p, {50, 50, 0}), 5);
}

} // namespace
} // namespace zx
