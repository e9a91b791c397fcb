// The window's picture of its client surface: every pixel through the palette, enlarged into
// k × k blocks, and a palette change seen by the next frame even though the colour table is kept
// between frames. A frame is drawn as the window draws it: only the region of its changed pieces,
// into a picture kept from the frames before.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPainter>

#include "common/qt/surface_image.h"

namespace zx {
namespace {

Palette rampPalette(std::uint8_t green)
{
    Palette p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = {static_cast<std::uint8_t>(i), green, static_cast<std::uint8_t>(255 - i), 0};
    return p;
}

// How a frame reaches the screen: into the device's image straight, or through a temporary
// image when the painter cannot take it that way (here, because it clips).
enum class Path { Direct, Copied };

struct Screen {
    QImage pixels;
    Path path = Path::Direct;

    // The frame's changed region drawn, with the picture's corner at `at`.
    void show(SurfaceImage& image, const ClientSurface& surface, std::int32_t k, QPoint at = {0, 0})
    {
        image.takeFrame(surface, k);
        if (pixels.size() != image.size() + QSize(at.x(), at.y()))
            pixels = QImage(image.size() + QSize(at.x(), at.y()), QImage::Format_RGB32);
        QPainter painter(&pixels);
        if (path == Path::Copied) painter.setClipRect(pixels.rect());
        for (const QRect& piece : pieceRegion(image.changed(), QPointF(0, 0), 1.0)) image.draw(painter, at, piece);
    }
};

// Every screen pixel from `at` on shows the colour of the surface pixel it enlarges.
void expectBlocks(const QImage& shown, const ClientSurface& surface, std::int32_t k, QPoint at, const char* what)
{
    ASSERT_EQ(shown.size(), QSize(surface.width() * k + at.x(), surface.height() * k + at.y())) << what;
    for (std::int32_t y = 0; y < surface.height() * k; ++y)
        for (std::int32_t x = 0; x < surface.width() * k; ++x) {
            const PaletteEntry c = surface.palette[surface.pixels.at(x / k, y / k)];
            ASSERT_EQ(shown.pixel(x + at.x(), y + at.y()), qRgb(c.red, c.green, c.blue))
                << what << ": " << x << "," << y << " at " << k;
        }
}

TEST(SurfaceImage, EveryPixelShowsItsPaletteColourAndFollowsPaletteAndSizeChanges)
{
    // Odd widths leave pixels after the last group of four.
    for (const Path path : {Path::Direct, Path::Copied})
        for (const auto& [w, h] : {std::pair{7, 3}, std::pair{1, 1}, std::pair{12, 2}}) {
            ClientSurface surface(w, h, rampPalette(10));
            for (std::int32_t y = 0; y < h; ++y)
                for (std::int32_t x = 0; x < w; ++x)
                    surface.pixels.at(x, y) = static_cast<std::uint8_t>(x * 37 + y * 101);
            SurfaceImage image;
            Screen screen{QImage(), path};
            for (const std::uint8_t green : {std::uint8_t{10}, std::uint8_t{200}}) {
                surface.palette = rampPalette(green);
                screen.show(image, surface, 1);
                expectBlocks(screen.pixels, surface, 1, {0, 0}, "a palette");
            }
        }
    SurfaceImage image;
    image.takeFrame(ClientSurface(5, 4, rampPalette(0)));
    EXPECT_EQ(image.size(), QSize(5, 4));
    image.takeFrame(ClientSurface(3, 9, rampPalette(0)), 2);
    EXPECT_EQ(image.size(), QSize(6, 18));
    image.takeFrame(ClientSurface());
    EXPECT_TRUE(image.size().isEmpty());
    EXPECT_TRUE(image.changed().empty());
}

// Enlarged, every surface pixel is a k × k block of its colour, in whole frames and in frames
// that changed only in places, on either path and wherever the picture's corner is; a new factor
// starts the picture afresh.
TEST(SurfaceImage, EnlargedEverySurfacePixelIsABlockOfItsColour)
{
    for (const Path path : {Path::Direct, Path::Copied})
        for (const QPoint at : {QPoint(0, 0), QPoint(5, 3)}) {
            ClientSurface surface(70, 21, rampPalette(3));
            for (std::int32_t y = 0; y < surface.height(); ++y)
                for (std::int32_t x = 0; x < 70; ++x)
                    surface.pixels.at(x, y) = static_cast<std::uint8_t>(x * 3 + y * 50);
            SurfaceImage image;
            Screen screen{QImage(), path};
            for (const std::int32_t k : {3, 2, 1, 4, 5}) {
                screen.show(image, surface, k, at);
                expectBlocks(screen.pixels, surface, k, at, "whole");
                for (const auto& [x, y] : {std::pair{0, 0}, std::pair{33, 1}, std::pair{69, 4}, std::pair{40, 20}})
                    surface.pixels.at(x, y) = static_cast<std::uint8_t>(surface.pixels.at(x, y) + 1);
                screen.show(image, surface, k, at);
                expectBlocks(screen.pixels, surface, k, at, "changed in places");
            }
        }
}

// A part of the picture that does not start or end on a block's edge, as a paint at a fractional
// desktop scale asks for: the blocks it cuts are drawn in part, and nothing outside it is touched,
// nor outside the part of the device the painter may paint (a widget's, when Qt paints it). The
// painter may be moved, as a widget's painter is to where the widget sits in the window.
TEST(SurfaceImage, DrawsAnyPartOfTheEnlargedPicture)
{
    ClientSurface surface(40, 9, rampPalette(3));
    for (std::int32_t y = 0; y < 9; ++y)
        for (std::int32_t x = 0; x < 40; ++x) surface.pixels.at(x, y) = static_cast<std::uint8_t>(x * 5 + y * 31);
    constexpr std::int32_t k = 3;
    const QRect parts[] = {QRect(1, 2, 7, 5), QRect(4, 0, 1, 1), QRect(0, 0, 120, 27), QRect(110, 20, 30, 30)};
    for (const Path path : {Path::Direct, Path::Copied})
        for (const QRect& part : parts)
            for (const QPoint moved : {QPoint(0, 0), QPoint(2, 1)}) {
                SurfaceImage image;
                image.takeFrame(surface, k);
                QImage shown(120, 27, QImage::Format_RGB32);
                shown.fill(qRgb(1, 2, 3));
                const QRect allowed(3, 1, 100, 24);
                shown.paintEngine()->setSystemClip(allowed);
                {
                    QPainter painter(&shown);
                    if (path == Path::Copied) painter.setClipRect(shown.rect());
                    painter.translate(moved);
                    image.draw(painter, -moved, part);
                }
                for (std::int32_t y = 0; y < 27; ++y)
                    for (std::int32_t x = 0; x < 120; ++x) {
                        const PaletteEntry c = surface.palette[surface.pixels.at(x / k, y / k)];
                        const bool drawn = part.contains(x, y) && allowed.contains(x, y);
                        const QRgb expected = drawn ? qRgb(c.red, c.green, c.blue) : qRgb(1, 2, 3);
                        ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y;
                    }
            }
}

// The pieces a frame reports as changed are what the window repaints: every changed pixel must lie
// in one, they must not overlap, and each must be needed: its top and bottom rows and each run of
// 32 pixels it spans hold a change, and it stays within one band of 8 rows. A band's pieces share
// their rows and do not touch, so they go into a region at once.
TEST(SurfaceImage, ChangedPiecesCoverEveryChangeAndNoMore)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"one pixel", {{5, 2}}},
        {"a run's last and the next run's first", {{31, 0}, {32, 0}}},
        {"one run in rows after each other, and again after a gap", {{40, 1}, {41, 2}, {40, 3}, {40, 6}}},
        {"across a band's edge", {{3, 7}, {3, 8}}},
        {"two runs apart in one band, one of them in another row", {{1, 1}, {69, 5}}},
        {"the short last run, last row", {{69, 17}}},
        {"corners", {{0, 0}, {69, 0}, {0, 17}, {69, 17}}},
    };
    const auto changedIn = [](const Case& c, std::int32_t y0, std::int32_t y1, std::int32_t run) {
        return std::any_of(c.pixels.begin(), c.pixels.end(),
                           [&](const auto& p) { return p.second >= y0 && p.second <= y1 && p.first / 32 == run; });
    };
    for (const std::int32_t k : {1, 3}) {
        for (const Case& c : cases) {
            ClientSurface surface(70, 18, rampPalette(3));
            SurfaceImage image;
            image.takeFrame(surface, k);
            ASSERT_EQ(image.changed(), std::vector<QRect>{QRect(0, 0, 70 * k, 18 * k)}) << "a first frame is whole";
            for (const auto& [x, y] : c.pixels) surface.pixels.at(x, y) = 9;
            image.takeFrame(surface, k);
            const std::vector<QRect>& pieces = image.changed();
            for (const auto& [x, y] : c.pixels) {
                const QRect block(x * k, y * k, k, k);
                EXPECT_TRUE(
                    std::any_of(pieces.begin(), pieces.end(), [&](const QRect& p) { return p.contains(block); }))
                    << c.what << ": " << x << "," << y << " at " << k;
            }
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const QRect p = pieces[i];
                const std::int32_t top = p.top() / k;
                const std::int32_t bottom = p.bottom() / k;
                EXPECT_EQ(top / 8, bottom / 8) << c.what << ": one band";
                for (std::int32_t x = p.left() / k; x <= p.right() / k; x += 32)
                    EXPECT_TRUE(changedIn(c, top, bottom, x / 32)) << c.what << ": run at " << x << " at " << k;
                EXPECT_TRUE(
                    std::any_of(c.pixels.begin(), c.pixels.end(), [&](const auto& px) { return px.second == top; }))
                    << c.what << ": top row";
                EXPECT_TRUE(
                    std::any_of(c.pixels.begin(), c.pixels.end(), [&](const auto& px) { return px.second == bottom; }))
                    << c.what << ": bottom row";
                if (i == 0) continue;
                const QRect q = pieces[i - 1];
                EXPECT_FALSE(p.intersects(q)) << c.what;
                if (p.top() == q.top()) {
                    EXPECT_EQ(p.height(), q.height()) << c.what;
                    EXPECT_GT(p.left(), q.right() + 1) << c.what << ": pieces of a band do not touch";
                } else {
                    EXPECT_GT(p.top(), q.bottom()) << c.what << ": bands come top to bottom";
                }
            }
            image.takeFrame(surface, k);
            EXPECT_TRUE(image.changed().empty()) << c.what << ": nothing changed since";
        }
    }
}

