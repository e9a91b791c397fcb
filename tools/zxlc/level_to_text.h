#pragma once
// Writes any level as text. Whatever the map, the grids and the lines cannot say (values outside
// the legend, shapes and marks the editor would not have made) goes into exact cell lines, so
// that building the text gives the level back cell for cell.

#include "common/level/level.h"
#include "tools/zxlc/level_text.h"

namespace zx {

LevelText levelToText(const Level& level);

} // namespace zx
