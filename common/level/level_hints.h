#pragma once
// Hints about a level the game plays but a designer hardly meant as it stands: no exit, no exit
// within reach of Pelko's start, padlocks no key opens, a mission asking for more than the level
// holds, an outer border that lets Pelko walk off the level. Facts only, like the check's problems;
// the editor words them.

#include <vector>

#include "common/level/level.h"
#include "common/level/level_checks.h"

namespace zx {

// The level's hints, each with `hint` set and `refused` false; none for a level whose layers do
// not hold its size (the check lists that).
std::vector<LevelCheckProblem> listLevelHints(const Level& level);

} // namespace zx
