#pragma once
// The editor's changes to single fields: placing the Toolbox's element with its effects on the
// neighbours, wall shapes that follow the neighbouring walls, and deleting items and robots.
// Every operation stays inside the level, whatever coordinates it is given, and changes only the
// level's cells: what to redraw and whether the level counts as modified is the document's part.

#include <cstdint>

#include "common/level/level.h"
#include "editor/edit_context.h"

namespace zx {

// Puts the selected element with its attributes into the field: edge marks around start fields,
// exits and teleports, the single start field with Pelko, robots on items, the neighbouring walls
// reshaped when "adjust" is chosen, teleport links re-checked when a teleport is replaced. Returns
// whether the field is inside the level (an edit, even when it puts what was there already).
bool placeElement(EditContext& edit, std::int32_t x, std::int32_t y);

// Makes the field a wall whose pattern joins the walls among its four neighbours.
void reshapeWall(Level& level, std::int32_t x, std::int32_t y);

// Removes the item of the field and Pelko standing on it; robots stay. Teleport links are not
// re-checked here: a link to a deleted teleport stays until the next re-check. Returns whether
// the field is inside the level.
bool deleteItem(Level& level, std::int32_t x, std::int32_t y);

// Removes a robot from the field (Pelko stays); a teleport destination stored there stays.
// Returns whether the field is inside the level.
bool deleteRobot(Level& level, std::int32_t x, std::int32_t y);

} // namespace zx
