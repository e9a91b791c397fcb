#pragma once
// The game's menu (resource MENU_1): every command id, and the items as the menu bar shows them.
// The start screen and the attract mode send the same ids.

#include <array>
#include <cstdint>

namespace zx {

enum MenuCommand : std::int32_t {
    CmdNew = 101,
    CmdStartAtLevel = 102,
    CmdLoadGame = 103,
    CmdSaveGame = 104,
    CmdHighScores = 110,
    CmdExit = 120,
    CmdDemoLevel1 = 181,
    CmdDemoLevel2 = 182,
    CmdCancelDemo = 191,
    CmdSpeed = 201,
    CmdMissions = 202,
    CmdKeyboard = 211,
    CmdJoystick = 212,
    CmdSoundEffects = 241,
    CmdMusic = 242,
    CmdCenterWindow = 291,
    CmdHelpContents = 301,
    CmdUsingHelp = 303,
    CmdQuickHelp = 305,
    CmdAbout = 310,
};

enum class MenuItemKind { Command, Separator };

struct MenuItem {
    const char* menu;    // the menu bar entry
    const char* submenu; // the submenu holding the item, or nullptr
    MenuItemKind kind;
    const char* text;    // as shown, with its mnemonic
    std::int32_t id;     // 0 for separators
    bool greyed;         // at start
};

inline constexpr std::array<MenuItem, 28> GameMenu{{
    {"&Game", nullptr, MenuItemKind::Command, "&New", CmdNew, false},
    {"&Game", nullptr, MenuItemKind::Command, "&Start at Level ...", CmdStartAtLevel, false},
    {"&Game", nullptr, MenuItemKind::Command, "&Load Game ...", CmdLoadGame, false},
    {"&Game", nullptr, MenuItemKind::Command, "Save &Game ...", CmdSaveGame, true},
    {"&Game", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Game", "&Demo Mode", MenuItemKind::Command, "Level &1", CmdDemoLevel1, false},
    {"&Game", "&Demo Mode", MenuItemKind::Command, "Level &2", CmdDemoLevel2, false},
    {"&Game", "&Demo Mode", MenuItemKind::Separator, "", 0, false},
    {"&Game", "&Demo Mode", MenuItemKind::Command, "&Cancel", CmdCancelDemo, true},
    {"&Game", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Game", nullptr, MenuItemKind::Command, "&High Scores ...", CmdHighScores, false},
    {"&Game", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Game", nullptr, MenuItemKind::Command, "&Exit", CmdExit, false},
    {"&Options", "&Input Device", MenuItemKind::Command, "&Keyboard", CmdKeyboard, false},
    {"&Options", "&Input Device", MenuItemKind::Command, "&Joystick", CmdJoystick, false},
    {"&Options", nullptr, MenuItemKind::Command, "M&issions && Time Limit ...", CmdMissions, false},
    {"&Options", nullptr, MenuItemKind::Command, "&Speed ...", CmdSpeed, false},
    {"&Options", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Options", nullptr, MenuItemKind::Command, "S&ound Effects", CmdSoundEffects, false},
    {"&Options", nullptr, MenuItemKind::Command, "&Music ...", CmdMusic, false},
    {"&Options", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Options", nullptr, MenuItemKind::Command, "&Center Window", CmdCenterWindow, false},
    {"&Help", nullptr, MenuItemKind::Command, "&Contents", CmdHelpContents, false},
    {"&Help", nullptr, MenuItemKind::Command, "&Using Help", CmdUsingHelp, false},
    {"&Help", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Help", nullptr, MenuItemKind::Command, "&Quick Help ...", CmdQuickHelp, false},
    {"&Help", nullptr, MenuItemKind::Separator, "", 0, false},
    {"&Help", nullptr, MenuItemKind::Command, "About &Zarnix ...", CmdAbout, false},
}};

} // namespace zx
