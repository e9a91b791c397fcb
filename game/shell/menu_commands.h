/*
 * Defines the game's menu command ids and the table the menu bar is built from. Each table row
 * names its top-level menu, an optional submenu, the kind of item, its text and the command it
 * sends. Rows for one submenu sit next to each other, and separators carry id 0. Some commands,
 * such as CmdFullScreen, have an id but no row.
 */
#pragma once
// The game's menu (resource MENU_1): every command id, and the items as the menu bar shows them.
// The start screen and the attract mode send the same ids.

#include <array>
#include <cstdint>

#include "common/ui/menu_table.h"

namespace zx {

enum MenuCommand : std::int32_t {
    // Ids are grouped by menu as the table places them: 1xx under Game, 2xx under Options, 3xx
    // under Help.
    CmdNew = 101,
    CmdStartAtLevel = 102,
    CmdLoadGame = 103,
    CmdSaveGame = 104,
    CmdHighScores = 110,
    CmdExit = 120,
    CmdDemoLevel1 = 181,
    CmdDemoLevel2 = 182,
    CmdRecordDemo = 183, // our own, beside the demonstrations the game ships with
    CmdPlayDemo = 184,
    CmdStopRecording = 185,
    CmdCancelDemo = 191,
    CmdSpeed = 201,
    CmdMissions = 202,
    CmdKeyboard = 211,
    CmdJoystick = 212,
    CmdSoundEffects = 241,
    CmdMusic = 242,
    CmdCenterWindow = 291,
    CmdDisplay = 292,
    CmdFullScreen = 293, // ours: F11 and Alt+Return, not on the menu
    CmdVolume = 294,
    CmdHelpContents = 301,
    CmdUsingHelp = 303,
    CmdQuickHelp = 305,
    CmdAbout = 310,
};

// The array's declared size must equal the number of rows, so adding or removing a row means
// changing 33 as well. Each row holds the top-level menu, then the submenu or nullptr for an item
// straight on that menu, then the kind, the text and the command. A single ampersand marks the
// mnemonic letter and a doubled one shows a literal ampersand. Only Save Game, the demo Cancel and
// Stop Recording are given a greyed start state.
inline constexpr std::array<MenuItem, 33> GameMenu{{
    {"&Game", nullptr, MenuItemKind::Command, "&New", CmdNew},
    {"&Game", nullptr, MenuItemKind::Command, "&Start at Level ...", CmdStartAtLevel},
    {"&Game", nullptr, MenuItemKind::Command, "&Load Game ...", CmdLoadGame},
    {"&Game", nullptr, MenuItemKind::Command, "Save &Game ...", CmdSaveGame, MenuItemStart::Greyed},
    {"&Game", nullptr, MenuItemKind::Separator, "", 0},
    {"&Game", "&Demo Mode", MenuItemKind::Command, "Level &1", CmdDemoLevel1},
    {"&Game", "&Demo Mode", MenuItemKind::Command, "Level &2", CmdDemoLevel2},
    {"&Game", "&Demo Mode", MenuItemKind::Separator, "", 0},
    {"&Game", "&Demo Mode", MenuItemKind::Command, "&Cancel", CmdCancelDemo, MenuItemStart::Greyed},
    {"&Game", nullptr, MenuItemKind::Command, "&Record Demonstration ...", CmdRecordDemo},
    {"&Game", nullptr, MenuItemKind::Command, "S&top Recording", CmdStopRecording, MenuItemStart::Greyed},
    {"&Game", nullptr, MenuItemKind::Command, "&Play Demonstration ...", CmdPlayDemo},
    {"&Game", nullptr, MenuItemKind::Separator, "", 0},
    {"&Game", nullptr, MenuItemKind::Command, "&High Scores ...", CmdHighScores},
    {"&Game", nullptr, MenuItemKind::Separator, "", 0},
    {"&Game", nullptr, MenuItemKind::Command, "&Exit", CmdExit},
    {"&Options", "&Input Device", MenuItemKind::Command, "&Keyboard", CmdKeyboard},
    {"&Options", "&Input Device", MenuItemKind::Command, "&Joystick", CmdJoystick},
    {"&Options", nullptr, MenuItemKind::Command, "M&issions && Time Limit ...", CmdMissions},
    {"&Options", nullptr, MenuItemKind::Command, "&Speed ...", CmdSpeed},
    {"&Options", nullptr, MenuItemKind::Separator, "", 0},
    {"&Options", nullptr, MenuItemKind::Command, "S&ound Effects", CmdSoundEffects},
    {"&Options", nullptr, MenuItemKind::Command, "&Music ...", CmdMusic},
    {"&Options", nullptr, MenuItemKind::Separator, "", 0},
    {"&Options", nullptr, MenuItemKind::Command, "&Center Window", CmdCenterWindow},
    {"&Options", nullptr, MenuItemKind::Command, "&Display ...", CmdDisplay}, // ours: scale and full screen
    {"&Options", nullptr, MenuItemKind::Command, "&Volume ...", CmdVolume},   // ours: effects and music apart
    {"&Help", nullptr, MenuItemKind::Command, "&Contents", CmdHelpContents},
    {"&Help", nullptr, MenuItemKind::Command, "&Using Help", CmdUsingHelp},
    {"&Help", nullptr, MenuItemKind::Separator, "", 0},
    {"&Help", nullptr, MenuItemKind::Command, "&Quick Help ...", CmdQuickHelp},
    {"&Help", nullptr, MenuItemKind::Separator, "", 0},
    {"&Help", nullptr, MenuItemKind::Command, "About &Zarnix ...", CmdAbout},
}};

} // namespace zx
