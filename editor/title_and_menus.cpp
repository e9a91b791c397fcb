/*
 * Keeps the window title, the modified mark and the Save, Undo and Redo entries matching the
 * document. showAll sets everything once, and documentChanged touches only the parts whose change
 * flags are set.
 */
#include "editor/title_and_menus.h"

#include <string>

#include "editor/editor_menu.h"

namespace zx {

namespace {

constexpr const char* EditorTitleUntitled = "Level Editor for Zarnix - Untitled";
constexpr const char* EditorTitlePrefix = "Level Editor for Zarnix - ";

} // namespace

void TitleAndMenus::showAll()
{
    showTitle();
    host_.showModified(document_.modified());
    showUndoEntries(true);
}

void TitleAndMenus::documentChanged(const DocumentChange& change)
{
    if (change.file) showTitle();
    if (change.modified) host_.showModified(document_.modified());
    if (change.history) showUndoEntries(false);
    if (change.saveEntry) host_.enableMenuItem(EdCmdSave, document_.saveEnabled());
}

void TitleAndMenus::showTitle()
{
    const std::string& name = document_.fileTitle();
    // A file title of "a.lvl" gives "Level Editor for Zarnix - a.lvl", and an empty one gives the
    // Untitled title.
    host_.setWindowTitle(name.empty() ? std::string(EditorTitleUntitled) : EditorTitlePrefix + name);
}

void TitleAndMenus::showUndoEntries(bool always)
{
    const bool undo = document_.history().canUndo();
    const bool redo = document_.history().canRedo();
    // The remembered flags spare host calls when the history changes without flipping
    // availability. `always` is needed on first showing because the remembered flags start false.
    if (always || undo != undoShown_) host_.enableMenuItem(EdCmdUndo, undo);
    if (always || redo != redoShown_) host_.enableMenuItem(EdCmdRedo, redo);
    undoShown_ = undo;
    redoShown_ = redo;
}

} // namespace zx
