#pragma once
// What placing an element works with: the level, the Toolbox selection and the editor's random
// generator (random floor patterns and phases).

#include "common/level/level.h"
#include "common/level/random.h"
#include "editor/element_selection.h"

namespace zx {

struct EditContext {
    Level& level;
    ElementSelection& selection;
    RandomState& random;
};

} // namespace zx
