#include <algorithm>
#include <cstdlib>

#include "common/gfx/client_surface.h"
#include "common/level/cell.h"
#include "editor/edit_context.h"
#include "editor/edit_operations.h"
#include "editor/editor_menu.h"
#include "editor/flood_fill.h"
#include "editor/mouse_tools.h"
#include "editor/teleport_links.h"

namespace zx {

std::vector<FieldPos> fieldsAlong(FieldPos from, FieldPos to)
{
    const std::int64_t dx = std::abs(static_cast<std::int64_t>(to.x) - from.x);
    const std::int64_t dy = std::abs(static_cast<std::int64_t>(to.y) - from.y);
    const std::int32_t sx = to.x < from.x ? -1 : 1;
    const std::int32_t sy = to.y < from.y ? -1 : 1;
    std::vector<FieldPos> fields;
    fields.reserve(static_cast<std::size_t>(dx + dy));
    FieldPos at = from;
    // After ix columns and iy rows the line next crosses a column boundary at (ix + 1/2) / dx of
    // its length and a row boundary at (iy + 1/2) / dy; the nearer one is crossed first.
    for (std::int64_t ix = 0, iy = 0; ix < dx || iy < dy;) {
        const bool acrossColumn = iy >= dy || (ix < dx && (1 + 2 * ix) * dy <= (1 + 2 * iy) * dx);
        if (acrossColumn) {
            at.x += sx;
            ++ix;
        } else {
            at.y += sy;
            ++iy;
        }
        fields.push_back(at);
    }
    return fields;
}

MouseTools::MouseTools(EditorHost& host, LevelDocument& document, EditorView& view, ElementSelection& selection,
                       RandomState& random, ToolboxDialog& toolbox)
    : host_(host), document_(document), view_(view), selection_(selection), random_(random), toolbox_(toolbox)
{
}

void MouseTools::dropPendingPairing()
{
    if (toolWindowOpen(ToolWindow::TeleportPrompt)) host_.closeToolWindow(ToolWindow::TeleportPrompt);
    state_.pendingButton = ButtonNone;
}

void MouseTools::buttonDown(std::int32_t button, std::int16_t px, std::int16_t py)
{
    MouseToolState& m = state_;
    if (button < ButtonLeft || button > ButtonRight || m.activeButton != ButtonNone) return;
    m.activeButton = button;
    m.activeTool = m.toolOf[static_cast<std::size_t>(button - 1)];
    m.frameShown = false;
    m.currentKnown = false;
    m.modifiedAtPress = document_.modified();
    dropSelection();       // an edit would draw fields over its frame
    document_.beginStep(); // the whole gesture, a stroke or a rectangle, is one step to undo

    if (m.pendingButton != ButtonNone && m.pendingButton != button) dropPendingPairing();
    FieldPos f;
    if (!view_.fieldAt(px, py, f)) return;
    m.current = f;
    m.currentKnown = true;
    if (!holdsCell(document_.level(), f.x, f.y)) return;

    switch (m.activeTool) {
    case ToolEditSingleField:
        document_.editFields([&](Level& level) {
            EditContext edit{level, selection_, random_};
            return placeElement(edit, f.x, f.y);
        });
        break;
    case ToolEditRectangle:
    case ToolSelectRectangle:
        m.corner0 = f;
        m.corner1 = f;
        m.frameShown = true;
        view_.drawFrame(m.corner0, m.corner1);
        break;
    case ToolSelectElement: selectCycle(f); break;
    case ToolDeleteItem: document_.editFields([&](Level& level) { return deleteItem(level, f.x, f.y); }); break;
    case ToolFillArea:
        document_.editFields([&](Level& level) {
            EditContext edit{level, selection_, random_};
            return floodFill(edit, f.x, f.y);
        });
        break;
    case ToolDeleteRobot: document_.editFields([&](Level& level) { return deleteRobot(level, f.x, f.y); }); break;
    case ToolSelectTeleport: {
        const bool onTeleport = isTeleport(fieldCell(document_.level(), f.x, f.y));
        if (m.pendingButton != ButtonNone && toolWindowOpen(ToolWindow::TeleportPrompt)) {
            // The source may have gone since it was chosen; linkTeleport links only teleports.
            // Choosing a teleport as the destination is an edit even when the link is refused.
            if (onTeleport) {
                document_.editFields([&](Level& level) {
                    linkTeleport(level, m.pendingSource.x, m.pendingSource.y, f.x, f.y);
                    return true;
                });
            }
            dropPendingPairing();
        } else if (onTeleport) {
            m.pendingSource = f;
            openToolWindow(ToolWindow::TeleportPrompt);
            m.pendingButton = button;
        }
        break;
    }
    case ToolDisplayDestination:
        if (isStartTeleport(fieldCell(document_.level(), f.x, f.y))) {
            m.shownTeleport = f;
            showDestination();
        } else {
            m.shownTeleport = FieldPos{};
        }
        break;
    default: break;
    }
    host_.captureMouse(true);
}

void MouseTools::showDestination()
{
    // Drawing the same two frames again erases them; the destination is read anew each time.
    const FieldPos s = state_.shownTeleport;
    if (!holdsCell(document_.level(), s.x, s.y)) return;
    view_.drawFrame(s, s);
    const Cell a = actorCell(document_.level(), s.x, s.y);
    const FieldPos d{static_cast<std::int32_t>(teleportDestX(a)), static_cast<std::int32_t>(teleportDestY(a))};
    view_.drawFrame(d, d);
}

void MouseTools::mouseMove(std::int16_t px, std::int16_t py)
{
    MouseToolState& m = state_;
    if (m.activeButton == ButtonNone) return;
    FieldPos f;
    if (!view_.fieldAt(px, py, f)) return;
    if (f == m.current) return;
    const FieldPos from = m.current;
    const bool fromKnown = m.currentKnown;
    m.current = f;
    m.currentKnown = true;

    switch (m.activeTool) {
    case ToolEditSingleField:
    case ToolDeleteItem:
    case ToolDeleteRobot: {
        // A quick mouse skips fields between two of its messages; the stroke is a line all the
        // same, so every field of the level on the way gets the tool, the last one where it is now.
        const std::vector<FieldPos> line = fromKnown ? fieldsAlong(from, f) : std::vector<FieldPos>{f};
        document_.editFields([&](Level& level) {
            EditContext edit{level, selection_, random_};
            bool edited = false;
            for (const FieldPos& g : line) {
                if (!holdsCell(level, g.x, g.y)) continue;
                if (m.activeTool == ToolEditSingleField) edited |= placeElement(edit, g.x, g.y);
                else if (m.activeTool == ToolDeleteItem) edited |= deleteItem(level, g.x, g.y);
                else edited |= deleteRobot(level, g.x, g.y);
            }
            return edited;
        });
        break;
    }
    case ToolEditRectangle:
    case ToolSelectRectangle:
        // No rectangle to follow when the press fell outside the level; beyond it the frame
        // stays where it was.
        if (!m.frameShown || !holdsCell(document_.level(), f.x, f.y)) break;
        view_.drawFrame(m.corner0, m.corner1);
        m.corner1 = f;
        view_.drawFrame(m.corner0, m.corner1);
        break;
    default: break;
    }
}

void MouseTools::fillRectangle()
{
    const MouseToolState& m = state_;
    document_.editFields([&](Level& level) {
        EditContext edit{level, selection_, random_};
        bool edited = false;
        // Column by column: random and ascending phases are drawn in this order, and of several
        // start fields the last one placed keeps Pelko.
        for (std::int32_t x = std::min(m.corner0.x, m.corner1.x); x <= std::max(m.corner0.x, m.corner1.x); ++x)
            for (std::int32_t y = std::min(m.corner0.y, m.corner1.y); y <= std::max(m.corner0.y, m.corner1.y); ++y)
                edited |= placeElement(edit, x, y);
        return edited;
    });
}

bool MouseTools::buttonUp(std::int32_t button)
{
    MouseToolState& m = state_;
    if (m.activeButton == ButtonNone || button != m.activeButton) return false;
    if (m.activeTool == ToolEditRectangle && m.frameShown) {
        view_.drawFrame(m.corner0, m.corner1);
        fillRectangle();
        m.frameShown = false;
    }
    if (m.activeTool == ToolSelectRectangle && m.frameShown) {
        // The frame stays on the screen: it shows the selection.
        m.selection0 = m.corner0;
        m.selection1 = m.corner1;
        m.selectionShown = true;
        m.frameShown = false;
    }
    if (m.activeTool == ToolDisplayDestination && m.shownTeleport != FieldPos{}) showDestination();
    host_.captureMouse(false);
    m.activeButton = ButtonNone;
    return document_.endStep(MouseToolNames[static_cast<std::size_t>(m.activeTool)]);
}

void MouseTools::cancel()
{
    MouseToolState& m = state_;
    if (m.activeButton == ButtonNone) return;
    // Whatever the gesture showed goes from the screen; what it changed goes back.
    if ((m.activeTool == ToolEditRectangle || m.activeTool == ToolSelectRectangle) && m.frameShown)
        view_.drawFrame(m.corner0, m.corner1);
    m.frameShown = false;
    if (m.activeTool == ToolDisplayDestination && m.shownTeleport != FieldPos{}) showDestination();
    host_.captureMouse(false);
    m.activeButton = ButtonNone;
    document_.rollbackStep();
    document_.setModified(m.modifiedAtPress);
}

void MouseTools::dropSelection()
{
    if (!state_.selectionShown) return;
    view_.drawFrame(state_.selection0, state_.selection1);
    state_.selectionShown = false;
}

void MouseTools::showSelection(FieldPos a, FieldPos b)
{
    dropSelection();
    state_.selection0 = a;
    state_.selection1 = b;
    state_.selectionShown = true;
    view_.drawFrame(a, b);
}

void MouseTools::redrawSelection()
{
    if (state_.selectionShown) view_.drawFrame(state_.selection0, state_.selection1);
}

void MouseTools::selectCycle(FieldPos f)
{
    MouseToolState& m = state_;
    ElementSelection& sel = selection_;
    if (!(f == m.selectLast)) {
        m.selectLast = f;
        m.selectStage = 0;
    }
    const Cell c = fieldCell(document_.level(), f.x, f.y);
    const Cell a = actorCell(document_.level(), f.x, f.y);
    if (m.selectStage == 0) {
        const std::uint32_t k = actorKind(a);
        // Kinds above the three robots name no robot colour: not picked up.
        if (k >= 2 && k <= 4) {
            sel.element = ElementRobot;
            // Values outside the element's lists leave the previous choice.
            setFirstAttribute(sel, ElementRobot, k - 2);
            setSecondAttribute(sel, ElementRobot, actorDir(a));
        } else {
            m.selectStage = 1;
        }
    }
    if (m.selectStage == 1) {
        const std::optional<std::int32_t> e = elementOfItemKind(itemKind(c));
        if (e) {
            sel.element = *e;
            if (*e != ElementExit) setFirstAttribute(sel, *e, itemAttr(c));
        } else {
            m.selectStage = 2;
        }
    }
    if (m.selectStage == 2) {
        const std::uint32_t g = groundType(c);
        if (g <= GroundWall) sel.element = static_cast<std::int32_t>(g);
    }
    m.selectStage = (m.selectStage + 1) % 3;
    if (toolWindowOpen(ToolWindow::Toolbox)) {
        toolbox_.refresh();
        host_.refreshToolbox();
    }
}

void MouseTools::chooseTool(std::int32_t button, std::int32_t tool)
{
    if (button < ButtonLeft || button > ButtonRight || tool < 0 || tool >= MouseToolCount) return;
    if (toolWindowOpen(ToolWindow::TeleportPrompt)) host_.closeToolWindow(ToolWindow::TeleportPrompt);
    state_.toolOf[static_cast<std::size_t>(button - 1)] = tool;
    if (toolWindowOpen(ToolWindow::MouseButtons)) mouseButtons_.showTools();
}

// ---- Tool windows ----------------------------------------------------------------------------------

// The menu entry that opens a tool window carries a check mark while it is open.
static std::int32_t menuEntryOf(ToolWindow window)
{
    switch (window) {
    case ToolWindow::Toolbox: return EdCmdToolbox;
    case ToolWindow::MouseButtons: return EdCmdMouseButtons;
    default: return 0;
    }
}

void MouseTools::openToolWindow(ToolWindow window)
{
    const auto i = static_cast<std::size_t>(window);
    if (toolWindowOpen_[i]) return;
    toolWindowOpen_[i] = true;
    // The model is filled first, so the window shows its lists as it appears.
    if (window == ToolWindow::Toolbox) toolbox_.init();
    if (window == ToolWindow::MouseButtons) mouseButtons_.init();
    host_.openToolWindow(window, toolWindowPosition_[i]);
    if (menuEntryOf(window) != 0) host_.checkMenuItem(menuEntryOf(window), true);
}

void MouseTools::toolWindowClosed(ToolWindow window, ScreenPoint position)
{
    const auto i = static_cast<std::size_t>(window);
    if (!toolWindowOpen_[i]) return;
    toolWindowOpen_[i] = false;
    toolWindowPosition_[i] = position;
    if (menuEntryOf(window) != 0) host_.checkMenuItem(menuEntryOf(window), false);
}

void MouseTools::toolWindowMoved(ToolWindow window, ScreenPoint position)
{
    const auto i = static_cast<std::size_t>(window);
    if (toolWindowOpen_[i]) toolWindowPosition_[i] = position;
}

} // namespace zx
