#include "editor/undo_history.h"

#include <utility>

namespace zx {

void UndoHistory::begin(const Level& level)
{
    if (depth_++ == 0) before_ = level;
}

bool UndoHistory::commit(const Level& level, std::string_view what)
{
    if (depth_ == 0 || --depth_ > 0) return false;
    std::unique_ptr<LevelCommand> command = before_ ? recordLevelChange(*before_, level) : nullptr;
    before_.reset();
    if (!command) return false;
    for (const Step& s : redo_) bytes_ -= s.command->bytes();
    redo_.clear();
    bytes_ += command->bytes();
    undo_.push_back(Step{std::string(what), std::move(command), nextId_++});
    trim();
    return true;
}

bool UndoHistory::rollback(Level& level)
{
    if (depth_ == 0 || --depth_ > 0) return false;
    std::optional<Level> before = std::exchange(before_, std::nullopt);
    if (!before || *before == level) return false;
    level = std::move(*before);
    return true;
}

void UndoHistory::trim()
{
    // The oldest steps go first; the newest is kept even when it alone is over the limit, so the
    // last change can always be taken back.
    while (undo_.size() > 1 && (undo_.size() > limits_.maxSteps || bytes_ > limits_.maxBytes)) {
        bytes_ -= undo_.front().command->bytes();
        base_ = undo_.front().id; // undoing everything left now ends at the level after it
        undo_.pop_front();
    }
}

std::string_view UndoHistory::undoName() const { return undo_.empty() ? std::string_view{} : undo_.back().what; }
std::string_view UndoHistory::redoName() const { return redo_.empty() ? std::string_view{} : redo_.back().what; }

bool UndoHistory::undo(Level& level)
{
    if (undo_.empty() || changing()) return false;
    undo_.back().command->undo(level);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool UndoHistory::redo(Level& level)
{
    if (redo_.empty() || changing()) return false;
    redo_.back().command->redo(level);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

void UndoHistory::clear()
{
    undo_.clear();
    redo_.clear();
    before_.reset();
    depth_ = 0;
    bytes_ = 0;
    base_ = nextId_++; // a level not reached by any step kept before
}

} // namespace zx
