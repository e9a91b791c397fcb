/*
 * Tests drawField, which paints one level field into a 32×32 IndexedImage from the sheet,
 * redrawFields, which puts ranges of fields onto a ClientSurface at the view's zoom, and
 * visibleFields, which picks the fields a client area shows. The fixture fills the buffer with
 * Junk before each draw, so any pixel drawField leaves unwritten breaks the expected sheet window
 * or neutral colour. showsSheetWindow compares a buffer area with a sheet rectangle, either opaque
 * or with transparency. The last test checks the shrinking path of redrawFields pixel for pixel
 * against redrawFieldsStretched over a level of every element and random bits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gfx/sheet_map.h"
#include "editor/edit_operations.h"
#include "editor/field_drawing.h"
#include "tests/support/level_builder.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

using test::showsSheetWindow;

// Any pixel still holding this after a draw was never written, unlike NeutralFieldColour.
constexpr std::uint8_t Junk = 0xAB;

class FieldDrawingTest : public ::testing::Test {
protected:
    // A 5×5 level: walls around a 3×3 floor, with the floor and wall designs that floorTile and
    // wallTile are given below.
    FieldDrawingTest() : level(test::levelFromRows({"#####", "#...#", "#...#", "#...#", "#####"}))
    {
        level.floorDesign = 288;
        level.wallDesign = 320;
    }

    // Draws into a buffer that still holds another field, as the editor's one buffer does.
    const IndexedImage& draw(std::int32_t x, std::int32_t y, const Sheet& sheetImage = test::testSheet())
    {
        std::fill(buffer.pixels().begin(), buffer.pixels().end(), Junk);
        drawField(level, sheetImage, buffer, x, y);
        return buffer;
    }

    // True only when every pixel has the colour used for a field with no usable picture.
    bool allNeutral() const
    {
        return std::all_of(buffer.pixels().begin(), buffer.pixels().end(),
                           [](std::uint8_t v) { return v == NeutralFieldColour; });
    }

    Level level;
    // One field's size in the sheet, reused across draws as the editor reuses its buffer.
    IndexedImage buffer{32, 32};
};

TEST_F(FieldDrawingTest, GroundByType)
{
    struct Case {
        Cell cell;
        SheetRect want;
    };
    // The high nibble is the ground type and the low one its pattern: 0x13 is floor pattern 3,
    // 0x25 wall pattern 5, and 0x00 shows the empty-field picture at 864, 352.
    for (const Case& c : {Case{0x13, sheet::floorTile(3, 288)}, Case{0x25, sheet::wallTile(5, 320)},
                          Case{0x00, SheetRect{864, 352, 32, 32}}, Case{0x2F, sheet::wallTile(15, 320)}}) {
        test::fieldAt(level, 2, 2) = c.cell;
        EXPECT_TRUE(showsSheetWindow(draw(2, 2), 0, 0, c.want, false)) << std::hex << c.cell;
    }
}

TEST_F(FieldDrawingTest, EdgeMarksOverTheFloorInTheirOrder)
{
    Cell c = 0x10;
    setEdgeMark(c, EdgeUp, EdgeMarkStartOrExit);
    setEdgeMark(c, EdgeRight, EdgeMarkTeleport);
    setEdgeMark(c, EdgeLeft, EdgeMarkStartOrExit);
    test::fieldAt(level, 2, 2) = c;
    draw(2, 2);
    // Up first: the right and left marks cover its ends.
    EXPECT_TRUE(showsSheetWindow(buffer, 8, 0, {904, 256, 8, 8}, true));
    EXPECT_TRUE(showsSheetWindow(buffer, 16, 0, {880, 280, 16, 32}, true));
    EXPECT_TRUE(showsSheetWindow(buffer, 0, 0, {872, 264, 8, 32}, true)); // left, drawn last
    // The floor still shows in the gap the marks leave, drawn opaque.
    EXPECT_TRUE(showsSheetWindow(buffer, 8, 16, {544 + 8, 288 + 16, 8, 16}, false)) << "floor between the marks";

    // A mark value no level should hold draws nothing.
    c = 0x10;
    setEdgeMark(c, EdgeDown, 3);
    test::fieldAt(level, 2, 2) = c;
    EXPECT_TRUE(showsSheetWindow(draw(2, 2), 0, 0, sheet::floorTile(0, 288), false));
}

TEST_F(FieldDrawingTest, ItemsAtTheirStoredPhase)
{
    struct Case {
        const char* name;
        std::uint32_t kind, attr, phase;
        SheetRect want;
        std::int32_t dx, dy;
        bool transparent;
    };
    const Case cases[] = {
        {"padlock", ItemPadlock, 2, 12, sheet::padlock(6, 2), 2, 2, true},
        {"key", ItemKey, 1, 13, sheet::key(3, 1), 4, 4, true},
        {"diamond", ItemDiamond, 5, 7, sheet::diamond(1, 5), 4, 4, true},
        {"heart", ItemHeart, 1, 7, sheet::heart(3, 1), 4, 4, true},
        {"start", ItemStart, 0, 5, sheet::startField(0), 0, 0, false},
        {"exit", ItemExit, 0, 5, sheet::exitField(0), 0, 0, false},
        {"arrow", ItemArrow, 2, 0, sheet::arrow(2), 4, 4, true},
        {"bomb", ItemBomb, 0, 25, sheet::bomb(1), 4, 4, true},
        {"explosive bomb", ItemBomb, 1, 13, sheet::explosiveBomb(1), 4, 4, true},
        {"plain teleport", ItemTeleport, 0, 9, sheet::TeleportPlain, 0, 0, false},
        {"start teleport", ItemTeleport, 2, 3, SheetRect{664 + 32 * 3, 512, 32, 32}, 0, 0, false},
        {"destination teleport", ItemTeleport, 1, 10, sheet::teleport(6, 1), 0, 0, false},
        {"number", ItemNumber, 1, 30, sheet::number(6, 1), 6, 6, true},
        {"repair set", ItemRepairSet, 0, 17, sheet::repairSet(1), 4, 4, true},
        {"phase bits above 31", ItemKey, 0, 0xE3, sheet::key(3, 0), 4, 4, true},
    };
    for (const Case& c : cases) {
        // Every item sits on floor pattern 0, whose top two rows are checked for transparent
        // items.
        Cell cell = 0x10;
        setItemKind(cell, c.kind);
        setItemAttr(cell, c.attr);
        setItemPhase(cell, c.phase);
        test::fieldAt(level, 2, 2) = cell;
        // dx and dy place the item's picture inside the field; opaque items fill it from its
        // corner.
        EXPECT_TRUE(showsSheetWindow(draw(2, 2), c.dx, c.dy, c.want, c.transparent)) << c.name;
        if (c.transparent) {
            EXPECT_TRUE(showsSheetWindow(buffer, 0, 0, {544, 288, 32, 2}, false)) << c.name << ": floor around it";
        }
    }
}

TEST_F(FieldDrawingTest, FiguresReachIntoTheFieldAbove)
{
    // Pelko's picture is 64 pixels tall in the sheet, with facing 1 at column 64 + 160 × 1 = 224.
    test::actorAt(level, 2, 2) = 0x11; // Pelko facing 1
    test::actorAt(level, 3, 0) = 0x23; // a robot of kind 3 facing 2, in the top row
    draw(2, 2);
    EXPECT_TRUE(showsSheetWindow(buffer, 0, 0, {64 + 160, 32, 32, 32}, true)) << "lower half on its field";
    draw(2, 1);
    // The upper half lands on the field above when that field is drawn.
    EXPECT_TRUE(showsSheetWindow(buffer, 0, 0, {64 + 160, 0, 32, 32}, true)) << "upper half above";
    test::fieldAt(level, 2, 1) = 0x27;
    draw(2, 1);
    EXPECT_TRUE(showsSheetWindow(buffer, 0, 0, {64 + 160, 0, 32, 32}, true)) << "also over a wall";
    // The robot's kind 3 and facing 2 select 64 + 320 across and its lower half at 64 × 3 − 32; in
    // the top row no field above receives the upper half.
    EXPECT_TRUE(showsSheetWindow(draw(3, 0), 0, 0, {64 + 160 * 2, 64 * 3 - 32, 32, 32}, true));
    // The field below the top-row robot shows nothing of it.
    test::fieldAt(level, 3, 1) = 0x10;
    EXPECT_TRUE(showsSheetWindow(draw(3, 1), 0, 0, sheet::floorTile(0, 288), false));
}

TEST_F(FieldDrawingTest, ValuesNoLevelShouldHoldAndMissingGraphicsDrawNeutralOrNothing)
{
    test::fieldAt(level, 2, 2) = 0x35; // ground type 3
    draw(2, 2);
    // Ground type 3 has no picture, so the whole field turns neutral.
    EXPECT_TRUE(allNeutral());

    test::fieldAt(level, 2, 2) = 0x12;
    test::actorAt(level, 2, 2) = 0x07; // actor kind 7
    test::actorAt(level, 2, 3) = 0xF9; // kind 9 facing 15 below
    // Actor kinds 7 and 9 draw nothing, neither on their field nor reaching up from below, leaving
    // floor pattern 2.
    EXPECT_TRUE(showsSheetWindow(draw(2, 2), 0, 0, sheet::floorTile(2, 288), false));

    level.floorDesign = 5000; // a design outside the sheet
    draw(2, 2);
    EXPECT_TRUE(allNeutral()) << "never the field drawn before";
    level.floorDesign = 288;
    test::fieldAt(level, 2, 2) = 0x1F; // floor pattern 15 lies beyond the sheet's right edge
    draw(2, 2);
    EXPECT_TRUE(allNeutral());

    draw(2, 2, Sheet{});
    EXPECT_TRUE(allNeutral()) << "no graphics file";
    // Coordinates just outside the 5×5 level on each side give a neutral field.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, 5}, std::pair{5, 0}, std::pair{0, -1}}) {
        draw(x, y);
        EXPECT_TRUE(allNeutral()) << x << ", " << y;
    }
    level.actors.resize(10); // layers shorter than the size
    // Field (4, 4) is index 24, past the cut actor layer of 10, so the whole field goes neutral,
    // not only its figure.
    draw(4, 4);
    EXPECT_TRUE(allNeutral());
}

TEST_F(FieldDrawingTest, RedrawStretchesEachFieldToTheZoom)
{
    for (std::int32_t zoom : {4, 8, 16, 32, 64, 256}) {
        ClientSurface surface(600, 600, Palette{});
        const ViewPosition view{zoom, 1, 2};
        // The view scrolls to field (1, 2), so fields 1..2 by 2..3 start at the surface corner.
        redrawFields(surface, level, test::testSheet(), buffer, view, 1, 2, 2, 3);
        // Field (2, 3) lands at ((2 - 1) × zoom, (3 - 2) × zoom); screen pixel i of it shows
        // buffer pixel i × 32 / zoom: growing repeats pixels, shrinking drops rows and columns.
        drawField(level, test::testSheet(), buffer, 2, 3);
        // Steps of zoom / 8 sample about 8 rows and columns of each field; zoom 4 checks every
        // pixel.
        for (std::int32_t i = 0; i < zoom; i += std::max(1, zoom / 8)) {
            for (std::int32_t j = 0; j < zoom; j += std::max(1, zoom / 8)) {
                ASSERT_EQ(surface.pixels.at(zoom + i, zoom + j), buffer.at(i * 32 / zoom, j * 32 / zoom))
                    << "zoom " << zoom << " at " << i << ", " << j;
            }
        }
    }
}

TEST(VisibleFields, OneMoreColumnAndRowThanFitWholly)
{
    struct Case {
        std::int32_t side, zoom, scroll, client;
        FieldRange want;
    };
    // The last field index is scroll + client / zoom, clamped to side − 1: 640 / 32 = 20 gives
    // 0..20, 30 + 20 clamps to 39, a scroll past the side leaves x1 below x0, and 100 / 256 = 0
    // gives the single field 3.
    for (const Case& c : {Case{40, 32, 0, 640, {0, 0, 20, 20}}, Case{40, 32, 30, 640, {30, 30, 39, 39}},
                          Case{256, 4, 0, 1024, {0, 0, 255, 255}}, Case{40, 32, 45, 640, {45, 45, 39, 39}},
                          Case{40, 256, 3, 100, {3, 3, 3, 3}}}) {
        const Level level = makeEmptyLevel(c.side, c.side);
        const FieldRange r = visibleFields(level, ViewPosition{c.zoom, c.scroll, c.scroll}, c.client, c.client);
        EXPECT_EQ(r.x0, c.want.x0);
        EXPECT_EQ(r.y0, c.want.y0);
        EXPECT_EQ(r.x1, c.want.x1) << c.side << " " << c.zoom << " " << c.scroll << " " << c.client;
        EXPECT_EQ(r.y1, c.want.y1);
    }
}

// A level holding every element the Toolbox places, in each of its colours, kinds and directions,
// and then fields of random bits (ground types, patterns, marks, items and figures no level should
// hold among them).
void makeEveryElementLevel(Level& level)
{
    // 40 × 16 fields; placed elements must stay in rows 0..9 for the random rows after them.
    level = makeEmptyLevel(40, 16);
    RandomState random{};
    seedRandom(random, 99);
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Advances row by row, wrapping x at the level width.
    auto next = [&] {
        if (++x == level.width) {
            x = 0;
            ++y;
        }
    };
    for (std::int32_t e = 0; e < ElementCount; ++e) {
        for (std::uint32_t first = 0; first < 17; ++first) {
            // A spread of second values, some beyond short phase lists and refused by the setter.
            for (const std::uint32_t second : {0u, 1u, 2u, 3u, 7u, 12u, 17u}) {
                ElementSelection s;
                s.element = e;
                // A refused 0 means the element has no such list, and it is still placed once with
                // defaults; other refused values are skipped, since they would repeat the default.
                if (!setFirstAttribute(s, e, first) && first > 0) continue;
                if (!setSecondAttribute(s, e, second) && second > 0) continue;
                // Each element goes onto floor (type 1) with a random pattern 0..9.
                test::fieldAt(level, x, y) = 0x10 + static_cast<Cell>(nextRandom(random) % 10);
                // The placement reads the selection and draws random phases from the same
                // generator.
                EditContext edit{level, s, random};
                placeElement(edit, x, y);
                next();
                // An ASSERT in a void helper only returns from it, so the caller checks
                // HasFatalFailure.
                ASSERT_LT(y, 10) << "the fields of random bits need the rest";
            }
        }
    }
    for (; y < level.height; next()) {
        test::fieldAt(level, x, y) = static_cast<Cell>(nextRandom(random));
        // About a third of the fields get a random figure byte; the rest have no figure.
        test::actorAt(level, x, y) = static_cast<Cell>(nextRandom(random) % 3 == 0 ? nextRandom(random) : 0);
    }
}

TEST(ShrunkRedraw, EqualsStretchingWholeFieldsAtEveryShrinkingZoom)
{
    Level level;
    makeEveryElementLevel(level);
    ASSERT_FALSE(HasFatalFailure());
    IndexedImage buffer(32, 32);
    for (const std::int32_t floorDesign : {288, 5000}) {
        // With the floor design outside the sheet, both paths must give the same neutral fields.
        level.floorDesign = floorDesign; // the second time, a design outside the sheet
        // Zooms below 32 shrink each field, so only the shrinking path of redrawFields is
        // compared.
        for (std::int32_t zoom = 1; zoom < 32; ++zoom) {
            // Scrolled so that fields lie partly outside on every side of a surface of odd size.
            const ViewPosition view{zoom, 3, 2};
            ClientSurface reference(203, 117, Palette{});
            std::fill(reference.pixels.pixels().begin(), reference.pixels.pixels().end(), Junk);
            // Both surfaces start as the same Junk, so pixels neither path writes compare equal
            // too.
            ClientSurface shrunk = reference;
            redrawFieldsStretched(reference, level, test::testSheet(), buffer, view, 0, 0, level.width - 1,
                                  level.height - 1);
            redrawFields(shrunk, level, test::testSheet(), buffer, view, 0, 0, level.width - 1, level.height - 1);
            ASSERT_TRUE(std::equal(reference.pixels.pixels().begin(), reference.pixels.pixels().end(),
                                   shrunk.pixels.pixels().begin()))
                << "zoom " << zoom << ", floor design " << floorDesign;
        }
    }
    // The test would prove nothing if the level drew alike everywhere: it shows many pictures.
    ClientSurface whole(40 * 4, 16 * 4, Palette{});
    // At zoom 4 the 40 × 16 fields fill the 160 × 64 surface exactly.
    redrawFields(whole, level, test::testSheet(), buffer, ViewPosition{4, 0, 0}, 0, 0, 39, 15);
    std::vector<bool> seen(256);
    for (const std::uint8_t v : whole.pixels.pixels()) seen[v] = true;
    // More than 200 of the 256 colour indices must appear.
    EXPECT_GT(std::count(seen.begin(), seen.end(), true), 200);
}

} // namespace
} // namespace zx
