#pragma once
// The back buffer: the one 8-bit scratch picture every game drawing routine composes in before it
// is copied to the window. Its size follows the window layout.

#include <cstdint>

#include "common/gfx/indexed_image.h"

namespace zx {

struct BackBufferSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend constexpr bool operator==(const BackBufferSize&, const BackBufferSize&) = default;
};

// Room for the play field with one extra column and row for the fine scroll, for the 352 × 320
// start picture, and for the widest panel part composed in it. The width is always a multiple of 4.
constexpr BackBufferSize backBufferSize(std::int32_t viewWidth, std::int32_t viewHeight, std::int32_t bottomPanelWidth,
                                        std::int32_t rightPanelHeight)
{
    std::int32_t width = 352;
    if ((viewWidth + 1) * 32 > width) width = (viewWidth + 1) * 32;
    const std::int32_t panelWidth = bottomPanelWidth - bottomPanelWidth % 4 - 20;
    if (panelWidth > width) width = panelWidth;

    std::int32_t height = 320;
    if ((viewHeight + 1) * 32 > height) height = (viewHeight + 1) * 32;
    if (rightPanelHeight - 24 > height) height = rightPanelHeight - 24;
    return {width, height};
}

// Replaces the back buffer with a new one of the given size. Its contents are not meant to be
// read before they are drawn (they start as index 0).
inline void CreateBackBuffer(IndexedImage& backBuffer, BackBufferSize size)
{
    backBuffer = IndexedImage(size.width, size.height);
}

} // namespace zx
