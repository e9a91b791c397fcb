/*
 * Checks JoystickSdl with SDL virtual joysticks attached and detached inside each test. A bare
 * joystick maps its first two axes from −32768..32767 onto 0..65535 and its first two buttons onto
 * button1 and button2. A device SDL maps as a game controller is read from its left stick past
 * PadStickDeadZone, its d-pad, and A and B, and pollPads reports presses and releases of Start and
 * Back and an unplug as events. getPos opens a device on first use, so tests call it before taking
 * the SDL_Joystick to set values on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "game/input/sdl/joystick_sdl.h"

namespace zx {
namespace {

// SDL's virtual joysticks stand in for a real one.
class JoystickSdlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body but not the rest of a derived SetUp, which
        // PadTest checks for.
        if (!sdl.joystick()) GTEST_SKIP() << "no SDL joystick support";
    }
    SdlSession sdl;
    // Declared after sdl, so it is built after the session and destroyed before it.
    JoystickSdl port{sdl};
};

TEST_F(JoystickSdlTest, NoJoystickAnswersNothing)
{
    // A real joystick on the machine would break the zero counts below.
    ASSERT_EQ(SDL_NumJoysticks(), 0) << "the test machine has a joystick";
    JoystickPosition position;
    JoystickRanges ranges;
    EXPECT_EQ(port.numDevs(), 0);
    EXPECT_FALSE(port.getPos(0, position));
    EXPECT_FALSE(port.getRanges(0, ranges));
    // A negative index is refused like an unused one.
    EXPECT_FALSE(port.getPos(-1, position));
}

// A device SDL has no pad mapping for is read as a bare joystick.
TEST_F(JoystickSdlTest, AxesAndButtonsMapToPositionsAcrossTheRange)
{
    // Two axes, two buttons, no hats; the result is the device index the port is asked about.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 2, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    EXPECT_EQ(port.numDevs(), 1);
    JoystickRanges ranges;
    // getRanges reports 0 to 65535 on both axes, the range getPos maps onto.
    ASSERT_TRUE(port.getRanges(index, ranges));
    EXPECT_EQ(ranges.xmin, 0);
    EXPECT_EQ(ranges.xmax, 65535);
    EXPECT_EQ(ranges.ymin, 0);
    EXPECT_EQ(ranges.ymax, 65535);

    // The port opens the device on first use; the values are set on that open device.
    JoystickPosition position;
    ASSERT_TRUE(port.getPos(index, position));
    // Found only because getPos opened the device.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    struct Case {
        Sint16 x, y;
        bool b1, b2;
        std::int32_t px, py;
    };
    // The position is the axis value plus 32768: −32768 gives 0, 32767 gives 65535 and 0 gives
    // 32768.
    const Case cases[]{
        {-32768, 32767, true, false, 0, 65535},
        {32767, -32768, false, true, 65535, 0},
        {0, 0, false, false, 32768, 32768},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(joystick, 0, c.x);
        SDL_JoystickSetVirtualAxis(joystick, 1, c.y);
        SDL_JoystickSetVirtualButton(joystick, 0, c.b1);
        SDL_JoystickSetVirtualButton(joystick, 1, c.b2);
        ASSERT_TRUE(port.getPos(index, position));
        EXPECT_EQ(position.x, c.px);
        EXPECT_EQ(position.y, c.py);
        EXPECT_EQ(position.button1, c.b1);
        EXPECT_EQ(position.button2, c.b2);
    }
    // index + 1 names no attached device.
    EXPECT_FALSE(port.getPos(index + 1, position));

    SDL_JoystickDetachVirtual(index);
    EXPECT_FALSE(port.getPos(index, position)) << "unplugged";
    // Detaching drops the count as well.
    EXPECT_EQ(port.numDevs(), 0);
}

TEST_F(JoystickSdlTest, APadWithOnlyAHatSteersFromTheEdges)
{
    // A game controller with no axes, one button and one hat.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 1, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    JoystickPosition position;
    ASSERT_TRUE(port.getPos(index, position));
    // At rest a pad reports 32767 on both axes, one below the 32768 a bare joystick gives for a
    // centred axis.
    EXPECT_EQ(position.x, 32767);
    EXPECT_EQ(position.y, 32767);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFTUP);
    ASSERT_TRUE(port.getPos(index, position));
    EXPECT_EQ(position.x, 0);
    // Left-up on the hat puts both axes at their low edge, where the stick in a corner keeps only
    // one.
    EXPECT_EQ(position.y, 0);
    SDL_JoystickDetachVirtual(index);
}

// A virtual pad of the usual layout (SDL maps it as a standard pad) with the port reading it.
class PadTest : public JoystickSdlTest {
protected:
    void SetUp() override
    {
        // The base SetUp may skip; returning then keeps the attach below from running without
        // joystick support.
        JoystickSdlTest::SetUp();
        if (IsSkipped()) return;
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // Asserts SDL has a game controller mapping for it, so the port reads it as a pad.
        ASSERT_TRUE(SDL_IsGameController(index));
        JoystickPosition position;
        ASSERT_TRUE(port.getPos(index, position)); // opens it
        pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(pad, nullptr);
    }
    void TearDown() override
    {
        // Some tests detach the pad themselves, so it is detached only while still attached.
        if (pad != nullptr && SDL_JoystickGetAttached(pad)) SDL_JoystickDetachVirtual(index);
    }
    // The pad has one virtual button per SDL_GameControllerButton, and the test relies on the enum
    // value serving as the button index.
    void press(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(pad, button, down); }

    int index = -1;
    SDL_Joystick* pad = nullptr;
};

TEST_F(PadTest, StickDPadAndButtonsGiveTheJoystickPosition)
{
    struct Case {
        const char* what;
        Sint16 x, y;
        std::vector<SDL_GameControllerButton> held;
        std::int32_t px, py;
        bool b1, b2;
    };
    // "nudged right" gives 47283, above the 43690 past which the next test reads right, and
    // "nudged up" gives y 20461, below 21845, so it reads up. The d-pad overrides the stick, and X
    // and Y set neither button.
    const Case cases[]{
        {"at rest", 0, 0, {}, 32767, 32767, false, false},
        {"resting off centre", 5000, -5000, {}, 32767, 32767, false, false},
        // A sixth of the travel beyond the dead zone: well past the third where the game walks.
        {"nudged right", 12000, 0, {}, 47283, 32767, false, false},
        {"nudged up and a little right", 3000, -9000, {}, 32767, 20461, false, false},
        {"pushed left", -32768, 0, {}, 0, 32767, false, false},
        {"pushed down", 0, 32767, {}, 32767, 65535, false, false},
        // The game walks one way at a time; across wins a tie, as it does for a joystick.
        {"into a corner", -32768, -32768, {}, 0, 32767, false, false},
        {"d-pad up", 0, 0, {SDL_CONTROLLER_BUTTON_DPAD_UP}, 32767, 0, false, false},
        {"d-pad wins", -32768, 0, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, 65535, 32767, false, false},
        {"A and B", 0, 0, {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}, 32767, 32767, true, true},
        {"X and Y are no buttons",
         0,
         0,
         {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y},
         32767,
         32767,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Virtual buttons keep their state, so each case first releases them all.
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(pad, b, 0);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        for (SDL_GameControllerButton b : c.held) press(b, true);
        JoystickPosition position;
        ASSERT_TRUE(port.getPos(index, position));
        EXPECT_EQ(position.x, c.px);
        EXPECT_EQ(position.y, c.py);
        EXPECT_EQ(position.button1, c.b1);
        EXPECT_EQ(position.button2, c.b2);
    }
}

// Just past the dead zone the stick walks, whichever way it leans within 40 degrees of an axis: the
// game takes a joystick as pushed past a third of its range either side.
TEST_F(PadTest, AStickWalksAsSoonAsItLeavesItsDeadZoneTheWayItPoints)
{
    JoystickRanges r;
    ASSERT_TRUE(port.getRanges(index, r));
    const auto walks = [&r](const JoystickPosition& p) {
        // For the 0 to 65535 range a third is 21845, so below 21845 reads left or up and above
        // 43690 right or down.
        const std::int32_t rx = (r.xmax - r.xmin) / 3, ry = (r.ymax - r.ymin) / 3;
        // x is checked first, so a position past both thresholds reads as across.
        if (p.x < r.xmin + rx) return 'L';
        if (p.x > r.xmax - rx) return 'R';
        if (p.y < r.ymin + ry) return 'U';
        if (p.y > r.ymax - ry) return 'D';
        return '-';
    };
    const struct {
        char way;
        double degrees; // where the stick points, 0 = right, 90 = down
    } ways[] = {{'R', 0}, {'R', 40}, {'R', -40}, {'D', 90}, {'D', 130}, {'L', 180}, {'L', 220}, {'U', 270}, {'U', 310}};
    // Lengths just past the dead zone, about halfway and at full travel.
    for (const double length : {PadStickDeadZone + 300.0, 16000.0, 32767.0}) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::to_string(length) + " at " + std::to_string(w.degrees));
            const double radians = w.degrees * 3.14159265358979 / 180.0;
            // Rounds to the nearest integer and clamps to the Sint16 range the virtual axis takes.
            const auto axis = [](double v) { return static_cast<Sint16>(std::clamp(std::lround(v), -32768L, 32767L)); };
            SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, axis(length * std::cos(radians)));
            // SDL's y axis grows downwards, so 90 degrees points down.
            SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, axis(length * std::sin(radians)));
            JoystickPosition position;
            ASSERT_TRUE(port.getPos(index, position));
            EXPECT_EQ(walks(position), w.way);
        }
    }
    // Inside the dead zone it stands, however it leans.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(PadStickDeadZone - 300));
    // y is zeroed so the lean is only along x, 300 short of the dead zone.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    JoystickPosition position;
    ASSERT_TRUE(port.getPos(index, position));
    EXPECT_EQ(walks(position), '-');
}

TEST_F(PadTest, StartAndBackArePolledAsPressesAndReleases)
{
    using enum PadEvent;
    // Nothing is pressed yet, so there are no events.
    EXPECT_TRUE(port.pollPads().empty());
    press(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(port.pollPads(), std::vector<PadEvent>{StartDown});
    EXPECT_TRUE(port.pollPads().empty()) << "held is no new press";
    press(SDL_CONTROLLER_BUTTON_START, false);
    press(SDL_CONTROLLER_BUTTON_BACK, true);
    // Start's release comes before Back's press in the same poll.
    EXPECT_EQ(port.pollPads(), (std::vector<PadEvent>{StartUp, BackDown}));
    // Unplugged with Back held: it goes up with the pad.
    SDL_JoystickDetachVirtual(index);
    // Unplugged follows the release of the held Back, and is reported only once.
    EXPECT_EQ(port.pollPads(), (std::vector<PadEvent>{BackUp, Unplugged}));
    EXPECT_TRUE(port.pollPads().empty());
}

TEST_F(PadTest, AnUnplugTheTickNoticesFirstIsStillReported)
{
    // Here getPos is the first call to notice the unplug.
    SDL_JoystickDetachVirtual(index);
    JoystickPosition position;
    EXPECT_FALSE(port.getPos(index, position));
    // pollPads still reports it afterwards.
    EXPECT_EQ(port.pollPads(), std::vector<PadEvent>{PadEvent::Unplugged});
}

TEST_F(PadTest, APadPluggedInLaterAnswersUnderItsId)
{
    const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(second, 0) << SDL_GetError();
    // Both pads count, and the new one answers under its own device index.
    EXPECT_EQ(port.numDevs(), 2);
    JoystickPosition position;
    EXPECT_TRUE(port.getPos(second, position));
    SDL_JoystickDetachVirtual(second);
    EXPECT_EQ(port.numDevs(), 1);
    // Only the second pad is gone; the first stays attached for TearDown to detach.
    EXPECT_EQ(port.pollPads(), std::vector<PadEvent>{PadEvent::Unplugged});
}

TEST_F(JoystickSdlTest, ABareJoystickHasNoStartOrBack)
{
    // Two axes and sixteen buttons, with no game controller mapping.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 16, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    JoystickPosition position;
    ASSERT_TRUE(port.getPos(index, position));
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    for (int b = 0; b < 16; ++b) SDL_JoystickSetVirtualButton(joystick, b, 1);
    // With all 16 buttons of a bare joystick pressed, no Start or Back event appears.
    EXPECT_TRUE(port.pollPads().empty());
    SDL_JoystickDetachVirtual(index);
    // An unplug is still reported for a bare joystick.
    EXPECT_EQ(port.pollPads(), std::vector<PadEvent>{PadEvent::Unplugged});
}

} // namespace
} // namespace zx
