#pragma once
// How the main window's client area is divided: the play field in the upper left with a border
// of m pixels, the right panel beside it and the bottom panel below both. The game is never
// scaled: a larger window shows more fields and larger panels.

#include <array>
#include <cstdint>

#include "common/gfx/back_buffer.h"

namespace zx {

inline constexpr std::int32_t KeySlotCount = 6;

struct WindowLayout {
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t m = 12; // border around the play field, 12..15

    std::int32_t viewWidth = 1; // fields shown across, at least 1
    std::int32_t viewHeight = 1;

    // Right panel.
    std::int32_t rx = 0;
    std::int32_t ry = 0;
    std::int32_t rw = 0;
    std::int32_t rh = 0;
    std::int32_t T = 0; // top section: 88 with the logo, else 0
    std::int32_t M = 0; // mission box height

    // Bottom panel.
    std::int32_t bx = 0;
    std::int32_t by = 0;
    std::int32_t bw = 0;
    std::int32_t bh = 0;

    std::array<std::int32_t, KeySlotCount> slotX{};
    std::array<std::int32_t, KeySlotCount> slotWidth{};
    std::int32_t slotY = 0;
    std::int32_t slotHeight = 0;

    BackBufferSize backBuffer;

    friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// The main window's state as a size message reports it.
enum class WindowSize { Restored, Minimized, Maximized };

// A size (WM_SIZE) or a move (WM_MOVE) of the main window.
struct LayoutEvent {
    bool isSize = true;                           // else a move, which keeps the last size
    WindowSize windowSize = WindowSize::Restored; // a size only
    std::int32_t clientWidth = 0;                 // a size only
    std::int32_t clientHeight = 0;
    std::int32_t clientScreenX = 0; // the client area's top-left corner on the screen
    std::int32_t clientScreenY = 0;
};

// Fields of the level the play field shows across and down.
struct ViewFields {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The view beyond which the window counts as big: the start-up window shows 12 × 11 fields.
constexpr bool isBigView(ViewFields view) { return view.width > 12 || view.height > 11; }

// The border that puts the play field's left edge (X + m) on a multiple of 4 screen pixels, X
// being the screen x of the client area's top-left corner.
constexpr std::int32_t frameBorder(std::int32_t clientScreenX) { return ((4 - clientScreenX % 4) % 4) + 12; }

// Everything that follows from the client size and the border.
WindowLayout computeLayout(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t m);

// The window sizes that matter: the start-up client size (on screens more than 480 pixels high)
// and the tracking limits.
inline constexpr std::int32_t StartClientWidth = 576;
inline constexpr std::int32_t StartClientHeight = 432;
inline constexpr std::int32_t MinClientWidth = 442;
inline constexpr std::int32_t MinClientHeight = 332;
inline constexpr std::int32_t MaxClientWidth = 774;
inline constexpr std::int32_t MaxClientHeight = 568;

// The client size whose layout (with a border of 12) shows a view of the given number of fields,
// as the start-up window does for 12 × 11.
constexpr std::int32_t clientWidthForView(std::int32_t viewWidth) { return 32 * viewWidth + 192; }
constexpr std::int32_t clientHeightForView(std::int32_t viewHeight) { return 32 * viewHeight + 80; }

} // namespace zx
