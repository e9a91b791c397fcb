/*
 * Checks the main window's geometry helpers against fixed screen metrics: the starting placement
 * and maximise box, the resize tracking limits, the centring of a rectangle, the automatic and
 * chosen display scale, and the full-screen scale. It also checks the lookup from virtual key
 * codes to game actions. Each helper is called with the metrics built by screen(), so every case
 * is one call compared with numbers worked out from those metrics.
 */
#include <gtest/gtest.h>

#include "game/shell/display_scale.h"
#include "game/shell/key_table.h"
#include "game/shell/window_geometry.h"

namespace zx {
namespace {

// Builds metrics for the given screen size with a fixed frame of 4 by 3, a caption of 18 and a
// menu of 19 pixels; the expected numbers below are worked from these.
ScreenMetrics screen(std::int32_t width, std::int32_t height)
{
    ScreenMetrics m;
    m.cxScreen = width;
    m.cyScreen = height;
    m.cxFrame = 4;
    m.cyFrame = 3;
    m.cyCaption = 18;
    m.cyMenu = 19;
    return m;
}

TEST(MainWindowPlacement, PlayAreaAndMaximiseBoxFollowTheScreen)
{
    const struct {
        std::int32_t width, height;
        std::int32_t clientHeight;
        bool maximizeBox;
        WindowRect frame;
    } cases[] = {
        // W = 576 + 8, H = client + 6 + 18 + 19
        {640, 480, 400, true, {28, 8, 584, 443}},    {640, 481, 432, true, {28, -7, 584, 475}},
        {800, 600, 432, true, {108, 52, 584, 475}},  {801, 600, 432, false, {108, 52, 584, 475}},
        {400, 300, 400, true, {-92, -81, 584, 443}}, // not clamped at start
    };
    // Worked case 640 × 480: width 576 + 2 × 4 = 584, height 400 + 43 = 443, x = (640 − 584) / 2 =
    // 28, y = (480 − 443) / 2 − 10 = 18 − 10 = 8. For 400 × 300, y is −143 / 2 − 10 = −81, since
    // the division truncates toward zero.
    for (const auto& c : cases) {
        const MainWindowPlacement p = mainWindowPlacement(screen(c.width, c.height));
        EXPECT_EQ(p.clientWidth, 576);
        EXPECT_EQ(p.clientHeight, c.clientHeight) << c.width << "x" << c.height;
        // The maximise box stays on up to a width of 800 and goes off at 801, whatever the height.
        EXPECT_EQ(p.maximizeBox, c.maximizeBox) << c.width;
        EXPECT_EQ(p.frame, c.frame) << c.width << "x" << c.height;
    }
}

TEST(TrackingLimits, TheMaximumAppliesOnlyToScreensWiderThan800)
{
    const TrackingLimits proposed{0, 0, 2000, 300};
    const TrackingLimits narrow = trackingLimits(screen(800, 600), proposed);
    // On an 800-wide screen only the first two values, 450 and 375, replace the proposal. At 801
    // the third value is capped as well.
    EXPECT_EQ(narrow, (TrackingLimits{450, 375, 2000, 300}));
    const TrackingLimits wide = trackingLimits(screen(801, 600), proposed);
    EXPECT_EQ(wide, (TrackingLimits{450, 375, 782, 300})); // the smaller of proposed and 568 + 43
}

TEST(CenterOnScreen, CentresTenPixelsHighAndNeverOffTheTopLeft)
{
    // Worked: (1024 − 300) / 2 = 362, and (768 − 201) / 2 − 10 = 283 − 10 = 273.
    EXPECT_EQ(centredOnScreen(screen(1024, 768), {5, 5, 300, 201}), (WindowRect{362, 273, 300, 201}));
    // A rectangle wider than the screen would get x = −30 and y = −5; both are raised to 0.
    EXPECT_EQ(centredOnScreen(screen(640, 480), {0, 0, 700, 470}), (WindowRect{0, 0, 700, 470}));
    EXPECT_EQ(centredOnScreen(screen(640, 480), {0, 0, 641, 455}), (WindowRect{0, 2, 641, 455})); // -1/2 is 0
}

// The window's scale: the screens are in device pixels.
TEST(WindowScale, AutomaticIsTheLargestFactorWhoseStartWindowFitsNinetyPerCent)
{
    const struct {
        std::int32_t width, height;
        std::int32_t scale;
    } cases[] = {
        {800, 600, 1},   {1280, 1024, 1}, // 2 × 576 + 8 = 1160 is over 1152
        {1920, 1080, 2},                  // at 3 the short play area, 1736 wide, is over 1728
        {2560, 1440, 3},                  // at 4, 2312 is over 2304
        {3840, 2160, 4},                  // 4 × 432 + 43 = 1771 fits 1944
        {640, 480, 1},
    };
    // The bound is ninety per cent of each side: 1920 gives 1728 and 1080 gives 972.
    for (const auto& c : cases)
        EXPECT_EQ(windowScale({AutomaticScale, 0}, screen(c.width, c.height)), c.scale) << c.width << "x" << c.height;
}

TEST(WindowScale, AChosenFactorIsTakenAsItIs)
{
    // At 800 × 600 the automatic scale is 1, so each larger factor being returned shows a chosen
    // factor is not checked against the screen.
    for (std::int32_t k = 1; k <= MaxDisplayScale; ++k) EXPECT_EQ(windowScale({k, 0}, screen(800, 600)), k);
}

TEST(FullScreenScale, TheLargestFactorThatFitsAndNeverBelowOne)
{
    // Each case takes the smaller of the two whole quotients: 1920 / 576 = 3 and 1080 / 432 = 2
    // give 2, and 3840 / 774 = 4 and 2160 / 568 = 3 give 3.
    EXPECT_EQ(fullScreenScale(1920, 1080, 576, 432), 2);
    EXPECT_EQ(fullScreenScale(3840, 2160, 774, 568), 3);
    EXPECT_EQ(fullScreenScale(1728, 1296, 576, 432), 3); // exactly fitting
    EXPECT_EQ(fullScreenScale(640, 480, 774, 568), 1);   // larger than the screen: shown as it is
    EXPECT_EQ(fullScreenScale(640, 480, 0, 0), 1);
}

TEST(KeyTable, EveryKeyOfTheGameHasOneBinding)
{
    const struct {
        std::int32_t vk;
        KeyAction action;
    } keys[] = {
        {'P', KeyAction::Pause},      {VkF3, KeyAction::Pause},      {VkUp, KeyAction::Up},
        {VkNumpad8, KeyAction::Up},   {'D', KeyAction::Up},          {VkDown, KeyAction::Down},
        {VkNumpad2, KeyAction::Down}, {'C', KeyAction::Down},        {'X', KeyAction::Down},
        {VkLeft, KeyAction::Left},    {VkNumpad4, KeyAction::Left},  {'S', KeyAction::Left},
        {VkRight, KeyAction::Right},  {VkNumpad6, KeyAction::Right}, {'F', KeyAction::Right},
        {VkSpace, KeyAction::Space},  {VkShift, KeyAction::Shift},   {VkEscape, KeyAction::Escape},
    };
    for (const auto& k : keys) {
        // Each listed code must find a binding with the matching action; several codes share one
        // action.
        const KeyBinding* b = keyBindingFor(k.vk);
        ASSERT_NE(b, nullptr) << k.vk;
        EXPECT_EQ(b->action, k.action) << k.vk;
    }
    EXPECT_EQ(keyBindingFor('p'), nullptr); // virtual keys of letters are upper case
    // A code three above VkNumpad2 has no binding.
    EXPECT_EQ(keyBindingFor(VkNumpad2 + 3), nullptr);
}

} // namespace
} // namespace zx
