/*
 * Copies, pastes and clears rectangles of a level's two cell layers (fields and actors), and gives
 * a copied block a tagged binary form for the clipboard. copyFields clips the corners to the level
 * and stores the block row by row with its origin. pasteFields writes it back at a new spot,
 * keeping one Pelko, shifting teleport destinations that come along and dropping the rest. It then
 * mends edge marks and walls around the area and rechecks teleport links, as clearFields does
 * after zeroing an area.
 */
#include "editor/rectangle_clipboard.h"

#include <algorithm>
#include <array>

#include "common/io/file_io.h"
#include "editor/edit_operations.h"
#include "editor/neighbours.h"
#include "editor/teleport_links.h"

namespace zx {

using namespace editor_detail;

namespace {

constexpr const char* BlockTag = "ZXFB";
constexpr std::size_t BlockTagLength = 4;
constexpr std::uint32_t BlockVersion = 1;
constexpr std::size_t BlockHeaderBytes = BlockTagLength + 5 * 4;
// Far above any level the editor makes; it keeps width × height and the byte count in range.
constexpr std::int32_t MaxBlockSide = 4096;

// A field holds Pelko only when both layers agree: the field's item is a start and the actor is
// the player start.
bool hasPelko(Cell field, Cell actor) { return itemKind(field) == ItemStart && actorKind(actor) == ActorPlayerStart; }

std::size_t blockIndex(const FieldBlock& block, std::int32_t x, std::int32_t y)
{
    // Row-major: index = y × width + x, so in a 3-wide block (2,1) is 5; each part is widened to
    // size_t before multiplying.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(block.width) + static_cast<std::size_t>(x);
}

// The mark a neighbour gives the side of a field that faces it.
std::uint32_t markFrom(const Level& level, std::int64_t x, std::int64_t y)
{
    if (!holdsCell(level, x, y)) return EdgeMarkNone;
    const std::uint32_t kind = itemKind(fieldCell(level, x, y));
    if (kind == ItemStart || kind == ItemExit) return EdgeMarkStartOrExit;
    if (kind == ItemTeleport) return EdgeMarkTeleport;
    return EdgeMarkNone;
}

// The side of a field on which its neighbour (dx, dy) lies.
EdgeSide sideTowards(const Neighbour& n)
{
    // When dx is zero, the sign of dy picks up or down.
    if (n.dx < 0) return EdgeLeft;
    if (n.dx > 0) return EdgeRight;
    return n.dy < 0 ? EdgeUp : EdgeDown;
}

// Fields inside `area` were replaced as a whole: every edge mark across or inside its outline is
// worked out from the field it faces, and the walls on either side of the outline join anew.
void mendAround(Level& level, const FieldRect& area)
{
    // The ring is the area grown by one on every side and clipped to the level, so the fields just
    // outside the outline are visited too.
    const FieldRect ring = rectangleInLevel(level, {area.x0 - 1, area.y0 - 1}, {area.x1 + 1, area.y1 + 1});
    for (std::int32_t x = ring.x0; x <= ring.x1; ++x) {
        for (std::int32_t y = ring.y0; y <= ring.y1; ++y) {
            const bool inside = area.contains(x, y);
            bool onSeam = false;
            for (const Neighbour& n : Neighbours) {
                const bool neighbourInside = area.contains(x + n.dx, y + n.dy);
                // Pairs with both ends outside the area kept their marks, so only pairs touching
                // the area are rewritten.
                if (!inside && !neighbourInside) continue;
                onSeam |= inside != neighbourInside;
                setEdgeMark(fieldCell(level, x, y), sideTowards(n), markFrom(level, x + n.dx, y + n.dy));
            }
            // Only walls on the outline are reshaped; walls wholly inside came with the block, and
            // walls wholly outside saw no neighbour change.
            if (onSeam && groundType(fieldCell(level, x, y)) == GroundWall) reshapeWall(level, x, y);
        }
    }
}

std::int32_t countStartTeleportsOutside(const Level& level, const FieldRect& area)
{
    // Counted before and after a paste; the drop between the two becomes linksBroken.
    std::int32_t n = 0;
    for (std::int32_t x = 0; x < level.width; ++x)
        for (std::int32_t y = 0; y < level.height; ++y)
            if (holdsCell(level, x, y) && !area.contains(x, y) && isStartTeleport(fieldCell(level, x, y))) ++n;
    return n;
}

// A start field loses Pelko and becomes a restart point, as placing a new start with Pelko does.
void demoteStart(Level& level, std::int32_t x, std::int32_t y)
{
    Cell& field = fieldCell(level, x, y);
    actorCell(level, x, y) = 0;
    // Keeps ground, variant, edge marks and item kind, clears every other bit and sets bit 20;
    // emptying the actor layer removes Pelko.
    field = (field & (GroundTypeMask | VariantMask | EdgeMarksMask | ItemKindMask)) | (Cell{1} << 20);
}

} // namespace

FieldRect rectangleInLevel(const Level& level, FieldPos a, FieldPos b)
{
    // Corners may come in any order; with (5,-2) and (1,3) on a 4×4 level the rectangle becomes x
    // 1..3, y 0..3.
    FieldRect r{std::max(std::min(a.x, b.x), 0), std::max(std::min(a.y, b.y), 0),
                std::min(std::max(a.x, b.x), level.width - 1), std::min(std::max(a.y, b.y), level.height - 1)};
    // Layers shorter than the level (a level put together by hand) hold fewer rows.
    while (!r.empty() && !holdsCell(level, r.x1, r.y1)) --r.y1;
    if (r.empty()) return FieldRect{};
    return r;
}

std::optional<FieldBlock> copyFields(const Level& level, FieldPos a, FieldPos b)
{
    const FieldRect r = rectangleInLevel(level, a, b);
    if (r.empty()) return std::nullopt;
    // The origin is kept so that teleport destinations, which are level coordinates, can be
    // shifted on paste.
    FieldBlock block{r.x1 - r.x0 + 1, r.y1 - r.y0 + 1, r.x0, r.y0, {}, {}};
    block.fields.reserve(static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height));
    block.actors.reserve(block.fields.capacity());
    for (std::int32_t y = r.y0; y <= r.y1; ++y) {
        for (std::int32_t x = r.x0; x <= r.x1; ++x) {
            block.fields.push_back(fieldCell(level, x, y));
            block.actors.push_back(actorCell(level, x, y));
        }
    }
    return block;
}

