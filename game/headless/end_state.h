#pragma once
// How a recorded play ended, as a short text kept in the repository beside the recording, so
// that a change to the rules shows as a readable difference: the report that ended the run and
// how, score, lives, energy, time, everything Pelko carries and has done, and a checksum of each
// of the level's two layers.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/headless/level_run.h"
#include "game/sim/game_state.h"
#include "game/sim/missions.h"

namespace zx {

// FNV-1a over the cells' values, each as four bytes, low byte first.
std::uint32_t layerChecksum(const std::vector<Cell>& cells);

// One "name value" line per quantity.
std::string endStateText(const GameState& g, std::int32_t reports, TickEnd end);

// Runs a started run until the report that ends it, or until `tickLimit` reports, and describes
// how it ended.
std::string playToEnd(HeadlessLevelRun& run, std::int32_t tickLimit);

// Replays a recording (a demonstration's seed and input bytes) on a level read as the game reads
// it, with the rules alone as `zxsim run --no-draw` plays it, and describes how it ended.
std::string replayEndState(const Level& level, std::int32_t levelKind, std::uint32_t seed,
                           std::span<const std::uint8_t> input);

} // namespace zx
