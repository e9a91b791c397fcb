#pragma once
// The fill tool: the fields joined to the clicked one through fields of the same kind, each given
// the Toolbox's element.

#include <cstdint>
#include <vector>

#include "common/level/level.h"
#include "editor/edit_context.h"
#include "editor/field_pos.h"

namespace zx {

// Whether two fields hold the same kind of thing as a designer sees it: the same ground, the same
// item with the same colour, kind or direction, and the same figure. Floor patterns, edge marks,
// phases and teleport links do not count.
bool sameFieldKind(const Level& level, FieldPos a, FieldPos b);

// The fields reached from `start` through side neighbours of its kind, `start` first; none when it
// lies outside the level.
std::vector<FieldPos> connectedFieldsOfKind(const Level& level, FieldPos start);

// Puts the selected element into every field connected to (x, y), column by column as a filled
// rectangle is (its random choices drawn in that order). Returns whether the field is inside the
// level.
bool floodFill(EditContext& edit, std::int32_t x, std::int32_t y);

} // namespace zx
