#include "editor/level_document.h"

#include "editor/level_commands.h"

namespace zx {

void LevelDocument::reportChangedFields(const Level& before)
{
    // An edit in place keeps the size; should one not, everything is shown anew.
    if (!sameShape(before, level_) || level_.width <= 0) {
        notify(LevelChange::Size);
        return;
    }
    changedFields_.clear();
    const auto width = static_cast<std::size_t>(level_.width);
    forEachChangedCell(before, level_, [&](std::size_t i) {
        const FieldPos f{static_cast<std::int32_t>(i % width), static_cast<std::int32_t>(i / width)};
        if (f.y < level_.height) changedFields_.push_back(f); // layers longer than the level hide the rest
    });
    if (changedFields_.empty()) return;
    for (LevelListener* l : listeners_) l->fieldsChanged(changedFields_);
}

void LevelDocument::notify(LevelChange change)
{
    for (LevelListener* l : listeners_) l->levelChanged(change);
}

void LevelDocument::changed(LevelChange change) { notify(change); }

bool LevelDocument::rollbackStep()
{
    if (!history_.rollback(level_)) return false;
    notify(LevelChange::Contents);
    return true;
}

bool LevelDocument::undo()
{
    if (!history_.undo(level_)) return false;
    modified_ = true;
    notify(LevelChange::Size); // the step may have changed the size
    return true;
}

bool LevelDocument::redo()
{
    if (!history_.redo(level_)) return false;
    modified_ = true;
    notify(LevelChange::Size);
    return true;
}

} // namespace zx
