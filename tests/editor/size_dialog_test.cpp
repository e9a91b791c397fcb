/*
 * Checks the size dialog for a new file and for resizing the level. It checks the template and
 * title for each kind, and the up-downs bound to the width and height edits with a range of 20 to
 * 256. It also checks the start text brought into that range, how OK reads typed text, and that
 * Cancel ends with 0. A second group checks placeWindow, which keeps a requested position or
 * centres the window on the screen.
 */
#include <gtest/gtest.h>

#include "editor/size_dialog.h"

namespace zx {
namespace {

TEST(SizeDialog, TemplatesTitlesAndUpDowns)
{
    SizeDialog fresh(SizeDialogKind::NewFile, 40, 40);
    EXPECT_EQ(fresh.templateName(), "NEUE_DATEI");
    EXPECT_EQ(fresh.title(), "New File");
    SizeDialog resize(SizeDialogKind::LevelSize, 40, 40);
    EXPECT_EQ(resize.templateName(), "LEVELGROESSE");
    EXPECT_EQ(resize.title(), "Level Size");

    for (auto [upDown, edit] :
         {std::pair{SizeWidthUpDownId, SizeWidthId}, std::pair{SizeHeightUpDownId, SizeHeightId}}) {
        const DialogControl* c = resize.control(upDown);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, ControlKind::UpDown);
        EXPECT_EQ(c->buddy, edit);
        EXPECT_EQ(c->rangeMin, 20);
        EXPECT_EQ(c->rangeMax, 256);
        ASSERT_NE(resize.control(edit), nullptr);
        EXPECT_EQ(resize.control(edit)->kind, ControlKind::Edit);
    }
}

TEST(SizeDialog, FieldsStartWithTheSizeBroughtIntoRange)
{
    struct Case {
        std::int32_t w, h;
        const char* shownW;
        const char* shownH;
    };
    // Sizes outside 20..256 are clamped before they are shown: 300 shows as 256, and 10, 0 and -5
    // show as 20, while the bounds themselves stay as they are.
    for (const Case& c :
         {Case{40, 40, "40", "40"}, Case{300, 10, "256", "20"}, Case{20, 256, "20", "256"}, Case{0, -5, "20", "20"}}) {
        SizeDialog d(SizeDialogKind::NewFile, c.w, c.h);
        d.init();
        EXPECT_EQ(d.control(SizeWidthId)->text, c.shownW) << c.w;
        EXPECT_EQ(d.control(SizeHeightId)->text, c.shownH) << c.h;
    }
}

TEST(SizeDialog, OkReadsFourCharactersOfDigitsWithinTheRange)
{
    struct Case {
        const char* typed;
        std::int32_t read;
    };
    // Only the first four characters count, non-digits among them are skipped, and the number is
    // clamped. So "25x7" gives 257 and then 256, "1a2" gives 12 and then 20, "00641" gives 0064 =
    // 64, "-50" gives 50, and "" or "abc" give 20.
    for (const Case& c :
         {Case{"", 20}, Case{"abc", 20}, Case{"0300", 256}, Case{"99999", 256}, Case{"100", 100}, Case{"1a2", 20},
          Case{"-50", 50}, Case{"12345", 256}, Case{"25x7", 256}, Case{"64", 64}, Case{"00641", 64}}) {
        SizeDialog d(SizeDialogKind::LevelSize, 40, 40);
        d.init();
        d.typeText(SizeWidthId, c.typed);
        d.typeText(SizeHeightId, "33");
        d.click(IdOk);
        ASSERT_TRUE(d.ended());
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(d.chosenWidth(), c.read) << '"' << c.typed << '"';
        EXPECT_EQ(d.chosenHeight(), 33);
    }
}

TEST(SizeDialog, CancelEndsWithZero)
{
    SizeDialog d(SizeDialogKind::NewFile, 50, 60);
    d.init();
    d.typeText(SizeWidthId, "100");
    d.click(IdCancel);
    ASSERT_TRUE(d.ended());
    EXPECT_EQ(d.result(), 0);
}

} // namespace
} // namespace zx

#include "editor/place_window.h"

namespace zx {
namespace {

TEST(PlaceWindow, RememberedPositionOrCentred)
{
    struct Case {
        ScreenPoint requested;
        std::int32_t screenW, screenH, windowW, windowH;
        ScreenPoint want;
    };
    // Centring truncates toward zero: (1024 - 300) / 2 = 362 and (768 - 201) / 2 = 283, while an
    // oversized 701 × 481 window gets (640 - 701) / 2 = -30 and (480 - 481) / 2 = 0. A request of
    // (-1, -1) is centred, but (-1, 5) and (0, 0) are kept as given.
    for (const Case& c : {Case{{-1, -1}, 1024, 768, 300, 201, {362, 283}},
                          Case{{10, 20}, 1024, 768, 300, 200, {10, 20}}, Case{{-1, -1}, 640, 480, 701, 481, {-30, 0}},
                          Case{{-1, 5}, 640, 480, 100, 100, {-1, 5}}, Case{{0, 0}, 640, 480, 100, 100, {0, 0}}}) {
        const ScreenPoint p = placeWindow(c.requested, c.screenW, c.screenH, c.windowW, c.windowH);
        EXPECT_EQ(p, c.want) << c.requested.x << "," << c.requested.y << " " << c.windowW << "x" << c.windowH;
    }
}

} // namespace
} // namespace zx
