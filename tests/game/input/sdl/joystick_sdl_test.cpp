#include <gtest/gtest.h>

#include <SDL.h>

#include "game/input/sdl/joystick_sdl.h"

namespace zx {
namespace {

// SDL's virtual joysticks stand in for a real one.
class JoystickSdlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!sdl.joystick()) GTEST_SKIP() << "no SDL joystick support";
    }
    SdlSession sdl;
    JoystickSdl port{sdl};
};

TEST_F(JoystickSdlTest, NoJoystickAnswersNothing)
{
    ASSERT_EQ(SDL_NumJoysticks(), 0) << "the test machine has a joystick";
    JoystickPosition position;
    JoystickRanges ranges;
    EXPECT_EQ(port.numDevs(), 0);
    EXPECT_FALSE(port.getPos(0, position));
    EXPECT_FALSE(port.getRanges(0, ranges));
    EXPECT_FALSE(port.getPos(-1, position));
}

TEST_F(JoystickSdlTest, AxesAndButtonsMapToPositionsAcrossTheRange)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    EXPECT_EQ(port.numDevs(), 1);
    JoystickRanges ranges;
    ASSERT_TRUE(port.getRanges(index, ranges));
    EXPECT_EQ(ranges.xmin, 0);
    EXPECT_EQ(ranges.xmax, 65535);
    EXPECT_EQ(ranges.ymin, 0);
    EXPECT_EQ(ranges.ymax, 65535);

    // The port opens the device on first use; the values are set on that open device.
    JoystickPosition position;
    ASSERT_TRUE(port.getPos(index, position));
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    struct Case {
        Sint16 x, y;
        bool b1, b2;
        std::int32_t px, py;
    };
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
    EXPECT_FALSE(port.getPos(index + 1, position));

    SDL_JoystickDetachVirtual(index);
    EXPECT_FALSE(port.getPos(index, position)) << "unplugged";
    EXPECT_EQ(port.numDevs(), 0);
}

TEST_F(JoystickSdlTest, APadWithOnlyAHatSteersFromTheEdges)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 1, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    JoystickPosition position;
    ASSERT_TRUE(port.getPos(index, position));
    EXPECT_EQ(position.x, 32767);
    EXPECT_EQ(position.y, 32767);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFTUP);
    ASSERT_TRUE(port.getPos(index, position));
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
    SDL_JoystickDetachVirtual(index);
}

} // namespace
} // namespace zx
