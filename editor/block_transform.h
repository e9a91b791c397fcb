#pragma once
// Turning a rectangle of fields in place: flipped left to right or top to bottom, or turned a
// quarter clockwise about its top left corner. What points somewhere turns with it: arrows, the
// directions of robots and of Pelko's start, and teleport links into and inside the rectangle.

#include <cstdint>

#include "common/level/level.h"
#include "editor/field_pos.h"
#include "editor/rectangle_clipboard.h"

namespace zx {

enum class BlockTransform { FlipHorizontally, FlipVertically, RotateClockwise };

// A direction as files store it (down, left, up, right), turned as the fields are.
std::uint32_t turnedDirection(std::uint32_t direction, BlockTransform transform);

// Transforms the fields between the corners. A turned rectangle keeps its top left corner: what
// falls outside the level is left out, and the fields it no longer covers become floor. The seam is
// mended as a paste mends it, and the walls inside join their new neighbours. Returns the fields
// the rectangle covers now; empty when the corners held none of the level.
FieldRect transformFields(Level& level, FieldPos a, FieldPos b, BlockTransform transform);

} // namespace zx
