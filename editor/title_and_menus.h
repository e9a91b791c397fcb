#pragma once
// What the main window shows of the document around the level: the title, naming the level's
// file and marking unsaved changes, and the menu entries Save, Undo and Redo. It follows the
// document's changes; no command sets them itself.

#include "editor/editor_host.h"
#include "editor/level_document.h"

namespace zx {

class TitleAndMenus final : public DocumentListener {
public:
    TitleAndMenus(EditorHost& host, const LevelDocument& document) : host_(host), document_(document) {}
    TitleAndMenus(const TitleAndMenus&) = delete;
    TitleAndMenus& operator=(const TitleAndMenus&) = delete;

    // The window is new: the title, its mark and the Undo and Redo entries are shown as they
    // stand. (Save starts enabled, as the menu is built.)
    void showAll();

    void documentChanged(const DocumentChange& change) override;

private:
    void showTitle();
    // Only the entries that changed are set, unless `always`.
    void showUndoEntries(bool always);

    EditorHost& host_;
    const LevelDocument& document_;
    bool undoShown_ = false; // the "&Undo" and "&Redo" entries as last shown
    bool redoShown_ = false;
};

} // namespace zx
