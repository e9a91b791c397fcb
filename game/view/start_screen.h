#pragma once
// The start screen shown while no game runs: the start picture in the play-field area, a menu of
// six buttons in the right panel and a notice line in the bottom panel. The buttons act like push
// buttons: they fire on release over the button that was pressed.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/view/view_surfaces.h"

namespace zx {

// What the start screen asks of its window.
class StartScreenPort {
public:
    virtual ~StartScreenPort() = default;
    virtual void setCapture() = 0;
    virtual void releaseCapture() = 0;
    // Posts WM_COMMAND with the command id (lParam 0) to the main window.
    virtual void postCommand(std::int32_t commandId) = 0;
};

class NullStartScreenPort final : public StartScreenPort {
public:
    void setCapture() override {}
    void releaseCapture() override {}
    void postCommand(std::int32_t) override {}
};

enum StartButtonState : std::int32_t {
    StartIdle = 0,
    StartHovering = 1,
    StartPressed = 2,     // the pointer is over the pressed item
    StartPressedAway = 3, // the pointer has left the pressed item
};

struct StartButtons {
    std::int32_t item = 0; // 0 none, 1..6
    std::int32_t state = StartIdle;

    friend constexpr bool operator==(const StartButtons&, const StartButtons&) = default;
};

struct StartMenuItem {
    std::string_view firstLine;
    std::string_view secondLine; // empty for the one-line items
    std::int32_t commandId;
};

// Items 1..6 at index 0..5.
inline constexpr std::array<StartMenuItem, 6> StartMenuItems{{
    {"New", "Game", 101},
    {"Start", "At Level ...", 102},
    {"Load", "Game ...", 103},
    {"High Scores", "", 110},
    {"Help", "", 301},
    {"Exit", "", 120},
}};

// The bottom panel's line on the start screen.
inline constexpr std::string_view StartNotice = "Welcome to Zarnix! Choose New Game to play.";

// `white` is the stock white pen's colour, for the outline around the unscaled picture.
void DrawStartPicture(const ViewSurfaces& v, std::uint8_t white);
void DrawStartMenu(const ViewSurfaces& v, const StartButtons& buttons);
void DrawNoticeLine(const ViewSurfaces& v);

// The item (1..6) under a client point, 0 when none.
std::int32_t startHitTest(const WindowLayout& layout, std::int32_t x, std::int32_t y);

// The start screen's mouse, in client coordinates. Each redraws the menu when its look changes.
void StartMouseMove(const ViewSurfaces& v, StartButtons& buttons, std::int32_t x, std::int32_t y);
void StartButtonDown(const ViewSurfaces& v, StartButtons& buttons, StartScreenPort& port, std::int32_t x,
                     std::int32_t y);
void StartButtonUp(const ViewSurfaces& v, StartButtons& buttons, StartScreenPort& port, std::int32_t x, std::int32_t y);

} // namespace zx
