#pragma once
// What the Toolbox has chosen: one of fifteen elements and up to two attributes of it, with all the
// texts the Toolbox shows, and the animation phase a placement hands out.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/level/cell.h"
#include "common/level/random.h"

namespace zx {

enum Element : std::int32_t {
    ElementEmpty = 0,
    ElementFloor = 1,
    ElementWall = 2,
    ElementPadlock = 3,
    ElementKey = 4,
    ElementDiamond = 5,
    ElementHeart = 6,
    ElementStart = 7,
    ElementExit = 8,
    ElementRobot = 9,
    ElementArrow = 10,
    ElementBomb = 11,
    ElementTeleport = 12,
    ElementNumber = 13,
    ElementRepairSet = 14,
};
inline constexpr std::int32_t ElementCount = 15;

constexpr bool isElement(std::int32_t e) { return e >= 0 && e < ElementCount; }

// The value lists an attribute chooses from.
enum class ValueList : std::uint8_t {
    None,
    Pattern,
    Connections,
    Adjoining,
    Colour,
    Heart,
    YesNo,
    RobotColour,
    Direction,
    BombType,
    Number,
    Phase,
};

struct ElementInfo {
    std::string_view name;
    ValueList firstList;
    std::string_view firstCaption;
    ValueList secondList;
    std::string_view secondCaption;
    std::uint32_t itemKind;   // the item the element puts on a floor; 0 for grounds and the robot
    std::uint32_t phaseCount; // animation phases; for the Bomb those of a bomb that is not explosive
};

inline constexpr std::array<ElementInfo, ElementCount> Elements{{
    {"Empty field", ValueList::None, "", ValueList::Adjoining, "Adjoining Fields", ItemNone, 0},
    {"Floor", ValueList::Pattern, "Pattern", ValueList::Adjoining, "Adjoining Fields", ItemNone, 0},
    {"Wall", ValueList::Connections, "Connections", ValueList::Adjoining, "Adjoining Fields", ItemNone, 0},
    {"Padlock", ValueList::Colour, "Color", ValueList::Phase, "Animation Phase", ItemPadlock, 18},
    {"Key", ValueList::Colour, "Color", ValueList::Phase, "Animation Phase", ItemKey, 10},
    {"Diamond", ValueList::Colour, "Color", ValueList::Phase, "Animation Phase", ItemDiamond, 6},
    {"Heart", ValueList::Heart, "Color", ValueList::Phase, "Animation Phase", ItemHeart, 10},
    {"Start field", ValueList::YesNo, "Pelko", ValueList::Direction, "Direction", ItemStart, 0},
    {"Exit", ValueList::None, "", ValueList::None, "", ItemExit, 0},
    {"Robot", ValueList::RobotColour, "Color", ValueList::Direction, "Direction", ItemNone, 0},
    {"Arrow", ValueList::Direction, "Direction", ValueList::None, "", ItemArrow, 0},
    {"Bomb", ValueList::BombType, "Type", ValueList::Phase, "Animation Phase", ItemBomb, 24},
    {"Teleport", ValueList::None, "", ValueList::Phase, "Animation Phase", ItemTeleport, 16},
    {"Number", ValueList::Number, "Number", ValueList::Phase, "Animation Phase", ItemNumber, 24},
    {"Repair set", ValueList::None, "", ValueList::Phase, "Animation Phase", ItemRepairSet, 18},
}};

inline constexpr std::uint32_t ExplosiveBombPhaseCount = 12;

// The order in which the element list shows the names.
inline constexpr std::array<std::int32_t, ElementCount> ElementDisplayOrder{
    ElementEmpty,   ElementFloor,    ElementWall,  ElementPadlock,   ElementKey,
    ElementDiamond, ElementHeart,    ElementBomb,  ElementRepairSet, ElementNumber,
    ElementArrow,   ElementTeleport, ElementStart, ElementExit,      ElementRobot};

// ---- Value list texts -----------------------------------------------------------------------------

inline constexpr std::array<std::string_view, 11> PatternEntries{"automatic", "01", "02", "03", "04", "05",
                                                                 "06",        "07", "08", "09", "10"};
inline constexpr std::array<std::string_view, 17> ConnectionsEntries{
    "automatic",   "none",        "up",          "down",        "left",           "right",
    "up+down",     "up+left",     "up+right",    "down+left",   "down+right",     "left+right",
    "up.+do.+le.", "up.+do.+ri.", "up.+le.+ri.", "do.+le.+ri.", "up.+do.+le.+ri."};
// The wall pattern each Connections entry stands for (entry 0, "automatic", has none).
inline constexpr std::array<std::uint32_t, 17> ConnectionsPattern{0, 15, 11, 3, 14, 12, 7, 10, 8,
                                                                  2, 0,  13, 6, 4,  9,  1, 5};
inline constexpr std::array<std::string_view, 2> AdjoiningEntries{"adjust", "do not adjust"};
inline constexpr std::array<std::string_view, 6> ColourEntries{"green", "yellow", "orange", "red", "pink", "blue"};
inline constexpr std::array<std::string_view, 2> HeartEntries{"silver", "gold"};
inline constexpr std::array<std::string_view, 2> YesNoEntries{"yes", "no"};
inline constexpr std::array<std::string_view, 3> RobotColourEntries{"pink", "yellow", "green"};
inline constexpr std::array<std::string_view, 4> DirectionEntries{"down", "left", "up", "right"};
inline constexpr std::array<std::string_view, 2> BombTypeEntries{"not explosive", "explosive"};
inline constexpr std::array<std::string_view, 3> NumberEntries{"1", "2", "3"};
// "random", "ascending", then one entry per phase; a list of N phases uses the first N + 2.
inline constexpr std::array<std::string_view, 26> PhaseEntries{
    "random", "ascending", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
    "12",     "13",        "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"};

inline constexpr std::uint32_t PhaseRandom = 0;
inline constexpr std::uint32_t PhaseAscending = 1;
inline constexpr std::uint32_t FirstFixedPhase = 2; // entry of phase 0
inline constexpr std::uint32_t AdjoiningAdjust = 0;

// The entries of a list; a Phase list has phaseCount + 2 of them.
std::span<const std::string_view> valueListEntries(ValueList list, std::uint32_t phaseCount);

// ---- The selection --------------------------------------------------------------------------------

struct ElementSelection {
    std::int32_t element = ElementWall;
    std::array<std::uint32_t, ElementCount> firstAttribute{};
    // The Bomb keeps two 16-bit indexes: bits 0-15 for bombs that are not explosive, 16-31 for
    // explosive ones, so switching the type brings back the phase chosen for it.
    std::array<std::uint32_t, ElementCount> secondAttribute{};
    // Next phase of the "ascending" choice, per element; the Bomb's halves as above.
    std::array<std::uint32_t, ElementCount> ascendingCounter{};
};

// The element the selection holds, or the Wall should the value ever leave the fifteen.
std::int32_t currentElement(const ElementSelection& selection);

// Whether the Bomb's type is "explosive": it picks the half of its second attribute and counter.
bool bombIsExplosive(const ElementSelection& selection);

// Number of animation phases the element hands out now (the Bomb by its type); 0 without phases.
std::uint32_t phaseCount(const ElementSelection& selection, std::int32_t element);

// The element's first list and its second list as they stand now (the Bomb's by its type).
std::span<const std::string_view> firstEntries(const ElementSelection& selection, std::int32_t element);
std::span<const std::string_view> secondEntries(const ElementSelection& selection, std::int32_t element);

// The attribute values placements use. A value beyond its list (which only a hand-made selection
// can hold) counts as the list's first entry, so it can never spill into other bits of a cell.
std::uint32_t firstAttribute(const ElementSelection& selection, std::int32_t element);
std::uint32_t secondAttribute(const ElementSelection& selection, std::int32_t element);

// Stores an index; for the Bomb's second attribute into the half its type selects, keeping the
// other. Indexes beyond the list are refused.
bool setFirstAttribute(ElementSelection& selection, std::int32_t element, std::uint32_t index);
bool setSecondAttribute(ElementSelection& selection, std::int32_t element, std::uint32_t index);

// ---- The Toolbox lists ----------------------------------------------------------------------------

// A selection change in the element list (by name) or in an attribute list (by entry text).
// Text that no entry carries changes nothing and returns false.
bool chooseElement(ElementSelection& selection, std::string_view name);
bool chooseFirstAttribute(ElementSelection& selection, std::string_view text);
bool chooseSecondAttribute(ElementSelection& selection, std::string_view text);

struct AttributeListView {
    std::string_view caption;
    bool enabled = false;
    std::span<const std::string_view> entries;
    std::optional<std::size_t> selected; // nothing when the list is empty
};

struct ToolboxView {
    std::string_view elementName;
    AttributeListView first;
    AttributeListView second;
};

// What the Toolbox shows for the selection: the element's name, the captions, and both attribute
// lists with their entries, enabling and selected entry.
ToolboxView toolboxView(const ElementSelection& selection);

// ---- Phase choice ---------------------------------------------------------------------------------

// The animation phase for one placement of the element: a draw of the random generator, the
// element's ascending counter (which then moves on), or the fixed phase chosen. 0 for elements
// without phases, without drawing.
std::uint32_t choosePhase(ElementSelection& selection, std::int32_t element, RandomState& random);

// The Toolbox element of an item kind (1..11), as the Select element tool picks it.
std::optional<std::int32_t> elementOfItemKind(std::uint32_t kind);

} // namespace zx
