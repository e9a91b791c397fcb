#include "editor/level_editor.h"

#include <new>
#include <string>
#include <utility>

#include "common/gfx/system_colours.h"
#include "common/io/file_io.h"
#include "common/level/level_file.h"
#include "common/ui/virtual_keys.h"
#include "editor/edit_operations.h"
#include "editor/editor_files.h"
#include "editor/editor_menu.h"
#include "editor/fresh_level.h"
#include "editor/level_check.h"
#include "editor/level_properties.h"
#include "editor/size_dialog.h"
#include "editor/teleport_links.h"

namespace zx {

namespace {

constexpr const char* LoseChangesText = "The level has been changed!\nWith this command you will lose any changes!";
constexpr const char* EditorCaption = "Level Editor for Zarnix";
constexpr const char* ErrorCaption = "Error";
constexpr const char* FileChangedOnDiskText =
    "The level file has been changed by another program since it was opened or saved here.\n"
    "Do you want to overwrite it?";
// Shorter chosen paths cannot name a level file.
constexpr std::size_t ShortestSavePath = 5;

// Commands that draw the level anew or change it: the frames of the selection and of fields being
// pasted go first, since they would not survive on the screen.
bool dropsFrames(std::int32_t id)
{
    switch (id) {
    case EdCmdNew:
    case EdCmdOpen:
    case EdCmdLevelSize:
    case EdCmdGraphics:
    case EdCmdMoveContents:
    case EdCmdUndo:
    case EdCmdRedo: return true;
    default: return false;
    }
}

// The picture of a level is named for it, in the folder the last picture went to; an untitled
// level proposes the last picture again. A bare name opens where pictures go.
std::string proposedBitmapPath(const std::string& levelTitle, const std::string& lastBitmap)
{
    if (levelTitle.empty()) return lastBitmap;
    const std::filesystem::path name = std::filesystem::path(levelTitle).stem().concat(".bmp");
    if (lastBitmap.empty()) return name.string();
    return (std::filesystem::path(lastBitmap).parent_path() / name).string();
}

} // namespace

// ---- Start and end -------------------------------------------------------------------------------

void LevelEditor::onCreate(std::uint32_t seedSeconds, const std::filesystem::path& graphicsPath,
                           const SystemPalettePort& system)
{
    seedRandom(state_.random, seedSeconds);
    state_.graphics = loadEditorGraphics(graphicsPath, host_);
    const Palette palette = BuildGamePalette(state_.graphics.fileColours, system);
    view_.setPalette(palette, nearestStaticIndex(palette, ClassicSystemColours.buttonFace));
    // Nothing shows the level yet: the window shows it whole once it has a size.
    document_.level() = freshLevel(FreshLevelSize, FreshLevelSize);
    titleAndMenus_.showAll();
}

void LevelEditor::onShown()
{
    mouse_.openToolWindow(ToolWindow::Toolbox);
    mouse_.openToolWindow(ToolWindow::MouseButtons);
}

void LevelEditor::onClose()
{
    if (!confirmLosingChanges("Exit")) return;
    host_.destroyMainWindow();
}

void LevelEditor::onDestroy()
{
    recovery_.end(); // a clean end: the user chose what became of his changes
    host_.help(HelpCommand::Quit, {});
    host_.postQuit(0);
}

// ---- Commands ----------------------------------------------------------------------------------

void LevelEditor::onCommand(std::int32_t id)
{
    if (dropsFrames(id) && !mouse_.gestureActive()) {
        clipboard_.cancelPreview();
        mouse_.dropSelection();
    }
    for (const ZoomEntry& z : ZoomCommands) {
        if (z.id == id) {
            view_.setZoom(id, z.zoom);
            return;
        }
    }
    switch (id) {
    case EdCmdNew: newLevel(); break;
    case EdCmdOpen: openLevel(); break;
    // Saving is never held up by the level's problems: a level half built is still work to keep.
    case EdCmdSave: saveLevel(); break;
    case EdCmdSaveAs: saveLevelAs(); break;
    case EdCmdPlayLevel: playTest_.run(); break;
    case EdCmdCheckLevel: levelPassesCheck(document_.level(), CheckPurpose::Look, features_.levelCheck, view_); break;
    case EdCmdExit: onClose(); break;
    case EdCmdSaveBitmap: saveBitmap(); break;
    case EdCmdLevelSize: document_.step("Level Size", [this] { changeLevelSize(); }); break;
    case EdCmdGraphics: {
        // Cancel restores the designs tried, which leaves no step.
        GraphicsDialog dialog(document_.level(), [this] { view_.repaintNow(); });
        document_.step("Graphics", [&] { runPropertyDialog(dialog); });
        break;
    }
    case EdCmdMission: {
        MissionDialog dialog(document_.level());
        document_.step("Mission", [&] { runPropertyDialog(dialog); });
        break;
    }
    case EdCmdTimeLimit: {
        TimeLimitDialog dialog(document_.level());
        document_.step("Time Limit", [&] { runPropertyDialog(dialog); });
        break;
    }
    case EdCmdLevelInfo: {
        LevelInfoDialog dialog(document_.level());
        host_.runDialog(dialog);
        break;
    }
    case EdCmdMoveContents: document_.step("Move Level Contents", [this] { moveContents(); }); break;
    case EdCmdCopy: clipboard_.copy(); break;
    case EdCmdCut: clipboard_.cut(); break;
    case EdCmdPaste: clipboard_.paste(); break;
    case EdCmdDeleteBlock: deleteSelection(); break;
    case EdCmdSelectAll: selectAll(); break;
    case EdCmdFlipHorizontally: transformSelection(BlockTransform::FlipHorizontally, "Flip Horizontally"); break;
    case EdCmdFlipVertically: transformSelection(BlockTransform::FlipVertically, "Flip Vertically"); break;
    case EdCmdRotateClockwise: transformSelection(BlockTransform::RotateClockwise, "Rotate Clockwise"); break;
    case EdCmdUndo: undoOrRedo(true); break;
    case EdCmdRedo: undoOrRedo(false); break;
    case EdCmdToolbox: mouse_.openToolWindow(ToolWindow::Toolbox); break;
    case EdCmdMouseButtons: mouse_.openToolWindow(ToolWindow::MouseButtons); break;
    case EdCmdHelpContents: host_.help(HelpCommand::Key, EditorHelpKeyword); break;
    case EdCmdZarnixHelp: host_.help(HelpCommand::Contents, {}); break;
    case EdCmdUsingHelp: host_.help(HelpCommand::HelpOnHelp, {}); break;
    case EdCmdAbout: host_.showAbout(); break;
    default: break;
    }
}

void LevelEditor::onWindowTimer(std::int32_t id)
{
    if (id == RecoveryTimerId) recovery_.onTimer();
}

bool LevelEditor::writeRecoveryCopy() { return recovery_.writeNow(); }

void LevelEditor::offerRecovery()
{
    std::optional<RecoveryCopy> copy = recovery_.offer();
    if (!copy) return;
    mouse_.dropPendingPairing();
    diskStamp_.reset(); // what the file held before the crash is not known
    // Unsaved, under its own file name, so Save goes where the user saved before the crash.
    document_.replace(std::move(copy->level), LevelFileName{std::move(copy->path), std::move(copy->fileTitle)}, true,
                      copy->saveEnabled);
    // This editor's copy takes over from the crashed one, which goes once it is written.
    writeRecoveryCopy();
}

bool LevelEditor::confirmLosingChanges(const char* caption)
{
    if (!document_.modified()) return true;
    return host_.messageBox(LoseChangesText, caption, MessageIcon::Question, MessageButtons::OkCancel) ==
           MessageAnswer::Ok;
}

Level LevelEditor::freshLevel(std::int32_t width, std::int32_t height)
{
    Level level;
    fillFreshLevel(level, width, height, state_.random);
    return level;
}

void LevelEditor::newLevel()
{
    if (!confirmLosingChanges("New File")) return;
    SizeDialog dialog(SizeDialogKind::NewFile, document_.level().width, document_.level().height);
    if (host_.runDialog(dialog) != 1) return;
    mouse_.dropPendingPairing(); // its source belongs to the level that goes
    diskStamp_.reset();
    document_.replace(freshLevel(dialog.chosenWidth(), dialog.chosenHeight()), LevelFileName{}, false);
}

void LevelEditor::runPropertyDialog(DialogModel& dialog)
{
    if (host_.runDialog(dialog) == 1) document_.setModified(true);
}

void LevelEditor::changeLevelSize()
{
    SizeDialog dialog(SizeDialogKind::LevelSize, document_.level().width, document_.level().height);
    if (host_.runDialog(dialog) != 1) return;
    mouse_.dropPendingPairing();
    document_.editLevel(LevelChange::Size,
                        [&](Level& level) { resizeLevel(level, dialog.chosenWidth(), dialog.chosenHeight()); });
}

void LevelEditor::moveContents()
{
    MoveContentsDialog dialog(state_.move);
    if (host_.runDialog(dialog) != 1 || state_.move.distance < 1) return;
    mouse_.dropPendingPairing();
    document_.editLevel(LevelChange::Contents, [&](Level& level) {
        moveLevelContents(level, state_.move.distance, state_.move.direction);
        recheckTeleportLinks(level);
    });
}

void LevelEditor::saveBitmap()
{
    writeRecoveryCopy();
    if (!state_.graphics.hasSheet()) {
        host_.notify("Error on opening a file!", ErrorCaption, MessageIcon::Stop);
        return;
    }
    // Running out of memory ends the command, never the editor with its unsaved level.
    try {
        std::string path = proposedBitmapPath(document_.fileTitle(), state_.bitmapPath);
        std::string unusedTitle;
        if (!host_.fileDialog(SaveBitmapFileDialog, path, &unusedTitle)) return;
        state_.bitmapPath = path;
        exportLevelBitmap(document_.level(), state_.graphics, path, features_.bitmapProgress, host_);
    } catch (const std::bad_alloc&) {
        host_.notify(NotEnoughMemoryForBitmap, ErrorCaption, MessageIcon::Stop);
    }
}

void LevelEditor::openLevel()
{
    if (!confirmLosingChanges("Open File")) return;
    LevelFileName file = document_.file();
    if (!host_.fileDialog(OpenLevelFileDialog, file.path, &file.title)) return;

    LevelReadOutcome read = readLevelFile(file.path);
    // A file that cannot be read leaves the level being edited as it was: its name, its unsaved
    // changes, its history and its recovery copy. A later Save goes to its own file, never over the
    // one that failed.
    switch (read.status) {
    case LevelReadStatus::CannotOpen: host_.notify("Error on opening a file!", ErrorCaption, MessageIcon::Stop); break;
    case LevelReadStatus::NotALevel:
        host_.notify("This is no level file for Zarnix!", EditorCaption, MessageIcon::Information);
        break;
    case LevelReadStatus::WrongData:
        host_.notify("This file contains incorrect data!", EditorCaption, MessageIcon::Information);
        break;
    case LevelReadStatus::Ok: break;
    }
    if (read.status != LevelReadStatus::Ok) {
        // The dialogs covered the view: it is shown whole again.
        view_.updateScrollBars();
        host_.invalidate(false);
        return;
    }

    mouse_.dropPendingPairing(); // its source belongs to the level that goes
    diskStamp_ = fileStamp(file.path);
    document_.replace(std::move(read.level), std::move(file), false, read.kind == LevelFileKind::U);
    if (!document_.saveEnabled()) {
        host_.notify("This is no self designed level. You should save this level under a new filename "
                     "after making any changes!",
                     EditorCaption, MessageIcon::Information);
    }
}

void LevelEditor::saveLevel()
{
    if (document_.path().empty()) {
        saveLevelAs();
        return;
    }
    // Someone else's version of the file (another editor, a copy over it) is not written over
    // unasked.
    const std::optional<FileStamp> now = fileStamp(document_.path());
    if (diskStamp_ && now && *now != *diskStamp_ &&
        host_.messageBox(FileChangedOnDiskText, "Save", MessageIcon::Question, MessageButtons::YesNo) !=
            MessageAnswer::Yes)
        return;
    writeLevel();
}

void LevelEditor::saveLevelAs()
{
    LevelFileName file = document_.file();
    if (!host_.fileDialog(SaveLevelFileDialog, file.path, &file.title)) return;
    document_.setFile(std::move(file.path), std::move(file.title));
    if (document_.path().size() < ShortestSavePath) {
        host_.notify("Invalid filename!", ErrorCaption, MessageIcon::Warning);
        document_.clearFile();
        return;
    }
    writeLevel();
}

void LevelEditor::writeLevel()
{
    if (!writeLevelForEditor(document_.path(), document_.level(), host_)) return;
    diskStamp_ = fileStamp(document_.path());
    document_.saved();
}

// ---- Mouse and tool windows ---------------------------------------------------------------------

void LevelEditor::onButtonDown(std::int32_t button, std::int16_t px, std::int16_t py)
{
    if (clipboard_.previewing() && !mouse_.gestureActive()) {
        clipboard_.buttonDown(button, px, py);
        return;
    }
    mouse_.buttonDown(button, px, py);
}

void LevelEditor::onMouseMove(std::int16_t px, std::int16_t py)
{
    clipboard_.pointerMoved(px, py);
    mouse_.mouseMove(px, py);
}

void LevelEditor::onPaint()
{
    view_.onPaint();
    mouse_.redrawSelection();
    clipboard_.redrawPreview();
}

void LevelEditor::onButtonUp(std::int32_t button, std::int16_t /*px*/, std::int16_t /*py*/) { mouse_.buttonUp(button); }

void LevelEditor::onCancelMode() { mouse_.cancel(); }

void LevelEditor::onMouseButtonToolChosen(std::int32_t button, std::int32_t tool) { mouse_.chooseTool(button, tool); }

void LevelEditor::onToolWindowClosed(ToolWindow window, ScreenPoint position)
{
    mouse_.toolWindowClosed(window, position);
}

void LevelEditor::onToolWindowMoved(ToolWindow window, ScreenPoint position)
{
    mouse_.toolWindowMoved(window, position);
}

// ---- Undo and Redo ---------------------------------------------------------------------------------

void LevelEditor::undoOrRedo(bool undo)
{
    // While a mouse gesture runs its change is not complete, and its frame is on the screen.
    if (mouse_.gestureActive()) return;
    if (undo) document_.undo();
    else document_.redo();
}

// ---- The selected rectangle ----------------------------------------------------------------------

bool LevelEditor::hasSelection(const char* caption)
{
    if (mouse_.gestureActive()) return false;
    clipboard_.cancelPreview();
    if (mouse_.state().selectionShown) return true;
    host_.notify(NoSelectionText, caption, MessageIcon::Information);
    return false;
}

void LevelEditor::selectAll()
{
    if (mouse_.gestureActive()) return;
    clipboard_.cancelPreview();
    const Level& level = document_.level();
    if (level.width < 1 || level.height < 1) return;
    mouse_.showSelection({0, 0}, {level.width - 1, level.height - 1});
}

void LevelEditor::deleteSelection()
{
    if (!hasSelection("Delete")) return;
    const FieldPos a = mouse_.state().selection0;
    const FieldPos b = mouse_.state().selection1;
    mouse_.dropSelection(); // the fields are drawn anew over its frame
    // What Cut leaves, then floor, as the Toolbox's floor with a random pattern puts it.
    ElementSelection floor = state_.selection;
    floor.element = ElementFloor;
    setFirstAttribute(floor, ElementFloor, 0);
    document_.step("Delete", [&] {
        document_.editFields([&](Level& level) {
            const FieldRect area = clearFields(level, a, b);
            EditContext edit{level, floor, state_.random};
            for (std::int32_t x = area.x0; x <= area.x1; ++x)
                for (std::int32_t y = area.y0; y <= area.y1; ++y) placeElement(edit, x, y);
            return !area.empty();
        });
    });
    mouse_.showSelection(a, b);
}

void LevelEditor::transformSelection(BlockTransform transform, const char* what)
{
    if (!hasSelection(what)) return;
    const FieldPos a = mouse_.state().selection0;
    const FieldPos b = mouse_.state().selection1;
    mouse_.dropSelection();
    mouse_.dropPendingPairing(); // its source may move
    FieldRect now;
    document_.step(what, [&] {
        document_.editFields([&](Level& level) {
            now = transformFields(level, a, b, transform);
            return !now.empty();
        });
    });
    if (!now.empty()) mouse_.showSelection({now.x0, now.y0}, {now.x1, now.y1});
}

// ---- View: zoom, size, scrolling -------------------------------------------------------------------

void LevelEditor::onMouseWheel(std::int32_t delta, std::int16_t px, std::int16_t py, bool ctrl, bool shift)
{
    // A gesture's frame and its field under the mouse belong to the view it started in.
    if (mouse_.gestureActive()) return;
    view_.onMouseWheel(delta, px, py, ctrl, shift);
}

void LevelEditor::onHScroll(std::int32_t request, std::uint16_t thumbPosition)
{
    view_.scroll(ScrollBarId::Horizontal, request, thumbPosition);
}

void LevelEditor::onVScroll(std::int32_t request, std::uint16_t thumbPosition)
{
    view_.scroll(ScrollBarId::Vertical, request, thumbPosition);
}

void LevelEditor::onKeyDown(std::int32_t virtualKey)
{
    if (virtualKey == VkEscape) {
        if (mouse_.gestureActive()) onCancelMode();
        else if (!clipboard_.cancelPreview()) mouse_.dropSelection();
    }
    view_.onKeyDown(virtualKey);
}

} // namespace zx
