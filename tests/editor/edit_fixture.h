#pragma once
// A small level with the editor's state around it, and a view that records what it is asked to
// redraw.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editor/edit_context.h"
#include "editor/edit_operations.h"
#include "tests/support/level_builder.h"

namespace zx::test {

class RecordingEditorView final : public EditorViewPort {
public:
    explicit RecordingEditorView(const Level& level) : level_(level) {}
    void redrawField(std::int32_t x, std::int32_t y) override
    {
        EXPECT_TRUE(inBounds(level_, x, y)) << "redraw outside the level at " << x << ", " << y;
        redrawn.emplace_back(x, y);
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> redrawn;

private:
    const Level& level_;
};

// A 7 × 6 room: walls around a floor of 5 × 4 fields.
class EditFixture : public ::testing::Test {
protected:
    EditFixture()
        : level(levelFromRows({"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#######"}))
    {
        seedRandom(random, 1);
    }

    // Chooses the element and its attributes as the Toolbox lists would.
    void select(std::int32_t element, std::uint32_t first = 0, std::uint32_t second = 0)
    {
        selection.element = element;
        EXPECT_TRUE(setFirstAttribute(selection, element, first) || (first == 0 && firstEntries(selection, element).empty()));
        EXPECT_TRUE(setSecondAttribute(selection, element, second) || (second == 0 && secondEntries(selection, element).empty()));
    }

    void place(std::int32_t element, std::int32_t x, std::int32_t y, std::uint32_t first = 0,
               std::uint32_t second = 0)
    {
        select(element, first, second);
        placeElement(edit, x, y);
    }

    Cell& field(std::int32_t x, std::int32_t y) { return fieldAt(level, x, y); }
    Cell& actor(std::int32_t x, std::int32_t y) { return actorAt(level, x, y); }

    Level level;
    ElementSelection selection;
    RandomState random{};
    bool modified = false;
    RecordingEditorView view{level};
    EditContext edit{level, selection, random, modified, view};
};

} // namespace zx::test