// The region of a widget the pieces cover is what each piece covers, grown to whole units, at
// whole and fractional pixel ratios and with the picture anywhere in the widget.
TEST(SurfaceImage, PieceRegionIsThePiecesGrownToWholeUnits)
{
    ClientSurface surface(200, 40, rampPalette(3));
    SurfaceImage image;
    image.takeFrame(surface, 3);
    // Every other run in each band, so a band holds pieces apart.
    for (std::int32_t y = 2; y < 40; y += 8)
        for (std::int32_t run = (y / 8) % 2; run * 32 < 200; run += 2) surface.pixels.at(run * 32 + y, y) = 1;
    image.takeFrame(surface, 3);
    ASSERT_GT(image.changed().size(), 10U);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const QPointF origin : {QPointF(0, 0), QPointF(7, 11), QPointF(1, 0)}) {
            QRegion expected;
            for (const QRect& p : image.changed())
                expected += QRectF((origin.x() + p.x()) / ratio, (origin.y() + p.y()) / ratio, p.width() / ratio,
                                   p.height() / ratio)
                                .toAlignedRect();
            const QRegion region = pieceRegion(image.changed(), origin, ratio);
            EXPECT_TRUE(region.xored(expected).isEmpty())
                << "ratio " << ratio << " origin " << origin.x() << "," << origin.y();
        }
    EXPECT_TRUE(pieceRegion({}, QPointF(0, 0), 1.5).isEmpty());
}

} // namespace
} // namespace zx
