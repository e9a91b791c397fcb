#pragma once
// What the edit operations work on: the current level, the Toolbox selection, the editor's random
// generator, its modified flag and the view that shows the changed fields.

#include "common/level/level.h"
#include "common/level/random.h"
#include "editor/editor_view_port.h"
#include "editor/element_selection.h"

namespace zx {

struct EditContext {
    Level& level;
    ElementSelection& selection;
    RandomState& random;
    bool& modified;
    EditorViewPort& view;
};

} // namespace zx