PasteOutcome pasteFields(Level& level, const FieldBlock& block, FieldPos at)
{
    PasteOutcome out;
    // Negative sides count as zero, and a block whose layers do not match its size is refused with
    // an empty outcome.
    const auto cells =
        static_cast<std::size_t>(std::max(block.width, 0)) * static_cast<std::size_t>(std::max(block.height, 0));
    if (cells == 0 || block.fields.size() != cells || block.actors.size() != cells) return out;
    const std::int64_t right = std::int64_t{at.x} + block.width - 1;
    const std::int64_t bottom = std::int64_t{at.y} + block.height - 1;
    // The far corner is capped at width and height, one past the last field; rectangleInLevel then
    // clips it to the last field, and the cap keeps the int32 cast in range.
    const FieldRect area = rectangleInLevel(level, at,
                                            {static_cast<std::int32_t>(std::min<std::int64_t>(right, level.width)),
                                             static_cast<std::int32_t>(std::min<std::int64_t>(bottom, level.height))});
    if (area.empty()) return out;
    out.area = area;
    // Part of the block fell outside the level: a 4-wide block at x 8 on a 10-wide level gives
    // area x 8..9 while right is 11.
    out.clipped = area.x0 != at.x || area.y0 != at.y || area.x1 != right || area.y1 != bottom;

    // The last Pelko of the block, column by column as a filled rectangle places them, keeps him.
    FieldPos pelko;
    for (std::int32_t x = area.x0; x <= area.x1; ++x)
        for (std::int32_t y = area.y0; y <= area.y1; ++y) {
            const std::size_t i = blockIndex(block, x - at.x, y - at.y);
            if (hasPelko(block.fields[i], block.actors[i])) pelko = {x, y};
        }
    const std::int32_t linksBefore = countStartTeleportsOutside(level, area);
    // When the block brings a Pelko, every Pelko outside the area is demoted so that only one
    // remains.
    if (pelko != FieldPos{}) {
        for (std::int32_t x = 0; x < level.width; ++x)
            for (std::int32_t y = 0; y < level.height; ++y)
                if (holdsCell(level, x, y) && !area.contains(x, y) &&
                    hasPelko(fieldCell(level, x, y), actorCell(level, x, y)))
                    demoteStart(level, x, y);
    }

    for (std::int32_t y = area.y0; y <= area.y1; ++y) {
        for (std::int32_t x = area.x0; x <= area.x1; ++x) {
            const std::size_t i = blockIndex(block, x - at.x, y - at.y);
            Cell& field = fieldCell(level, x, y);
            Cell& actor = actorCell(level, x, y);
            field = block.fields[i];
            actor = block.actors[i];
            if (hasPelko(field, actor) && FieldPos{x, y} != pelko) demoteStart(level, x, y);
            if (!isStartTeleport(field)) continue;
            // The destination comes along when it lies inside the block and is pasted too.
            const std::int64_t dx = std::int64_t{teleportDestX(actor)} - block.originX + at.x;
            const std::int64_t dy = std::int64_t{teleportDestY(actor)} - block.originY + at.y;
            const std::int64_t bx = dx - at.x;
            const std::int64_t by = dy - at.y;
            // The link stays only when its destination lies in the block, is a teleport there, was
            // itself pasted, and fits the teleport coordinate range.
            const bool comes =
                bx >= 0 && by >= 0 && bx < block.width && by < block.height &&
                isTeleport(
                    block.fields[blockIndex(block, static_cast<std::int32_t>(bx), static_cast<std::int32_t>(by))]) &&
                area.contains(dx, dy) && dx <= MaxTeleportCoordinate && dy <= MaxTeleportCoordinate;
            if (comes) {
                setTeleportDestX(actor, static_cast<std::uint32_t>(dx));
                setTeleportDestY(actor, static_cast<std::uint32_t>(dy));
            } else {
                field &= ~TeleportStartBit;
                actor &= ~TeleportDestMask;
                ++out.linksDropped;
            }
        }
    }
    mendAround(level, area);
    // Starts outside the area may point at fields that were replaced, so recheckTeleportLinks runs
    // over the level after the paste.
    recheckTeleportLinks(level);
    out.linksBroken = linksBefore - countStartTeleportsOutside(level, area);
    return out;
}

