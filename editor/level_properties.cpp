/*
 * Resizes, shifts and counts the two cell layers of a Level, each stored row-major with width ×
 * height cells. resizeLevel copies the shared top-left block into fresh zeroed vectors.
 * moveLevelContents shifts in place and also moves the high half of each actor cell. countLevel
 * reads both layers index by index. holdsLayers keeps the first two from reading vectors shorter
 * than the stated size.
 */
#include "editor/level_properties.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/level/cell.h"

namespace zx {

namespace {

// Row-major index with nothing checked, so callers pass coordinates inside the level. Example:
// width 40 and (3, 2) give 83.
std::size_t at(std::int32_t width, std::int32_t x, std::int32_t y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Negative sides count as 0, and longer vectors also pass.
bool holdsLayers(const Level& level)
{
    const std::size_t n =
        static_cast<std::size_t>(std::max(level.width, 0)) * static_cast<std::size_t>(std::max(level.height, 0));
    return level.fields.size() >= n && level.actors.size() >= n;
}

} // namespace

void resizeLevel(Level& level, std::int32_t width, std::int32_t height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Cell> fields(n, 0);
    std::vector<Cell> actors(n, 0);
    // Layers shorter than the old size are not read, so the result is then all zero cells.
    if (holdsLayers(level)) {
        // Only the overlap is copied. Example: 40 × 40 resized to 30 × 50 keeps columns 0..29 of
        // rows 0..39, and rows 40..49 stay zero.
        const std::int32_t w = std::min(level.width, width);
        const std::int32_t h = std::min(level.height, height);
        for (std::int32_t y = 0; y < h; ++y) {
            for (std::int32_t x = 0; x < w; ++x) {
                fields[at(width, x, y)] = level.fields[at(level.width, x, y)];
                actors[at(width, x, y)] = level.actors[at(level.width, x, y)];
            }
        }
    }
    level.width = width;
    level.height = height;
    level.fields = std::move(fields);
    level.actors = std::move(actors);
}

void moveLevelContents(Level& level, std::int64_t distance, std::int32_t direction)
{
    // Unknown directions, short layers and distances below 1 leave the level untouched.
    if (distance < 1 || !holdsLayers(level) || direction < MoveDown || direction > MoveRight) return;
    const std::int32_t W = level.width;
    const std::int32_t H = level.height;
    // The stored destination moves in 32-bit unsigned arithmetic: a column moved below 0 borrows
    // from the row, as the actor cell holds them side by side.
    const auto d32 = static_cast<std::uint32_t>(distance);
    // A distance at or beyond the side it moves along takes every source from outside and clears
    // every cell, so the truncated d32 only matters for shorter distances. Down adds at bit 24 and
    // Right at bit 16, while Up and Left subtract by wraparound.
    std::uint32_t destShift = 0;
    switch (direction) {
    case MoveDown: destShift = d32 * (1u << 24); break;
    case MoveUp: destShift = 0u - d32 * (1u << 24); break;
    case MoveLeft: destShift = 0u - d32 * (1u << 16); break;
    case MoveRight: destShift = d32 * (1u << 16); break;
    default: break;
    }

    auto copyInto = [&](std::int32_t x, std::int32_t y, std::int64_t sx, std::int64_t sy) {
        Cell& f = level.fields[at(W, x, y)];
        Cell& a = level.actors[at(W, x, y)];
        if (sx < 0 || sx >= W || sy < 0 || sy >= H) {
            f = 0;
            a = 0;
        } else {
            const auto sxi = static_cast<std::int32_t>(sx);
            const auto syi = static_cast<std::int32_t>(sy);
            const Cell sourceActor = level.actors[at(W, sxi, syi)];
            f = level.fields[at(W, sxi, syi)];
            // The low 16 bits are copied unchanged, the high 16 get the shift, and the mask drops
            // any carry past bit 31. Example: moving up 1 turns actor 0x05030007 into 0x04030007.
            a = (sourceActor & 0xFFFFu) | (((sourceActor & 0xFFFF0000u) + destShift) & 0xFFFF0000u);
        }
    };

    // Visiting orders that read every source before it is overwritten; source coordinates in 64
    // bits, so no distance overflows them.
    switch (direction) {
    case MoveDown:
        // Bottom row first, because its source y − distance lies above and is not yet overwritten.
        // The other three cases start at the border they move towards for the same reason.
        for (std::int32_t y = H - 1; y >= 0; --y)
            for (std::int32_t x = 0; x < W; ++x) {
                copyInto(x, y, x, std::int64_t{y} - distance);
                // The border's edge mark is cleared after the copy, so a mark carried in from
                // elsewhere is not kept there.
                if (y == H - 1) setEdgeMark(level.fields[at(W, x, y)], EdgeDown, 0);
            }
        break;
    case MoveLeft:
        for (std::int32_t x = 0; x < W; ++x)
            for (std::int32_t y = 0; y < H; ++y) {
                copyInto(x, y, std::int64_t{x} + distance, y);
                if (x == 0) setEdgeMark(level.fields[at(W, x, y)], EdgeLeft, 0);
            }
        break;
    case MoveUp:
        for (std::int32_t y = 0; y < H; ++y)
            for (std::int32_t x = 0; x < W; ++x) {
                copyInto(x, y, x, std::int64_t{y} + distance);
                if (y == 0) setEdgeMark(level.fields[at(W, x, y)], EdgeUp, 0);
            }
        break;
    case MoveRight:
        for (std::int32_t x = W - 1; x >= 0; --x)
            for (std::int32_t y = 0; y < H; ++y) {
                copyInto(x, y, std::int64_t{x} - distance, y);
                if (x == W - 1) setEdgeMark(level.fields[at(W, x, y)], EdgeRight, 0);
            }
        break;
    default: break;
    }
}

LevelCounts countLevel(const Level& level)
{
    LevelCounts counts;
    // Walks the shorter layer's length rather than width × height.
    const std::size_t n = std::min(level.fields.size(), level.actors.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Cell c = level.fields[i];
        const std::uint32_t attr = itemAttr(c);
        switch (itemKind(c)) {
        case ItemPadlock:
            // Attributes of 6 or more would fall outside the six-entry arrays, so they are
            // skipped.
            if (attr < 6) ++counts.padlocks[attr];
            break;
        case ItemKey:
            if (attr < 6) ++counts.keys[attr];
            break;
        case ItemDiamond:
            if (attr < 6) ++counts.diamonds[attr];
            break;
        case ItemBomb: ++counts.bombs; break;
        case ItemRepairSet: ++counts.repairSets; break;
        default: break;
        }
        const std::uint32_t k = actorKind(level.actors[i]);
        // Actor kinds 2, 3 and 4 go to robots[0], robots[1] and robots[2].
        if (k >= 2 && k <= 4) ++counts.robots[k - 2];
    }
    return counts;
}

} // namespace zx
