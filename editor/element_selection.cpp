/*
 * Keeps the Toolbox choice as plain indexes and derives everything else from them through the
 * Elements table: the value lists, the phase count, the captions and the entry texts. The getters
 * check the element and the index against the list as it stands now, so out-of-range values read
 * as entry 0, and the setters refuse them. The Bomb is the one case that splits: its type, the
 * first attribute, picks which 16-bit half of its second attribute and ascending counter is read
 * and written, and also its phase count. choosePhase, called for each placement, advances the
 * ascending counters.
 */
#include "editor/element_selection.h"

#include <algorithm>

namespace zx {

namespace {

constexpr std::uint32_t HalfMask = 0xFFFF;

// The non-explosive half is the low 16 bits and the explosive half the high 16 bits. For example,
// value 0x00030005 holds 5 for the former and 3 for the latter.
std::uint32_t bombHalf(std::uint32_t value, bool explosive) { return explosive ? value >> 16 : value & HalfMask; }

std::uint32_t withBombHalf(std::uint32_t value, bool explosive, std::uint32_t half)
{
    // Writes one half and keeps the other, so switching the type later reads the untouched half
    // again.
    return explosive ? (value & HalfMask) | (half << 16) : (value & ~HalfMask) | (half & HalfMask);
}

std::optional<std::size_t> indexOf(std::span<const std::string_view> entries, std::string_view text)
{
    // Exact text comparison; the first matching entry wins.
    const auto it = std::find(entries.begin(), entries.end(), text);
    if (it == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(it - entries.begin());
}

AttributeListView listView(std::string_view caption, ValueList list, std::span<const std::string_view> entries,
                           std::uint32_t value)
{
    AttributeListView view;
    view.caption = caption;
    view.enabled = list != ValueList::None;
    view.entries = entries;
    // Selected stays empty when the value lies beyond the entries, which also covers an empty
    // list.
    if (value < entries.size()) view.selected = value;
    return view;
}

} // namespace

std::span<const std::string_view> valueListEntries(ValueList list, std::uint32_t phases)
{
    switch (list) {
    case ValueList::None: return {};
    case ValueList::Pattern: return PatternEntries;
    case ValueList::Connections: return ConnectionsEntries;
    case ValueList::Adjoining: return AdjoiningEntries;
    case ValueList::Colour: return ColourEntries;
    case ValueList::Heart: return HeartEntries;
    case ValueList::YesNo: return YesNoEntries;
    case ValueList::RobotColour: return RobotColourEntries;
    case ValueList::Direction: return DirectionEntries;
    case ValueList::BombType: return BombTypeEntries;
    case ValueList::Number: return NumberEntries;
    // Takes the first phases + 2 entries. A Key with 10 phases offers random, ascending and 01 to
    // 10, 12 entries in all; the bound keeps a larger count from reaching past the 26 texts.
    case ValueList::Phase:
        return std::span<const std::string_view>(PhaseEntries)
            .first(std::min<std::size_t>(phases + FirstFixedPhase, PhaseEntries.size()));
    }
    return {};
}

std::int32_t currentElement(const ElementSelection& selection)
{
    return isElement(selection.element) ? selection.element : ElementWall;
}

bool bombIsExplosive(const ElementSelection& selection) { return firstAttribute(selection, ElementBomb) == 1; }

std::uint32_t phaseCount(const ElementSelection& selection, std::int32_t element)
{
    if (!isElement(element)) return 0;
    // An explosive bomb has 12 phases instead of the table's 24, so its phase list is shorter too.
    if (element == ElementBomb && bombIsExplosive(selection)) return ExplosiveBombPhaseCount;
    return Elements[static_cast<std::size_t>(element)].phaseCount;
}

std::span<const std::string_view> firstEntries(const ElementSelection&, std::int32_t element)
{
    if (!isElement(element)) return {};
    // The first list never depends on the phase count, hence 0.
    return valueListEntries(Elements[static_cast<std::size_t>(element)].firstList, 0);
}

std::span<const std::string_view> secondEntries(const ElementSelection& selection, std::int32_t element)
{
    if (!isElement(element)) return {};
    return valueListEntries(Elements[static_cast<std::size_t>(element)].secondList, phaseCount(selection, element));
}

std::uint32_t firstAttribute(const ElementSelection& selection, std::int32_t element)
{
    if (!isElement(element)) return 0;
    const std::uint32_t value = selection.firstAttribute[static_cast<std::size_t>(element)];
    // The index is checked against the list now in force; anything beyond it reads as 0.
    return value < firstEntries(selection, element).size() ? value : 0;
}

std::uint32_t secondAttribute(const ElementSelection& selection, std::int32_t element)
{
    if (!isElement(element)) return 0;
    std::uint32_t value = selection.secondAttribute[static_cast<std::size_t>(element)];
    // The Bomb's value is first cut to the half its type selects, and only that half is checked.
    if (element == ElementBomb) value = bombHalf(value, bombIsExplosive(selection));
    return value < secondEntries(selection, element).size() ? value : 0;
}

bool setFirstAttribute(ElementSelection& selection, std::int32_t element, std::uint32_t index)
{
    // A non-element has an empty list, so every index is refused before the array is touched.
    if (index >= firstEntries(selection, element).size()) return false;
    selection.firstAttribute[static_cast<std::size_t>(element)] = index;
    return true;
}

bool setSecondAttribute(ElementSelection& selection, std::int32_t element, std::uint32_t index)
{
    // The bound depends on the Bomb's type: index 13 fits the 26 entries of a non-explosive bomb
    // but not the 14 entries of an explosive one.
    if (index >= secondEntries(selection, element).size()) return false;
    std::uint32_t& value = selection.secondAttribute[static_cast<std::size_t>(element)];
    value = element == ElementBomb ? withBombHalf(value, bombIsExplosive(selection), index) : index;
    return true;
}

bool chooseElement(ElementSelection& selection, std::string_view name)
{
    // Names are searched in the Elements table's own order, not in ElementDisplayOrder.
    for (std::int32_t e = 0; e < ElementCount; ++e) {
        if (Elements[static_cast<std::size_t>(e)].name == name) {
            selection.element = e;
            return true;
        }
    }
    return false;
}

bool chooseFirstAttribute(ElementSelection& selection, std::string_view text)
{
    const std::int32_t e = currentElement(selection);
    const auto index = indexOf(firstEntries(selection, e), text);
    return index && setFirstAttribute(selection, e, static_cast<std::uint32_t>(*index));
}

bool chooseSecondAttribute(ElementSelection& selection, std::string_view text)
{
    const std::int32_t e = currentElement(selection);
    // For the Bomb, both the list searched and the half written follow its current type.
    const auto index = indexOf(secondEntries(selection, e), text);
    return index && setSecondAttribute(selection, e, static_cast<std::uint32_t>(*index));
}

ToolboxView toolboxView(const ElementSelection& selection)
{
    // Goes through currentElement and the checked getters, so even a hand-made selection yields a
    // valid name and selections inside their lists.
    const std::int32_t e = currentElement(selection);
    const ElementInfo& info = Elements[static_cast<std::size_t>(e)];
    ToolboxView view;
    view.elementName = info.name;
    view.first = listView(info.firstCaption, info.firstList, firstEntries(selection, e), firstAttribute(selection, e));
    view.second =
        listView(info.secondCaption, info.secondList, secondEntries(selection, e), secondAttribute(selection, e));
    return view;
}

std::uint32_t choosePhase(ElementSelection& selection, std::int32_t element, RandomState& random)
{
    const std::uint32_t phases = phaseCount(selection, element);
    if (phases == 0) return 0;
    const std::uint32_t choice = secondAttribute(selection, element);
    // Draws once per placement and takes the draw modulo the phase count.
    if (choice == PhaseRandom) return static_cast<std::uint32_t>(nextRandom(random)) % phases;
    // Fixed choices map entry 2 to phase 0, entry 3 to phase 1, and so on.
    if (choice >= FirstFixedPhase) return choice - FirstFixedPhase;

    // Ascending: counters run over all placements of the run, never reset.
    std::uint32_t& counter = selection.ascendingCounter[static_cast<std::size_t>(element)];
    if (element == ElementBomb) {
        const bool explosive = bombIsExplosive(selection);
        // Example: an explosive bomb with 12 phases and a counter half of 11 hands out phase 11
        // and stores 0, while the other half stays as it was.
        const std::uint32_t phase = bombHalf(counter, explosive) % phases;
        counter = withBombHalf(counter, explosive, (phase + 1) % phases);
        return phase;
    }
    // The counter is reduced before use, so a counter left beyond the count still yields a valid
    // phase. For a Key, counter 9 gives phase 9 and then 0.
    const std::uint32_t phase = counter % phases;
    counter = (phase + 1) % phases;
    return phase;
}

std::optional<std::int32_t> elementOfItemKind(std::uint32_t kind)
{
    // ItemNone and kinds past the end of the item range have no element.
    if (kind == ItemNone || kind >= ItemKindCount) return std::nullopt;
    // Items 1..6 follow the grounds; from the Arrow on they follow the Robot.
    return static_cast<std::int32_t>(kind < ItemArrow ? kind + 2 : kind + 3);
}

} // namespace zx
