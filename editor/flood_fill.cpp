/*
 * Finds the fields joined to a clicked field through side neighbours that match it, and places the
 * Toolbox's element into each. connectedFieldsOfKind runs a breadth-first search that uses its
 * result vector as the queue and a width × height seen table. Every neighbour is compared with the
 * start field through sameFieldKind. floodFill then sorts the found fields by column and places
 * them in that order, so the search order never reaches placeElement.
 */
#include "editor/flood_fill.h"

#include <algorithm>

#include "common/level/cell.h"
#include "editor/edit_operations.h"

namespace zx {

bool sameFieldKind(const Level& level, FieldPos a, FieldPos b)
{
    const Cell fa = fieldCell(level, a.x, a.y);
    const Cell fb = fieldCell(level, b.x, b.y);
    if (groundType(fa) != groundType(fb) || itemKind(fa) != itemKind(fb)) return false;
    // A teleport's attribute holds its link marks, which say nothing about what it is.
    if (itemKind(fa) != ItemTeleport && itemAttr(fa) != itemAttr(fb)) return false;
    // Figures match by kind alone; their direction is not compared.
    return actorKind(actorCell(level, a.x, a.y)) == actorKind(actorCell(level, b.x, b.y));
}

std::vector<FieldPos> connectedFieldsOfKind(const Level& level, FieldPos start)
{
    std::vector<FieldPos> fields;
    if (!holdsCell(level, start.x, start.y)) return fields;
    // Row-major, one entry per field; index is only taken after holdsCell has accepted the
    // position.
    std::vector<bool> seen(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height));
    const auto index = [&](FieldPos f) {
        return static_cast<std::size_t>(f.y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(f.x);
    };
    // The list itself is the queue: fields are added once, when first seen.
    seen[index(start)] = true;
    fields.push_back(start);
    for (std::size_t next = 0; next < fields.size(); ++next) {
        const FieldPos f = fields[next];
        for (const FieldPos n :
             {FieldPos{f.x - 1, f.y}, FieldPos{f.x + 1, f.y}, FieldPos{f.x, f.y - 1}, FieldPos{f.x, f.y + 1}}) {
            // Each neighbour is compared with the start field, not with the field it was reached
            // from.
            if (!holdsCell(level, n.x, n.y) || seen[index(n)] || !sameFieldKind(level, start, n)) continue;
            seen[index(n)] = true;
            fields.push_back(n);
        }
    }
    return fields;
}

bool floodFill(EditContext& edit, std::int32_t x, std::int32_t y)
{
    std::vector<FieldPos> fields = connectedFieldsOfKind(edit.level, FieldPos{x, y});
    // Empty only when the start lies outside the level, since the start is always added otherwise.
    if (fields.empty()) return false;
    // Column first, then row: (1, 2) and (0, 5) are placed as (0, 5), then (1, 2).
    std::sort(fields.begin(), fields.end(), [](FieldPos a, FieldPos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (const FieldPos& f : fields) placeElement(edit, f.x, f.y);
    return true;
}

} // namespace zx
