#pragma once
// The files a freedesktop menu is kept in, as text: desktop entries for the items, a directory
// entry and a merged menu file for each group, and the names they are stored under.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/drive_table.h"

namespace zx {

// File names start with our reverse-DNS prefix; a group or item name becomes one name element in
// which letters and digits stay and every other byte is written "_XX" (hex), so that different
// names never share a file and no name can reach outside the directory.
inline constexpr std::string_view DesktopIdPrefix = "org.zarnix.";

std::string nameElement(std::string_view name);
// "org.zarnix.Zarnix" for the group "Zarnix".
std::string groupId(std::string_view group);
// "org.zarnix.Zarnix.Level_20Editor" for the item "Level Editor" of the group "Zarnix"; an item
// named like its group is the group's own program, "org.zarnix.Zarnix".
std::string itemId(std::string_view group, std::string_view item);
// Whether a desktop file name (with ".desktop") belongs to the group's items.
bool isItemFileOf(std::string_view fileName, std::string_view group);

// The arguments of a Program Manager command line: words separated by blanks, where a word that
// starts with a drive ("C:\My Games\Zarnix\zarnix") takes the following words as long as the
// joined text names something that exists, and drive paths are given as native paths.
std::vector<std::string> commandLineArguments(std::string_view commandLine, const DriveTable& drives);

// One argument as an Exec key needs it: quoted when it holds a reserved character, with "%"
// doubled, before the value escapes of the file are applied.
std::string quoteExecArgument(std::string_view argument);
// A text as a value of a desktop file: valid UTF-8 (bytes that are not are read as Latin-1),
// control characters as blanks, backslashes and a leading blank escaped.
std::string desktopStringValue(std::string_view text);

struct DesktopItem {
    std::string name;                   // as the user sees it
    std::vector<std::string> arguments; // the program first
    std::optional<std::filesystem::path> workingDirectory;
    std::optional<std::filesystem::path> icon;
    std::string categories; // "Game;ActionGame;LogicGame;"
};

// The categories of an item by its program's file name: the game is an action and logic game.
std::string categoriesFor(const std::filesystem::path& program);

std::string desktopEntryText(const DesktopItem& item);
std::string directoryEntryText(std::string_view group);
// The menu folder of the group holding the given desktop file ids, merged into the applications
// menu.
std::string mergedMenuText(std::string_view group, const std::vector<std::string>& desktopIds);

} // namespace zx