// Lets a caller that changed an area itself mend the area's outline the same way a paste does.
void mendSeam(Level& level, const FieldRect& area) { mendAround(level, area); }

FieldRect clearFields(Level& level, FieldPos a, FieldPos b)
{
    const FieldRect area = rectangleInLevel(level, a, b);
    if (area.empty()) return area;
    for (std::int32_t x = area.x0; x <= area.x1; ++x) {
        for (std::int32_t y = area.y0; y <= area.y1; ++y) {
            fieldCell(level, x, y) = 0;
            actorCell(level, x, y) = 0;
        }
    }
    mendAround(level, area);
    recheckTeleportLinks(level);
    return area;
}

std::vector<std::uint8_t> encodeFieldBlock(const FieldBlock& block)
{
    Bytes out;
    out.reserve(BlockHeaderBytes + 8 * block.fields.size());
    putTag(out, BlockTag, BlockTagLength);
    putU32(out, BlockVersion);
    putU32(out, static_cast<std::uint32_t>(block.width));
    putU32(out, static_cast<std::uint32_t>(block.height));
    // Width, height and origin go out as raw u32; decode reads them back as i32 and rejects
    // negatives.
    putU32(out, static_cast<std::uint32_t>(block.originX));
    putU32(out, static_cast<std::uint32_t>(block.originY));
    for (const Cell c : block.fields) putU32(out, c);
    for (const Cell c : block.actors) putU32(out, c);
    return out;
}

std::optional<FieldBlock> decodeFieldBlock(std::span<const std::uint8_t> bytes)
{
    ByteReader in(bytes);
    std::uint32_t version = 0;
    FieldBlock block;
    if (!in.expect(BlockTag, BlockTagLength) || !in.u32(version) || version != BlockVersion) return std::nullopt;
    if (!in.i32(block.width) || !in.i32(block.height) || !in.i32(block.originX) || !in.i32(block.originY))
        return std::nullopt;
    if (block.width < 1 || block.height < 1 || block.width > MaxBlockSide || block.height > MaxBlockSide ||
        block.originX < 0 || block.originY < 0)
        return std::nullopt;
    const std::size_t cells = static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height);
    // With both sides capped at MaxBlockSide, 8 × cells stays small, and the exact count means the
    // reads below cannot run short.
    if (in.remaining() != 8 * cells) return std::nullopt; // nothing missing, nothing after
    block.fields.resize(cells);
    block.actors.resize(cells);
    for (Cell& c : block.fields) in.u32(c);
    for (Cell& c : block.actors) in.u32(c);
    return block;
}

} // namespace zx
