/*
 * Maps each map character to an element and its first attribute, and back. Both lookups scan one
 * constant table from the start, and the symbols in the table are all distinct.
 */
#pragma once
// The characters of a level text's map: one per field, each naming a Toolbox element with its
// first attribute (colour, type, direction, ...).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/level/direction.h"
#include "editor/element_selection.h"

namespace zx {

struct LegendEntry {
    char symbol;
    std::int32_t element;
    std::uint32_t first; // the element's first attribute
    std::string_view meaning;
};

// The size must equal the number of entries: fewer initializers would leave the trailing entries
// value-initialized with a zero symbol, and more would not compile. Attributes count from 0, so
// '1' stores 0 and the keys g to b store 0 to 5, in the same colour order as padlocks and
// diamonds.
inline constexpr std::array<LegendEntry, 40> Legend{{
    {'_', ElementEmpty, 0, "empty field (a hole)"},
    {'.', ElementFloor, 0, "floor"},
    {'#', ElementWall, 0, "wall"},
    {'S', ElementStart, 0, "start field with Pelko"},
    {'s', ElementStart, 1, "start field without Pelko (restart point)"},
    {'E', ElementExit, 0, "exit"},
    {'T', ElementTeleport, 0, "teleport"},
    {'v', ElementArrow, DirDown, "arrow down"},
    {'<', ElementArrow, DirLeft, "arrow left"},
    {'^', ElementArrow, DirUp, "arrow up"},
    {'>', ElementArrow, DirRight, "arrow right"},
    {'@', ElementBomb, 0, "bomb, not explosive"},
    {'*', ElementBomb, 1, "bomb, explosive"},
    {'+', ElementRepairSet, 0, "repair set"},
    {'h', ElementHeart, 0, "heart, silver"},
    {'H', ElementHeart, 1, "heart, gold"},
    {'1', ElementNumber, 0, "number 1"},
    {'2', ElementNumber, 1, "number 2"},
    {'3', ElementNumber, 2, "number 3"},
    {'g', ElementKey, 0, "key, green"},
    {'y', ElementKey, 1, "key, yellow"},
    {'o', ElementKey, 2, "key, orange"},
    {'r', ElementKey, 3, "key, red"},
    {'p', ElementKey, 4, "key, pink"},
    {'b', ElementKey, 5, "key, blue"},
    {'G', ElementPadlock, 0, "padlock, green"},
    {'Y', ElementPadlock, 1, "padlock, yellow"},
    {'O', ElementPadlock, 2, "padlock, orange"},
    {'R', ElementPadlock, 3, "padlock, red"},
    {'P', ElementPadlock, 4, "padlock, pink"},
    {'B', ElementPadlock, 5, "padlock, blue"},
    {'i', ElementDiamond, 0, "diamond, green"},
    {'j', ElementDiamond, 1, "diamond, yellow"},
    {'k', ElementDiamond, 2, "diamond, orange"},
    {'l', ElementDiamond, 3, "diamond, red"},
    {'m', ElementDiamond, 4, "diamond, pink"},
    {'n', ElementDiamond, 5, "diamond, blue"},
    {'K', ElementRobot, 0, "robot, pink"},
    {'W', ElementRobot, 1, "robot, yellow"},
    {'N', ElementRobot, 2, "robot, green"},
}};

// A linear search that is usable at compile time; any character not listed, a space included,
// yields nullopt.
constexpr std::optional<LegendEntry> legendEntry(char symbol)
{
    for (const LegendEntry& e : Legend)
        if (e.symbol == symbol) return e;
    return std::nullopt;
}

// The inverse lookup, returning the first matching symbol; a pair with no entry, such as
// ElementKey with attribute 6, yields nullopt.
constexpr std::optional<char> legendSymbol(std::int32_t element, std::uint32_t first)
{
    for (const LegendEntry& e : Legend)
        if (e.element == element && e.first == first) return e.symbol;
    return std::nullopt;
}

} // namespace zx
