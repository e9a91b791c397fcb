#pragma once
// A small level with the Toolbox selection and random generator the edit operations use.

#include <gtest/gtest.h>

#include "editor/edit_context.h"
#include "editor/edit_operations.h"
#include "tests/support/level_builder.h"

namespace zx::test {

// A 7 × 6 room: walls around a floor of 5 × 4 fields.
class EditFixture : public ::testing::Test {
protected:
    EditFixture() : level(levelFromRows({"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}))
    {
        seedRandom(random, 1);
    }

    // Chooses the element and its attributes as the Toolbox lists would.
    void select(std::int32_t element, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        selection.element = element;
        EXPECT_TRUE(setFirstAttribute(selection, element, first) ||
                    (first == 0 && firstEntries(selection, element).empty()));
        EXPECT_TRUE(setSecondAttribute(selection, element, second) ||
                    (second == 0 && secondEntries(selection, element).empty()));
    }

    bool place(std::int32_t element, std::int32_t x, std::int32_t y, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        select(element, first, second);
        return placeElement(edit, x, y);
    }

    Cell& field(std::int32_t x, std::int32_t y) { return fieldAt(level, x, y); }
    Cell& actor(std::int32_t x, std::int32_t y) { return actorAt(level, x, y); }

    Level level;
    ElementSelection selection;
    RandomState random{};
    EditContext edit{level, selection, random};
};

} // namespace zx::test
