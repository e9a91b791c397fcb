/*
 * Builds a Qt menu bar from a flat menu table: each row names its menu and maybe a submenu, and
 * rows with the same names share one menu, made when first met, so items appear in table order.
 * Each item's trigger puts back the check mark stored in checked_ and then passes the item's id to
 * the command; check and enable change items by id afterwards.
 */
#include "common/qt/menu_bar_qt.h"

#include <string>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zx {

TableMenuBar::TableMenuBar(QMenuBar& bar, std::span<const MenuItem> table, std::function<void(std::int32_t)> command,
                           std::function<void()> opened)
    : command_(std::move(command)), opened_(std::move(opened))
{
    // Menus are keyed by name and submenus by "menu/submenu", so two menus may each have a submenu
    // of the same name.
    std::map<std::string, QMenu*> menus;
    std::map<std::string, QMenu*> submenus;
    for (const MenuItem& item : table) {
        QMenu*& menu = menus[item.menu];
        if (!menu) {
            menu = bar.addMenu(QString::fromUtf8(item.menu));
            // The opened hook is connected once per top-level menu; a submenu's opening does not
            // run it.
            if (opened_) QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { opened_(); });
        }
        QMenu* target = menu;
        if (item.submenu) {
            QMenu*& sub = submenus[std::string(item.menu) + "/" + item.submenu];
            if (!sub) sub = menu->addMenu(QString::fromUtf8(item.submenu));
            target = sub;
        }
        if (item.kind == MenuItemKind::Separator) {
            target->addSeparator();
            continue;
        }
        QAction* action = target->addAction(QString::fromUtf8(item.text));
        const std::int32_t id = item.id;
        action->setData(id);
        QList<QKeySequence> keys;
        // Up to two shortcuts, each used only when its string is not null.
        for (const char* key : {item.shortcut, item.secondShortcut})
            if (key) keys.push_back(QKeySequence(QString::fromUtf8(key)));
        action->setShortcuts(keys);
        if (item.start == MenuItemStart::Greyed) action->setEnabled(false);
        // Only an item that starts checked is made checkable here; check() makes any other item
        // checkable when first called for it.
        if (item.start == MenuItemStart::Checked) {
            action->setCheckable(true);
            action->setChecked(true);
            checked_[id] = true;
        }
        QObject::connect(action, &QAction::triggered, action, [this, id, action] {
            // Qt has already flipped the mark; putting back the stored one means the mark changes
            // only through check().
            if (action->isCheckable()) action->setChecked(checked_[id]);
            command_(id);
        });
        // With a duplicate id, actions_ keeps the last item, though every such item still sends
        // the same id.
        actions_[id] = action;
    }
}

QAction* TableMenuBar::action(std::int32_t id) const
{
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void TableMenuBar::check(std::int32_t id, bool checked)
{
    // The mark is stored even for an id with no item, and before the action is touched, so a later
    // trigger restores this value.
    checked_[id] = checked;
    if (QAction* a = action(id)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void TableMenuBar::enable(std::int32_t id, bool enabled)
{
    // An id with no item is ignored.
    if (QAction* a = action(id)) a->setEnabled(enabled);
}

} // namespace zx
