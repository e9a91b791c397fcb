#pragma once
// A menu bar as a table: each row one item of a menu (or of one submenu level below it), in the
// order the bar shows them. Each program keeps its own table; one builder turns it into widgets.

#include <cstdint>

namespace zx {

enum class MenuItemKind { Command, Separator };

// How an item looks before the program first touches it.
enum class MenuItemStart { Plain, Greyed, Checked };

struct MenuItem {
    const char* menu;    // the menu bar entry
    const char* submenu; // the submenu holding the item, or nullptr
    MenuItemKind kind;
    const char* text; // as shown, with its mnemonic
    std::int32_t id;  // 0 for separators
    MenuItemStart start = MenuItemStart::Plain;
    const char* shortcut = nullptr;       // the accelerator key, as "Ctrl+Z", or nullptr
    const char* secondShortcut = nullptr; // another key for the same command (Redo has two)
};

} // namespace zx
