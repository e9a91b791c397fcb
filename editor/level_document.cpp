/*
 * Keeps the edited level, its file, its Undo history and its flag of unsaved changes in step, and
 * tells the listeners of each change. Edits run inside a bracket of UndoHistory; savedAt_ holds
 * the history position at which the level equals its file, or none when no step leads back there.
 * After Undo or Redo the flag is worked out again by comparing that position with the history's,
 * so stepping back to the saved level clears it.
 */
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
        // With width 10, index 23 is field (3, 2).
        const FieldPos f{static_cast<std::int32_t>(i % width), static_cast<std::int32_t>(i / width)};
        if (f.y < level_.height) changedFields_.push_back(f); // layers longer than the level hide the rest
    });
    // No listener hears of an edit that changed no cell.
    if (changedFields_.empty()) return;
    for (DocumentListener* l : listeners_) l->fieldsChanged(changedFields_);
}

void LevelDocument::notify(LevelChange change)
{
    for (DocumentListener* l : listeners_) l->levelChanged(change);
}

void LevelDocument::notify(const DocumentChange& change)
{
    // A change with no flag set is not sent.
    if (!change.any()) return;
    for (DocumentListener* l : listeners_) l->documentChanged(change);
}

void LevelDocument::replace(Level level, LevelFileName file, bool modified, std::optional<bool> saveEnabled)
{
    level_ = std::move(level);
    file_ = std::move(file);
    history_.clear();
    // Built before modified_ is overwritten, since its modified flag compares the old value with
    // the new one.
    const DocumentChange change{
        .file = true, .saveEntry = saveEnabled.has_value(), .modified = modified != modified_, .history = true};
    modified_ = modified;
    // Set after the history is cleared, so a saved level is pinned to the new history's starting
    // position.
    savedAt_ = modified ? std::nullopt : std::optional(history_.position());
    if (saveEnabled) saveEnabled_ = *saveEnabled;
    notify(change);
    notify(LevelChange::Replaced);
}

void LevelDocument::saved()
{
    // Reports a turn of the flag only if it was set before.
    const DocumentChange change{.file = true, .modified = modified_};
    modified_ = false;
    savedAt_ = history_.position();
    notify(change);
}

void LevelDocument::setModified(bool modified)
{
    // Outside a bracket, marking modified forgets the way back; inside one, bracketEnded decides
    // once the bracket closes.
    if (!modified) savedAt_ = history_.position();
    else if (!history_.changing()) savedAt_.reset();
    if (modified == modified_) return;
    modified_ = modified;
    notify(DocumentChange{.modified = true});
}

bool LevelDocument::endStep(std::string_view what)
{
    // The bracket ends whether or not a step was recorded, so bracketEnded runs either way.
    const bool recorded = history_.commit(level_, what);
    bracketEnded();
    if (!recorded) return false;
    notify(DocumentChange{.history = true});
    return true;
}

bool LevelDocument::rollbackStep()
{
    const bool changed = history_.rollback(level_);
    bracketEnded();
    if (!changed) return false;
    notify(LevelChange::Contents);
    return true;
}

void LevelDocument::bracketEnded()
{
    // Saved at position 5, an edit that puts the same element again records no step and stays at 5
    // yet sets the flag; savedAt_ is cleared so no later Undo to 5 clears the flag.
    if (!history_.changing() && modified_ && savedAt_ == history_.position()) savedAt_.reset();
}

bool LevelDocument::undo()
{
    if (!history_.undo(level_)) return false;
    stepTaken();
    return true;
}

bool LevelDocument::redo()
{
    if (!history_.redo(level_)) return false;
    stepTaken();
    return true;
}

void LevelDocument::clearHistory()
{
    history_.clear();
    // With no steps left, an unsaved level has no position that leads back to its file.
    savedAt_ = modified_ ? std::nullopt : std::optional(history_.position());
    notify(DocumentChange{.history = true});
}

void LevelDocument::stepTaken()
{
    notify(LevelChange::Size); // the step may have changed the size
    // Saved at position 5, an Undo to 4 leaves the level modified; a Redo back to 5 clears the
    // flag.
    const bool modified = savedAt_ != history_.position();
    const DocumentChange change{.modified = modified != modified_, .history = true};
    modified_ = modified;
    notify(change);
}

} // namespace zx
