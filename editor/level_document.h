#pragma once
// The level being edited and what belongs to it: the file it came from, whether Save may write
// over that file, whether it holds unsaved changes, and its Undo history. Every change is told to
// the listeners as it happens: the view redraws the level, the title and the menu entries follow
// the file, the flag and the history, the recovery copy follows the flag. A command only changes
// the document; what the window shows of it follows by itself.
//
// The edit operations only change cells; marking the level modified and telling the listeners is
// the document's part.

#include <cstdint>
#include <optional>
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
    Replaced, // another level altogether (New, Open, a restored recovery copy)
};

// The file a level belongs to; both empty for an untitled level.
struct LevelFileName {
    std::string path;
    std::string title; // the name without its directory, as the window shows it
};

// What changed about the document besides its cells; one change may touch several.
struct DocumentChange {
    bool file = false;      // the level is now that of its file (read, restored, written) or of none (New)
    bool saveEntry = false; // whether Save may write over the file was decided (Open, a restored copy)
    bool modified = false;  // the flag of unsaved changes turned
    bool history = false;   // the steps Undo and Redo can take changed
    bool any() const { return file || saveEntry || modified || history; }
    bool operator==(const DocumentChange&) const = default;
};

class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    // Fields whose cells (either layer) a change in place altered, in the order of the cells.
    virtual void fieldsChanged(std::span<const FieldPos> /*fields*/) {}
    virtual void levelChanged(LevelChange /*change*/) {}
    virtual void documentChanged(const DocumentChange& /*change*/) {}
};

class LevelDocument {
public:
    const Level& level() const { return level_; }
    // For changes the listeners need not hear of (the level-wide properties the dialogs set: only
    // the Graphics preview shows them, and it draws them itself), or hear of afterwards through
    // changed().
    Level& level() { return level_; }

    // Listeners hear of each change in the order they were added.
    void addListener(DocumentListener& listener) { listeners_.push_back(&listener); }

    // Changes fields in place: `edit` changes the level's cells and returns whether it counts as
    // an edit, which marks the level modified even when no cell changed (the same element put
    // again). The fields that changed are compared out afterwards and reported.
    template <typename Edit>
    void editFields(Edit&& edit)
    {
        const Level before = level_;
        const bool edited = edit(level_);
        reportChangedFields(before);
        if (edited) setModified(true);
    }

    // Changes the whole level in place (`change` acts on it) as one edit: the listeners hear how
    // much it changed, and the level counts as modified.
    template <typename Change>
    void editLevel(LevelChange how, Change&& change)
    {
        change(level_);
        notify(how);
        setModified(true);
    }

    // The level was changed as a whole through level(): the listeners hear of it.
    void changed(LevelChange change) { notify(change); }

    // Another level takes the place of this one, with its file, its flag of unsaved changes and
    // no history. Whether Save may write over the file is decided only when `saveEnabled` says
    // so (opening a file, restoring a copy); a new level keeps what the last one had.
    void replace(Level level, LevelFileName file, bool modified, std::optional<bool> saveEnabled = std::nullopt);

    // The file the level is saved to; empty for an untitled level.
    const std::string& path() const { return file_.path; }
    const std::string& fileTitle() const { return file_.title; }
    const LevelFileName& file() const { return file_; }
    // Names the file Save writes to (Save As's choice, before it is written). The level is not
    // that file's until it has been written there (saved()), so nothing shown changes yet.
    void setFile(std::string path, std::string title) { file_ = LevelFileName{std::move(path), std::move(title)}; }
    void clearFile() { file_ = LevelFileName{}; }
    // The level was written to its file: it holds no unsaved changes, and the file is its own.
    void saved();

    // False for a level that is not the user's own design (a file of the game's kinds, or a
    // restored copy of one): Save is greyed and only Save As writes it, under a new name.
    bool saveEnabled() const { return saveEnabled_; }

    // The flag of unsaved changes follows the history: undoing or redoing back to the level as it
    // was saved (or opened) clears it. Marking the level modified outside a step leaves no way back.
    bool modified() const { return modified_; }
    // False: the level as it stands now counts as the saved one.
    void setModified(bool modified);

    // Undo and Redo. A change that Undo can take back is bracketed by beginStep and endStep;
    // endStep returns whether it recorded a step.
    const UndoHistory& history() const { return history_; }
    void beginStep() { history_.begin(level_); }
    bool endStep(std::string_view what);
    // One change that Undo can take back as `what`: `change` runs inside the bracket. Returns
    // whether it recorded a step.
    template <typename Change>
    bool step(std::string_view what, Change&& change)
    {
        beginStep();
        change();
        return endStep(what);
    }
    // Ends the bracket without a step: the outermost one puts the level back as it was. Returns
    // whether that changed the level (the listeners have then heard of it).
    bool rollbackStep();
    // Takes back the last step or does it again; an undone edit is an edit of the saved level, so
    // the level counts as modified. False when there is nothing to do or a step is under way.
    bool undo();
    bool redo();
    // Forgets every step, and a bracket under way.
    void clearHistory();

private:
    void reportChangedFields(const Level& before);
    void notify(LevelChange change);
    void notify(const DocumentChange& change);
    // Undo or Redo has changed the level.
    void stepTaken();
    // The outermost bracket ended: an edit that changed no cell still counts, so the saved level
    // is then no longer where the history stands.
    void bracketEnded();

    Level level_;
    LevelFileName file_;
    bool saveEnabled_ = true;
    bool modified_ = false;
    UndoHistory history_;
    std::optional<std::uint64_t> savedAt_ = history_.position(); // none: no step leads back to it
    std::vector<DocumentListener*> listeners_;
    std::vector<FieldPos> changedFields_; // kept between changes for its memory
};

} // namespace zx
