#pragma once
// Where the editor puts a window it opens: at a remembered screen position, or centred.

#include <cstdint>

#include "editor/editor_host.h"

namespace zx {

// The top-left corner for a window of windowWidth × windowHeight: `requested` itself, or with
// NoRememberedPosition the centre of the screen (halves truncated toward zero, so a window larger
// than the screen starts left of or above it).
constexpr ScreenPoint placeWindow(ScreenPoint requested, std::int32_t screenWidth, std::int32_t screenHeight,
                                  std::int32_t windowWidth, std::int32_t windowHeight)
{
    if (!(requested == NoRememberedPosition)) return requested;
    return ScreenPoint{(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
}

} // namespace zx
