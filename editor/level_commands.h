#pragma once
// Undoable changes of the level. A change is recorded by comparing the level before and after it,
// so every operation (and whatever it does around the field it was aimed at: neighbours' edge
// marks, the single start field, teleport links) is taken back exactly, without each operation
// knowing about undo.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/level/level.h"

namespace zx {

class LevelCommand {
public:
    virtual ~LevelCommand() = default;
    virtual void undo(Level& level) const = 0;
    virtual void redo(Level& level) const = 0;
    // Memory the command holds, for the history's limit.
    virtual std::size_t bytes() const = 0;
};

// The four level-wide properties.
struct LevelProperties {
    std::int32_t wallDesign = FirstDesignRow;
    std::int32_t floorDesign = FirstDesignRow;
    std::int32_t timeLimitMs = NoTimeLimit;
    std::uint32_t mission = 0;
    bool operator==(const LevelProperties&) const = default;
};
LevelProperties propertiesOf(const Level& level);

// Fields changed in place: each changed field with both its cells before and after, and the
// properties before and after. The size stays.
class ChangeFields final : public LevelCommand {
public:
    struct FieldChange {
        std::uint32_t index;
        Cell fieldBefore;
        Cell actorBefore;
        Cell fieldAfter;
        Cell actorAfter;
    };
    ChangeFields(std::vector<FieldChange> changes, LevelProperties before, LevelProperties after);
    void undo(Level& level) const override;
    void redo(Level& level) const override;
    std::size_t bytes() const override;

private:
    std::vector<FieldChange> changes_;
    LevelProperties before_;
    LevelProperties after_;
};

// The whole level before and after: for a new size, or when nearly every field changed (moving the
// contents), where a list of fields would hold more than both levels.
class ReplaceLevel final : public LevelCommand {
public:
    ReplaceLevel(Level before, Level after);
    void undo(Level& level) const override;
    void redo(Level& level) const override;
    std::size_t bytes() const override;

private:
    Level before_;
    Level after_;
};

// Whether two levels compare cell for cell: the same size, and layers of one length.
bool sameShape(const Level& a, const Level& b);

// Calls changed(index) for each cell whose field or actor differs, in the order of the cells;
// the levels have the same shape.
template <typename Changed>
void forEachChangedCell(const Level& before, const Level& after, Changed&& changed)
{
    for (std::size_t i = 0; i < before.fields.size(); ++i)
        if (before.fields[i] != after.fields[i] || before.actors[i] != after.actors[i]) changed(i);
}

// The command that takes `after` back to `before`, or nothing when they are equal.
std::unique_ptr<LevelCommand> recordLevelChange(const Level& before, const Level& after);

} // namespace zx
