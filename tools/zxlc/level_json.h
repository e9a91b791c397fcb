#pragma once

#include <ostream>

#include "common/level/level.h"

namespace zx {

// The level as one JSON object: kind, size, properties and both layers as unsigned cell values.
void writeLevelJson(std::ostream& out, const Level& level, LevelFileKind kind);

} // namespace zx
