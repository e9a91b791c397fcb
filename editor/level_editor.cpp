#include "editor/level_editor.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <utility>

#include "common/gfx/system_colours.h"
#include "common/level/level_file.h"
#include "common/ui/virtual_keys.h"
#include "editor/editor_menu.h"
#include "editor/fresh_level.h"
#include "editor/level_properties.h"
#include "editor/size_dialog.h"
#include "editor/teleport_links.h"

namespace zx {

namespace {

constexpr const char* LoseChangesText = "The level has been changed!\nWith this command you will lose any changes!";
constexpr const char* EditorCaption = "Level Editor for Zarnix";
constexpr const char* ErrorCaption = "Error";
// Shorter chosen paths cannot name a level file.
constexpr std::size_t ShortestSavePath = 5;

std::int32_t clampScroll(std::int32_t value, std::int32_t count)
{
    return std::max(0, std::min(value, count - 1));
}

} // namespace

// ---- Start and end -------------------------------------------------------------------------------

void LevelEditor::onCreate(std::uint32_t seedSeconds, const std::filesystem::path& graphicsPath,
                           const SystemPalettePort& system)
{
    seedRandom(state_.random, seedSeconds);
    state_.graphics = LoadGraphicsFile(graphicsPath, GraphicsFileReader::Editor, host_);
    state_.palette = BuildGamePalette(state_.graphics.fileColours, system);
    state_.background = nearestStaticIndex(state_.palette, ClassicSystemColours.buttonFace);
    state_.surface.palette = state_.palette;
    makeFreshLevel(FreshLevelSize, FreshLevelSize);
    host_.setWindowTitle(EditorTitleUntitled);
    state_.modifiedShown = state_.modified;
    host_.showModified(state_.modified);
    updateUndoMenu(true);
}

void LevelEditor::showModified()
{
    if (state_.modified == state_.modifiedShown) return;
    state_.modifiedShown = state_.modified;
    host_.showModified(state_.modified);
}

void LevelEditor::onShown()
{
    openToolWindow(ToolWindow::Toolbox);
    openToolWindow(ToolWindow::MouseButtons);
}

void LevelEditor::onClose()
{
    if (!confirmLosingChanges("Exit")) return;
    host_.destroyMainWindow();
}

void LevelEditor::onDestroy()
{
    host_.help(EditorHelpCommand::Quit, {});
    host_.postQuit(0);
}

// ---- Commands ----------------------------------------------------------------------------------

void LevelEditor::onCommand(std::int32_t id)
{
    const ModifiedMark mark(*this);
    for (const ZoomEntry& z : ZoomCommands) {
        if (z.id == id) {
            setZoom(id, z.zoom);
            return;
        }
    }
    switch (id) {
    case EdCmdNew: newLevel(); break;
    case EdCmdOpen: openLevel(); break;
    case EdCmdSave: saveLevel(); break;
    case EdCmdSaveAs: saveLevelAs(); break;
    case EdCmdExit: onClose(); break;
    case EdCmdSaveBitmap: saveBitmap(); break;
    case EdCmdLevelSize:
        beginEdit();
        changeLevelSize();
        endEdit("Level Size");
        break;
    case EdCmdGraphics: {
        // Cancel restores the designs tried, which leaves no step.
        GraphicsDialog dialog(state_.level, [this] {
            onPaint();
            host_.surfaceChanged();
        });
        beginEdit();
        runPropertyDialog(dialog);
        endEdit("Graphics");
        break;
    }
    case EdCmdMission: {
        MissionDialog dialog(state_.level);
        beginEdit();
        runPropertyDialog(dialog);
        endEdit("Mission");
        break;
    }
    case EdCmdTimeLimit: {
        TimeLimitDialog dialog(state_.level);
        beginEdit();
        runPropertyDialog(dialog);
        endEdit("Time Limit");
        break;
    }
    case EdCmdLevelInfo: {
        LevelInfoDialog dialog(state_.level);
        host_.runDialog(dialog);
        break;
    }
    case EdCmdMoveContents:
        beginEdit();
        moveContents();
        endEdit("Move Level Contents");
        break;
    case EdCmdUndo: undoOrRedo(true); break;
    case EdCmdRedo: undoOrRedo(false); break;
    case EdCmdToolbox: openToolWindow(ToolWindow::Toolbox); break;
    case EdCmdMouseButtons: openToolWindow(ToolWindow::MouseButtons); break;
    case EdCmdHelpContents: host_.help(EditorHelpCommand::Key, EditorHelpKeyword); break;
    case EdCmdZarnixHelp: host_.help(EditorHelpCommand::Contents, {}); break;
    case EdCmdUsingHelp: host_.help(EditorHelpCommand::HelpOnHelp, {}); break;
    case EdCmdAbout: host_.showAbout(); break;
    default: break;
    }
}

bool LevelEditor::confirmLosingChanges(const char* caption)
{
    if (!state_.modified) return true;
    return host_.messageBox(LoseChangesText, caption, MessageIcon::Question, MessageButtons::OkCancel) ==
           MessageAnswer::Ok;
}

void LevelEditor::makeFreshLevel(std::int32_t width, std::int32_t height)
{
    fillFreshLevel(state_.level, width, height, state_.random);
    state_.modified = false;
}

void LevelEditor::newLevel()
{
    if (!confirmLosingChanges("New File")) return;
    SizeDialog dialog(SizeDialogKind::NewFile, state_.level.width, state_.level.height);
    if (host_.runDialog(dialog) != 1) return;
    state_.modified = true;
    dropPendingPairing(); // its source belongs to the level that goes

    state_.currentPath.clear();
    state_.fileTitle.clear();
    host_.setWindowTitle(EditorTitleUntitled);
    state_.scrollX = 0;
    state_.scrollY = 0;
    // The size and the layers change together, before the scroll bars read the size.
    makeFreshLevel(dialog.chosenWidth(), dialog.chosenHeight());
    clearHistory();
    updateScrollBars();
    host_.invalidate();
}

void LevelEditor::runPropertyDialog(EditorDialog& dialog)
{
    if (host_.runDialog(dialog) == 1) state_.modified = true;
}

void LevelEditor::changeLevelSize()
{
    SizeDialog dialog(SizeDialogKind::LevelSize, state_.level.width, state_.level.height);
    if (host_.runDialog(dialog) != 1) return;
    state_.modified = true;
    dropPendingPairing();
    // The scroll position stays, even beyond the new size.
    resizeLevel(state_.level, dialog.chosenWidth(), dialog.chosenHeight());
    updateScrollBars();
    host_.invalidate();
}

void LevelEditor::moveContents()
{
    MoveContentsDialog dialog(state_.move);
    if (host_.runDialog(dialog) != 1 || state_.move.distance < 1) return;
    dropPendingPairing();
    moveLevelContents(state_.level, state_.move.distance, state_.move.direction);
    state_.modified = true;
    recheckTeleportLinks(state_.level, nullptr);
    host_.invalidate();
}

void LevelEditor::saveBitmap()
{
    if (!state_.graphics.hasSheet()) {
        host_.notify("Error on opening a file!", ErrorCaption, MessageIcon::Stop);
        return;
    }
    // Running out of memory ends the command, never the editor with its unsaved level.
    try {
        std::string path = state_.bitmapPath;
        std::string unusedTitle;
        if (!host_.fileDialog(SaveBitmapFileDialog, path, unusedTitle)) return;
        state_.bitmapPath = path;
        exportLevelBitmap(state_.level, state_.graphics, path, host_.bitmapProgress(), host_);
    } catch (const std::bad_alloc&) {
        host_.notify(NotEnoughMemoryForBitmap, ErrorCaption, MessageIcon::Stop);
    }
}

void LevelEditor::openLevel()
{
    if (!confirmLosingChanges("Open File")) return;
    std::string path = state_.currentPath;
    std::string title = state_.fileTitle;
    if (!host_.fileDialog(OpenLevelFileDialog, path, title)) return;
    dropPendingPairing();
    std::string previousPath = std::exchange(state_.currentPath, path);
    std::string previousTitle = std::exchange(state_.fileTitle, title);

    LevelReadOutcome read = readLevelFile(state_.currentPath);
    switch (read.status) {
    case LevelReadStatus::CannotOpen:
        host_.notify("Error on opening a file!", ErrorCaption, MessageIcon::Stop);
        // The kept level still belongs to the previous file: a later Save must go there, never
        // over the file that failed to open.
        state_.currentPath = std::move(previousPath);
        state_.fileTitle = std::move(previousTitle);
        break;
    case LevelReadStatus::NotALevel:
        host_.notify("This is no level file for Zarnix!", EditorCaption, MessageIcon::Information);
        break;
    case LevelReadStatus::WrongData:
        host_.notify("This file contains incorrect data!", EditorCaption, MessageIcon::Information);
        break;
    case LevelReadStatus::Ok:
        state_.level = std::move(read.level);
        clearHistory();
        state_.scrollX = 0;
        state_.scrollY = 0;
        host_.setWindowTitle(EditorTitlePrefix + state_.fileTitle);
        state_.modified = false;
        state_.saveEnabled = read.kind == LevelFileKind::U;
        if (!state_.saveEnabled) {
            host_.notify("This is no self designed level. You should save this level under a new filename "
                         "after making any changes!",
                         EditorCaption, MessageIcon::Information);
        }
        host_.enableMenuItem(EdCmdSave, state_.saveEnabled);
        break;
    }

    if (read.status == LevelReadStatus::NotALevel || read.status == LevelReadStatus::WrongData) {
        state_.currentPath.clear();
        state_.fileTitle.clear();
        host_.setWindowTitle(EditorTitleUntitled);
        state_.scrollX = 0;
        state_.scrollY = 0;
        makeFreshLevel(FreshLevelSize, FreshLevelSize);
        clearHistory();
    }
    updateScrollBars();
    host_.invalidate();
}

void LevelEditor::saveLevel()
{
    if (state_.currentPath.empty()) saveLevelAs();
    else writeLevel();
}

void LevelEditor::saveLevelAs()
{
    std::string path = state_.currentPath;
    std::string title = state_.fileTitle;
    if (!host_.fileDialog(SaveLevelFileDialog, path, title)) return;
    state_.currentPath = std::move(path);
    state_.fileTitle = std::move(title);
    if (state_.currentPath.size() < ShortestSavePath) {
        host_.notify("Invalid filename!", ErrorCaption, MessageIcon::Warning);
        state_.currentPath.clear();
        state_.fileTitle.clear();
        return;
    }
    writeLevel();
}

void LevelEditor::writeLevel()
{
    if (!writeLevelForEditor(state_.currentPath, state_.level, host_)) return;
    host_.setWindowTitle(EditorTitlePrefix + state_.fileTitle);
    state_.modified = false;
}

// The menu entry that opens a tool window carries a check mark while it is open.
static std::int32_t menuEntryOf(ToolWindow window)
{
    switch (window) {
    case ToolWindow::Toolbox: return EdCmdToolbox;
    case ToolWindow::MouseButtons: return EdCmdMouseButtons;
    default: return 0;
    }
}

void LevelEditor::openToolWindow(ToolWindow window)
{
    const auto i = static_cast<std::size_t>(window);
    if (state_.toolWindowOpen[i]) return;
    state_.toolWindowOpen[i] = true;
    // The model is filled first, so the window shows its lists as it appears.
    if (window == ToolWindow::Toolbox) toolbox_.init();
    if (window == ToolWindow::MouseButtons) mouseButtons_.init();
    host_.openToolWindow(window, state_.toolWindowPosition[i]);
    if (menuEntryOf(window) != 0) host_.checkMenuItem(menuEntryOf(window), true);
}

void LevelEditor::onToolWindowClosed(ToolWindow window, ScreenPoint position)
{
    const auto i = static_cast<std::size_t>(window);
    if (!state_.toolWindowOpen[i]) return;
    state_.toolWindowOpen[i] = false;
    state_.toolWindowPosition[i] = position;
    if (menuEntryOf(window) != 0) host_.checkMenuItem(menuEntryOf(window), false);
}

void LevelEditor::onToolWindowMoved(ToolWindow window, ScreenPoint position)
{
    const auto i = static_cast<std::size_t>(window);
    if (state_.toolWindowOpen[i]) state_.toolWindowPosition[i] = position;
}

// ---- Undo and Redo ---------------------------------------------------------------------------------

void LevelEditor::beginEdit() { state_.history.begin(state_.level); }

void LevelEditor::endEdit(std::string_view what)
{
    if (state_.history.commit(state_.level, what)) updateUndoMenu();
}

void LevelEditor::clearHistory()
{
    state_.history.clear();
    updateUndoMenu();
}

void LevelEditor::undoOrRedo(bool undo)
{
    // While a mouse gesture runs its change is not complete, and its frame is on the screen.
    if (state_.mouse.activeButton != ButtonNone) return;
    if (!(undo ? state_.history.undo(state_.level) : state_.history.redo(state_.level))) return;
    state_.modified = true; // taking an edit back is an edit of the saved level
    updateScrollBars();     // the size may have changed; the scroll position stays, as for Level Size
    host_.invalidate();
    updateUndoMenu();
}

void LevelEditor::updateUndoMenu(bool always)
{
    const bool undo = state_.history.canUndo();
    const bool redo = state_.history.canRedo();
    if (always || undo != state_.undoEnabled) host_.enableMenuItem(EdCmdUndo, undo);
    if (always || redo != state_.redoEnabled) host_.enableMenuItem(EdCmdRedo, redo);
    state_.undoEnabled = undo;
    state_.redoEnabled = redo;
}

// ---- View: zoom, size, scrolling -------------------------------------------------------------------

void LevelEditor::setZoom(std::int32_t id, std::int32_t zoom)
{
    state_.zoom = zoom;
    for (const ZoomEntry& z : ZoomCommands) host_.checkMenuItem(z.id, z.id == id);
    updateScrollBars();
    host_.invalidate();
}

ScrollBarSettings LevelEditor::scrollBarSettings(ScrollBarId bar, std::int32_t position) const
{
    const bool horizontal = bar == ScrollBarId::Horizontal;
    const std::int32_t n = horizontal ? state_.level.width : state_.level.height;
    const std::int32_t v = (horizontal ? state_.clientWidth : state_.clientHeight) / state_.zoom;
    const std::int32_t s = horizontal ? state_.scrollX : state_.scrollY;
    const std::int32_t page = std::min(n - 1, s + v - 1) - s + 1;
    return ScrollBarSettings{0, n - 1, page >= 1 ? page : 1, position};
}

void LevelEditor::updateScrollBar(ScrollBarId bar, std::int32_t position)
{
    host_.setScrollBar(bar, scrollBarSettings(bar, position));
}

void LevelEditor::updateScrollBars()
{
    updateScrollBar(ScrollBarId::Horizontal, state_.scrollX);
    updateScrollBar(ScrollBarId::Vertical, state_.scrollY);
}

void LevelEditor::onSize(std::uint16_t clientWidth, std::uint16_t clientHeight)
{
    state_.clientWidth = clientWidth;
    state_.clientHeight = clientHeight;
    resizeSurface(state_.surface, clientWidth, clientHeight, state_.background);
    updateScrollBars();
    host_.invalidate();
}

void LevelEditor::onPaint()
{
    FillRect(state_.surface, 0, 0, state_.surface.width(), state_.surface.height(), state_.background);
    const FieldRange r = visibleFields(state_.level, viewPosition(), state_.clientWidth, state_.clientHeight);
    redrawFields(state_.surface, state_.level, state_.graphics.sheet, state_.fieldBuffer, viewPosition(), r.x0, r.y0,
                 r.x1, r.y1);
}

void LevelEditor::redrawField(std::int32_t x, std::int32_t y)
{
    redrawFields(state_.surface, state_.level, state_.graphics.sheet, state_.fieldBuffer, viewPosition(), x, y, x, y);
    host_.surfaceChanged();
}

void LevelEditor::scroll(ScrollBarId bar, std::int32_t request, std::uint16_t thumbPosition)
{
    const bool horizontal = bar == ScrollBarId::Horizontal;
    std::int32_t& p = horizontal ? state_.scrollX : state_.scrollY;
    const std::int32_t n = horizontal ? state_.level.width : state_.level.height;
    const std::int32_t page =
        std::max(1, (horizontal ? state_.clientWidth : state_.clientHeight) / state_.zoom);
    std::int32_t next = p;
    switch (request) {
    case SbLineUp: next = p - 1; break;
    case SbLineDown: next = p + 1; break;
    case SbPageUp: next = p - page; break;
    case SbPageDown: next = p + page; break;
    case SbThumbPosition: next = thumbPosition; break;
    default: return; // dragging the thumb changes the view only when it is let go
    }
    next = clampScroll(next, n);
    const bool changed = next != p;
    p = next;
    updateScrollBar(bar, p);
    if (changed) host_.invalidate();
}

void LevelEditor::scrollTo(ScrollBarId bar, std::int32_t value)
{
    const bool horizontal = bar == ScrollBarId::Horizontal;
    std::int32_t& p = horizontal ? state_.scrollX : state_.scrollY;
    const std::int32_t next = clampScroll(value, horizontal ? state_.level.width : state_.level.height);
    const bool changed = next != p;
    p = next;
    updateScrollBar(bar, p);
    if (changed) host_.invalidate();
}

void LevelEditor::zoomAround(std::int32_t steps, std::int16_t px, std::int16_t py)
{
    static constexpr std::array<std::int32_t, 7> Factors{4, 8, 16, 32, 64, 128, 256};
    const auto at = std::find(Factors.begin(), Factors.end(), state_.zoom);
    const std::int32_t from = at == Factors.end() ? 3 : static_cast<std::int32_t>(at - Factors.begin());
    const std::int32_t to = std::clamp(from + steps, 0, static_cast<std::int32_t>(Factors.size()) - 1);
    const std::int32_t zoom = Factors[static_cast<std::size_t>(to)];
    if (zoom == state_.zoom) return;

    // The field under the pointer stays under it: whole fields, so exactly unless a scroll range
    // stops it. A pointer outside the client area counts at its nearest edge.
    const std::int32_t ax = std::clamp<std::int32_t>(px, 0, std::max(0, state_.clientWidth - 1));
    const std::int32_t ay = std::clamp<std::int32_t>(py, 0, std::max(0, state_.clientHeight - 1));
    const std::int32_t fieldX = ax / state_.zoom + state_.scrollX;
    const std::int32_t fieldY = ay / state_.zoom + state_.scrollY;
    state_.scrollX = clampScroll(fieldX - ax / zoom, state_.level.width);
    state_.scrollY = clampScroll(fieldY - ay / zoom, state_.level.height);
    for (const ZoomEntry& z : ZoomCommands)
        if (z.zoom == zoom) setZoom(z.id, zoom);
}

void LevelEditor::onMouseWheel(std::int32_t delta, std::int16_t px, std::int16_t py, bool ctrl, bool shift)
{
    // A gesture's frame and its field under the mouse belong to the view it started in.
    if (state_.mouse.activeButton != ButtonNone) return;
    // No wheel turns this far at once; the bound keeps the sums below in range.
    delta = std::clamp(delta, -WheelDelta * 1000, WheelDelta * 1000);
    if (ctrl) {
        state_.wheelZoomRest += delta;
        const std::int32_t steps = state_.wheelZoomRest / WheelDelta;
        state_.wheelZoomRest %= WheelDelta;
        if (steps != 0) zoomAround(steps, px, py);
        return;
    }
    state_.wheelScrollRest += delta * WheelScrollLines;
    const std::int32_t lines = state_.wheelScrollRest / WheelDelta;
    state_.wheelScrollRest %= WheelDelta;
    if (lines == 0) return;
    // Turned away from the user the wheel shows what lies above (or left).
    if (shift) scrollTo(ScrollBarId::Horizontal, state_.scrollX - lines);
    else scrollTo(ScrollBarId::Vertical, state_.scrollY - lines);
}

void LevelEditor::onHScroll(std::int32_t request, std::uint16_t thumbPosition)
{
    scroll(ScrollBarId::Horizontal, request, thumbPosition);
}

void LevelEditor::onVScroll(std::int32_t request, std::uint16_t thumbPosition)
{
    scroll(ScrollBarId::Vertical, request, thumbPosition);
}

void LevelEditor::onKeyDown(std::int32_t virtualKey)
{
    const std::int32_t beforeX = state_.scrollX;
    const std::int32_t beforeY = state_.scrollY;
    switch (virtualKey) {
    case VkEscape: onCancelMode(); break;
    case VkPrior: onVScroll(SbPageUp); break;
    case VkNext: onVScroll(SbPageDown); break;
    case VkEnd: onHScroll(SbPageDown); break;
    case VkHome: onHScroll(SbPageUp); break;
    case VkLeft: onHScroll(SbLineUp); break;
    case VkUp: onVScroll(SbLineUp); break;
    case VkRight: onHScroll(SbLineDown); break;
    case VkDown: onVScroll(SbLineDown); break;
    case VkNumpad2: state_.scrollY += 5; break;
    case VkNumpad4: state_.scrollX -= 5; break;
    case VkNumpad6: state_.scrollX += 5; break;
    case VkNumpad8: state_.scrollY -= 5; break;
    default: break;
    }
    state_.scrollX = clampScroll(state_.scrollX, state_.level.width);
    state_.scrollY = clampScroll(state_.scrollY, state_.level.height);
    if (state_.scrollX != beforeX) {
        updateScrollBar(ScrollBarId::Horizontal, state_.scrollX);
        host_.invalidate();
    }
    if (state_.scrollY != beforeY) {
        updateScrollBar(ScrollBarId::Vertical, state_.scrollY);
        host_.invalidate();
    }
}

} // namespace zx
