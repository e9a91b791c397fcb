#pragma once
// The level being edited and what belongs to it: the file it came from, whether it holds unsaved
// changes, and its Undo history. Whoever shows the level listens to it: a change of fields in
// place reports the fields whose cells it changed, a change of the whole level says what kind it
// was. The edit operations only change cells; marking the level modified and telling the
// listeners is the document's part.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/level/level.h"
#include "editor/field_pos.h"
#include "editor/undo_history.h"

namespace zx {

// How much of the level a whole-level change may have changed.
enum class LevelChange {
    Contents, // every field, the size staying (moved contents, a gesture taken back)
    Size,     // the size too (Level Size, Undo, Redo)
    Replaced, // another level altogether (New, Open)
};

class LevelListener {
public:
    virtual ~LevelListener() = default;
    // Fields whose cells (either layer) a change in place altered, in the order of the cells.
    virtual void fieldsChanged(std::span<const FieldPos> fields) = 0;
    virtual void levelChanged(LevelChange change) = 0;
};

class LevelDocument {
public:
    const Level& level() const { return level_; }
    // For changes the listeners need not hear of (the level-wide properties the dialogs set: only
    // the Graphics preview shows them, and it draws them itself), or hear of afterwards through
    // changed().
    Level& level() { return level_; }

    void addListener(LevelListener& listener) { listeners_.push_back(&listener); }

    // Changes fields in place: `edit` changes the level's cells and returns whether it counts as
    // an edit, which marks the level modified even when no cell changed (the same element put
    // again). The fields that changed are compared out afterwards and reported.
    template <typename Edit>
    void editFields(Edit&& edit)
    {
        const Level before = level_;
        if (edit(level_)) modified_ = true;
        reportChangedFields(before);
    }

    // The level was changed as a whole through level(): the listeners hear of it.
    void changed(LevelChange change);

    // The file the level is saved to; empty for an untitled level. The title is the name without
    // its directory, as the window shows it.
    const std::string& path() const { return path_; }
    const std::string& fileTitle() const { return fileTitle_; }
    void setFile(std::string path, std::string title)
    {
        path_ = std::move(path);
        fileTitle_ = std::move(title);
    }
    void clearFile() { setFile({}, {}); }

    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Undo and Redo. A change that Undo can take back is bracketed by beginStep and endStep;
    // endStep returns whether it recorded a step.
    const UndoHistory& history() const { return history_; }
    void beginStep() { history_.begin(level_); }
    bool endStep(std::string_view what) { return history_.commit(level_, what); }
    // Ends the bracket without a step: the outermost one puts the level back as it was. Returns
    // whether that changed the level (the listeners have then heard of it).
    bool rollbackStep();
    // Takes back the last step or does it again; an undone edit is an edit of the saved level, so
    // the level counts as modified. False when there is nothing to do or a step is under way.
    bool undo();
    bool redo();
    void clearHistory() { history_.clear(); }

private:
    void reportChangedFields(const Level& before);
    void notify(LevelChange change);

    Level level_;
    std::string path_;
    std::string fileTitle_;
    bool modified_ = false;
    UndoHistory history_;
    std::vector<LevelListener*> listeners_;
    std::vector<FieldPos> changedFields_; // kept between changes for its memory
};

} // namespace zx
