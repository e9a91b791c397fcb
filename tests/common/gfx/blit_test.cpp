/*
 * Tests the blit routines against reference models computed pixel by pixel: opaque and transparent
 * copies clipped on every side, the dissolve's drawing order and count of random numbers, skipping
 * of source rectangles not wholly in the sheet, clip rectangles wider than the buffer, and copies
 * within the destination. Each test compares a whole destination filled with a background value,
 * so any stray write shows. The random state is compared after each dissolve to pin exactly how
 * many numbers were taken.
 */
#include <gtest/gtest.h>

#include "common/gfx/blit.h"

namespace zx {
namespace {

// A 10 × 8 sheet: pixel (x, y) holds 1 + x + 10y, except a few transparent zeros.
Sheet tinySheet()
{
    Sheet s(10, 8);
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t x = 0; x < 10; ++x) s.at(x, y) = static_cast<std::uint8_t>(1 + x + 10 * y);
    // Six scattered zeros so placements cut through transparent pixels; (1, 1) would otherwise
    // hold 1 + 1 + 10 = 12.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {3, 2}, {0, 3}, {4, 4}, {2, 5}}) s.at(x, y) = 0;
    return s;
}

// Above the sheet's largest value, 80, so untouched destination pixels are told apart from copied
// ones.
constexpr std::uint8_t Background = 0xCC;

// What a blit must give, computed pixel by pixel: each source pixel whose destination lies inside
// the clip rectangle is copied (zero pixels skipped when transparent).
IndexedImage expectedBlit(const Sheet& s, std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h,
                          std::int32_t dx, std::int32_t dy, ClipRect clip, std::int32_t destW, std::int32_t destH,
                          bool transparent)
{
    IndexedImage out(destW, destH, Background);
    for (std::int32_t v = 0; v < h; ++v) {
        for (std::int32_t u = 0; u < w; ++u) {
            const std::int32_t x = dx + u, y = dy + v;
            // The clip is half-open: right and bottom are excluded.
            if (x < clip.left || y < clip.top || x >= clip.right || y >= clip.bottom) continue;
            const std::uint8_t p = s.at(sx + u, sy + v);
            if (transparent && p == 0) continue;
            out.at(x, y) = p;
        }
    }
    return out;
}

// Source rectangle (sx, sy, w, h) and destination origin (dx, dy) of one blit case.
struct Placement {
    const char* name;
    std::int32_t sx, sy, w, h, dx, dy;
};

// A 12 × 9 destination; every case keeps the source rectangle inside the 10 × 8 sheet.
const Placement Placements[] = {
    {"inside", 1, 1, 6, 5, 3, 2},
    {"partly left", 0, 0, 6, 5, -2, 2},
    {"partly above", 0, 0, 6, 5, 3, -3},
    {"partly right", 0, 0, 6, 5, 9, 2},
    {"partly below", 0, 0, 6, 5, 3, 7},
    {"top-left corner", 2, 1, 8, 7, -5, -4},
    {"bottom-right corner", 0, 0, 10, 8, 8, 6},
    {"covers everything", 0, 0, 10, 8, -1, -1},
    {"wholly left", 0, 0, 6, 5, -6, 2},
    {"wholly above", 0, 0, 6, 5, 2, -5},
    {"wholly right", 0, 0, 6, 5, 12, 2},
    {"wholly below", 0, 0, 6, 5, 2, 9},
    {"zero width", 0, 0, 0, 5, 2, 2},
    {"negative height", 0, 3, 4, -2, 2, 2},
};

TEST(Blit, OpaqueAndTransparentClipOnEverySide)
{
    const Sheet s = tinySheet();
    // The second clip, columns 2..8 and rows 1..6, makes clipping happen inside the buffer, not
    // only at its edges.
    for (const ClipRect clip : {ClipRect{0, 0, 12, 9}, ClipRect{2, 1, 9, 7}}) {
        for (const Placement& p : Placements) {
            for (bool transparent : {false, true}) {
                SCOPED_TRACE(testing::Message() << p.name << (transparent ? " transparent" : " opaque") << " clip "
                                                << clip.left << "," << clip.top);
                IndexedImage dest(12, 9, Background);
                const BlitParams params = blitParams(s, dest, clip);
                if (transparent) BlitTransparent(params, p.sx, p.sy, p.w, p.h, p.dx, p.dy);
                else BlitOpaque(params, p.sx, p.sy, p.w, p.h, p.dx, p.dy);
                EXPECT_EQ(dest, expectedBlit(s, p.sx, p.sy, p.w, p.h, p.dx, p.dy, clip, 12, 9, transparent));
            }
        }
    }
}

TEST(Blit, LeftClippingDrawsTheRightPartOfTheSource)
{
    Sheet s(40, 1);
    for (std::int32_t x = 0; x < 40; ++x) s.at(x, 0) = static_cast<std::uint8_t>(100 + x);
    IndexedImage dest(64, 1, Background);
    // Drawing 32 columns at x = -10 cuts source columns 0..9; destination column 0 gets column 10
    // and column 21 gets 31, with nothing after.
    BlitOpaque(blitParams(s, dest), 0, 0, 32, 1, -10, 0);
    EXPECT_EQ(dest.at(0, 0), 110);  // source column 10
    EXPECT_EQ(dest.at(21, 0), 131); // source column 31, the last one
    EXPECT_EQ(dest.at(22, 0), Background);
}

TEST(Blit, ZeroPixelsShowAsEntryZeroWhenOpaqueAndNotAtAllWhenTransparent)
{
    const Sheet s = tinySheet(); // (1, 1) is 0
    IndexedImage opaque(3, 3, Background), transparent(3, 3, Background);
    BlitOpaque(blitParams(s, opaque), 0, 0, 3, 3, 0, 0);
    BlitTransparent(blitParams(s, transparent), 0, 0, 3, 3, 0, 0);
    EXPECT_EQ(opaque.at(1, 1), 0);
    EXPECT_EQ(transparent.at(1, 1), Background);
    EXPECT_EQ(transparent.at(0, 0), 1);
}

TEST(Blit, ASourceRectangleNotWhollyInTheSheetIsSkipped)
{
    const Sheet s = tinySheet();
    const struct {
        const char* name;
        std::int32_t sx, sy, w, h, dx, dy;
    } cases[] = {
        {"left of the sheet", -1, 0, 4, 4, 2, 2},
        {"above the sheet", 0, -1, 4, 4, 2, 2},
        {"past the right edge", 7, 0, 4, 4, 2, 2},
        {"past the bottom", 0, 5, 4, 4, 2, 2},
        {"far away", 5000, 5000, 4, 4, 2, 2},
        {"huge", 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0},
        // Clipping would cut the outside part away, but a picture not in the sheet is no picture.
        {"outside part clipped away", 7, 0, 4, 4, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IndexedImage dest(12, 9, Background);
        // Seeded so the last check proves the dissolve took no number for a skipped rectangle.
        RandomState random{};
        seedRandom(random, 7);
        const BlitParams params = blitParams(s, dest);
        BlitOpaque(params, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        BlitTransparent(params, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        BlitDissolve(params, c.sx, c.sy, c.w, c.h, c.dx, c.dy, 10, random);
        // The copy reads the 12-wide destination itself, so sx + 20 puts the source past it in
        // every case.
        CopyWithinBuffer(params, c.sx + 20, c.sy, c.w, c.h, c.dx, c.dy);
        // All five calls must leave the destination untouched.
        EXPECT_EQ(dest, IndexedImage(12, 9, Background));
        EXPECT_EQ(random.state, 7u);
    }
}

TEST(Blit, WithoutASheetNothingIsDrawnAndNoNumberIsDrawn)
{
    // A default Sheet has no pixels; every blit must return without touching the destination or
    // the random state.
    const Sheet none;
    IndexedImage dest(12, 9, Background);
    RandomState random{};
    seedRandom(random, 99);
    const BlitParams params = blitParams(none, dest);
    BlitOpaque(params, 0, 0, 4, 4, 0, 0);
    BlitTransparent(params, 0, 0, 4, 4, 0, 0);
    BlitDissolve(params, 0, 0, 4, 4, 0, 0, 5, random);
    EXPECT_EQ(dest, IndexedImage(12, 9, Background));
    EXPECT_EQ(random.state, 99u);
}

// The numbers the dissolve draws, replayed: bottom row of the clipped rectangle first, each row
// left to right, one number per non-zero source pixel.
IndexedImage expectedDissolve(const Sheet& s, const Placement& p, std::int32_t f, RandomState& random,
                              std::int32_t destW, std::int32_t destH, std::int32_t& draws)
{
    IndexedImage out(destW, destH, Background);
    draws = 0;
    // Rows from the bottom up, in the order the dissolve must draw; the clip is the whole
    // destination.
    for (std::int32_t v = p.h - 1; v >= 0; --v) {
        for (std::int32_t u = 0; u < p.w; ++u) {
            const std::int32_t x = p.dx + u, y = p.dy + v;
            // For a zero or negative w or h the loops do not run and no number is taken.
            if (x < 0 || y < 0 || x >= destW || y >= destH) continue;
            const std::uint8_t px = s.at(p.sx + u, p.sy + v);
            if (px == 0) continue;
            ++draws;
            // A pixel is drawn when the number mod 10 is below f, so f = 0 draws none and f of 10
            // or more draws all, yet the number is taken either way.
            if (nextRandom(random) % 10 < f) out.at(x, y) = px;
        }
    }
    return out;
}

TEST(Blit, DissolveDrawsOneNumberPerVisibleNonZeroPixelInRowOrderFromTheBottom)
{
    const Sheet s = tinySheet();
    for (const Placement& p : Placements) {
        // Values outside 0..10 check the dissolve against the same model at the extremes.
        for (std::int32_t f : {-3, 0, 3, 7, 10, 11}) {
            SCOPED_TRACE(testing::Message() << p.name << " f=" << f);
            RandomState random{}, replay{};
            seedRandom(random, 12345);
            seedRandom(replay, 12345);
            std::int32_t draws = 0;
            const IndexedImage expected = expectedDissolve(s, p, f, replay, 12, 9, draws);
            IndexedImage dest(12, 9, Background);
            BlitDissolve(blitParams(s, dest), p.sx, p.sy, p.w, p.h, p.dx, p.dy, f, random);
            EXPECT_EQ(dest, expected);
            // Equal states mean the dissolve took exactly as many numbers as the model, draws.
            EXPECT_EQ(random.state, replay.state) << "expected " << draws << " draws";
        }
    }
}

TEST(Blit, DissolveAtElevenDrawsLikeTransparentAndAtZeroDrawsNothingYetStillDraws)
{
    const Sheet s = tinySheet();
    IndexedImage transparent(12, 9, Background), full(12, 9, Background), none(12, 9, Background);
    BlitTransparent(blitParams(s, transparent), 0, 0, 10, 8, 1, 1);

    // All three start from the same default state, so equal states afterwards mean equal numbers
    // taken.
    RandomState a{}, b{}, fresh{};
    BlitDissolve(blitParams(s, full), 0, 0, 10, 8, 1, 1, 11, a);
    BlitDissolve(blitParams(s, none), 0, 0, 10, 8, 1, 1, 0, b);
    EXPECT_EQ(full, transparent);
    EXPECT_EQ(none, IndexedImage(12, 9, Background));

    // Visible: columns 1..10 of 12 hold source columns 0..9, rows 1..8 of 9 hold rows 0..7; all of
    // the 80 pixels but the 6 zeros.
    for (int i = 0; i < 74; ++i) nextRandom(fresh);
    // Even at f = 0, which draws no pixel, both dissolves must have taken all 74 numbers.
    EXPECT_EQ(a.state, fresh.state);
    EXPECT_EQ(b.state, fresh.state);
}

TEST(Blit, ClipRectangleOfAFieldBufferKeepsDrawingInside)
{
    const Sheet s = tinySheet();
    IndexedImage field(32, 32, Background);
    // A clip rectangle reaching past the buffer is cut to the buffer.
    const BlitParams params = blitParams(s, field, {-5, -5, 40, 40});
    BlitOpaque(params, 0, 0, 10, 8, 28, 28);
    EXPECT_EQ(field.at(31, 31), s.at(3, 3));
    EXPECT_EQ(field.at(28, 28), s.at(0, 0));
    // Column 27 lies left of the picture and stays background.
    EXPECT_EQ(field.at(27, 28), Background);
}

TEST(Blit, CopyWithinBufferCopiesFromTheDestinationItselfWithTheSameClipping)
{
    IndexedImage buffer(8, 6);
    for (std::int32_t y = 0; y < 6; ++y)
        for (std::int32_t x = 0; x < 8; ++x) buffer.at(x, y) = static_cast<std::uint8_t>(10 * y + x);
    const IndexedImage original = buffer;
    // CopyWithinBuffer must not read the sheet; its 0xEE fill would show if it did.
    const Sheet unrelated(2, 2, 0xEE);
    const BlitParams params = blitParams(unrelated, buffer);

    CopyWithinBuffer(params, 0, 0, 2, 2, 6, 4);  // the top-left 2 x 2 to the bottom-right corner
    CopyWithinBuffer(params, 0, 0, 2, 2, -1, 2); // clipped left: only source column 1 is copied
    IndexedImage expected = original;
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 2; ++x) expected.at(6 + x, 4 + y) = original.at(x, y);
        // The left-clipped copy puts source column 1 of rows 0..1 into column 0 of rows 2..3.
        expected.at(0, 2 + y) = original.at(1, y);
    }
    EXPECT_EQ(buffer, expected);

    // Source columns 7..8 run past the 8-wide buffer, so the whole copy is skipped rather than
    // clipped.
    CopyWithinBuffer(params, 7, 0, 2, 2, 0, 0); // source past the buffer's right edge
    EXPECT_EQ(buffer, expected);
}

} // namespace
} // namespace zx
