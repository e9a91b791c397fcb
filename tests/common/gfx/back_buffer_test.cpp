/*
 * Checks backBufferSize over a table of view and panel sizes, and that CreateBackBuffer
 * reallocates an existing image to a requested size.
 */
#include <gtest/gtest.h>

#include "common/gfx/back_buffer.h"

namespace zx {
namespace {

TEST(BackBuffer, SizeMakesRoomForTheViewTheStartPictureAndThePanels)
{
    const struct {
        const char* name;
        std::int32_t viewWidth, viewHeight, bottomPanelWidth, rightPanelHeight;
        BackBufferSize size;
    } cases[] = {
        {"start-up window 576 x 432", 12, 11, 576, 376, {556, 384}},
        {"smallest window 442 x 332", 8, 8, 442, 280, {420, 320}},
        {"tiny view: the start picture decides", 1, 1, 200, 100, {352, 320}},
        {"view decides", 20, 15, 500, 300, {672, 512}},
        {"panel width rounded down to 4", 10, 9, 599, 200, {576, 320}},
        {"right panel decides the height", 8, 8, 300, 400, {352, 376}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BackBufferSize size = backBufferSize(c.viewWidth, c.viewHeight, c.bottomPanelWidth, c.rightPanelHeight);
        EXPECT_EQ(size, c.size);
        // Every width must also be a multiple of 4, checked apart from equality so a wrong table
        // entry cannot hide it.
        EXPECT_EQ(size.width % 4, 0);
    }
}

TEST(BackBuffer, CreatingReplacesThePreviousBuffer)
{
    // Starts from a 4 x 4 image filled with 9, so the checks show size and pixel storage were
    // replaced, not kept.
    IndexedImage buffer(4, 4, 9);
    CreateBackBuffer(buffer, {556, 384});
    EXPECT_EQ(buffer.width(), 556);
    EXPECT_EQ(buffer.height(), 384);
    EXPECT_EQ(buffer.pixels().size(), 556u * 384u);
}

} // namespace
} // namespace zx
