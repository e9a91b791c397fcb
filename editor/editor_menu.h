#pragma once
// The editor's menu (resource MENU_1): every command id, and the items as the menu bar shows them.

#include <array>
#include <cstdint>

namespace zx {

enum EditorCommand : std::int32_t {
    EdCmdNew = 101,
    EdCmdOpen = 102,
    EdCmdSave = 103,
    EdCmdSaveAs = 104,
    EdCmdSaveBitmap = 108,
    EdCmdExit = 110,
    EdCmdLevelSize = 121,
    EdCmdGraphics = 122,
    EdCmdMission = 123,
    EdCmdTimeLimit = 124,
    EdCmdLevelInfo = 131,
    EdCmdZoom1To1 = 201,
    EdCmdZoom2To1 = 202,
    EdCmdZoom4To1 = 203,
    EdCmdZoom8To1 = 204,
    EdCmdZoom1To2 = 205,
    EdCmdZoom1To4 = 206,
    EdCmdZoom1To8 = 207,
    EdCmdToolbox = 301,
    EdCmdMouseButtons = 302,
    EdCmdMoveContents = 311,
    EdCmdUndo = 321,
    EdCmdRedo = 322,
    EdCmdHelpContents = 501,
    EdCmdZarnixHelp = 502,
    EdCmdUsingHelp = 503,
    EdCmdAbout = 510,
};

enum class EditorMenuItemKind { Command, Separator };

struct EditorMenuItem {
    const char* menu;    // the menu bar entry
    const char* submenu; // the submenu holding the item, or nullptr
    EditorMenuItemKind kind;
    const char* text;    // as shown, with its mnemonic
    std::int32_t id;     // 0 for separators
    bool checked;        // at start
    const char* shortcut = nullptr; // the accelerator key, as "Ctrl+Z", or nullptr
};

inline constexpr std::array<EditorMenuItem, 33> EditorMenu{{
    // The keys every desktop editor has, beside the mnemonics.
    {"&File", nullptr, EditorMenuItemKind::Command, "&New ...", EdCmdNew, false, "Ctrl+N"},
    {"&File", nullptr, EditorMenuItemKind::Command, "&Open ...", EdCmdOpen, false, "Ctrl+O"},
    {"&File", nullptr, EditorMenuItemKind::Command, "&Save", EdCmdSave, false, "Ctrl+S"},
    {"&File", nullptr, EditorMenuItemKind::Command, "Save &As ...", EdCmdSaveAs, false, "Ctrl+Shift+S"},
    {"&File", nullptr, EditorMenuItemKind::Separator, "", 0, false},
    {"&File", nullptr, EditorMenuItemKind::Command, "Save As &Bitmap File ...", EdCmdSaveBitmap, false},
    {"&File", nullptr, EditorMenuItemKind::Separator, "", 0, false},
    {"&File", nullptr, EditorMenuItemKind::Command, "&Exit", EdCmdExit, false},
    {"&Edit", nullptr, EditorMenuItemKind::Command, "&Undo", EdCmdUndo, false, "Ctrl+Z"},
    {"&Edit", nullptr, EditorMenuItemKind::Command, "&Redo", EdCmdRedo, false, "Ctrl+Y"},
    {"&Edit", nullptr, EditorMenuItemKind::Separator, "", 0, false},
    {"&Edit", nullptr, EditorMenuItemKind::Command, "&Toolbox ...", EdCmdToolbox, false},
    {"&Edit", nullptr, EditorMenuItemKind::Command, "&Mouse Buttons ...", EdCmdMouseButtons, false},
    {"&Edit", nullptr, EditorMenuItemKind::Separator, "", 0, false},
    {"&Edit", nullptr, EditorMenuItemKind::Command, "Move &Level Contents ...", EdCmdMoveContents, false},
    {"&Properties", nullptr, EditorMenuItemKind::Command, "Level &Size ...", EdCmdLevelSize, false},
    {"&Properties", nullptr, EditorMenuItemKind::Command, "&Graphics ...", EdCmdGraphics, false},
    {"&Properties", nullptr, EditorMenuItemKind::Command, "&Mission ...", EdCmdMission, false},
    {"&Properties", nullptr, EditorMenuItemKind::Command, "&Time Limit ...", EdCmdTimeLimit, false},
    {"&Properties", nullptr, EditorMenuItemKind::Separator, "", 0, false},
    {"&Properties", nullptr, EditorMenuItemKind::Command, "Level &Information ...", EdCmdLevelInfo, false},
    {"&View", nullptr, EditorMenuItemKind::Command, "&Normal Viewing (1:1)", EdCmdZoom1To1, true},
    {"&View", "Zoom &In", EditorMenuItemKind::Command, "&2:1", EdCmdZoom2To1, false},
    {"&View", "Zoom &In", EditorMenuItemKind::Command, "&4:1", EdCmdZoom4To1, false},
    {"&View", "Zoom &In", EditorMenuItemKind::Command, "&8:1", EdCmdZoom8To1, false},
    {"&View", "Zoom &Out", EditorMenuItemKind::Command, "1:&2", EdCmdZoom1To2, false},
    {"&View", "Zoom &Out", EditorMenuItemKind::Command, "1:&4", EdCmdZoom1To4, false},
    {"&View", "Zoom &Out", EditorMenuItemKind::Command, "1:&8", EdCmdZoom1To8, false},
    {"&Help", nullptr, EditorMenuItemKind::Command, "&Contents", EdCmdHelpContents, false},
    {"&Help", nullptr, EditorMenuItemKind::Command, "&Zarnix Help", EdCmdZarnixHelp, false},
    {"&Help", nullptr, EditorMenuItemKind::Command, "&Using Help", EdCmdUsingHelp, false},
    {"&Help", nullptr, EditorMenuItemKind::Separator, "", 0, false},
    {"&Help", nullptr, EditorMenuItemKind::Command, "&About ...", EdCmdAbout, false},
}};

// Screen pixels per field for each zoom command.
struct ZoomEntry {
    std::int32_t id;
    std::int32_t zoom;
};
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
