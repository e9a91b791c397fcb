#pragma once
// Copying a rectangle of fields out of a level and pasting it into one, and the byte form that
// carries such a rectangle on the system clipboard between editor windows. Both layers go with it:
// items, robots, Pelko and teleports. Pasting mends the seam with the rules of single edits: the
// edge marks across it and the walls along it are worked out anew, teleport links inside the
// rectangle move with it, and a pasted Pelko start replaces the level's old one.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/level/level.h"
#include "editor/field_pos.h"

namespace zx {

// The clipboard format's name, as the system clipboard lists it.
inline constexpr const char* FieldBlockMimeType = "application/x-zarnix-fields";

// A copied rectangle of fields, row by row.
struct FieldBlock {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Where the rectangle was copied from: a teleport link whose destination lies inside it is
    // stored in the source level's coordinates, so pasting moves it by the difference.
    std::int32_t originX = 0;
    std::int32_t originY = 0;
    std::vector<Cell> fields;
    std::vector<Cell> actors;

    bool operator==(const FieldBlock&) const = default;
};

// Fields x0..x1 × y0..y1 (inclusive, x0 <= x1, y0 <= y1).
struct FieldRect {
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = -1;
    std::int32_t y1 = -1;

    bool empty() const { return x1 < x0 || y1 < y0; }
    bool contains(std::int64_t x, std::int64_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool operator==(const FieldRect&) const = default;
};

// The rectangle spanned by two corners in any order, cut to the fields the level holds.
FieldRect rectangleInLevel(const Level& level, FieldPos a, FieldPos b);

// The fields between the two corners that lie inside the level; nothing when none does.
std::optional<FieldBlock> copyFields(const Level& level, FieldPos a, FieldPos b);

struct PasteOutcome {
    FieldRect area;                // the fields written; empty when the block fell wholly outside
    bool clipped = false;          // part of the block lay outside the level and was left out
    std::int32_t linksDropped = 0; // pasted start teleports whose destination did not come along
    std::int32_t linksBroken = 0;  // teleports around the area whose destination was pasted over
};

// Writes the block with its top left corner at `at`, leaving out what falls outside the level.
PasteOutcome pasteFields(Level& level, const FieldBlock& block, FieldPos at);

// Fields inside `area` were replaced as a whole: the edge marks across and inside its outline are
// worked out anew and the walls along it join their neighbours.
void mendSeam(Level& level, const FieldRect& area);

// Makes the fields between the corners empty fields without robots (what Cut leaves), mending the
// seam as a paste does. Returns the fields cleared.
FieldRect clearFields(Level& level, FieldPos a, FieldPos b);

// The clipboard's bytes: a tag, a version, the size and origin, then both layers, little-endian.
std::vector<std::uint8_t> encodeFieldBlock(const FieldBlock& block);
// Reads them back; nothing unless the bytes are exactly one block of this version and a size a
// level may have.
std::optional<FieldBlock> decodeFieldBlock(std::span<const std::uint8_t> bytes);

} // namespace zx
