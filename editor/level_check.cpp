/*
 * Turns the problems found in a level into the check list the editor shows, and runs that list
 * before Play and for Check Level. levelPassesCheck gathers the game's problems, adds the
 * designer's hints only for Look, wraps them in a LevelCheckList and hands it to the modal view.
 * The view reads heading and rows from the list, calls showField, which centres the editor view
 * through onShowField, and calls proceed, which sets the flag the caller reads once the view
 * returns. Each row's wording comes from levelCheckMessage, chosen by the problem's value and the
 * item or figure it concerns.
 */
#include "editor/level_check.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/level/level_hints.h"
#include "editor/editor_host.h"
#include "editor/editor_view.h"

namespace zx {

namespace {

// How a designer calls each item and its two values (the element and attribute words).
struct ItemWords {
    const char* name;
    const char* attr;
    const char* phase;
};
// Indexed by item kind, with one entry per kind; itemWords reads any kind outside the table as
// ItemNone, so the table is never read past its end.
constexpr std::array<ItemWords, ItemKindCount> ItemNames{{
    {"", "", ""},
    {"Padlock", "colour", "animation phase"},
    {"Key", "colour", "animation phase"},
    {"Diamond", "colour", "animation phase"},
    {"Heart", "kind", "animation phase"},
    {"Start field", "Pelko setting", "direction"},
    {"Exit", "attribute", "phase"},
    {"Arrow", "direction", "phase"},
    {"Bomb", "type", "animation phase"},
    {"Teleport", "link bits", "animation phase"},
    {"Number", "number", "animation phase"},
    {"Repair set", "attribute", "animation phase"},
}};

std::string n(std::int64_t value) { return std::to_string(value); }

std::string at(std::int32_t x, std::int32_t y) { return " at (" + n(x) + ", " + n(y) + ")"; }

// A kind of ItemKindCount or more falls back to the ItemNone entry.
const ItemWords& itemWords(std::uint32_t kind) { return ItemNames[kind < ItemKindCount ? kind : ItemNone]; }

// For a wall stored as 40: "The wall design is stored as 40, which is none of the game's "
// followed by DesignCount and "designs".
std::string designWords(const char* which, std::int64_t row)
{
    return std::string(which) + " design is stored as " + n(row) + ", which is none of the game's " + n(DesignCount) +
           " designs";
}

} // namespace

// `where` is built once for every message, even level-wide ones, which do not use it. outOfRange
// gives, for a floor at (2, 0) with pattern 7 and largest 3: "Floor at (2, 0) has pattern 7; the
// game knows 0 to 3".
std::string levelCheckMessage(const LevelCheckProblem& p)
{
    const std::string where = at(p.x, p.y);
    const auto outOfRange = [&](const std::string& name, const char* value) {
        return name + where + " has " + value + " " + n(p.stored) + "; the game knows 0 to " + n(p.largest);
    };
    const std::string size = n(p.width) + " × " + n(p.height);
    switch (p.value) {
    case LevelValue::Size: return "The level has " + size + " fields";
    case LevelValue::Layers: return "The level's layers do not hold its " + size + " fields";
    case LevelValue::WallDesign: return designWords("The wall", p.stored);
    case LevelValue::FloorDesign: return designWords("The floor", p.stored);
    case LevelValue::Mission: {
        // The stored mission is split by missionType and missionColour, so the message names both
        // parts instead of the raw value.
        const auto mission = static_cast<std::uint32_t>(p.stored);
        return "The mission (type " + n(missionType(mission)) + ", colour " + n(missionColour(mission)) +
               ") is none the game knows";
    }
    case LevelValue::GroundType:
        return "Field" + where + " has ground type " + n(p.stored) + "; the game knows hole, floor and wall";
    case LevelValue::FloorVariant: return outOfRange("Floor", "pattern");
    case LevelValue::EdgeMark: return outOfRange("Field", "edge mark");
    case LevelValue::ItemKind: return "Field" + where + " holds item " + n(p.stored) + ", which the game does not know";
    case LevelValue::ItemAttr: return outOfRange(itemWords(p.owner).name, itemWords(p.owner).attr);
    case LevelValue::ItemPhase: return outOfRange(itemWords(p.owner).name, itemWords(p.owner).phase);
    case LevelValue::ActorFlags: return "The figure" + where + " carries flags only a running game sets";
    case LevelValue::ActorKind:
        return "Field" + where + " holds figure " + n(p.stored) + ", which the game does not know";
    // The owner tells the start field's direction from a robot's; any other figure is worded as a
    // robot.
    case LevelValue::ActorDir: return outOfRange(p.owner == ActorPlayerStart ? "Pelko's start" : "Robot", "direction");
    case LevelValue::RobotCount: return n(p.stored) + " robots: the game allows " + n(p.largest);
    case LevelValue::PlayerStart: return "No start field for Pelko";
    case LevelValue::TeleportDestination: {
        // p.kind separates a link leaving the level from one landing on a field without a
        // teleport.
        const std::string link = "Teleport" + where + " links to (" + n(p.toX) + ", " + n(p.toY) + ")";
        return link + (p.kind == LevelCheckKind::TeleportOutside ? ", outside the level" : ", which holds no teleport");
    }
    case LevelValue::Exit: return "The level has no exit";
    case LevelValue::ExitReach:
        return "No exit can be reached from Pelko's start" + where + " over floors, arrows and teleports";
    case LevelValue::Keys:
        return "Padlock" + where + " has colour " + n(p.stored) + ", but no key of that colour lies in the level";
    case LevelValue::MissionCount:
        return "The mission asks for " + n(p.largest) + ", but the level holds only " + n(p.stored);
    case LevelValue::Border:
        // substr(3) drops the leading " at" of `where`, leaving " (x, y)", so the sentence reads
        // "open at (3, 1): ...".
        return "The outer border is open at" + where.substr(3) + ": Pelko could walk off the level";
    }
    // Reached only for a value the switch does not name; the row then shows its prefix alone.
    return {};
}

LevelCheckList::LevelCheckList(std::vector<LevelCheckProblem> problems, CheckPurpose purpose)
    : problems_(std::move(problems)), purpose_(purpose)
{
}

bool LevelCheckList::gameRefuses() const
{
    // A single refused row is enough for the game to refuse the whole level.
    return std::any_of(problems_.begin(), problems_.end(), [](const LevelCheckProblem& p) { return p.refused; });
}

std::string LevelCheckList::heading() const
{
    // An empty list only reaches here from Look, since Play returns before showing one; Play with
    // refused rows adds the instruction to mend them.
    if (problems_.empty()) return "The game can play this level.";
    const std::string verdict = gameRefuses() ? "The game refuses this level." : "The game plays this level, but:";
    if (purpose_ == CheckPurpose::Play && gameRefuses()) return verdict + " Mend these problems to play it:";
    return verdict;
}

std::string LevelCheckList::rowText(std::size_t row) const
{
    if (row >= problems_.size()) return {};
    const LevelCheckProblem& p = problems_[row];
    // Refused wins over hint, so a refused row always reads "Error: "; a row neither refused nor a
    // hint reads "Warning: ".
    return (p.refused ? "Error: " : p.hint ? "Hint: " : "Warning: ") + levelCheckMessage(p);
}

std::string LevelCheckList::proceedText() const
{
    switch (purpose_) {
    // Play offers "Play anyway" only while nothing is refused; Look offers nothing, so closeText
    // reads "Close".
    case CheckPurpose::Play: return gameRefuses() ? std::string() : "Play anyway";
    case CheckPurpose::Look: break;
    }
    return {};
}

std::optional<FieldPos> LevelCheckList::fieldOf(std::size_t row) const
{
    // A negative x marks a level-wide problem with no field to show.
    if (row >= problems_.size() || problems_[row].x < 0) return std::nullopt;
    return FieldPos{problems_[row].x, problems_[row].y};
}

void LevelCheckList::showField(std::size_t row)
{
    if (const auto field = fieldOf(row); field && onShowField) onShowField(*field);
}

void LevelCheckList::proceed()
{
    // Without a proceed button the call does nothing, so a refused Play list or a Look list can
    // never go on.
    if (!proceedText().empty()) proceeding_ = true;
}

void centreViewOn(EditorView& view, FieldPos field)
{
    const EditorViewState& s = view.state();
    // Whole fields visible across; at least 1 so a tiny window still centres. With clientWidth 640
    // and zoom 32, columns is 20, and field x 3 asks for thumb 3 - 10 = -7.
    const std::int32_t columns = std::max(1, s.clientWidth / s.zoom);
    const std::int32_t rows = std::max(1, s.clientHeight / s.zoom);
    // The view keeps its positions inside the level itself.
    const auto thumb = [](std::int32_t v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 0xFFFF)); };
    // thumb clamps -7 to 0 and anything past 0xFFFF to 0xFFFF, since the scroll position is 16
    // bits.
    view.scroll(ScrollBarId::Horizontal, SbThumbPosition, thumb(field.x - columns / 2));
    view.scroll(ScrollBarId::Vertical, SbThumbPosition, thumb(field.y - rows / 2));
}

bool levelPassesCheck(const Level& level, CheckPurpose purpose, LevelCheckView& checkView, EditorView& view)
{
    std::vector<LevelCheckProblem> problems = listLevelProblems(level);
    // Play stops for what the game refuses, never for a designer's hints; Check Level lists them.
    if (purpose == CheckPurpose::Look) {
        std::vector<LevelCheckProblem> hints = listLevelHints(level);
        problems.insert(problems.end(), hints.begin(), hints.end());
    }
    LevelCheckList list(std::move(problems), purpose);
    // Look always shows the list, even an empty one, so the user sees the verdict; Play with no
    // problems goes on without a window.
    if (list.problems().empty() && purpose != CheckPurpose::Look) return true;
    // The lambda holds `view` by reference; it is only called while showLevelCheck runs, inside
    // this call.
    list.onShowField = [&view](FieldPos field) { centreViewOn(view, field); };
    checkView.showLevelCheck(list);
    // Read after the modal view has returned: true only if the user chose the proceed button.
    return list.proceeding();
}

} // namespace zx
