/*
 * Builds the undo commands and replays them. recordLevelChange compares the level before and after
 * a step and keeps either a list of changed fields with the four properties, when both levels line
 * up cell for cell and the list is the smaller, or both whole levels. bytes() tells the history
 * each command's memory for its limit.
 */
#include "editor/level_commands.h"

#include <utility>

namespace zx {

namespace {

// Copies exactly the four properties propertiesOf reads, so undo and redo restore them together
// with the cells.
void applyProperties(Level& level, const LevelProperties& p)
{
    level.wallDesign = p.wallDesign;
    level.floorDesign = p.floorDesign;
    level.timeLimitMs = p.timeLimitMs;
    level.mission = p.mission;
}

std::size_t levelBytes(const Level& level)
{
    // Counts both layers' cells over the struct; spare vector capacity is left out.
    return sizeof(Level) + (level.fields.size() + level.actors.size()) * sizeof(Cell);
}

} // namespace

bool sameShape(const Level& a, const Level& b)
{
    // The last test also makes a's two layers equally long, so forEachChangedCell can index both
    // layers of both levels by the fields' length.
    return a.width == b.width && a.height == b.height && a.fields.size() == b.fields.size() &&
           a.actors.size() == b.actors.size() && a.fields.size() == a.actors.size();
}

LevelProperties propertiesOf(const Level& level)
{
    return LevelProperties{level.wallDesign, level.floorDesign, level.timeLimitMs, level.mission};
}

ChangeFields::ChangeFields(std::vector<FieldChange> changes, LevelProperties before, LevelProperties after)
    : changes_(std::move(changes)), before_(before), after_(after)
{
}

void ChangeFields::undo(Level& level) const
{
    for (const FieldChange& c : changes_) {
        // The history replays exact states, so every index is inside; the check only keeps a
        // history applied to another level from writing beyond it.
        if (c.index >= level.fields.size() || c.index >= level.actors.size()) continue;
        level.fields[c.index] = c.fieldBefore;
        level.actors[c.index] = c.actorBefore;
    }
    applyProperties(level, before_);
}

void ChangeFields::redo(Level& level) const
{
    for (const FieldChange& c : changes_) {
        if (c.index >= level.fields.size() || c.index >= level.actors.size()) continue;
        level.fields[c.index] = c.fieldAfter;
        level.actors[c.index] = c.actorAfter;
    }
    applyProperties(level, after_);
}

// Counts capacity, which recordLevelChange trims before building the command.
std::size_t ChangeFields::bytes() const { return sizeof(*this) + changes_.capacity() * sizeof(FieldChange); }

ReplaceLevel::ReplaceLevel(Level before, Level after) : before_(std::move(before)), after_(std::move(after)) {}

void ReplaceLevel::undo(Level& level) const { level = before_; }
void ReplaceLevel::redo(Level& level) const { level = after_; }
std::size_t ReplaceLevel::bytes() const { return sizeof(*this) + levelBytes(before_) + levelBytes(after_); }

std::unique_ptr<LevelCommand> recordLevelChange(const Level& before, const Level& after)
{
    // Equal levels record no command, so the history takes no step.
    if (before == after) return nullptr;
    if (sameShape(before, after)) {
        std::vector<ChangeFields::FieldChange> changes;
        forEachChangedCell(before, after, [&](std::size_t i) {
            changes.push_back(
                {static_cast<std::uint32_t>(i), before.fields[i], before.actors[i], after.fields[i], after.actors[i]});
        });
        // A list of fields pays off while it is smaller than both levels whole.
        if (changes.size() * sizeof(ChangeFields::FieldChange) <
            2 * (before.fields.size() + before.actors.size()) * sizeof(Cell)) {
            // Reached only under the bound above. Each FieldChange holds four cells and an index,
            // so in a 100-field level, whose layers hold 200 cells, the list stays under 400
            // cells' worth only while fewer than 100 fields changed.
            changes.shrink_to_fit();
            return std::make_unique<ChangeFields>(std::move(changes), propertiesOf(before), propertiesOf(after));
        }
    }
    // A new size, or too many changed fields for a list.
    return std::make_unique<ReplaceLevel>(before, after);
}

} // namespace zx
