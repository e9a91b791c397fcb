/*
 * Command ids are grouped by hundreds: 1xx for the File and Properties menus, 2xx for zoom, 3xx
 * for editing and 5xx for Help. Each row of EditorMenu names its menu, an optional submenu, its
 * kind, its text with "&" before the mnemonic letter, its command id, its starting state and its
 * shortcuts. ZoomCommands maps each zoom id to the size of one field in screen pixels.
 */
#pragma once
// The editor's menu (resource MENU_1): every command id, and the items as the menu bar shows them.

#include <array>
#include <cstdint>

#include "common/ui/menu_table.h"

namespace zx {

// Each value must be unique, since the rows of EditorMenu and ZoomCommands tell commands apart by
// these ids alone.
enum EditorCommand : std::int32_t {
    EdCmdNew = 101,
    EdCmdOpen = 102,
    EdCmdSave = 103,
    EdCmdSaveAs = 104,
    EdCmdSaveBitmap = 108,
    EdCmdExit = 110,
    // 121 to 124 are the Properties menu's level settings and 131 is its Level Information item;
    // 141 and 142 sit in the File menu despite their numbers.
    EdCmdLevelSize = 121,
    EdCmdGraphics = 122,
    EdCmdMission = 123,
    EdCmdTimeLimit = 124,
    EdCmdLevelInfo = 131,
    EdCmdPlayLevel = 141,
    EdCmdCheckLevel = 142,
    // The seven zoom ids run from 201 to 207, zoom-ins first, then zoom-outs.
    EdCmdZoom1To1 = 201,
    EdCmdZoom2To1 = 202,
    EdCmdZoom4To1 = 203,
    EdCmdZoom8To1 = 204,
    EdCmdZoom1To2 = 205,
    EdCmdZoom1To4 = 206,
    EdCmdZoom1To8 = 207,
    // The 3xx ids cover the Edit menu: tool windows, moving the contents, undo and redo, and the
    // rectangle commands from 331 on.
    EdCmdToolbox = 301,
    EdCmdMouseButtons = 302,
    EdCmdMoveContents = 311,
    EdCmdUndo = 321,
    EdCmdRedo = 322,
    EdCmdCopy = 331,
    EdCmdCut = 332,
    EdCmdPaste = 333,
    EdCmdDeleteBlock = 334,
    EdCmdSelectAll = 335,
    EdCmdFlipHorizontally = 336,
    EdCmdFlipVertically = 337,
    EdCmdRotateClockwise = 338,
    // Help's ids start at 501; About stands apart at 510.
    EdCmdHelpContents = 501,
    EdCmdZarnixHelp = 502,
    EdCmdUsingHelp = 503,
    EdCmdAbout = 510,
};

// The array size must equal the row count: fewer rows would leave default items at the end, and
// more would not compile. File has 10 rows, Edit 17, Properties 6, View 7 and Help 5, making 45.
// Separators carry id 0 and no text. A null submenu puts the item straight into its menu. The
// Normal Viewing row starts checked, matching the 1:1 zoom.
inline constexpr std::array<MenuItem, 45> EditorMenu{{
    // The keys every desktop editor has, beside the mnemonics.
    {"&File", nullptr, MenuItemKind::Command, "&New ...", EdCmdNew, MenuItemStart::Plain, "Ctrl+N"},
    {"&File", nullptr, MenuItemKind::Command, "&Open ...", EdCmdOpen, MenuItemStart::Plain, "Ctrl+O"},
    {"&File", nullptr, MenuItemKind::Command, "&Save", EdCmdSave, MenuItemStart::Plain, "Ctrl+S"},
    {"&File", nullptr, MenuItemKind::Command, "Save &As ...", EdCmdSaveAs, MenuItemStart::Plain, "Ctrl+Shift+S"},
    {"&File", nullptr, MenuItemKind::Separator, "", 0},
    {"&File", nullptr, MenuItemKind::Command, "Save As &Bitmap File ...", EdCmdSaveBitmap},
    // Trying a level in the game, and its problems before that.
    {"&File", nullptr, MenuItemKind::Command, "&Play This Level", EdCmdPlayLevel, MenuItemStart::Plain, "Ctrl+R"},
    {"&File", nullptr, MenuItemKind::Command, "Chec&k Level ...", EdCmdCheckLevel},
    {"&File", nullptr, MenuItemKind::Separator, "", 0},
    {"&File", nullptr, MenuItemKind::Command, "&Exit", EdCmdExit},
    {"&Edit", nullptr, MenuItemKind::Command, "&Undo", EdCmdUndo, MenuItemStart::Plain, "Ctrl+Z"},
    {"&Edit", nullptr, MenuItemKind::Command, "&Redo", EdCmdRedo, MenuItemStart::Plain, "Ctrl+Y", "Ctrl+Shift+Z"},
    {"&Edit", nullptr, MenuItemKind::Separator, "", 0},
    {"&Edit", nullptr, MenuItemKind::Command, "&Toolbox ...", EdCmdToolbox},
    {"&Edit", nullptr, MenuItemKind::Command, "&Mouse Buttons ...", EdCmdMouseButtons},
    {"&Edit", nullptr, MenuItemKind::Separator, "", 0},
    {"&Edit", nullptr, MenuItemKind::Command, "Move &Level Contents ...", EdCmdMoveContents},
    {"&Edit", nullptr, MenuItemKind::Separator, "", 0},
    {"&Edit", nullptr, MenuItemKind::Command, "&Copy", EdCmdCopy, MenuItemStart::Plain, "Ctrl+C"},
    {"&Edit", nullptr, MenuItemKind::Command, "Cu&t", EdCmdCut, MenuItemStart::Plain, "Ctrl+X"},
    {"&Edit", nullptr, MenuItemKind::Command, "&Paste", EdCmdPaste, MenuItemStart::Plain, "Ctrl+V"},
    // The selected rectangle as a whole.
    {"&Edit", nullptr, MenuItemKind::Separator, "", 0},
    {"&Edit", nullptr, MenuItemKind::Command, "&Delete", EdCmdDeleteBlock, MenuItemStart::Plain, "Del"},
    {"&Edit", nullptr, MenuItemKind::Command, "Select &All", EdCmdSelectAll, MenuItemStart::Plain, "Ctrl+A"},
    {"&Edit", nullptr, MenuItemKind::Command, "Flip &Horizontally", EdCmdFlipHorizontally},
    {"&Edit", nullptr, MenuItemKind::Command, "Flip &Vertically", EdCmdFlipVertically},
    {"&Edit", nullptr, MenuItemKind::Command, "R&otate Clockwise", EdCmdRotateClockwise},
    {"&Properties", nullptr, MenuItemKind::Command, "Level &Size ...", EdCmdLevelSize},
    {"&Properties", nullptr, MenuItemKind::Command, "&Graphics ...", EdCmdGraphics},
    {"&Properties", nullptr, MenuItemKind::Command, "&Mission ...", EdCmdMission},
    {"&Properties", nullptr, MenuItemKind::Command, "&Time Limit ...", EdCmdTimeLimit},
    {"&Properties", nullptr, MenuItemKind::Separator, "", 0},
    {"&Properties", nullptr, MenuItemKind::Command, "Level &Information ...", EdCmdLevelInfo},
    {"&View", nullptr, MenuItemKind::Command, "&Normal Viewing (1:1)", EdCmdZoom1To1, MenuItemStart::Checked},
    {"&View", "Zoom &In", MenuItemKind::Command, "&2:1", EdCmdZoom2To1},
    {"&View", "Zoom &In", MenuItemKind::Command, "&4:1", EdCmdZoom4To1},
    {"&View", "Zoom &In", MenuItemKind::Command, "&8:1", EdCmdZoom8To1},
    {"&View", "Zoom &Out", MenuItemKind::Command, "1:&2", EdCmdZoom1To2},
    {"&View", "Zoom &Out", MenuItemKind::Command, "1:&4", EdCmdZoom1To4},
    {"&View", "Zoom &Out", MenuItemKind::Command, "1:&8", EdCmdZoom1To8},
    {"&Help", nullptr, MenuItemKind::Command, "&Contents", EdCmdHelpContents},
    {"&Help", nullptr, MenuItemKind::Command, "&Zarnix Help", EdCmdZarnixHelp},
    {"&Help", nullptr, MenuItemKind::Command, "&Using Help", EdCmdUsingHelp},
    {"&Help", nullptr, MenuItemKind::Separator, "", 0},
    {"&Help", nullptr, MenuItemKind::Command, "&About ...", EdCmdAbout},
}};

// Screen pixels per field for each zoom command.
struct ZoomEntry {
    // A zoom command's id from EditorCommand.
    std::int32_t id;
    // The side of one field in screen pixels: 32 at 1:1, doubled per zoom-in step and halved per
    // zoom-out step.
    std::int32_t zoom;
};
// 4:1 gives 32 × 4 = 128 and 1:8 gives 32 / 8 = 4; the rows follow the command ids from 201 to
// 207.
inline constexpr std::array<ZoomEntry, 7> ZoomCommands{{
    {EdCmdZoom1To1, 32},
    {EdCmdZoom2To1, 64},
    {EdCmdZoom4To1, 128},
    {EdCmdZoom8To1, 256},
    {EdCmdZoom1To2, 16},
    {EdCmdZoom1To4, 8},
    {EdCmdZoom1To8, 4},
}};

} // namespace zx
