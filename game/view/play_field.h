#pragma once
// The play field: the part of the level around Pelko, scrolled pixel by pixel so that he stays in
// the middle of the view until it meets an edge of the level, composed in the back buffer from
// both layers, the robot table and Pelko's state, with the overlays on top (demonstration sign,
// performance meter, pause notice), then copied into the play-field area of the window.
//
// Drawing only reads the game state. The one thing it changes is the random generator: while
// Pelko teleports, his dissolving picture draws one number per visible non-zero pixel, so the
// frames drawn take part in the game's random sequence.
//
// Values from a level or a saved game never make drawing read outside memory: every table lookup
// by heading, step, kind or mark value is checked (a figure or mark without a picture is not
// drawn), a robot whose index lies outside the robot table is not drawn, and the blits skip source
// rectangles that are not wholly inside the sheet. Without a sheet nothing is drawn from it and no
// random numbers are drawn.

#include <array>
#include <cstdint>

#include "common/gfx/blit.h"
#include "common/level/random.h"
#include "game/sim/clock.h"
#include "game/sim/game_state.h"
#include "game/view/view_surfaces.h"

namespace zx {

// What the play field shows besides the game state: settings, shell state and the clock.
struct PlayFieldInputs {
    std::int32_t MissionenEinAus = 1; // missions off: every exit is open, so it animates
    std::int32_t DemoMode = 0;        // the demonstration sign
    std::int32_t PerfDisplay = 0;     // the performance meter
    LatenessRecord lateness;          // what the meter shows (readLateness)
    std::int32_t clockStopped = 0;    // with pausedByUser: the pause notice
    std::int32_t pausedByUser = 0;
};

// ---- View position -------------------------------------------------------------------------------

// One axis of the view: the first field shown, the fine offset into it (0..31) and the last field
// drawn (one more than the view holds while the fine offset is not 0).
struct ViewAxis {
    std::int32_t first = 0;
    std::int32_t scroll = 0;
    std::int32_t last = 0;

    friend constexpr bool operator==(const ViewAxis&, const ViewAxis&) = default;
};

// Centres Pelko's field (at playerPixel, in level pixels) in a view of viewFields fields, then
// keeps the view inside a level of levelFields fields. A level smaller than the view is shown
// against its right (bottom) edge, so `first` is then negative.
ViewAxis viewAxis(std::int32_t playerPixel, std::int32_t viewFields, std::int32_t levelFields);

// The offset (0..31) of the void texture's 32 × 32 window for one axis: the void scrolls at half
// the speed of the fields.
std::int32_t voidTextureOffset(const ViewAxis& axis);

struct PlayFieldView {
    ViewAxis x;
    ViewAxis y;
    std::int32_t tx = 0; // void texture offsets
    std::int32_t ty = 0;
    std::int32_t figureLine = 0; // top of Pelko's picture in the back buffer

    friend constexpr bool operator==(const PlayFieldView&, const PlayFieldView&) = default;
};

PlayFieldView playFieldView(const GameState& g, std::int32_t viewWidth, std::int32_t viewHeight);

// ---- Animation tables ----------------------------------------------------------------------------

namespace play_field {

// Sheet x of a figure's walk frame by step, before adding 40 × heading.
inline constexpr std::array<std::int32_t, 8> WalkFrameOffset{64, 32, 0, 32, 64, 96, 128, 96};
// Sheet x of a figure's picture by heading while it turns (at the four cardinal headings: the
// standing picture, 40 × heading + 64).
inline constexpr std::array<std::int32_t, 16> TurningX{64,  640, 672, 704, 224, 736, 768, 800,
                                                       384, 832, 864, 896, 544, 928, 960, 992};
// Ping-pong animations: 10 frames in 18 steps, 6 in 10, 9 in 16.
inline constexpr std::array<std::int32_t, 18> PP10{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1};
inline constexpr std::array<std::int32_t, 10> PP6{0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
inline constexpr std::array<std::int32_t, 16> PP9{0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1};

} // namespace play_field

// ---- Drawing ---------------------------------------------------------------------------------------

// Composes the view of viewWidth × viewHeight fields in the destination of `params` (from its
// top-left corner; the view proper starts at (x.scroll, y.scroll)). Returns the view it drew.
PlayFieldView ComposePlayField(const BlitParams& params, std::int32_t viewWidth, std::int32_t viewHeight,
                               const GameState& g, const PlayFieldInputs& in, RandomState& random);

// The whole frame as the game draws it: composed in the back buffer, then copied to the play-field
// area of the client area, (m, m), 32 × view width by 32 × view height pixels.
void RenderPlayField(const ViewSurfaces& v, const GameState& g, const PlayFieldInputs& in, RandomState& random);

} // namespace zx
