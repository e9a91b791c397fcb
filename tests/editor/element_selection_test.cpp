/*
 * Tests pure functions over an ElementSelection value. The choose functions take display texts and
 * return false when a text is not in the list the current element offers, and toolboxView builds
 * the Toolbox captions and lists from the selection. choosePhase turns the stored second attribute
 * into the phase of one placed element, drawing from RandomState only when that attribute is
 * random. Attributes and ascending counters are kept per element, and for bombs each packs one
 * 16-bit half per bomb type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/element_selection.h"

namespace zx {
namespace {

// Copies the views into strings so EXPECT_EQ can compare them with a vector of literals and print
// both on failure.
std::vector<std::string> texts(std::span<const std::string_view> entries) { return {entries.begin(), entries.end()}; }

std::string selectedText(const AttributeListView& list)
{
    return list.selected ? std::string(list.entries[*list.selected]) : std::string("<none>");
}

TEST(ElementSelection, StartsWithAnAutomaticWallThatAdjustsItsNeighbours)
{
    const ToolboxView view = toolboxView(ElementSelection{});
    EXPECT_EQ(view.elementName, "Wall");
    EXPECT_EQ(view.first.caption, "Connections");
    EXPECT_EQ(selectedText(view.first), "automatic");
    EXPECT_EQ(view.second.caption, "Adjoining Fields");
    EXPECT_EQ(selectedText(view.second), "adjust");
    EXPECT_TRUE(view.first.enabled);
    EXPECT_TRUE(view.second.enabled);
}

TEST(ElementSelection, ElementListShowsTheNamesInDisplayOrder)
{
    std::vector<std::string> names;
    // ElementDisplayOrder holds indices into Elements, so the names come out in list order, which
    // the expected vector pins.
    for (std::int32_t e : ElementDisplayOrder) names.emplace_back(Elements[static_cast<std::size_t>(e)].name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Empty field", "Floor", "Wall", "Padlock", "Key", "Diamond", "Heart", "Bomb",
                                        "Repair set", "Number", "Arrow", "Teleport", "Start field", "Exit", "Robot"}));
}

TEST(ElementSelection, CaptionsAndEnablingFollowTheElement)
{
    const struct {
        const char* element;
        const char* firstCaption;
        bool firstEnabled;
        const char* secondCaption;
        bool secondEnabled;
        // Phase lists count their two leading entries, random and ascending: Diamond's 8 entries
        // are 6 phases, Teleport's 18 are 16.
        std::size_t secondEntries;
    } cases[] = {
        {"Exit", "", false, "", false, 0},
        {"Arrow", "Direction", true, "", false, 0},
        {"Empty field", "", false, "Adjoining Fields", true, 2},
        {"Teleport", "", false, "Animation Phase", true, 18},
        {"Repair set", "", false, "Animation Phase", true, 20},
        {"Start field", "Pelko", true, "Direction", true, 4},
        {"Robot", "Color", true, "Direction", true, 4},
        {"Heart", "Color", true, "Animation Phase", true, 12},
        {"Bomb", "Type", true, "Animation Phase", true, 26},
        {"Number", "Number", true, "Animation Phase", true, 26},
        {"Diamond", "Color", true, "Animation Phase", true, 8},
    };
    for (const auto& c : cases) {
        ElementSelection s;
        ASSERT_TRUE(chooseElement(s, c.element));
        const ToolboxView view = toolboxView(s);
        EXPECT_EQ(view.elementName, c.element);
        EXPECT_EQ(view.first.caption, c.firstCaption) << c.element;
        EXPECT_EQ(view.first.enabled, c.firstEnabled) << c.element;
        // A first list is enabled exactly when it has entries, for every element in the table.
        EXPECT_EQ(view.first.enabled, !view.first.entries.empty()) << c.element;
        EXPECT_EQ(view.second.caption, c.secondCaption) << c.element;
        EXPECT_EQ(view.second.enabled, c.secondEnabled) << c.element;
        EXPECT_EQ(view.second.entries.size(), c.secondEntries) << c.element;
    }
}

TEST(ElementSelection, PhaseListsOfferRandomAscendingThenEveryPhase)
{
    // Phases are written with two digits from 01, after random and ascending, so 6 phases give 8
    // entries.
    EXPECT_EQ(texts(valueListEntries(ValueList::Phase, 6)),
              (std::vector<std::string>{"random", "ascending", "01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(valueListEntries(ValueList::Phase, 24).back(), "24");
}

TEST(ElementSelection, BombRemembersAPhaseChoicePerType)
{
    ElementSelection s;
    ASSERT_TRUE(chooseElement(s, "Bomb"));
    ASSERT_TRUE(chooseSecondAttribute(s, "20")); // not explosive: entry 21
    ASSERT_TRUE(chooseFirstAttribute(s, "explosive"));
    // 12 explosive phases plus random and ascending; the explosive half was never set, so it still
    // reads as random.
    EXPECT_EQ(toolboxView(s).second.entries.size(), 14u);
    EXPECT_EQ(selectedText(toolboxView(s).second), "random");
    EXPECT_FALSE(chooseSecondAttribute(s, "20")) << "explosive bombs have 12 phases";
    ASSERT_TRUE(chooseSecondAttribute(s, "05"));
    // Explosive is bomb type 1 and takes the high half: "05" is entry 6 there, and "20" of type 0
    // stays entry 21 in the low half.
    EXPECT_EQ(s.secondAttribute[ElementBomb], (6u << 16) | 21u) << "two 16-bit halves";

    ASSERT_TRUE(chooseFirstAttribute(s, "not explosive"));
    // Switching the type back shows the choice that type's half remembered.
    EXPECT_EQ(selectedText(toolboxView(s).second), "20");
    ASSERT_TRUE(chooseFirstAttribute(s, "explosive"));
    EXPECT_EQ(selectedText(toolboxView(s).second), "05");
}

TEST(ElementSelection, TextsNoListCarriesChangeNothing)
{
    ElementSelection s;
    // The selection keeps its start element, Wall, after an unknown name.
    EXPECT_FALSE(chooseElement(s, "Dragon"));
    EXPECT_FALSE(chooseFirstAttribute(s, "purple"));
    EXPECT_FALSE(chooseSecondAttribute(s, "sideways"));
    EXPECT_EQ(s.element, ElementWall);
    ASSERT_TRUE(chooseElement(s, "Exit"));
    // Exit's first list is empty, so even an empty text matches nothing.
    EXPECT_FALSE(chooseFirstAttribute(s, "")) << "an empty list has no entries";
}

TEST(ElementSelection, ValuesBeyondTheirListCountAsTheFirstEntry)
{
    ElementSelection s;
    s.element = 77;
    // An element index beyond the table reads as Wall, the first entry.
    EXPECT_EQ(currentElement(s), ElementWall);
    s.firstAttribute[ElementWall] = 17;
    s.firstAttribute[ElementKey] = 9;
    s.secondAttribute[ElementKey] = 12; // 10 phases: entries 0..11
    // Wall's 17 and Key's 9 lie beyond their lists, so both read as entry 0.
    EXPECT_EQ(firstAttribute(s, ElementWall), 0u);
    EXPECT_EQ(firstAttribute(s, ElementKey), 0u);
    EXPECT_EQ(secondAttribute(s, ElementKey), PhaseRandom);
    // Key's first list holds entries 0..5 here, so 6 is refused and 5 accepted.
    EXPECT_FALSE(setFirstAttribute(s, ElementKey, 6));
    EXPECT_TRUE(setFirstAttribute(s, ElementKey, 5));
}

TEST(PhaseChoice, AscendingCountsOverAllPlacementsAndWrapsAround)
{
    ElementSelection s;
    RandomState random{};
    ASSERT_TRUE(setSecondAttribute(s, ElementKey, PhaseAscending));
    std::vector<std::uint32_t> phases;
    // Key has 10 phases: the per-element counter gives 0..9, and the eleventh placement wraps to
    // 0.
    for (int i = 0; i < 11; ++i) phases.push_back(choosePhase(s, ElementKey, random));
    EXPECT_EQ(phases, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(random.state, 0u) << "ascending draws nothing";
}

TEST(PhaseChoice, BombTypesAscendWithSeparateCounters)
{
    ElementSelection s;
    RandomState random{};
    ASSERT_TRUE(setSecondAttribute(s, ElementBomb, PhaseAscending));
    ASSERT_TRUE(setFirstAttribute(s, ElementBomb, 1));
    // Setting the type first makes this second call store ascending in type 1's half, so both
    // types ascend.
    ASSERT_TRUE(setSecondAttribute(s, ElementBomb, PhaseAscending));
    for (std::uint32_t i = 0; i < 12; ++i) EXPECT_EQ(choosePhase(s, ElementBomb, random), i);
    // Thirteen explosive placements leave type 1's counter at 1 after the wrap, its high half
    // below.
    EXPECT_EQ(choosePhase(s, ElementBomb, random), 0u) << "explosive bombs have 12 phases";
    ASSERT_TRUE(setFirstAttribute(s, ElementBomb, 0));
    EXPECT_EQ(choosePhase(s, ElementBomb, random), 0u);
    EXPECT_EQ(choosePhase(s, ElementBomb, random), 1u);
    // Two placements of type 0 leave 2 in the low half, untouched by type 1's thirteen.
    EXPECT_EQ(s.ascendingCounter[ElementBomb], (1u << 16) | 2u);
}

TEST(PhaseChoice, RandomDrawsOnceAndFixedPhasesDrawNothing)
{
    ElementSelection s;
    RandomState random{};
    seedRandom(random, 1);
    // A fresh selection has random as every phase choice; the first draw after seed 1, 5540, is
    // taken modulo Diamond's 6 phases.
    EXPECT_EQ(choosePhase(s, ElementDiamond, random), 5540u % 6u);
    // The second draw is taken modulo Teleport's 16 phases.
    EXPECT_EQ(choosePhase(s, ElementTeleport, random), 221838220u % 16u);
    ASSERT_TRUE(setSecondAttribute(s, ElementNumber, FirstFixedPhase + 23));
    const RandomState before = random;
    // A fixed choice stores its phase above FirstFixedPhase and gives it back without a draw.
    EXPECT_EQ(choosePhase(s, ElementNumber, random), 23u);
    EXPECT_EQ(choosePhase(s, ElementStart, random), 0u) << "no phases";
    EXPECT_EQ(random.state, before.state);
}

TEST(ElementSelection, ItemKindsMapToTheirElements)
{
    const std::pair<std::uint32_t, std::int32_t> cases[] = {
        {ItemPadlock, ElementPadlock},   {ItemExit, ElementExit},           {ItemArrow, ElementArrow},
        {ItemTeleport, ElementTeleport}, {ItemRepairSet, ElementRepairSet},
    };
    for (const auto& [kind, element] : cases) {
        // Each item kind maps to its element, and that element's entry names the same kind back.
        EXPECT_EQ(elementOfItemKind(kind), element) << kind;
        EXPECT_EQ(Elements[static_cast<std::size_t>(element)].itemKind, kind);
    }
    EXPECT_FALSE(elementOfItemKind(ItemNone));
    // ItemNone and a kind no element carries give no element.
    EXPECT_FALSE(elementOfItemKind(12));
}

} // namespace
} // namespace zx
