#pragma once
// The editor's Undo and Redo: a list of level commands bounded by the memory it holds. A change
// is bracketed by begin() and commit(); commit compares the level with the copy begin() kept and
// records one step when they differ. A bracket opened inside another (a menu command during a mouse gesture) joins it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/level/level.h"
#include "editor/level_commands.h"

namespace zx {

// Memory bounds the history, not a count of steps: a day's work of small edits stays, while a
// few hundred changes of a whole 256 × 256 level are all it keeps of those.
struct UndoLimits {
    std::size_t maxSteps = SIZE_MAX;
    std::size_t maxBytes = std::size_t{256} << 20; // over both lists; the newest step always stays
};

class UndoHistory {
public:
    explicit UndoHistory(UndoLimits limits = {}) : limits_(limits) {}

    void begin(const Level& level);
    // Ends the bracket begun last. Returns true when it recorded a step (the level changed); the
    // steps that could be redone are then gone.
    bool commit(const Level& level, std::string_view what);
    // Ends the bracket begun last without recording it; the outermost one puts the level back as
    // it was when the bracket began. Returns true when that changed the level.
    bool rollback(Level& level);
    bool changing() const { return depth_ > 0; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // What the next undo or redo takes back or does again; empty when there is none.
    std::string_view undoName() const;
    std::string_view redoName() const;
    // Take back the last step, or do the last undone one again. False when there is none or a
    // change is under way.
    bool undo(Level& level);
    bool redo(Level& level);

    // Forgets every step and an open bracket: the level was replaced.
    void clear();

    std::size_t steps() const { return undo_.size() + redo_.size(); }
    // Names the level as the steps have left it: equal positions hold the same level, as long as
    // every change went through a bracket. A position once left by a new step never comes back.
    std::uint64_t position() const { return undo_.empty() ? base_ : undo_.back().id; }
    std::size_t bytes() const { return bytes_; }

private:
    struct Step {
        std::string what;
        std::unique_ptr<LevelCommand> command;
        std::uint64_t id = 0;
    };
    void trim();

    UndoLimits limits_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::optional<Level> before_;
    int depth_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t base_ = 0; // the position with no step left to undo
    std::uint64_t nextId_ = 1;
};

} // namespace zx
