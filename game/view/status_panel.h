#pragma once
// The status panel: the logo and five boxes in the right panel (lives and energy, score, time,
// items carried, mission) and six key slots in the bottom panel. Each box is drawn by its own
// routine so that a tick redraws only what changed; each composes its picture at the back
// buffer's top-left corner and copies it to its place in one piece. The sunken frames around the
// boxes belong to the window painting.

#include <cstdint>

#include "game/sim/game_state.h"
#include "game/sim/sim_settings.h"
#include "game/view/view_surfaces.h"

namespace zx {

void DrawLogoBox(const ViewSurfaces& v);
void DrawLivesBox(const ViewSurfaces& v, const GameState& g);
void DrawScoreBox(const ViewSurfaces& v, const GameState& g);
// Reads the time limits setting (ZeitlimitEinAus).
void DrawTimeBox(const ViewSurfaces& v, const GameState& g, const SimSettings& settings);
void DrawItemsBox(const ViewSurfaces& v, const GameState& g);
// Reads the missions setting (MissionenEinAus).
void DrawMissionBox(const ViewSurfaces& v, const GameState& g, const SimSettings& settings);
// colour 0..5; any other colour draws nothing.
void DrawKeySlot(const ViewSurfaces& v, const GameState& g, std::int32_t colour);

// The whole panel in the window painting's order: the logo (only when the panel has room for
// it), the five boxes, the six key slots.
void DrawStatusPanel(const ViewSurfaces& v, const GameState& g, const SimSettings& settings);

// Box heights and their tops within the right panel (below the top section).
inline constexpr std::int32_t LogoBoxHeight = 80;
inline constexpr std::int32_t SmallBoxHeight = 34;

} // namespace zx
