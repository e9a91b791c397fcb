// Writes a small level that shows most elements: the sample the README's first command plays
// until the real level set is built.

#include <iostream>

#include "common/level/direction.h"
#include "common/level/level_file.h"
#include "common/level/walls.h"

namespace {

using namespace zx;

constexpr std::int32_t Width = 24;
constexpr std::int32_t Height = 20;

bool isWall(std::int32_t x, std::int32_t y)
{
    if (x == 0 || y == 0 || x == Width - 1 || y == Height - 1) return true;
    // Inside the border there is a vertical wall at x = 8 for y 4..14 and a horizontal wall at y =
    // 10 for x 12..19.
    return (x == 8 && y >= 4 && y <= 14) || (y == 10 && x >= 12 && x <= 19);
}

Level buildSample()
{
    Level level = makeEmptyLevel(Width, Height);
    for (std::int32_t y = 0; y < Height; ++y) {
        for (std::int32_t x = 0; x < Width; ++x) {
            Cell& c = fieldCell(level, x, y);
            if (isWall(x, y)) {
                // Each bit marks a neighbour that is also wall, so the chosen pattern joins up
                // with it; the bounds checks keep the tested neighbour inside the field.
                std::uint32_t mask = 0;
                if (x + 1 < Width && isWall(x + 1, y)) mask |= WallRight;
                if (x > 0 && isWall(x - 1, y)) mask |= WallLeft;
                if (y + 1 < Height && isWall(x, y + 1)) mask |= WallDown;
                if (y > 0 && isWall(x, y - 1)) mask |= WallUp;
                setGroundType(c, GroundWall);
                setVariant(c, WallPatternForMask[mask]);
            } else {
                setGroundType(c, GroundFloor);
                // This gives a fixed scatter of floor variants 0..9: (2,2) gives 20 % 10 = 0, and
                // (3,2) gives 27 % 10 = 7.
                setVariant(c, static_cast<std::uint32_t>((x * 7 + y * 3) % 10));
            }
        }
    }
    auto put = [&](std::int32_t x, std::int32_t y, Cell item) {
        Cell& c = fieldCell(level, x, y);
        // Replaces only the item bits and keeps every bit outside ItemMask that the loop above
        // set.
        c = (c & ~ItemMask) | item;
    };
    auto actor = [&](std::int32_t x, std::int32_t y, std::uint32_t kind, std::int32_t dir) {
        Cell& a = actorCell(level, x, y);
        setActorKind(a, kind);
        setActorDir(a, static_cast<std::uint32_t>(dir));
    };

    // The start item and the player-start actor share cell (2,2).
    put(2, 2, makeItem(ItemStart, 0, DirRight));
    actor(2, 2, ActorPlayerStart, DirRight);
    put(21, 17, makeItem(ItemExit, 0, 0));
    put(4, 6, makeItem(ItemKey, 3, 0));
    // The padlock lies in the gap between the end of the x = 8 wall at y = 14 and the border at y
    // = 19.
    put(8, 16, makeItem(ItemPadlock, 3, 0));
    put(14, 4, makeItem(ItemDiamond, 5, 2));
    put(16, 14, makeItem(ItemHeart, 0, 0));
    put(5, 15, makeItem(ItemBomb, 0, 0));
    put(11, 2, makeItem(ItemArrow, DirDown, 0));
    put(18, 6, makeItem(ItemRepairSet, 0, 0));
    actor(12, 6, ActorPinkRobot, DirLeft);
    actor(15, 13, ActorYellowRobot, DirUp);
    actor(20, 3, ActorGreenRobot, DirDown);
    return level;
}

} // namespace

int main(int argc, char** argv)
{
    // Takes exactly one argument, the output path; a failed write also exits with 1.
    if (argc != 2) {
        std::cerr << "usage: zx_sample_level OUT.zxl\n";
        return 1;
    }
    return writeLevelFile(argv[1], buildSample()) ? 0 : 1;
}
